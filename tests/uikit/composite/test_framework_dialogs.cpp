/*
 * Tests the framework selector, the list dialog and the progress dialog on real widgets. Framework
 * is a minimal description holding an identifier and a display name. The fixture passes three of
 * them as the popular, generic and full lists, so the selector's filter model shows eight rows: a
 * title row for each section, followed by its frameworks. The tests drive the widgets through the
 * exposed ui() forms, selection models, key clicks and service hooks. They then check titles,
 * enabled states, selections, dialog results and sizes.
 */
#include "editors/GTextButton.h"
#include "support/UrlRecorder.h"
#include "uikit/GFrameworkDescription.h"
#include "uikit/composite/GFrameworkSelector.h"
#include "uikit/GListDialog.h"
#include "uikit/GProgressDialog.h"
#include "uikit/KitServices.h"
#include "support/main/TestMain.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QtTest>

// The icon is always empty, so the tests depend only on the identifier and the name.
class Framework : public GFrameworkDescription
{
public:
    Framework(const QString& id, const QString& name) : mId(id), mName(name) {}
    QString identifier() const override { return mId; }
    QString displayName() const override { return mName; }
    QIcon icon() const override { return QIcon(); }

private:
    QString mId;
    QString mName;
};

class TestFrameworkDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void newProjectHidesCheckBox();
    void currentFrameworkPreselected();
    void filterShowsOnlyAllSection();
    void downArrowSelectsFirstVisible();
    void okAcceptsSelection();
    void exporterLinkUsesTheLinkService();
    void listDialogReturnsButtonId();
    void listDialogGrowsUpToLimit();
    void progressDialogIgnoresEscape();

private:
    // Reads the rows through the selector's filter model, so title rows and hidden rows appear
    // exactly as the list shows them.
    QStringList visibleTexts(const GFrameworkSelector& s) const
    {
        QStringList out;
        for (int r = 0; r < s.filterModel()->rowCount(); ++r)
            out << s.filterModel()->index(r, 0).data().toString();
        return out;
    }

    Framework mA{QStringLiteral("a"), QStringLiteral("Alpha")};
    Framework mB{QStringLiteral("b"), QStringLiteral("Beta")};
    // Its name contains both alp and Deprecated, yet neither filter shows it, while the unfiltered
    // list does.
    Framework mOld{QStringLiteral("old"), QStringLiteral("Alpha (Deprecated)")};
    // Frameworks repeat across the lists: the rows run popular title, Beta, generic title, Alpha,
    // all title, Alpha, Beta, Alpha (Deprecated), numbered 0 to 7.
    QList<const GFrameworkDescription*> mPopular{&mB};
    QList<const GFrameworkDescription*> mGeneric{&mA};
    QList<const GFrameworkDescription*> mAll{&mA, &mB, &mOld};
};

void TestFrameworkDialogs::initTestCase()
{
}

// An empty current framework hides the apply-defaults box, keeps OK's standard text and leaves OK
// disabled until a row is picked.
void TestFrameworkDialogs::newProjectHidesCheckBox()
{
    GFrameworkSelector s(nullptr, mPopular, mGeneric, mAll, QString());
    QVERIFY(s.ui().applyDefaultsCheckbox->isHidden());
    QCOMPARE(s.okButton()->text(), s.ui().buttonBox->button(QDialogButtonBox::Ok)->text());
    QVERIFY(s.okButton()->text() != QStringLiteral("Convert"));
    QVERIFY(!s.okButton()->isEnabled());
    QCOMPARE(s.windowTitle(), QStringLiteral("Convert to framework"));
    QCOMPARE(visibleTexts(s), (QStringList{"------popular", "Beta", "------generic", "Alpha",
                                           "------all", "Alpha", "Beta", "Alpha (Deprecated)"}));
    QCOMPARE(s.ui().createExporterLabel->text(), QStringLiteral("Create your own data format..."));
    QVERIFY(s.ui().createExporterLabel->linkMode());
}

// With b current, the first Beta row, at row 1 under popular, is selected rather than row 6; this
// enables OK and makes it the default button.
void TestFrameworkDialogs::currentFrameworkPreselected()
{
    GFrameworkSelector s(nullptr, mPopular, mGeneric, mAll, QStringLiteral("b"));
    QVERIFY(!s.ui().applyDefaultsCheckbox->isHidden());
    QVERIFY(s.applyDefaultSettingsChecked());
    QCOMPARE(s.okButton()->text(), QStringLiteral("Convert"));
    const QModelIndexList selected = s.ui().frameworkList->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), 1); // the "popular" occurrence
    QVERIFY(s.okButton()->isEnabled());
    QVERIFY(s.okButton()->isDefault());
}

// alp yields a single Alpha although Alpha sits in two sections; clearing the filter brings back
// all eight rows, title rows included.
void TestFrameworkDialogs::filterShowsOnlyAllSection()
{
    GFrameworkSelector s(nullptr, mPopular, mGeneric, mAll, QString());
    s.ui().filterLineEdit->setText(QStringLiteral("alp"));
    QCOMPARE(visibleTexts(s), QStringList{QStringLiteral("Alpha")});
    s.ui().filterLineEdit->setText(QStringLiteral("DEPRECATED"));
    QVERIFY(visibleTexts(s).isEmpty());
    s.ui().filterLineEdit->clear();
    QCOMPARE(visibleTexts(s).size(), 8);
}

// The window must be exposed so that focus and key presses are real; Down in the filter field
// moves focus to the list and selects the first visible row, which is Beta after typing bet.
void TestFrameworkDialogs::downArrowSelectsFirstVisible()
{
    GFrameworkSelector s(nullptr, mPopular, mGeneric, mAll, QString());
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    s.ui().filterLineEdit->setFocus();
    QTest::keyClicks(s.ui().filterLineEdit, QStringLiteral("bet"));
    QTest::keyClick(s.ui().filterLineEdit, Qt::Key_Down);
    // The focus change may arrive later, hence the retrying check.
    QTRY_VERIFY(s.ui().frameworkList->hasFocus());
    const QModelIndexList selected = s.ui().frameworkList->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().data().toString(), QStringLiteral("Beta"));
}

void TestFrameworkDialogs::okAcceptsSelection()
{
    GFrameworkSelector s(nullptr, mPopular, mGeneric, mAll, QString());
    // Row 3 is the Alpha entry under the generic title, whose identifier is a.
    const QModelIndex alpha = s.filterModel()->index(3, 0);
    s.ui().frameworkList->selectionModel()->select(alpha, QItemSelectionModel::ClearAndSelect);
    QVERIFY(s.okButton()->isEnabled());
    s.okButton()->click();
    QCOMPARE(s.result(), int(QDialog::Accepted));
    QCOMPARE(s.selectedFramework(), QStringLiteral("a"));
    GFrameworkSelector t(nullptr, mPopular, mGeneric, mAll, QString());
    // Double-clicking the popular title row neither accepts nor selects, so result stays at
    // Rejected, the value of a dialog that never finished.
    emit t.ui().frameworkList->doubleClicked(t.filterModel()->index(0, 0)); // a title row
    QCOMPARE(t.result(), int(QDialog::Rejected));
    QVERIFY(t.selectedFramework().isEmpty());
}

void TestFrameworkDialogs::exporterLinkUsesTheLinkService()
{
    UrlRecorder sink;
    GFrameworkSelector s(nullptr, mPopular, mGeneric, mAll, QString());
    s.ui().createExporterLabel->click();
    // Clicking opens nothing until a link builder is set; after that, the URL it builds for the
    // custom-exporter key is opened once.
    QVERIFY(sink.opened.isEmpty()); // no link service: nothing opened
    KitServices::setLinkBuilder([](const QString& key) {
        return QUrl(QStringLiteral("https://example.org/r/") + key);
    });
    s.ui().createExporterLabel->click();
    QCOMPARE(sink.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/r/custom-exporter"))});
    // Cleared so the other tests run without a link builder.
    KitServices::setLinkBuilder({});
}

void TestFrameworkDialogs::listDialogReturnsButtonId()
{
    GListDialog d(nullptr, QStringLiteral("Title"), QStringLiteral("These files:"));
    d.addEntry(QStringLiteral("one"));
    d.addButton(QStringLiteral("Three"), 3);
    d.addButton(QStringLiteral("Seven"), 7);
    QCOMPARE(d.windowTitle(), QStringLiteral("Title"));
    QCOMPARE(d.ui().mList->count(), 1);
    QCOMPARE(d.ui().mList->selectionMode(), QAbstractItemView::NoSelection);
    // The click is queued with a zero timer so it runs inside exec's event loop; the buttons keep
    // their adding order, so index 1 is Seven and exec returns its id 7.
    QTimer::singleShot(0, &d, [&d] { d.buttons().at(1)->click(); });
    QCOMPARE(d.exec(), 7);
}

void TestFrameworkDialogs::listDialogGrowsUpToLimit()
{
    GListDialog d(nullptr, QStringLiteral("T"), QStringLiteral("M"));
    const QFontMetrics fm(d.ui().mList->font());
    d.addEntry(QStringLiteral("short"));
    QCOMPARE(d.width(), fm.horizontalAdvance(QStringLiteral("short")) + 40 + 60);
    QCOMPARE(d.height(), fm.height() - 1 + 153);
    d.addEntry(QString(400, QLatin1Char('W')));
    // A 400-character line would be far wider, so the width stops at 640, and 60 more rows stop
    // the height at 480.
    QCOMPARE(d.width(), 640); // no active window: 640 by 480
    for (int i = 0; i < 60; ++i)
        d.addEntry(QStringLiteral("x"));
    QCOMPARE(d.height(), 480);
}

void TestFrameworkDialogs::progressDialogIgnoresEscape()
{
    GProgressDialog d(QStringLiteral("Working"), 0, 10);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QSignalSpy cancel(&d, &GProgressDialog::cancelClicked);
    // Escape neither closes nor cancels the dialog, and Cancel only emits cancelClicked while the
    // dialog stays open.
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(d.isVisible());
    d.cancelButton()->click();
    QCOMPARE(cancel.size(), 1);
    QVERIFY(d.isVisible());
    d.setValue(4);
    QCOMPARE(d.value(), 4);
    QCOMPARE(d.maximum(), 10);
    QVERIFY(!d.progressBar()->isTextVisible());
    d.resize(400, 120);
    // The layout resizes the bar after the resize event, so the check retries until the bar spans
    // the width less the layout's left and right margins.
    QTRY_COMPARE(d.progressBar()->width(),
                 400 - d.layout()->contentsMargins().left() - d.layout()->contentsMargins().right());
    // The title bar offers no close button either.
    QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
}

QY_TEST_MAIN(TestFrameworkDialogs)
#include "test_framework_dialogs.moc"
