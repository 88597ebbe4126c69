/*
 * Tests for the right side bar and the parts it is built from: the properties box with its file,
 * name, size, stitch, colour-count, notes and tag rows; the colour list and its round swatch
 * painter; and the tag chips with their drop-down field. Each test builds widgets on a fresh
 * catalog fixture made in init, drives them through setFiles, setTagLists, the undo stack or
 * simulated keys and clicks, and checks label texts, visibility, undo steps and the records the
 * onboarding hook collects. init and cleanup share three members: the temporary home, the catalog
 * fixture and the list of onboarding records, which the recorder lambda appends to while a test
 * runs.
 */
#include "browser/ColorBoxPainter.h"
#include "browser/ColorsBox.h"
#include "browser/EmbroideryGridModel.h"
#include "browser/PropertiesBox.h"
#include "browser/RightSidebar.h"
#include "browser/TagController.h"
#include "browser/TagLabel.h"
#include "browser/TagWidget.h"
#include "browser_fixture.h"
#include "widget_fixture.h"

#include "catalog/GlobalSettings.h"
#include "catalog/SelectionModel.h"
#include "editors/PropertyStringMultilineEdit.h"
#include "foundation/OnboardingHook.h"
#include "preview/PreviewCache.h"
#include "properties/PropertyValues.h"
#include "support/ShownLabelTexts.h"
#include "support/TempHome.h"
#include "support/UnreadableFile.h"
#include "uikit/ElidedLabel.h"
#include "uikit/WidgetHelper.h"
#include "support/main/TestMain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cerrno>
#include <cmath>

namespace {

// One call caught by the onboarding recorder that init installs; tests compare its context, action
// and details with what an edit should report.
struct Record
{
    QString context;
    QString action;
    QMap<QString, QString> details;
};

// One thread to give a design: its colour, its colour name and its chart, either of which may be
// empty.
struct Thread3
{
    QColor color;
    QString name;
    QString chart;
};

// Looks up or adds each thread in the project's thread pool, in list order, and gives the file
// those ids in the same order. A thread listed twice is appended twice, so it gives two colour
// rows. An empty list leaves the file with no threads.
void setThreads(Project* project, const IFilePtr& file, const QList<Thread3>& threads)
{
    QList<int> ids;
    for (const Thread3& t : threads)
        ids.append(project->threadPool()->getOrAddThread(t.color, t.name, t.chart)->id());
    file->setThreadIds(ids);
}

// The notes editor wraps a widget; the tests dereference the cast result directly, so they rely on
// that widget being a QTextEdit.
QTextEdit* notesWidget(PropertiesBox& box)
{
    return qobject_cast<QTextEdit*>(box.notesEditor()->widget());
}

// Texts in the widget's own chip order, which is the order the tests compare against.
QStringList chipTexts(const TagWidget& widget)
{
    QStringList texts;
    for (const TagLabel* chip : widget.chips())
        texts.append(chip->text());
    return texts;
}

// The label Qt shows a tooltip in, while it is shown.
QLabel* shownToolTip()
{
    // Finds Qt's tooltip label by its object name among the top-level widgets. It returns null
    // until the tooltip is actually visible, so callers poll with QTRY.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == u"qtooltip_label" && top->isVisible())
            return qobject_cast<QLabel*>(top);
    }
    return nullptr;
}

} // namespace

// Qt Test class; each private slot is a test, and the ones ending in _data give the rows for the
// slot of the same name.
class TestRightSidebar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startsWithNothingSelected();
    void oneDesignShowsItsRecord_data();
    void oneDesignShowsItsRecord();
    void severalDesignsShowACount_data();
    void severalDesignsShowACount();
    void nameRowStaysHiddenForSeveral();
    void recordChangesShowAtOnce();
    void sizeFollowsTheUnitsSetting();
    void countsInTheUsersNotation();
    void notesOfSeveralDesignsAreOneUndoStep();
    void notesShowCommonValueOrPlaceholder_data();
    void notesShowCommonValueOrPlaceholder();
    void notesTypingIsRecordedOnceItStops_data();
    void notesTypingIsRecordedOnceItStops();
    void minimumWidthFitsTheWidestTexts();
    void followsTheSelectionModel();
    void longNamesLoseTheirMiddle();
    void textsFromFilesShowAsWritten_data();
    void textsFromFilesShowAsWritten();
    void unknownValuesShowAsUnknown_data();
    void unknownValuesShowAsUnknown();
    void readFailureShowsWhyAsTheTileDoes();

    void colorsOfOneDesign();
    void colorsEmptyForNoneOrSeveral_data();
    void colorsEmptyForNoneOrSeveral();
    void colorsFillWhenThePreviewPassAddsThem();
    void swatchIsACentredCircle_data();
    void swatchIsACentredCircle();

    void chipsShowAllOrSome();
    void addingATagIsOneUndoStep_data();
    void addingATagIsOneUndoStep();
    void removingAChipIsOneUndoStepAndKeepsTheCatalogTag();
    void tagsBoxEditsOfEverySelectedDesignReachTheChips_data();
    void tagsBoxEditsOfEverySelectedDesignReachTheChips();
    void untaggedIsRefused();
    void blankTextChangesNothing();
    void noSelectionDisablesTheField();
    void chipsInLocaleAwareOrder();
    void tagNamesShowLiterallyInTooltips();
    void chipTooltipsShowOnOneLine_data();
    void chipTooltipsShowOnOneLine();
    void dropDownOpensWideEnoughForItsTags();
    void addButtonFollowsTheText_data();
    void addButtonFollowsTheText();
    void addingATagScrollsToTheBottom();
    void returnInTheFieldAddsTheTag_data();
    void returnInTheFieldAddsTheTag();

private:
    // Filled by the recorder lambda installed in init and emptied at the start of each test, so a
    // count here covers only the current test.
    QList<Record> mRecords;
    // Temporary home for one test, replaced in init and dropped last in cleanup.
    std::unique_ptr<TempHome> mHome;
    // Project, undo stack and designs of one test; add and addAll put designs in its project.
    std::unique_ptr<CatalogFixture> mCatalog;
};

void TestRightSidebar::init()
{
    // The temporary home comes first. The units setting and the catalog are set up after it, and
    // cleanup drops them in the reverse order.
    mHome = std::make_unique<TempHome>();
    // Metric by default, so size texts read as "130mm x 180mm"; sizeFollowsTheUnitsSetting
    // switches this for itself.
    GlobalSettings().setImperialUnits(false);
    mCatalog = std::make_unique<CatalogFixture>();
    mRecords.clear();
    // The lambda captures this, so cleanup replaces it with an empty recorder before the test
    // object's members are reset.
    OnboardingHook::setRecorder(
        [this](const QString& context, const QString& action, const QMap<QString, QString>& details) {
            mRecords.append({context, action, details});
        });
}

void TestRightSidebar::cleanup()
{
    // Unhooked first so that nothing torn down below can append to mRecords.
    OnboardingHook::setRecorder({});
    mCatalog.reset();
    mHome.reset();
}

void TestRightSidebar::startsWithNothingSelected()
{
    // No selection model is given, so the bar shows the empty state until something calls
    // setFiles.
    RightSidebar sidebar(nullptr, mCatalog->project, nullptr);
    PropertiesBox* box = sidebar.propertiesBox();
    QCOMPARE(sidebar.objectName(), QStringLiteral("rightSidebar"));
    QCOMPARE(sidebar.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // With nothing selected the file row reads "none selected" and every other value row reads
    // "-".
    QCOMPARE(box->fileValue()->text(), QStringLiteral("none selected"));
    for (QLabel* value :
         {box->nameValue(), box->sizeValue(), box->stitchesValue(), box->colorsValue()})
        QCOMPARE(value->text(), QStringLiteral("-"));
    QVERIFY(notesWidget(*box)->toPlainText().isEmpty());
    QVERIFY(!notesWidget(*box)->isEnabled());
    QVERIFY(box->tagWidget()->chips().isEmpty());
    QVERIFY(!box->tagWidget()->field()->isEnabled());
    // The colour list stays empty and the notes and tag field stay disabled until a design is
    // shown.
    QCOMPARE(sidebar.colorsBox()->list()->topLevelItemCount(), 0);
}

void TestRightSidebar::oneDesignShowsItsRecord_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("nameShown");

    // The name row is shown only when the design's name is not empty and differs from its file
    // name, as the nameShown column says.
    QTest::newRow("own name") << "/d/Flowers/rose.pes" << "Red Rose" << true;
    QTest::newRow("name equals file name") << "/d/Flowers/rose.pes" << "rose.pes" << false;
    QTest::newRow("no name") << "/d/Flowers/rose.pes" << "" << false;
    QTest::newRow("non-latin name") << "/d/Цветы/роза.jef" << "Роза" << true;
}

void TestRightSidebar::oneDesignShowsItsRecord()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(bool, nameShown);

    // Size given in millimetres, 130 by 180, which the metric setting from init shows as "130mm x
    // 180mm".
    const IFilePtr file = mCatalog->add(path, QSizeF(130, 180));
    file->setName(name);
    file->setStitchCount(12345);
    setThreads(mCatalog->project.data(), file,
               {{Qt::red, "Red", "Madeira"}, {Qt::blue, "Blue", ""}});

    PropertiesBox box(nullptr, mCatalog->project);
    // isVisible is false for any widget whose window was never shown, so the box must be shown
    // before the name row's visibility can be checked.
    box.show();
    box.setFiles({file});
    QCOMPARE(box.fileValue()->text(), QFileInfo(path).fileName());
    // The label shows only the file name; its tooltip holds the whole path with the platform's
    // separators.
    QCOMPARE(box.fileValue()->toolTip(), QDir::toNativeSeparators(path));
    QCOMPARE(box.nameValue()->text(), name);
    QCOMPARE(box.sizeValue()->text(), QStringLiteral("130mm x 180mm"));
    // Compared with the default locale's own formatting, so the row passes whatever grouping that
    // locale uses.
    QCOMPARE(box.stitchesValue()->text(), QLocale().toString(12345));
    // Two threads were set, so the colour row counts 2.
    QCOMPARE(box.colorsValue()->text(), QStringLiteral("2"));
    QCOMPARE(box.nameValue()->isVisible(), nameShown);
    QCOMPARE(box.nameCaption()->isVisible(), nameShown);
}

void TestRightSidebar::severalDesignsShowACount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "none selected";
    QTest::newRow("two") << 2 << "2 selected";
    QTest::newRow("three") << 3 << "3 selected";
}

void TestRightSidebar::severalDesignsShowACount()
{
    QFETCH(int, count);
    QFETCH(QString, text);

    IFileList files;
    for (int i = 0; i < count; ++i)
        files.append(mCatalog->add(QStringLiteral("/d/f%1.pes").arg(i), QSizeF(10, 10)));
    PropertiesBox box(nullptr, mCatalog->project);
    // One design is shown first, so the test checks that a later list of several (or none) clears
    // its values instead of only checking the box's first state.
    box.setFiles({mCatalog->add("/d/single.pes", QSizeF(20, 20))});
    box.setFiles(files);
    QCOMPARE(box.fileValue()->text(), text);
    QVERIFY(box.fileValue()->toolTip().isEmpty());
    for (QLabel* value : {box.nameValue(), box.sizeValue(), box.stitchesValue(), box.colorsValue()})
        QCOMPARE(value->text(), QStringLiteral("-"));
}

void TestRightSidebar::nameRowStaysHiddenForSeveral()
{
    // This design's name equals its file name, so its name row is hidden even when shown alone.
    const IFilePtr plain = mCatalog->add("/d/rose.pes");
    plain->setName("rose.pes");
    const IFilePtr other = mCatalog->add("/d/tulip.pes");
    other->setName("Tulip");
    PropertiesBox box(nullptr, mCatalog->project);
    box.show();
    box.setFiles({plain});
    QVERIFY(!box.nameValue()->isVisible());
    // With two designs the row stays hidden, although the second has a name of its own.
    box.setFiles({plain, other});
    QVERIFY(!box.nameValue()->isVisible());
    QVERIFY(!box.nameCaption()->isVisible());
}

void TestRightSidebar::recordChangesShowAtOnce()
{
    const IFilePtr file = mCatalog->add("/d/rose.pes", QSizeF(10, 20));
    const IFilePtr other = mCatalog->add("/d/tulip.pes", QSizeF(10, 20));
    PropertiesBox box(nullptr, mCatalog->project);
    box.show();
    box.setFiles({file});

    // Each change below is made after setFiles and with no further call, so the labels must follow
    // the shown file's own change notifications.
    file->setName("Garden Rose");
    file->setDesignSize(QSizeF(55, 66));
    file->setStitchCount(777);
    setThreads(mCatalog->project.data(), file, {{Qt::green, "Green", "Isacord"}});
    // Moving the file changes both the shown file name and the full-path tooltip.
    file->setAbsoluteFilePath("/d/moved/rose2.pes");
    QCOMPARE(box.nameValue()->text(), QStringLiteral("Garden Rose"));
    QVERIFY(box.nameValue()->isVisible());
    QCOMPARE(box.sizeValue()->text(), QStringLiteral("55mm x 66mm"));
    QCOMPARE(box.stitchesValue()->text(), QStringLiteral("777"));
    QCOMPARE(box.colorsValue()->text(), QStringLiteral("1"));
    QCOMPARE(box.fileValue()->text(), QStringLiteral("rose2.pes"));
    QCOMPARE(box.fileValue()->toolTip(), QDir::toNativeSeparators("/d/moved/rose2.pes"));

    // Once another design is shown, the first one's changes no longer reach the box.
    box.setFiles({other});
    file->setStitchCount(1);
    // The box now shows the second design, whose stitch count was never set and reads 0; the first
    // design's new count of 1 must not appear.
    QCOMPARE(box.stitchesValue()->text(), QStringLiteral("0"));
}

void TestRightSidebar::sizeFollowsTheUnitsSetting()
{
    const IFilePtr file = mCatalog->add("/d/rose.pes", QSizeF(130, 180));
    PropertiesBox box(nullptr, mCatalog->project);
    // The setting is read when setFiles formats the size: 130 mm / 25.4 = 5.118 in gives "5.1\"",
    // and 180 mm gives 7.087 in, "7.1\"".
    GlobalSettings().setImperialUnits(true);
    box.setFiles({file});
    QCOMPARE(box.sizeValue()->text(), QStringLiteral("5.1\" x 7.1\""));
    // Changing the setting alone does not reformat; the second setFiles shows the size again in
    // millimetres.
    GlobalSettings().setImperialUnits(false);
    box.setFiles({file});
    QCOMPARE(box.sizeValue()->text(), QStringLiteral("130mm x 180mm"));
}

void TestRightSidebar::countsInTheUsersNotation()
{
    const IFilePtr file = mCatalog->add("/d/rose.pes", QSizeF(130, 180));
    file->setStitchCount(40000);
    const QLocale before;
    // German groups thousands with a dot. The default is restored before the comparison, so the
    // text must have been formatted during setFiles.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    PropertiesBox box(nullptr, mCatalog->project);
    box.setFiles({file});
    QLocale::setDefault(before);
    QCOMPARE(box.stitchesValue()->text(), QStringLiteral("40.000"));
}

void TestRightSidebar::notesOfSeveralDesignsAreOneUndoStep()
{
    const IFileList files = mCatalog->addAll({"/d/a.pes", "/d/b.pes", "/d/c.pes"});
    files[0]->setNotes("old a");
    files[1]->setNotes("old b");
    GUndoStack* stack = mCatalog->project->undoStack();
    // Emptied so that the count below covers only the notes edit.
    stack->clear();

    PropertiesBox box(nullptr, mCatalog->project);
    box.setFiles(files);
    // Setting the whole text at once writes it to all three designs together.
    notesWidget(box)->setPlainText("for the club");
    for (const IFilePtr& file : files)
        QCOMPARE(file->notes(), QStringLiteral("for the club"));
    // Three designs changed, but one entry on the stack.
    QCOMPARE(stack->count(), 1);

    // Undo gives each design back its own earlier notes; the third had none and returns to an
    // empty string.
    stack->undo();
    QCOMPARE(files[0]->notes(), QStringLiteral("old a"));
    QCOMPARE(files[1]->notes(), QStringLiteral("old b"));
    QCOMPARE(files[2]->notes(), QString());
    stack->redo();
    for (const IFilePtr& file : files)
        QCOMPARE(file->notes(), QStringLiteral("for the club"));
}

void TestRightSidebar::notesShowCommonValueOrPlaceholder_data()
{
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("placeholder");
    // When all designs agree the common text is shown and no placeholder; when they differ the
    // field is empty and carries a placeholder.
    QTest::newRow("all agree") << QStringList{"gift", "gift", "gift"} << "gift" << false;
    QTest::newRow("differ") << QStringList{"gift", "", "gift"} << "" << true;
    // A single design always shows its own notes.
    QTest::newRow("one design") << QStringList{"only"} << "only" << false;
}

void TestRightSidebar::notesShowCommonValueOrPlaceholder()
{
    QFETCH(QStringList, notes);
    QFETCH(QString, shown);
    QFETCH(bool, placeholder);

    IFileList files;
    for (int i = 0; i < notes.size(); ++i) {
        files.append(mCatalog->add(QStringLiteral("/d/n%1.pes").arg(i)));
        files.last()->setNotes(notes.at(i));
    }
    PropertiesBox box(nullptr, mCatalog->project);
    box.setFiles(files);
    QCOMPARE(notesWidget(box)->toPlainText(), shown);
    QVERIFY(notesWidget(box)->isEnabled());
    QCOMPARE(!notesWidget(box)->placeholderText().isEmpty(), placeholder);
}

void TestRightSidebar::notesTypingIsRecordedOnceItStops_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("records");
    // The typed text or one key each give at most one record. Only keys that change the text
    // (characters, Backspace, Delete) lead to one; Left and Escape leave the text alone and record
    // nothing.
    QTest::newRow("five characters") << "hello" << 0 << 1;
    QTest::newRow("backspace") << "" << int(Qt::Key_Backspace) << 1;
    QTest::newRow("delete") << "" << int(Qt::Key_Delete) << 1;
    QTest::newRow("arrow key alone") << "" << int(Qt::Key_Left) << 0;
    QTest::newRow("escape alone") << "" << int(Qt::Key_Escape) << 0;
}

void TestRightSidebar::notesTypingIsRecordedOnceItStops()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, records);
    const IFilePtr file = mCatalog->add("/d/a.pes");
    file->setNotes("abc");
    // Notes "abc" give Backspace and Delete something to remove after the cursor moves.
    PropertiesBox box(nullptr, mCatalog->project);
    box.show();
    box.setFiles({file});
    QTextEdit* edit = notesWidget(box);
    // Focus is needed for QTest key events to reach the editor.
    edit->setFocus();
    if (!typed.isEmpty())
        QTest::keyClicks(edit, typed);
    if (key)
        QTest::keyClick(edit, Qt::Key(key));
    // Right after typing nothing is recorded yet, because the record waits for the typing to stop.
    QVERIFY(mRecords.isEmpty()); // not while the burst may go on
    // The pause that ends a burst of typing is 800 ms.
    QCOMPARE(box.notesTimer()->interval(), 800);
    // The record comes when the timer runs out; no timer running, no record to come.
    if (records)
        QTRY_COMPARE_WITH_TIMEOUT(mRecords.size(), records, 10000);
    else
        QVERIFY(!box.notesTimer()->isActive());
    QCOMPARE(mRecords.size(), records);
    if (records) {
        QCOMPARE(mRecords.first().context, QStringLiteral("Properties"));
        QCOMPARE(mRecords.first().action, QStringLiteral("notes edited"));
        // The notes record carries no details, unlike the tag records.
        QVERIFY(mRecords.first().details.isEmpty());
    }
}

void TestRightSidebar::minimumWidthFitsTheWidestTexts()
{
    RightSidebar sidebar(nullptr, mCatalog->project, nullptr);
    PropertiesBox* box = sidebar.propertiesBox();
    // The box's minimum must fit a caption beside the widest size text and the widest count text.
    const QFontMetrics metrics = box->sizeValue()->fontMetrics();
    const int width = box->minimumContentWidth();
    QVERIFY(width > metrics.horizontalAdvance("Stitches:") + metrics.horizontalAdvance("999mm x 999mm"));
    QVERIFY(width > metrics.horizontalAdvance("99 selected"));
    // The bar's minimum is the wider of its two boxes' minimums.
    QCOMPARE(sidebar.minimumContentWidth(),
             std::max(width, sidebar.colorsBox()->minimumContentWidth()));

    // A long file name never widens the box.
    const IFilePtr file = mCatalog->add("/d/" + QString(300, QChar('w')) + ".pes");
    const int before = box->fileValue()->sizeHint().width();
    box->setFiles({file});
    // The file label ignores its size hint horizontally, so a 300-character name cannot grow the
    // minimum width checked next.
    QCOMPARE(box->fileValue()->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    QCOMPARE(box->minimumContentWidth(), width);
    Q_UNUSED(before);
}

void TestRightSidebar::followsTheSelectionModel()
{
    const IFileList files = mCatalog->addAll({"/d/a.pes", "/d/b.pes"});
    setThreads(mCatalog->project.data(), files[0], {{Qt::red, "Red", "M"}});
    // The bar follows this selection model, so selection changes reach both boxes without calling
    // setFiles.
    SelectionModel selection(mCatalog->project);
    RightSidebar sidebar(nullptr, mCatalog->project, &selection);
    selection.setSelection({files[0]});
    QCOMPARE(sidebar.propertiesBox()->fileValue()->text(), QStringLiteral("a.pes"));
    // One design selected: its single thread gives one colour row.
    QCOMPARE(sidebar.colorsBox()->list()->topLevelItemCount(), 1);
    selection.setSelection(files);
    QCOMPARE(sidebar.propertiesBox()->fileValue()->text(), QStringLiteral("2 selected"));
    // Several designs selected: the properties show a count and the colour list is empty.
    QCOMPARE(sidebar.colorsBox()->list()->topLevelItemCount(), 0);
}

// Names that share a long beginning stay told apart in a narrow side bar: the label keeps the
// beginning and the end of each, and its tooltip has the whole path.
void TestRightSidebar::longNamesLoseTheirMiddle()
{
    // Both file names share a long beginning and differ only near the end, so only an elision that
    // keeps the end tells them apart.
    const QStringList paths{"/d/Library/embroidermodder__test__Embroidermodder_sampler.DST",
                            "/d/Library/embroidermodder__test__Embroidermodder_shamrock.DST"};
    PropertiesBox box(nullptr, mCatalog->project);
    // Shown at its minimum width, so neither name can fit and both labels have to elide.
    box.resize(box.minimumContentWidth(), 400);
    box.show();
    QStringList shown;
    for (const QString& path : paths) {
        const IFilePtr file = mCatalog->add(path);
        const QString name = QFileInfo(path).fileName();
        // The name drops the four-character extension and gets a long suffix, so it differs from
        // the file name and its row is shown.
        file->setName(name.chopped(4) + " design with a long name of its own");
        box.setFiles({file});
        for (ElidedLabel* label : {qobject_cast<ElidedLabel*>(box.fileValue()),
                                   qobject_cast<ElidedLabel*>(box.nameValue())}) {
            QVERIFY(label);
            const QString whole = label->text();
            // QTRY because the shortened text may only be computed once the label has been laid
            // out at its real width.
            QTRY_VERIFY(label->shownText() != whole);
            const QString text = label->shownText();
            // The shortened text marks the cut with an ellipsis character or three dots.
            QVERIFY2(text.contains(QChar(0x2026)) || text.contains("..."), qPrintable(text));
            // It keeps at least the first four and the last four characters of the whole text.
            QVERIFY2(text.startsWith(whole.left(4)), qPrintable(text));
            QVERIFY2(text.endsWith(whole.right(4)), qPrintable(text));
        }
        QCOMPARE(box.fileValue()->text(), name);
        QCOMPARE(box.fileValue()->toolTip(), path);
        QCOMPARE(box.nameValue()->toolTip(), file->name());
        shown.append(qobject_cast<ElidedLabel*>(box.fileValue())->shownText());
    }
    // Because the ends are kept, the two shortened file names differ.
    QVERIFY2(shown.first() != shown.last(), qPrintable(shown.join(" | ")));
}

void TestRightSidebar::textsFromFilesShowAsWritten_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("designName");

    // Each row puts markup, a tag or an already escaped entity into the file name and the design
    // name; the plain row is the control.
    QTest::newRow("bold markup") << "<b>rose.pes" << "<b>Rose</b>";
    QTest::newRow("image tag") << "<img src=x>.pes" << "<img src=\"x\"> Tulip";
    QTest::newRow("escaped entity") << "a &lt;b&gt; c.pes" << "&lt;i&gt;Daisy&lt;/i&gt;";
    QTest::newRow("markup after text") << "Lily <i>two.pes" << "Lily <u>two</u>";
    QTest::newRow("plain") << "iris.pes" << "Iris";
}

// Names from design files are shown as they are written, in the labels and in the tooltips.
void TestRightSidebar::textsFromFilesShowAsWritten()
{
    QFETCH(QString, fileName);
    QFETCH(QString, designName);

    const QString path = "/d/Flowers/" + fileName;
    const IFilePtr file = mCatalog->add(path, QSizeF(10, 20));
    file->setName(designName);
    PropertiesBox box(nullptr, mCatalog->project);
    box.show();
    box.setFiles({file});

    // For each place, what a user would see next to the text that should be seen. shownText
    // renders the text as a label with the given format would.
    const struct
    {
        const char* what;
        QString shown;
        QString expected;
    } places[] = {
        {"file", shownText(box.fileValue()->text(), box.fileValue()->textFormat()), fileName},
        {"file tooltip", shownText(box.fileValue()->toolTip(), Qt::AutoText), path},
        {"name", shownText(box.nameValue()->text(), box.nameValue()->textFormat()), designName},
        {"name tooltip", shownText(box.nameValue()->toolTip(), Qt::AutoText), designName},
    };
    for (const auto& place : places)
        QVERIFY2(place.shown == place.expected,
                 qPrintable(QStringLiteral("%1 shows %2").arg(place.what, place.shown)));
}

void TestRightSidebar::unknownValuesShowAsUnknown_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("stitches");
    QTest::addColumn<int>("colors");
    QTest::addColumn<QString>("name");
    // Name (empty: the row is hidden), size, stitches, colours.
    QTest::addColumn<QStringList>("shown");

    // A size of -1 by -1 stands for a size that the read did not give; counts that were read stay
    // as numbers, even when 0.
    QTest::newRow("never read") << QSizeF(-1, -1) << 0 << 0 << ""
                                << QStringList{"-", "-", "-", "-"};
    QTest::newRow("read, no colours") << QSizeF(10, 20) << 50 << 0 << ""
                                      << QStringList{"", "10mm x 20mm", "50", "0"};
    // A design with a thread but no stitch count shows "0" stitches, not "-", since its colours
    // show that it was read.
    QTest::newRow("read, colours without stitches") << QSizeF(-1, -1) << 0 << 1 << ""
                                                    << QStringList{"", "-", "0", "1"};
    QTest::newRow("read, only a name") << QSizeF(-1, -1) << 0 << 0 << "Rose"
                                       << QStringList{"Rose", "-", "0", "0"};
}

// What a read of the design did not tell shows as unknown; a count of 0 that a read found
// stays 0.
void TestRightSidebar::unknownValuesShowAsUnknown()
{
    QFETCH(QSizeF, size);
    QFETCH(int, stitches);
    QFETCH(int, colors);
    QFETCH(QString, name);
    QFETCH(QStringList, shown);

    const IFilePtr file = mCatalog->add("/d/rose.pes", size);
    file->setStitchCount(stitches);
    // Rows with colours get a single thread, which shows as a count of 1.
    if (colors > 0)
        setThreads(mCatalog->project.data(), file, {{Qt::red, "Red", "Madeira"}});
    file->setName(name);
    PropertiesBox box(nullptr, mCatalog->project);
    box.show();
    box.setFiles({file});
    QCOMPARE(box.fileValue()->text(), QStringLiteral("rose.pes"));
    // An empty expected name means the name row and its caption are both hidden.
    QCOMPARE(box.nameValue()->isVisible(), !shown.at(0).isEmpty());
    QCOMPARE(box.nameCaption()->isVisible(), !shown.at(0).isEmpty());
    if (!shown.at(0).isEmpty())
        QCOMPARE(box.nameValue()->text(), shown.at(0));
    QCOMPARE(box.sizeValue()->text(), shown.at(1));
    QCOMPARE(box.stitchesValue()->text(), shown.at(2));
    QCOMPARE(box.colorsValue()->text(), shown.at(3));
}

// A design that cannot be read says why in its properties, in the words of its tile's
// tooltip, also when that is found out after the design was selected. Other selections do not
// show it.
void TestRightSidebar::readFailureShowsWhyAsTheTileDoes()
{
    const QString path = mHome->filePath(QStringLiteral("designs/locked.dst"));
    QString why;
    // Some systems cannot make a file unreadable (running as administrator, for example); the test
    // is skipped with the reason it gives.
    if (!makeUnreadableFile(path, QByteArray("LA:locked"), &why))
        QSKIP(qPrintable(why));
    const IFilePtr locked = mCatalog->add(path);
    const IFilePtr readable = mCatalog->add("/d/rose.pes", QSizeF(10, 20));
    PreviewCache* cache = PreviewCache::instance();
    PropertiesBox box(nullptr, mCatalog->project);
    box.show();
    box.setFiles({locked});
    // The note joins a fixed prefix with the system's text for a permission error, the same text
    // the tile's tooltip uses.
    const QString note = QStringLiteral("Cannot be read: ") + qt_error_string(EACCES);
    // Nothing has tried to read the file yet, so the box does not know it is unreadable.
    QVERIFY(!shownLabelTexts(box).contains(note));

    EmbroideryGridModel tiles(nullptr);
    tiles.setFiles({locked, readable});
    // Asking the shared cache for a 200-pixel preview starts the read that discovers the failure,
    // after the box already shows the design.
    cache->previewImage(locked, 200, &tiles);
    // Up to 20 seconds for the preview pass to run and reach the box.
    QTRY_VERIFY_WITH_TIMEOUT(shownLabelTexts(box).contains(note), 20000);
    // The tile's tooltip is the file name, a line break and the same note.
    QCOMPARE(tiles.index(0).data(Qt::ToolTipRole).toString(),
             QStringLiteral("locked.dst\n") + note);
    QCOMPARE(box.fileValue()->text(), QStringLiteral("locked.dst"));
    // The value rows stay visible and read "-" beside the note.
    for (QLabel* value :
         {box.nameValue(), box.sizeValue(), box.stitchesValue(), box.colorsValue()}) {
        QVERIFY(value->isVisible());
        QCOMPARE(value->text(), QStringLiteral("-"));
    }

    // Another design alone, or several including the locked one, hide the note; the locked design
    // alone shows it again.
    box.setFiles({readable});
    QVERIFY(!shownLabelTexts(box).contains(note));
    box.setFiles({locked, readable});
    QVERIFY(!shownLabelTexts(box).contains(note));
    box.setFiles({locked});
    QVERIFY(shownLabelTexts(box).contains(note));
    // PreviewCache is one shared instance, so it is emptied to keep the stored failure from
    // reaching later tests.
    cache->clear();
}

void TestRightSidebar::colorsOfOneDesign()
{
    const IFilePtr file = mCatalog->add("/d/rose.pes");
    // The last thread repeats the first, and empty names or charts show as "undefined".
    const QList<Thread3> threads{{QColor("#cc2233"), "Red", "Madeira 1147"},
                                 {QColor("#22aa44"), "Green", ""},
                                 {QColor("#2244cc"), "", "Isacord 3900"},
                                 {QColor("#ffffff"), "White", "Madeira 1001"},
                                 {QColor("#cc2233"), "Red", "Madeira 1147"}};
    setThreads(mCatalog->project.data(), file, threads);

    ColorsBox box(nullptr);
    box.setFiles({file});
    QTreeWidget* list = box.list();
    // Three columns: a 30-pixel swatch column, then colour name and chart.
    QCOMPARE(list->columnCount(), 3);
    QCOMPARE(list->headerItem()->text(1), QStringLiteral("Color name"));
    QCOMPARE(list->headerItem()->text(2), QStringLiteral("Chart"));
    QCOMPARE(list->header()->sectionSize(0), 30);
    // One row per listed thread, repeats included.
    QCOMPARE(list->topLevelItemCount(), threads.size());
    for (int i = 0; i < threads.size(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        QCOMPARE(item->background(0).color(), threads[i].color);
        QCOMPARE(item->text(1), threads[i].name.isEmpty() ? "undefined" : threads[i].name);
        QCOMPARE(item->text(2), threads[i].chart.isEmpty() ? "undefined" : threads[i].chart);
        // Each row is 30 pixels high, matching the swatch column's width.
        QCOMPARE(item->sizeHint(0).height(), 30);
    }
}

void TestRightSidebar::colorsEmptyForNoneOrSeveral_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
}

void TestRightSidebar::colorsEmptyForNoneOrSeveral()
{
    QFETCH(int, count);
    IFileList files;
    for (int i = 0; i < count; ++i) {
        files.append(mCatalog->add(QStringLiteral("/d/c%1.pes").arg(i)));
        setThreads(mCatalog->project.data(), files.last(), {{Qt::red, "Red", "M"}});
    }
    ColorsBox box(nullptr);
    // A single design is shown first and then given no threads, so the list is already empty
    // before the list of several arrives.
    box.setFiles({mCatalog->add("/d/one.pes")});
    setThreads(mCatalog->project.data(), mCatalog->project->files().last(), {});
    box.setFiles(files);
    QCOMPARE(box.list()->topLevelItemCount(), 0);
    // Changes of a design that is no longer shown alone do not come back.
    if (!files.isEmpty()) {
        // Changing threads of a design shown in a group must not bring back rows.
        setThreads(mCatalog->project.data(), files.first(), {{Qt::blue, "Blue", "M"}});
        QCOMPARE(box.list()->topLevelItemCount(), 0);
    }
}

void TestRightSidebar::colorsFillWhenThePreviewPassAddsThem()
{
    const IFilePtr file = mCatalog->add("/d/rose.pes");
    ColorsBox box(nullptr);
    box.setFiles({file});
    QCOMPARE(box.list()->topLevelItemCount(), 0);
    // Threads given after setFiles, as a preview pass does, fill the list without another setFiles
    // call.
    setThreads(mCatalog->project.data(), file, {{Qt::red, "Red", "M"}, {Qt::blue, "Blue", "M"}});
    QCOMPARE(box.list()->topLevelItemCount(), 2);
    // Rows follow the thread order, so the second thread is row 1.
    QCOMPARE(box.list()->topLevelItem(1)->text(1), QStringLiteral("Blue"));
}

void TestRightSidebar::swatchIsACentredCircle_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QRect>("expected");
    // With a margin of 6 the circle is the cell height less two margins, 30 - 12 = 18, centred: x
    // = 10 + (51 - 18) / 2 = 26 in the wide cell. A height of 12 or 8 leaves nothing, so the rect
    // is empty.
    QTest::newRow("30 x 30 cell") << QRect(0, 0, 30, 30) << QRect(6, 6, 18, 18);
    QTest::newRow("offset row") << QRect(0, 60, 30, 30) << QRect(6, 66, 18, 18);
    QTest::newRow("wide cell") << QRect(10, 0, 51, 30) << QRect(26, 6, 18, 18);
    QTest::newRow("too low") << QRect(0, 0, 30, 12) << QRect();
    QTest::newRow("lower than margins") << QRect(0, 0, 30, 8) << QRect();
}

void TestRightSidebar::swatchIsACentredCircle()
{
    QFETCH(QRect, cell);
    QFETCH(QRect, expected);
    // The margin is 6 here and for the painter below.
    QCOMPARE(ColorBoxPainter::swatchRect(cell, 6), expected);

    if (expected.isEmpty())
        return;
    // Painted: the swatch colour in the middle, nothing in the corners.
    QImage image(cell.right() + 1, cell.bottom() + 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ColorBoxPainter delegate(nullptr, 6);
    QStyleOptionViewItem option;
    option.rect = cell;
    QTreeWidget tree;
    tree.setColumnCount(1);
    auto* item = new QTreeWidgetItem(&tree);
    item->setBackground(0, QBrush(QColor("#2244cc")));
    // The cell text must not be painted: only the round swatch in the item's background colour.
    item->setText(0, "text that must not show");
    delegate.paint(&painter, option, tree.model()->index(0, 0));
    painter.end();
    QCOMPARE(image.pixelColor(expected.center()), QColor("#2244cc"));
    // The cell's corners lie outside the circle and stay transparent.
    QCOMPARE(image.pixelColor(cell.topLeft()).alpha(), 0);
    QCOMPARE(image.pixelColor(cell.bottomRight()).alpha(), 0);
}

void TestRightSidebar::chipsShowAllOrSome()
{
    // red is on a and b, blue on b and c, so each tag is on some but not all three designs.
    const IFilePtr a = mCatalog->add("/d/a.pes", {}, {"red"});
    const IFilePtr b = mCatalog->add("/d/b.pes", {}, {"red", "blue"});
    const IFilePtr c = mCatalog->add("/d/c.pes", {}, {"blue"});
    mCatalog->project->setAllTags({"blue", "red"});
    TagWidget widget(mCatalog->project, nullptr);
    widget.setAllTagsList(mCatalog->project->allTagsProp());
    widget.setTagLists({a->tagsProp(), b->tagsProp(), c->tagsProp()});
    // Chips are sorted, so red is at index 1.
    QCOMPARE(chipTexts(widget), QStringList({"blue", "red"}));
    TagLabel* red = widget.chips().at(1);
    QCOMPARE(red->multiSelect(), TagLabel::SomeFiles);
    QCOMPARE(red->label()->toolTip(),
             WidgetHelper::unwrappedRichToolTip(
                 QStringLiteral("The tag <b>red</b> is set on some of the selected files.")));
    QCOMPARE(red->removeAction()->toolTip(),
             WidgetHelper::unwrappedRichToolTip(
                 QStringLiteral("Remove tag <b>red</b> from all selected files")));

    // Adding red to all three appends it only to c, which lacked it; a and b keep their lists and
    // order unchanged.
    widget.addTag("red");
    QCOMPARE(a->tags(), QStringList({"red"}));
    QCOMPARE(b->tags(), QStringList({"red", "blue"}));
    QCOMPARE(c->tags(), QStringList({"blue", "red"}));
    // Once every design has red its chip shows AllFiles with the matching tooltip.
    QCOMPARE(widget.chips().at(1)->multiSelect(), TagLabel::AllFiles);
    QCOMPARE(widget.chips().at(1)->label()->toolTip(),
             WidgetHelper::unwrappedRichToolTip(
                 QStringLiteral("The tag <b>red</b> is set on all selected files.")));
}

void TestRightSidebar::addingATagIsOneUndoStep_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("newTag");
    // Blanks around the text are trimmed. Case matters, so "Animals" is a new tag next to the
    // catalog's "animals"; newTag says whether the catalog list gained an entry.
    QTest::newRow("new tag") << "flowers" << "flowers" << true;
    QTest::newRow("blanks trimmed") << "  flowers \t" << "flowers" << true;
    QTest::newRow("existing tag") << "animals" << "animals" << false;
    QTest::newRow("other case is another tag") << "Animals" << "Animals" << true;
}

void TestRightSidebar::addingATagIsOneUndoStep()
{
    QFETCH(QString, typed);
    QFETCH(QString, tag);
    QFETCH(bool, newTag);

    const IFileList files = mCatalog->addAll({"/d/a.pes", "/d/b.pes", "/d/c.pes"});
    // The catalog list has only "animals", which decides newTag for each row.
    mCatalog->project->setAllTags({"animals"});
    GUndoStack* stack = mCatalog->project->undoStack();
    // Emptied so that the single step checked below is the add.
    stack->clear();

    PropertiesBox box(nullptr, mCatalog->project);
    box.setFiles(files);
    TagWidget* widget = box.tagWidget();
    // The text is set directly as if typed into the field; the button then adds it to all three
    // designs.
    widget->field()->setEditText(typed);
    QTest::mouseClick(widget->addButton(), Qt::LeftButton);
    // pressed, not clicked, adds: a press alone is enough.
    for (const IFilePtr& file : files)
        QCOMPARE(file->tags(), QStringList({tag}));
    QVERIFY(mCatalog->project->allTags().contains(tag));
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("add tag '%1'").arg(tag));
    QCOMPARE(chipTexts(*widget), QStringList({tag}));
    // After adding, the field is empty, and its list holds the tag.
    QVERIFY(widget->field()->currentText().isEmpty());
    QCOMPARE(widget->field()->findText(tag) >= 0, true);
    QCOMPARE(mRecords.size(), 1);
    QCOMPARE(mRecords.first().context, QStringLiteral("Properties"));
    QCOMPARE(mRecords.first().action, QStringLiteral("tag assigned"));
    // The record counts the designs the tag went to and tells whether the tag was new to the
    // catalog.
    QCOMPARE(mRecords.first().details.value("files"), QStringLiteral("3"));
    QCOMPARE(mRecords.first().details.value("newTag"), newTag ? "true" : "false");

    stack->undo();
    for (const IFilePtr& file : files)
        QVERIFY(file->tags().isEmpty());
    // Undo takes the tag off every design, and out of the catalog only when this add had created
    // it.
    QCOMPARE(mCatalog->project->allTags().contains(tag), !newTag);
    QVERIFY(widget->chips().isEmpty());
}

void TestRightSidebar::removingAChipIsOneUndoStepAndKeepsTheCatalogTag()
{
    // red is on a and b, blue on a, green on c; the chips show the union in sorted order.
    const IFilePtr a = mCatalog->add("/d/a.pes", {}, {"red", "blue"});
    const IFilePtr b = mCatalog->add("/d/b.pes", {}, {"red"});
    const IFilePtr c = mCatalog->add("/d/c.pes", {}, {"green"});
    mCatalog->project->setAllTags({"blue", "green", "red"});
    GUndoStack* stack = mCatalog->project->undoStack();
    stack->clear();

    PropertiesBox box(nullptr, mCatalog->project);
    box.setFiles({a, b, c});
    TagWidget* widget = box.tagWidget();
    QCOMPARE(chipTexts(*widget), QStringList({"blue", "green", "red"}));
    // Chip 2 is red; its remove button takes red from every selected design that has it.
    widget->chips().at(2)->removeButton()->click();
    QCOMPARE(a->tags(), QStringList({"blue"}));
    QVERIFY(b->tags().isEmpty());
    QCOMPARE(c->tags(), QStringList({"green"}));
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("remove tag 'red'"));
    // The catalog list and the drop-down keep red although no shown design has it any more.
    QCOMPARE(mCatalog->project->allTags(), QStringList({"blue", "green", "red"}));
    QVERIFY(widget->field()->findText("red") >= 0);
    QCOMPARE(chipTexts(*widget), QStringList({"blue", "green"}));
    QCOMPARE(mRecords.size(), 1);
    QCOMPARE(mRecords.first().action, QStringLiteral("tag unassigned"));
    // The record counts all three selected designs, c included although it never had red.
    QCOMPARE(mRecords.first().details, (QMap<QString, QString>{{"files", "3"}}));

    stack->undo();
    QCOMPARE(a->tags(), QStringList({"red", "blue"}));
    QCOMPARE(b->tags(), QStringList({"red"}));
    QCOMPARE(chipTexts(*widget), QStringList({"blue", "green", "red"}));
    QTest::qWait(0); // the chip that was removed is deleted in the event loop, safely
}

void TestRightSidebar::tagsBoxEditsOfEverySelectedDesignReachTheChips_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("chips");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("remove") << "remove" << QStringList{"blue"} << QStringList{"blue", "green"};
    QTest::newRow("rename") << "rename" << QStringList{"blue", "crimson"}
                            << QStringList{"blue", "crimson", "green"};
    QTest::newRow("remove, undone") << "remove, undone" << QStringList{"blue", "red"}
                                    << QStringList{"blue", "green", "red"};
    QTest::newRow("remove, undone, redone")
        << "remove, undone, redone" << QStringList{"blue"} << QStringList{"blue", "green"};
}

// An edit in the tags box changes the lists of all selected designs and the catalog's list at
// once: the chips and the drop-down show the outcome.
void TestRightSidebar::tagsBoxEditsOfEverySelectedDesignReachTheChips()
{
    QFETCH(QString, edit);
    QFETCH(QStringList, chips);
    QFETCH(QStringList, entries);

    IFileList files;
    // Forty designs: odd ones have only red, even ones blue and red, so red is on all and blue on
    // some.
    for (int i = 0; i < 40; ++i)
        files.append(mCatalog->add(QStringLiteral("/d/%1.pes").arg(i), {},
                                   i % 2 ? QStringList{"red"} : QStringList{"blue", "red"}));
    mCatalog->project->setAllTags({"blue", "green", "red"});
    GUndoStack* stack = mCatalog->project->undoStack();
    stack->clear();
    PropertiesBox box(nullptr, mCatalog->project);
    box.setFiles(files);
    TagWidget* widget = box.tagWidget();
    QCOMPARE(chipTexts(*widget), QStringList({"blue", "red"}));

    TagController controller(mCatalog->project);
    if (edit == "rename") {
        // The macro block is held until the end of this block, so the rename runs as one named
        // undo step.
        auto macro = stack->createMacroBlock("rename tag", true);
        controller.renameTag("red", "crimson");
    } else {
        controller.removeTags({"red"});
    }
    // The row name says whether the edit is then undone and redone.
    if (edit.contains("undone"))
        stack->undo();
    if (edit.contains("redone"))
        stack->redo();

    QCOMPARE(chipTexts(*widget), chips);
    QStringList shownEntries;
    for (int i = 0; i < widget->field()->count(); ++i)
        shownEntries.append(widget->field()->itemText(i));
    // The drop-down lists the catalog's tags in sorted order, so a rename or removal shows there
    // as well.
    QCOMPARE(shownEntries, entries);
    // The first chip is always blue, which only the even designs have.
    QCOMPARE(widget->chips().first()->multiSelect(), TagLabel::SomeFiles);
    QTest::qWait(0); // chips that were removed are deleted in the event loop
}

void TestRightSidebar::untaggedIsRefused()
{
    const IFileList files = mCatalog->addAll({"/d/a.pes"});
    GUndoStack* stack = mCatalog->project->undoStack();
    stack->clear();
    TagWidget widget(mCatalog->project, nullptr);
    widget.setAllTagsList(mCatalog->project->allTagsProp());
    widget.setTagLists({files[0]->tagsProp()});

    // Catches the message box that a refused tag opens, so the test does not block on it.
    BoxCatcher box;
    // Surrounding blanks are trimmed before the check, so this is refused as "<untagged>".
    widget.addTag(" <untagged> ");
    QVERIFY(box.seen);
    QCOMPARE(box.text, QStringLiteral("Error"));
    QCOMPARE(box.informative.trimmed(), QStringLiteral("Tag name not allowed!"));
    QVERIFY(files[0]->tags().isEmpty());
    QVERIFY(!mCatalog->project->allTags().contains("<untagged>"));
    // A refused name leaves no undo step, no record and no catalog entry.
    QCOMPARE(stack->count(), 0);
    QVERIFY(mRecords.isEmpty());
}

void TestRightSidebar::blankTextChangesNothing()
{
    const IFileList files = mCatalog->addAll({"/d/a.pes", "/d/b.pes"});
    GUndoStack* stack = mCatalog->project->undoStack();
    stack->clear();
    TagWidget widget(mCatalog->project, nullptr);
    // No catalog list is given; a blank or empty text is dropped before anything is written.
    widget.setTagLists({files[0]->tagsProp(), files[1]->tagsProp()});
    widget.addTag("   ");
    widget.addTag("");
    QCOMPARE(stack->count(), 0);
    QVERIFY(mRecords.isEmpty());
    QVERIFY(widget.chips().isEmpty());
}

void TestRightSidebar::noSelectionDisablesTheField()
{
    const IFilePtr a = mCatalog->add("/d/a.pes", {}, {"red"});
    TagWidget widget(mCatalog->project, nullptr);
    widget.setTagLists({a->tagsProp()});
    QVERIFY(widget.field()->isEnabled());
    QCOMPARE(widget.chips().size(), 1);
    // An empty list disables the field and removes every chip.
    widget.setTagLists({});
    QVERIFY(!widget.field()->isEnabled());
    QVERIFY(widget.chips().isEmpty());
    // The list given up is no longer followed.
    a->setTags({"red", "blue"});
    QVERIFY(widget.chips().isEmpty());
}

void TestRightSidebar::chipsInLocaleAwareOrder()
{
    const IFilePtr a = mCatalog->add("/d/a.pes", {}, {"tag10", "Zebra", "apple", "tag2", "Éclair"});
    TagWidget widget(mCatalog->project, nullptr);
    widget.setTagLists({a->tagsProp()});
    // Order ignores case and accents and compares the digits in tag names by value, so tag2 comes
    // before tag10.
    QCOMPARE(chipTexts(widget), QStringList({"apple", "Éclair", "tag2", "tag10", "Zebra"}));
    // A tag edited elsewhere (undo, the tag list of the left side bar) refreshes the chips.
    a->setTags({"tag2"});
    QCOMPARE(chipTexts(widget), QStringList({"tag2"}));
}

void TestRightSidebar::tagNamesShowLiterallyInTooltips()
{
    // A tag holding markup characters is shown literally on the chip and escaped inside the bold
    // tooltip text.
    const IFilePtr a = mCatalog->add("/d/a.pes", {}, {"<b>&co"});
    TagWidget widget(mCatalog->project, nullptr);
    widget.setTagLists({a->tagsProp()});
    QCOMPARE(widget.chips().at(0)->text(), QStringLiteral("<b>&co"));
    QCOMPARE(widget.chips().at(0)->label()->toolTip(),
             WidgetHelper::unwrappedRichToolTip(QStringLiteral(
                 "The tag <b>&lt;b&gt;&amp;co</b> is set on all selected files.")));
}

void TestRightSidebar::chipTooltipsShowOnOneLine_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("removeButton");
    // Each row checks the tooltip of either the remove button or the chip's label, with short,
    // accented, long and Japanese tags.
    QTest::newRow("remove, short tag") << "red" << true;
    QTest::newRow("remove, umlaut") << QString::fromUtf8("Vögel") << true;
    QTest::newRow("remove, long tag") << "Weihnachtsbaum im Wohnzimmer" << true;
    QTest::newRow("remove, Japanese tag") << QString::fromUtf8("クリスマスツリー") << true;
    QTest::newRow("state, long tag") << "Weihnachtsbaum im Wohnzimmer" << false;
    QTest::newRow("state, Japanese tag") << QString::fromUtf8("クリスマスツリー") << false;
}

// Shown as Qt shows a tooltip: one line as wide as its text, not a column of single words.
void TestRightSidebar::chipTooltipsShowOnOneLine()
{
    QFETCH(QString, tag);
    QFETCH(bool, removeButton);
    const IFilePtr a = mCatalog->add("/d/a.pes", {}, {tag});
    TagWidget widget(mCatalog->project, nullptr);
    widget.setTagLists({a->tagsProp()});
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TagLabel* chip = widget.chips().at(0);
    // The remove button when the row asks for it, otherwise the label whose tooltip tells whether
    // the tag is on all or some designs.
    QWidget* owner = removeButton ? static_cast<QWidget*>(chip->removeButton()) : chip->label();
    const QString tip = owner->toolTip();
    QVERIFY(tip.contains(tag));
    // Shown at the widget's centre, as Qt would on hover, so the shown label gets Qt's own tooltip
    // layout.
    QToolTip::showText(owner->mapToGlobal(owner->rect().center()), tip, owner);
    QLabel* shown = nullptr;
    QTRY_VERIFY((shown = shownToolTip()));
    // The tooltip's HTML laid out in the shown label's font with no width limit gives the width of
    // a single line.
    QTextDocument document;
    document.setDefaultFont(shown->font());
    document.setHtml(tip);
    const int oneLine = int(std::ceil(document.idealWidth()));
    const int lineHeight = shown->fontMetrics().lineSpacing();
    // Less than two line spacings high means the tooltip is one line.
    QVERIFY2(shown->height() < 2 * lineHeight,
             qPrintable(QStringLiteral("%1 x %2 px for lines of %3 px")
                            .arg(shown->width())
                            .arg(shown->height())
                            .arg(lineHeight)));
    // And at least as wide as that one line, so no word had to move down.
    QVERIFY2(shown->width() >= oneLine,
             qPrintable(QStringLiteral("%1 px for %2 px").arg(shown->width()).arg(oneLine)));
    QToolTip::hideText();
}

// The field is as narrow as the properties box; its list opens wide enough for the longest
// tag and still no narrower than the field.
void TestRightSidebar::dropDownOpensWideEnoughForItsTags()
{
    const QString longest = QStringLiteral("Weihnachtsbaum im Wohnzimmer am Fenster");
    const IFilePtr a = mCatalog->add("/d/a.pes");
    mCatalog->project->setAllTags({"blue", longest, "red"});
    // A plain host widget 160 pixels wide keeps the field narrower than the longest tag.
    QWidget box;
    auto* column = new QVBoxLayout(&box);
    auto* widget = new TagWidget(mCatalog->project, &box);
    column->addWidget(widget);
    widget->setAllTagsList(mCatalog->project->allTagsProp());
    widget->setTagLists({a->tagsProp()});
    box.resize(160, 120);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* field = widget->findChild<QComboBox*>();
    QVERIFY(field);
    // The precondition: the field itself is too narrow for the longest tag.
    QVERIFY(field->width() < field->fontMetrics().horizontalAdvance(longest));
    field->showPopup();
    QAbstractItemView* list = field->view();
    QTRY_VERIFY(list->isVisible());
    const QModelIndex index = field->model()->index(field->findText(longest), 0);
    QVERIFY(index.isValid());
    // The open list's viewport is at least as wide as the longest entry needs.
    QVERIFY2(list->viewport()->width() >= list->sizeHintForIndex(index).width(),
             qPrintable(QStringLiteral("%1 px for %2 px")
                            .arg(list->viewport()->width())
                            .arg(list->sizeHintForIndex(index).width())));
    // The popup window is never narrower than the field it belongs to.
    QVERIFY(list->window()->width() >= field->width());
    field->hidePopup();
}

void TestRightSidebar::addButtonFollowsTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    // The Add button is enabled only when the text holds more than blanks.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "  \t" << false;
    QTest::newRow("text") << "red" << true;
    QTest::newRow("padded text") << " red " << true;
}

void TestRightSidebar::addButtonFollowsTheText()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    const IFilePtr a = mCatalog->add("/d/a.pes");
    TagWidget widget(mCatalog->project, nullptr);
    widget.setTagLists({a->tagsProp()});
    // Disabled while the field is still empty.
    QVERIFY(!widget.addButton()->isEnabled());
    widget.field()->setEditText(text);
    QCOMPARE(widget.addButton()->isEnabled(), enabled);
}

void TestRightSidebar::addingATagScrollsToTheBottom()
{
    const IFilePtr a = mCatalog->add("/d/a.pes");
    PropertiesBox box(nullptr, mCatalog->project);
    // A small box, so its content is taller than the scroll area and the scroll bar has a range.
    box.resize(250, 120);
    box.show();
    box.setFiles({a});
    QScrollBar* bar = box.scrollArea()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(0);
    box.tagWidget()->addTag("red");
    // Scrolling waits for the event loop, so right after the add the bar is still at the top.
    QCOMPARE(bar->value(), 0);
    // It then reaches the bottom, where the new chip is.
    QTRY_COMPARE(bar->value(), bar->maximum());
}

void TestRightSidebar::returnInTheFieldAddsTheTag_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("newTag");

    // Return and keypad Enter both add; typing a tag already in the list, first or later, adds it
    // without making it new.
    QTest::newRow("new tag, Return") << "roses" << int(Qt::Key_Return) << true;
    QTest::newRow("new tag, keypad Enter") << "roses" << int(Qt::Key_Enter) << true;
    QTest::newRow("first entry of the list") << "animals" << int(Qt::Key_Return) << false;
    QTest::newRow("later entry of the list") << "birds" << int(Qt::Key_Return) << false;
}

// Typing a tag and pressing Return is the ordinary way to add it: it activates the field once
// and adds the tag as the Add button would.
void TestRightSidebar::returnInTheFieldAddsTheTag()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(bool, newTag);

    const IFileList files = mCatalog->addAll({"/d/a.pes", "/d/b.pes"});
    mCatalog->project->setAllTags({"animals", "birds"});
    GUndoStack* stack = mCatalog->project->undoStack();
    stack->clear();

    PropertiesBox box(nullptr, mCatalog->project);
    box.setFiles(files);
    TagWidget* widget = box.tagWidget();
    // Counts activations, so the test sees that one key press activates the field exactly once.
    QSignalSpy activated(widget->field(), &QComboBox::textActivated);
    QTest::keyClicks(widget->field(), typed);
    QTest::keyClick(widget->field(), Qt::Key(key));

    // One activation, one undo step and one record: the key adds the tag once, not twice.
    QCOMPARE(activated.size(), 1);
    for (const IFilePtr& file : files)
        QCOMPARE(file->tags(), QStringList({typed}));
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("add tag '%1'").arg(typed));
    // The field is emptied after the add, as it is for the Add button.
    QVERIFY(widget->field()->currentText().isEmpty());
    QCOMPARE(mRecords.size(), 1);
    QCOMPARE(mRecords.first().details.value("newTag"), newTag ? "true" : "false");
}

QY_TEST_MAIN(TestRightSidebar)
#include "test_right_sidebar.moc"
