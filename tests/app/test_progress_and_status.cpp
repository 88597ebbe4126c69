/*
 * Tests the progress sheet and the status bar that report long operations. ProgressDialog is
 * driven through setSteps, proceed, setCaption and its cancel path. setClock swaps in a fake
 * millisecond clock, so the throttled event processing inside proceed can be stepped exactly.
 * StatusBar is checked through showPreparing, showRenderProgress, hideRenderProgress, setWarning
 * and setStatusMessage. saveShot stores light and dark screenshots of selected states when
 * QY_SHOT_DIR is set.
 */
#include "app/ProgressDialog.h"
#include "app/StatusBar.h"

#include "tests/uikit/palette_fixture.h"
#include "uikit/GSpinner.h"
#include "uikit/GSvgIcon.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QWindow>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Writes a light and a dark grab of the widget, then puts the old palette back so later checks see
// the widget as the test set it up.
void saveShot(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("QY_SHOT_DIR");
    // With the variable unset, no file is written and the test's outcome does not depend on
    // screenshots.
    if (dir.isEmpty())
        return;
    QApplication::processEvents(); // pending layout requests
    widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral("-light.png"));
    const QPalette old = widget->palette();
    widget->setPalette(darkPalette());
    widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral("-dark.png"));
    widget->setPalette(old);
}

} // namespace

// Each slot builds its own window and widgets on the stack. The only process-wide state changed is
// the default QLocale, which statusBarGroupsDigits restores.
class TestProgressAndStatus : public QObject
{
    Q_OBJECT

private slots:
    void progressCountsSteps()
    {
        QMainWindow window;
        ProgressDialog dialog(&window);
        // A maximum of 0 before any setSteps is QProgressBar's busy-indicator range.
        QCOMPARE(dialog.progressBar()->maximum(), 0);
        dialog.setSteps(2);
        dialog.proceed(QStringLiteral("first"));
        // An empty text counts the step but keeps the previous label, so the label still reads
        // "first" at value 2.
        dialog.proceed(QString());
        QCOMPARE(dialog.stepLabel()->text(), QStringLiteral("first"));
        QCOMPARE(dialog.progressBar()->value(), 2);
        // A third proceed on two steps does not push the value past the maximum.
        dialog.proceed(QStringLiteral("beyond"));
        QCOMPARE(dialog.progressBar()->value(), 2);
        // setSteps starts a new run: the value goes back to 0 and the step label is cleared.
        dialog.setSteps(5);
        QCOMPARE(dialog.progressBar()->value(), 0);
        QVERIFY(dialog.stepLabel()->text().isEmpty());
    }

    void captionShowsOnlyWithText()
    {
        QMainWindow window;
        ProgressDialog dialog(&window);
        dialog.show();
        dialog.setCaption(QStringLiteral("Scanning folders"));
        QVERIFY(dialog.captionLabel()->isVisible());
        QCOMPARE(dialog.captionLabel()->font().weight(), QFont::Bold);
        dialog.setSteps(10);
        dialog.proceed(QStringLiteral("rose.pes"));
        saveShot(&dialog, QStringLiteral("progress-dialog"));
        dialog.hide();
        // Hiding resets the caption, so a later show does not carry the previous operation's
        // caption.
        QVERIFY(dialog.captionLabel()->text().isEmpty());
        QVERIFY(!dialog.isVisible());
    }

    // The sheet comes up in front of an operation that may not report again for a long time:
    // its very first frame already shows its texts and its bar.
    void firstFrameShowsTheSheet()
    {
        QMainWindow window;
        window.resize(700, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ProgressDialog dialog(&window);
        dialog.setCaption(QStringLiteral("Adding folder"));
        dialog.setSteps(4);
        dialog.proceed(QStringLiteral("rose.pes"));
        dialog.show();
        // Nothing is handled from here on: the operation runs.
        const QImage frame = dialog.screen()->grabWindow(dialog.winId()).toImage();
        // The widget's own render is the reference that the screen capture above must match.
        const QImage drawn = dialog.grab().toImage();
        const QString dir = qEnvironmentVariable("QY_SHOT_DIR");
        if (!dir.isEmpty()) {
            frame.save(dir + QStringLiteral("/progress-first-frame.png"));
            drawn.save(dir + QStringLiteral("/progress-drawn.png"));
        }
        QVERIFY(!frame.isNull());
        // Equal pixels mean the sheet was already painted on its first frame, with no event loop
        // pass after show().
        QCOMPARE(frame.convertToFormat(QImage::Format_RGB32),
                 drawn.convertToFormat(QImage::Format_RGB32));
    }

    void cancelOnlyRequestsTheAbort()
    {
        QMainWindow window;
        ProgressDialog dialog(&window);
        dialog.show();
        QCOMPARE(dialog.abortState(), 0);
        dialog.cancelButton()->click();
        QCOMPARE(dialog.abortState(), 2);
        QVERIFY(dialog.isVisible());
        // After a cancel, Escape neither resets the request nor closes the sheet.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        dialog.hide();
        // Showing the sheet again clears the abort request left by the previous operation.
        dialog.show();
        QCOMPARE(dialog.abortState(), 0);
        // Escape alone raises the same abort state as the button.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.abortState(), 2);
        QVERIFY(dialog.isVisible());
    }

    void cancelDuringAnOperationIsSeen()
    {
        QMainWindow window;
        ProgressDialog dialog(&window);
        // Each step of the operation takes a millisecond on the dialog's clock.
        qint64 now = 1000;
        // The lambda reads now by reference, so each ++now in the loop advances the dialog's
        // clock.
        dialog.setClock([&now] { return now; });
        dialog.show();
        dialog.setSteps(1000);
        // The click is only queued. It can land only inside proceed, so a loop that stops early
        // proves proceed processed events.
        QTimer::singleShot(0, dialog.cancelButton(), &QPushButton::click);
        int steps = 0;
        while (dialog.abortState() == 0 && steps < 1000) {
            dialog.proceed(QString());
            ++now;
            ++steps;
        }
        QCOMPARE(dialog.abortState(), 2);
        // The first proceed always lets events through, so the queued click arrives after one step
        // rather than 1000.
        QVERIFY(steps < 1000);
    }

    // Traced from now = 1000: the first proceed delivers the post. At 1000 + kEventIntervalMs,
    // nothing is delivered. One millisecond later, it is. Events therefore run only once strictly
    // more than the interval has passed since they last ran.
    void eventsAreThrottled()
    {
        QMainWindow window;
        ProgressDialog dialog(&window);
        qint64 now = 1000;
        dialog.setClock([&now] { return now; });
        int delivered = 0;
        auto post = [&] { QTimer::singleShot(0, &dialog, [&delivered] { ++delivered; }); };

        post();
        dialog.proceed(QString()); // the first call always lets events through
        QCOMPARE(delivered, 1);
        post();
        now += ProgressDialog::kEventIntervalMs;
        dialog.proceed(QString());
        QCOMPARE(delivered, 1);
        now += 1;
        dialog.proceed(QString());
        QCOMPARE(delivered, 2);
    }

    // A handler run by proceed() that reports progress itself is counted, but does not
    // process events again from inside: that would nest without bound.
    void proceedFromAnEventDoesNotNest()
    {
        QMainWindow window;
        ProgressDialog dialog(&window);
        qint64 now = 1000;
        dialog.setClock([&now] { return now; });
        dialog.setSteps(10);
        int delivered = 0;
        int nestedDeliveries = 0;
        // Runs inside the outer proceed. It advances the clock well past the interval, so only the
        // guard against nesting keeps the inner proceed from delivering the second post.
        QTimer::singleShot(0, &dialog, [&] {
            ++delivered;
            QTimer::singleShot(0, &dialog, [&] { ++nestedDeliveries; });
            now += 10 * ProgressDialog::kEventIntervalMs;
            dialog.proceed(QStringLiteral("inner"));
            QCOMPARE(nestedDeliveries, 0);
        });
        dialog.proceed(QStringLiteral("outer"));
        QCOMPARE(delivered, 1);
        // Both the outer and inner calls counted as steps, and the inner text is the one shown.
        QCOMPARE(dialog.progressBar()->value(), 2);
        QCOMPARE(dialog.stepLabel()->text(), QStringLiteral("inner"));
        now += 10 * ProgressDialog::kEventIntervalMs;
        dialog.proceed(QString());
        // The post held back during nesting is delivered by the next top-level proceed once its
        // interval has passed.
        QCOMPARE(nestedDeliveries, 1);
    }

    // The sheet takes no keyboard away: once it goes, the window the user worked in is active
    // again with the keyboard where it was, and the sheet keeps no native window that a window
    // manager, late with showing it, could still hand the keyboard to.
    void keyboardReturnsWhenTheSheetGoes_data()
    {
        // Whether the widget that had the keyboard is still visible when the sheet hides. If it is
        // hidden, focus goes to the widget given to setFallbackFocus.
        QTest::addColumn<bool>("focusedWidgetRemains");
        QTest::newRow("back where it was") << true;
        QTest::newRow("that widget hidden meanwhile: the fallback") << false;
    }
    void keyboardReturnsWhenTheSheetGoes()
    {
        QFETCH(bool, focusedWidgetRemains);
        QMainWindow window;
        auto* central = new QWidget(&window);
        auto* search = new QLineEdit(central);
        auto* grid = new QLineEdit(central);
        search->move(0, 0);
        grid->move(0, 40);
        window.setCentralWidget(central);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        search->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), search);

        ProgressDialog progress(&window);
        progress.setFallbackFocus(grid);
        progress.show();
        QTRY_COMPARE(QApplication::activeWindow(), &progress);
        // A guarded pointer to the sheet's native window. It turning null after hide shows the
        // native window is destroyed, not just hidden.
        QPointer<QWindow> sheetWindow = progress.windowHandle();
        QVERIFY(sheetWindow);
        if (!focusedWidgetRemains)
            search->hide();
        progress.hide();

        QVERIFY(sheetWindow.isNull());
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QTRY_COMPARE(QApplication::focusWidget(), focusedWidgetRemains ? search : grid);
        // Typing checks that keys actually reach the focused field, not just that focus is
        // reported there.
        QTest::keyClicks(QApplication::focusWidget(), "abc");
        QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QString("abc"));

        // The next operation shows the sheet again as before.
        progress.show();
        // A second show creates a native window again and takes activation as the first did.
        QTRY_COMPARE(QApplication::activeWindow(), &progress);
        progress.hide();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }

    void statusBarShowsTheFill()
    {
        QMainWindow window;
        auto* bar = new StatusBar(&window);
        window.setStatusBar(bar);
        window.resize(700, 300);
        window.show();
        QVERIFY(!bar->progressBar()->isVisible());
        QVERIFY(!bar->spinner()->isVisible());

        bar->showPreparing();
        QCOMPARE(bar->textLabel()->text(), QStringLiteral("Preparing\u2026"));
        QVERIFY(bar->spinner()->isVisible() && bar->spinner()->isRunning());
        QVERIFY(!bar->progressBar()->isVisible());

        // Traced: 3 of 40 gives maximum 40 and value 3 on a bar with no text, at most 160 pixels
        // wide. The spinner is stopped and hidden.
        bar->showRenderProgress(3, 40);
        QCOMPARE(bar->textLabel()->text(), QStringLiteral("Importing designs 3 of 40"));
        QVERIFY(!bar->spinner()->isVisible() && !bar->spinner()->isRunning());
        QVERIFY(bar->progressBar()->isVisible());
        QCOMPARE(bar->progressBar()->maximum(), 40);
        QCOMPARE(bar->progressBar()->value(), 3);
        QVERIFY(!bar->progressBar()->isTextVisible());
        QVERIFY(bar->progressBar()->maximumWidth() <= 160);
        saveShot(&window, QStringLiteral("status-bar"));

        // A total of 0 gives maximum 0, which QProgressBar draws as a busy indicator rather than a
        // full bar.
        bar->showRenderProgress(0, 0);
        QCOMPARE(bar->textLabel()->text(), QStringLiteral("Importing designs 0 of 0"));
        QCOMPARE(bar->progressBar()->maximum(), 0);

        bar->showPreparing();
        // Hiding also ends the preparing state: the spinner stops and the text is emptied.
        bar->hideRenderProgress();
        QVERIFY(bar->textLabel()->text().isEmpty());
        QVERIFY(!bar->spinner()->isVisible() && !bar->spinner()->isRunning());
        QVERIFY(!bar->progressBar()->isVisible());
    }

    // Large counts read as the user's locale writes them.
    void statusBarGroupsDigits_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << QStringLiteral("Importing designs 1,234 of 40,000");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QStringLiteral("Importing designs 1.234 of 40.000");
    }
    void statusBarGroupsDigits()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        // A default-constructed QLocale captures the current default so it can be put back.
        const QLocale before;
        QLocale::setDefault(locale);
        QMainWindow window;
        auto* bar = new StatusBar(&window);
        window.setStatusBar(bar);
        bar->showRenderProgress(1234, 40000);
        const QString shown = bar->textLabel()->text();
        // Restored before QCOMPARE, because a failing comparison returns from the slot and would
        // leave the German default for later tests.
        QLocale::setDefault(before);
        QCOMPARE(shown, text);
    }

    // A warning stands beside the fill's progress until it is cleared, its text as written.
    void statusBarWarningStaysUntilCleared()
    {
        QMainWindow window;
        auto* bar = new StatusBar(&window);
        window.setStatusBar(bar);
        window.resize(700, 300);
        window.show();
        QVERIFY(!bar->warningLabel()->isVisible());
        // The markup in the text must show literally, which the PlainText format check below
        // confirms.
        const QString text = QStringLiteral("Couldn't save <b>your</b> library");
        bar->setWarning(text);
        bar->showRenderProgress(3, 40);
        QCOMPARE(bar->warning(), text);
        QVERIFY(bar->warningLabel()->isVisible());
        QCOMPARE(bar->warningLabel()->textFormat(), Qt::PlainText);
        saveShot(&window, QStringLiteral("status-bar-warning"));
        // Ending the progress leaves the warning. Only an empty setWarning hides it.
        bar->hideRenderProgress();
        QVERIFY(bar->warningLabel()->isVisible());
        bar->setWarning(QString());
        QVERIFY(!bar->warningLabel()->isVisible());
    }

    void statusMessageCarriesIconAndTip()
    {
        QMainWindow window;
        auto* bar = new StatusBar(&window);
        // The icon is passed but not checked. Only the label's text and tooltip are compared.
        bar->setStatusMessage(QStringLiteral("Library folder missing"),
                              GSvgIcon(QStringLiteral(":pvw_icons/toolbar/open.svg")),
                              QStringLiteral("tip"));
        QCOMPARE(bar->textLabel()->text(), QStringLiteral("Library folder missing"));
        QCOMPARE(bar->textLabel()->toolTip(), QStringLiteral("tip"));
    }
};

QY_TEST_MAIN(TestProgressAndStatus)
#include "test_progress_and_status.moc"
