#include "preview/VerificationScanController.h"

#include "catalog/GlobalSettings.h"
#include "foundation/GDebug.h"
#include "foundation/Metrics.h"
#include "preview/QuarantineList.h"
#include "preview/RenderCrashMetrics.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <climits>

#include <signal.h>
#include <unistd.h>

namespace {

const char* const kVerificationScanControllerFacility = "VerificationScanController";

QList<QString> withoutLineBreaks(const QList<QString>& files)
{
    QList<QString> kept;
    for (const QString& path : files) {
        if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) {
            GDebug(kVerificationScanControllerFacility, GDebug::Warning) << "excluding path with embedded newline from scan";
            continue;
        }
        kept.append(path);
    }
    return kept;
}

QString stateWord(int state)
{
    switch (state) {
    case VerificationScanEngine::Completed:
        return QStringLiteral("completed");
    case VerificationScanEngine::Cancelled:
        return QStringLiteral("cancelled");
    default:
        return QStringLiteral("aborted");
    }
}

// A list is read by its child as the child starts, and a whole scan ends within ten minutes,
// so an hour-old one serves no scan any more. Lists whose name does not tell their program
// apart from a later one of the same process id go by that age.
constexpr qint64 kUnnamedListAgeSecs = 3600;

bool processRuns(qint64 pid)
{
    if (pid <= 0 || pid > INT_MAX)
        return false;
    // A process of another user answers "not permitted", and still runs.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

qint64 VerificationScanController::processStartTime(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The command name, field 2, is in parentheses and may hold blanks and parentheses itself.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    // fields[0] is field 3.
    bool ok = false;
    const qint64 start = fields.value(22 - 3).toLongLong(&ok);
    return ok && start > 0 ? start : 0;
}

int VerificationScanController::removeStaleListFiles(const QString& folder)
{
    // Lists are named with their program's process id and start time; older lists carry the
    // process id alone, or nothing.
    static const QRegularExpression named(
        QStringLiteral("^quillory-verify-(\\d+)-(\\d+)-[A-Za-z0-9]+\\.txt$"));
    static const QRegularExpression withProcessId(
        QStringLiteral("^quillory-verify-(\\d+)-[A-Za-z0-9]+\\.txt$"));
    static const QRegularExpression unnamed(QStringLiteral("^quillory-verify-[A-Za-z0-9]+\\.txt$"));
    const qint64 ownPid = QCoreApplication::applicationPid();
    const QDir dir(folder.isEmpty() ? QDir::tempPath() : folder);
    const QFileInfoList lists = dir.entryInfoList({QStringLiteral("quillory-verify-*.txt")},
                                                  QDir::Files | QDir::NoSymLinks);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    int removed = 0;
    for (const QFileInfo& list : lists) {
        if (list.ownerId() != uint(geteuid()))
            continue;
        const QString name = list.fileName();
        bool stale = false;
        const bool old = list.lastModified().toUTC().secsTo(now) > kUnnamedListAgeSecs;
        QRegularExpressionMatch match = named.match(name);
        if (match.hasMatch()) {
            // The program that wrote the list has ended, whether its scan finished or it was
            // killed: the process of that id is gone, or is another one, started at another
            // time (this program itself included).
            const qint64 pid = match.captured(1).toLongLong();
            const qint64 started = match.captured(2).toLongLong();
            const qint64 running = processStartTime(pid);
            if (!processRuns(pid))
                stale = true;
            else if (started > 0 && running > 0)
                stale = running != started;
            else
                stale = old;
        } else if ((match = withProcessId.match(name)).hasMatch()) {
            // Never this program's own: it names its lists with the start time.
            const qint64 pid = match.captured(1).toLongLong();
            stale = pid == ownPid || !processRuns(pid) || old;
        } else if (unnamed.match(name).hasMatch()) {
            stale = old;
        }
        if (stale && QFile::remove(list.filePath()))
            ++removed;
    }
    return removed;
}

VerificationScanController::VerificationScanController(const QList<QString>& files, QObject* parent)
    : QObject(parent), engine(withoutLineBreaks(files), kMaxCulprits),
      executable(QCoreApplication::applicationFilePath())
{
    fileTimer.setSingleShot(true);
    scanTimer.setSingleShot(true);
    connect(&fileTimer, &QTimer::timeout, this, &VerificationScanController::onFileTimeout);
    connect(&scanTimer, &QTimer::timeout, this, &VerificationScanController::onScanTimeout);
}

VerificationScanController::~VerificationScanController()
{
    killChild();
    if (!listFilePath.isEmpty())
        QFile::remove(listFilePath);
}

void VerificationScanController::setTimeoutsForTest(int fileMs, int scanMs)
{
    fileTimeoutMs = fileMs;
    scanTimeoutMs = scanMs;
}

void VerificationScanController::setExecutableForTest(const QString& path)
{
    executable = path;
}

void VerificationScanController::writeLog(const QString& line)
{
    if (!scanLog.isOpen())
        return;
    scanLog.write((line + QLatin1Char('\n')).toUtf8());
    scanLog.flush();
}

void VerificationScanController::start()
{
    scanLog.setFileName(GlobalSettings().applicationDataPath() +
                        QStringLiteral("/render-diagnostic.log"));
    if (!scanLog.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        GDebug(kVerificationScanControllerFacility, GDebug::Warning) << "cannot open scan log — continuing without it";
    scanTimer.start(scanTimeoutMs);
    spawnChild(engine.respawnFiles());
}

void VerificationScanController::spawnChild(const QList<QString>& paths)
{
    if (paths.isEmpty()) {
        finishScan();
        return;
    }
    // The process id and start time in the name tell the next start whether the list's scan
    // may still run.
    const qint64 pid = QCoreApplication::applicationPid();
    QTemporaryFile list(QDir::tempPath()
                        + QStringLiteral("/quillory-verify-%1-%2-XXXXXX.txt")
                              .arg(pid)
                              .arg(processStartTime(pid)));
    list.setAutoRemove(false);
    if (!list.open()) {
        GDebug(kVerificationScanControllerFacility, GDebug::Warning) << "cannot create scan list file — skipping scan";
        engine.onScanTimeout();
        finishScan();
        return;
    }
    list.write((paths.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    const QString newListPath = list.fileName();
    list.close();
    if (!listFilePath.isEmpty())
        QFile::remove(listFilePath);
    listFilePath = newListPath;

    child = new QProcess(this);
    connect(child, &QProcess::readyReadStandardOutput, this,
            &VerificationScanController::onChildReadyRead);
    connect(child, &QProcess::finished, this, &VerificationScanController::onChildFinished);
    child->setProgram(executable);
    child->setArguments({QStringLiteral("--verify-files"), listFilePath});
    child->start(QIODevice::ReadWrite);
    fileTimer.start(fileTimeoutMs);
}

void VerificationScanController::killChild()
{
    fileTimer.stop();
    if (!child)
        return;
    QProcess* old = child;
    child = nullptr;
    old->disconnect(this);
    old->kill();
    old->waitForFinished(kKillWaitMs);
    old->deleteLater();
}

void VerificationScanController::onChildReadyRead()
{
    while (child && child->canReadLine()) {
        const QByteArray line = child->readLine().trimmed();
        const bool fileLine = line.startsWith("FILE ");
        dispatch(engine.onChildLine(line));
        if (fileLine)
            emit fileStarted(engine.currentFilePath());
        else
            emit progress(engine.doneCount(), engine.fileCount());
    }
}

void VerificationScanController::onChildFinished(int exitCode, QProcess::ExitStatus status)
{
    onChildReadyRead();
    fileTimer.stop();
    dispatch(engine.onChildExit(exitCode != 0 || status == QProcess::CrashExit, exitCode));
}

void VerificationScanController::onFileTimeout()
{
    onChildReadyRead();
    dispatch(engine.onFileTimeout());
}

void VerificationScanController::onScanTimeout()
{
    writeLog(QStringLiteral("abort scan-cap"));
    dispatch(engine.onScanTimeout());
}

void VerificationScanController::dispatch(VerificationScanEngine::Action action)
{
    switch (action) {
    case VerificationScanEngine::None:
        break;
    case VerificationScanEngine::RestartFileTimer:
        fileTimer.start(fileTimeoutMs);
        break;
    case VerificationScanEngine::CulpritThenRespawn:
        handleCulprit(false);
        break;
    case VerificationScanEngine::CulpritThenFinish:
        handleCulprit(true);
        break;
    case VerificationScanEngine::Respawn:
        fileTimer.stop();
        killChild();
        engine.childRespawned();
        spawnChild(engine.respawnFiles());
        break;
    case VerificationScanEngine::Finish:
        fileTimer.stop();
        killChild();
        finishScan();
        break;
    }
}

void VerificationScanController::handleCulprit(bool finish)
{
    killChild();
    const VerificationScanEngine::Culprit culprit = engine.culpritList().constLast();
    if (!culprit.hash.isEmpty()) {
        const QFileInfo info(culprit.path);
        const QuarantineList::Record record{culprit.hash, culprit.path, info.size(),
                                            info.lastModified().toSecsSinceEpoch()};
        if (!QuarantineList::instance()->add(record)) {
            GDebug(kVerificationScanControllerFacility, GDebug::Warning)
                << "quarantine write did not persist — degrading to paused mode";
            engine.onQuarantinePersistFailed();
            finishScan();
            return;
        }
    }

    handlingCulprit = true;
    Metrics::submitEvent(QStringLiteral("qy render crash"),
                         RenderCrashMetrics::crashPayload(culprit.path, culprit.hash));
    if (Metrics* metrics = Metrics::instance())
        metrics->forceSync();
    handlingCulprit = false;

    writeLog(QStringLiteral("culprit %1 %2 %3")
                 .arg(culprit.path,
                      culprit.hash.isEmpty() ? QStringLiteral("unguarded") : culprit.hash,
                      culprit.timedOut ? QStringLiteral("timeout") : QStringLiteral("crash")));
    emit progress(engine.doneCount(), engine.fileCount());

    if (finish || finishDeferred || engine.state() != VerificationScanEngine::Running) {
        finishDeferred = false;
        finishScan();
        return;
    }
    engine.childRespawned();
    spawnChild(engine.respawnFiles());
}

void VerificationScanController::finishScan()
{
    if (finishedOnce)
        return;
    if (handlingCulprit) {
        finishDeferred = true;
        return;
    }
    finishedOnce = true;
    fileTimer.stop();
    scanTimer.stop();
    killChild();
    const VerificationScanEngine::Result r = engine.result();
    writeLog(QStringLiteral("summary %1 culprits=%2 done=%3/%4 unguarded=%5")
                 .arg(stateWord(r.state))
                 .arg(r.culprits.size())
                 .arg(engine.doneCount())
                 .arg(engine.fileCount())
                 .arg(r.unguarded ? 1 : 0));
    scanLog.close();
    emit finished();
}

void VerificationScanController::cancel()
{
    engine.onCancelled();
    killChild();
    finishScan();
}
