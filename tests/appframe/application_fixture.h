#pragma once

#include "appframe/AutoUpdater.h"
#include "appframe/GApplication.h"
#include "appframe/GMainWindow.h"
#include "appframe/UpdateFeed.h"

#include "foundation/GSettings.h"

#include <QCloseEvent>
#include <QNetworkReply>
#include <QStringList>

// The application object under test: records what the framework asks of the application class.
class TestApplication : public GApplication
{
    Q_OBJECT
public:
    TestApplication(int& argc, char** argv, bool singleProject)
        : GApplication(argc, argv, "appframe_unit_tests", "QuilloryTests", QStringLiteral("qy"), singleProject)
    {
    }

    void showFeedbackDialog() override { ++feedbackShown; }
    void newDocument() override { ++newDocuments; }
    void launchAsync() override
    {
        GApplication::launchAsync();
        phases << QStringLiteral("first phase");
        menuBarAfterFirstPhase = applicationMenuBar() != nullptr;
    }
    void launchAsyncNetworkTasks() override
    {
        GApplication::launchAsyncNetworkTasks();
        phases << QStringLiteral("network phase");
    }

    using GApplication::delayedLaunchAsync;
    using GApplication::launchAsyncNetworkTasks;

    // The update check's requests that have not been deleted yet.
    QList<QNetworkReply*> updateRequests() const
    {
        return mUpdater ? mUpdater->feed()->findChildren<QNetworkReply*>()
                        : QList<QNetworkReply*>();
    }

    int feedbackShown = 0;
    int preferencesShown = 0;
    int newDocuments = 0;
    int quits = 0;
    bool menuBarAfterFirstPhase = false;
    QStringList phases;

protected:
    void showPreferences() override { ++preferencesShown; }
    void updateCheck() override {}
    void quitEventLoop() override { ++quits; }
};

// A document window whose answers the test sets.
class TestWindow : public GMainWindow
{
    Q_OBJECT
public:
    Q_INVOKABLE TestWindow()
        : GMainWindow(nullptr)
    {
    }

    bool loadFile(const QString& fileName) override
    {
        loaded << fileName;
        return loadSucceeds;
    }
    bool saveFile(const QString&) override { return true; }
    bool isModified() const override { return modified; }
    bool closeWindow() override
    {
        ++closeRequests;
        if (refuseClose)
            return false;
        return GMainWindow::closeWindow();
    }

    static inline bool loadSucceeds = true;
    bool modified = false;
    bool refuseClose = false;
    // The window turns the close event down, as one does while work it holds is running.
    bool ignoreCloseEvent = false;
    int closeRequests = 0;
    QStringList loaded;
    QString ownValue = QStringLiteral("own");

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (ignoreCloseEvent) {
            event->ignore();
            return;
        }
        GMainWindow::closeEvent(event);
    }
    void writeSettings(GSettings& settings) override { settings.setValue(QStringLiteral("own"), ownValue); }
    void readSettings(GSettings& settings) override { ownValue = settings.value(QStringLiteral("own")).toString(); }
};

// The running test application.
TestApplication* app();
// Deletes windows closed with Qt::WA_DeleteOnClose.
void flushDeletes();
