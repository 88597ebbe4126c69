/*
 * Checks DesignText. decode reads a whole valid UTF-8 input as UTF-8 and drops a character cut off
 * at the end. Any other input is read byte by byte as Windows-1252, where bytes 1252 leaves
 * unassigned keep their own code point. shown drops controls, bidirectional and other hiding
 * format characters and unpaired surrogates, and turns line breaks and tabs into blanks; it keeps
 * joiners, variation selectors, soft hyphens and right-to-left letters. fromBytes does both steps
 * in that order. leftCharacters cuts to a count in which a surrogate pair counts as one character.
 */
#include "embroidery/DesignText.h"

#include "support/main/TestMain.h"

#include <QtTest>

using namespace Embroidery;

class TestDesignText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decode_data();
    void decode();
    void singleByteHighHalf();
    void shown_data();
    void shown();
    void fromBytesDecodesAndCleans_data();
    void fromBytesDecodesAndCleans();
    void leftCharacters_data();
    void leftCharacters();
};

namespace {
// Builds a string from UTF-16 code units one by one, so rows can hold lone or swapped surrogate
// halves that no UTF-8 literal could express.
QString units(std::initializer_list<char16_t> codes)
{
    QString text;
    for (char16_t c : codes)
        text.append(QChar(c));
    return text;
}
} // namespace

void TestDesignText::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("ascii") << QByteArray("Cherry Red") << "Cherry Red";
    // Valid UTF-8 reads as UTF-8, whatever its characters.
    QTest::newRow("utf-8 two bytes") << QByteArray("Gr\xc3\xbcn") << QString::fromUtf8("Grün");
    QTest::newRow("utf-8 three bytes") << QByteArray("\xe2\x80\x9c"
                                                     "Cherry\xe2\x80\x9d")
                                       << QString::fromUtf8("“Cherry”");
    QTest::newRow("utf-8 four bytes")
        << QByteArray("Rose \xf0\x9f\x8c\xb9") << QString::fromUtf8("Rose 🌹");
    QTest::newRow("utf-8 highest")
        << QByteArray("\xf4\x8f\xbf\xbf") << QString::fromUcs4(U"\U0010FFFF");
    // decode keeps control characters. Removing them is left to shown.
    QTest::newRow("utf-8 controls kept") << QByteArray("A\x01"
                                                       "B")
                                         << "A\x01"
                                            "B";

    // Anything else came from a single-byte writer: Windows-1252.
    QTest::newRow("1252 quotes") << QByteArray("\x93"
                                               "Cherry Red\x94")
                                 << units({0x201C}) + "Cherry Red" + units({0x201D});
    QTest::newRow("1252 euro and dash")
        << QByteArray("\x80 5 \x96 Red") << units({0x20AC}) + " 5 " + units({0x2013}) + " Red";
    QTest::newRow("1252 latin letters")
        << QByteArray("M\xfcller Caf\xe9") << QString::fromUtf8("Müller Café");
    QTest::newRow("1252 lead byte at the end")
        << QByteArray("Caf\xe9") << QString::fromUtf8("Café");
    // A byte that 1252 leaves unassigned becomes the code point of the same value, here U+0081.
    QTest::newRow("1252 unassigned byte") << QByteArray("Red\x81") << "Red" + units({0x81});
    // A continuation byte with no lead byte is not valid UTF-8, so the whole input is read as
    // 1252.
    QTest::newRow("stray continuation byte") << QByteArray("Red\xa9") << QString::fromUtf8("Red©");
    // Overlong forms, encoded surrogates and values above U+10FFFF are all rejected as UTF-8, so
    // each of their bytes is read singly.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QString::fromUtf8("À¯");
    QTest::newRow("overlong three bytes")
        << QByteArray("\xe0\x80\xaf") << QString::fromUtf8("à") + units({0x20AC}) + "¯";
    QTest::newRow("encoded surrogate")
        << QByteArray("\xed\xa0\x80") << QString::fromUtf8("í") + units({0xA0, 0x20AC});
    QTest::newRow("above U+10FFFF")
        << QByteArray("\xf4\x90\x80\x80")
        << QString::fromUtf8("ô") + units({0x0090}) + units({0x20AC, 0x20AC});
    // One bad byte anywhere makes the whole input single-byte. The valid two-byte sequence before
    // it comes out as two characters.
    QTest::newRow("valid utf-8 and a stray byte")
        << QByteArray("Gr\xc3\xbcn \xfc") << QString::fromUtf8("GrÃ¼n ü");
    // A lead byte followed by ASCII is not a cut at the end of the input, so it is kept as a 1252
    // character.
    QTest::newRow("lead byte before ascii") << QByteArray("\xc3"
                                                          "A")
                                            << QString::fromUtf8("ÃA");

    // UTF-8 cut inside its last character, as a full fixed-width field is: the cut character
    // goes, the rest stays UTF-8.
    QTest::newRow("utf-8 cut in two bytes")
        << QByteArray("Gr\xc3\xbcn \xc3") << QString::fromUtf8("Grün ");
    QTest::newRow("utf-8 cut in three bytes")
        << QByteArray("\xc3\xbc\xe2\x82") << QString::fromUtf8("ü");
    QTest::newRow("utf-8 cut in four bytes")
        << QByteArray("\xc3\xbc\xf0\x9f\x8c") << QString::fromUtf8("ü");
}

void TestDesignText::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DesignText::decode(bytes), text);
}

// Windows-1252 agrees with Latin-1 outside 0x80 to 0x9F; inside, it has its own characters.
void TestDesignText::singleByteHighHalf()
{
    // Holds the code points for bytes 0x80 to 0x9F in order. Bytes from 0xA0 up map to the code
    // point of the same value.
    const char16_t expected[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    // A leading 0xFF keeps every byte from forming UTF-8 with its neighbour.
    QByteArray bytes("\xff");
    for (int b = 0x80; b < 0x100; ++b)
        bytes.append(char(b));
    const QString text = DesignText::decode(bytes);
    // The 0xFF byte plus 128 high bytes give 129 characters, one for each byte.
    QCOMPARE(text.size(), bytes.size());
    QCOMPARE(text.at(0).unicode(), char16_t(0xFF));
    for (int b = 0x80; b < 0x100; ++b) {
        // Index b - 0x80 + 1 skips the leading 0xFF character.
        const char16_t want = b < 0xA0 ? expected[b - 0x80] : char16_t(b);
        QCOMPARE(text.at(b - 0x80 + 1).unicode(), want);
    }
}

void TestDesignText::shown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "Cherry Red"
                           << "Cherry Red";
    QTest::newRow("controls dropped") << "\x01"
                                         "Cherry\x7f"
                                      << "Cherry";
    // CR and LF each become a blank, so the pair gives two blanks, not one.
    QTest::newRow("line breaks and tabs become blanks") << "Cherry\r\nRed\t"
                                                        << "Cherry  Red ";
    // U+009D is a C1 control and is dropped, while U+0085 (next line) below becomes a blank like
    // other line breaks.
    QTest::newRow("C1 control dropped") << "Red" + units({0x9D}) << "Red";
    QTest::newRow("next line becomes a blank") << "Cherry" + units({0x85}) + "Red"
                                               << "Cherry Red";
    QTest::newRow("line separator becomes a blank") << "Cherry" + units({0x2028}) + "Red"
                                                    << "Cherry Red";
    QTest::newRow("paragraph separator becomes a blank") << "Cherry" + units({0x2029}) + "Red"
                                                         << "Cherry Red";

    // Every character that reorders, mirrors or hides the text behind it goes.
    const char16_t reordering[] = {
        0x202A, 0x202B, 0x202C, 0x202D, 0x202E,         // embeddings, overrides, pop
        0x2066, 0x2067, 0x2068, 0x2069,                 // isolates
        0x200E, 0x200F, 0x061C,                         // marks
        0x206A, 0x206B, 0x206C, 0x206D, 0x206E, 0x206F, // deprecated format characters
        0xFFF9, 0xFFFA, 0xFFFB,                         // interlinear annotation
    };
    // Each character is placed both inside the text and at its end, and both copies go.
    for (char16_t c : reordering) {
        QTest::addRow("U+%04X dropped", unsigned(c))
            << "Cherry " + units({c}) + "Red" + units({c}) << "Cherry Red";
    }
    // With the override and its pop gone, the letters stay in their stored order.
    QTest::newRow("override with its pop") << units({0x202E}) + "deR" + units({0x202C}) + " yrrehC"
                                           << "deR yrrehC";

    // What scripts and emoji need stays, and so do right-to-left letters themselves.
    QTest::newRow("zero width joiner kept")
        << QString::fromUtf8("👩‍🌾") << QString::fromUtf8("👩‍🌾");
    QTest::newRow("zero width non-joiner kept") << "a" + units({0x200C}) + "b"
                                                << "a" + units({0x200C}) + "b";
    QTest::newRow("variation selector kept")
        << QString::fromUtf8("❤️") << QString::fromUtf8("❤️");
    QTest::newRow("hebrew kept") << QString::fromUtf8("ורד Red") << QString::fromUtf8("ורד Red");
    QTest::newRow("soft hyphen kept") << "Cher" + units({0xAD}) + "ry"
                                      << "Cher" + units({0xAD}) + "ry";
    QTest::newRow("surrogate pair kept") << "Rose" + units({0xD83C, 0xDF39})
                                         << "Rose" + units({0xD83C, 0xDF39});
    // Each surrogate half without its partner goes, wherever it stands.
    QTest::newRow("lone high surrogate at the end dropped") << "Rose" + units({0xD83C}) << "Rose";
    QTest::newRow("lone high surrogate inside dropped") << "Ro" + units({0xD83C}) + "se" << "Rose";
    QTest::newRow("lone low surrogate dropped") << units({0xDF39}) + "Rose" << "Rose";
    // A low half before a high half forms no pair, so both are dropped.
    QTest::newRow("swapped halves dropped") << "Ro" + units({0xDF39, 0xD83C}) + "se" << "Rose";
    // The first high half has no low half after it and is dropped. The second pairs with the low
    // half and stays.
    QTest::newRow("pair beside a lone half")
        << units({0xD83C, 0xD83C, 0xDF39}) << units({0xD83C, 0xDF39});
}

void TestDesignText::shown()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(DesignText::shown(text), shown);
}

void TestDesignText::fromBytesDecodesAndCleans_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("utf-8 override dropped") << QByteArray("Cherry \xe2\x80\xae"
                                                          "Red")
                                            << "Cherry Red";
    QTest::newRow("utf-8 isolate dropped") << QByteArray("\xe2\x81\xa7"
                                                         "Cherry\xe2\x81\xa9 Red")
                                           << "Cherry Red";
    // The 1252 unassigned bytes 0x81 and 0x9D decode to C1 controls, which shown then drops. The
    // quote bytes around the word stay.
    QTest::newRow("1252 unassigned bytes dropped") << QByteArray("\x81\x93"
                                                                 "Cherry\x94\x9d")
                                                   << units({0x201C}) + "Cherry" + units({0x201D});
    // The line break decoded from 1252 becomes two blanks, as in shown.
    QTest::newRow("1252 line break")
        << QByteArray("Caf\xe9\r\nRed") << QString::fromUtf8("Café  Red");
}

void TestDesignText::fromBytesDecodesAndCleans()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DesignText::fromBytes(bytes), text);
}

void TestDesignText::leftCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("left");
    const QString rose = units({0xD83C, 0xDF39});
    QTest::newRow("shorter text whole") << "Rose" << 16 << "Rose";
    QTest::newRow("cut") << "ABCDEFGHIJKLMNOPQ" << 16 << "ABCDEFGHIJKLMNOP";
    // 15 letters plus the pair make 16 characters, so the pair is kept whole even though that is
    // 17 code units.
    QTest::newRow("pair at the cut kept whole") << "ABCDEFGHIJKLMNO" + rose + "X" << 16
                                                << "ABCDEFGHIJKLMNO" + rose;
    // Here the pair would be the 17th character, so it is left out entirely rather than split.
    QTest::newRow("pair beyond the cut left out") << "ABCDEFGHIJKLMNOP" + rose << 16
                                                  << "ABCDEFGHIJKLMNOP";
    // Three pairs with a count of 2 give two pairs, that is four code units.
    QTest::newRow("pairs count once") << rose + rose + rose << 2 << rose + rose;
    // A count of zero gives an empty string.
    QTest::newRow("none") << "Rose" << 0 << "";
}

void TestDesignText::leftCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, left);
    QCOMPARE(DesignText::leftCharacters(text, count), left);
}

QY_TEST_GUILESS_MAIN(TestDesignText)
#include "test_designtext.moc"
