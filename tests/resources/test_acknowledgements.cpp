#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QtTest>

#include <elf.h>

#include <cstring>

// Every library the installed programs link is named in the acknowledgements with its licence,
// and the notice of a licence that asks for it to come with the program is there in full. The
// libraries are read from the built programs themselves (their ELF dynamic sections), so a new
// dependency of the build fails here until the acknowledgements name it.
namespace {

struct DynamicSection
{
    QStringList needed;
    QStringList searchPaths; // DT_RUNPATH and DT_RPATH entries, $ORIGIN expanded
    QString error;
};

template <typename T>
bool readAt(const QByteArray& bytes, quint64 offset, T* out)
{
    if (offset > quint64(bytes.size()) || quint64(bytes.size()) - offset < sizeof(T))
        return false;
    std::memcpy(out, bytes.constData() + offset, sizeof(T));
    return true;
}

QString stringAt(const QByteArray& bytes, quint64 tableOffset, quint64 tableSize, quint64 index)
{
    if (index >= tableSize || tableOffset + tableSize > quint64(bytes.size()))
        return QString();
    const char* start = bytes.constData() + tableOffset + index;
    const qsizetype length = qstrnlen(start, qsizetype(tableSize - index));
    return QString::fromUtf8(start, length);
}

// The dynamic section through the section headers: the dynamic section names its string table
// in sh_link, so no address has to be mapped to a file offset.
DynamicSection readDynamicSection(const QString& path)
{
    DynamicSection result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = path + QStringLiteral(": ") + file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    Elf64_Ehdr header;
    if (!readAt(bytes, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB) {
        result.error = path + QStringLiteral(": not a 64-bit little-endian ELF file");
        return result;
    }
    const auto section = [&](quint64 index, Elf64_Shdr* out) {
        return index < header.e_shnum
            && readAt(bytes, header.e_shoff + index * header.e_shentsize, out);
    };
    const QString origin = QFileInfo(path).absolutePath();
    for (quint64 i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr dynamic;
        Elf64_Shdr strings;
        if (!section(i, &dynamic) || dynamic.sh_type != SHT_DYNAMIC)
            continue;
        if (!section(dynamic.sh_link, &strings)) {
            result.error = path + QStringLiteral(": the dynamic section has no string table");
            return result;
        }
        for (quint64 at = dynamic.sh_offset; at + sizeof(Elf64_Dyn) <= dynamic.sh_offset + dynamic.sh_size;
             at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            if (!readAt(bytes, at, &entry) || entry.d_tag == DT_NULL)
                break;
            if (entry.d_tag != DT_NEEDED && entry.d_tag != DT_RUNPATH && entry.d_tag != DT_RPATH)
                continue;
            const QString text =
                stringAt(bytes, strings.sh_offset, strings.sh_size, entry.d_un.d_val);
            if (entry.d_tag == DT_NEEDED) {
                result.needed << text;
                continue;
            }
            for (QString dir : text.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
                dir.replace(QStringLiteral("${ORIGIN}"), origin);
                dir.replace(QStringLiteral("$ORIGIN"), origin);
                result.searchPaths << dir;
            }
        }
        return result;
    }
    result.error = path + QStringLiteral(": no dynamic section");
    return result;
}

// The outside libraries a program links: its own and, for a build of shared project libraries,
// those of every project library it reaches (found through its run path inside the build tree).
QSet<QString> linkedLibraries(const QString& program, const QString& buildDir, QString* error)
{
    QSet<QString> outside;
    QSet<QString> visited;
    QStringList pending{QFileInfo(program).absoluteFilePath()};
    const QString buildRoot = QDir::cleanPath(QDir(buildDir).absolutePath()) + QLatin1Char('/');
    while (!pending.isEmpty()) {
        const QString path = pending.takeFirst();
        if (visited.contains(path))
            continue;
        visited.insert(path);
        const DynamicSection dynamic = readDynamicSection(path);
        if (!dynamic.error.isEmpty()) {
            *error = dynamic.error;
            return {};
        }
        for (const QString& soname : dynamic.needed) {
            QString own;
            for (const QString& dir : dynamic.searchPaths) {
                const QString candidate = QDir::cleanPath(dir + QLatin1Char('/') + soname);
                if (candidate.startsWith(buildRoot) && QFileInfo::exists(candidate)) {
                    own = candidate;
                    break;
                }
            }
            if (own.isEmpty())
                outside.insert(soname);
            else
                pending << own;
        }
    }
    return outside;
}

struct Credit
{
    const char* package; // the Debian package the acknowledgements name for the library
    const char* notice;  // a line of the licence notice that must come with the program, or null
};

// The libraries by the name the linker records (Debian bookworm's); the acknowledgements name
// each by its package. A library missing here is one the acknowledgements do not cover yet: add
// its entry there (licence, and its notice where the licence asks for it) and its row here.
const QMap<QString, Credit>& credits()
{
    static const QMap<QString, Credit> table{
        {QStringLiteral("libQt6Core.so.6"), {"libqt6core6", nullptr}},
        {QStringLiteral("libQt6Gui.so.6"), {"libqt6gui6", nullptr}},
        {QStringLiteral("libQt6Widgets.so.6"), {"libqt6widgets6", nullptr}},
        {QStringLiteral("libQt6Svg.so.6"), {"libqt6svg6", nullptr}},
        {QStringLiteral("libQt6Xml.so.6"), {"libqt6xml6", nullptr}},
        {QStringLiteral("libQt6Network.so.6"), {"libqt6network6", nullptr}},
        {QStringLiteral("libQt6Concurrent.so.6"), {"libqt6concurrent6", nullptr}},
        {QStringLiteral("libQt6PrintSupport.so.6"), {"libqt6printsupport6", nullptr}},
        {QStringLiteral("libQt6DBus.so.6"), {"libqt6dbus6", nullptr}},
        {QStringLiteral("libicuuc.so.72"),
         {"libicu72", "The above copyright notice and this permission notice shall"}},
        {QStringLiteral("libicui18n.so.72"),
         {"libicu72", "The above copyright notice and this permission notice shall"}},
        {QStringLiteral("libicudata.so.72"),
         {"libicu72", "The above copyright notice and this permission notice shall"}},
        {QStringLiteral("libz.so.1"),
         {"zlib1g", "This notice may not be removed or altered from any source distribution."}},
        {QStringLiteral("libisal.so.2"),
         {"libisal2", "Neither the name of Intel Corporation nor the names of its"}},
        {QStringLiteral("libstdc++.so.6"), {"libstdc++6", nullptr}},
        {QStringLiteral("libgcc_s.so.1"), {"libgcc-s1", nullptr}},
        {QStringLiteral("libc.so.6"), {"libc6", nullptr}},
        {QStringLiteral("libm.so.6"), {"libc6", nullptr}},
        {QStringLiteral("ld-linux-x86-64.so.2"), {"libc6", nullptr}},
    };
    return table;
}

QString acknowledgementsText()
{
    QFile file(qEnvironmentVariable("QY_SOURCE_DIR")
               + QStringLiteral("/resources/documents/Acknowledgements.html"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The notices are wrapped as they fit the page: compare with single spaces.
    return QString::fromUtf8(file.readAll()).simplified();
}

QStringList programs()
{
    return {QStringLiteral(QY_PROGRAM_PATH), QStringLiteral(QY_THUMBNAIL_HOST),
            QStringLiteral(QY_PREVIEW_HOST)};
}

} // namespace

class TestAcknowledgements : public QObject
{
    Q_OBJECT

private slots:
    // The reader finds what every program of this build certainly links, so an empty or cut
    // list below would not pass unseen.
    void readsTheLinkedLibraries()
    {
        QVERIFY(!programs().isEmpty());
        for (const QString& program : programs()) {
            QString error;
            const QSet<QString> linked = linkedLibraries(program, QY_BUILD_DIR, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QVERIFY2(linked.contains(QStringLiteral("libQt6Core.so.6")), qPrintable(program));
            QVERIFY2(linked.contains(QStringLiteral("libc.so.6")), qPrintable(program));
        }
    }

    void namesEveryLinkedLibrary_data()
    {
        QTest::addColumn<QString>("soname");
        QSet<QString> all;
        for (const QString& program : programs()) {
            QString error;
            all.unite(linkedLibraries(program, QY_BUILD_DIR, &error));
        }
        QStringList sorted(all.begin(), all.end());
        sorted.sort();
        for (const QString& soname : sorted)
            QTest::newRow(qPrintable(soname)) << soname;
    }

    void namesEveryLinkedLibrary()
    {
        QFETCH(QString, soname);
        const QString text = acknowledgementsText();
        QVERIFY2(!text.isEmpty(), "the acknowledgements are readable");
        const auto credit = credits().constFind(soname);
        QVERIFY2(credit != credits().cend(),
                 qPrintable(soname + QStringLiteral(" is linked but has no entry in the "
                                                    "acknowledgements' table of this test")));
        const QString package = QStringLiteral("<code>%1</code>").arg(QLatin1String(credit->package));
        QVERIFY2(text.contains(package),
                 qPrintable(soname + QStringLiteral(": the acknowledgements do not name ") + package));
        if (credit->notice) {
            QVERIFY2(text.contains(QLatin1String(credit->notice)),
                     qPrintable(soname + QStringLiteral(": the licence notice is missing (")
                                + QLatin1String(credit->notice) + QLatin1Char(')')));
        }
    }
};

QY_TEST_GUILESS_MAIN(TestAcknowledgements)
#include "test_acknowledgements.moc"
