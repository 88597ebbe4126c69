/*
 * Tests the file name, directory and simple path edits, with the file dialogs replaced by a stub
 * and settings kept under a temporary home. init builds a fresh TempHome and DialogStub before
 * every test and cleanup drops them. Each test therefore starts with no settings and a stub that
 * returns whatever the test puts in answer. The tests check how extensions and filters reach the
 * dialog, which path a dialog starts from, when a chosen folder is saved to settings, and how
 * often a bound property is written and valueChanged is emitted.
 */
#include "editors/GDirectoryEdit.h"
#include "editors/GFileNameEdit.h"
#include "editors/GLineEdit.h"
#include "editors/GSimpleFilePathEdit.h"
#include "foundation/GSettingsBase.h"
#include "support/TempHome.h"
#include "uikit/GImageButton.h"
#include "support/main/TestMain.h"

#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Property target for the edits to bind to. setPath counts every call in writes, even when the
// value is unchanged, but emits pathChanged only on a real change. So writes shows how often an
// edit writes, whether or not the value moved.
class PathHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(GFileName path READ path WRITE setPath NOTIFY pathChanged)
public:
    GFileName path() const { return mPath; }
    void setPath(const GFileName& p)
    {
        ++writes;
        if (p == mPath)
            return;
        mPath = p;
        Q_EMIT pathChanged(p);
    }
    GFileName mPath;
    int writes = 0;
Q_SIGNALS:
    void pathChanged(GFileName path);
};

// Stands in for the dialogs: records what they were asked and answers a prepared path.
struct DialogStub
{
    QString answer;
    QString start;
    FileDialogFilters filters;
    QString which;
    int calls = 0;
    // Each hook is a lambda capturing this, so the stub must stay alive while any edit in the test
    // can open a dialog; init makes a new one for each test.
    DialogStub()
    {
        FilePathDialogs::getExistingDirectory = [this](QWidget*, const QString&, const QString& s,
                                                       QFileDialog::Options) {
            return record("dir", s, {});
        };
        FilePathDialogs::getOpenFileName = [this](QWidget*, const QString&, const QString& s,
                                                  const FileDialogFilters& f, bool, bool,
                                                  QFileDialog::Options) {
            return record("open", s, f);
        };
        FilePathDialogs::getSaveFileName = [this](QWidget*, const QString&, const QString& s,
                                                  const FileDialogFilters& f, bool, bool,
                                                  QFileDialog::Options) {
            return record("save", s, f);
        };
    }
    // Stores the kind, start path and filters of the latest call, counts calls, and returns answer
    // as the chosen path. An empty answer leaves the edit's value and settings untouched, as
    // cancelledChangesNothing checks.
    QString record(const QString& w, const QString& s, const FileDialogFilters& f)
    {
        which = w;
        start = s;
        filters = f;
        ++calls;
        return answer;
    }
};

class TestPathEdits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void doubleExtension_data();
    void doubleExtension();
    void singleExtensionKeepsFilter();
    void fileFilterKey();
    void startPaths();
    void remembersFolderWhenBound();
    void unboundTouchesNoSettings();
    void directoryEditWritesOnce();
    void fileNameEditWritesOnlyChanges();
    void simpleEdit();
    void cancelledChangesNothing();

private:
    std::unique_ptr<TempHome> mHome;
    std::unique_ptr<DialogStub> mDialogs;
};

void TestPathEdits::init()
{
    mHome = std::make_unique<TempHome>();
    mDialogs = std::make_unique<DialogStub>();
}

void TestPathEdits::cleanup()
{
    mDialogs.reset();
    mHome.reset();
}

void TestPathEdits::doubleExtension_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("result");
    // "emb.bak" contains a dot, so the edit uses the double-extension workaround. The dialog gets
    // no filters, and a save path without the extension has it appended, while open mode keeps the
    // answer as it is.
    QTest::newRow("save appends") << int(GFileNameEdit::SaveFile) << "/t/a" << "/t/a.emb.bak";
    QTest::newRow("save keeps") << int(GFileNameEdit::SaveFile) << "/t/a.emb.bak" << "/t/a.emb.bak";
    QTest::newRow("open never appends") << int(GFileNameEdit::OpenFile) << "/t/a.emb"
                                        << "/t/a.emb";
}

void TestPathEdits::doubleExtension()
{
    QFETCH(int, mode);
    QFETCH(QString, answer);
    QFETCH(QString, result);
    GFileNameEdit edit;
    edit.setMode(GFileNameEdit::Mode(mode));
    edit.setFileExtensions({"emb.bak"}, "Backup");
    QVERIFY(edit.useDoubleExtensionWorkaround());
    mDialogs->answer = answer;
    QSignalSpy selected(&edit, &GFileNameEdit::fileSelected);
    edit.triggerDialog();
    QVERIFY(mDialogs->filters.isEmpty());
    QCOMPARE(edit.value().path(), result);
    QCOMPARE(selected.count(), 1);
}

void TestPathEdits::singleExtensionKeepsFilter()
{
    GFileNameEdit edit;
    edit.setFileExtensions({"png"}, "Pictures");
    // With a single extension the dialog, a save dialog when no mode is set, receives the filter
    // as ".png", and the chosen name is kept without an extension being appended.
    QVERIFY(!edit.useDoubleExtensionWorkaround());
    mDialogs->answer = "/t/picture";
    edit.triggerDialog();
    QCOMPARE(mDialogs->which, QStringLiteral("save"));
    QCOMPARE(mDialogs->filters, (FileDialogFilters{{".png", "Pictures"}}));
    QCOMPARE(edit.value().path(), QStringLiteral("/t/picture"));
}

void TestPathEdits::fileFilterKey()
{
    GFileNameEdit edit;
    edit.setFileFilter("*.png", "Pictures");
    // A "*.png" pattern is stored as ".png", and extension matching is case-sensitive.
    QCOMPARE(edit.filters(), (FileDialogFilters{{".png", "Pictures"}}));
    QVERIFY(edit.hasValidExtension("x.png"));
    QVERIFY(!edit.hasValidExtension("x.PNG"));
    // Without the "*." prefix the text is kept as the key, and the edit counts it as needing the
    // workaround.
    edit.setFileFilter("png", "Pictures");
    QCOMPARE(edit.filters().first().first, QStringLiteral("png"));
    QVERIFY(edit.useDoubleExtensionWorkaround());
}

void TestPathEdits::startPaths()
{
    const QString bundleDir = mHome->filePath("apps/Tool.app");
    QDir().mkpath(bundleDir);
    GFileNameEdit edit;
    edit.setDefaultDirectory("/default");
    // The value is an existing directory, so the dialog starts in the folder that contains it.
    edit.setValue(bundleDir);
    edit.triggerDialog();
    QCOMPARE(mDialogs->start, QFileInfo(bundleDir).absolutePath());

    GFileNameEdit save;
    save.setDefaultDirectory("/default");
    // With no value set, the suggested save name is the start path.
    save.setSuggestedSaveName(mHome->filePath("out/name.pdf"));
    save.triggerDialog();
    QCOMPARE(mDialogs->start, mHome->filePath("out/name.pdf"));

    // A value inside a folder that does not exist falls back to the default directory.
    save.setValue(QStringLiteral("/no/such/folder/file.pdf"));
    save.triggerDialog();
    QCOMPARE(mDialogs->start, QStringLiteral("/default"));
}

void TestPathEdits::remembersFolderWhenBound()
{
    PathHolder holder;
    GFileNameEdit edit;
    edit.connectToProperty(&holder, "path", GPropertyWidget::Bidirectional);
    QCOMPARE(edit.connectedProperty(), QStringLiteral("path"));
    mDialogs->answer = mHome->filePath("designs/rose.pes");
    edit.triggerDialog();
    // For a bound file edit, "last_path" stores the folder of the chosen file, while the property
    // receives the full path.
    QCOMPARE(GSettingsBase().value("last_path").toString(), mHome->filePath("designs"));
    QCOMPARE(holder.path().path(), mDialogs->answer);
    QCOMPARE(edit.lastUsedDirectory(), mHome->filePath("designs"));

    PathHolder folderHolder;
    GDirectoryEdit dir;
    dir.connectToProperty(&folderHolder, "path", GPropertyWidget::Bidirectional);
    mDialogs->answer = mHome->filePath("stick");
    dir.triggerDialog();
    // For a directory edit, the chosen folder itself is stored.
    QCOMPARE(GSettingsBase().value("last_path").toString(), mHome->filePath("stick"));
    // The next dialog starts from the text; with no text, from the remembered folder.
    dir.lineEdit()->clear();
    dir.triggerDialog();
    QCOMPARE(mDialogs->start, mHome->filePath("stick"));
}

void TestPathEdits::unboundTouchesNoSettings()
{
    GFileNameEdit edit;
    GDirectoryEdit dir;
    mDialogs->answer = mHome->filePath("a/b.pes");
    edit.triggerDialog();
    dir.triggerDialog();
    // TempHome starts empty for every test, so any key found here would come from these two
    // unbound dialogs.
    QVERIFY(GSettingsBase().allKeys().isEmpty());
}

void TestPathEdits::directoryEditWritesOnce()
{
    PathHolder holder;
    GDirectoryEdit dir;
    // With a WriteOnly binding the edit pushes each value it takes into the property.
    dir.connectToProperty(&holder, "path", GPropertyWidget::WriteOnly);
    QSignalSpy changed(&dir, &GAbstractFilePathEdit::valueChanged);
    dir.setValue(GFileName("/media/stick"));
    QCOMPARE(holder.writes, 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(holder.path().path(), QStringLiteral("/media/stick"));
    // Setting the same path again writes the property once more but does not emit valueChanged, so
    // writes reaches 2 while the spy stays at 1.
    dir.setValue(GFileName("/media/stick"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(holder.writes, 2);
    // Typing writes once and tells once.
    dir.lineEdit()->setText("/media/other");
    QCOMPARE(holder.writes, 3);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(holder.path().path(), QStringLiteral("/media/other"));
}

void TestPathEdits::fileNameEditWritesOnlyChanges()
{
    PathHolder holder;
    holder.mPath = GFileName("/a.pes");
    GFileNameEdit edit;
    edit.connectToProperty(&holder, "path", GPropertyWidget::Bidirectional);
    QCOMPARE(edit.value().path(), QStringLiteral("/a.pes"));
    // The bidirectional binding copied "/a.pes" into the edit, and writing that same value back
    // must not count as a write.
    const int writes = holder.writes;
    edit.setValue(GFileName("/a.pes"));
    QCOMPARE(holder.writes, writes);
    edit.setValue(GFileName("/b.pes"));
    QCOMPARE(holder.path().path(), QStringLiteral("/b.pes"));
    // A change made on the property side must show up in the edit.
    holder.setPath(GFileName("/c.pes"));
    QCOMPARE(edit.value().path(), QStringLiteral("/c.pes"));
}

void TestPathEdits::simpleEdit()
{
    const QString folder = mHome->filePath("exports");
    QDir().mkpath(folder);
    GSimpleFilePathEdit edit;
    QSignalSpy changed(&edit, &GAbstractFilePathEdit::valueChanged);
    // For this edit setValue emits no valueChanged, while each typed key does, so "yz" gives two
    // signals.
    edit.setValue(GFileName("/x"));
    QCOMPARE(changed.count(), 0);
    QTest::keyClicks(edit.lineEdit(), "yz");
    QCOMPARE(changed.count(), 2);

    // With a settings key, directory mode stores the chosen folder under that key.
    edit.setSettingsKey("exportFolder");
    edit.setMode(GSimpleFilePathEdit::Directory);
    mDialogs->answer = folder;
    edit.triggerDialog();
    QCOMPARE(mDialogs->which, QStringLiteral("dir"));
    QCOMPARE(GSettingsBase().value("exportFolder").toString(), folder);
    QCOMPARE(changed.count(), 3);
    edit.triggerDialog(); // same choice: nothing to tell
    QCOMPARE(changed.count(), 3);

    edit.setMode(GSimpleFilePathEdit::OpenFile);
    edit.setFileExtensions({"pes"}, "Designs", true);
    mDialogs->answer = folder + "/rose";
    edit.triggerDialog();
    QCOMPARE(edit.value().path(), folder + "/rose"); // no extension appended here
    // The stored folder still equals folder, which is also the folder that holds the chosen file.
    QCOMPARE(GSettingsBase().value("exportFolder").toString(), folder);
    edit.lineEdit()->clear();
    // With empty text, the default path comes from the stored folder.
    QCOMPARE(edit.getDefaultPath(QString()), folder);
}

void TestPathEdits::cancelledChangesNothing()
{
    PathHolder holder;
    GFileNameEdit edit;
    edit.connectToProperty(&holder, "path", GPropertyWidget::WriteOnly);
    edit.setValue(GFileName("/kept.pes"));
    mDialogs->answer.clear();
    edit.triggerDialog();
    QCOMPARE(edit.value().path(), QStringLiteral("/kept.pes"));
    QVERIFY(!GSettingsBase().contains("last_path"));
}

QY_TEST_MAIN(TestPathEdits)
#include "test_path_edits.moc"
