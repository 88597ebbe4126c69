#include "editors/PropertyStringMultilineEdit.h"
#include "foundation/Error.h"
#include "properties/PropertyDescription.h"
#include "properties/GProject.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {
// A bare editor that counts how often the widget was refreshed and in which state it is.
template <typename P, typename T> class CountingEdit : public PropertyEditT<P, T>
{
public:
    using PropertyEditT<P, T>::PropertyEditT;
    // Returns no widget. Each of the three overrides below only stores a state name and bumps the
    // counter, so a test can see both which state was chosen and how many refresh passes ran.
    QWidget* widget() override { return nullptr; }
    void disableWidget() override { state = QStringLiteral("disabled"); ++refreshes; }
    void setMultiState() override { state = QStringLiteral("mixed"); ++refreshes; }
    void displayValue() override { state = QStringLiteral("value"); ++refreshes; }
    // Stays empty until the first refresh. Afterwards it holds the name set by the last of the
    // three overrides that ran.
    QString state;
    // Counts every call to any of the three display overrides. Tests compare it against a snapshot
    // taken before the action under test.
    int refreshes = 0;
};
} // namespace

class TestPropertyEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void statesFollowTheList();
    void writesOnlyThoseThatDiffer_data();
    void writesOnlyThoseThatDiffer();
    void refreshCoalescesPerPass();
    void rejectsWrongTypes();
    void doubleNaNNeverIdentical();
    void referencesCompareByIdentity();
    void destroyedPropertyIsDropped();
    void multilineShowsStatesAndWrites();
    void multilineUndoReplacesText();
    void multilineSelfSetTextNotWritten();
    void multilineKeys();
    void multilineHeightBeforeLayout();

private:
    std::unique_ptr<GProject> mProject;
    std::unique_ptr<PropertyDescriptionString> mDesc;
    QList<PropertyString*> makeStrings(const QStringList& values);
    // Holds the properties made by makeStrings for the whole test function. The raw pointers
    // handed out stay valid until cleanup clears this list.
    QList<std::shared_ptr<PropertyString>> mOwned;
};

void TestPropertyEdit::init()
{
    mProject = std::make_unique<GProject>();
    mDesc = std::make_unique<PropertyDescriptionString>("notes", "Notes", "Notes of the file");
}

void TestPropertyEdit::cleanup()
{
    // Releases the properties before the project that was passed to each of them on creation.
    mOwned.clear();
    mProject.reset();
}

// Creates one property per value and returns raw pointers in the same order. Calling it twice in
// one test appends to mOwned, so pointers from the earlier call stay valid.
QList<PropertyString*> TestPropertyEdit::makeStrings(const QStringList& values)
{
    QList<PropertyString*> list;
    for (const QString& v : values) {
        mOwned.append(std::make_shared<PropertyString>(mProject.get(), v));
        list.append(mOwned.last().get());
    }
    return list;
}

// Converts to base pointers, because setProperties and properties() work on Property*. The element
// order is kept.
static QList<Property*> asProperties(const QList<PropertyString*>& l)
{
    return QList<Property*>(l.begin(), l.end());
}

// An empty list gives disabled, and equal values give value, with value() returning the shared
// string. Any difference gives mixed.
void TestPropertyEdit::statesFollowTheList()
{
    CountingEdit<PropertyString, QString> edit(mDesc.get(), mProject.get());
    edit.setProperties({});
    QCOMPARE(edit.state, QStringLiteral("disabled"));
    edit.setProperties(asProperties(makeStrings({"a", "a"})));
    QCOMPARE(edit.state, QStringLiteral("value")); // at once, no event loop needed
    QCOMPARE(edit.value(), QStringLiteral("a"));
    edit.setProperties(asProperties(makeStrings({"a", "b", "a"})));
    QCOMPARE(edit.state, QStringLiteral("mixed"));
    edit.setProperties({});
    QCOMPARE(edit.state, QStringLiteral("disabled"));
}

// In the first row only the middle property differs from "x", so there is one step with the plain
// text and no counted child changes. In the second row all three differ, which gives one step
// titled "(3x)" with three plain-text children. In the third row nothing differs, so nothing is
// written and the stack stays empty.
void TestPropertyEdit::writesOnlyThoseThatDiffer_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("undoSteps");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<int>("children");
    QTest::newRow("one differs") << QStringList{"x", "a", "x"} << 1 << "'Notes' change" << 0;
    QTest::newRow("all differ") << QStringList{"a", "b", "c"} << 1 << "'Notes' change (3x)" << 3;
    QTest::newRow("none differs") << QStringList{"x", "x"} << 0 << "" << 0;
}

void TestPropertyEdit::writesOnlyThoseThatDiffer()
{
    QFETCH(QStringList, values);
    QFETCH(int, undoSteps);
    QFETCH(QString, undoText);
    QFETCH(int, children);
    const auto props = makeStrings(values);
    CountingEdit<PropertyString, QString> edit(mDesc.get(), mProject.get());
    edit.setProperties(asProperties(props));
    // After this call every property must read "x", whether or not it needed a write.
    edit.setValue(QStringLiteral("x"));
    for (PropertyString* p : props)
        QCOMPARE(p->value(), QStringLiteral("x"));
    GUndoStack* stack = mProject->undoStack();
    QCOMPARE(stack->count(), undoSteps);
    // With no step on the stack there is no command 0 to inspect.
    if (undoSteps == 0)
        return;
    const QUndoCommand* step = stack->command(0);
    QCOMPARE(step->text(), undoText);
    // The macro holds the bulk brackets around one change per object, each with the plain text.
    int changes = 0;
    for (int i = 0; i < step->childCount(); ++i)
        changes += step->child(i)->text() == QStringLiteral("'Notes' change");
    QCOMPARE(changes, children);
    // A single undo reverts the whole step, so each property gets back its own original value,
    // even when the step was a macro over three objects.
    stack->undo();
    for (int i = 0; i < props.size(); ++i)
        QCOMPARE(props[i]->value(), values[i]);
}

// The edit's own write and three outside writes must not refresh the edit right away; only a
// pending flag is set. One pass of the event loop then gives exactly one refresh, in state value
// because all three hold "y". A later single change to "w" gives one more refresh, now mixed.
void TestPropertyEdit::refreshCoalescesPerPass()
{
    const auto props = makeStrings({"a", "b", "c"});
    CountingEdit<PropertyString, QString> edit(mDesc.get(), mProject.get());
    edit.setProperties(asProperties(props));
    const int before = edit.refreshes;
    edit.setValue(QStringLiteral("z"));
    for (PropertyString* p : props)
        p->setValue(QStringLiteral("y"), QStringLiteral("t"));
    QVERIFY(edit.updatePending());
    QCOMPARE(edit.refreshes, before);
    QCoreApplication::processEvents();
    QCOMPARE(edit.refreshes, before + 1);
    QCOMPARE(edit.state, QStringLiteral("value"));
    props[1]->setValue(QStringLiteral("w"), QStringLiteral("t"));
    QCoreApplication::processEvents();
    QCOMPARE(edit.refreshes, before + 2);
    QCOMPARE(edit.state, QStringLiteral("mixed"));
}

void TestPropertyEdit::rejectsWrongTypes()
{
    const auto props = makeStrings({"a"});
    CountingEdit<PropertyString, QString> edit(mDesc.get(), mProject.get());
    edit.setProperties(asProperties(props));
    // A property of another value type, used to mix types in one list.
    PropertyInt other(mProject.get(), 3);
    QVERIFY_THROWS_EXCEPTION(ErrorTypeConflict,
                             edit.setProperties({props[0], &other}));
    QVERIFY_THROWS_EXCEPTION(ErrorTypeConflict, edit.setProperties({nullptr}));
    // Neither failing call replaced the list that was set before.
    QCOMPARE(edit.properties(), asProperties(props));
    // The old registration still holds.
    props[0]->setValue(QStringLiteral("b"), QStringLiteral("t"));
    QVERIFY(edit.updatePending());
}

// NaN compares unequal even to NaN, so both (1.0, NaN) and (NaN, NaN) count as not identical.
// setValue(1.0) then leaves a, which already holds 1.0, alone and writes only b. The result is one
// step with the plain, uncounted text.
void TestPropertyEdit::doubleNaNNeverIdentical()
{
    PropertyDescriptionDouble desc("d", "Depth", "");
    PropertyDouble a(mProject.get(), 1.0), b(mProject.get(), std::nan(""));
    CountingEdit<PropertyDouble, double> edit(&desc, mProject.get());
    edit.setProperties({&a, &b});
    QVERIFY(!edit.allValuesIdentical());
    PropertyDouble c(mProject.get(), std::nan(""));
    edit.setProperties({&b, &c});
    QVERIFY(!edit.allValuesIdentical());
    edit.setProperties({&a, &b});
    edit.setValue(1.0);
    QCOMPARE(b.value(), 1.0);
    QCOMPARE(mProject->undoStack()->command(0)->text(), QStringLiteral("'Depth' change"));
}

// Shared pointers are equal only when they point at the same object. Two pointers to equal ints
// differ, while a copy of the same pointer matches.
void TestPropertyEdit::referencesCompareByIdentity()
{
    const QSharedPointer<int> one(new int(5)), two(new int(5));
    QVERIFY(!PropertyEditEquality::equal(one, two));
    QVERIFY(PropertyEditEquality::equal(one, QSharedPointer<int>(one)));
}

// Deleting a registered property removes it from properties() at once, but the refresh from mixed
// to value waits for the event loop. Afterwards, writes and the undo text count only the surviving
// property.
void TestPropertyEdit::destroyedPropertyIsDropped()
{
    auto* gone = new PropertyString(mProject.get(), "a");
    PropertyString stays(mProject.get(), "b");
    CountingEdit<PropertyString, QString> edit(mDesc.get(), mProject.get());
    edit.setProperties({gone, &stays});
    QCOMPARE(edit.state, QStringLiteral("mixed"));
    delete gone;
    QCOMPARE(edit.properties(), QList<Property*>{&stays});
    QCoreApplication::processEvents();
    QCOMPARE(edit.state, QStringLiteral("value"));
    edit.setValue(QStringLiteral("c"));
    QCOMPARE(stays.value(), QStringLiteral("c"));
    QCOMPARE(mProject->undoStack()->command(0)->text(), QStringLiteral("'Notes' change"));
}

void TestPropertyEdit::multilineShowsStatesAndWrites()
{
    // The parent widget owns the editor's text edit while the test runs.
    QWidget parent;
    PropertyStringMultilineEdit edit(&parent, mDesc.get(), mProject.get());
    auto* te = qobject_cast<QTextEdit*>(edit.widget());
    QVERIFY(te);
    QCOMPARE(te->objectName(), QStringLiteral("PropertyStringMultilineEdit(notes)"));
    QCOMPARE(te->toolTip(), QStringLiteral("Notes of the file"));
    // With no properties set, the text edit is disabled and shows no placeholder.
    QVERIFY(!te->isEnabled());
    QVERIFY(te->placeholderText().isEmpty());

    const auto props = makeStrings({"one", "two", "three"});
    // Three different strings enable the widget, which then shows empty text with the "multiple
    // values" placeholder. Setting properties records no undo step.
    edit.setProperties(asProperties(props));
    QVERIFY(te->isEnabled());
    QVERIFY(te->toPlainText().isEmpty());
    QCOMPARE(te->placeholderText(), QStringLiteral("multiple values"));
    QVERIFY(mProject->undoStack()->count() == 0);

    // Typing one key writes to all three properties in one "(3x)" step. After the event loop the
    // text shows the new value and the placeholder is gone.
    te->setFocus();
    QTest::keyClicks(te, "q");
    for (PropertyString* p : props)
        QCOMPARE(p->value(), QStringLiteral("q"));
    QCOMPARE(mProject->undoStack()->count(), 1);
    QCOMPARE(mProject->undoStack()->text(0), QStringLiteral("'Notes' change (3x)"));
    QCoreApplication::processEvents();
    QCOMPARE(te->toPlainText(), QStringLiteral("q"));
    QVERIFY(te->placeholderText().isEmpty());
    // Position 1 means the redisplay left the cursor after the typed "q".
    QCOMPARE(te->textCursor().position(), 1);
}

void TestPropertyEdit::multilineUndoReplacesText()
{
    QWidget parent;
    PropertyStringMultilineEdit edit(&parent, mDesc.get(), mProject.get());
    // The static cast relies on the previous test having shown that widget() is a QTextEdit.
    auto* te = static_cast<QTextEdit*>(edit.widget());
    const auto props = makeStrings({"old"});
    edit.setProperties(asProperties(props));
    QCOMPARE(te->toPlainText(), QStringLiteral("old"));
    // Typing "er" at the end turns "old" into "older" in the property.
    te->moveCursor(QTextCursor::End);
    QTest::keyClicks(te, "er");
    QCOMPARE(props[0]->value(), QStringLiteral("older"));
    // The check accepts any value other than "older" after one undo, and the shown text must match
    // the property once the event loop has run.
    mProject->undoStack()->undo();
    QCoreApplication::processEvents();
    QCOMPARE(te->toPlainText(), props[0]->value());
    QVERIFY(props[0]->value() != QStringLiteral("older"));
}

// setText called from code changes only what is shown. Nothing is written to the property and no
// undo step is made.
void TestPropertyEdit::multilineSelfSetTextNotWritten()
{
    QWidget parent;
    PropertyStringMultilineEdit edit(&parent, mDesc.get(), mProject.get());
    const auto props = makeStrings({"keep"});
    edit.setProperties(asProperties(props));
    edit.setText(QStringLiteral("shown only"));
    QCOMPARE(props[0]->value(), QStringLiteral("keep"));
    QCOMPARE(mProject->undoStack()->count(), 0);
}

// removePreviousWord deletes the word before the cursor, so "alpha beta" becomes "alpha ". With
// the first two characters selected it deletes just the selection, giving "pha ". At the start of
// the text it does nothing.
void TestPropertyEdit::multilineKeys()
{
    QWidget parent;
    GResizingTextEdit te(&parent);
    te.setPlainText(QStringLiteral("alpha beta"));
    te.moveCursor(QTextCursor::End);
    te.removePreviousWord();
    QCOMPARE(te.toPlainText(), QStringLiteral("alpha "));
    QTextCursor c = te.textCursor();
    c.setPosition(0);
    c.setPosition(2, QTextCursor::KeepAnchor);
    te.setTextCursor(c);
    te.removePreviousWord();
    QCOMPARE(te.toPlainText(), QStringLiteral("pha "));
    te.moveCursor(QTextCursor::Start);
    te.removePreviousWord();
    QCOMPARE(te.toPlainText(), QStringLiteral("pha "));

    te.moveCursor(QTextCursor::End);
    QKeyEvent ctrlTab(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    // sendEvent returns true, so the edit reports Ctrl+Tab as handled, and a tab character is
    // inserted at the end.
    QVERIFY(QApplication::sendEvent(&te, &ctrlTab));
    QCOMPARE(te.toPlainText(), QStringLiteral("pha \t"));
    // A plain Tab carrying "\t" as text leaves the text unchanged.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(&te, &tab);
    QCOMPARE(te.toPlainText(), QStringLiteral("pha \t"));
}

// The edit sizes itself to its document before any layout has run. When the three-line document
// already has a height, the widget is 2 pixels taller than it. When that height is still 0, the
// widget falls back to three line spacings plus 10.
void TestPropertyEdit::multilineHeightBeforeLayout()
{
    GResizingTextEdit te(nullptr);
    te.resize(300, 10);
    te.setPlainText(QStringLiteral("a\nb\nc"));
    const int docHeight = int(te.document()->size().height());
    if (docHeight > 0)
        QCOMPARE(te.height(), docHeight + 2);
    else
        QCOMPARE(te.height(), te.fontMetrics().lineSpacing() * 3 + 10);
}

QY_TEST_MAIN(TestPropertyEdit)
#include "test_property_edit.moc"
