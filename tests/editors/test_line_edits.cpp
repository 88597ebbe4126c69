/*
 * Tests the validating line edits: GLineEdit bound to Target's string properties, and GHexLineEdit
 * with its character and length checks. Binding tests drive the edit and the property setters in
 * both directions, counting writes and stringValueChanged emissions. Failed bindings are detected
 * by reading the log file that init points the log server at inside a fresh TempHome. Validation
 * tests plug a Checker callback into the edit and read back its state, validChanged signals,
 * palette, margins and popup icon. cleanup detaches the log file before the TempHome goes away.
 */
#include "editors/GHexLineEdit.h"
#include "editors/GLineEdit.h"
#include "editors/GPopupIcon.h"
#include "foundation/GDebug.h"
#include "foundation/GLogServer.h"
#include "properties/GFileName.h"
#include "support/TempHome.h"
#include "uikit/GGlobalIgnoreList.h"
#include "support/main/TestMain.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

// A bindable target: its setter notifies only on real changes, as the binding expects.
class Target : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString quiet READ quiet WRITE setQuiet NOTIFY quietChanged)
    Q_PROPERTY(QString plain MEMBER mPlain)
public:
    QString text() const { return mText; }
    void setText(const QString& t)
    {
        // Counted before the equality check, so repeated identical writes still show in writes.
        ++writes;
        if (t == mText)
            return;
        mText = t;
        Q_EMIT textChanged(t);
    }
    QString quiet() const { return mQuiet; }
    // quiet's notify signal has no argument, which the binding is expected to refuse. The setter
    // also emits on every call, even when nothing changed.
    void setQuiet(const QString& t)
    {
        mQuiet = t;
        Q_EMIT quietChanged();
    }
    int writes = 0;
    QString mPlain;

Q_SIGNALS:
    void textChanged(QString text);
    void quietChanged();

private:
    // Non-empty start values let tests see whether a binding read the property.
    QString mText = QStringLiteral("start");
    QString mQuiet = QStringLiteral("q0");
};

// Holds a path as a plain QString property, to check what converting it to GFileName yields.
class FileTarget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString path MEMBER mPath)
public:
    QString mPath = QStringLiteral("/tmp/x");
};

// A check the tests can switch between outcomes.
class Checker
{
public:
    // An exclamation mark gives an error. A question mark gives a warning whose key, question, is
    // what ignoredWarningCountsAsValid later ignores. '!' is checked first, so text containing
    // both is an error.
    GValidationStateList check(QWidget*, QString text)
    {
        if (text.contains(QLatin1Char('!')))
            return GValidationStateList::error(QStringLiteral("no exclamation"));
        if (text.contains(QLatin1Char('?')))
            return GValidationStateList::warning(QStringLiteral("question"),
                                                 QStringLiteral("questionable"));
        return {};
    }
};

class TestLineEdits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void bindingFollowsAndWritesValid();
    void writeOnlyBindingDoesNotRead();
    void bindingWithoutArgumentLogsAndShowsOnce();
    void unnormalisedSignatureFindsNoSlot();
    void rebindDropsOldNotification();
    void destroyedObjectIsNotWritten();
    void fileNameFromStringIsEmpty();
    void statesAndSignals();
    void ignoredWarningCountsAsValid();
    void initialText();
    void numChars();
    void hexCheck_data();
    void hexCheck();
    void hexWritesLowerCase();

private:
    QString logText() const;
    std::unique_ptr<TempHome> mHome;
    QString mLog;
};

static QRegularExpression failed(const char* name)
{
    // Matches the critical log line that reports a failed binding of the named property.
    // MultilineOption lets ^ match at the start of each line in the whole log.
    return QRegularExpression(QStringLiteral("^CRIT .*connection to property +%1 +failed\\.")
                                  .arg(QLatin1String(name)),
                              QRegularExpression::MultilineOption);
}

void TestLineEdits::init()
{
    mHome = std::make_unique<TempHome>();
    mLog = mHome->filePath("log.txt");
    // Each test logs into its own file, so logText sees only that test's messages.
    theLogServer()->setOutputFile(mLog);
}

void TestLineEdits::cleanup()
{
    // The log file is released first because it lies inside the TempHome deleted next.
    theLogServer()->setOutputFile(QString());
    mHome.reset();
}

QString TestLineEdits::logText() const
{
    QFile f(mLog);
    // If the file cannot be opened, readAll returns nothing and the log reads as empty.
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

void TestLineEdits::bindingFollowsAndWritesValid()
{
    Target t;
    Checker checker;
    GLineEdit edit;
    edit.addCallback(&checker, &Checker::check);
    // Binding shows the property's current value, start, at once.
    edit.connectToProperty(&t, "text", GPropertyWidget::Bidirectional);
    QCOMPARE(edit.text(), QStringLiteral("start"));
    // A change made elsewhere reaches the edit through textChanged.
    t.setText(QStringLiteral("from elsewhere"));
    QCOMPARE(edit.text(), QStringLiteral("from elsewhere"));
    QSignalSpy announced(&edit, &GLineEdit::stringValueChanged);
    // The write notifies back once; the echo is written again, unchanged, and stops there.
    edit.setText(QStringLiteral("typed"));
    QCOMPARE(t.text(), QStringLiteral("typed"));
    QCOMPARE(announced.count(), 2);
    // bad! fails the check, so the property keeps typed and nothing is announced.
    edit.setText(QStringLiteral("bad!"));
    QCOMPARE(t.text(), QStringLiteral("typed"));
    QCOMPARE(announced.count(), 2);
    // A notification carrying the shown text still checks, writes and announces once.
    edit.setText(QStringLiteral("same"));
    const int writes = t.writes;
    const int before = int(announced.count());
    edit.updateText(QStringLiteral("same"));
    // setText's early return on an equal value means this one write raises no further
    // notification, so the loop stops here.
    QCOMPARE(t.writes, writes + 1);
    QCOMPARE(announced.count(), before + 1);
}

void TestLineEdits::writeOnlyBindingDoesNotRead()
{
    Target t;
    GLineEdit edit;
    // WriteOnly never reads. The edit stays empty when bound and after the property changes, yet
    // its own edits are written.
    edit.connectToProperty(&t, "text", GPropertyWidget::WriteOnly);
    QVERIFY(edit.text().isEmpty());
    t.setText(QStringLiteral("elsewhere"));
    QVERIFY(edit.text().isEmpty());
    edit.setText(QStringLiteral("mine"));
    QCOMPARE(t.text(), QStringLiteral("mine"));
}

void TestLineEdits::bindingWithoutArgumentLogsAndShowsOnce()
{
    Target t;
    GLineEdit edit;
    // quiet's notify signal carries no value, so the connection is expected to fail and be logged.
    // The current value q0 is still shown once.
    edit.connectToProperty(&t, "quiet", GPropertyWidget::Bidirectional);
    QCOMPARE(edit.text(), QStringLiteral("q0"));
    QVERIFY2(logText().contains(failed("quiet")), qPrintable(logText()));
    // Later changes no longer reach the edit.
    t.setQuiet(QStringLiteral("q1"));
    QCOMPARE(edit.text(), QStringLiteral("q0"));
}

void TestLineEdits::unnormalisedSignatureFindsNoSlot()
{
    Target t;
    GLineEdit edit;
    // The slot signature is given with const and a reference, not in Qt's normalised form
    // updateText(QString). No slot is found: nothing is shown and the failure is logged.
    edit.GPropertyWidget::connectToProperty<QString>(&t, "text", &edit,
                                                     "updateText(const QString &)",
                                                     GPropertyWidget::Bidirectional);
    QVERIFY(edit.text().isEmpty());
    QVERIFY2(logText().contains(failed("text")), qPrintable(logText()));
}

void TestLineEdits::rebindDropsOldNotification()
{
    auto first = std::make_unique<Target>();
    Target second;
    GLineEdit edit;
    edit.connectToProperty(first.get(), "text", GPropertyWidget::Bidirectional);
    // Binding the same object twice must still leave a single connection.
    edit.connectToProperty(first.get(), "text", GPropertyWidget::Bidirectional);
    QSignalSpy announced(&edit, &GLineEdit::stringValueChanged);
    first->setText(QStringLiteral("once"));
    // One connection, not two: the notification and its written-back echo.
    QCOMPARE(announced.count(), 2);
    // Rebinding to second shows its value and cuts the first object off in both directions. Its
    // changes neither reach the edit nor get written into second.
    edit.connectToProperty(&second, "text", GPropertyWidget::Bidirectional);
    QCOMPARE(edit.text(), QStringLiteral("start"));
    first->setText(QStringLiteral("old object"));
    QCOMPARE(edit.text(), QStringLiteral("start"));
    QCOMPARE(second.text(), QStringLiteral("start"));
}

void TestLineEdits::destroyedObjectIsNotWritten()
{
    auto t = std::make_unique<Target>();
    GLineEdit edit;
    edit.connectToProperty(t.get(), "text", GPropertyWidget::Bidirectional);
    // The target is destroyed while bound. The next edit must not write to it, and boundObject
    // then reports null.
    t.reset();
    edit.setText(QStringLiteral("after"));
    QVERIFY(!edit.boundObject());
}

void TestLineEdits::fileNameFromStringIsEmpty()
{
    FileTarget t;
    // A QVariant holding a QString, cast to GFileName, yields an empty path here rather than
    // /tmp/x.
    const GFileName value = qvariant_cast<GFileName>(t.property("path"));
    QVERIFY(value.path().isEmpty());
}

void TestLineEdits::statesAndSignals()
{
    Checker checker;
    GLineEdit edit;
    edit.resize(200, 24);
    edit.addCallback(&checker, &Checker::check);
    // A new edit with a callback but no text is Initial and is not valid.
    QCOMPARE(edit.state(), int(GBaseValidatingLineEdit::Initial));
    QVERIFY(!edit.isValid());
    QVERIFY(!edit.popupIcon()->isVisibleTo(&edit));
    // validChanged has a bool overload and a no-argument one. Both are spied, and each fires once
    // when the state first becomes Valid.
    QSignalSpy validBool(&edit, qOverload<bool>(&GBaseValidatingLineEdit::validChanged));
    QSignalSpy valid(&edit, qOverload<>(&GBaseValidatingLineEdit::validChanged));
    edit.setText(QStringLiteral("ok"));
    QCOMPARE(edit.state(), int(GBaseValidatingLineEdit::Valid));
    QCOMPARE(validBool.count(), 1);
    QCOMPARE(validBool.last().first().toBool(), true);
    QCOMPARE(valid.count(), 1);
    edit.setText(QStringLiteral("ok!"));
    QCOMPARE(edit.state(), int(GBaseValidatingLineEdit::Invalid));
    QVERIFY(edit.popupIcon()->isVisibleTo(&edit));
    QCOMPARE(edit.textMargins().right(), 30);
    QCOMPARE(edit.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    // For the 200-wide edit the icon sits 10 pixels in from the right: x = 200 - iconWidth - 10.
    QCOMPARE(edit.popupIcon()->x(), edit.width() - edit.popupIcon()->width() - 10);
    edit.setText(QStringLiteral("ok?"));
    QCOMPARE(edit.state(), int(GBaseValidatingLineEdit::ValidWithWarnings));
    QVERIFY(edit.isValid());
    QCOMPARE(validBool.last().first().toBool(), false);
    QVERIFY(edit.palette().color(QPalette::Active, QPalette::Text) != QColor(Qt::red));
}

void TestLineEdits::ignoredWarningCountsAsValid()
{
    Checker checker;
    GLineEdit edit;
    edit.addCallback(&checker, &Checker::check);
    // why? reaches only the warning branch of Checker.
    edit.setText(QStringLiteral("why?"));
    QCOMPARE(edit.state(), int(GBaseValidatingLineEdit::ValidWithWarnings));
    GGlobalIgnoreList::instance()->ignoreWarning(QStringLiteral("question"));
    // The edit re-checks on its own; the ignored warning no longer shows.
    QVERIFY(!edit.popupIcon()->isVisibleTo(&edit));
}

void TestLineEdits::initialText()
{
    Checker checker;
    GLineEdit edit;
    edit.addCallback(&checker, &Checker::check);
    // With false, the initial text is shown grey and the state stays Initial although the text
    // fails the check.
    edit.setInitialText(QStringLiteral("seed!"), false);
    QCOMPARE(edit.state(), int(GBaseValidatingLineEdit::Initial));
    QCOMPARE(edit.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::gray));
    QVERIFY(!edit.errorMessage().isValid()); // still checked
    edit.setText(QStringLiteral("x"));
    QCOMPARE(edit.state(), int(GBaseValidatingLineEdit::Valid));
    // Typing the initial text back returns to Initial, which is not valid.
    edit.setText(QStringLiteral("seed!"));
    QCOMPARE(edit.state(), int(GBaseValidatingLineEdit::Initial));
    QVERIFY(!edit.isValid());
    edit.setText(QStringLiteral("other"));
    // With false, setInitialText leaves existing text in place. With true, it replaces it.
    edit.setInitialText(QStringLiteral("seed!"), false);
    QCOMPARE(edit.text(), QStringLiteral("other"));
    edit.setInitialText(QStringLiteral("seed!"), true);
    QCOMPARE(edit.text(), QStringLiteral("seed!"));
}

void TestLineEdits::numChars()
{
    GLineEdit edit;
    edit.setNumChars(10);
    QCOMPARE(edit.maxLength(), 10);
    // The advances in whole pixels, rounded up.
    const QFontMetricsF fm(edit.font());
    // The minimum width fits two M's and the maximum fits numChars M's, each rounded up plus 6.
    // For 10 chars: ceil(advance of ten M's) + 6.
    QCOMPARE(edit.minimumWidth(), int(std::ceil(fm.horizontalAdvance("MM"))) + 6);
    QCOMPARE(edit.maximumWidth(), int(std::ceil(fm.horizontalAdvance(QString(10, 'M')))) + 6);
}

void TestLineEdits::hexCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minLen");
    QTest::addColumn<int>("maxLen");
    QTest::addColumn<bool>("allowEmpty");
    QTest::addColumn<QStringList>("messages");
    const QString pattern = "Not a valid hexadecimal value. Allowed characters are 0-9 a-f.";
    // Each row lists the exact messages validate returns, in order; an empty list means valid.
    // Empty text yields the minimum-length message unless empty is allowed. With min and max both
    // 8, the message names the exact length.
    QTest::newRow("valid") << "0A1f" << 1 << 100000 << false << QStringList{};
    QTest::newRow("leading blank") << " 0a" << 1 << 100000 << false << QStringList{pattern};
    QTest::newRow("letters") << "xyz" << 1 << 100000 << false << QStringList{pattern};
    QTest::newRow("empty") << "" << 1 << 100000 << false
                           << QStringList{"Minimum length: 1 hex characters (currently: 0)"};
    QTest::newRow("empty allowed") << "" << 1 << 100000 << true << QStringList{};
    QTest::newRow("exact") << "abcdef" << 8 << 8 << false
                           << QStringList{"The value must consist of 8 hex characters (currently: 6)"};
    QTest::newRow("too long") << "abcdef" << 1 << 4 << false
                              << QStringList{"Maximum length: 4 hex characters (currently: 6)"};
}

void TestLineEdits::hexCheck()
{
    QFETCH(QString, text);
    QFETCH(int, minLen);
    QFETCH(int, maxLen);
    QFETCH(bool, allowEmpty);
    QFETCH(QStringList, messages);
    GHexLineEdit edit;
    edit.setMinLen(minLen);
    edit.setMaxLen(maxLen);
    edit.setAllowEmpty(allowEmpty);
    QStringList got;
    // validate is called directly with the text; the edit's own text is never set.
    for (const GValidationState& s : edit.validate(text))
        got << s.message();
    QCOMPARE(got, messages);
}

void TestLineEdits::hexWritesLowerCase()
{
    Target t;
    GHexLineEdit edit;
    edit.connectToProperty(&t, "text", GPropertyWidget::WriteOnly);
    QSignalSpy announced(&edit, &GHexLineEdit::stringValueChanged);
    // Mixed-case input is written and announced once, in lowercase.
    edit.setText(QStringLiteral("0A1f"));
    QCOMPARE(t.text(), QStringLiteral("0a1f"));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().first().toString(), QStringLiteral("0a1f"));
    // g is not a hex digit, so nothing is written and the property keeps 0a1f.
    edit.setText(QStringLiteral("0g"));
    QCOMPARE(t.text(), QStringLiteral("0a1f"));
}

QY_TEST_MAIN(TestLineEdits)
#include "test_line_edits.moc"
