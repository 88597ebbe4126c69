#pragma once

#include "app/QuilloryApplication.h"

#include <QByteArray>
#include <QStringList>

class SingleApplicationPrivate;

// The application object of an interactive run that allows one instance per user (or per
// machine, by its mode). Its constructor decides whether this process is the primary
// instance; a later start hands over to the primary and ends the process inside the
// constructor, before the program builds anything else, once the primary's window has taken
// the start; a busy window is waited for, and a primary that makes no progress is told to the
// user in a message box. Only a process that goes on runs the application's start-up
// (migration of an older installation, the launch).
class SingleApplication : public QuilloryApplication
{
    Q_OBJECT
public:
    enum Mode {
        UserScope = 1,
        NotifySecondaryStart = 4,
        IgnoreAppVersion = 8,
        IgnoreAppPath = 16,
    };
    enum SendMode { ReturnOnAck = 0, WaitForPrimaryExit = 1 };

    // Exit status of a start that found a hung primary, once the user has been told.
    static constexpr int kPrimaryNotRespondingExitCode = 1;

    SingleApplication(int& argc, char** argv, bool allowSecondary, int mode, int timeout,
                      const QString& userData);
    ~SingleApplication() override;

    bool isPrimary() const;
    bool isSecondary() const;
    quint32 instanceId() const;
    qint64 primaryPid() const;
    QString primaryUser() const;
    QString currentUser() const;
    QStringList userData() const;
    bool sendMessage(const QByteArray& message, int timeout, SendMode sendMode = ReturnOnAck);

Q_SIGNALS:
    void instanceStarted();
    void receivedMessage(quint32 instanceId, const QByteArray& message);

private:
    [[noreturn]] void abortSafely();

    SingleApplicationPrivate* d = nullptr;
};
