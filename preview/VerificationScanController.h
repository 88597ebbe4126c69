#pragma once

#include "preview/VerificationScanEngine.h"

#include <QFile>
#include <QObject>
#include <QProcess>
#include <QTimer>

// Runs the verification scan: starts children of the program's own executable in the
// verification mode, follows their output, and carries out what the engine asks for. Runs on
// the GUI thread inside the recovery dialog's event loop.
class VerificationScanController : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxCulprits = 20;
    static constexpr int kKillWaitMs = 3000;

    explicit VerificationScanController(const QList<QString>& files, QObject* parent = nullptr);
    ~VerificationScanController() override;

    void start();
    void cancel();

    // Removes the scan lists in folder (empty: the temporary folder) that no running scan can
    // still need, as a program killed during its scan leaves them; returns how many. Only
    // this user's lists are looked at.
    static int removeStaleListFiles(const QString& folder = QString());
    // When the process started, in clock ticks since the system booted (/proc/<pid>/stat,
    // field 22); 0 when it is not known. A process id is given again to a later process, the
    // more so in a sandbox's own process namespace, where the program is always one of the
    // first few: the process id and the start time together name one process.
    static qint64 processStartTime(qint64 pid);
    void setTimeoutsForTest(int fileMs, int scanMs);
    // Tests run the children from the built program rather than from the test itself.
    void setExecutableForTest(const QString& path);

    VerificationScanEngine::Result result() const { return engine.result(); }
    bool isFinished() const { return finishedOnce; }

signals:
    void fileStarted(const QString& path);
    void progress(int done, int total);
    void finished();

private slots:
    void onChildReadyRead();
    void onChildFinished(int exitCode, QProcess::ExitStatus status);
    void onFileTimeout();
    void onScanTimeout();

private:
    void dispatch(VerificationScanEngine::Action action);
    void spawnChild(const QList<QString>& paths);
    void killChild();
    void handleCulprit(bool finish);
    void finishScan();
    void writeLog(const QString& line);

    VerificationScanEngine engine;
    QString executable;
    int fileTimeoutMs = 30000;
    int scanTimeoutMs = 600000;
    QProcess* child = nullptr;
    QTimer fileTimer;
    QTimer scanTimer;
    QFile scanLog;
    QString listFilePath;
    bool finishedOnce = false;
    // While a culprit is being reported the metrics client runs the event loop; a cancel or a
    // timeout that arrives then only marks the scan for finishing when the handler is done.
    bool handlingCulprit = false;
    bool finishDeferred = false;
};
