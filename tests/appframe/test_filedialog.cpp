#include "appframe/GFileDialog.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QtTest>

using Types = KeyValueList<QString>;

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
        QTest::newRow("one type, no extras") << pdf << false << false << "PDF Files (*.pdf)" << "pdf";
        QTest::newRow("one type: no all-known entry") << pdf << false << true << "PDF Files (*.pdf)" << "pdf";
        QTest::newRow("two types, both extras")
            << ab << true << true << "All known types (*.a *.b);;A (*.a);;B (*.b);;All files (*)" << "a";
        QTest::newRow("empty list shows every file") << Types() << false << true << "" << "";
        QTest::newRow("empty list, all files") << Types() << true << true << "All files (*)" << "";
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
        QCOMPARE(result, QString::fromUtf8("/tmp/Caf\xc3\xa9.pdf"));
        QCOMPARE(seenSuffix, QStringLiteral("pdf"));
        QCOMPARE(seenFilter, QStringLiteral("PDF Files (*.pdf)"));
        QVERIFY(saving);

        GFileDialog::setSaveDialogRunner([](QFileDialog&) { return QString(); });
        QVERIFY(GFileDialog::getSaveFileName(nullptr, "Export", "/tmp", pdf, true, true).isEmpty());
        QCOMPARE(told, (QList<bool>{true, false}));
        GFileDialog::setResultObserver({});
        GFileDialog::setSaveDialogRunner({});
    }
};

QY_TEST_MAIN(TestFileDialog)
#include "test_filedialog.moc"
