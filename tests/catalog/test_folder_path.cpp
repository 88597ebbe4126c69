/*
 * These tests check FolderPath's static path helpers: the strict below-folder test, joining and
 * relative paths, drive-letter detection, and the name forms that depend on volume labels. The
 * label lookup is the static function pointer FolderPath::sVolumeLabel. LabelScope swaps in
 * fakeLabel or noLabel so the label-dependent names do not vary between machines, and it restores
 * the saved lookup when the test ends. The last test keeps the real lookup and works out the
 * expected label of "/" on its own from the Linux mount table and the udev label links. On hosts
 * that lack these, it expects an empty label.
 */
#include "catalog/FolderPath.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// The "D:" row in namesWithLabels expects "Data", so FolderPath must pass the drive root to this
// lookup with its trailing slash.
QString fakeLabel(const QString& rootPath)
{
    if (rootPath == QLatin1String("D:/"))
        return QStringLiteral("Data");
    if (rootPath == QLatin1String("/"))
        return QStringLiteral("System");
    return QString();
}

QString noLabel(const QString&)
{
    return QString();
}

// Substitutes the volume lookup for one test and restores it afterwards.
class LabelScope
{
public:
    // The current lookup is saved before the swap; because sVolumeLabel is static, failing to
    // restore it would leave the fake active for later tests, including the real-root test.
    explicit LabelScope(FolderPath::VolumeLabelFunction f) : mSaved(FolderPath::sVolumeLabel)
    {
        FolderPath::sVolumeLabel = f;
    }
    ~LabelScope() { FolderPath::sVolumeLabel = mSaved; }

private:
    FolderPath::VolumeLabelFunction mSaved;
};

// The device mounted at a mount point, from the kernel's mount table (the last mount wins).
QString deviceMountedAt(const QString& mountPoint)
{
    // When the mount table cannot be opened, as on hosts without /proc, the device is empty and no
    // label is expected.
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return QString();
    QString device;
    for (const QByteArray& line : mounts.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Field 0 is the device and field 1 the mount point; the match is not broken off, so a
        // later mount over the same point replaces the earlier device.
        if (fields.size() > 1 && QString::fromUtf8(fields.at(1)) == mountPoint)
            device = QString::fromUtf8(fields.at(0));
    }
    return device;
}

// The label under which /dev/disk/by-label links to the device mounted at mountPoint; empty
// when the device has none (a container's overlay, a tmpfs).
QString labelOfDeviceMountedAt(const QString& mountPoint)
{
    // Canonicalising resolves device symlinks, so the device matches the by-label link targets; a
    // device name that is not a file, such as an overlay, becomes empty here.
    const QString device = QFileInfo(deviceMountedAt(mountPoint)).canonicalFilePath();
    if (device.isEmpty())
        return QString();
    const QDir labels(QStringLiteral("/dev/disk/by-label"));
    for (const QFileInfo& link : labels.entryInfoList(QDir::System | QDir::Files)) {
        // Label links and the device are compared as canonical paths, so a link and the device
        // node it points to compare equal.
        if (link.canonicalFilePath() != device)
            continue;
        // udev writes characters that are unsafe in file names as \xHH.
        QByteArray name = link.fileName().toUtf8();
        QByteArray decoded;
        for (qsizetype i = 0; i < name.size(); ++i) {
            // The i + 3 < size test makes sure both hex digits exist before a four-character \xHH
            // sequence is decoded into one byte.
            if (name.at(i) == '\\' && i + 3 < name.size() && name.at(i + 1) == 'x') {
                decoded.append(char(name.mid(i + 2, 2).toInt(nullptr, 16)));
                // Together with the loop's own increment, this skips all four characters of the
                // escape.
                i += 3;
            } else {
                decoded.append(name.at(i));
            }
        }
        return QString::fromUtf8(decoded);
    }
    return QString();
}

} // namespace

class TestFolderPath : public QObject
{
    Q_OBJECT

private slots:
    void isBelow_data();
    void isBelow();
    void childAndRelative();
    void driveRoot_data();
    void driveRoot();
    void namesWithLabels_data();
    void namesWithLabels();
    void namesWithoutLabels();
    void readVolumeLabelOfRealRoot();
};

void TestFolderPath::isBelow_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("below");

    // isBelow is strict and works on whole components: the folder itself is not below it, trailing
    // separators are ignored, "/a/bc" is not below "/a/b", case matters, and an empty folder acts
    // like the root.
    QTest::newRow("itself") << "/a/b"
                            << "/a/b" << false;
    QTest::newRow("itself with separator") << "/a/b/"
                                           << "/a/b" << false;
    QTest::newRow("child of folder with separator") << "/a/b/c"
                                                    << "/a/b/" << true;
    QTest::newRow("child") << "/a/b/c"
                           << "/a/b" << true;
    QTest::newRow("deep child") << "/a/b/c/d.pes"
                                << "/a" << true;
    QTest::newRow("sibling prefix") << "/a/bc"
                                    << "/a/b" << false;
    QTest::newRow("case differs") << "/A/b/c"
                                  << "/a/b" << false;
    QTest::newRow("below root") << "/x"
                                << "/" << true;
    QTest::newRow("root itself") << "/"
                                 << "/" << false;
    QTest::newRow("below the empty folder") << "/x"
                                            << "" << true;
    QTest::newRow("empty folder itself") << "/"
                                         << "" << false;
}

void TestFolderPath::isBelow()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(bool, below);
    QCOMPARE(FolderPath::isBelow(path, folder), below);
}

void TestFolderPath::childAndRelative()
{
    // child adds a separator only when the folder lacks one, so the root and "/a/" never produce
    // "//".
    QCOMPARE(FolderPath::child("/", "x"), QStringLiteral("/x"));
    QCOMPARE(FolderPath::child("/a", "x"), QStringLiteral("/a/x"));
    QCOMPARE(FolderPath::child("/a/", "x"), QStringLiteral("/a/x"));
    // relative drops the folder and the separator after it, whether or not the folder ends with
    // one.
    QCOMPARE(FolderPath::relative("/a/b/c.pes", "/a"), QStringLiteral("b/c.pes"));
    QCOMPARE(FolderPath::relative("/a/b/c.pes", "/a/"), QStringLiteral("b/c.pes"));
    QCOMPARE(FolderPath::relative("/x.pes", "/"), QStringLiteral("x.pes"));
}

void TestFolderPath::driveRoot_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("drive");

    // driveLetter accepts a single letter and a colon, optionally followed by "/", and returns it
    // without the slash and with its case kept.
    QTest::newRow("two chars") << "C:"
                               << "C:";
    QTest::newRow("three chars") << "d:/"
                                 << "d:";
    QTest::newRow("non-ascii letter")
        << QString::fromUtf8("\xc3\x84:") << QString::fromUtf8("\xc3\x84:");
    // A digit, the punctuation between 'Z' and 'a', a backslash root or any longer path all give
    // an empty result.
    QTest::newRow("digit") << "1:"
                           << "";
    QTest::newRow("between Z and a") << "[:"
                                     << "";
    QTest::newRow("above z") << "{:/"
                             << "";
    QTest::newRow("backslash") << "C:\\"
                               << "";
    QTest::newRow("longer") << "C:/x"
                            << "";
    QTest::newRow("root") << "/"
                          << "";
}

void TestFolderPath::driveRoot()
{
    QFETCH(QString, path);
    QFETCH(QString, drive);
    QCOMPARE(FolderPath::driveLetter(path), drive);
}

void TestFolderPath::namesWithLabels_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("displayPath");

    // A labelled drive shows as "Label (X:)" in both display forms; without a label the name is
    // the bare drive and displayPath keeps the path as given.
    QTest::newRow("labelled drive") << "D:"
                                    << "Data"
                                    << "Data (D:)"
                                    << "Data (D:)";
    QTest::newRow("labelled drive root") << "D:/"
                                         << "Data"
                                         << "Data (D:)"
                                         << "Data (D:)";
    QTest::newRow("unlabelled drive") << "C:/"
                                      << "C:"
                                      << "C:"
                                      << "C:/";
    QTest::newRow("root") << "/"
                          << "System"
                          << "System"
                          << "System";
    QTest::newRow("folder") << "/Users/x/Designs"
                            << "Designs"
                            << "Designs"
                            << "/Users/x/Designs";
    // With a trailing separator the last component is empty, so both name and displayName are
    // empty.
    QTest::newRow("trailing separator") << "/Users/x/Designs/"
                                        << ""
                                        << ""
                                        << "/Users/x/Designs/";
}

void TestFolderPath::namesWithLabels()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, displayName);
    QFETCH(QString, displayPath);
    LabelScope scope(&fakeLabel);
    QCOMPARE(FolderPath::name(path), name);
    QCOMPARE(FolderPath::displayName(path), displayName);
    QCOMPARE(FolderPath::displayPath(path), displayPath);
}

void TestFolderPath::namesWithoutLabels()
{
    LabelScope scope(&noLabel);
    QCOMPARE(FolderPath::rootLabel("/"), QString());
    // Without a label the root names itself "/".
    QCOMPARE(FolderPath::name("/"), QStringLiteral("/"));
    QCOMPARE(FolderPath::displayName("/"), QStringLiteral("/"));
    QCOMPARE(FolderPath::displayName("D:"), QStringLiteral("D:"));
    // A path that is not a root has no label of its own, even before any lookup could apply.
    QCOMPARE(FolderPath::rootLabel("/a"), QString());
}

void TestFolderPath::readVolumeLabelOfRealRoot()
{
    // A folder that is not the root of its volume has no label of its own.
    QCOMPARE(FolderPath::readVolumeLabel(QDir::currentPath() + "/no-such-subfolder"), QString());
    // A path that does not exist yields an empty label rather than a failure.
    QCOMPARE(FolderPath::readVolumeLabel("/no-such-folder"), QString());
    // The label of "/" as the system's label links name the device mounted there.
    const QString label = labelOfDeviceMountedAt("/");
    QCOMPARE(FolderPath::readVolumeLabel("/"), label);
    // displayName falls back to "/" when the device mounted at the root has no label.
    QCOMPARE(FolderPath::displayName("/"), label.isEmpty() ? QStringLiteral("/") : label);
}

QY_TEST_GUILESS_MAIN(TestFolderPath)
#include "test_folder_path.moc"
