#include "preview/RenderDiagnostics.h"

#include "foundation/GSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

const char* const RenderDiagnostics::kFlagKey = "diagnostics/renderInProgress";
const char* const RenderDiagnostics::kCounterKey = "diagnostics/unexplainedCrashCount";

namespace {

// Storing the flag in the settings costs a synced rewrite of the whole settings file, far more
// than a quick decode. So the settings hold it as true from the first decode of a run until the
// run clears it, and a one-byte file beside the settings file says between decodes whether one
// is running: "1" while one is, "0" when none is. Its byte is written in place without a sync; it
// only has to outlive this process, which the system's file cache ensures even after a kill.
// When that file cannot be made, every change of the flag goes to the settings.
const char kIdle = '0';
const char kBusy = '1';

struct DiagnosticsState
{
    QBasicMutex mutex;
    int depth = 0;
    bool crashedLastRun = false;
    bool loaded = false;
    bool keepFlag = false;
    // The settings hold the flag as true, stored by this process.
    bool flagStored = false;
    // The open marker file of this process, -1 before the first decode or without one.
    int markerFd = -1;
    bool markerTried = false;
    // Where the marker lies, settled on first use.
    QString markerPath;
    bool markerPathKnown = false;
};

DiagnosticsState& state()
{
    static DiagnosticsState s;
    return s;
}

// Call with the mutex held.
QString markerPath(DiagnosticsState& s)
{
    if (!s.markerPathKnown) {
        s.markerPathKnown = true;
        // Beside the flag's own store, which every start of the program finds in the same place,
        // unlike the data folder, which the user may move.
        const QString store = GSettings().fileName();
        if (!store.isEmpty())
            s.markerPath = store + QStringLiteral(".decoding");
    }
    return s.markerPath;
}

void storeFlag(bool on)
{
    GSettings settings;
    settings.setValue(QString::fromLatin1(RenderDiagnostics::kFlagKey), on);
    settings.sync();
}

// The marker file, opened on first use; false when there is none. Call with the mutex held.
bool haveMarker(DiagnosticsState& s)
{
    if (!s.markerTried) {
        s.markerTried = true;
        const QString path = markerPath(s);
        if (!path.isEmpty()) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            s.markerFd = ::open(QFile::encodeName(path).constData(),
                                O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        }
    }
    return s.markerFd >= 0;
}

bool writeMarker(DiagnosticsState& s, char value)
{
    return haveMarker(s) && ::pwrite(s.markerFd, &value, 1, 0) == 1;
}

// Whether the marker says that no decode was running. Call with the mutex held.
bool markerSaysIdle(DiagnosticsState& s)
{
    const QString path = markerPath(s);
    if (path.isEmpty())
        return false;
    QFile marker(path);
    if (!marker.open(QIODevice::ReadOnly))
        return false;
    return marker.read(1) == QByteArray(1, kIdle);
}

// The flag as the settings and the marker hold it now. Call with the mutex held.
bool readStoredFlag(DiagnosticsState& s)
{
    GSettings settings;
    return settings.value(QString::fromLatin1(RenderDiagnostics::kFlagKey), false).toBool() &&
           !markerSaysIdle(s);
}

// Marks the flag as set; the settings are written only the first time in this run.
void setFlag(DiagnosticsState& s)
{
    const bool marked = writeMarker(s, kBusy);
    if (!marked || !s.flagStored) {
        storeFlag(true);
        s.flagStored = marked;
    }
}

void storeCounter(int value)
{
    GSettings settings;
    settings.setValue(QString::fromLatin1(RenderDiagnostics::kCounterKey), value);
    settings.sync();
}

QStringList simulatedCrashPaths()
{
    QStringList paths;
    const QString value = qEnvironmentVariable("PVW_TEST_RENDER_SIMCRASH");
    const QStringList parts = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            paths.append(QDir::fromNativeSeparators(trimmed));
    }
    return paths;
}

} // namespace

bool RenderDiagnostics::crashedLastRun()
{
    DiagnosticsState& s = state();
    QMutexLocker lock(&s.mutex);
    if (!s.loaded) {
        s.crashedLastRun = readStoredFlag(s);
        s.loaded = true;
    }
    return s.crashedLastRun;
}

void RenderDiagnostics::beginDecodeWork()
{
    crashedLastRun();
    DiagnosticsState& s = state();
    QMutexLocker lock(&s.mutex);
    const int old = s.depth++;
    if (old == 0)
        setFlag(s);
}

void RenderDiagnostics::endDecodeWork()
{
    DiagnosticsState& s = state();
    QMutexLocker lock(&s.mutex);
    if (s.depth <= 0)
        return;
    --s.depth;
    if (s.depth == 0 && !s.keepFlag && !writeMarker(s, kIdle)) {
        storeFlag(false);
        s.flagStored = false;
    }
}

void RenderDiagnostics::clearCrashFlag()
{
    DiagnosticsState& s = state();
    QMutexLocker lock(&s.mutex);
    if (s.keepFlag)
        return;
    storeFlag(false);
    s.flagStored = false;
}

void RenderDiagnostics::keepCrashFlagThisSession()
{
    DiagnosticsState& s = state();
    QMutexLocker lock(&s.mutex);
    s.keepFlag = true;
    writeMarker(s, kBusy);
    storeFlag(true);
    s.flagStored = true;
}

int RenderDiagnostics::unexplainedCrashCount()
{
    GSettings settings;
    return settings.value(QString::fromLatin1(kCounterKey), 0).toInt();
}

void RenderDiagnostics::bumpUnexplainedCrashCount()
{
    storeCounter(unexplainedCrashCount() + 1);
}

void RenderDiagnostics::resetUnexplainedCrashCount()
{
    storeCounter(0);
}

void RenderDiagnostics::simulateCrashIfRequested(const QString& path)
{
    static const QStringList paths = simulatedCrashPaths();
    if (paths.isEmpty())
        return;
    if (paths.contains(QDir::fromNativeSeparators(path), Qt::CaseSensitive))
        ::_exit(kSimulatedCrashStatus); // no clean-up at all, exactly as a crash leaves things
}

void RenderDiagnostics::resetForTest()
{
    DiagnosticsState& s = state();
    QMutexLocker lock(&s.mutex);
    s.depth = 0;
    s.crashedLastRun = false;
    s.loaded = false;
    s.keepFlag = false;
    s.flagStored = false;
    // A reset process has decoded nothing yet: its marker no longer speaks for it.
    if (s.markerFd >= 0) {
        ::close(s.markerFd);
        s.markerFd = -1;
    }
    s.markerTried = false;
    const QString path = markerPath(s);
    if (!path.isEmpty())
        QFile::remove(path);
    s.markerPathKnown = false;
    s.markerPath.clear();
}

bool RenderDiagnostics::storedFlag()
{
    DiagnosticsState& s = state();
    QMutexLocker lock(&s.mutex);
    return readStoredFlag(s);
}

int RenderDiagnostics::decodeDepth()
{
    DiagnosticsState& s = state();
    QMutexLocker lock(&s.mutex);
    return s.depth;
}
