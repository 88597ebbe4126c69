#include "app/SingleApplication.h"

#include "app/SingleApplicationPrivate.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

SingleApplication::SingleApplication(int& argc, char** argv, bool allowSecondary, int mode,
                                     int timeout, const QString& userData)
    : QuilloryApplication(argc, argv, true)
{
    d = new SingleApplicationPrivate(mode, userData);
    connect(d, &SingleApplicationPrivate::instanceStarted, this,
            &SingleApplication::instanceStarted);
    connect(d, &SingleApplicationPrivate::receivedMessage, this,
            &SingleApplication::receivedMessage);

    switch (d->start(allowSecondary, timeout)) {
    case SingleApplicationPrivate::Outcome::Primary:
    case SingleApplicationPrivate::Outcome::Secondary:
        startUp();
        return;
    case SingleApplicationPrivate::Outcome::HandedOver:
        delete d;
        d = nullptr;
        std::exit(0);
    case SingleApplicationPrivate::Outcome::PrimaryNotResponding: {
        // Waiting on would leave the user with nothing on screen and no word why.
        const qint64 pid = d->seenPrimaryPid();
        // The process id stays as the system writes it (no digit grouping): the user copies it.
        //: Shown in a message box and written to the terminal. %1 is the program's name, %2 the
        //: number of its process.
        const QString text = tr("%1 is already running (process %2) but does not respond. "
                                "End that process and start the program again.")
                                 .arg(QCoreApplication::applicationName(), QString::number(pid));
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        delete d;
        d = nullptr;
        // A start from the menu or the file manager has no terminal: the user reads it on
        // screen, and the process ends once they have.
        QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text,
                        QMessageBox::Ok);
        box.show();
        qWarning().noquote() << "SingleApplication: primary instance (PID:" << pid
                             << ") does not respond; the user is told in a message box.";
        box.exec();
        std::exit(kPrimaryNotRespondingExitCode);
    }
    case SingleApplicationPrivate::Outcome::Failed:
        abortSafely();
    }
}

SingleApplication::~SingleApplication()
{
    delete d;
}

void SingleApplication::abortSafely()
{
    qCritical().noquote() << "SingleApplication: " << d->lastError();
    delete d;
    d = nullptr;
    std::exit(1);
}

bool SingleApplication::isPrimary() const
{
    return d->isPrimary();
}

bool SingleApplication::isSecondary() const
{
    return !d->isPrimary();
}

quint32 SingleApplication::instanceId() const
{
    return d->instanceNumber();
}

qint64 SingleApplication::primaryPid() const
{
    return d->primaryPid();
}

QString SingleApplication::primaryUser() const
{
    return d->primaryUser();
}

QString SingleApplication::currentUser() const
{
    return SingleApplicationPrivate::currentUser();
}

QStringList SingleApplication::userData() const
{
    return d->userData();
}

bool SingleApplication::sendMessage(const QByteArray& message, int timeout, SendMode sendMode)
{
    return d->sendMessage(message, timeout, SingleApplicationPrivate::SendMode(sendMode));
}
