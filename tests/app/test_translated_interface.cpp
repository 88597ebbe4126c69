#include "app/MainWindow.h"
#include "app/QuilloryApplication.h"
#include "appframe/GFileDialog.h"
#include "appframe/GTranslationLoader.h"
#include "browser/FilterBar.h"
#include "browser/SizeFilterPanel.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"
#include "foundation/GSettings.h"
#include "preview/PreviewCache.h"
#include "support/ComboBoxRoom.h"
#include "support/TempHome.h"
#include "transfer/CatalogExportDialog.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeView>
#include <QtTest>

#include <algorithm>

// The program started in a language shows its own texts, the framework's and Qt's in that
// language, writes counts in that language's notation, keeps the keyboard mnemonics of one
// menu apart, opens its window wide enough for the toolbar's labels and keeps the size filter
// within a laptop's width. Each language starts the program's application object anew with
// "--language=", as a user does: this process in German, a child of it for every other language.
namespace {

const char* const kLanguageVariable = "QY_TEST_LANGUAGE";

QString languageUnderTest()
{
    const QString language = qEnvironmentVariable(kLanguageVariable);
    return language.isEmpty() ? QStringLiteral("de") : language;
}

// The letter after the single "&" of a text, or a null character when it has none.
QChar mnemonic(QString text)
{
    text.remove(QStringLiteral("&&"));
    const int at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

QStringList clashes(const QList<QAction*>& actions, const QString& where)
{
    QHash<QChar, QString> taken;
    QStringList found;
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QChar letter = mnemonic(action->text());
        if (letter.isNull())
            continue;
        if (taken.contains(letter))
            found << QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, taken.value(letter),
                                                               action->text());
        taken.insert(letter, action->text());
    }
    return found;
}

struct Expected
{
    QStringList menuTitles; // File, Edit, Help, where the test names them
    QString cancel;         // Qt's own text
};

QHash<QString, Expected> expectations()
{
    return {
        {"de", {{"&Datei", "&Bearbeiten", "&Hilfe"}, "Abbrechen"}},
        {"ja",
         {{QString::fromUtf8("ファイル(&F)"), QString::fromUtf8("編集(&E)"),
           QString::fromUtf8("ヘルプ(&H)")},
          QString::fromUtf8("キャンセル")}},
        {"es", {{}, "Cancelar"}},
        {"fr", {{}, "Annuler"}},
        {"it", {{}, "Annulla"}},
        {"nl", {{}, "Annuleren"}},
        {"pt_BR", {{}, "Cancelar"}},
    };
}

// The headings of a file dialog's list that their columns cut, measured as the header
// measures them (with room for the sort arrow, which any column may carry).
QStringList cutHeadings(const QTreeView& view)
{
    QStringList cut;
    const QHeaderView* header = view.header();
    for (int column = 0; column < header->count(); ++column) {
        if (header->sectionSize(column) < header->sectionSizeHint(column))
            cut << view.model()->headerData(column, Qt::Horizontal).toString();
    }
    return cut;
}

} // namespace

class TestTranslatedInterface : public QObject
{
    Q_OBJECT

public:
    explicit TestTranslatedInterface(TempHome& home) : mHome(home) {}

private slots:
    void initTestCase()
    {
        QVERIFY(mHome.isValid());
        registerDataModelPrototypes();
        GlobalSettings().setApplicationDataPath(mHome.filePath(QStringLiteral("data")));
    }
    void cleanupTestCase() { PreviewCache::shutdown(); }

    void everyShippedLanguageIsOffered()
    {
        GTranslationLoader* loader = GTranslationLoader::instance();
        QCOMPARE(loader->getAvailableLanguages(),
                 (QStringList{"en", "de", "es", "fr", "it", "ja", "nl", "pt-BR"}));
        for (const QString& language : {"de", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt_BR",
                                        "zh_CN", "zh_TW"}) {
            QVERIFY2(QFile::exists(QStringLiteral(":/pvw_translations/%1.qm").arg(language)),
                     qPrintable(language));
            QVERIFY2(QFile::exists(QStringLiteral(":/pvw_translations/qt_%1.qm").arg(language)),
                     qPrintable(language));
        }
    }

    void systemLanguagesFindTheirCatalogue_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Swiss German") << QStringList{"de-CH"} << "de";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt-BR";
        QTest::newRow("European Portuguese falls to the next") << QStringList{"pt-PT", "it-IT"}
                                                               << "it";
        QTest::newRow("no catalogue: English") << QStringList{"sv-SE", "fi-FI"} << "en";
    }
    void systemLanguagesFindTheirCatalogue()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, expected);
        QCOMPARE(GTranslationLoader::findBestMatchingLanguage(
                     preferred, GTranslationLoader::instance()->getAvailableLanguages()),
                 expected);
    }

    // Runs in this process for German and in a child for every other language.
    void startsInTheChosenLanguage()
    {
        const QString language = languageUnderTest();
        QCOMPARE(GTranslationLoader::instance()->languageCode(), language);
        const Expected expected = expectations().value(language);
        QVERIFY2(!expected.cancel.isEmpty(), qPrintable(language));

        MainWindow window;
        QStringList titles;
        QStringList clashing = clashes(window.menuBar()->actions(), QStringLiteral("menu bar"));
        for (QAction* action : window.menuBar()->actions()) {
            titles << action->text();
            if (QMenu* menu = action->menu())
                clashing << clashes(menu->actions(), action->text());
        }
        QVERIFY2(clashing.isEmpty(), qPrintable(clashing.join('\n')));
        QCOMPARE(titles.size(), 3);
        if (!expected.menuTitles.isEmpty())
            QCOMPARE(titles, expected.menuTitles);
        // Italian keeps "File" and Dutch "Help", but no language keeps all three.
        QVERIFY2(titles != (QStringList{"&File", "&Edit", "&Help"}), qPrintable(titles.join(' ')));

        CatalogExportDialog dialog(&window, 0, 40000, 40000, 0);
        QCOMPARE(dialog.buttons()->button(QDialogButtonBox::Cancel)->text(), expected.cancel);
        // Written as the language writes numbers ("40.000" in German), whatever the system's.
        const QString all = dialog.allButton()->text();
        QVERIFY2(all.contains(QLocale(language).toString(40000)), qPrintable(all));
        if (language == u"de")
            QVERIFY2(all.contains(QStringLiteral("40.000")), qPrintable(all));
        QVERIFY2(!all.startsWith(QStringLiteral("All designs")), qPrintable(all));
    }

    // The folder dialog's list names a folder in the language, and its type and date columns
    // are wide enough for what they show in it and for their headings.
    void folderDialogListsInTheLanguage()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir("sub"));
        QString type, date;
        QStringList cut;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(view);
            QModelIndex sub;
            QVERIFY(QTest::qWaitFor([&] {
                const QModelIndex root = view->rootIndex();
                for (int row = 0; row < view->model()->rowCount(root); ++row) {
                    if (view->model()->index(row, 0, root).data().toString() == u"sub")
                        sub = view->model()->index(row, 0, root);
                }
                return sub.isValid();
            }));
            const QFontMetrics metrics(view->font());
            const int margins =
                2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
            for (int column : {2, 3}) {
                const QString text = sub.siblingAtColumn(column).data().toString();
                (column == 2 ? type : date) = text;
                if (view->header()->sectionSize(column) < metrics.horizontalAdvance(text) + margins)
                    cut << text;
            }
            if (!QTest::qWaitFor([&] { return cutHeadings(*view).isEmpty(); }, 2000))
                cut << cutHeadings(*view);
            dialog->reject();
        });
        GFileDialog::getExistingDirectory(nullptr, "Folder", folder.path(),
                                          QFileDialog::DontUseNativeDialog
                                              | QFileDialog::ShowDirsOnly);
        QVERIFY(!type.isEmpty());
        QVERIFY2(type != u"Folder", qPrintable(type));
        QVERIFY(!date.isEmpty());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    // The file dialog's columns are as wide as the size, type and date they show in the
    // language and as their headings, its side bar as wide as its places, and the dialog wide
    // enough that no column runs off its right edge (as far as the screen goes).
    void fileDialogFitsWhatItShows()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile pdf(folder.filePath(QStringLiteral("catalog.pdf")));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
        // Sparse: the size of a large catalog without its bytes.
        QVERIFY(pdf.resize(qint64(941.5 * 1024 * 1024)));
        pdf.close();
        QStringList cut;
        bool listed = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* sideBar = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
            QVERIFY(view && sideBar);
            const QFontMetrics metrics(view->font());
            const int margins =
                2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
            const auto cutTexts = [&] {
                QStringList found;
                const QModelIndex root = view->rootIndex();
                for (int row = 0; row < view->model()->rowCount(root); ++row) {
                    for (int column : {1, 2, 3}) {
                        const QString text =
                            view->model()->index(row, column, root).data().toString();
                        if (view->header()->sectionSize(column) <
                            metrics.horizontalAdvance(text) + margins)
                            found << text;
                    }
                }
                for (int row = 0; row < sideBar->model()->rowCount(); ++row) {
                    const QModelIndex place = sideBar->model()->index(row, 0);
                    if (sideBar->viewport()->width() < sideBar->sizeHintForIndex(place).width())
                        found << place.data().toString();
                }
                found << cutHeadings(*view);
                const int screen = dialog->screen()->availableGeometry().width();
                if (view->header()->length() > view->viewport()->width() &&
                    dialog->width() < screen)
                    found << QStringLiteral("columns %1 px in %2 px")
                                 .arg(view->header()->length())
                                 .arg(view->viewport()->width());
                return found;
            };
            listed = QTest::qWaitFor([&] {
                const QModelIndex root = view->rootIndex();
                for (int row = 0; row < view->model()->rowCount(root); ++row) {
                    const QModelIndex name = view->model()->index(row, 0, root);
                    if (name.data().toString() == u"catalog.pdf" &&
                        !name.siblingAtColumn(2).data().toString().isEmpty())
                        return true;
                }
                return false;
            });
            // The dialog fits itself to what came in as soon as it is in.
            const bool fitted = QTest::qWaitFor([&] { return cutTexts().isEmpty(); }, 2000);
            cut = fitted ? QStringList() : cutTexts();
            dialog->reject();
        });
        GFileDialog::getOpenFileNames(nullptr, QStringLiteral("Catalog"), folder.path(),
                                      QStringLiteral("PDF (*.pdf)"), nullptr,
                                      QFileDialog::DontUseNativeDialog);
        QVERIFY(listed);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    // The type box of the filter bar shows its longest entry whole in a window as narrow as
    // it goes: "any" runs long in some languages.
    void typeBoxShowsItsLongestEntry()
    {
        GSettings().remove(QStringLiteral("windowSettings"));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(window.minimumSizeHint());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto* bar = window.findChild<FilterBar*>();
        QVERIFY(bar);
        QComboBox* types = bar->form().fileTypeCombobox;
        QCOMPARE(types->itemText(0), SizeFilterPanel::anyText());
        const QString cut = comboBoxCutsAnEntry(types);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    // The window opens wide enough for every item of its toolbar: none waits behind the
    // toolbar's extension button, however long the language's labels.
    void toolbarShowsEveryItem_data()
    {
        QTest::addColumn<bool>("keptSize");
        QTest::newRow("first start") << false;
        // The language was chosen in the preferences of a session in English, whose window
        // kept its usual first size.
        QTest::newRow("size kept from an English session") << true;
    }
    void toolbarShowsEveryItem()
    {
        QFETCH(bool, keptSize);
        GSettings().remove(QStringLiteral("windowSettings"));
        if (keptSize) {
            MainWindow before;
            before.show();
            QVERIFY(QTest::qWaitForWindowExposed(&before));
            before.resize(1024, 700);
            before.saveWindowState(QString());
        }
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* toolbar = window.findChild<QToolBar*>(QStringLiteral("nativeToolBar"));
        QVERIFY(toolbar);
        QStringList hidden;
        for (QAction* action : toolbar->actions()) {
            QWidget* item = toolbar->widgetForAction(action);
            if (action->isVisible() && item && !item->isVisible())
                hidden << (action->iconText().isEmpty() ? item->objectName() : action->iconText());
        }
        QVERIFY2(hidden.isEmpty(), qPrintable(QStringLiteral("%1 px: %2")
                                                  .arg(window.width())
                                                  .arg(hidden.join(QStringLiteral(", ")))));
    }

    // A toolbar button's tooltip reads as its label: no mnemonic such as "(A)" that a
    // translation puts after the menu text.
    void toolbarTooltipsCarryNoMnemonic()
    {
        MainWindow window;
        auto* toolbar = window.findChild<QToolBar*>(QStringLiteral("nativeToolBar"));
        QVERIFY(toolbar);
        static const QRegularExpression mnemonic(QStringLiteral("\\([A-Za-z]\\)"));
        for (QAction* action : toolbar->actions()) {
            QWidget* item = toolbar->widgetForAction(action);
            if (!item || action->isSeparator() || action->text().isEmpty())
                continue;
            QVERIFY2(!item->toolTip().contains(mnemonic), qPrintable(item->toolTip()));
        }
    }

    // Opening the size filter does not widen a window of a usual laptop width: the panel
    // breaks its line where its labels are long, in every language.
    void sizeFilterFitsTheWindow()
    {
        GSettings().remove(QStringLiteral("windowSettings"));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int laptopWidth = 1280;
        window.resize(laptopWidth, 800);
        QTRY_COMPARE(window.width(), laptopWidth);
        auto* bar = window.findChild<FilterBar*>();
        QVERIFY(bar);
        bar->toggleSizePanel();
        SizeFilterPanel* panel = bar->sizePanel();
        QTRY_VERIFY(panel->isVisible());
        QTRY_VERIFY(!panel->geometry().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY2(window.minimumSizeHint().width() <= laptopWidth,
                 qPrintable(QString::number(window.minimumSizeHint().width())));
        QCOMPARE(window.width(), laptopWidth);
        // Every box, label and the check box inside the panel, none cut off at either side.
        const QRect inside = panel->rect();
        for (QWidget* child : panel->findChildren<QWidget*>()) {
            if (!child->isVisible())
                continue;
            const QRect area(child->mapTo(panel, QPoint(0, 0)), child->size());
            QVERIFY2(inside.contains(area), qPrintable(child->objectName()));
            QVERIFY2(child->width() >= child->minimumSizeHint().width(),
                     qPrintable(child->objectName()));
        }
        QVERIFY(panel->mapTo(&window, QPoint(panel->width(), 0)).x() <= window.width());
    }

    void everyOtherLanguageStartsInItself_data()
    {
        QTest::addColumn<QString>("language");
        if (qEnvironmentVariableIsSet(kLanguageVariable))
            return; // a child tests its own language only
        for (const QString& language : {"ja", "es", "fr", "it", "nl", "pt_BR", "en"})
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyOtherLanguageStartsInItself()
    {
        QFETCH(QString, language);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kLanguageVariable), language);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // English has no translated texts of its own to look for; its window is tested all
        // the same.
        QStringList functions = {QStringLiteral("toolbarShowsEveryItem"),
                                 QStringLiteral("toolbarTooltipsCarryNoMnemonic"),
                                 QStringLiteral("sizeFilterFitsTheWindow"),
                                 QStringLiteral("fileDialogFitsWhatItShows"),
                                 QStringLiteral("typeBoxShowsItsLongestEntry")};
        if (language != u"en")
            functions = QStringList{QStringLiteral("startsInTheChosenLanguage"),
                                    QStringLiteral("folderDialogListsInTheLanguage")}
                        + functions;
        child.start(QCoreApplication::applicationFilePath(), functions);
        QVERIFY(child.waitForFinished(120000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAll().constData());
    }

private:
    TempHome& mHome;
};

QY_TEST_MAIN_FUNCTION(TestTranslatedInterface)
{
    // The program's application object as a user starts it with a language on the command
    // line; the test's own arguments stay Qt Test's.
    TempHome home;
    QByteArray option = "--language=" + languageUnderTest().toUtf8();
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(option.data());
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    QuilloryApplication app(count, arguments.data(), true);
    TestTranslatedInterface test(home);
    return QTest::qExec(&test, argc, argv);
}

#include "test_translated_interface.moc"
