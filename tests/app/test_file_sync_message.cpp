#include "app/QuilloryApplication.h"
#include "catalog/FileSync.h"
#include "catalog/GlobalSettings.h"
#include "catalog/Project.h"

#include "foundation/Error.h"
#include "properties/Observer.h"

#include "support/TempHome.h"
#include "tests/catalog/sync_fixture.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

class FailingObserver : public Observer
{
public:
    void observedObjectChanged(const Observable*) override
    {
        throw Error("the catalog cannot take more records", QString(), -1);
    }
};

} // namespace

// The error of the apply step reaches the user of the program as a critical message box, its
// texts shown as written: the catalog library has no widgets, the application presents it.
class TestFileSyncMessage : public QObject
{
    Q_OBJECT

private slots:
    void importerErrorIsShownInMessageBox();

private:
    TempHome mHome;
};

void TestFileSyncMessage::importerErrorIsShownInMessageBox()
{
    registerDataModelPrototypes();
    GlobalSettings().setApplicationDataPath(mHome.filePath("appdata"));
    DesignTree tree;
    tree.write("d/new.pes", "n");
    QSharedPointer<Project> project = newProject({tree.path("d")});
    FailingObserver observer;
    project->filesProp()->registerObserver(&observer);

    QString shownText;
    QString shownInformative;
    Qt::TextFormat shownFormat = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownText = box->text();
        shownInformative = box->informativeText();
        shownFormat = box->textFormat();
        box->accept();
    });
    FileSync sync(project, nullptr, false);
    sync.scanFilesOnDisk({"*.pes"});
    sync.applyChanges(true);
    project->filesProp()->unregister(&observer);

    QCOMPARE(shownText, QString("Importer error:"));
    QCOMPARE(shownInformative, QString("the catalog cannot take more records\n"));
    QCOMPARE(shownFormat, Qt::PlainText);
}

QY_TEST_MAIN_FUNCTION(TestFileSyncMessage)
{
    // The program's application object, without its launch: it installs the box.
    QuilloryApplication app(argc, argv, true);
    TestFileSyncMessage test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_file_sync_message.moc"
