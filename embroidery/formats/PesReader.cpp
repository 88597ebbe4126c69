#include "embroidery/formats/PesReader.h"

#include "embroidery/DesignText.h"
#include "embroidery/formats/EmbThreadPec.h"
#include "foundation/GDebug.h"

namespace Embroidery {

const QString PesReader::PROP_VERSION = QStringLiteral("version");

// The header of versions 4 to 10 after the descriptions: each field is a gap of skipped bytes
// and then a length-prefixed text; a gap of -1 means the version has no such field.
struct PesHeaderSteps
{
    int hoopGap;     // before the hoop name
    int imageGap;    // before the image file name
    bool storeImage; // version 5 passes over its text instead of keeping it as the image file
    int threadGap;   // before the thread section; -1: no thread section
};

namespace {

const QString kHoopName = QStringLiteral("hoop_name");
const QString kImageFile = QStringLiteral("image_file");

const PesHeaderSteps kV4{-1, -1, false, -1};
const PesHeaderSteps kV5{-1, 24, false, 24};
const PesHeaderSteps kV6{-1, 36, true, 24};
const PesHeaderSteps kV8{-1, 38, true, 26};
const PesHeaderSteps kV9{14, 30, true, 34};
const PesHeaderSteps kV10{14, 38, true, 34};

enum class HeaderKind
{
    Default,
    Steps,
    V11,
    PecOnly
};

struct Signature
{
    const char* signature;
    const char* version; // null: no version stored
    HeaderKind kind;
    const PesHeaderSteps* steps; // for HeaderKind::Steps
};

const Signature kSignatures[] = {
    {"#PES0110", "11", HeaderKind::V11, nullptr},
    {"#PES0100", "10", HeaderKind::Steps, &kV10},
    {"#PES0090", "9", HeaderKind::Steps, &kV9},
    {"#PES0080", "8", HeaderKind::Steps, &kV8},
    {"#PES0070", "7", HeaderKind::Steps, &kV6},
    {"#PES0060", "6", HeaderKind::Steps, &kV6},
    {"#PES0056", "5.6", HeaderKind::Steps, &kV5},
    {"#PES0055", "5.5", HeaderKind::Steps, &kV5},
    {"#PES0050", "5", HeaderKind::Steps, &kV5},
    {"#PES0040", "4", HeaderKind::Steps, &kV4},
    {"#PES0030", "3", HeaderKind::Default, nullptr},
    {"#PES0022", "2.2", HeaderKind::Default, nullptr},
    {"#PES0020", "2", HeaderKind::Default, nullptr},
    {"#PES0001", "1", HeaderKind::Default, nullptr},
    {"#PEC0001", nullptr, HeaderKind::PecOnly, nullptr},
};

const uchar kObjectBlockMarker[13] = {0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00, 'C',
                                      'E',  'm',  'b',  'O',  'n',  'e'};

constexpr int kMaxV11Threads = 256;

} // namespace

PesReader::PesReader() : PecReader(QStringLiteral("pes")) {}

PesReader::~PesReader() = default;

void PesReader::read()
{
    readPESHeader();
    readPec();
}

void PesReader::storeText(const QString& key, const QString& value)
{
    if (!value.isEmpty())
        mPattern->setMetadata(key, value);
}

void PesReader::readPESHeader()
{
    // The signature field is 8 bytes wide even when it ends early at a NUL; the PEC offset
    // always follows at offset 8.
    const QString signature = readFixedString(8);
    const Signature* found = nullptr;
    for (const Signature& known : kSignatures) {
        if (signature == QLatin1String(known.signature)) {
            found = &known;
            if (known.version)
                mPattern->setMetadata(PROP_VERSION, QString::fromLatin1(known.version));
            break;
        }
    }
    switch (found ? found->kind : HeaderKind::Default) {
    case HeaderKind::PecOnly:
        return;
    case HeaderKind::Default:
        readPESHeaderDefault();
        return;
    case HeaderKind::Steps:
        readPESHeaderSteps(*found->steps);
        return;
    case HeaderKind::V11:
        readPESHeaderV11();
        return;
    }
}

void PesReader::readPESHeaderDefault()
{
    const qint64 pecOffset = readInt32LE();
    seek(pecOffset);
}

void PesReader::readPESHeaderSteps(const PesHeaderSteps& steps)
{
    const qint64 pecOffset = readInt32LE();
    skip(4);
    readDescriptions();
    if (steps.hoopGap >= 0) {
        skip(steps.hoopGap);
        storeText(kHoopName, readPesString());
    }
    if (steps.imageGap >= 0) {
        skip(steps.imageGap);
        if (steps.storeImage)
            storeText(kImageFile, readPesString());
        else
            skip(readInt8());
    }
    if (steps.threadGap >= 0) {
        skip(steps.threadGap);
        readThreadSection();
    }
    seek(pecOffset);
}

QString PesReader::readPesString()
{
    const int length = readInt8();
    return readFixedString(length);
}

void PesReader::readDescriptions()
{
    const QString name = readPesString();
    const QString category = readPesString();
    const QString author = readPesString();
    const QString keywords = readPesString();
    const QString comments = readPesString();
    storeText(EmbPattern::PROP_NAME, name);
    storeText(EmbPattern::PROP_CATEGORY, category);
    storeText(EmbPattern::PROP_AUTHOR, author);
    storeText(EmbPattern::PROP_KEYWORDS, keywords);
    storeText(EmbPattern::PROP_COMMENTS, comments);
}

void PesReader::readThreadSection()
{
    for (int i = 0; i < 3; ++i) {
        if (readInt16LE() != 0)
            return; // the PEC colours will be used
    }
    // Each record reads through the bounds-checked cursor, so a count larger than the data
    // ends in the end-of-file error rather than in a large allocation.
    const int count = readInt16LE();
    for (int i = 0; i < count; ++i)
        readThread();
}

void PesReader::readThread()
{
    const QString catalogNumber = readPesString();
    const int red = readInt8();
    const int green = readInt8();
    const int blue = readInt8();
    skip(5);
    const QString description = readPesString();
    const QString brand = readPesString();
    const QString chart = readPesString();
    mPattern->addThread(QSharedPointer<EmbThread>(
        new EmbThread(red, green, blue, description, catalogNumber, brand, chart)));
}

// ---------------------------------------------------------------------------------------------
// Version 11

void PesReader::readPESHeaderV11()
{
    const qint64 pecOffset = readInt32LE();
    try {
        commitV11Header(readV11Header(pecOffset));
    } catch (const IOException& e) {
        GDebug("PesReader", GDebug::Warning)
            << "PES v11 header rejected, falling back to PEC colours:" << e.message();
        mPattern->setThreadList({});
    }
    seek(pecOffset);
}

PesReader::V11Header PesReader::readV11Header(qint64 pecOffset)
{
    V11Header header;
    skip(4);
    header.name = readStringV11();
    header.category = readStringV11();
    header.author = readStringV11();
    header.keywords = readStringV11();
    header.comments = readStringV11();
    skip(14);
    header.hoopName = readStringV11();
    skip(46);
    header.imageFile = readStringV11();
    skip(34);
    if (!consumePatternCounts()) {
        GDebug("PesReader", GDebug::Warning) << "PES v11 header has non-zero pattern counts,"
                                             << "falling back to PEC colours";
        return V11Header();
    }
    const int count = readInt16LE();
    if (count > kMaxV11Threads)
        throw IOException(QStringLiteral("PES v11 header colour count is implausible"));
    const EmbThreadList palette = EmbThreadPec::getThreadSet();
    for (int i = 0; i < count; ++i) {
        if (tell() >= pecOffset)
            throw IOException(
                QStringLiteral("PES v11 header thread list ran into the PEC section"));
        header.threads.append(readThreadV11(palette));
    }
    if (!consumeObjectBlockMarker())
        throw IOException(QStringLiteral("PES v11 header did not end at the CEmbOne object block"));
    applyTrailingColorTable(header.threads);
    return header;
}

void PesReader::commitV11Header(const V11Header& header)
{
    mPattern->setName(header.name);
    mPattern->setCategory(header.category);
    mPattern->setAuthor(header.author);
    mPattern->setKeywords(header.keywords);
    mPattern->setComments(header.comments);
    storeText(kHoopName, header.hoopName);
    storeText(kImageFile, header.imageFile);
    mPattern->setThreadList(header.threads);
}

QString PesReader::readStringV11()
{
    const int length = readInt8();
    if (length != 255) {
        // The field's width is consumed whole, but its text ends at a NUL as every other text
        // of the format does: what follows it is filler, binary in some generators' files.
        QByteArray bytes = readData(length);
        const qsizetype nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        return DesignText::fromBytes(bytes);
    }
    const int marker1 = readInt8();
    const int marker2 = readInt8();
    if (marker1 != 0xFE || marker2 != 0xFF)
        throw IOException(
            QStringLiteral("PES v11 string starts with FF but is not a UTF-16 marker"));
    const int units = readInt8();
    const QByteArray bytes = readData(qint64(units) * 2);
    QString text;
    text.reserve(units);
    for (int i = 0; i < units; ++i) {
        const auto low = uchar(bytes.at(i * 2));
        const auto high = uchar(bytes.at(i * 2 + 1));
        text.append(QChar(char16_t(low | (high << 8))));
    }
    return DesignText::shown(text);
}

QSharedPointer<EmbThread> PesReader::readThreadV11(const EmbThreadList& palette)
{
    const QString catalogNumber = readStringV11();
    const int red = readInt8();
    const int green = readInt8();
    const int blue = readInt8();
    skip(5);
    const QString description = paletteDescriptionFor(readStringV11(), palette);
    const QString brand = readStringV11();
    const QString chart = readStringV11();
    return QSharedPointer<EmbThread>(
        new EmbThread(red, green, blue, description, catalogNumber, brand, chart));
}

bool PesReader::consumePatternCounts()
{
    const int a = readInt16LE();
    const int b = readInt16LE();
    const int c = readInt16LE();
    return a == 0 && b == 0 && c == 0;
}

bool PesReader::consumeObjectBlockMarker()
{
    skip(2);
    const QByteArray marker = readData(sizeof(kObjectBlockMarker));
    return marker == QByteArray::fromRawData(reinterpret_cast<const char*>(kObjectBlockMarker),
                                             sizeof(kObjectBlockMarker));
}

QString PesReader::paletteDescriptionFor(const QString& text, const EmbThreadList& palette)
{
    bool ok = false;
    const int index = text.toInt(&ok, 10);
    if (ok && index >= 0 && index < palette.size() && palette.at(index))
        return palette.at(index)->getDescription();
    return text;
}

void PesReader::applyTrailingColorTable(EmbThreadList& threads)
{
    const qint64 tableSize = PesColorTable::tableSizeFor(threads.size());
    if (size() < tableSize)
        return;
    const qint64 position = tell();
    seek(size() - tableSize);
    const QByteArray table = readData(tableSize);
    seek(position);
    const QList<quint32> colours = PesColorTable::read(table, threads);
    if (colours.isEmpty())
        return;
    for (qsizetype i = 0; i < threads.size(); ++i) {
        const QSharedPointer<EmbThread>& old = threads.at(i);
        if ((old->getRGB() & 0xFFFFFFu) != 0)
            continue;
        threads[i] = QSharedPointer<EmbThread>(new EmbThread(colours.at(i), old->getDescription(),
                                                             old->getCatalogNumber(),
                                                             old->getBrand(), old->getChart()));
    }
}

// ---------------------------------------------------------------------------------------------

QList<quint32> PesColorTable::read(const QByteArray& tableBytes, const EmbThreadList& threads)
{
    const qint64 count = threads.size();
    if (count <= 0 || tableBytes.size() != tableSizeFor(count))
        return {};
    const auto* p = reinterpret_cast<const uchar*>(tableBytes.constData());
    if (p[3 * count] != 0 || p[3 * count + 1] != 0)
        return {};
    QList<int> numbers;
    QList<quint32> colours;
    for (qint64 i = 0; i < count; ++i) {
        const uchar* entry = p + 3 * count + 2 + 3 * i;
        if (entry[0] != 0x0D)
            return {};
        numbers.append(entry[1] | (entry[2] << 8));
        colours.append(0xFF000000u | (quint32(p[3 * i]) << 16) | (quint32(p[3 * i + 1]) << 8) |
                       quint32(p[3 * i + 2]));
    }
    if (!catalogNumbersMatch(threads, numbers))
        return {};
    return colours;
}

bool PesColorTable::catalogNumbersMatch(const EmbThreadList& threads, const QList<int>& numbers)
{
    if (threads.size() != numbers.size())
        return false;
    for (qsizetype i = 0; i < threads.size(); ++i) {
        if (!threads.at(i))
            return false;
        bool ok = false;
        const int number = threads.at(i)->getCatalogNumber().toInt(&ok, 10);
        if (!ok || number != numbers.at(i))
            return false;
    }
    return true;
}

} // namespace Embroidery
