#include "properties/AttributeFormat.h"
#include "support/main/TestMain.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <limits>

class TestAttributeFormat : public QObject
{
    Q_OBJECT

private:
    static QString printfG(double value, int digits)
    {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        return QString::fromLatin1(buffer);
    }

private slots:
    void doubleFormat_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tenth") << 0.1 << "0.10000000000000001";
        QTest::newRow("two") << 2.0 << "2";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "-0";
        QTest::newRow("negative") << -101.5 << "-101.5";
        QTest::newRow("small exponent") << 1e-5 << "1.0000000000000001e-05";
        QTest::newRow("just fixed") << 0.0001 << "0.0001";
        QTest::newRow("large") << 1.5e20 << "1.5e+20";
        QTest::newRow("17 digit integer") << 12345678901234567.0 << "12345678901234568";
        QTest::newRow("exponent at 17") << 1e17 << "1e+17";
        QTest::newRow("three digit exponent") << 1e-300 << "1e-300";
        QTest::newRow("tie rounds to even") << 996921651446884.125 << "996921651446884.12";
        QTest::newRow("15 digit whole") << 999999999999999.0 << "999999999999999";
        QTest::newRow("16 digit whole") << -1234567890123456.0 << "-1234567890123456";
        QTest::newRow("negative whole") << -42.0 << "-42";
    }
    void doubleFormat()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(formatAttributeDouble(value), expected);
    }

    void floatFormat_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tenth") << 0.1f << "0.1";
        QTest::newRow("zero") << 0.0f << "0";
        QTest::newRow("tiny") << 1e-7f << "1e-07";
        // 8 digits, not the 9 a float needs for an exact round trip.
        QTest::newRow("eight digits") << 16777217.0f << "16777216";
        QTest::newRow("third") << (1.0f / 3.0f) << "0.33333334";
        QTest::newRow("large") << 123456789.0f << "1.2345679e+08";
    }
    void floatFormat()
    {
        QFETCH(float, value);
        QFETCH(QString, expected);
        QCOMPARE(formatAttributeFloat(value), expected);
    }

    void sixDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("million") << 1234567.0 << "1.23457e+06";
        QTest::newRow("pi") << 3.14159265 << "3.14159";
        QTest::newRow("plain") << 101.5 << "101.5";
        QTest::newRow("six digit integer") << 999999.0 << "999999";
        QTest::newRow("rounds up to exponent") << 999999.5 << "1e+06";
        QTest::newRow("whole million") << 1e6 << "1e+06";
        QTest::newRow("negative six digit whole") << -999999.0 << "-999999";
        QTest::newRow("negative zero") << -0.0 << "-0";
    }
    void sixDigits()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(formatGeneralNumber(value, 6), expected);
    }

    // The texts must match the C library's %g for finite numbers, whatever the magnitude.
    void matchesPrintf()
    {
        QRandomGenerator generator(4711);
        for (int i = 0; i < 2000; ++i) {
            const double mantissa = generator.generateDouble() * 2.0 - 1.0;
            const int exponent = int(generator.bounded(-40, 40));
            const double value = mantissa * std::pow(10.0, exponent);
            QCOMPARE(formatAttributeDouble(value), printfG(value, 17));
            QCOMPARE(formatAttributeFloat(float(value)), printfG(double(float(value)), 8));
            QCOMPARE(formatGeneralNumber(value, 6), printfG(value, 6));
        }
        // Whole numbers on either side of every power of ten, for every digit count.
        for (int digits = 0; digits <= 17; ++digits) {
            for (double power = 1; power < 1e19; power *= 10) {
                for (const double value : {power - 1, power, power + 1, -power, -(power - 1)})
                    QCOMPARE(formatGeneralNumber(value, digits), printfG(value, digits));
            }
        }
    }

    void doubleReadsBackExactly()
    {
        QRandomGenerator generator(99);
        for (int i = 0; i < 1000; ++i) {
            const double value = (generator.generateDouble() - 0.5) * 1e6;
            bool ok = false;
            QCOMPARE(formatAttributeDouble(value).toDouble(&ok), value);
            QVERIFY(ok);
        }
    }

    void independentOfLocale()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = formatAttributeDouble(1234.5);
        const QString floatText = formatAttributeFloat(0.25f);
        QLocale::setDefault(saved);
        QCOMPARE(text, QStringLiteral("1234.5"));
        QCOMPARE(floatText, QStringLiteral("0.25"));
    }

    void nonFiniteValues()
    {
        QCOMPARE(formatAttributeDouble(std::numeric_limits<double>::quiet_NaN()),
                 QStringLiteral("nan"));
        QCOMPARE(formatAttributeDouble(std::numeric_limits<double>::infinity()),
                 QStringLiteral("inf"));
        QCOMPARE(formatAttributeDouble(-std::numeric_limits<double>::infinity()),
                 QStringLiteral("-inf"));
    }
};

QY_TEST_GUILESS_MAIN(TestAttributeFormat)
#include "test_attributeformat.moc"
