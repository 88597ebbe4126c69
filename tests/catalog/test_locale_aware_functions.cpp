/*
 * Checks LocaleAwareFunctions: text comparison by collator with a code-unit tie-break, sorting
 * that does not depend on input order, a global sort-call counter, stable orderings computed
 * through sort keys, and size text in millimetres or inches. randomTexts generates many
 * reproducible texts from small parts, and orderByComparison turns a three-way comparison into the
 * reference permutation that stableOrder must reproduce exactly. The stableOrder tests run over
 * thousands of texts in several locales and collator settings, with and without a shared folder
 * prefix. sizeText switches the default QLocale for the duration of one call and restores it
 * before comparing.
 */
#include "catalog/LocaleAwareFunctions.h"
#include "support/main/TestMain.h"

#include <QCollator>
#include <QLocale>
#include <QSizeF>
#include <QTest>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// Texts of one to maxParts pieces drawn from parts by a fixed sequence; with pathLike, two in
// three begin with a folder path, as the catalog's paths do.
QStringList randomTexts(const QStringList& parts, int count, int maxParts, quint32 seed,
                        bool pathLike)
{
    // Returns count texts; the same parts, maxParts and seed always produce the same list.
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        // i % 3 is zero for every third index, so texts 1, 2, 4, 5 and so on get the folder prefix
        // and 0, 3, 6 do not.
        QString text = pathLike && i % 3 ? QStringLiteral("/home/user/Designs/") : QString();
        // A linear congruential step on quint32, which wraps modulo 2^32; only the upper 16 bits
        // are used because the low bits of such a generator repeat quickly.
        seed = seed * 1103515245u + 12345u;
        // seed >> 16 is at most 65535, so the remainder is never negative and length runs from 1
        // to maxParts.
        const int length = 1 + int(seed >> 16) % maxParts;
        for (int k = 0; k < length; ++k) {
            seed = seed * 1103515245u + 12345u;
            text += parts.at(int(seed >> 16) % parts.size());
        }
        texts.append(text);
    }
    return texts;
}

// The positions of the texts stably sorted by a three-way comparison.
template <typename Compare>
QList<qsizetype> orderByComparison(const QStringList& texts, Compare compare)
{
    // Holds positions, not texts, so the result can be compared directly with stableOrder's
    // output.
    QList<qsizetype> order(texts.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    // A stable sort keeps texts that compare equal in input order, which is the tie rule
    // stableOrder must follow.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return compare(texts.at(a), texts.at(b)) < 0;
    });
    return order;
}

} // namespace

class TestLocaleAwareFunctions : public QObject
{
    Q_OBJECT

private slots:
    void compareBreaksCollatorTiesByCodeUnits();
    void sortIsIndependentOfInputOrder_data();
    void sortIsIndependentOfInputOrder();
    void sortCountsCalls();
    void stableOrderMatchesComparison();
    void stableOrderMatchesCollator_data();
    void stableOrderMatchesCollator();
    void sizeText_data();
    void sizeText();
};

void TestLocaleAwareFunctions::compareBreaksCollatorTiesByCodeUnits()
{
    const QString lower = QStringLiteral("a");
    const QString upper = QStringLiteral("A");
    // The collator alone finds "a" and "A" equal, so compare has to decide the tie.
    QCOMPARE(LocaleAwareFunctions::collatorCompare(lower, upper), 0);
    // The tie-break by UTF-16 code units puts "A" (0x41) before "a" (0x61).
    QVERIFY(LocaleAwareFunctions::compare(upper, lower) < 0);
    QVERIFY(LocaleAwareFunctions::compare(lower, upper) > 0);
    // Only identical strings compare equal under compare.
    QCOMPARE(LocaleAwareFunctions::compare(lower, lower), 0);
    // Case-insensitive before the tie-break: "b" comes after "A" although 'b' > 'A' anyway,
    // and "B" comes after "a" although 'B' < 'a' in code units.
    QVERIFY(LocaleAwareFunctions::compare(QStringLiteral("a"), QStringLiteral("B")) < 0);
}

void TestLocaleAwareFunctions::sortIsIndependentOfInputOrder_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("expected");

    // The same two texts in either order give the same result, because the tie-break leaves no two
    // distinct strings equal.
    QTest::newRow("case tie") << QStringList{"a", "A"} << QStringList{"A", "a"};
    QTest::newRow("case tie reversed") << QStringList{"A", "a"} << QStringList{"A", "a"};
    // Numeric mode orders digit runs by value: 9 < 10 < 100.
    QTest::newRow("numbers by value") << QStringList{"file 10", "file 9", "file 100"}
                                      << QStringList{"file 9", "file 10", "file 100"};
    // "file9" comes first by numeric value; "File10" and "file10" tie in the collator, and 'F'
    // before 'f' in code units decides.
    QTest::newRow("numeric tie then code units")
        << QStringList{"file10", "File10", "file9"} << QStringList{"file9", "File10", "file10"};
    QTest::newRow("case-insensitive letters") << QStringList{"beta", "Alpha", "gamma", "Delta"}
                                              << QStringList{"Alpha", "beta", "Delta", "gamma"};
    // Case is ignored and numbers compare by value even inside paths: design 1, design 2, Design
    // 10.
    QTest::newRow("paths") << QStringList{"/d/design 2.pes", "/d/Design 10.pes", "/d/design 1.pes"}
                           << QStringList{"/d/design 1.pes", "/d/design 2.pes", "/d/Design 10.pes"};
}

void TestLocaleAwareFunctions::sortIsIndependentOfInputOrder()
{
    QFETCH(QStringList, input);
    QFETCH(QStringList, expected);
    QStringList sorted = input;
    LocaleAwareFunctions::sort(sorted);
    QCOMPARE(sorted, expected);
    // Sorting the reversed input must give the same list, which shows the result does not depend
    // on the input order.
    std::reverse(input.begin(), input.end());
    LocaleAwareFunctions::sort(input);
    QCOMPARE(input, expected);
}

void TestLocaleAwareFunctions::sortCountsCalls()
{
    // The counter is global, so it is reset before counting only this test's calls.
    LocaleAwareFunctions::resetSortCallCount();
    QStringList list{"b", "a"};
    LocaleAwareFunctions::sort(list);
    IFileList files;
    // Sorting an empty list still counts as a call, which is how the count reaches 2.
    LocaleAwareFunctions::sort(files);
    QCOMPARE(LocaleAwareFunctions::sortCallCount(), 2);
    LocaleAwareFunctions::resetSortCallCount();
    QCOMPARE(LocaleAwareFunctions::sortCallCount(), 0);
}

// The order through sort keys is the order of compare, equal texts in input order.
void TestLocaleAwareFunctions::stableOrderMatchesComparison()
{
    // The parts mix both letter cases, digits, separators and non-ASCII pieces, so many of the
    // generated texts tie in the collator and depend on the tie-break.
    const QStringList parts = {QStringLiteral("a"),        QStringLiteral("A"),
                               QStringLiteral("b"),        QString::fromUtf8("\xC3\xA9"),
                               QStringLiteral("e"),        QStringLiteral("E"),
                               QStringLiteral("9"),        QStringLiteral("10"),
                               QStringLiteral(" "),        QStringLiteral("/"),
                               QString::fromUtf8("e\xCC\x81"), QStringLiteral("-")};
    // Enough texts for the keys to be made and sorted in parts, and merged.
    const QStringList texts = randomTexts(parts, 20000, 4, 7, false);
    // The reference order sorts positions with compare directly, without sort keys.
    const QList<qsizetype> expected = orderByComparison(texts, [](const QString& a, const QString& b) {
        return LocaleAwareFunctions::compare(a, b);
    });
    QCOMPARE(LocaleAwareFunctions::stableOrder(texts), expected);
    // Empty input gives an empty order.
    QVERIFY(LocaleAwareFunctions::stableOrder({}).isEmpty());
}

// Keys made for many texts order them exactly as the collator's own comparison, whatever its
// locale and settings: contractions, accents, case, digits, punctuation, characters outside
// the Basic Multilingual Plane.
void TestLocaleAwareFunctions::stableOrderMatchesCollator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<bool>("ignorePunctuation");

    // The first rows vary the locale with the catalog's own settings: case-insensitive and
    // numeric, with punctuation kept.
    QTest::newRow("en_US as the catalog uses it") << "en_US" << false << true << false;
    QTest::newRow("de_DE") << "de_DE" << false << true << false;
    QTest::newRow("sv_SE") << "sv_SE" << false << true << false;
    QTest::newRow("cs_CZ") << "cs_CZ" << false << true << false;
    QTest::newRow("fr_CA") << "fr_CA" << false << true << false;
    QTest::newRow("tr_TR") << "tr_TR" << false << true << false;
    QTest::newRow("ja_JP") << "ja_JP" << false << true << false;
    QTest::newRow("da_DK") << "da_DK" << false << true << false;
    QTest::newRow("th_TH") << "th_TH" << false << true << false;
    QTest::newRow("hu_HU") << "hu_HU" << false << true << false;
    QTest::newRow("ko_KR") << "ko_KR" << false << true << false;
    // Each of these rows changes a single setting from the catalog's defaults.
    QTest::newRow("case-sensitive") << "en_US" << true << true << false;
    QTest::newRow("not numeric") << "de_DE" << false << false << false;
    QTest::newRow("punctuation ignored") << "en_US" << false << true << true;
    QTest::newRow("C locale") << "C" << false << true << false;
}

void TestLocaleAwareFunctions::stableOrderMatchesCollator()
{
    QFETCH(QString, locale);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, numeric);
    QFETCH(bool, ignorePunctuation);
    // The collator is built entirely from the row, and the same object is used for the reference
    // order and for stableOrder.
    QCollator collator{QLocale(locale)};
    collator.setCaseSensitivity(caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    collator.setNumericMode(numeric);
    collator.setIgnorePunctuation(ignorePunctuation);

    const QStringList parts = {
        QStringLiteral("ch"), QStringLiteral("Ch"), QStringLiteral("c"), QStringLiteral("h"),
        QString::fromUtf8("\xC3\xA4"), QStringLiteral("a"), QString::fromUtf8("\xC3\xA9"),
        QString::fromUtf8("e\xCC\x81"), QStringLiteral("E"), QStringLiteral("i"),
        QStringLiteral("I"), QString::fromUtf8("\xC4\xB1"), QString::fromUtf8("\xC4\xB0"),
        QStringLiteral("0"), QStringLiteral("07"), QStringLiteral("10"), QStringLiteral("9"),
        QStringLiteral(" "), QStringLiteral("/"), QStringLiteral("-"), QStringLiteral("_"),
        QString::fromUtf8("\xE3\x81\x8B"), QString::fromUtf8("\xE3\x82\xAB"),
        QString::fromUtf8("\xF0\x9F\xA7\xB5"), QStringLiteral("z"), QStringLiteral("Z"),
        QString::fromUtf8("\xCC\x81"), QString::fromUtf8("\xE3\x83\xBC"),
        QString::fromUtf8("\xE0\xB9\x80"), QString::fromUtf8("\xE0\xB8\x81"),
        QString::fromUtf8("\xE1\x84\x80"), QString::fromUtf8("\xE1\x85\xA1"),
        QStringLiteral("aa"), QStringLiteral("dz"), QStringLiteral("s"),
        QString::fromUtf8("\xC2\xB7")};
    // Some texts in one folder and some not; then every text in one folder, whose path the
    // keys leave out.
    for (const QString& folder : {QString(), QStringLiteral("/home/user/Designs/")}) {
        // 12000 texts of up to 5 parts from seed 11, which is different from the comparison test's
        // seed.
        QStringList texts = randomTexts(parts, 12000, 5, 11, folder.isEmpty());
        for (QString& text : texts)
            text.prepend(folder);
        const QList<qsizetype> expected =
            orderByComparison(texts, [&](const QString& a, const QString& b) {
                const int byCollator = collator.compare(a, b);
                // Collator ties fall back to a case-sensitive code-unit comparison, which is the
                // same tie rule compare uses.
                return byCollator != 0 ? byCollator : QString::compare(a, b, Qt::CaseSensitive);
            });
        const QList<qsizetype> order = LocaleAwareFunctions::stableOrder(texts, collator);
        // The first difference is reported with both texts, which tells more than a failed
        // comparison of two 12000-element lists.
        for (qsizetype i = 0; i < order.size() && i < expected.size(); ++i) {
            if (order.at(i) != expected.at(i))
                QFAIL(qPrintable(
                    QStringLiteral("first difference at %1: \"%2\" where \"%3\" belongs")
                        .arg(i)
                        .arg(texts.at(order.at(i)), texts.at(expected.at(i)))));
        }
        // The loop stops at the shorter list, so the sizes are compared separately.
        QCOMPARE(order.size(), expected.size());
    }
}

void TestLocaleAwareFunctions::sizeText_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("expected");

    // A negative or NaN dimension means the size is unknown and gives an empty string in either
    // unit system.
    QTest::newRow("unmeasured") << english << QSizeF(-1, -1) << false << QString();
    QTest::newRow("unmeasured imperial") << english << QSizeF(-1, -1) << true << QString();
    QTest::newRow("negative height") << english << QSizeF(10, -0.5) << false << QString();
    QTest::newRow("nan width") << english << QSizeF(nan, 10) << false << QString();
    // Zero is a valid measured size and is written out.
    QTest::newRow("zero") << english << QSizeF(0, 0) << false << QStringLiteral("0mm x 0mm");
    // Metric values round to whole millimetres: 65.4 becomes 65.
    QTest::newRow("metric rounds") << english << QSizeF(100, 65.4) << false
                                   << QStringLiteral("100mm x 65mm");
    // Inches are millimetres divided by 25.4, with one decimal: 100 gives 3.937, shown as 3.9, and
    // 65.4 gives 2.575, shown as 2.6.
    QTest::newRow("imperial") << english << QSizeF(100, 65.4) << true
                              << QStringLiteral("3.9\" x 2.6\"");
    // The single decimal is kept even for whole inches: 25.4 gives 1.0.
    QTest::newRow("whole inches") << english << QSizeF(25.4, 50.8) << true
                                  << QStringLiteral("1.0\" x 2.0\"");
    // The user's locale writes the numbers: its decimal separator and its digit grouping.
    QTest::newRow("imperial, German") << german << QSizeF(100, 65.4) << true
                                      << QStringLiteral("3,9\" x 2,6\"");
    // German groups thousands with a dot, so 1200 becomes "1.200".
    QTest::newRow("metric, German") << german << QSizeF(1200, 65.4) << false
                                    << QStringLiteral("1.200mm x 65mm");
    QTest::newRow("metric, English") << english << QSizeF(1200, 65.4) << false
                                     << QStringLiteral("1,200mm x 65mm");
}

void TestLocaleAwareFunctions::sizeText()
{
    QFETCH(QLocale, locale);
    QFETCH(QSizeF, size);
    QFETCH(bool, imperial);
    QFETCH(QString, expected);
    // A default-constructed QLocale captures the current default so it can be restored.
    const QLocale before;
    QLocale::setDefault(locale);
    const QString text = LocaleAwareFunctions::toString(size, imperial);
    // Restored before QCOMPARE, which returns on failure, so a failing row cannot leave its locale
    // as the default for later rows.
    QLocale::setDefault(before);
    QCOMPARE(text, expected);
}

QY_TEST_GUILESS_MAIN(TestLocaleAwareFunctions)
#include "test_locale_aware_functions.moc"
