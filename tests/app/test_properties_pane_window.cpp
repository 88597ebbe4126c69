// The Properties pane of the program's window, for designs picked in the grid with the keys:
// what it says of a design that cannot be read, its tag field beside many tags, and the size
// notation after another language was chosen in the preferences.
#include "app/MainWindow.h"
#include "app/PreferencesDialog.h"
#include "app/QuilloryApplication.h"
#include "app/Ui_PreferencesDialog.h"
#include "window_fixture.h"

#include "appframe/GTranslationLoader.h"
#include "browser/CenterView.h"
#include "browser/EmbroideryGridModel.h"
#include "browser/GridListView.h"
#include "browser/PreviewBrowser.h"
#include "browser/PropertiesBox.h"
#include "browser/RightSidebar.h"
#include "browser/TagLabel.h"
#include "browser/TagWidget.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/GlobalSettings.h"
#include "catalog/IFilterModel.h"
#include "catalog/ISelectionModel.h"
#include "catalog/Project.h"
#include "foundation/GSettings.h"
#include "preview/PreviewCache.h"
#include "support/ShownLabelTexts.h"
#include "support/TempHome.h"
#include "support/UnreadableFile.h"
#include "tests/appframe/modalbox_fixture.h"
#include "tests/preview/preview_fixture.h"
#include "support/main/TestMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

#include <cerrno>

namespace {

QStringList numberedTags(int count)
{
    QStringList tags;
    for (int i = 1; i <= count; ++i)
        tags.append(QStringLiteral("tag number %1").arg(i));
    return tags;
}

} // namespace

class TestPropertiesPaneWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(mHome.isValid());
        registerDataModelPrototypes();
    }
    void init() { mDesigns = windowtest::freshFolders(mHome, ++mRun); }
    void cleanup() { windowtest::closeWindow(mWindow); }
    void cleanupTestCase() { PreviewCache::shutdown(); }

    // A design that cannot be read shows its file's name, "-" for what no read told, and why
    // it cannot be read in the words of its tile's tooltip; the design beside it shows its
    // values and no such words.
    void unreadableDesignSaysWhatIsKnownAndWhy()
    {
        pvtest::writeFile(mDesigns + QStringLiteral("/a-rose.dst"), pvtest::dstDesign(40, 1));
        QString why;
        if (!makeUnreadableFile(mDesigns + QStringLiteral("/b-locked.dst"),
                                pvtest::dstDesign(40, 2), &why))
            QSKIP(qPrintable(why));
        openWindowOnTheDesigns(2);

        QTest::keyClick(grid(), Qt::Key_End);
        QTRY_COMPARE(selectedNames(), QStringList{QStringLiteral("b-locked.dst")});
        const QString note = QStringLiteral("Cannot be read: ") + qt_error_string(EACCES);
        QTRY_VERIFY_WITH_TIMEOUT(shownLabelTexts(*box()).contains(note), 20000);
        QCOMPARE(tiles()->index(1).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("b-locked.dst\n") + note);
        QCOMPARE(box()->fileValue()->text(), QStringLiteral("b-locked.dst"));
        for (QLabel* value :
             {box()->nameValue(), box()->sizeValue(), box()->stitchesValue(), box()->colorsValue()}) {
            QVERIFY(value->isVisible());
            QCOMPARE(value->text(), QStringLiteral("-"));
        }

        QTest::keyClick(grid(), Qt::Key_Home);
        QTRY_COMPARE(selectedNames(), QStringList{QStringLiteral("a-rose.dst")});
        const IFilePtr rose = tiles()->fileAt(0);
        QTRY_VERIFY(rose->stitchCount() > 0);
        QCOMPARE(box()->stitchesValue()->text(), QLocale().toString(rose->stitchCount()));
        QVERIFY(!shownLabelTexts(*box()).contains(note));
        QVERIFY(box()->sizeValue()->text().endsWith(QStringLiteral("mm")));
    }

    void tagFieldStaysInView_data()
    {
        QTest::addColumn<int>("tags");
        QTest::newRow("3 tags") << 3;
        QTest::newRow("8 tags") << 8;
        QTest::newRow("20 tags") << 20;
        QTest::newRow("100 tags") << 100;
    }
    // At the window's first size, a design with many tags shows its file's name at the top of
    // the Properties pane and the tag field whole below the chips, before and after a tag is
    // typed in; a few tags show without scrolling.
    void tagFieldStaysInView()
    {
        QFETCH(int, tags);
        pvtest::writeFile(mDesigns + QStringLiteral("/rose.dst"), pvtest::dstDesign(40, 1));
        openWindowOnTheDesigns(1);
        const IFilePtr file = project()->files().first();
        const QStringList names = numberedTags(tags);
        project()->setAllTags(names);
        file->setTags(names);

        QTest::keySequence(grid(), QKeySequence::SelectAll);
        QTRY_COMPARE(selectedNames(), QStringList{QStringLiteral("rose.dst")});
        TagWidget* editor = box()->tagWidget();
        QTRY_COMPARE(editor->chips().size(), tags);
        // Laid out: the chips, wider than half the pane, stand one to a row.
        QTRY_VERIFY(editor->chips().last()->y() > editor->chips().first()->y());
        QTRY_VERIFY(tagFieldShowsWhole());
        QVERIFY(showsWhole(box()->fileValue()));
        if (tags <= 3) {
            for (QWidget* chip : editor->chips())
                QTRY_VERIFY(showsWhole(chip));
        }

        QTest::keyClicks(editor->field(), QStringLiteral("one more"));
        QTest::keyClick(editor->field(), Qt::Key_Return);
        QCOMPARE(file->tags().size(), tags + 1);
        QTRY_COMPARE(editor->chips().size(), tags + 1);
        QTRY_VERIFY(editor->chips().last()->y() > editor->chips().first()->y());
        QTRY_VERIFY(tagFieldShowsWhole());
    }

    // With inches on, choosing another language in the preferences leaves one notation of
    // sizes in the window: the selected design's Properties and the grid's tiles write them
    // alike, in the notation of the language chosen.
    void oneSizeNotationAfterALanguageChoice()
    {
        pvtest::writeFile(mDesigns + QStringLiteral("/rose.dst"), pvtest::dstDesign(40, 1));
        openWindowOnTheDesigns(1);
        QTest::keySequence(grid(), QKeySequence::SelectAll);
        QTRY_COMPARE(selectedNames(), QStringList{QStringLiteral("rose.dst")});
        QTRY_VERIFY(project()->files().first()->designSize().width() > 0);

        const QString language = GTranslationLoader::instance()->languageCode();
        {
            PreferencesDialog dialog(mWindow);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QCheckBox* imperial = dialog.ui()->useImperialUnits;
            imperial->setFocus();
            QTest::keyClick(imperial, Qt::Key_Space);
            QVERIFY(GlobalSettings().imperialUnits());
            QCOMPARE(box()->sizeValue()->text(), tileSizeText());

            ModalBoxWatcher boxes;
            QComboBox* languages = dialog.ui()->languageComboBox;
            languages->setFocus();
            // The last entry, Japanese, writes "×" between width and height.
            QTest::keyClick(languages, Qt::Key_End);
            QTRY_COMPARE(boxes.seen.size(), 1);
        }
        const QString shown = box()->sizeValue()->text();
        const QString tile = tileSizeText();
        GSettings().setUiLanguage(QString());
        GTranslationLoader::instance()->switchLanguage(language);
        GlobalSettings().setImperialUnits(false);
        QVERIFY2(tile.contains(QChar(0x00d7)), qPrintable(tile));
        QCOMPARE(shown, tile);
    }

private:
    void openWindowOnTheDesigns(int count)
    {
        mWindow = new MainWindow;
        mWindow->show();
        QApplication::setActiveWindow(mWindow);
        QVERIFY(QTest::qWaitForWindowActive(mWindow));
        mWindow->addFolders({mDesigns});
        mWindow->filterSelectionModel()->filter()->setDirectory(mDesigns);
        QTRY_COMPARE(tiles()->rowCount(), count);
        // The keys move among the tiles once they are laid out.
        QAbstractItemView* view = mWindow->centerView()->previewBrowser()->view();
        QTRY_VERIFY(view->visualRect(tiles()->index(count - 1)).isValid());
    }
    // The grid with the focus, in the active window: where the keys that pick a design go.
    QWidget* grid() const { return windowtest::focusedGrid(mWindow); }
    EmbroideryGridModel* tiles() const { return mWindow->centerView()->previewBrowser()->model(); }
    PropertiesBox* box() const { return mWindow->rightSidebar()->propertiesBox(); }
    Project* project() const { return mWindow->project().data(); }
    QStringList selectedNames() const
    {
        QStringList names;
        for (const IFilePtr& file : mWindow->filterSelectionModel()->selection()->selectedFiles())
            names.append(QFileInfo(file->absoluteFilePath()).fileName());
        return names;
    }
    QString tileSizeText() const
    {
        return tiles()->index(0).data(EmbroideryGridModel::SizeTextRole).toString();
    }
    // Whether all of the widget shows in the Properties pane, inside the window.
    bool showsWhole(QWidget* widget) const
    {
        if (!widget->isVisible())
            return false;
        const QRect rect(QPoint(0, 0), widget->size());
        const QWidget* pane = box()->scrollArea()->viewport();
        const QRect inPane(widget->mapTo(pane, QPoint(0, 0)), widget->size());
        const QRect inWindow(widget->mapTo(mWindow, QPoint(0, 0)), widget->size());
        return pane->rect().contains(inPane) && mWindow->rect().contains(inWindow) &&
               widget->visibleRegion().boundingRect() == rect;
    }

    // The tag field shows whole, and no chip is drawn over it.
    bool tagFieldShowsWhole() const
    {
        QWidget* field = box()->tagWidget()->field();
        if (!showsWhole(field))
            return false;
        const QRect fieldInWindow(field->mapTo(mWindow, QPoint(0, 0)), field->size());
        for (TagLabel* chip : box()->tagWidget()->chips()) {
            const QRegion shown =
                chip->visibleRegion().translated(chip->mapTo(mWindow, QPoint(0, 0)));
            if (shown.intersects(fieldInWindow))
                return false;
        }
        return true;
    }

    TempHome mHome;
    QPointer<MainWindow> mWindow;
    QString mDesigns;
    int mRun = 0;
};

QY_TEST_MAIN_FUNCTION(TestPropertiesPaneWindow)
{
    QuilloryApplication app(argc, argv, true);
    TestPropertiesPaneWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_properties_pane_window.moc"
