/*
 * Tests the form editors (check box, size widget, point edit and scale widget) against small
 * QObjects whose properties they bind to through connectToProperty. It also tests the validation
 * sign, the popup icon, that a check box places beside itself. Each test builds a Form, binds an
 * editor, and drives it the way a user or program would. It then checks the form's fields and
 * write counters, or spies on the editor's signals. init and cleanup create a fresh TempHome
 * before each test and release it after. Tests that care about visibility show a real window and
 * wait until it is exposed before checking.
 */
#include "editors/GCheckBox.h"
#include "editors/GDoubleSpinBox.h"
#include "editors/GIntComboBox.h"
#include "editors/GPointEditWidget.h"
#include "editors/GPopupIcon.h"
#include "editors/GScaleWidget.h"
#include "editors/GSizeWidget.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <memory>

// Bind target with four properties. flag and word are plain members. size and scale go through
// setters that count every call in sizeWrites and scaleWrites, so a test can tell whether an
// editor wrote at all, even an unchanged value. setSize never emits sizeChanged. setScale emits
// only on a real change.
class Form : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool flag MEMBER mFlag NOTIFY flagChanged)
    Q_PROPERTY(QString word MEMBER mWord NOTIFY wordChanged)
    Q_PROPERTY(QSize size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
public:
    QSize size() const { return mSize; }
    void setSize(QSize s)
    {
        ++sizeWrites;
        mSize = s;
    }
    double scale() const { return mScale; }
    void setScale(double s)
    {
        // The count is taken before the equality check, so writing the current scale still shows
        // in scaleWrites. The early return means such a write emits nothing.
        ++scaleWrites;
        if (s == mScale)
            return;
        mScale = s;
        emit scaleChanged();
    }
    bool mFlag = false;
    QString mWord;
    // These defaults are what the size and scale tests expect a fresh binding to show: 64x128, and
    // a scale shown as 2.
    QSize mSize{64, 128};
    double mScale = 2.0;
    int sizeWrites = 0;
    int scaleWrites = 0;
signals:
    void flagChanged();
    void wordChanged();
    void sizeChanged();
    void scaleChanged();
};

// Reports an error while the box is checked, to show that nothing is written then.
class RefusingCheck : public GCheckBox
{
public:
    using GCheckBox::GCheckBox;
    bool refuse = false;
    // Validation callback registered through addCallback. It returns an error only for the checked
    // state while refuse is set, and an empty list otherwise.
    GValidationStateList check(QWidget*, int state)
    {
        return refuse && state == Qt::Checked ? GValidationStateList::error(QStringLiteral("no"))
                                              : GValidationStateList();
    }
};

// Counts the times a widget is shown.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget* widget) { widget->installEventFilter(this); }
    int shows = 0;

protected:
    // Returns false so the Show event still reaches the widget. Counting Show events catches even
    // a show that is undone at once, which isVisible alone would miss.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

class TestFormEditors : public QObject
{
    Q_OBJECT
private slots:
    void init() { mHome = std::make_unique<TempHome>(); }
    void cleanup() { mHome.reset(); }
    void checkBoxWritesBool_data();
    void checkBoxWritesBool();
    void checkBoxStringValue_data();
    void checkBoxStringValue();
    void checkBoxDoesNotWriteDisabledOrInError();
    void checkBoxIconFollowsBox();
    void checkBoxIconIsNeverAWindow();
    void popupIconWithoutParentNeverShows_data();
    void popupIconWithoutParentNeverShows();
    void checkBoxIconGoesWithTheBox_data();
    void checkBoxIconGoesWithTheBox();
    void sizeSetValueIsSilent();
    void sizeValidation_data();
    void sizeValidation();
    void sizeUserEditWrites();
    void sizeSquared();
    void sizeInvalidWidthWritesNothing();
    void pointEmitsPerCoordinate();
    void scaleStartsAtOne();
    void scaleTextChanges_data();
    void scaleTextChanges();
    void scaleKeepsExactValue();
    void scalePresetAndFocusOut();

private:
    std::unique_ptr<TempHome> mHome;
};

// Partially checked counts as true: only Unchecked is expected to write false into the bool
// property.
void TestFormEditors::checkBoxWritesBool_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("written");
    QTest::newRow("checked") << int(Qt::Checked) << true;
    QTest::newRow("partial") << int(Qt::PartiallyChecked) << true;
    QTest::newRow("unchecked") << int(Qt::Unchecked) << false;
}

void TestFormEditors::checkBoxWritesBool()
{
    QFETCH(int, state);
    QFETCH(bool, written);
    Form form;
    form.mFlag = state == Qt::Unchecked; // so that every row changes the box
    GCheckBox box;
    box.setTristate(true);
    // Binding reads the property first, so the box starts out matching mFlag. The setCheckState
    // that follows then always differs from it and must cause a write.
    box.connectToProperty(&form, "flag", GPropertyWidget::Bidirectional);
    QCOMPARE(box.isChecked(), form.mFlag);
    box.setCheckState(Qt::CheckState(state));
    QCOMPARE(form.mFlag, written);
}

// Only the exact lowercase text true checks the box. True, TRUE and the empty string all leave it
// unchecked, so the comparison is case-sensitive.
void TestFormEditors::checkBoxStringValue_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("checked");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("True") << "True" << false;
    QTest::newRow("TRUE") << "TRUE" << false;
    QTest::newRow("empty") << "" << false;
}

void TestFormEditors::checkBoxStringValue()
{
    QFETCH(QString, word);
    QFETCH(bool, checked);
    Form form;
    form.mWord = word;
    GCheckBox box;
    // The box starts opposite to the expected result, so binding must change it, and that change
    // writes back. Example: for TRUE the box starts checked, goes unchecked, and the word becomes
    // false.
    box.setChecked(!checked);
    box.connectToStringProperty(&form, "word", GPropertyWidget::Bidirectional);
    QCOMPARE(box.isChecked(), checked);
    // The change of state writes the bool back, converted to the property's type.
    QCOMPARE(form.mWord, checked ? QStringLiteral("true") : QStringLiteral("false"));
}

void TestFormEditors::checkBoxDoesNotWriteDisabledOrInError()
{
    Form form;
    RefusingCheck box;
    box.addCallback(&box, &RefusingCheck::check);
    box.connectToProperty(&form, "flag", GPropertyWidget::Bidirectional);
    // While the box is disabled, the state change updates the box itself but leaves the property
    // untouched.
    box.setEnabled(false);
    box.setChecked(true);
    QVERIFY(box.isChecked());
    QCOMPARE(form.mFlag, false);
    box.setEnabled(true);
    box.refuse = true;
    // With refuse set, re-validating gives an error for the checked state. The pending true is
    // held back again, and the sign lists the error.
    box.reValidate();
    QCOMPARE(form.mFlag, false);
    QVERIFY(!box.validationResult().isValid());
    QVERIFY(!box.popupIcon()->validationList().isEmpty());
    box.refuse = false;
    // Once refuse is cleared, re-validating lets the held value through: the checked state is
    // written only now, and the sign's list empties.
    box.reValidate();
    QCOMPARE(form.mFlag, true);
    QVERIFY(box.popupIcon()->validationList().isEmpty());
    // Outside states show beside the own result.
    box.setError(GValidationStateList::error(QStringLiteral("outside")));
    // The count is one because the callback's own result is empty at this point.
    QCOMPARE(box.popupIcon()->validationList().size(), 1);
}

void TestFormEditors::checkBoxIconFollowsBox()
{
    GCheckBox orphan;
    // A parentless box gives its sign no parent. With a parent, the sign becomes a sibling in that
    // same parent, not a child of the box.
    QVERIFY(!orphan.popupIcon()->parentWidget());
    QWidget window;
    window.resize(400, 200);
    auto* box = new GCheckBox(&window);
    QCOMPARE(box->popupIcon()->parentWidget(), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The sign sits 5 pixels right of the box and is centred on it vertically, using integer
    // division. For a box at (10,20) sized 100x31: x = 115, y = 20 + 15 - iconHeight/2.
    box->setGeometry(10, 20, 100, 31);
    QCOMPARE(box->popupIcon()->x(), 10 + 100 + 5);
    QCOMPARE(box->popupIcon()->y(), 20 + 31 / 2 - box->popupIcon()->height() / 2);
    // Moving the box without resizing it repositions the sign too: x becomes 40 + 100 + 5 = 145.
    box->move(40, 60);
    QCOMPARE(box->popupIcon()->x(), 40 + 100 + 5);
    QCOMPARE(box->popupIcon()->y(), 60 + 31 / 2 - box->popupIcon()->height() / 2);
}

void TestFormEditors::checkBoxIconIsNeverAWindow()
{
    QWidget window;
    window.resize(400, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The box is created without a parent, so its sign has none either. The error is set, but the
    // sign must stay hidden rather than appear as a top-level window.
    auto* box = new GCheckBox;
    box->setError(GValidationStateList::error(QStringLiteral("outside")));
    QCOMPARE(box->popupIcon()->validationList().size(), 1);
    QVERIFY(!box->popupIcon()->isVisible());
    // The icon comes along when the box is placed into a form, and shows there.
    box->setParent(&window);
    box->setGeometry(10, 20, 100, 31);
    box->show();
    QCOMPARE(box->popupIcon()->parentWidget(), &window);
    QVERIFY(box->popupIcon()->isVisible());
    QCOMPARE(box->popupIcon()->x(), 10 + 100 + 5);
    // Only the test window may be visible among top-level widgets. Any other visible one would
    // mean the sign had become a window of its own.
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY(!top->isVisible() || top == &window);
}

// A sign without a parent would be a window of its own, a small square somewhere on the
// screen: it stays hidden whatever it is told to show, even for a moment.
void TestFormEditors::popupIconWithoutParentNeverShows_data()
{
    QTest::addColumn<bool>("throughCheckBox");
    QTest::newRow("check box without parent") << true;
    QTest::newRow("sign without parent") << false;
}

void TestFormEditors::popupIconWithoutParentNeverShows()
{
    QFETCH(bool, throughCheckBox);
    const GValidationStateList states = GValidationStateList::error(QStringLiteral("outside"));
    std::unique_ptr<GCheckBox> box;
    std::unique_ptr<GPopupIcon> alone;
    GPopupIcon* icon = nullptr;
    // There are two routes to a parentless sign: the one a bare check box owns, or one created
    // alone with a null parent.
    if (throughCheckBox) {
        box = std::make_unique<GCheckBox>();
        icon = box->popupIcon();
    } else {
        alone = std::make_unique<GPopupIcon>(nullptr);
        icon = alone.get();
    }
    // The counter is installed before any state is pushed. A show that happens and is undone
    // inside setError or show() is therefore still counted.
    ShowCounter counter(icon);
    if (throughCheckBox) {
        box->setError(states);
        box->reValidate();
    } else {
        icon->setValidationList(states);
        icon->refilterValidationList();
        // Even an explicit show() must be refused while the sign has no parent.
        icon->show();
    }
    QCOMPARE(icon->validationList().size(), 1);
    QCOMPARE(counter.shows, 0);
    QVERIFY(!icon->isVisible());
    // Checks the native window as well. A missing handle counts as not shown.
    QVERIFY(!icon->windowHandle() || !icon->windowHandle()->isVisible());

    // Placed into a window, the sign shows there.
    QWidget window;
    window.resize(300, 100);
    // The window is declared after box and alone, so it is destroyed before them. Without the
    // guard below, it would delete the sign they still own, and their own deletion would then
    // delete it again.
    icon->setParent(&window);
    // The sign stays with its owner, not with the window.
    const auto release = qScopeGuard([icon] { icon->setParent(nullptr); });
    // The list is set again after reparenting. Once the window is exposed, the sign must be
    // visible and remain a child widget.
    icon->setValidationList(states);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(icon->isVisible());
    QVERIFY(!icon->isWindow());
}

void TestFormEditors::checkBoxIconGoesWithTheBox_data()
{
    QTest::addColumn<bool>("inWindow");
    QTest::newRow("box in a window") << true;
    QTest::newRow("box without parent") << false;
}

void TestFormEditors::checkBoxIconGoesWithTheBox()
{
    QFETCH(bool, inWindow);
    QWidget window;
    auto* box = new GCheckBox(inWindow ? &window : nullptr);
    // QPointer turns null once the sign is destroyed. Deleting the box must take its sign with it,
    // whether the sign's parent is the window or nothing.
    QPointer<GPopupIcon> icon = box->popupIcon();
    delete box;
    QVERIFY(icon.isNull());
}

void TestFormEditors::sizeSetValueIsSilent()
{
    Form form;
    GSizeWidget w;
    w.connectToProperty(&form, "size", GPropertyWidget::Bidirectional);
    QCOMPARE(w.value(), QSize(64, 128));
    QSignalSpy changed(&w, &GSizeWidget::sizeChanged);
    // A programmatic setValue changes the shown size but neither emits sizeChanged nor calls
    // setSize on the bound form.
    w.setValue(QSize(300, 400));
    QCOMPARE(w.value(), QSize(300, 400));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(form.sizeWrites, 0);
}

// In these rows -1 is the empty entry, accepted only with setAllowEmpty(true). Zero fails even
// when empty is allowed, -5 fails, and 1 passes.
void TestFormEditors::sizeValidation_data()
{
    QTest::addColumn<bool>("allowEmpty");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty allowed") << true << -1 << true;
    QTest::newRow("empty refused") << false << -1 << false;
    QTest::newRow("zero") << true << 0 << false;
    QTest::newRow("negative") << false << -5 << false;
    QTest::newRow("one") << false << 1 << true;
}

void TestFormEditors::sizeValidation()
{
    QFETCH(bool, allowEmpty);
    QFETCH(int, value);
    QFETCH(bool, valid);
    GSizeWidget w;
    w.setAllowEmpty(allowEmpty);
    // validateSize is called directly, with the widget itself as context, so no typing is
    // involved.
    const GValidationStateList list = w.validateSize(&w, value);
    QCOMPARE(list.isValid(), valid);
    if (!valid)
        QCOMPARE(list.first().message(), QStringLiteral("Size must be a positive integer value"));
}

void TestFormEditors::sizeUserEditWrites()
{
    Form form;
    GSizeWidget w;
    w.connectToProperty(&form, "size", GPropertyWidget::Bidirectional);
    QSignalSpy changed(&w, &GSizeWidget::sizeChanged);
    // Choosing the 512 entry in the width combo acts as a user edit. It emits sizeChanged and
    // writes (512, 128), with the height keeping the form's 128.
    w.widthBox()->setCurrentIndex(w.widthBox()->findText(QStringLiteral("512")));
    // At least one signal is required; the exact number of announcements is left open.
    QVERIFY(changed.size() >= 1);
    QCOMPARE(changed.last().at(0).toSize(), QSize(512, 128));
    QCOMPARE(form.mSize, QSize(512, 128));
    // A typed value beyond the presets is taken exactly.
    w.heightBox()->setEditText(QStringLiteral("2147483647"));
    // 2147483647 is the largest int, so the typed height fits and is stored as it is.
    QCOMPARE(form.mSize, QSize(512, 2147483647));
}

void TestFormEditors::sizeSquared()
{
    Form form;
    GSizeWidget w;
    w.connectToProperty(&form, "size", GPropertyWidget::Bidirectional);
    // Squared mode hides the height box and keeps it equal to the width, here the form's 64.
    w.setSquared(true);
    QVERIFY(w.heightBox()->isHidden());
    QCOMPARE(w.heightBox()->currentValue(), 64);
    // The hidden height is set to 7, yet the next width edit of 90 produces (90, 90), so the
    // height box is ignored while squared.
    w.heightBox()->setValue(7);
    QSignalSpy changed(&w, &GSizeWidget::sizeChanged);
    w.widthBox()->setEditText(QStringLiteral("90"));
    QCOMPARE(changed.last().at(0).toSize(), QSize(90, 90));
    QCOMPARE(form.mSize, QSize(90, 90));
    w.setSquared(false);
    QVERIFY(!w.heightBox()->isHidden());
}

void TestFormEditors::sizeInvalidWidthWritesNothing()
{
    Form form;
    GSizeWidget w;
    w.connectToProperty(&form, "size", GPropertyWidget::Bidirectional);
    // A width of 0 makes the width box invalid.
    w.widthBox()->setEditText(QStringLiteral("0"));
    QVERIFY(!w.widthBox()->isValid());
    // The counter is reset after the invalid width, so only the effect of the height edit is
    // measured.
    form.sizeWrites = 0;
    QSignalSpy changed(&w, &GSizeWidget::sizeChanged);
    w.heightBox()->setEditText(QStringLiteral("200"));
    QCOMPARE(changed.size(), 1);
    // With one box invalid, sizeChanged still fires once, but it carries QSize(-1, -1) and the
    // form is not written.
    QCOMPARE(changed.at(0).at(0).toSize(), QSize(-1, -1));
    QCOMPARE(form.sizeWrites, 0);
}

void TestFormEditors::pointEmitsPerCoordinate()
{
    GPointEditWidget w;
    w.setPointF(QPointF(1, 2));
    QSignalSpy changed(&w, &GPointEditWidget::pointChanged);
    // Each coordinate that changes is emitted on its own, x before y: going from (1,2) to (3,4)
    // gives (3,2) and then (3,4). Setting the same point again emits nothing.
    w.setPointF(QPointF(3, 4));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(0).toPointF(), QPointF(3, 2));
    QCOMPARE(changed.at(1).at(0).toPointF(), QPointF(3, 4));
    w.setPointF(QPointF(3, 4));
    QCOMPARE(changed.size(), 2);
}

void TestFormEditors::scaleStartsAtOne()
{
    GScaleWidget w;
    QCOMPARE(w.lineEdit()->text(), QStringLiteral("1"));
    QCOMPARE(w.getDouble(), 1.0);
    // An empty line edit makes getDouble return NaN rather than a number.
    w.lineEdit()->clear();
    QVERIFY(std::isnan(w.getDouble()));
}

// taken means the value is emitted and written once. errorLook means the line edit has a non-empty
// style sheet. 20 lies outside setRange(0, 10) yet is taken and flagged. 0 is neither taken nor
// flagged. 1,5 is refused and flagged.
void TestFormEditors::scaleTextChanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("errorLook");
    QTest::newRow("in range") << "1.5" << true << false;
    QTest::newRow("out of range") << "20" << true << true;
    QTest::newRow("zero") << "0" << false << false;
    QTest::newRow("empty") << "" << false << true;
    QTest::newRow("comma") << "1,5" << false << true;
}

void TestFormEditors::scaleTextChanges()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QFETCH(bool, errorLook);
    Form form;
    GScaleWidget w;
    w.setRange(0.0, 10.0);
    w.connectToProperty(&form, "scale", GPropertyWidget::Bidirectional);
    // The bound scale 2.0 is shown as 2, without decimals.
    QCOMPARE(w.lineEdit()->text(), QStringLiteral("2"));
    // The count is reset so that only writes caused by the typed text are checked.
    form.scaleWrites = 0;
    QSignalSpy changed(&w, &GScaleWidget::valueChanged);
    w.lineEdit()->setText(text);
    QCOMPARE(changed.size(), taken ? 1 : 0);
    QCOMPARE(form.scaleWrites, taken ? 1 : 0);
    if (taken)
        QCOMPARE(form.mScale, text.toDouble());
    QCOMPARE(!w.lineEdit()->styleSheet().isEmpty(), errorLook);
}

void TestFormEditors::scaleKeepsExactValue()
{
    Form form;
    form.mScale = 1.23456789;
    GScaleWidget w;
    w.connectToProperty(&form, "scale", GPropertyWidget::Bidirectional);
    // Showing a bound value must not store a rounded copy of it.
    QCOMPARE(form.mScale, 1.23456789);
    QCOMPARE(w.getDouble(), 1.23456789);
    // 0.1 + 0.2 is not exactly 0.3 as a double. The form must receive that exact sum, not a value
    // rounded for display.
    w.setValue(0.1 + 0.2);
    QCOMPARE(form.mScale, 0.1 + 0.2);
}

void TestFormEditors::scalePresetAndFocusOut()
{
    Form form;
    QWidget window;
    auto* w = new GScaleWidget(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 50);
    w->connectToProperty(&form, "scale", GPropertyWidget::Bidirectional);
    // Presets fill the menu in the order they are added: action 0 is Double (2.0) and action 1 is
    // Half (0.5).
    w->addPreset(QStringLiteral("Double"), 2.0);
    w->addPreset(QStringLiteral("Half"), 0.5);
    QSignalSpy changed(w, &GScaleWidget::valueChanged);
    w->presetMenu()->actions().at(0)->trigger(); // equals the current number
    QCOMPARE(changed.size(), 0);
    w->presetMenu()->actions().at(1)->trigger();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(form.mScale, 0.5);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    w->lineEdit()->setFocus();
    QTRY_VERIFY(w->lineEdit()->hasFocus());
    // Typing 0 is refused, as the zero row of scaleTextChanges shows. When focus moves away, the
    // bound widget puts back the last accepted value, 0.5.
    w->lineEdit()->setText(QStringLiteral("0"));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(w->lineEdit()->text(), QStringLiteral("0.5"));

    // Unbound, the typed text stays.
    GScaleWidget loose(&window);
    // loose is declared after window, so it is destroyed first and leaves the window's children.
    // The window therefore does not delete it a second time.
    loose.lineEdit()->setFocus();
    QTRY_VERIFY(loose.lineEdit()->hasFocus());
    loose.lineEdit()->setText(QStringLiteral("abc"));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(loose.lineEdit()->text(), QStringLiteral("abc"));
}

// Provides the test program's main for this class. The moc include follows because the test
// classes declare Q_OBJECT in this .cpp.
QY_TEST_MAIN(TestFormEditors)
#include "test_form_editors.moc"
