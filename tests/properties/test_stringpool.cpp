#include "properties/StringPool.h"

#include <QTest>

class TestStringPool : public QObject
{
    Q_OBJECT

private slots:
    void equalStringsShareOneBuffer()
    {
        StringPool pool;
        const QString first = pool.dedup(QString::fromLatin1("Madeira Rayon"));
        const QString second = pool.dedup(QString::fromLatin1("Madeira Rayon"));
        QCOMPARE(second, first);
        QCOMPARE(second.constData(), first.constData());
        QCOMPARE(pool.size(), 1);
    }

    void differentStringsStayApart()
    {
        StringPool pool;
        const QString a = pool.dedup(QStringLiteral("abc"));
        const QString b = pool.dedup(QStringLiteral("ABC"));
        QCOMPARE(a, QStringLiteral("abc"));
        QCOMPARE(b, QStringLiteral("ABC"));
        QVERIFY(a.constData() != b.constData());
        QCOMPARE(pool.size(), 2);
    }

    void firstSightReturnsTheArgument()
    {
        StringPool pool;
        const QString s = QString::fromLatin1("thread");
        const QString pooled = pool.dedup(s);
        QCOMPARE(pooled.constData(), s.constData());
    }

    void emptyAndNullAreOneEntry()
    {
        StringPool pool;
        pool.dedup(QString());
        pool.dedup(QString::fromLatin1(""));
        QCOMPARE(pool.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestStringPool)
#include "test_stringpool.moc"
