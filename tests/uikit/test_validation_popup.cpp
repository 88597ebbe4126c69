/*
 * Tests GPopupIcon, which shows an icon for a list of validation states and hides when none is
 * left to show, with info, warning and error ranked 1, 2 and 3. Entering the icon opens a
 * GValidatingPopup balloon listing each state, with separators between rows; leaving starts a hide
 * timer that fires at once when no row has buttons and after 400 ms otherwise. Warnings ignored
 * through GGlobalIgnoreList are left out, so init and cleanup reset that list around a fresh
 * TempHome. GFancyPopup placement and outline are checked on their own, and enter and leave send
 * synthetic events in place of moving the pointer.
 */
#include "editors/GPopupIconValidationBox.h"
#include "editors/GValidateButton.h"
#include "editors/GValidatingPopup.h"
#include "support/EventWaits.h"
#include "support/TempHome.h"
#include "uikit/GGlobalIgnoreList.h"
#include "editors/GPopupIcon.h"
#include "uikit/GSeparatorWidget.h"
#include "support/main/TestMain.h"

#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// Counts exec calls and emits revalidate, so a test can tell when the popup ran the button.
class CountingButton : public GValidateButton
{
public:
    explicit CountingButton(const QString& text) : GValidateButton(text) {}
    int runs = 0;

private:
    void exec() override
    {
        ++runs;
        emit revalidate();
    }
};

class TestValidationPopup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void errorMessageShowsAndEmptyHides();
    void mostImportantStateWins_data();
    void mostImportantStateWins();
    void popupListsStatesWithSeparators();
    void ignoredWarningsAreLeftOut();
    void leavingWithoutButtonsClosesAtOnce();
    void leavingWithButtonsWaits();
    void newListClosesPopup();
    void buttonRunsAndRevalidates();
    void balloonStaysInsideScreen();
    void outlineTopAtZero();
    void tooltipsSwallowed();

private:
    static void enter(QWidget* w)
    {
        // A synthetic enter at local (1, 1); the real pointer stays where init put it.
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)));
        QCoreApplication::sendEvent(w, &e);
    }
    static void leave(QWidget* w)
    {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }

    std::unique_ptr<TempHome> mHome;
};

void TestValidationPopup::init()
{
    mHome = std::make_unique<TempHome>();
    GGlobalIgnoreList::instance()->resetIgnoredWarnings();
    // Keep the real pointer away from the widgets: the tests move it in and out themselves.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCursor::setPos(screen.bottomRight() - QPoint(1, 1));
}

void TestValidationPopup::cleanup()
{
    // The ignore list is reset before the temporary home goes, so a warning ignored by one test
    // cannot hide it in the next.
    GGlobalIgnoreList::instance()->resetIgnoredWarnings();
    mHome.reset();
}

void TestValidationPopup::errorMessageShowsAndEmptyHides()
{
    QWidget parent;
    GPopupIcon icon(&parent);
    parent.show();
    QVERIFY(icon.isHidden());
    icon.setError(QStringLiteral("Bad value"));
    QVERIFY(icon.isVisible());
    // An error ranks 3, and the shown icon gets a nonzero width.
    QCOMPARE(icon.getMostImportantState(), 3);
    QVERIFY(icon.width() > 0);
    // A null error empties the list and hides the icon.
    icon.setError(QString());
    QVERIFY(icon.isHidden());
    QVERIFY(!icon.hasSomethingToDisplay());
}

void TestValidationPopup::mostImportantStateWins_data()
{
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<int>("most");
    QTest::newRow("info and warning") << QList<int>{1, 2} << 2;
    QTest::newRow("error first") << QList<int>{3, 1} << 3;
    QTest::newRow("infos") << QList<int>{1, 1} << 1;
    QTest::newRow("none") << QList<int>{} << 0;
}

void TestValidationPopup::mostImportantStateWins()
{
    QFETCH(QList<int>, states);
    QFETCH(int, most);
    GValidationStateList list;
    for (int s : states)
        list << GValidationState(GValidationState::State(s), QStringLiteral("id%1").arg(s),
                                 nullptr, QStringLiteral("m"));
    QWidget parent;
    GPopupIcon icon(&parent);
    icon.setValidationList(list);
    QCOMPARE(icon.getMostImportantState(), most);
    // isVisibleTo is used because the parent is never shown.
    QCOMPARE(icon.isVisibleTo(&parent), most != 0);
}

void TestValidationPopup::popupListsStatesWithSeparators()
{
    QWidget parent;
    GPopupIcon icon(&parent);
    parent.show();
    GValidationStateList list = GValidationStateList::info(QStringLiteral("i"), QStringLiteral("first"));
    list << GValidationStateList::warning(QStringLiteral("w"), QStringLiteral("second"));
    icon.setValidationList(list);
    enter(&icon);
    QVERIFY(icon.popup());
    const QList<QWidget*> rows = icon.popup()->rowWidgets();
    // Two states give three rows: a box, a separator, then a box.
    QCOMPARE(rows.size(), 3);
    QVERIFY(qobject_cast<GPopupIconValidationBox*>(rows.at(0)));
    QVERIFY(dynamic_cast<GSeparatorWidget*>(rows.at(1)));
    QCOMPARE(rows.at(0)->findChild<QLabel*>()->text(), QStringLiteral("first"));
    QCOMPARE(rows.at(2)->findChild<QLabel*>()->text(), QStringLiteral("second"));
    // The warning row carries an "Ignore always" button.
    QCOMPARE(rows.at(2)->findChild<QPushButton*>()->text(), QStringLiteral("Ignore always"));
    enter(&icon); // already open: no second popup
    QCOMPARE(icon.popup()->rowWidgets(), rows);
}

void TestValidationPopup::ignoredWarningsAreLeftOut()
{
    GGlobalIgnoreList::instance()->ignoreWarning(QStringLiteral("w"));
    QWidget parent;
    GPopupIcon icon(&parent);
    parent.show();
    icon.setValidationList(GValidationStateList::warning(QStringLiteral("w"), QStringLiteral("m")));
    // A list holding only an ignored warning leaves nothing to show.
    QVERIFY(icon.isHidden());
    GValidationStateList mixed = GValidationStateList::warning(QStringLiteral("w"), QStringLiteral("m"));
    mixed << GValidationStateList::info(QStringLiteral("i"), QStringLiteral("n"));
    icon.setValidationList(mixed);
    // In the mixed list only the info survives, so the rank falls to 1.
    QCOMPARE(icon.validationList().size(), 1);
    QCOMPARE(icon.getMostImportantState(), 1);
}

void TestValidationPopup::leavingWithoutButtonsClosesAtOnce()
{
    QWidget parent;
    GPopupIcon icon(&parent);
    parent.show();
    icon.setError(QStringLiteral("e"));
    enter(&icon);
    QVERIFY(icon.popup());
    leave(&icon);
    // Without buttons the interval is 0, so the popup closes on the next pass of the event loop,
    // hence QTRY.
    QCOMPARE(icon.hideTimer()->interval(), 0);
    QTRY_VERIFY(!icon.popup());
}

void TestValidationPopup::leavingWithButtonsWaits()
{
    QWidget parent;
    GPopupIcon icon(&parent);
    parent.show();
    icon.setWarning(QStringLiteral("w"), QStringLiteral("m"));
    enter(&icon);
    GValidatingPopup* popup = icon.popup();
    QVERIFY(popup);
    leave(&icon);
    // The warning's ignore button gives 400 ms for the pointer to reach the balloon.
    QCOMPARE(icon.hideTimer()->interval(), 400);
    QVERIFY(icon.hideTimer()->isActive());
    emit popup->enterWidget(); // the pointer reached the balloon in time
    QVERIFY(!icon.hideTimer()->isActive());
    // The time the hide timer had left passes without a hide.
    EventWaits::letTimersFire(icon.hideTimer()->interval() * 3 / 2);
    QCOMPARE(icon.popup(), popup);
    emit popup->leaveWidget();
    // Leaving the balloon starts the timer again.
    QVERIFY(icon.hideTimer()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!icon.popup(), 2000);
}

void TestValidationPopup::newListClosesPopup()
{
    QWidget parent;
    GPopupIcon icon(&parent);
    parent.show();
    icon.setError(QStringLiteral("e"));
    enter(&icon);
    // QPointer turns null only when the old popup is actually deleted, which happens later than
    // popup() returning null.
    QPointer<GValidatingPopup> popup = icon.popup();
    QVERIFY(popup);
    icon.setError(QStringLiteral("other"));
    QVERIFY(!icon.popup());
    QTRY_VERIFY(!popup);
}

void TestValidationPopup::buttonRunsAndRevalidates()
{
    QWidget parent;
    GPopupIcon icon(&parent);
    parent.show();
    auto* fix = new CountingButton(QStringLiteral("Fix it"));
    GValidationStateList list;
    list << GValidationState(GValidationState::Warning, QStringLiteral("w"), nullptr,
                             QStringLiteral("m"))
                .addButton(fix);
    icon.setValidationList(list);
    // The button's revalidate must reach the icon's own signal exactly once.
    QSignalSpy revalidate(&icon, &GPopupIcon::revalidate);
    enter(&icon);
    QPushButton* push = icon.popup()->findChild<QPushButton*>();
    QCOMPARE(push->text(), QStringLiteral("Fix it"));
    push->click();
    QCOMPARE(fix->runs, 0); // runs from the event loop
    QTRY_COMPARE(fix->runs, 1);
    QCOMPARE(revalidate.size(), 1);
    QVERIFY(!icon.popup()); // the list was applied again, which closes the balloon
}

void TestValidationPopup::balloonStaysInsideScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen->availableGeometry();
    QWidget parent;
    GFancyPopup popup(&parent);
    auto* layout = new QVBoxLayout;
    auto* label = new QLabel(QStringLiteral("A rather long message in the balloon"));
    label->setFixedWidth(300);
    layout->addWidget(label);
    popup.setLayout(layout);
    const QSize anchor(16, 16);
    // A 300-pixel balloon at an anchor 20 pixels from the right edge is pushed left to keep a
    // 10-pixel margin.
    popup.showAt(QPoint(avail.right() - 20, avail.top() + 50), anchor);
    QCOMPARE(popup.x() + popup.width(), avail.right() - 10);
    QVERIFY(popup.pointerOffset() > 0);
    const int centreX = avail.right() - 20 + anchor.width() / 2;
    // The pointer is moved from the balloon's centre to the anchor's centre: right - 20 + 16 / 2
    // is right - 12.
    QCOMPARE(popup.x() + popup.width() / 2 + popup.pointerOffset(), centreX);
    popup.showAt(QPoint(avail.left() + 2, avail.top() + 50), anchor);
    // Near the left edge the balloon is clamped 10 pixels in and the pointer moves left, so the
    // offset is negative.
    QCOMPARE(popup.x(), avail.left() + 10);
    QVERIFY(popup.pointerOffset() < 0);
    popup.showAt(QPoint(avail.center().x(), avail.top() + 50), anchor);
    QCOMPARE(popup.pointerOffset(), 0);
    // Centred, the pointer needs no offset, and the balloon sits below the anchor: its top 50,
    // plus its height 16, plus a gap of 3.
    QCOMPARE(popup.y(), avail.top() + 50 + 16 + 3);
}

void TestValidationPopup::outlineTopAtZero()
{
    // The outline reaches above the rectangle's top of 20 up to 0; its left is 5, right 5 + 100 -
    // 1 is 104, and bottom 20 + 50 - 1 is 69.
    const QPainterPath path = GFancyPopup::getOutlinePath(QRectF(5, 20, 100, 50));
    const QRectF bounds = path.boundingRect();
    QCOMPARE(bounds.top(), 0.0);
    QCOMPARE(bounds.left(), 5.0);
    QCOMPARE(bounds.right(), 104.0);
    QCOMPARE(bounds.bottom(), 69.0);
}

void TestValidationPopup::tooltipsSwallowed()
{
    QWidget parent;
    GPopupIcon icon(&parent);
    icon.setToolTip(QStringLiteral("tip"));
    QHelpEvent e(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    // Starting ignored shows that the icon itself accepts the event, so its "tip" tooltip is never
    // shown.
    e.ignore();
    QVERIFY(QCoreApplication::sendEvent(&icon, &e));
    QVERIFY(e.isAccepted());
}

QY_TEST_MAIN(TestValidationPopup)
#include "test_validation_popup.moc"
