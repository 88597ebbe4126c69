/*
 * Exercises ExportDialog, which lists suitable removable volumes, checks the chosen designs and
 * the target, asks about missing sources and clashing names, copies with a progress sheet, and
 * reports the outcome through prompts and logged events. CopySetup stands in for the dialog's
 * environment, and its lambdas read the setup's volume list, volume facts and probe error at each
 * call, so a test can change them after the dialog exists. PromptRecorder, SheetRecorder and
 * EventRecorder capture what the dialog shows and logs, and prompts get the answer given to the
 * recorder. Most tests build a setup, write design files, press Copy through accept(), and then
 * compare prompts, events and the stick's folder listing.
 */
#include "transfer/ExportDialog.h"

#include "transfer/TransferServices.h"
#include "transfer_fixture.h"

#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Reason = UsbCopyDiagnostics::FailureReason;
using Facts = UsbCopyDiagnostics::VolumeFacts;

namespace {

// Gives a valid, ready volume whose free space defaults to 1 GiB (1 << 30 bytes), so ordinary test
// copies fit unless a row passes a smaller number.
Facts goodFacts(qint64 available = 1LL << 30)
{
    Facts facts;
    facts.isValid = true;
    facts.isReady = true;
    facts.bytesAvailable = available;
    return facts;
}

// "d0.pes", "d1.pes" and so on.
QStringList numbered(const QString& stem, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("%1%2.pes").arg(stem).arg(i));
    return names;
}

// A computer folder with designs and a stick folder offered as the one volume.
struct CopySetup
{
    // The lambdas capture this, so a CopySetup must stay where it was built while a dialog uses
    // its environment. Because they read volumes, facts and probeError only when called, tests may
    // alter those members after the dialog is constructed.
    CopySetup()
    {
        stick = root.filePath("stick");
        QDir().mkpath(stick);
        environment.volumes = [this] { return volumes; };
        environment.volumeFacts = [this](const QString&) { return facts; };
        // Every probe is counted before anything else, so tests can tell whether the dialog
        // reached the write probe. A non-empty probeError makes the probe fail with that text and
        // without touching the disk; otherwise the real probe runs on the folder.
        environment.probe = [this](const QString& folder, QString* error) {
            ++probes;
            if (!probeError.isEmpty()) {
                *error = probeError;
                return false;
            }
            return UsbCopyDiagnostics::probeVolumeWritable(folder, error);
        };
        // The stick folder is the only volume offered, so a Copy goes to it without choosing.
        volumes = {folderVolume(stick)};
    }

    // Writes each name under root/home with the given bytes and returns the absolute paths in
    // input order, which is the order the dialog receives them.
    QStringList designs(const QStringList& relative, const QByteArray& bytes = "stitches")
    {
        QStringList paths;
        for (const QString& name : relative) {
            paths.append(root.filePath("home/" + name));
            writeFixtureFile(paths.last(), bytes);
        }
        return paths;
    }

    QTemporaryDir root;
    QString stick;
    QSharedPointer<Project> project{new Project};
    QList<UsbVolume> volumes;
    Facts facts = goodFacts();
    QString probeError;
    int probes = 0;
    ExportDialog::Environment environment;
};

// The dialog over the setup's stick, with recorders in place, after Copy was pressed.
struct CopyRun
{
    // answer is what the prompt recorder hands back for each prompt. cancelAfter goes to the sheet
    // recorder and is -1 by default; cancelAfterThreeOfTen passes 3 and expects only three files
    // to be copied.
    CopyRun(CopySetup& setup, const QStringList& sources, int answer = 0, int cancelAfter = -1)
        : prompts(answer),
          sheet(cancelAfter),
          dialog(nullptr, fileRecords(setup.project, sources), setup.environment)
    {
        // accept() is the Copy action. The tests read prompts, sheet and events right after the
        // run is built, so the copy and its prompts complete within this constructor.
        dialog.show();
        dialog.accept();
    }

    // The recorders are declared before the dialog, so they are built first and destroyed after
    // it, and they cover everything the dialog shows or logs.
    EventRecorder events;
    PromptRecorder prompts;
    SheetRecorder sheet;
    ExportDialog dialog;
};

} // namespace

class TestExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void formAndCount();
    void largeCountsAreGrouped();
    void driveList_data();
    void driveList();
    void pollKeepsTheChoiceAndAddsNewSticks();
    void preflightReasons_data();
    void preflightReasons();
    void successfulCopy_data();
    void successfulCopy();
    void missingSources_data();
    void missingSources();
    void sameNamesAreAskedAboutAndKeptApart_data();
    void sameNamesAreAskedAboutAndKeptApart();
    void existingFilesAreNotReplacedWithoutAsking_data();
    void existingFilesAreNotReplacedWithoutAsking();
    void replacingNeedsRoomForTheWholeNewFile();
    void designOnTheStickIsNotRewritten();
    void cancelAfterThreeOfTen();
    void pulledStickStopsAfterThreeFailures();
    void failureReport_data();
    void failureReport();
    void namesAndErrorsArePlainText();
    void messageBoxAnswers_data();
    void messageBoxAnswers();

private:
    TempHome mHome;
};

// Counts and sizes are written as this locale writes them ("1,234", "2,048 GB").
void TestExportDialog::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestExportDialog::cleanupTestCase()
{
    // Restores the system locale so the formatting set for these tests does not carry past them.
    QLocale::setDefault(QLocale::system());
}

// The paths need not exist, because the form and its count label are filled from the records
// alone. With the volumes cleared, no drive is offered.
void TestExportDialog::formAndCount()
{
    CopySetup setup;
    setup.volumes.clear();
    QSharedPointer<Project> project(new Project);
    ExportDialog dialog(nullptr, fileRecords(project, {"/a/1.pes", "/a/2.pes", "/a/3.pes"}),
                        setup.environment);
    QCOMPARE(dialog.objectName(), QStringLiteral("ExportDialogUI"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Copy embroidery files to USB"));
    QCOMPARE(dialog.form().label->text(), QStringLiteral("3 file(s) will be copied."));
    QCOMPARE(dialog.form().label_2->text(), QStringLiteral("Select target:"));
    QVERIFY(dialog.form().copyButton->isDefault());
    QVERIFY(!dialog.form().copyButton->autoDefault());
    QVERIFY(!dialog.form().cancelButton->autoDefault());
    QVERIFY(dialog.isModal());
}

void TestExportDialog::largeCountsAreGrouped()
{
    CopySetup setup;
    setup.volumes.clear();
    QSharedPointer<Project> project(new Project);
    QStringList paths;
    for (int i = 0; i < 1234; ++i)
        paths.append(QStringLiteral("/a/%1.pes").arg(i));
    ExportDialog dialog(nullptr, fileRecords(project, paths), setup.environment);
    // 1234 records read "1,234" under the en_US default set in initTestCase.
    QCOMPARE(dialog.form().label->text(), QStringLiteral("1,234 file(s) will be copied."));
}

void TestExportDialog::driveList_data()
{
    QTest::addColumn<QList<UsbVolume>>("volumes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("enabled");

    // Rows built without a size still expect "512 MB", as the unnamed and file-system rows show.
    UsbVolume emb = folderVolume("/media/u/EMB", "EMB", "vfat", 512LL << 20);
    QTest::newRow("512 MiB stick") << QList<UsbVolume>{emb} << QStringList{"EMB (512 MB)"}
                                   << true;
    // Sizes below 1 GiB stay in MB with grouping, so 1023 MiB reads "1,023 MB".
    UsbVolume mb1023 = emb;
    mb1023.bytesTotal = 1023LL << 20;
    QTest::newRow("1023 MiB") << QList<UsbVolume>{mb1023} << QStringList{"EMB (1,023 MB)"}
                              << true;
    UsbVolume gb = emb;
    // 15.9 GiB reads "15 GB", so whole gigabytes are rounded down rather than to the nearest.
    gb.bytesTotal = qint64(15.9 * (1LL << 30));
    QTest::newRow("15.9 GiB") << QList<UsbVolume>{gb} << QStringList{"EMB (15 GB)"} << true;
    UsbVolume disk = emb;
    // There is no unit above GB: 2 TiB is 2048 GiB and reads "2,048 GB".
    disk.bytesTotal = 2LL << 40;
    QTest::newRow("2 TiB") << QList<UsbVolume>{disk} << QStringList{"EMB (2,048 GB)"} << true;
    // A volume without a name is labelled by its mount path.
    UsbVolume unnamed = folderVolume("/media/u/1234-ABCD", QString());
    QTest::newRow("no name") << QList<UsbVolume>{unnamed}
                             << QStringList{"/media/u/1234-ABCD (512 MB)"} << true;
    // exFAT and MS-DOS are offered alongside vfat, and "MSDOS" in capitals still matches.
    QTest::newRow("exfat and msdos offered")
        << QList<UsbVolume>{folderVolume("/x", "X", "exfat"), folderVolume("/m", "M", "MSDOS")}
        << QStringList{"X (512 MB)", "M (512 MB)"} << true;
    // Any other file system leaves only the placeholder entry, with the list and the Copy button
    // disabled.
    QTest::newRow("other file systems not")
        << QList<UsbVolume>{folderVolume("/a", "A", "apfs"), folderVolume("/h", "H", "hfs"),
                            folderVolume("/e", "E", "ext4")}
        << QStringList{"No removable USB drive found"} << false;
    // Each of these volumes fails one check: root mount, not removable, not ready, or not valid.
    // Only EMB is left in the list.
    UsbVolume root = folderVolume("/", "root");
    root.isRoot = true;
    UsbVolume efi = folderVolume("/boot/efi", "EFI");
    efi.isRemovable = false;
    UsbVolume notReady = folderVolume("/media/u/B", "B");
    notReady.isReady = false;
    UsbVolume invalid = folderVolume("/media/u/C", "C");
    invalid.isValid = false;
    QTest::newRow("root, start-up partition, not ready, invalid")
        << QList<UsbVolume>{root, efi, notReady, invalid, emb} << QStringList{"EMB (512 MB)"}
        << true;
    QTest::newRow("nothing mounted") << QList<UsbVolume>{}
                                     << QStringList{"No removable USB drive found"} << false;
}

void TestExportDialog::driveList()
{
    QFETCH(QList<UsbVolume>, volumes);
    QFETCH(QStringList, entries);
    QFETCH(bool, enabled);
    CopySetup setup;
    setup.volumes = volumes;
    ExportDialog dialog(nullptr, {}, setup.environment);
    QComboBox* combo = dialog.form().disksComboBox;
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) {
        texts.append(combo->itemText(i));
        // Real entries carry the mount path as item data; the placeholder row's data is not
        // checked.
        if (enabled)
            QVERIFY(!combo->itemData(i).toString().isEmpty());
    }
    QCOMPARE(texts, entries);
    QCOMPARE(combo->isEnabled(), enabled);
    QCOMPARE(dialog.form().copyButton->isEnabled(), enabled);
}

void TestExportDialog::pollKeepsTheChoiceAndAddsNewSticks()
{
    CopySetup setup;
    setup.volumes = {folderVolume("/media/u/A", "A"), folderVolume("/media/u/B", "B")};
    ExportDialog dialog(nullptr, {}, setup.environment);
    dialog.form().disksComboBox->setCurrentIndex(1);
    // A refresh that finds the same volumes keeps the user's choice on the second entry.
    dialog.refreshDriveList();
    QCOMPARE(dialog.form().disksComboBox->currentIndex(), 1);
    // A stick plugged in while the dialog is open shows up with the next poll.
    setup.volumes.append(folderVolume("/media/u/C", "C"));
    // QTRY keeps the event loop running for up to 2 s, so the dialog's own polling sees the longer
    // volume list without an explicit refresh.
    QTRY_COMPARE_WITH_TIMEOUT(dialog.form().disksComboBox->count(), 3, 2000);
    QCOMPARE(dialog.form().disksComboBox->itemData(2).toString(), QStringLiteral("/media/u/C"));
}

void TestExportDialog::preflightReasons_data()
{
    QTest::addColumn<Facts>("facts");
    QTest::addColumn<QString>("probeError");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("probed");

    // Every row copies two 1000-byte designs, so 2000 bytes are needed and each failure text
    // counts 2 files.
    Facts gone = goodFacts();
    gone.isReady = false;
    QTest::newRow("not ready") << gone << QString() << "The USB drive is no longer available."
                               << "Re-connect the drive and try again.\n\n2 file(s) were not copied."
                               << "volume gone" << false;
    // A read-only volume with zero space reports write-protection, not space, so read-only is
    // checked first.
    Facts readOnly = goodFacts(0);
    readOnly.isReadOnly = true;
    QTest::newRow("read-only") << readOnly << QString() << "The USB drive is write-protected."
                               << "Check the write-protection switch on the drive.\n\n"
                                  "2 file(s) were not copied."
                               << "volume read only" << false;
    // 2000 bytes needed against 1000 free is shown in kB: "2 kB needed, 1 kB available."
    QTest::newRow("no space") << goodFacts(1000) << QString()
                              << "Not enough free space on the USB drive."
                              << "2 kB needed, 1 kB available." << "insufficient space" << false;
    // Only this row passes the volume facts and reaches the write probe. The injected error text
    // appears as the technical detail.
    QTest::newRow("probe fails")
        << goodFacts() << QStringLiteral("Permission denied")
        << "Your system is blocking QuilloryOrganizer from writing to the USB drive."
        << "Check that the drive is mounted with write access for your user.\n\n"
           "Technical detail: Permission denied"
        << "write blocked" << true;
}

void TestExportDialog::preflightReasons()
{
    QFETCH(Facts, facts);
    QFETCH(QString, probeError);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(bool, probed);
    CopySetup setup;
    setup.facts = facts;
    setup.probeError = probeError;
    const QStringList sources = setup.designs({"rose.pes", "tulip.pes"}, QByteArray(1000, 'x'));
    CopyRun run(setup, sources);
    const EventRecorder& events = run.events;
    const PromptRecorder& prompts = run.prompts;
    const SheetRecorder& sheet = run.sheet;
    const ExportDialog& dialog = run.dialog;
    QCOMPARE(prompts.titles(), QStringList{title});
    QCOMPARE(prompts.prompts().first().text, text);
    QCOMPARE(prompts.prompts().first().kind, TransferPrompt::Critical);
    // The probe runs only when the volume facts pass; a reason found from the facts alone skips
    // it.
    QCOMPARE(setup.probes, probed ? 1 : 0);
    // When the preflight fails, nothing reaches the stick.
    QCOMPARE(folderEntries(setup.stick), QStringList());
    QCOMPARE(sheet.shown(), 0);
    QCOMPARE(events.named("copy to usb failed").size(), 1);
    QCOMPARE(events.named("copy to usb failed").first().value("reason").toString(), key);
    QVERIFY(events.named("copy to usb").isEmpty());
    // A blocked write closes the dialog; the other reasons leave it open for another try.
    QCOMPARE(dialog.isVisible(), !probed);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestExportDialog::successfulCopy_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("fileType");
    // "tulip.PES" still counts as pes, so extensions are compared regardless of case. Two
    // different extensions are logged as "multiple".
    QTest::newRow("one format") << QStringList{"rose.pes", "tulip.PES"} << "pes";
    QTest::newRow("mixed formats") << QStringList{"rose.pes", "tulip.dst"} << "multiple";
}

void TestExportDialog::successfulCopy()
{
    QFETCH(QStringList, names);
    QFETCH(QString, fileType);
    CopySetup setup;
    const QStringList sources = setup.designs(names);
    CopyRun run(setup, sources);
    const EventRecorder& events = run.events;
    const PromptRecorder& prompts = run.prompts;
    const SheetRecorder& sheet = run.sheet;
    const ExportDialog& dialog = run.dialog;
    QCOMPARE(prompts.titles(), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QStringList expected = names;
    expected.sort();
    QCOMPARE(folderEntries(setup.stick), expected);
    // There is one sheet text per file, in source order, while the sheet itself is shown once for
    // the whole run and hidden once at the end.
    QCOMPARE(sheet.texts(), (QStringList{"Copying file " + names.at(0) + "...",
                                         "Copying file " + names.at(1) + "..."}));
    QCOMPARE(sheet.shown(), 1);
    QCOMPARE(sheet.hidden(), 1);
    QCOMPARE(events.named("copy to usb").size(), 1);
    QCOMPARE(events.named("copy to usb").first().value("file type").toString(), fileType);
}

void TestExportDialog::missingSources_data()
{
    QTest::addColumn<int>("present");
    QTest::addColumn<int>("missing");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("listTail");
    QTest::addColumn<int>("copied");

    // With nothing left to copy, the notice is Critical and asks nothing, so answer 0 is never
    // used; its list names both files and ends at gone1.pes.
    QTest::newRow("all missing") << 0 << 2 << 0 << "2 file(s) are no longer on your drive."
                                 << "gone1.pes" << 0;
    // Answering Yes copies the two files still present, while Cancel in the next row copies none.
    QTest::newRow("some missing, go on") << 2 << 1 << int(QMessageBox::Yes)
                                         << "1 file(s) are no longer on your drive."
                                         << "gone0.pes" << 2;
    QTest::newRow("some missing, cancel") << 2 << 1 << int(QMessageBox::Cancel)
                                          << "1 file(s) are no longer on your drive."
                                          << "gone0.pes" << 0;
    // Only ten names are listed, gone0 to gone9, followed by "and 1 more" for the eleventh.
    QTest::newRow("eleven missing") << 1 << 11 << int(QMessageBox::Cancel)
                                    << "11 file(s) are no longer on your drive."
                                    << "gone9.pes\nand 1 more" << 0;
}

void TestExportDialog::missingSources()
{
    QFETCH(int, present);
    QFETCH(int, missing);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(QString, listTail);
    QFETCH(int, copied);
    CopySetup setup;
    QStringList sources = setup.designs(numbered("here", present));
    // Missing sources get paths under home, but no file is written for them.
    for (const QString& name : numbered("gone", missing))
        sources.append(setup.root.filePath("home/" + name));
    CopyRun run(setup, sources, answer);
    const EventRecorder& events = run.events;
    const PromptRecorder& prompts = run.prompts;
    QCOMPARE(prompts.titles().value(0), title);
    const TransferPrompt& first = prompts.prompts().first();
    // The list of names is the prompt text up to the first blank line.
    const QString list = first.text.section("\n\n", 0, 0);
    QVERIFY2(list.startsWith("gone0.pes") && list.endsWith(listTail), qPrintable(list));
    QVERIFY(first.text.contains("Use Rescan to update your library."));
    if (present == 0) {
        QCOMPARE(first.kind, TransferPrompt::Critical);
        QCOMPARE(events.named("copy to usb failed").value(0).value("reason").toString(),
                 QStringLiteral("source missing"));
    } else {
        QCOMPARE(first.kind, TransferPrompt::Question);
        QCOMPARE(first.defaultButton, QMessageBox::Yes);
        QVERIFY(first.text.endsWith(
            QStringLiteral("Copy the remaining %1 file(s)?").arg(present)));
        // Declining the question is no failure.
        QVERIFY(events.named("copy to usb failed").isEmpty());
    }
    QCOMPARE(folderEntries(setup.stick).size(), copied);
}

void TestExportDialog::sameNamesAreAskedAboutAndKeptApart_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("onStick");
    // The first custom button copies both files. The second rose gets " (2)" before its extension
    // while the first keeps its name, so selection order decides which file is renamed.
    QTest::newRow("copy both") << TransferPrompt::kFirstCustomButton
                               << QStringList{"rose (2).pes", "rose.pes"};
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << QStringList{};
}

void TestExportDialog::sameNamesAreAskedAboutAndKeptApart()
{
    QFETCH(int, answer);
    QFETCH(QStringList, onStick);
    CopySetup setup;
    // Both files have the same name in different folders and different contents, so the test can
    // tell which copy received which name.
    const QString first = setup.root.filePath("home/a/rose.pes");
    const QString second = setup.root.filePath("home/b/rose.pes");
    writeFixtureFile(first, "first rose");
    writeFixtureFile(second, "second rose");
    PromptRecorder prompts(answer);
    SheetRecorder sheet;
    ExportDialog dialog(nullptr, fileRecords(setup.project, {first, second}), setup.environment);
    dialog.accept();
    QCOMPARE(prompts.titles(),
             QStringList{"1 file name(s) are used by more than one selected design."});
    // The prompt text begins with the clashing name, followed by a blank line.
    QVERIFY(prompts.prompts().first().text.startsWith("rose.pes\n\n"));
    QCOMPARE(folderEntries(setup.stick), onStick);
    if (!onStick.isEmpty()) {
        QCOMPARE(readFixtureFile(setup.stick + "/rose.pes"), QByteArray("first rose"));
        QCOMPARE(readFixtureFile(setup.stick + "/rose (2).pes"), QByteArray("second rose"));
    }
}

void TestExportDialog::existingFilesAreNotReplacedWithoutAsking_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("onStick");
    QTest::addColumn<QByteArray>("rose");
    // Custom buttons are numbered from kFirstCustomButton in the order "Keep Both", "Replace".
    // Keeping both renames the new copy, while replacing overwrites rose.pes with the new content.
    QTest::newRow("keep both") << TransferPrompt::kFirstCustomButton
                               << QStringList{"rose (2).pes", "rose.pes", "tulip.pes"}
                               << QByteArray("old rose");
    QTest::newRow("replace") << TransferPrompt::kFirstCustomButton + 1
                             << QStringList{"rose.pes", "tulip.pes"} << QByteArray("new rose");
    // Cancel and a closed box (answer 0) both stop the whole copy, so tulip.pes, which clashes
    // with nothing, is not copied either.
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << QStringList{"rose.pes"}
                            << QByteArray("old rose");
    QTest::newRow("box closed") << 0 << QStringList{"rose.pes"} << QByteArray("old rose");
}

void TestExportDialog::existingFilesAreNotReplacedWithoutAsking()
{
    QFETCH(int, answer);
    QFETCH(QStringList, onStick);
    QFETCH(QByteArray, rose);
    CopySetup setup;
    writeFixtureFile(setup.stick + "/rose.pes", "old rose");
    const QString newRose = setup.root.filePath("home/rose.pes");
    writeFixtureFile(newRose, "new rose");
    const QString tulip = setup.designs({"tulip.pes"}).first();
    PromptRecorder prompts(answer);
    SheetRecorder sheet;
    ExportDialog dialog(nullptr, fileRecords(setup.project, {newRose, tulip}), setup.environment);
    dialog.accept();
    // Only rose.pes already exists on the stick, so the title counts one file.
    QCOMPARE(prompts.titles(), QStringList{"1 file(s) already exist on the USB drive."});
    const TransferPrompt& question = prompts.prompts().first();
    QCOMPARE(question.customButtons, (QStringList{"Keep Both", "Replace"}));
    // Index 0 makes Keep Both the default, so pressing Enter does not replace anything.
    QCOMPARE(question.defaultCustomButton, 0);
    QCOMPARE(folderEntries(setup.stick), onStick);
    QCOMPARE(readFixtureFile(setup.stick + "/rose.pes"), rose);
}

// The new file is written in full beside the old one before it takes the old one's name, so
// the old file's bytes are no room for it.
void TestExportDialog::replacingNeedsRoomForTheWholeNewFile()
{
    CopySetup setup;
    // The stick has 800 bytes free and a 300-byte old rose, and the new rose is 1000 bytes.
    // Counting the old bytes as freed would need only 700 and fit, but the whole 1000 is required,
    // so the copy stops at preflight after the question.
    setup.facts = goodFacts(800);
    writeFixtureFile(setup.stick + "/rose.pes", QByteArray(300, 'o'));
    const QStringList sources = setup.designs({"rose.pes"}, QByteArray(1000, 'n'));
    CopyRun run(setup, sources, TransferPrompt::kFirstCustomButton + 1);
    QCOMPARE(run.prompts.titles(), (QStringList{"1 file(s) already exist on the USB drive.",
                                                "Not enough free space on the USB drive."}));
    // Sizes under 1000 bytes are shown in bytes, so 800 reads "800 bytes" while 1000 reads "1 kB".
    QCOMPARE(run.prompts.prompts().last().text, QString("1 kB needed, 800 bytes available."));
    QCOMPARE(run.sheet.shown(), 0);
    QCOMPARE(readFixtureFile(setup.stick + "/rose.pes"), QByteArray(300, 'o'));
    QCOMPARE(run.events.named("copy to usb failed").first().value("reason").toString(),
             QString("insufficient space"));
}

void TestExportDialog::designOnTheStickIsNotRewritten()
{
    CopySetup setup;
    const QString onStick = setup.stick + "/rose.pes";
    writeFixtureFile(onStick, "rose");
    // The source is the very file on the stick. Making it read-only means any rewrite attempt
    // would fail, and an unchanged modification time shows that none happened.
    QVERIFY(QFile::setPermissions(onStick, QFile::ReadOwner | QFile::ReadUser));
    const QDateTime written = QFileInfo(onStick).lastModified();
    PromptRecorder prompts;
    SheetRecorder sheet;
    EventRecorder events;
    ExportDialog dialog(nullptr, fileRecords(setup.project, {onStick}), setup.environment);
    dialog.accept();
    // No "already exists" question is asked when the target is the source itself, and the run
    // still counts as a successful copy.
    QCOMPARE(prompts.titles(), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(folderEntries(setup.stick), QStringList{"rose.pes"});
    QCOMPARE(QFileInfo(onStick).lastModified(), written);
    QCOMPARE(events.named("copy to usb").size(), 1);
}

void TestExportDialog::cancelAfterThreeOfTen()
{
    CopySetup setup;
    const QStringList sources = setup.designs(numbered("d", 10));
    // With cancelAfter set to 3, the run stops after three of the ten designs.
    CopyRun run(setup, sources, 0, 3);
    const EventRecorder& events = run.events;
    const PromptRecorder& prompts = run.prompts;
    const SheetRecorder& sheet = run.sheet;
    const ExportDialog& dialog = run.dialog;
    QCOMPARE(folderEntries(setup.stick), (QStringList{"d0.pes", "d1.pes", "d2.pes"}));
    QCOMPARE(prompts.titles(), QStringList{"Copying was cancelled."});
    // The seven files not reached are reported as an Information notice, and the dialog stays open
    // for another try.
    QCOMPARE(prompts.prompts().first().text, QStringLiteral("7 file(s) were not copied."));
    QCOMPARE(prompts.prompts().first().kind, TransferPrompt::Information);
    QVERIFY(dialog.isVisible());
    QCOMPARE(sheet.hidden(), 1);
    // A cancelled run logs neither a success event nor a failure event.
    QVERIFY(events.names().isEmpty());
}

void TestExportDialog::pulledStickStopsAfterThreeFailures()
{
    CopySetup setup;
    const QStringList sources = setup.designs(numbered("d", 10));
    PromptRecorder prompts;
    SheetRecorder sheet;
    EventRecorder events;
    ExportDialog dialog(nullptr, fileRecords(setup.project, sources), setup.environment);
    // The plan is built while the stick still exists, with KeepBoth for any clash. Calling
    // copyFiles directly skips the preflight, so the copy itself meets the missing folder.
    const QList<UsbCopyPlan::Entry> plan =
        UsbCopyPlan::build(sources, setup.stick, UsbCopyPlan::Existing::KeepBoth);
    // The stick goes away after the plan was made.
    QVERIFY(QDir(setup.stick).removeRecursively());
    setup.facts.isReady = false;
    const ExportDialog::CopyOutcome outcome = dialog.copyFiles(setup.stick, plan);
    // Copying gives up after three failed files: 3 failures, 0 copied, and the other 7 never
    // tried.
    QCOMPARE(outcome.failures.size(), 3);
    QCOMPARE(outcome.copiedCount, 0);
    QCOMPARE(outcome.notAttempted, 7);
    QVERIFY(!outcome.cancelled);
    dialog.reportCopyResult(setup.stick, outcome);
    // With the volume facts now not ready, the report says the drive is gone and counts 3 + 7 = 10
    // files not copied.
    QCOMPARE(prompts.titles(), QStringList{"The USB drive is no longer available."});
    QCOMPARE(prompts.prompts().first().text,
             QStringLiteral("Re-connect the drive and try again.\n\n10 file(s) were not copied."));
    QCOMPARE(events.named("copy to usb failed").value(0).value("reason").toString(),
             QStringLiteral("volume gone"));
}

void TestExportDialog::failureReport_data()
{
    QTest::addColumn<int>("copied");
    QTest::addColumn<int>("notAttempted");
    QTest::addColumn<QList<int>>("reasons");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");

    // Reasons are given as raw FailureReason values. Copied files are counted in the text before
    // the list of failures.
    QTest::newRow("one copy failed after two copied")
        << 2 << 0 << QList<int>{6} << "1 file(s) could not be copied."
        << "2 file(s) were copied successfully.\n\nf0.pes — why 0" << "unknown";
    // A source-missing failure adds the Rescan hint, and the files that were not attempted are
    // counted as "further".
    QTest::newRow("source vanished, more left")
        << 0 << 4 << QList<int>{1, 6} << "2 file(s) could not be copied."
        << "f0.pes — why 0\nf1.pes — why 1\n\nUse Rescan to update your library.\n\n"
           "4 further file(s) were not copied."
        << "source missing";
    // Twelve failures list ten names, followed by "and 2 more".
    QList<int> many(12, 6);
    QTest::newRow("twelve failures") << 0 << 0 << many << "12 file(s) could not be copied."
                                     << "f0.pes — why 0\nf1.pes — why 1\nf2.pes — why 2\n"
                                        "f3.pes — why 3\nf4.pes — why 4\nf5.pes — why 5\n"
                                        "f6.pes — why 6\nf7.pes — why 7\nf8.pes — why 8\n"
                                        "f9.pes — why 9\nand 2 more"
                                     << "unknown";
}

void TestExportDialog::failureReport()
{
    QFETCH(int, copied);
    QFETCH(int, notAttempted);
    QFETCH(QList<int>, reasons);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, key);
    CopySetup setup;
    PromptRecorder prompts;
    EventRecorder events;
    ExportDialog dialog(nullptr, {}, setup.environment);
    // The outcome is built by hand, so reportCopyResult is checked without copying anything; names
    // and messages read "fN.pes" and "why N".
    ExportDialog::CopyOutcome outcome;
    outcome.copiedCount = copied;
    outcome.notAttempted = notAttempted;
    for (int i = 0; i < reasons.size(); ++i)
        outcome.failures.append({QStringLiteral("f%1.pes").arg(i), QStringLiteral("why %1").arg(i),
                                 Reason(reasons.at(i))});
    dialog.reportCopyResult(setup.stick, outcome);
    QCOMPARE(prompts.titles(), QStringList{title});
    QCOMPARE(prompts.prompts().first().text, text);
    QCOMPARE(prompts.prompts().first().kind, TransferPrompt::Critical);
    QCOMPARE(events.named("copy to usb failed").value(0).value("reason").toString(), key);
}

void TestExportDialog::namesAndErrorsArePlainText()
{
    TransferPrompt prompt;
    prompt.kind = TransferPrompt::Critical;
    // Markup in the title and text must appear as typed rather than be rendered, since file names
    // and system errors can hold any characters.
    prompt.title = QStringLiteral("<b>1</b> file(s) could not be copied.");
    prompt.text = QStringLiteral("<img src=x>.pes — <i>Permission denied</i>");
    prompt.buttons = QMessageBox::Cancel;
    prompt.customButtons = {QStringLiteral("Keep Both")};
    prompt.defaultCustomButton = 0;
    QMessageBox box;
    TransferServices::fillMessageBox(box, prompt);
    QCOMPARE(box.textFormat(), Qt::PlainText);
    // The informative text sits in QMessageBox's own label, found by its Qt object name, so its
    // text format can be checked as well.
    auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    QVERIFY(informative);
    QCOMPARE(informative->textFormat(), Qt::PlainText);
    QCOMPARE(informative->text(), prompt.text);
    // defaultCustomButton 0 makes the first custom button the box's default.
    QCOMPARE(box.defaultButton()->text(), QStringLiteral("Keep Both"));
}

void TestExportDialog::messageBoxAnswers_data()
{
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("answer");
    QTest::newRow("first custom button") << "Keep Both" << TransferPrompt::kFirstCustomButton;
    QTest::newRow("second custom button") << "Replace" << TransferPrompt::kFirstCustomButton + 1;
    QTest::newRow("standard button") << "Cancel" << int(QMessageBox::Cancel);
}

void TestExportDialog::messageBoxAnswers()
{
    QFETCH(QString, click);
    QFETCH(int, answer);
    TransferPrompt prompt;
    prompt.kind = TransferPrompt::Question;
    prompt.title = QStringLiteral("1 file(s) already exist on the USB drive.");
    prompt.text = QStringLiteral("<b>rose</b>.pes");
    prompt.buttons = QMessageBox::Cancel;
    prompt.customButtons = {QStringLiteral("Keep Both"), QStringLiteral("Replace")};
    prompt.defaultCustomButton = 0;
    QString shownText;
    // present() blocks in the box's modal loop. A zero-delay timer fires inside that loop, finds
    // the box as the active modal widget, and clicks the button with the wanted text.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shownText = box->informativeText();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == click)
                button->click();
    });
    // A custom button answers kFirstCustomButton plus its index, and a standard button answers its
    // QMessageBox value.
    QCOMPARE(TransferServices::present(nullptr, prompt), answer);
    // The informative text is passed through unchanged, with its markup intact.
    QCOMPARE(shownText, prompt.text);
}

QY_TEST_MAIN(TestExportDialog)
#include "test_export_dialog.moc"
