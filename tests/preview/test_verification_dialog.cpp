/*
 * Drives the modal dialog that is shown while design files are verified after previews crashed,
 * through the scan controller's signals and the showSummaryState call. The tests check which
 * widgets each of the two states shows and the wording of the count and the notice. They also
 * check that the summary fits unclipped even at its minimum size, that Submit emits before the
 * dialog closes, what Escape does in each state and how the privacy policy link comes from
 * settings. Widgets are found by their visible text, so rewording breaks these lookups.
 */
#include "catalog/GlobalSettings.h"
#include "preview/VerificationDialog.h"
#include "preview/VerificationScanController.h"
#include "preview_fixture.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Finds a button by its exact text, or nullptr; callers dereference the result, so a renamed
// button ends the test with a crash instead of a failed check.
QPushButton* button(QDialog& dialog, const QString& text)
{
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Finds the first label whose text contains the given part, or nullptr, so a QVERIFY on the result
// checks whether any label shows that text.
QLabel* labelContaining(QDialog& dialog, const QString& text)
{
    for (QLabel* l : dialog.findChildren<QLabel*>())
        if (l->text().contains(text))
            return l;
    return nullptr;
}

// With QY_SCREENSHOTS_DIR set, the dialog is also written out in a light and a dark palette;
// a dialog on the screen keeps the size it has there.
void screenshot(QDialog& dialog, const QString& name)
{
    const QString dir = qEnvironmentVariable("QY_SCREENSHOTS_DIR");
    if (dir.isEmpty())
        return;
    const QPalette original = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x6c, 0xb4, 0xff));
    // Each call writes name-light.png and name-dark.png; the application palette is put back on
    // the dialog afterwards.
    for (const auto& [suffix, palette] : {std::pair{"light", original}, std::pair{"dark", dark}}) {
        dialog.setPalette(palette);
        if (!dialog.isVisible())
            dialog.adjustSize();
        dialog.grab().save(dir + "/" + name + "-" + suffix + ".png");
    }
    dialog.setPalette(original);
}

} // namespace

class TestVerificationDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void scanningState();
    void summaryState_data();
    void summaryState();
    void summaryShowsTheWholeNotice_data();
    void summaryShowsTheWholeNotice();
    void submitEmitsBeforeClosing();
    void escapeCancelsTheRunningScan();
    void escapeOnTheSummaryContinues();
    void privacyPolicyLink();

private:
    // Created in init and reset in cleanup, so every test function runs with its own instance.
    std::unique_ptr<pvtest::DataHome> home;
};

void TestVerificationDialog::init()
{
    home = std::make_unique<pvtest::DataHome>();
}

void TestVerificationDialog::cleanup()
{
    home.reset();
}

void TestVerificationDialog::scanningState()
{
    VerificationScanController controller({"/d/a.pes", "/d/b.pes"});
    // The count passed here is the progress bar's maximum until a progress signal brings a new
    // total.
    VerificationDialog dialog(&controller, 2);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Verifying design files"));
    QVERIFY(dialog.isModal());
    QVERIFY(labelContaining(dialog, "closed unexpectedly while generating previews.\nYour design"));
    QProgressBar* bar = dialog.findChild<QProgressBar*>();
    QCOMPARE(bar->maximum(), 2);
    QVERIFY(!button(dialog, "Cancel")->isHidden());
    QVERIFY(button(dialog, "Continue")->isHidden());
    QVERIFY(button(dialog, "Submit files")->isHidden());
    QVERIFY(dialog.findChild<QListWidget*>()->isHidden());

    emit controller.fileStarted("/home/ann/Designs/Rose.pes");
    QVERIFY(labelContaining(dialog, "Rose.pes"));
    // Only the file name of the started file appears, never its directory part.
    QVERIFY(!labelContaining(dialog, "/home/ann"));
    // progress carries the number done and the total; the bar takes both, here 1 of 5.
    emit controller.progress(1, 5);
    QCOMPARE(bar->maximum(), 5);
    QCOMPARE(bar->value(), 1);
    screenshot(dialog, "verification-scanning");
}

void TestVerificationDialog::summaryState_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("message");
    // The number in the message is the count of paths given to showSummaryState: one path gives 1,
    // two give 2.
    QTest::newRow("one") << QStringList{"/d/Rose.pes"}
                         << "1 design file(s) crashed preview generation and were skipped.";
    QTest::newRow("two") << QStringList{"/d/Rose.pes", "/e/Tulip.jef"}
                         << "2 design file(s) crashed preview generation and were skipped.";
}

void TestVerificationDialog::summaryState()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, message);
    VerificationScanController controller(paths);
    VerificationDialog dialog(&controller, int(paths.size()));
    dialog.showSummaryState(paths);
    QVERIFY(labelContaining(dialog, message));
    QVERIFY(dialog.findChild<QProgressBar*>()->isHidden());
    QVERIFY(button(dialog, "Cancel")->isHidden());
    QVERIFY(!button(dialog, "Continue")->isHidden());
    QVERIFY(!button(dialog, "Submit files")->isHidden());
    // Submit files is the default button, so Enter submits; Cancel and the progress bar are gone.
    QVERIFY(button(dialog, "Submit files")->isDefault());
    QVERIFY(labelContaining(dialog, "Submitting sends these design files to Parvane"));
    QListWidget* list = dialog.findChild<QListWidget*>();
    QVERIFY(!list->isHidden());
    QCOMPARE(list->count(), paths.size());
    for (int i = 0; i < paths.size(); ++i) {
        // Each row shows only the file name, with the full path as its tooltip, and rows cannot be
        // selected.
        QCOMPARE(list->item(i)->text(), QFileInfo(paths.at(i)).fileName());
        QCOMPARE(list->item(i)->toolTip(), paths.at(i));
        QVERIFY(!(list->item(i)->flags() & Qt::ItemIsSelectable));
    }
    screenshot(dialog, QStringLiteral("verification-summary-%1").arg(paths.size()));
}

void TestVerificationDialog::summaryShowsTheWholeNotice_data()
{
    QTest::addColumn<int>("culprits");
    QTest::addColumn<QString>("policyBase");
    QTest::newRow("one culprit") << 1 << QString();
    // One row leaves the policy base unset and has one culprit; the other sets a base, which adds
    // the link, and has thirty culprits.
    QTest::newRow("many culprits, with the policy link") << 30 << "https://maker.example";
}

// The dialog is on the screen at the size of its scan when the summary comes: the list, the
// notice to its last line and the buttons must all be seen.
void TestVerificationDialog::summaryShowsTheWholeNotice()
{
    QFETCH(int, culprits);
    QFETCH(QString, policyBase);
    GlobalSettings().setValue("secureWebsiteBaseUrl", policyBase);
    QStringList paths;
    for (int i = 0; i < culprits; ++i)
        paths << QStringLiteral("/designs/Rose %1.pes").arg(i);
    VerificationScanController controller(paths);
    VerificationDialog dialog(&controller, int(paths.size()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    screenshot(dialog, QStringLiteral("verification-scanning-shown-%1").arg(culprits));
    dialog.showSummaryState(paths);

    QLabel* notice = labelContaining(dialog, "Submitting sends");
    QVERIFY(notice->text().contains("privacy policy"));
    QListWidget* list = dialog.findChild<QListWidget*>();
    QPushButton* submit = button(dialog, "Submit files");
    // True when the notice lies inside the dialog and is at least as tall as its wrapped text
    // needs at its current width, the list is at its minimum height or more and ends above the
    // notice, and Submit lies inside the dialog below the notice.
    const auto allSeen = [&] {
        const QRect inside = dialog.rect();
        return notice->isVisible() && inside.contains(notice->geometry()) &&
               notice->height() >= notice->heightForWidth(notice->width()) &&
               list->height() >= list->minimumSizeHint().height() &&
               list->geometry().bottom() < notice->geometry().top() &&
               inside.contains(submit->geometry()) &&
               submit->geometry().top() > notice->geometry().bottom();
    };
    // QTRY retries while pending layout events run; on failure the message gives the dialog size,
    // the notice height and the height its text needs.
    QTRY_VERIFY2(allSeen(), qPrintable(QStringLiteral("dialog %1x%2, notice %3 high, needs %4")
                                           .arg(dialog.width())
                                           .arg(dialog.height())
                                           .arg(notice->height())
                                           .arg(notice->heightForWidth(notice->width()))));
    screenshot(dialog, QStringLiteral("verification-summary-shown-%1").arg(culprits));

    // Nor can the user make it smaller than that.
    dialog.resize(dialog.minimumWidth(), 1);
    QTRY_VERIFY(allSeen());
}

void TestVerificationDialog::submitEmitsBeforeClosing()
{
    VerificationScanController controller({"/d/a.pes"});
    VerificationDialog dialog(&controller, 1);
    dialog.showSummaryState({"/d/a.pes"});
    dialog.show();
    QStringList order;
    connect(&dialog, &VerificationDialog::submitRequested, this,
            [&] { order << (dialog.isVisible() ? "submit while open" : "submit after close"); });
    connect(&dialog, &QDialog::accepted, this, [&] { order << "accepted"; });
    button(dialog, "Submit files")->click();
    QCOMPARE(order, QStringList({"submit while open", "accepted"}));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestVerificationDialog::escapeCancelsTheRunningScan()
{
    VerificationScanController controller({"/d/a.pes"});
    QSignalSpy finished(&controller, &VerificationScanController::finished);
    VerificationDialog dialog(&controller, 1);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // reject is what Escape calls on a QDialog; during a scan it cancels the controller, which
    // finishes once with the state Cancelled before reject returns.
    dialog.reject();
    QCOMPARE(controller.result().state, int(VerificationScanEngine::Cancelled));
    QCOMPARE(finished.size(), 1);
    // The scan's end closes the dialog, not the key itself.
    QCOMPARE(accepted.size(), 0);
}

void TestVerificationDialog::escapeOnTheSummaryContinues()
{
    VerificationScanController controller({"/d/a.pes"});
    // Cancelled first, so no scan is running when Escape is pressed on the summary.
    controller.cancel();
    VerificationDialog dialog(&controller, 1);
    dialog.showSummaryState({"/d/a.pes"});
    dialog.show();
    QSignalSpy submitted(&dialog, &VerificationDialog::submitRequested);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // On the summary Escape acts as Continue: the dialog is accepted and no submit is emitted.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(submitted.size(), 0);
}

void TestVerificationDialog::privacyPolicyLink()
{
    // privacyPolicyUrl gives no URL when no base is set and appends privacypolicy to a base ending
    // in a slash.
    QCOMPARE(GlobalSettings::privacyPolicyUrl(""), QString());
    QCOMPARE(GlobalSettings::privacyPolicyUrl("https://maker.example/"),
             QStringLiteral("https://maker.example/privacypolicy"));
    // The stored base has no trailing slash, yet the link in the notice has exactly one slash
    // before privacypolicy.
    GlobalSettings().setValue("secureWebsiteBaseUrl", "https://maker.example");
    VerificationScanController controller({"/d/a.pes"});
    VerificationDialog dialog(&controller, 1);
    QLabel* notice = labelContaining(dialog, "Submitting sends");
    QVERIFY(notice->text().contains(
        "<a href=\"https://maker.example/privacypolicy\">privacy policy</a>."));
    // openExternalLinks makes a click open the link in the system browser rather than only
    // emitting linkActivated.
    QVERIFY(notice->openExternalLinks());
}

QY_TEST_MAIN(TestVerificationDialog)
#include "test_verification_dialog.moc"
