/*
 * Exercises validation states and their lists: which states count as ignored, which ones show or
 * carry buttons, how ignore buttons record a warning id (in a document's "ignoredWarnings"
 * property or in the global ignore list), and how popup rows lay out their icon, message, buttons
 * and links. init and cleanup give each test a fresh temporary home and an empty global ignore
 * list, so no test sees what another one ignored. Button executions are queued rather than run on
 * the spot. Their effects are therefore awaited with QTRY_COMPARE or by draining posted events.
 */
#include "editors/GComboBox.h"
#include "editors/GPopupIcon.h"
#include "editors/GPopupIconValidationBox.h"
#include "editors/GValidateButtonIgnoreFile.h"
#include "editors/GValidateButtonIgnoreGlobal.h"
#include "editors/GValidatingPopup.h"
#include "editors/GValidationState.h"
#include "properties/GSerializable.h"
#include "support/EventWaits.h"
#include "support/TempHome.h"
#include "support/UrlRecorder.h"
#include "uikit/GGlobalIgnoreList.h"
#include "support/main/TestMain.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// A serializable document that writes nothing. It is the file that "Ignore in file" buttons write
// into, and its dynamic property "ignoredWarnings" holds the ids that this file ignores.
class Doc : public GSerializable
{
public:
    Doc() : GSerializable(nullptr, "doc") {}
    void writeXml(GXmlStreamWriter&) const override {}
    QString typeName() const override { return QStringLiteral("Doc"); }
    QString displayName() const override { return QStringLiteral("doc"); }
};

class TestValidationStates : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void errorIsNeverIgnored();
    void emptyListQueries();
    void ignoredWarningQueries();
    void firstAnswerIsKept();
    void ignoreInFileAppendsEveryTime();
    void ignoreInFileWithoutFile();
    void ignoreGlobalRuns();
    void buttonsShareBetweenCopies();
    void rowLayout();
    void linkHidesPopupAndOpensOnlyWebLinks();
    void outsideTextShowsAsTyped_data();
    void outsideTextShowsAsTyped();
    void outsideTextReachesRowsPlain();

private:
    // Created in init and released in cleanup, so every test runs under its own temporary home.
    std::unique_ptr<TempHome> mHome;
};

void TestValidationStates::init()
{
    mHome = std::make_unique<TempHome>();
    // The reset comes after the new home is in place, so the global list starts empty no matter
    // what an earlier test ignored.
    GGlobalIgnoreList::instance()->resetIgnoredWarnings();
}

void TestValidationStates::cleanup()
{
    // The list is cleared before the home goes, so nothing ignored here carries over to the next
    // test.
    GGlobalIgnoreList::instance()->resetIgnoredWarnings();
    mHome.reset();
}

void TestValidationStates::errorIsNeverIgnored()
{
    // The id "x" is globally ignored, yet an Error with that id still reports itself not ignored,
    // still shows, and still makes its list invalid.
    GGlobalIgnoreList::instance()->ignoreWarning(QStringLiteral("x"));
    const GValidationState error(GValidationState::Error, QStringLiteral("x"), nullptr,
                                 QStringLiteral("bad"));
    QVERIFY(!error.isIgnored());
    const GValidationStateList list{QList<GValidationState>{error}};
    QVERIFY(list.hasSomethingToDisplay());
    QVERIFY(!list.isValid());
}

void TestValidationStates::emptyListQueries()
{
    // A default list holds no states. It counts as valid, shows nothing and offers no buttons.
    const GValidationStateList empty;
    QVERIFY(empty.isValid());
    QVERIFY(!empty.hasWarningOrInfo());
    QVERIFY(!empty.hasSomethingToDisplay());
    QVERIFY(!empty.hasButtons());
}

void TestValidationStates::ignoredWarningQueries()
{
    // An ignored warning keeps its own buttons, as first().hasButtons() shows, but the list's
    // queries pass over it: the list is valid, shows nothing and reports no buttons. The Info list
    // that follows is not ignored and reports both.
    GGlobalIgnoreList::instance()->ignoreWarning(QStringLiteral("w"));
    const GValidationStateList list = GValidationStateList::warning(QStringLiteral("w"), QStringLiteral("m"));
    QCOMPARE(list.size(), 1);
    QVERIFY(list.first().hasButtons());
    QVERIFY(list.isValid());
    QVERIFY(!list.hasWarningOrInfo());
    QVERIFY(!list.hasSomethingToDisplay());
    QVERIFY(!list.hasButtons());
    const GValidationStateList info = GValidationStateList::info(QStringLiteral("i"), QStringLiteral("m"));
    QCOMPARE(info.first().state(), GValidationState::Info);
    QVERIFY(info.hasWarningOrInfo());
    QVERIFY(info.hasButtons());
}

void TestValidationStates::firstAnswerIsKept()
{
    Doc doc;
    // This state is queried before its id is ignored. It stays not ignored afterwards, while
    // "fresh" stays ignored after the reset. A state's answer does not follow later changes to the
    // global list.
    const GValidationState state(GValidationState::Warning, QStringLiteral("w"), &doc, QStringLiteral("m"));
    QVERIFY(!state.isIgnored());
    GGlobalIgnoreList::instance()->ignoreWarning(QStringLiteral("w"));
    QVERIFY(!state.isIgnored());
    const GValidationState fresh(GValidationState::Warning, QStringLiteral("w"), &doc, QStringLiteral("m"));
    QVERIFY(fresh.isIgnored());
    GGlobalIgnoreList::instance()->resetIgnoredWarnings();
    QVERIFY(fresh.isIgnored());
    // Ignores from the document's own property count as well. The match is exact, so "f" in the
    // property does not ignore the id "F".
    doc.setProperty("ignoredWarnings", QStringList{QStringLiteral("f")});
    QVERIFY(GValidationState(GValidationState::Info, QStringLiteral("f"), &doc, QString()).isIgnored());
    QVERIFY(!GValidationState(GValidationState::Info, QStringLiteral("F"), &doc, QString()).isIgnored());
}

void TestValidationStates::ignoreInFileAppendsEveryTime()
{
    Doc doc;
    // Each execution appends the id again, so two triggers leave "w" in the property twice.
    GValidationState state(GValidationState::Warning, QStringLiteral("w"), &doc, QStringLiteral("m"));
    state.addIgnoreInFile(&doc);
    GValidateButton* button = state.buttons().first();
    QCOMPARE(button->text(), QStringLiteral("Ignore in file"));
    QSignalSpy revalidate(button, &GValidateButton::revalidate);
    button->triggerExecution();
    // The count is still zero right after the trigger because the execution is queued. The QTRY on
    // the next line waits for it to run.
    QCOMPARE(revalidate.size(), 0);
    QTRY_COMPARE(revalidate.size(), 1);
    button->triggerExecution();
    QTRY_COMPARE(revalidate.size(), 2);
    QCOMPARE(doc.property("ignoredWarnings").toStringList(),
             (QStringList{QStringLiteral("w"), QStringLiteral("w")}));
}

void TestValidationStates::ignoreInFileWithoutFile()
{
    // With a null document, addIgnoreInFile adds no button and hands back the state with its
    // message unchanged.
    GValidationState state(GValidationState::Warning, QStringLiteral("w"), nullptr, QStringLiteral("m"));
    const GValidationState returned = state.addIgnoreInFile(nullptr);
    QVERIFY(!state.hasButtons());
    QCOMPARE(returned.message(), QStringLiteral("m"));
    // A file destroyed in the meantime: the button does nothing.
    auto* doc = new Doc;
    state.addIgnoreInFile(doc);
    GValidateButton* button = state.buttons().first();
    delete doc;
    QSignalSpy revalidate(button, &GValidateButton::revalidate);
    button->triggerExecution();
    // Posted events are drained first, so the queued execution has surely run before the check
    // that no revalidate came.
    QVERIFY(EventWaits::drainPostedEvents()); // the execution is queued
    QCOMPARE(revalidate.size(), 0);
}

void TestValidationStates::ignoreGlobalRuns()
{
    // The global ignore button emits revalidate once its queued execution runs, and it adds its id
    // to the global list.
    GValidateButtonIgnoreGlobal button(QStringLiteral("g"));
    QCOMPARE(button.text(), QStringLiteral("Ignore always"));
    QSignalSpy revalidate(&button, &GValidateButton::revalidate);
    button.triggerExecution();
    QTRY_COMPARE(revalidate.size(), 1);
    QVERIFY(GGlobalIgnoreList::instance()->ignoredWarnings().contains(QStringLiteral("g")));
}

void TestValidationStates::buttonsShareBetweenCopies()
{
    // The button is added to "a" after "b" was copied from it, yet "b" sees it too. The QPointer
    // then shows the button outlives a list that held both copies.
    GValidationState a(GValidationState::Info, QStringLiteral("i"), nullptr, QStringLiteral("m"));
    const GValidationState b = a;
    a.addIgnoreGlobal();
    QVERIFY(b.hasButtons());
    QPointer<GValidateButton> button = b.buttons().first();
    {
        GValidationStateList list;
        list << a << b;
    }
    QVERIFY(button);
}

void TestValidationStates::rowLayout()
{
    QWidget anchor;
    GValidatingPopup popup(&anchor);
    GValidationState plain(GValidationState::Error, QString(), nullptr, QStringLiteral("plain"));
    GPopupIconValidationBox none(plain, &popup);
    QVERIFY(none.findChildren<QPushButton*>().isEmpty());
    QVERIFY(GPopupIconValidationBox::iconForState(plain).availableSizes().size() >= 0);
    QVERIFY(!GPopupIconValidationBox::iconForState(plain).isNull());
    // State(7) is outside the named states, so the row has no icon for it.
    QVERIFY(GPopupIconValidationBox::iconForState(
                GValidationState(GValidationState::State(7), QString(), nullptr, QString()))
                .isNull());

    // Two buttons are added, the global one first and the file one second.
    GValidationState two(GValidationState::Warning, QStringLiteral("w"), nullptr, QStringLiteral("two"));
    two.addIgnoreGlobal();
    Doc doc;
    two.addIgnoreInFile(&doc);
    GPopupIconValidationBox row(two, &popup);
    row.resize(400, 80);
    row.show();
    const QList<QPushButton*> buttons = row.findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 2);
    // The test does not rely on the order of findChildren and picks each button by its text.
    QPushButton* first = buttons.at(0)->text() == QStringLiteral("Ignore always") ? buttons.at(0) : buttons.at(1);
    QPushButton* second = first == buttons.at(0) ? buttons.at(1) : buttons.at(0);
    QCOMPARE(second->text(), QStringLiteral("Ignore in file"));
    QVERIFY(first->x() < second->x());
    // The file button ends within 20 pixels of the row's right edge, so the row pushes its buttons
    // to the right end.
    QVERIFY(second->geometry().right() > row.width() - 20); // at the right end
    QSignalSpy revalidate(&popup, &GValidatingPopup::revalidate);
    // Clicking a row button reaches the popup's revalidate signal only after the queued execution,
    // hence the QTRY.
    second->click();
    QTRY_COMPARE(revalidate.size(), 1);
}

void TestValidationStates::linkHidesPopupAndOpensOnlyWebLinks()
{
    // Each URL the program hands on to be opened is recorded in sink.opened, which is what the
    // counts below read.
    UrlRecorder sink;
    QWidget anchor;
    GValidatingPopup popup(&anchor);
    popup.show();
    GPopupIconValidationBox row(GValidationState(GValidationState::Info, QString(), nullptr,
                                                 QStringLiteral("<a href='https://example.org/'>x</a>")),
                                &popup);
    QLabel* label = row.findChild<QLabel*>();
    QVERIFY(label);
    // Emitting the label's signal directly drives the row's link handling without a mouse click.
    emit label->linkActivated(QStringLiteral("https://example.org/"));
    QVERIFY(popup.isHidden());
    QCOMPARE(sink.opened.size(), 1);
    // A file: URL is not opened, so the count stays at one.
    emit label->linkActivated(QStringLiteral("file:///etc/passwd"));
    QCOMPARE(sink.opened.size(), 1);
}

void TestValidationStates::outsideTextShowsAsTyped_data()
{
    QTest::addColumn<GValidationStateList>("states");
    QTest::addColumn<bool>("plain");
    // The message carries a link and bold markup. Each row says whether that markup must appear as
    // literal characters.
    const QString outside = QStringLiteral("<a href='file:///etc/passwd'>report.pes</a> is <b>missing</b>");
    QTest::newRow("outside error") << GValidationStateList::plainError(outside) << true;
    QTest::newRow("own error") << GValidationStateList::error(outside) << false;
    QTest::newRow("own warning") << GValidationStateList::warning(QStringLiteral("w"), outside) << false;
    GValidationState marked(GValidationState::Warning, QStringLiteral("w"), nullptr, outside);
    // setPlainText turns a warning's message into plain text the same way plainError does.
    QTest::newRow("marked warning") << GValidationStateList({marked.setPlainText()}) << true;
}

void TestValidationStates::outsideTextShowsAsTyped()
{
    QFETCH(GValidationStateList, states);
    QFETCH(bool, plain);
    QWidget anchor;
    GValidatingPopup popup(&anchor);
    GPopupIconValidationBox row(states.first(), &popup);
    QLabel* label = row.findChild<QLabel*>();
    QVERIFY(label);
    // Only the format changes: the label text always equals the state's message.
    QCOMPARE(label->textFormat(), plain ? Qt::PlainText : Qt::AutoText);
    QCOMPARE(label->text(), states.first().message());
    // A plain label draws the markup as characters; its size hint grows with them.
    QLabel rendered;
    rendered.setTextFormat(Qt::RichText);
    rendered.setText(states.first().message());
    QCOMPARE(label->sizeHint().width() > rendered.sizeHint().width(), plain);
}

void TestValidationStates::outsideTextReachesRowsPlain()
{
    QWidget parent;
    GPopupIcon icon(&parent);
    // Errors set through GPopupIcon and through GComboBox both reach the validation list as plain
    // text.
    icon.setError(QStringLiteral("<a href='file:///x'>y</a>"));
    QCOMPARE(icon.validationList().size(), 1);
    QCOMPARE(icon.validationList().first().textFormat(), Qt::PlainText);
    GComboBox box(&parent);
    box.setError(QStringLiteral("<a href='file:///x'>y</a>"));
    QCOMPARE(box.errorIcon()->validationList().first().textFormat(), Qt::PlainText);
}

QY_TEST_MAIN(TestValidationStates)
#include "test_validation_states.moc"
