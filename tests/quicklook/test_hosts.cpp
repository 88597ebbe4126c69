// The two helper executables run as the file manager runs them: child processes without a
// display, sharing the settings store, the previews folder and the quarantine list.
#include "catalog/GlobalSettings.h"
#include "embroidery/EmbroideryIO.h"
#include "foundation/GSettingsBase.h"
#include "platform/ApplicationIdentity.h"
#include "preview/PreviewRender.h"
#include "preview/QuarantineList.h"
#include "quicklook/ExtensionContext.h"
#include "quicklook/ExtensionHost.h"
#include "quicklook/QuickLookRender.h"
#include "support/TempHome.h"
#include "../preview/preview_fixture.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSemaphore>
#include <QHash>
#include <QTest>
#include <QUrl>

#include <memory>
#include <unistd.h>

namespace {

struct HostRun
{
    int exitCode = -1;
    QByteArray stderrText;
    // The helper's own last line; Qt may warn before it.
    QByteArray lastLine() const { return stderrText.trimmed().split('\n').last(); }
};

// Variables set in a helper's environment.
using Environment = QHash<QString, QString>;

// A process id that cannot be running: above every possible pid_max.
constexpr qint64 kDeadPid = 999999999;

QByteArray colouredDesign(int seed)
{
    return pvtest::dstDesign(40, seed, true);
}

QImage pngImage(const QString& path)
{
    return QImage(path, "PNG");
}

} // namespace

class TestHosts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void refusals_data();
    void refusals();
    void diskCacheHitSendsStoredBytes();
    void truncatedCachedPngIsRendered();
    void writesLeaveOnlyTheirFiles();
    void unwritableOutputIsRefused();
    void hangingRenderIsQuarantinedAndExits3();
    void orphanBecomesSuspectThenQuarantined();
    void orphanNamesOtherThanDigestsAreLeftAlone();
    void thumbnailFitsRequestedSize_data();
    void thumbnailFitsRequestedSize();
    void unreachableDisplayIsNotUsed_data();
    void unreachableDisplayIsNotUsed();
    void wrongCommandLine_data();
    void wrongCommandLine();
    void installedThumbnailerEntryProducesPng();

private:
    // extraEnvironment is set after the display variables were taken out.
    HostRun run(const QString& program, const QStringList& arguments,
                const Environment& extraEnvironment = {}) const;
    QString design(const QString& name, const QByteArray& bytes) const;
    QString previews() const;
    QString logText() const;
    bool quarantined(const QByteArray& bytes) const;
    void writeBreadcrumb(const QByteArray& bytes, qint64 pid, const QString& path) const;

    std::unique_ptr<TempHome> mHome;
};

void TestHosts::initTestCase()
{
    mHome = std::make_unique<TempHome>();
    QVERIFY(mHome->isValid());
    ApplicationIdentity::applyToApplication();
    // The store the helpers open by the program's names; on Linux it is an INI file.
    GSettingsBase::setIniFile(mHome->configHome() + QLatin1Char('/')
                              + ApplicationIdentity::organizationName() + QLatin1Char('/')
                              + ApplicationIdentity::applicationName() + QStringLiteral(".conf"));
}

void TestHosts::init()
{
    QDir(QuickLookRender::applicationDataPath(QString())).removeRecursively();
    QDir(mHome->filePath(QStringLiteral("designs"))).removeRecursively();
    QDir().mkpath(previews());
    QDir().mkpath(mHome->filePath(QStringLiteral("designs")));
    GSettingsBase().remove(QString::fromLatin1(QuarantineList::kQuarantineKey));
    QuarantineList::instance()->reload();
}

HostRun TestHosts::run(const QString& program, const QStringList& arguments,
                       const Environment& extraEnvironment) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The helpers must not depend on the display of whoever starts them.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    for (auto it = extraEnvironment.cbegin(); it != extraEnvironment.cend(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    HostRun result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.stderrText = process.readAllStandardError();
    return result;
}

QString TestHosts::design(const QString& name, const QByteArray& bytes) const
{
    return pvtest::writeFile(mHome->filePath(QStringLiteral("designs/") + name), bytes);
}

QString TestHosts::previews() const
{
    return QuickLookRender::applicationDataPath(QString()) + QStringLiteral("/previews/");
}

QString TestHosts::logText() const
{
    QFile file(QuickLookRender::applicationDataPath(QString()) + QStringLiteral("/quicklook.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool TestHosts::quarantined(const QByteArray& bytes) const
{
    QuarantineList::instance()->reload();
    return QuarantineList::instance()->contains(pvtest::md5(bytes));
}

void TestHosts::writeBreadcrumb(const QByteArray& bytes, qint64 pid, const QString& path) const
{
    QJsonObject crumb{{QStringLiteral("path"), path},
                      {QStringLiteral("size"), double(bytes.size())},
                      {QStringLiteral("mtime"), 1700000000.0}};
    pvtest::writeFile(previews() + QString::fromLatin1(pvtest::md5(bytes).toHex())
                          + QLatin1Char('.') + QString::number(pid) + QStringLiteral(".rendering"),
                      QJsonDocument(crumb).toJson(QJsonDocument::Compact) + '\n');
}

void TestHosts::refusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status"); // 0: a PNG is written
    QTest::addColumn<QString>("logLine");

    const QByteArray design = colouredDesign(1);
    QByteArray atCap = design;
    atCap.append(QByteArray(int(QuickLookRender::kMaxInputBytes) - design.size(), '\0'));
    QTest::newRow("8388608 bytes are read") << "cap.dst" << atCap << 0 << "";
    QTest::newRow("8388609 bytes are refused")
        << "over.dst" << atCap + QByteArray(1, '\0') << 5
        << "QL-5 refused: .dst is 8388609 bytes, above the 8388608 byte cap";
    QTest::newRow("unsupported suffix") << "notes.txt" << design << 3
                                        << "QL-3 refused: unsupported suffix .txt";
    QTest::newRow("no suffix") << "design" << design << 3
                               << "QL-3 refused: unsupported suffix (no suffix)";
    QTest::newRow("empty file") << "empty.pes" << QByteArray("") << 4
                                << "QL-4 refused: empty file .pes";
    QTest::newRow("does not parse") << "junk.pes" << QByteArray(300, 'x') << 8
                                    << "— fix: none (the file does not parse)";
    // Designs that read well but have nothing to show: the log does not blame the file.
    QTest::newRow("no stitch") << "blank.dst" << pvtest::emptyDst() << 8
                               << "— fix: none (the design has no visible stitch)";
    QTest::newRow("stitches in place")
        << "dots.dst" << pvtest::dstFile({{QPoint(0, 0), QPoint(0, 0), QPoint(0, 0)}}) << 8
        << "— fix: none (the design has no visible stitch)";
    // A null content stands for a path with nothing behind it, a folder for a non-file.
    QTest::newRow("missing file") << "gone.pes" << QByteArray() << 8
                                  << "QL-8 read failed: no such file (.pes)";
    QTest::newRow("folder") << "folder.dst" << QByteArray("/") << 8
                            << "QL-8 read failed: not a regular file (.dst)";
}

void TestHosts::refusals()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, logLine);

    QString input = mHome->filePath(QStringLiteral("designs/") + name);
    if (bytes == "/")
        QDir().mkpath(input);
    else if (!bytes.isNull())
        design(name, bytes);
    const QString output = mHome->filePath(QStringLiteral("out.png"));
    QFile::remove(output);
    const HostRun result = run(QStringLiteral(QY_PREVIEW_HOST), {input, output});
    if (status == 0) {
        QCOMPARE(result.exitCode, 0);
        QVERIFY(!pngImage(output).isNull());
        return;
    }
    QCOMPARE(result.exitCode, ExtensionHost::kRefused);
    QVERIFY2(result.lastLine().startsWith(QStringLiteral("QL-%1 ").arg(status).toUtf8()),
             result.stderrText.constData());
    QVERIFY(!QFile::exists(output));
    QVERIFY2(logText().contains(logLine), qPrintable(logText()));
    // The log names designs by suffix and digest only.
    QVERIFY(!logText().contains(name.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.')));
}

void TestHosts::diskCacheHitSendsStoredBytes()
{
    const QByteArray bytes = colouredDesign(2);
    const QString input = design(QStringLiteral("cached.dst"), bytes);
    QImage stored(7, 5, QImage::Format_ARGB32);
    stored.fill(Qt::blue);
    const QByteArray png = PreviewRender::encodePng(stored);
    pvtest::writeFile(GlobalSettings::previewImagePath(previews(), pvtest::md5(bytes)), png);
    // Shown from the previews folder even when quarantined later: the folder is asked first.
    QVERIFY(pvtest::quarantine(bytes, input));

    const QString output = mHome->filePath(QStringLiteral("out.png"));
    QCOMPARE(run(QStringLiteral(QY_PREVIEW_HOST), {input, output}).exitCode, 0);
    QFile answer(output);
    QVERIFY(answer.open(QIODevice::ReadOnly));
    QCOMPARE(answer.readAll(), png);
}

void TestHosts::truncatedCachedPngIsRendered()
{
    const QByteArray bytes = colouredDesign(3);
    const QString input = design(QStringLiteral("cut.dst"), bytes);
    const QString cached = GlobalSettings::previewImagePath(previews(), pvtest::md5(bytes));
    QImage stale(400, 300, QImage::Format_ARGB32);
    stale.fill(Qt::green);
    const QByteArray full = PreviewRender::encodePng(stale);
    pvtest::writeFile(cached, full.left(full.size() - 12));

    const QString output = mHome->filePath(QStringLiteral("out.png"));
    QCOMPARE(run(QStringLiteral(QY_PREVIEW_HOST), {input, output}).exitCode, 0);
    const QImage answer = pngImage(output);
    QVERIFY(!answer.isNull());
    QVERIFY(answer.pixelColor(answer.width() / 2, answer.height() / 2) != QColor(Qt::green)
            || answer.size() != stale.size());
    // The render replaced the cut-off file with a complete one.
    QByteArray rewritten;
    QVERIFY(!QuickLookRender::loadCompletePng(cached, &rewritten).isNull());
    QCOMPARE(QImage::fromData(rewritten, "PNG").size(), answer.size());
}

void TestHosts::writesLeaveOnlyTheirFiles()
{
    const QByteArray bytes = colouredDesign(9);
    const QString input = design(QStringLiteral("written.dst"), bytes);
    const QString outputs = mHome->filePath(QStringLiteral("outputs"));
    QDir().mkpath(outputs);
    const QString output = outputs + QStringLiteral("/thumb.png");
    pvtest::writeFile(output, QByteArray(100000, 's')); // a stale file in the way

    const HostRun result = run(QStringLiteral(QY_THUMBNAIL_HOST),
                               {QStringLiteral("-s"), QStringLiteral("256"), input, output});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(!QuickLookRender::loadCompletePng(output, nullptr).isNull());
    QCOMPARE(QDir(outputs).entryList(QDir::Files | QDir::Hidden), QStringList{"thumb.png"});
    // The render's breadcrumb is gone and the cached preview is complete.
    const QString cached = GlobalSettings::previewImagePath(previews(), pvtest::md5(bytes));
    QVERIFY(!QuickLookRender::loadCompletePng(cached, nullptr).isNull());
    QCOMPARE(QDir(previews()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(cached).fileName()});
}

void TestHosts::unwritableOutputIsRefused()
{
    const QString input = design(QStringLiteral("nowhere.dst"), colouredDesign(10));
    // The home's paths come with their folders made; this one's folder is taken away again.
    const QString output = mHome->filePath(QStringLiteral("no-such-folder/thumb.png"));
    QVERIFY(QDir(QFileInfo(output).path()).removeRecursively());
    const HostRun result = run(QStringLiteral(QY_THUMBNAIL_HOST),
                               {QStringLiteral("-s"), QStringLiteral("128"), input, output});
    QCOMPARE(result.exitCode, ExtensionHost::kRefused);
    QCOMPARE(result.lastLine(), ("cannot write " + output).toUtf8());
    QVERIFY(!QFileInfo::exists(QFileInfo(output).path()));
}

void TestHosts::hangingRenderIsQuarantinedAndExits3()
{
    const QByteArray bytes = colouredDesign(4);
    const QString input = design(QStringLiteral("hang.dst"), bytes);
    const QString output = mHome->filePath(QStringLiteral("out.png"));

    const HostRun hung = run(QCoreApplication::applicationFilePath(),
                             {QStringLiteral("--hanging-host"), input, output});
    QCOMPARE(hung.exitCode, QuickLookRender::kWatchdogExitCode);
    QVERIFY(quarantined(bytes));
    QVERIFY(logText().contains(QStringLiteral("watchdog: render of .dst %1 exceeded 300 ms")
                                   .arg(QString::fromLatin1(pvtest::md5(bytes).toHex().left(8)))));
    QCOMPARE(QDir(previews()).entryList({QStringLiteral("*.rendering")}, QDir::Files).size(), 0);

    // No helper decodes it again.
    const HostRun again = run(QStringLiteral(QY_THUMBNAIL_HOST),
                              {QStringLiteral("-s"), QStringLiteral("64"), input, output});
    QCOMPARE(again.exitCode, ExtensionHost::kRefused);
    QCOMPARE(again.lastLine(), QByteArray("QL-7 .dst"));
}

void TestHosts::orphanBecomesSuspectThenQuarantined()
{
    const QByteArray crashed = colouredDesign(5);
    const QString crashedPath = design(QStringLiteral("crash.dst"), crashed);
    const QString hexDigest = QString::fromLatin1(pvtest::md5(crashed).toHex());
    const QString suspect = previews() + hexDigest + QStringLiteral(".suspect");
    const QString deadCrumb = previews() + hexDigest + QLatin1Char('.')
                              + QString::number(kDeadPid) + QStringLiteral(".rendering");
    const QString liveCrumb = previews() + hexDigest + QLatin1Char('.')
                              + QString::number(qint64(::getpid())) + QStringLiteral(".rendering");
    // Any request makes the helper look for orphans, also one it refuses.
    const QStringList request{design(QStringLiteral("other.txt"), "x"),
                              mHome->filePath(QStringLiteral("out.png"))};

    writeBreadcrumb(crashed, kDeadPid, crashedPath);
    writeBreadcrumb(crashed, ::getpid(), crashedPath);
    QCOMPARE(run(QStringLiteral(QY_PREVIEW_HOST), request).exitCode, ExtensionHost::kRefused);
    QVERIFY(QFile::exists(suspect));
    QVERIFY(!QFile::exists(deadCrumb));
    QVERIFY(QFile::exists(liveCrumb)); // its render may still be running
    QVERIFY(!quarantined(crashed));

    writeBreadcrumb(crashed, kDeadPid, crashedPath);
    QCOMPARE(run(QStringLiteral(QY_PREVIEW_HOST), request).exitCode, ExtensionHost::kRefused);
    QVERIFY(quarantined(crashed));
    QVERIFY(!QFile::exists(suspect));
    QVERIFY(!QFile::exists(deadCrumb));
    QVERIFY(logText().contains(QStringLiteral("QL-7 quarantined after a second crash: .dst %1")
                                   .arg(hexDigest.left(8))));
}

void TestHosts::orphanNamesOtherThanDigestsAreLeftAlone()
{
    // Names come from a shared folder; only a digest may become part of a path.
    const QStringList names{QStringLiteral("notadigest.%1.rendering").arg(kDeadPid),
                            QStringLiteral(".%1.rendering").arg(kDeadPid),
                            QStringLiteral("0123456789abcdef0123456789abcdeg.%1.rendering")
                                .arg(kDeadPid)};
    for (const QString& name : names)
        pvtest::writeFile(previews() + name, "{\"path\":\"/x.dst\",\"size\":1,\"mtime\":1}\n");
    const QStringList request{design(QStringLiteral("other.txt"), "x"),
                              mHome->filePath(QStringLiteral("out.png"))};
    QCOMPARE(run(QStringLiteral(QY_PREVIEW_HOST), request).exitCode, ExtensionHost::kRefused);
    for (const QString& name : names)
        QVERIFY2(QFile::exists(previews() + name), qPrintable(name));
    QCOMPARE(QDir(previews()).entryList({QStringLiteral("*.suspect")}, QDir::Files).size(), 0);
}

void TestHosts::thumbnailFitsRequestedSize_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("size");
    QTest::newRow("down to 64") << 64 << 64;
    QTest::newRow("up to 900") << 900 << 900;
    QTest::newRow("the largest thumbnail size") << 1024 << 1024;
    // File managers ask for at most 1024; more would only spend time and memory on upscaling.
    QTest::newRow("12000 is capped") << 12000 << ExtensionHost::kMaxThumbnailSize;
}

void TestHosts::thumbnailFitsRequestedSize()
{
    QFETCH(int, requested);
    QFETCH(int, size);
    const QString input = design(QStringLiteral("thumb.dst"), colouredDesign(6));
    const QString preview = mHome->filePath(QStringLiteral("preview.png"));
    QCOMPARE(run(QStringLiteral(QY_PREVIEW_HOST), {input, preview}).exitCode, 0);
    const QImage plain = pngImage(preview);
    const QImage bordered = QuickLookRender::withThumbnailBorder(plain);

    const QString output = mHome->filePath(QStringLiteral("thumb.png"));
    const HostRun result = run(QStringLiteral(QY_THUMBNAIL_HOST),
                               {QStringLiteral("-s"), QString::number(requested),
                                QUrl::fromLocalFile(input).toString(), output});
    QCOMPARE(result.exitCode, 0);
    const QImage thumb = pngImage(output);
    QCOMPARE(qMax(thumb.width(), thumb.height()), size);
    const double scale = qMin(double(size) / bordered.width(), double(size) / bordered.height());
    QCOMPARE(thumb.size(), QSize(qRound(bordered.width() * scale), qRound(bordered.height() * scale)));
    // The border stays transparent.
    QCOMPARE(thumb.pixelColor(0, 0).alpha(), 0);
}

void TestHosts::unreachableDisplayIsNotUsed_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Environment>("environment");
    // A file manager started from a session passes its display on; the helpers never draw on
    // it, and one that cannot be reached must not stop them.
    const Environment x11{{QStringLiteral("DISPLAY"), QStringLiteral(":99")}};
    const Environment wayland{
        {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("qy-no-such-wayland-display")}};
    const Environment both{
        {QStringLiteral("DISPLAY"), QStringLiteral(":99")},
        {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("qy-no-such-wayland-display")}};
    const QString thumbnail = QStringLiteral(QY_THUMBNAIL_HOST);
    const QString preview = QStringLiteral(QY_PREVIEW_HOST);
    QTest::newRow("thumbnail, X display") << thumbnail << x11;
    QTest::newRow("preview, X display") << preview << x11;
    QTest::newRow("thumbnail, Wayland display") << thumbnail << wayland;
    QTest::newRow("preview, Wayland display") << preview << wayland;
    QTest::newRow("preview, both") << preview << both;
    // Nor does a platform the caller chose.
    Environment chosen = x11;
    chosen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
    QTest::newRow("thumbnail, platform chosen") << thumbnail << chosen;
    // They paint into images only: a platform that cannot be loaded at all does not stop them.
    const Environment missing{
        {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("qy-no-such-platform")}};
    QTest::newRow("thumbnail, platform missing") << thumbnail << missing;
    QTest::newRow("preview, platform missing") << preview << missing;
}

void TestHosts::unreachableDisplayIsNotUsed()
{
    QFETCH(QString, program);
    QFETCH(Environment, environment);
    const QString input = design(QStringLiteral("display.dst"), colouredDesign(8));
    const QString output = mHome->filePath(QStringLiteral("display.png"));
    QFile::remove(output);
    QStringList arguments{input, output};
    if (program == QLatin1String(QY_THUMBNAIL_HOST))
        arguments = QStringList{QStringLiteral("-s"), QStringLiteral("128")} + arguments;
    const HostRun result = run(program, arguments, environment);
    QVERIFY2(result.exitCode == 0, result.stderrText.constData());
    QVERIFY(!pngImage(output).isNull());
}

void TestHosts::wrongCommandLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("thumbnail without size")
        << QStringLiteral(QY_THUMBNAIL_HOST) << QStringList{QStringLiteral("a.pes"),
                                                            QStringLiteral("b.png")};
    QTest::newRow("thumbnail size not a number")
        << QStringLiteral(QY_THUMBNAIL_HOST)
        << QStringList{QStringLiteral("-s"), QStringLiteral("big"), QStringLiteral("a.pes"),
                       QStringLiteral("b.png")};
    QTest::newRow("preview with one path")
        << QStringLiteral(QY_PREVIEW_HOST) << QStringList{QStringLiteral("a.pes")};
}

void TestHosts::wrongCommandLine()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const HostRun result = run(program, arguments);
    QCOMPARE(result.exitCode, ExtensionHost::kUsage);
    QVERIFY(result.stderrText.contains("usage:"));
}

void TestHosts::installedThumbnailerEntryProducesPng()
{
    // Only the helpers and their files: nothing else of the build has to be there.
    const QString prefix = mHome->filePath(QStringLiteral("prefix"));
    QProcess install;
    install.start(QStringLiteral(QY_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(QY_BUILD_DIR),
                   QStringLiteral("--component"), QStringLiteral(QY_INSTALL_COMPONENT),
                   QStringLiteral("--prefix"), prefix});
    QVERIFY(install.waitForFinished(120000));
    QCOMPARE(install.exitCode(), 0);

    // Every design suffix is a MIME type of its own, and the thumbnailer takes all of them.
    QFile mimeFile(prefix + QStringLiteral("/share/mime/packages/quillory-organizer-designs.xml"));
    QVERIFY(mimeFile.open(QIODevice::ReadOnly));
    const QString mime = QString::fromUtf8(mimeFile.readAll());
    // A file manager in a language the interface speaks names the design types in it: one
    // description per catalogue of the interface, for each of the types.
    QStringList languages = QDir(qEnvironmentVariable("QY_SOURCE_DIR")
                                 + QStringLiteral("/resources/translations"))
                                .entryList({QStringLiteral("*.ts")}, QDir::Files);
    languages.removeAll(QStringLiteral("en.ts"));
    QVERIFY(!languages.isEmpty());
    for (QString language : std::as_const(languages)) {
        language.chop(3);
        QCOMPARE(mime.count(QStringLiteral("<comment xml:lang=\"%1\">").arg(language)), 13);
    }
    // A desktop-entry file: ";" separates list items there, it starts no comment.
    QFile entryFile(prefix + QStringLiteral("/share/thumbnailers/quillory-organizer.thumbnailer"));
    QVERIFY(entryFile.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entryFile.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("[Thumbnailer Entry]"));
    QHash<QString, QString> entry;
    for (const QString& line : lines)
        if (line.contains(QLatin1Char('=')))
            entry.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    const QStringList types = entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';'));
    const QStringList patterns = Embroidery::EmbroideryIO::supportedFormats();
    QCOMPARE(patterns.size(), 13);
    for (const QString& pattern : patterns) {
        QVERIFY2(mime.contains(QStringLiteral("<glob pattern=\"%1\"/>").arg(pattern)),
                 qPrintable(pattern));
        QVERIFY2(types.contains(QStringLiteral("application/x-embroidery-") + pattern.mid(2)),
                 qPrintable(types.join(QLatin1Char(';'))));
    }

    // The file manager's call: %s the size, %i the input path, %o the output path.
    const QString input = design(QStringLiteral("Entry.DST"), colouredDesign(7));
    const QString output = mHome->filePath(QStringLiteral("entry.png"));
    QStringList command = entry.value(QStringLiteral("Exec")).split(QLatin1Char(' '));
    QVERIFY(command.first().startsWith(prefix + QStringLiteral("/bin/")));
    for (QString& part : command) {
        if (part == QLatin1String("%s"))
            part = QStringLiteral("128");
        else if (part == QLatin1String("%i"))
            part = input;
        else if (part == QLatin1String("%o"))
            part = output;
    }
    const HostRun result = run(command.takeFirst(), command);
    QCOMPARE(result.exitCode, 0);
    const QImage thumb = pngImage(output);
    QCOMPARE(qMax(thumb.width(), thumb.height()), 128);
}

QY_TEST_MAIN_FUNCTION(TestHosts)
{
    // The preview helper with a render that never returns, started by the test above.
    if (argc > 1 && qstrcmp(argv[1], "--hanging-host") == 0) {
        QCoreApplication app(argc, argv);
        QuickLookRender::Hooks hooks;
        hooks.render = [](const QString&, const QByteArray&) {
            // A render that never returns: the watchdog ends the process.
            QSemaphore never;
            never.acquire();
            return PreviewRender::Result();
        };
        hooks.watchdogTimeoutMs = 300;
        hooks.watchdogPollMs = 50;
        ExtensionContext::setRendererHooks(hooks);
        return ExtensionHost::run(ExtensionHost::PreviewHost, app.arguments().mid(2));
    }
    QGuiApplication app(argc, argv);
    TestHosts test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hosts.moc"
