#include "catalog/FolderPath.h"

#include <QDir>
#include <QStorageInfo>
#include <QTest>

namespace {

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
    explicit LabelScope(FolderPath::VolumeLabelFunction f) : mSaved(FolderPath::sVolumeLabel)
    {
        FolderPath::sVolumeLabel = f;
    }
    ~LabelScope() { FolderPath::sVolumeLabel = mSaved; }

private:
    FolderPath::VolumeLabelFunction mSaved;
};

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
    QCOMPARE(FolderPath::child("/", "x"), QStringLiteral("/x"));
    QCOMPARE(FolderPath::child("/a", "x"), QStringLiteral("/a/x"));
    QCOMPARE(FolderPath::child("/a/", "x"), QStringLiteral("/a/x"));
    QCOMPARE(FolderPath::relative("/a/b/c.pes", "/a"), QStringLiteral("b/c.pes"));
    QCOMPARE(FolderPath::relative("/a/b/c.pes", "/a/"), QStringLiteral("b/c.pes"));
    QCOMPARE(FolderPath::relative("/x.pes", "/"), QStringLiteral("x.pes"));
}

void TestFolderPath::driveRoot_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("drive");

    QTest::newRow("two chars") << "C:"
                               << "C:";
    QTest::newRow("three chars") << "d:/"
                                 << "d:";
    QTest::newRow("non-ascii letter")
        << QString::fromUtf8("\xc3\x84:") << QString::fromUtf8("\xc3\x84:");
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
    QCOMPARE(FolderPath::name("/"), QStringLiteral("/"));
    QCOMPARE(FolderPath::displayName("/"), QStringLiteral("/"));
    QCOMPARE(FolderPath::displayName("D:"), QStringLiteral("D:"));
    QCOMPARE(FolderPath::rootLabel("/a"), QString());
}

void TestFolderPath::readVolumeLabelOfRealRoot()
{
    // A folder that is not the root of its volume has no label of its own.
    QCOMPARE(FolderPath::readVolumeLabel(QDir::currentPath() + "/no-such-subfolder"), QString());
    // The root's label is whatever the system reports (often empty on Linux).
    const QStorageInfo root(QStringLiteral("/"));
    if (root.isValid() && QDir::cleanPath(root.rootPath()) == QStringLiteral("/"))
        QCOMPARE(FolderPath::readVolumeLabel("/"), root.name());
    // displayName of "/" is the label, or "/" itself without one.
    const QString label = FolderPath::readVolumeLabel("/");
    QCOMPARE(FolderPath::displayName("/"), label.isEmpty() ? QStringLiteral("/") : label);
}

QTEST_GUILESS_MAIN(TestFolderPath)
#include "test_folder_path.moc"
