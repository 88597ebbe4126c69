#include "catalog_export_fixture.h"

#include "appframe/GFileDialog.h"
#include "foundation/Contexts.h"
#include "foundation/OnboardingHook.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"
#include "catalog/controller/ProjectController.h"
#include "foundation/Metrics.h"
#include "foundation/SystemInquiry.h"
#include "preview/PreviewCache.h"
#include "transfer/CatalogExportController.h"

#include "foundation/Contexts.h"
#include "foundation/OnboardingHook.h"
#include "transfer/CatalogExportDialog.h"

#include "support/FileSizeLimit.h"
#include "support/RecordingProgress.h"
#include "support/TempHome.h"
#include "support/embroidery/builders.h"
#include "support/main/TestMain.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace catalogtest;

namespace {

// "name" is a readable 30 by 20 mm design, "!name" a file no reader understands.
void writeDesigns(const QString& folder, const QStringList& designs)
{
    QDir().mkpath(folder);
    for (const QString& entry : designs) {
        if (entry.startsWith(QLatin1Char('!')))
            writeFile(folder + QLatin1Char('/') + entry.mid(1), QByteArray("not a design at all"));
        else
            writeFile(folder + QLatin1Char('/') + entry, dstRectangle(30, 20));
    }
}

ModalAnswers::Handler answerDialog(int scope, int pageSize, bool accept = true)
{
    return [=](QWidget* widget) {
        auto* dialog = qobject_cast<CatalogExportDialog*>(widget);
        if (!dialog)
            return;
        QList<QRadioButton*> buttons{dialog->allButton(), dialog->visibleButton(),
                                     dialog->selectedButton()};
        buttons.at(scope)->setChecked(true);
        dialog->pageSizeCombo()->setCurrentIndex(dialog->pageSizeCombo()->findData(pageSize));
        if (accept)
            dialog->buttons()->buttons().first()->click();
        else
            dialog->reject();
    };
}

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestCatalogExportController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void dialogChoices_data();
    void dialogChoices();
    void dialogCountsAreGrouped();
    void dialogPaperSize_data();
    void dialogPaperSize();

    void writeAtomically_data();
    void writeAtomically();
    void fileCountBuckets_data();
    void fileCountBuckets();

    void exportOutcomes_data();
    void exportOutcomes();
    void exportFailureIsShown_data();
    void exportFailureIsShown();
    void cancelling_data();
    void cancelling();
    void pathSuggestions();
    void printing_data();
    void printing();

private:
    // A catalog of the designs in a fresh folder, with the controller that exports it.
    void openLibrary(const QStringList& designs);
    QString designsFolder() const { return mHome->filePath(QStringLiteral("lib%1").arg(mRun)); }

    std::unique_ptr<TempHome> mHome;
    int mRun = 0;
    std::unique_ptr<QWidget> mWindow;
    std::unique_ptr<ProjectController> mProjectController;
    RecordingProgress mProgress;
    std::unique_ptr<CatalogExportController> mExporter;
    QList<QPair<QString, QMap<QString, QString>>> mOnboarding;
    QList<QPair<QString, QJsonObject>> mMetrics;
    int mSaveDialogs = 0;
    QString mSuggested;
    QString mChosenPath;
};

void TestCatalogExportController::initTestCase()
{
    registerDataModelPrototypes();
    mHome = std::make_unique<TempHome>();
    Metrics::createInstance(QStringLiteral("12345678"));
    Metrics::instance()->setTrackingEnabled(true);
    Metrics::setEventObserver([this](const QString& name, const QJsonObject& properties) {
        if (name == QLatin1String("save as pdf") || name == QLatin1String("print catalog"))
            mMetrics.append({name, properties});
    });
}

void TestCatalogExportController::init()
{
    ++mRun;
    GlobalSettings settings;
    settings.setApplicationDataPath(mHome->filePath(QStringLiteral("data%1").arg(mRun)));
    settings.remove(QStringLiteral("catalogPageSize"));
    settings.remove(QStringLiteral("lastCatalogPdfPath"));
    mOnboarding.clear();
    mMetrics.clear();
    mProgress.clear();
    mProgress.setAbortState(0);
    mSaveDialogs = 0;
    mSuggested.clear();
    mChosenPath = mHome->filePath(QStringLiteral("out%1/catalog.pdf").arg(mRun));
    GFileDialog::setSaveDialogRunner([this](QFileDialog& dialog) {
        ++mSaveDialogs;
        mSuggested = dialog.selectedFiles().value(0);
        return mChosenPath;
    });
}

void TestCatalogExportController::cleanup()
{
    OnboardingHook::setRecorder({});
    mExporter.reset();
    mProjectController.reset();
    mWindow.reset();
    GFileDialog::setSaveDialogRunner({});
    CatalogExportController::setPrintDialogRunner({});
    PreviewCache::instance()->stopSweeper();
}

void TestCatalogExportController::cleanupTestCase()
{
    Metrics::setEventObserver({});
    Metrics::deleteInstance();
    PreviewCache::shutdown();
}

void TestCatalogExportController::openLibrary(const QStringList& designs)
{
    writeDesigns(designsFolder(), designs);
    mWindow = std::make_unique<QWidget>();
    mProjectController = std::make_unique<ProjectController>();
    mProjectController->setProgressAbortListener(&mProgress);
    mProjectController->loadOrCreateProject();
    mProjectController->addDirectories({designsFolder()});
    PreviewCache::instance()->stopSweeper();
    mExporter = std::make_unique<CatalogExportController>(
        mWindow.get(), mProjectController->project(), mProjectController->selectionModel(),
        mProjectController.get(), &mProgress);
    OnboardingHook::setRecorder([this](const QString& context, const QString& action,
                                       const QMap<QString, QString>& details) {
        if (context == Contexts::Application)
            mOnboarding.append({action, details});
    });
    mProgress.clear();
}

void TestCatalogExportController::dialogChoices_data()
{
    QTest::addColumn<int>("all");
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("visibleShown");
    QTest::addColumn<bool>("selectedEnabled");
    QTest::addColumn<int>("preselected"); // scope

    QTest::newRow("no selection, no filter") << 12 << 12 << 0 << false << false << 0;
    QTest::newRow("filter active") << 12 << 5 << 0 << true << false << 1;
    QTest::newRow("selection wins over the filter") << 12 << 5 << 3 << true << true << 2;
    QTest::newRow("selection without filter") << 12 << 12 << 1 << false << true << 2;
    QTest::newRow("filter shows nothing") << 12 << 0 << 0 << true << false << 0;
    QTest::newRow("empty catalog") << 0 << 0 << 0 << false << false << 0;
}

void TestCatalogExportController::dialogChoices()
{
    QFETCH(int, all);
    QFETCH(int, visible);
    QFETCH(int, selected);
    QFETCH(bool, visibleShown);
    QFETCH(bool, selectedEnabled);
    QFETCH(int, preselected);

    CatalogExportDialog dialog(nullptr, CatalogExportPdf, all, visible, selected);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Export Catalog"));
    QCOMPARE(dialog.allButton()->text(), QStringLiteral("All designs (%1)").arg(all));
    QCOMPARE(dialog.visibleButton()->text(), QStringLiteral("Currently visible designs (%1)").arg(visible));
    QCOMPARE(dialog.selectedButton()->text(), QStringLiteral("Selected designs (%1)").arg(selected));
    QCOMPARE(!dialog.visibleButton()->isHidden(), visibleShown);
    QCOMPARE(dialog.selectedButton()->isEnabled(), selectedEnabled);
    QCOMPARE(int(dialog.config().scope), preselected);
    QVERIFY(dialog.config().overview);
    QCOMPARE(dialog.buttons()->buttons().first()->text(), QStringLiteral("Save PDF"));

    CatalogExportDialog printing(nullptr, CatalogExportPrint, all, visible, selected);
    QStringList texts;
    for (QAbstractButton* button : printing.buttons()->buttons())
        texts << button->text();
    QVERIFY(texts.contains(QStringLiteral("Print")));
}

void TestCatalogExportController::dialogCountsAreGrouped()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CatalogExportDialog dialog(nullptr, CatalogExportPdf, 40000, 1500, 2);
    const QStringList texts{dialog.allButton()->text(), dialog.visibleButton()->text(),
                            dialog.selectedButton()->text()};
    QLocale::setDefault(before);
    QCOMPARE(texts, (QStringList{"All designs (40,000)", "Currently visible designs (1,500)",
                                 "Selected designs (2)"}));
}

void TestCatalogExportController::dialogPaperSize_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("choose");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("storedAfter");

    QTest::newRow("stored Letter, accepted") << QVariant(0) << "US Letter" << 7 << true << 7;
    QTest::newRow("stored A4, accepted") << QVariant(7) << "A4" << 0 << true << 0;
    QTest::newRow("cancel keeps the stored size") << QVariant(7) << "A4" << 0 << false << 7;
    QTest::newRow("not offered shows A4") << QVariant(3) << "A4" << 0 << false << 3;
}

void TestCatalogExportController::dialogPaperSize()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QFETCH(int, choose);
    QFETCH(bool, accept);
    QFETCH(int, storedAfter);

    GlobalSettings().setValue("catalogPageSize", stored);
    CatalogExportDialog dialog(nullptr, CatalogExportPdf, 3, 3, 0);
    QComboBox* combo = dialog.findChild<QComboBox*>("catalogPageSizeCombo");
    QCOMPARE(combo, dialog.pageSizeCombo());
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentText(), shown);
    combo->setCurrentIndex(combo->findData(choose));
    QCOMPARE(int(dialog.config().pageSize), choose);
    if (accept)
        dialog.accept();
    else
        dialog.reject();
    QCOMPARE(GlobalSettings().value("catalogPageSize").toInt(), storedAfter);
}

void TestCatalogExportController::writeAtomically_data()
{
    QTest::addColumn<int>("painted");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("replaced");

    using C = CatalogExportController;
    QTest::newRow("written, new file") << int(C::Written) << false << int(C::Written) << true;
    QTest::newRow("written over a file") << int(C::Written) << true << int(C::Written) << true;
    QTest::newRow("cancelled") << int(C::Cancelled) << true << int(C::Cancelled) << false;
    QTest::newRow("cancelled, new file") << int(C::Cancelled) << false << int(C::Cancelled) << false;
    QTest::newRow("nothing painted") << int(C::Failed) << true << int(C::Failed) << false;
}

void TestCatalogExportController::writeAtomically()
{
    QFETCH(int, painted);
    QFETCH(bool, existing);
    QFETCH(int, result);
    QFETCH(bool, replaced);

    const QString path = mHome->filePath(QStringLiteral("atomic%1/c.pdf").arg(mRun));
    if (existing)
        writeFile(path, "old catalog");
    const CatalogExportController::WriteOutcome outcome =
        CatalogExportController::writePdfAtomically(path, [&](QPdfWriter& writer) {
            QPainter painter(&writer);
            painter.drawText(QPointF(100, 100), QStringLiteral("fresh"));
            return painted;
        });
    QCOMPARE(outcome.result, result);
    QCOMPARE(outcome.error.isEmpty(), result != CatalogExportController::Failed);
    if (replaced)
        QVERIFY(readAll(path).startsWith("%PDF"));
    else if (existing)
        QCOMPARE(readAll(path), QStringLiteral("old catalog"));
    else
        QVERIFY(!QFile::exists(path));
    // No temporary file stays behind.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(),
             QFile::exists(path) ? 1 : 0);
}

void TestCatalogExportController::fileCountBuckets_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("bucket");
    QTest::newRow("none") << 0 << "0";
    QTest::newRow("one") << 1 << "1";
    QTest::newRow("five") << 5 << "2-9";
    QTest::newRow("120") << 120 << "100-499";
    QTest::newRow("a million") << 1000000 << ">999999";
}

void TestCatalogExportController::fileCountBuckets()
{
    QFETCH(int, count);
    QFETCH(QString, bucket);
    QCOMPARE(CatalogExportController::fileCountBucket(count), bucket);
}

void TestCatalogExportController::exportOutcomes_data()
{
    QTest::addColumn<QStringList>("designs");
    QTest::addColumn<QStringList>("boxParts"); // empty: no message box
    QTest::addColumn<bool>("written");
    QTest::addColumn<QStringList>("inCatalog");

    QTest::newRow("every design readable")
        << QStringList{"rose.dst", "tulip.dst"} << QStringList{} << true
        << QStringList{"rose.dst", "tulip.dst"};
    QTest::newRow("some designs could not be read")
        << QStringList{"rose.dst", "!<b>broken&lt;.dst", "tulip.dst"}
        << QStringList{"Some designs could not be read", "1 of 3 designs"} << true
        << QStringList{"rose.dst", "tulip.dst"};
    QTest::newRow("no valid design")
        << QStringList{"!a.dst", "!b.dst"}
        << QStringList{"No valid design to export", "None of the 2 chosen designs"} << false
        << QStringList{};
    QTest::newRow("nothing to export") << QStringList{} << QStringList{"Nothing to export"}
                                       << false << QStringList{};
}

void TestCatalogExportController::exportOutcomes()
{
    QFETCH(QStringList, designs);
    QFETCH(QStringList, boxParts);
    QFETCH(bool, written);
    QFETCH(QStringList, inCatalog);
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");

    openLibrary(designs);
    QSignalSpy shown(mExporter.get(), &CatalogExportController::showProgressRequested);
    QSignalSpy hidden(mExporter.get(), &CatalogExportController::hideProgressRequested);
    QList<ModalAnswers::Handler> answers{answerDialog(CatalogScopeAll, QPageSize::Letter)};
    if (!boxParts.isEmpty())
        answers.append(ModalAnswers::acceptBox());
    QStringList details;
    QList<Qt::TextFormat> formats;
    if (!boxParts.isEmpty()) {
        answers.last() = [&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            details << box->detailedText();
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (!label->text().isEmpty() && label->pixmap().isNull())
                    formats << label->textFormat();
            }
            box->accept();
        };
    }
    ModalAnswers modal(answers);
    mExporter->exportToPdf();

    QCOMPARE(modal.pending(), 0);
    const QString boxes = modal.boxTexts().join(QLatin1Char('\n'));
    for (const QString& part : boxParts)
        QVERIFY2(boxes.contains(part), qPrintable(boxes));
    if (boxParts.isEmpty())
        QVERIFY(modal.boxTexts().isEmpty());
    // Names in boxes are shown as they are, never as markup.
    for (Qt::TextFormat format : formats)
        QCOMPARE(format, Qt::PlainText);
    for (const QString& design : designs) {
        if (design.startsWith(QLatin1Char('!')) && boxParts.size() > 1)
            QVERIFY2(details.join(QLatin1Char('\n')).contains(design.mid(1)), qPrintable(details.join("|")));
    }

    QCOMPARE(mSaveDialogs, written ? 1 : 0);
    QCOMPARE(QFile::exists(mChosenPath), written);
    QCOMPARE(shown.size(), hidden.size());
    QCOMPARE(mOnboarding.value(0).first, QStringLiteral("catalog export dialog opened"));
    QCOMPARE(mOnboarding.value(0).second.value("mode"), QStringLiteral("pdf"));
    if (!written) {
        QVERIFY(mMetrics.isEmpty());
        return;
    }
    QCOMPARE(pdfTitle(mChosenPath), QStringLiteral("Embroidery pattern catalog"));
    QCOMPARE(pdfPageSize(mChosenPath), QStringLiteral("612 x 792"));
    const QString metadata = pdfMetadata(mChosenPath);
    QVERIFY2(metadata.contains("<xmp:CreatorTool>QuilloryOrganizer</xmp:CreatorTool>"),
             qPrintable(metadata));
    QVERIFY(metadata.contains("<rdf:li>" + theSystemInquiry()->loginName().toHtmlEscaped() + "</rdf:li>"));
    const QString text = pdfPageText(mChosenPath, 1);
    for (const QString& name : inCatalog)
        QVERIFY2(text.contains(name), qPrintable(text));
    QVERIFY(text.contains("30mm x 20mm"));
    QVERIFY(!text.contains("broken"));
    QCOMPARE(mMetrics.size(), 1);
    QCOMPARE(mMetrics.first().first, QStringLiteral("save as pdf"));
    QCOMPARE(mMetrics.first().second.value("num files").toString(), QStringLiteral("2-9"));
    QCOMPARE(GlobalSettings().lastCatalogPdfPath(), mChosenPath);
}

void TestCatalogExportController::exportFailureIsShown_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("folder does not exist") << "missing";
    QTest::newRow("disk full while writing") << "full";
}

void TestCatalogExportController::exportFailureIsShown()
{
    QFETCH(QString, where);
    openLibrary({"rose.dst", "tulip.dst"});
    std::unique_ptr<FileSizeLimit> limit;
    if (where == QLatin1String("missing")) {
        mChosenPath = mHome->filePath(QStringLiteral("out%1").arg(mRun))
                      + QStringLiteral("/no <i>such</i> folder/catalog.pdf");
    } else {
        writeFile(mChosenPath, "the catalog of last year");
        GFileDialog::setSaveDialogRunner([&](QFileDialog&) {
            ++mSaveDialogs;
            limit = std::make_unique<FileSizeLimit>(600);
            return mChosenPath;
        });
    }
    QList<Qt::TextFormat> formats;
    ModalAnswers modal({answerDialog(CatalogScopeAll, QPageSize::A4), [&](QWidget* widget) {
                            limit.reset();
                            auto* box = qobject_cast<QMessageBox*>(widget);
                            for (QLabel* label : box->findChildren<QLabel*>()) {
                                if (!label->text().isEmpty())
                                    formats << label->textFormat();
                            }
                            box->accept();
                        }});
    mExporter->exportToPdf();
    limit.reset();
    if (where == QLatin1String("full") && modal.pending() == 1)
        QSKIP("the file-size limit could not be set here");

    QCOMPARE(modal.pending(), 0);
    const QString box = modal.boxTexts().value(0);
    QVERIFY2(box.contains("The catalog could not be saved."), qPrintable(box));
    QVERIFY2(box.contains(QDir::toNativeSeparators(mChosenPath)), qPrintable(box));
    QVERIFY(!formats.isEmpty());
    for (Qt::TextFormat format : formats)
        QCOMPARE(format, Qt::PlainText);
    QVERIFY(mMetrics.isEmpty());
    if (where == QLatin1String("full")) {
        QCOMPARE(readAll(mChosenPath), QStringLiteral("the catalog of last year"));
        QCOMPARE(QDir(QFileInfo(mChosenPath).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    } else {
        QVERIFY(!QFile::exists(mChosenPath));
    }
}

void TestCatalogExportController::cancelling_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("onboarding");
    QTest::newRow("catalog dialog")
        << "dialog" << QStringList{"catalog export dialog opened", "catalog export cancelled"};
    QTest::newRow("preparation") << "preparation" << QStringList{"catalog export dialog opened"};
    QTest::newRow("save dialog") << "save" << QStringList{"catalog export dialog opened"};
    QTest::newRow("rendering") << "rendering" << QStringList{"catalog export dialog opened"};
}

void TestCatalogExportController::cancelling()
{
    QFETCH(QString, step);
    QFETCH(QStringList, onboarding);
    openLibrary({"a.dst", "b.dst", "c.dst"});
    writeFile(mChosenPath, "kept");
    if (step == QLatin1String("preparation"))
        mProgress.abortAfter(1); // the second design of three is not read
    if (step == QLatin1String("rendering"))
        mProgress.abortAfter(3 + 1); // three designs read, the second card not drawn
    if (step == QLatin1String("save"))
        GFileDialog::setSaveDialogRunner([this](QFileDialog&) {
            ++mSaveDialogs;
            return QString();
        });
    ModalAnswers modal({answerDialog(CatalogScopeAll, QPageSize::A4, step != QLatin1String("dialog"))});
    mExporter->exportToPdf();

    QCOMPARE(modal.pending(), 0);
    QStringList actions;
    for (const auto& entry : std::as_const(mOnboarding))
        actions << entry.first;
    QCOMPARE(actions, onboarding);
    QCOMPARE(readAll(mChosenPath), QStringLiteral("kept"));
    QCOMPARE(QDir(QFileInfo(mChosenPath).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QCOMPARE(mSaveDialogs, step == QLatin1String("save") || step == QLatin1String("rendering") ? 1 : 0);
    QVERIFY(mMetrics.isEmpty());
    QVERIFY(modal.boxTexts().isEmpty());
}

void TestCatalogExportController::pathSuggestions()
{
    openLibrary({"a.dst"});
    const QString documents = GlobalSettings().lastCatalogPdfDirectory();
    QVERIFY(QDir().mkpath(documents));
    {
        ModalAnswers modal({answerDialog(CatalogScopeAll, QPageSize::A4)});
        mExporter->exportToPdf();
        QCOMPARE(modal.pending(), 0);
    }
    QCOMPARE(mSuggested, QDir(documents).filePath("quillory-catalog.pdf"));
    QVERIFY(QFile::exists(mChosenPath));
    {
        ModalAnswers modal({answerDialog(CatalogScopeAll, QPageSize::A4)});
        mExporter->exportToPdf();
        QCOMPARE(modal.pending(), 0);
    }
    QCOMPARE(mSuggested, mChosenPath);
}

void TestCatalogExportController::printing_data()
{
    QTest::addColumn<int>("dialogSize");
    QTest::addColumn<int>("printerSize");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<int>("stored");

    QTest::newRow("Legal is printed, not remembered")
        << int(QPageSize::A4) << int(QPageSize::Legal) << "612 x 1008" << int(QPageSize::A4);
    QTest::newRow("Letter chosen in the print dialog is remembered")
        << int(QPageSize::A4) << int(QPageSize::Letter) << "612 x 792" << int(QPageSize::Letter);
    QTest::newRow("the dialog's size reaches the printer")
        << int(QPageSize::Letter) << -1 << "612 x 792" << int(QPageSize::Letter);
}

void TestCatalogExportController::printing()
{
    QFETCH(int, dialogSize);
    QFETCH(int, printerSize);
    QFETCH(QString, pageSize);
    QFETCH(int, stored);
    if (!popplerAvailable())
        QSKIP("poppler-utils are not installed");

    openLibrary({"a.dst", "b.dst"});
    const QString output = mHome->filePath(QStringLiteral("print%1/printed.pdf").arg(mRun));
    int offered = -1;
    CatalogExportController::setPrintDialogRunner([&](QPrinter& printer) {
        offered = printer.pageLayout().pageSize().id();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        if (printerSize >= 0)
            printer.setPageSize(QPageSize(QPageSize::PageSizeId(printerSize)));
        return true;
    });
    ModalAnswers modal({answerDialog(CatalogScopeAll, dialogSize)});
    mExporter->printCatalog();

    QCOMPARE(modal.pending(), 0);
    QCOMPARE(offered, dialogSize);
    QCOMPARE(mSaveDialogs, 0);
    QCOMPARE(pdfPageSize(output), pageSize);
    const QString text = pdfPageText(output, 1);
    QVERIFY(text.contains("a.dst") && text.contains("b.dst"));
    QCOMPARE(GlobalSettings().value("catalogPageSize").toInt(), stored);
    QCOMPARE(mOnboarding.value(0).second.value("mode"), QStringLiteral("print"));
    QCOMPARE(mMetrics.size(), 1);
    QCOMPARE(mMetrics.first().first, QStringLiteral("print catalog"));
}

QY_TEST_MAIN(TestCatalogExportController)
#include "test_catalog_export_controller.moc"
