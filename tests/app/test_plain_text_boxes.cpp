// The message boxes of the program that carry text from outside (paths, names of files, error
// texts of the system or of a file's reader) show it as written: markup in such a text is not
// applied.

#include "app/InstallationMigration.h"
#include "app/MainWindow.h"
#include "app/QuilloryApplication.h"

#include "appframe/GFileTypeRegistry.h"
#include "appframe/GMainWindow.h"
#include "catalog/FileSync.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"
#include "foundation/Error.h"
#include "foundation/GSettings.h"
#include "preview/PreviewCache.h"
#include "support/PlainTextBox.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Markup placed into file names and error texts; each box must carry it unchanged and be set to
// show plain text.
const QString kMarkedUp = QStringLiteral("<b>Stitches</b>");

// The program's application object without its start-up; ends no event loop.
class PlainBoxesApplication : public QuilloryApplication
{
public:
    // startUpNow and launchNow expose the protected start-up steps, so each row can run the one it
    // needs at the moment it needs it.
    PlainBoxesApplication(int& argc, char** argv) : QuilloryApplication(argc, argv, true) {}
    void startUpNow() { startUp(); }
    void launchNow() { launchAsync(); }

protected:
    // Empty, so that the launch error, which ends the program, leaves running the event loop the
    // test still needs.
    void quitEventLoop() override {}
};

PlainBoxesApplication* plainBoxesApp()
{
    // Valid only while the application object built in main exists; the cast holds because main
    // builds a PlainBoxesApplication.
    return static_cast<PlainBoxesApplication*>(QuilloryApplication::instance());
}

// A document window whose file cannot be read: the reader's error names the file.
class UnreadableDocumentWindow : public GMainWindow
{
    Q_OBJECT
public:
    // Q_INVOKABLE, so the file type registry can construct the window from its meta-object.
    Q_INVOKABLE UnreadableDocumentWindow() : GMainWindow(nullptr) {}
    bool loadFile(const QString& fileName) override
    {
        // Always throws, putting the file name and its markup into the error text.
        throw Error(QStringLiteral("Failed to read '%1'").arg(fileName), QString(), -1);
    }
    bool saveFile(const QString&) override { return false; }
    bool isModified() const override { return false; }
    void writeSettings(GSettings&) override {}
    void readSettings(GSettings&) override {}
};

// An object whose event handler fails with an error naming a file.
class FailingReceiver : public QObject
{
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw Error(QStringLiteral("Cannot read %1.pes").arg(kMarkedUp), QString(), -1);
        return QObject::event(event);
    }
};

// Reports every rename as failed, so the migration has to show its box about a library that was
// not moved.
bool renameFailsOnPlainBoxes(const QString&, const QString&)
{
    return false;
}

struct ShownBox
{
    QString title;
    QString text;
    // Whether the box was set to show plain text, as judged by showsPlainText.
    bool plain = false;
};

} // namespace

class TestPlainTextBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(mHome.isValid());
        QVERIFY(!plainBoxesApp()->isStartedUp());
        registerDataModelPrototypes();
        PreviewCache::instance()->paused = true;
        // Boxes the program runs through its box runner are recorded by remember, so most rows
        // need not close them.
        QuilloryApplication::setBoxRunner([this](QMessageBox& box) { remember(box); });
    }
    void cleanup()
    {
        // Deletes any main window a row opened, so the next row starts without one.
        if (MainWindow* window = plainBoxesApp()->mainWindow())
            delete window;
        mShown.clear();
    }
    void cleanupTestCase()
    {
        QuilloryApplication::setBoxRunner({});
        // Puts back the real rename that one row replaced.
        InstallationMigration::sRename = &InstallationMigration::renameFolder;
        PreviewCache::shutdown();
    }

    void outsideTextIsShownAsWritten_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("library not moved") << QStringLiteral("Library not moved");
        QTest::newRow("folder sync error") << QStringLiteral("Import failed");
        QTest::newRow("error in an event handler") << QStringLiteral("Error");
        // Last: an error during the launch ends the program.
        QTest::newRow("error during the launch") << QStringLiteral("Error");
    }
    void outsideTextIsShownAsWritten()
    {
        QFETCH(QString, title);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        // Each row drives a different path to a box, and the checks after the branches are shared
        // by all of them.
        if (row == QLatin1String("library not moved")) {
            // The library of the older installation could not be moved to the new name.
            const QString old = mHome.filePath(kMarkedUp + QStringLiteral(" Quillory Organizer"));
            QVERIFY(QDir().mkpath(old));
            QSettings oldSettings(QCoreApplication::organizationName(),
                                  QLatin1String(InstallationMigration::kOldApplicationName));
            oldSettings.setValue(GlobalSettings::applicationDataPathKey(), old);
            oldSettings.sync();
            InstallationMigration::sRename = &renameFailsOnPlainBoxes;
            plainBoxesApp()->startUpNow();
            // Waits up to ten seconds for the start-up's box to be recorded.
            QTRY_VERIFY_WITH_TIMEOUT(!mShown.isEmpty(), 10000);
        } else if (row == QLatin1String("folder sync error")) {
            // This box opens as a modal dialog of its own, so a zero timer records it and closes
            // it once the dialog's loop runs.
            QTimer::singleShot(0, this, [this] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    remember(*box);
                    box->done(QMessageBox::Ok);
                }
            });
            FileSync::sShowImporterError(title, QStringLiteral("Cannot list %1").arg(kMarkedUp));
        } else if (row == QLatin1String("error in an event handler")) {
            FailingReceiver receiver;
            QEvent event(QEvent::User);
            // The application's handling of the thrown error is what shows this row's box.
            QCoreApplication::sendEvent(&receiver, &event);
        } else {
            theFileTypeRegistry()->registerType(
                QStringLiteral("unreadable"), QStringLiteral("Unreadable"),
                QStringLiteral(".unreadable"), QString(), true, false, false,
                UnreadableDocumentWindow::staticMetaObject);
            // The file is queued before launchNow, so the launch tries to open it and the reader
            // throws.
            plainBoxesApp()->queueOpenFile(
                mHome.filePath(kMarkedUp + QStringLiteral(".unreadable")));
            plainBoxesApp()->launchNow();
        }
        // Exactly one box per row; cleanup empties the list between rows.
        QCOMPARE(mShown.size(), 1);
        const ShownBox shown = mShown.first();
        // The expected title may be in the window title or in the text, so both are searched
        // together.
        QVERIFY2((shown.title + QLatin1Char('\n') + shown.text).contains(title),
                 qPrintable(shown.title));
        QVERIFY2(shown.text.contains(kMarkedUp), qPrintable(shown.text));
        QVERIFY(shown.plain);
    }

private:
    void remember(QMessageBox& box)
    {
        // Main and informative text are joined with a newline, so one contains check covers both.
        mShown.append({box.windowTitle(), box.text() + QLatin1Char('\n') + box.informativeText(),
                       showsPlainText(box)});
    }

public:
    explicit TestPlainTextBoxes(TempHome& home) : mHome(home) {}

private:
    TempHome& mHome;
    QList<ShownBox> mShown;
};

QY_TEST_MAIN_FUNCTION(TestPlainTextBoxes)
{
    // A fresh home before the application object reads its first settings.
    TempHome home;
    PlainBoxesApplication application(argc, argv);
    // The test keeps a reference to home, which outlives it here.
    TestPlainTextBoxes test(home);
    return QTest::qExec(&test, argc, argv);
}

#include "test_plain_text_boxes.moc"
