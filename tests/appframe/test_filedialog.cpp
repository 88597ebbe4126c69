/*
 * Checks GFileDialog: the filter string and default suffix it builds from a KeyValueList of
 * extensions and descriptions, and how its save and open functions set up a QFileDialog. The save
 * test swaps in a dialog runner and a result observer through static setters and clears them
 * afterwards, so later tests open real dialogs. The language test opens real non-native dialogs,
 * reads their list through whileOpen and shownIn while the modal loop runs, and compares sizes and
 * dates with the chosen locale's formats.
 */
#include "appframe/GFileDialog.h"
#include "support/main/TestMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <functional>

using Types = KeyValueList<QString>;

namespace {

// What the open file dialog's list shows in a column, by name; empty while the name is not
// listed yet.
QString shownIn(const QFileDialog& dialog, const QString& name, int column)
{
    // The child named treeView is the list of Qt's own non-native dialog; if none is found, the
    // function gives an empty string.
    const auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view || !view->model())
        return QString();
    const QAbstractItemModel* model = view->model();
    // Only rows under the root index, the folder being shown, are searched; column 0 holds the
    // name, and the test below reads column 1 for size and column 3 for date.
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        if (model->index(row, 0, root).data().toString() == name)
            return model->index(row, column, root).data().toString();
    }
    return QString();
}

// Runs while the next modal file dialog is open, then closes it.
void whileOpen(QObject* context, std::function<void(QFileDialog&)> look)
{
    // A zero-delay timer fires only once control reaches an event loop, here the modal loop of the
    // dialog the caller opens next, so by then that dialog is the active modal widget.
    QTimer::singleShot(0, context, [look = std::move(look)] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        look(*dialog);
        // Rejecting ends the modal loop so that the caller's dialog function returns and the test
        // goes on.
        dialog->reject();
    });
}

} // namespace

class TestFileDialog : public QObject
{
    Q_OBJECT
private slots:
    void filter_data()
    {
        QTest::addColumn<Types>("types");
        QTest::addColumn<bool>("allFiles");
        QTest::addColumn<bool>("allKnown");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        Types pdf;
        pdf.append(".pdf", "PDF Files");
        Types ab;
        ab.append(".a", "A");
        ab.append(".b", "B");
        Types twice;
        twice.append(".dst", "Tajima");
        twice.append(".dst", "Tajima DST");
        Types noDot;
        noDot.append("qkl", "Catalog");
        // Expected filters put the description before the pattern in brackets and join entries
        // with ;;. With one type the all-known entry is left out even when asked for; the default
        // suffix is the first extension without its dot.
        QTest::newRow("one type, no extras") << pdf << false << false << "PDF Files (*.pdf)" << "pdf";
        QTest::newRow("one type: no all-known entry") << pdf << false << true << "PDF Files (*.pdf)" << "pdf";
        QTest::newRow("two types, both extras")
            << ab << true << true << "All known types (*.a *.b);;A (*.a);;B (*.b);;All files (*)" << "a";
        // With no types and no all-files entry, both the filter and the suffix are empty.
        QTest::newRow("empty list shows every file") << Types() << false << true << "" << "";
        QTest::newRow("empty list, all files") << Types() << true << true << "All files (*)" << "";
        // Appending the same key again makes both entries carry the later description.
        QTest::newRow("key appended twice, last value")
            << twice << false << false << "Tajima DST (*.dst);;Tajima DST (*.dst)" << "dst";
        QTest::newRow("extension without dot kept whole") << noDot << false << false << "Catalog (*qkl)" << "qkl";
    }
    void filter()
    {
        QFETCH(Types, types);
        QFETCH(bool, allFiles);
        QFETCH(bool, allKnown);
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QCOMPARE(GFileDialog::buildFilterFromMap(types, allFiles, allKnown), filter);
        QCOMPARE(GFileDialog::defaultSuffix(types), suffix);
    }

    void saveDialogSetupAndNormalForm()
    {
        Types pdf;
        pdf.append(".pdf", "PDF Files");
        QList<bool> told;
        // The observer records whether each call got a name: the first call below returns a path
        // and the second an empty string, hence {true, false}.
        GFileDialog::setResultObserver([&](bool chosen) { told << chosen; });
        QString seenSuffix, seenFilter;
        bool saving = false;
        GFileDialog::setSaveDialogRunner([&](QFileDialog& d) {
            seenSuffix = d.defaultSuffix();
            seenFilter = d.nameFilters().join(";;");
            saving = d.acceptMode() == QFileDialog::AcceptSave;
            return QString::fromUtf8("/tmp/Cafe\xcc\x81.pdf"); // e + combining acute
        });
        const QString result = GFileDialog::getSaveFileName(nullptr, "Export", "/tmp", pdf, false, false);
        // The runner's name and the expected one are different byte sequences, so getSaveFileName
        // must rewrite the returned name into another Unicode form.
        QCOMPARE(result, QString::fromUtf8("/tmp/Caf\xc3\xa9.pdf"));
        QCOMPARE(seenSuffix, QStringLiteral("pdf"));
        QCOMPARE(seenFilter, QStringLiteral("PDF Files (*.pdf)"));
        QVERIFY(saving);

        // A runner that returns an empty string acts as a cancelled dialog, and the call must then
        // give an empty string.
        GFileDialog::setSaveDialogRunner([](QFileDialog&) { return QString(); });
        QVERIFY(GFileDialog::getSaveFileName(nullptr, "Export", "/tmp", pdf, true, true).isEmpty());
        QCOMPARE(told, (QList<bool>{true, false}));
        GFileDialog::setResultObserver({});
        GFileDialog::setSaveDialogRunner({});
    }

    // With a language chosen apart from the system's, every kind of dialog writes the sizes and
    // dates of its list in that language's formats, as the rest of the interface does.
    void listFollowsTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("listsFiles");
        QTest::newRow("save") << "save" << true;
        QTest::newRow("open one") << "open" << true;
        QTest::newRow("open several") << "open several" << true;
        QTest::newRow("folder") << "folder" << false;
    }
    void listFollowsTheChosenLanguage()
    {
        QFETCH(QString, kind);
        QFETCH(bool, listsFiles);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir("sub"));
        // 17800 bytes make a size of about 17.38 KiB, whose decimal separator differs between the
        // locales compared below.
        QFile design(folder.filePath("design.pes"));
        QVERIFY(design.open(QIODevice::WriteOnly));
        design.write(QByteArray(17800, 'x'));
        design.close();
        const QFileInfo designInfo(design.fileName());
        const QFileInfo subInfo(folder.filePath("sub"));

        const QLocale system = QLocale::system();
        // German is chosen, or French when the system already uses German, so the chosen language
        // never equals the system's.
        const QLocale chosen(system.language() == QLocale::German ? QLocale::French
                                                                   : QLocale::German);
        const QString size = chosen.formattedDataSize(designInfo.size());
        const QString designDate = chosen.toString(designInfo.lastModified(), QLocale::ShortFormat);
        const QString subDate = chosen.toString(subInfo.lastModified(), QLocale::ShortFormat);
        // Otherwise the system's formats would pass for the chosen ones.
        QVERIFY(size != system.formattedDataSize(designInfo.size()));
        QVERIFY(subDate != system.toString(subInfo.lastModified(), QLocale::ShortFormat));

        // The default locale is set before the dialog opens and restored only after it closes, so
        // the dialog builds its texts with it.
        QLocale::setDefault(chosen);
        QString shownSize, shownDesignDate, shownSubDate;
        whileOpen(this, [&](QFileDialog& dialog) {
            // The list fills in after the dialog opens, so each name is waited for before its
            // columns are read.
            QVERIFY(QTest::qWaitFor([&] { return !shownIn(dialog, "sub", 0).isEmpty(); }));
            shownSubDate = shownIn(dialog, "sub", 3);
            if (listsFiles) {
                QVERIFY(QTest::qWaitFor([&] { return !shownIn(dialog, "design.pes", 0).isEmpty(); }));
                shownSize = shownIn(dialog, "design.pes", 1);
                shownDesignDate = shownIn(dialog, "design.pes", 3);
            }
        });
        // Qt's own dialog is forced because shownIn reads its tree view.
        const QFileDialog::Options options = QFileDialog::DontUseNativeDialog;
        Types designs;
        designs.append(".pes", "Brother");
        // The folder dialog shows directories only, so only sub is listed; that is why the folder
        // row sets listsFiles to false.
        if (kind == "save")
            GFileDialog::getSaveFileName(nullptr, "Save", folder.path(), designs, true, false, options);
        else if (kind == "open")
            GFileDialog::getOpenFileName(nullptr, "Open", folder.path(), designs, true, false, options);
        else if (kind == "open several")
            GFileDialog::getOpenFileNames(nullptr, "Open", folder.path(), designs, true, false, options);
        else
            GFileDialog::getExistingDirectory(nullptr, "Folder", folder.path(),
                                              options | QFileDialog::ShowDirsOnly);
        QLocale::setDefault(system);

        QCOMPARE(shownSubDate, subDate);
        if (listsFiles) {
            QCOMPARE(shownSize, size);
            QCOMPARE(shownDesignDate, designDate);
        }
    }
};

QY_TEST_MAIN(TestFileDialog)
#include "test_filedialog.moc"
