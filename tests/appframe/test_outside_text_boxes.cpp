/*
 * Opens each message box that can show text from outside the program, with a text holding the
 * markup kMarkup, and checks that the box shows the markup characters instead of applying them. A
 * FirstBox watcher polls for visible message boxes, keeps the first one's title and readable text,
 * and closes every box it finds, which lets the blocking calls in the switch cases return.
 * readableText renders rich labels to plain text, so obeyed markup would leave only x and fail the
 * final check.
 */
#include "appframe/AutoUpdater.h"
#include "appframe/DesktopInteraction.h"
#include "appframe/GApplication.h"
#include "appframe/NativeAutoUpdater.h"
#include "appframe/PlainMessageBox.h"
#include "foundation/Error.h"
#include "platform/FileManager.h"
#include "tests/support/TempHome.h"
#include "uikit/GMessageBox.h"
#include "support/main/TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QString kMarkup = QStringLiteral("<b>x</b>");

// What a reader of the box sees: each label's text as drawn, rich text turned into the
// characters it shows.
QString readableText(const QMessageBox& box)
{
    QStringList shown;
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        // A label in AutoText that looks like rich text is treated as rich, the way QLabel itself
        // decides how to draw it.
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (!rich) {
            shown << label->text();
            continue;
        }
        QTextDocument document;
        document.setHtml(label->text());
        shown << document.toPlainText();
    }
    return shown.join(QLatin1Char('\n'));
}

// Reads the first message box that opens, then closes it through its default button.
class FirstBox : public QObject
{
public:
    FirstBox()
    {
        // Polling every 10 ms works even while a box runs its own modal loop, since the timer also
        // fires inside that loop.
        connect(&mTimer, &QTimer::timeout, this, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (!box || !box->isVisible())
                    continue;
                // Only the first box is recorded, but every visible box is closed on each tick.
                if (!seen) {
                    seen = true;
                    // The title and main text are used only in the failure message.
                    title = box->windowTitle() + QLatin1Char('|') + box->text();
                    text = readableText(*box);
                }
                if (QAbstractButton* button = box->defaultButton())
                    button->click();
                else
                    box->accept();
            }
        });
        mTimer.start(10);
    }
    bool seen = false;
    QString title;
    QString text;

private:
    QTimer mTimer;
};

enum Box
{
    UpdateOffer,
    UpdateDownloaded,
    NoProgramForIt,
    PlainBox,
    OneCallBox,
    CriticalError,
};

} // namespace

// Texts that come from a server, from files or from the user are read as they are written:
// markup in them is shown, not obeyed.
class TestOutsideTextBoxes : public QObject
{
    Q_OBJECT
private slots:
    // The NoProgramForIt row installs file manager hooks; clearing them after each row keeps them
    // out of the other rows.
    void cleanup() { FileManager::setHooks({}); }

    void outsideTextIsShownAsWritten_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("an update is available (text of the server)") << int(UpdateOffer);
        QTest::newRow("update downloaded (file name)") << int(UpdateDownloaded);
        QTest::newRow("no program to open it (path)") << int(NoProgramForIt);
        QTest::newRow("plain box (reply of a server)") << int(PlainBox);
        QTest::newRow("one-call box (file name)") << int(OneCallBox);
        QTest::newRow("critical error (text of an exception)") << int(CriticalError);
    }
    void outsideTextIsShownAsWritten()
    {
        QFETCH(int, box);
        TempHome home;
        FirstBox watcher;
        switch (Box(box)) {
        case UpdateOffer: {
            NativeAutoUpdater updater(QStringLiteral("https://updates.example/feed"));
            updater.setOffer(kMarkup, QStringLiteral("https://notes.example/") + kMarkup,
                             QStringLiteral("https://dl.example/") + kMarkup);
            updater.checkForUpdate(true);
            break;
        }
        case UpdateDownloaded: {
            AutoUpdater updater;
            updater.onDownloadFinished(home.filePath(kMarkup + QStringLiteral(".tar.gz")));
            break;
        }
        case NoProgramForIt:
            // The hooks set here have a null first member and a second that returns false for any
            // path; this row relies on that to reach the box about a missing program.
            FileManager::setHooks({nullptr, [](const QString&) { return false; }});
            DesktopInteraction::openLocalPath(nullptr, home.filePath(kMarkup));
            break;
        case PlainBox:
            PlainMessageBox::show(nullptr, QMessageBox::Critical, QStringLiteral("Failed"),
                                  kMarkup);
            break;
        case OneCallBox:
            GMessageBox::critical(QStringLiteral("Failed"), kMarkup);
            break;
        case CriticalError: {
            const std::unique_ptr<QMessageBox> critical(GApplication::createCriticalErrorBox(
                GApplication::criticalErrorMessage(Error(kMarkup, QString(), -1))));
            critical->exec();
            break;
        }
        }
        // QTRY_VERIFY keeps processing events until the watcher has recorded a box.
        QTRY_VERIFY(watcher.seen);
        QVERIFY2(watcher.text.contains(kMarkup), qPrintable(watcher.title + ": " + watcher.text));
    }
};

QY_TEST_MAIN(TestOutsideTextBoxes)
#include "test_outside_text_boxes.moc"
