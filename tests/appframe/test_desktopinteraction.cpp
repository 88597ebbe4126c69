/*
 * Checks how DesktopInteraction reveals files and opens local paths. For reveals, init replaces
 * the FileManager hooks with lambdas: the show hook records each selection in mShown and answers
 * mManagerAnswers, and the open hook records each folder in mOpened. cleanup clears the hooks
 * again. The opening tests clear the hooks and put a FakeXdgOpen on PATH instead, while a
 * ModalBoxWatcher records every message box shown. Paths in the reveal rows are relative and are
 * made absolute against the TempHome.
 */
#include "appframe/DesktopInteraction.h"

#include "modalbox_fixture.h"
#include "platform/FileManager.h"
#include "tests/support/TempHome.h"
#include "support/main/TestMain.h"

#include <QFile>
#include <QtTest>

namespace {

// An xdg-open of our own first on PATH: it notes each item it is given and ends as a desktop
// would, with 3 ("no program for it") for items whose name holds "unhandled", else with 0.
// Without a script PATH holds no xdg-open at all.
class FakeXdgOpen
{
public:
    // The old PATH is saved here and restored by the destructor. When no script is wanted, PATH is
    // set to the empty bin folder alone, so no xdg-open can be found.
    FakeXdgOpen(const TempHome& home, bool present)
        : mBin(home.filePath("bin"))
        , mLog(home.filePath("xdg-open.log"))
        , mOldPath(qgetenv("PATH"))
    {
        QDir().mkpath(mBin);
        if (present) {
            QFile script(mBin + "/xdg-open");
            script.open(QIODevice::WriteOnly);
            // The script appends its first argument to the log as one line. The log path is put
            // inside single quotes, so it must not contain one.
            script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + mLog.toUtf8()
                         + "'\ncase \"$1\" in *unhandled*) exit 3;; esac\nexit 0\n");
            script.close();
            // Without the owner's execute bit the shell could not run the script as xdg-open.
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        qputenv("PATH", present ? mBin.toUtf8() + ":" + mOldPath : mBin.toUtf8());
    }
    ~FakeXdgOpen() { qputenv("PATH", mOldPath); }

    QStringList given() const
    {
        QFile log(mLog);
        if (!log.open(QIODevice::ReadOnly))
            return {};
        // A missing log means xdg-open never ran, which gives an empty list.
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QString mBin;
    QString mLog;
    QByteArray mOldPath;
};

} // namespace

class TestDesktopInteraction : public QObject
{
    Q_OBJECT
    QList<QStringList> mShown;
    // Folders passed to the open hook, in call order.
    QStringList mOpened;
    // What the show hook answers; false stands for a file manager that does not take the
    // selection.
    bool mManagerAnswers = true;

private slots:
    void init()
    {
        mShown.clear();
        mOpened.clear();
        mManagerAnswers = true;
        // The first hook receives every path to select in one list, and the second receives one
        // folder to open.
        FileManager::setHooks({[this](const QStringList& p) {
                                   mShown << p;
                                   return mManagerAnswers;
                               },
                               [this](const QString& f) {
                                   mOpened << f;
                                   return true;
                               }});
    }
    void cleanup() { FileManager::setHooks({}); }

    void reveal_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("opened");
        // d/a.dst is the one existing file and e an existing empty folder, while nodir does not
        // exist. Existing items are selected together. A deleted item's folder is opened once,
        // unless an item in it is selected, and nothing happens when the folder is gone too.
        QTest::newRow("existing file selected, no folder opened") << QStringList{"d/a.dst"} << QStringList{"d/a.dst"} << QStringList{};
        QTest::newRow("deleted files of one folder open it once")
            << QStringList{"d/gone1.dst", "d/gone2.dst"} << QStringList{} << QStringList{"d"};
        QTest::newRow("existing and deleted file of one folder")
            << QStringList{"d/gone.dst", "d/a.dst"} << QStringList{"d/a.dst"} << QStringList{};
        QTest::newRow("deleted folder does nothing") << QStringList{"nodir/gone.dst"} << QStringList{} << QStringList{};
        QTest::newRow("existing folder is selected, not opened") << QStringList{"d"} << QStringList{"d"} << QStringList{};
        QTest::newRow("two folders") << QStringList{"d/a.dst", "e/gone.pes"} << QStringList{"d/a.dst"} << QStringList{"e"};
    }
    void reveal()
    {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, selected);
        QFETCH(QStringList, opened);
        TempHome home;
        QFile(home.filePath("d/a.dst")).open(QIODevice::WriteOnly);
        QDir().mkpath(home.filePath("e"));
        auto abs = [&](QStringList l) {
            for (QString& p : l)
                p = home.path() + "/" + p;
            return l;
        };
        DesktopInteraction::revealFilesInFinder(nullptr, abs(paths));
        QCOMPARE(mOpened, abs(opened));
        // All selected items arrive in a single show call; with nothing to select, no call is
        // made.
        QCOMPARE(mShown, selected.isEmpty() ? QList<QStringList>() : QList<QStringList>{abs(selected)});
    }

    void fallsBackToFolderWithoutFileManager()
    {
        TempHome home;
        QFile(home.filePath("d/a.dst")).open(QIODevice::WriteOnly);
        QFile(home.filePath("d/b.dst")).open(QIODevice::WriteOnly);
        // The show hook declines, so the folder holding both files is opened once instead.
        mManagerAnswers = false;
        DesktopInteraction::revealFilesInFinder(nullptr, {home.filePath("d/a.dst"), home.filePath("d/b.dst")});
        QCOMPARE(mOpened, QStringList{home.path() + "/d"});
    }

    void planAppendsToLists()
    {
        TempHome home;
        QStringList files{"x"}, folders{"y"};
        // planReveal appends to both lists and keeps what they hold; the deleted file's folder is
        // the home itself.
        DesktopInteraction::planReveal({home.filePath("gone.dst")}, &files, &folders);
        QCOMPARE(files, QStringList{"x"});
        QCOMPARE(folders, (QStringList{"y", home.path()}));
    }

    // The desktop's own handler: nothing is said when it takes the item; when it has none, or
    // there is no xdg-open, a box says so and shows the path.
    void openingSaysWhenTheDesktopCannot_data()
    {
        QTest::addColumn<bool>("xdgOpen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("told");
        QTest::newRow("a program takes it") << true << "handled.html" << false;
        QTest::newRow("no program for it") << true << "unhandled.html" << true;
        QTest::newRow("no xdg-open") << false << "handled.html" << true;
    }
    void openingSaysWhenTheDesktopCannot()
    {
        QFETCH(bool, xdgOpen);
        QFETCH(QString, name);
        QFETCH(bool, told);
        TempHome home;
        // Clearing the hooks sends opening through xdg-open, which here is the fake script.
        FileManager::setHooks({});
        FakeXdgOpen desktop(home, xdgOpen);
        ModalBoxWatcher boxes;
        const QString path = home.filePath(name);
        // A second item that the desktop cannot open ends the wait in every row.
        const QString unhandled = home.filePath("unhandled-too");
        DesktopInteraction::openLocalPath(nullptr, path);
        DesktopInteraction::openLocalPath(nullptr, unhandled);
        // Opening does not finish inside the calls, so the count is awaited. The unhandled second
        // item always gives one box.
        QTRY_COMPARE(boxes.seen.size(), told ? 2 : 1);
        if (xdgOpen) {
            // The two run side by side: either may note its item first.
            QTRY_COMPARE(desktop.given().size(), 2);
            const QStringList given = desktop.given();
            QCOMPARE(QSet<QString>(given.cbegin(), given.cend()), (QSet<QString>{path, unhandled}));
        }
        // Every box, however many, carries the same title.
        QCOMPARE(boxes.titles(), QStringList(boxes.seen.size(), "Could not open"));
        const auto message = [](const QString& item) {
            return "The desktop has no program set up to open it. It is here:\n\n" + item;
        };
        QSet<QString> expected{message(unhandled)};
        if (told)
            expected.insert(message(path));
        QSet<QString> texts;
        for (const ModalBoxWatcher::Seen& box : boxes.seen) {
            texts.insert(box.text);
            // Plain text, so the path in the message is shown exactly as written.
            QCOMPARE(box.format, Qt::PlainText);
        }
        QCOMPARE(texts, expected);
    }

    void revealSaysWhenNoFolderCouldBeOpened()
    {
        TempHome home;
        QFile(home.filePath("unhandled/a.dst")).open(QIODevice::WriteOnly);
        // The show hook always fails and there is no open hook, so the folder goes to xdg-open.
        // Its name holds "unhandled", so the script exits with 3.
        FileManager::setHooks({[](const QStringList&) { return false; }, {}});
        FakeXdgOpen desktop(home, true);
        ModalBoxWatcher boxes;
        DesktopInteraction::revealInFinder(nullptr, home.filePath("unhandled/a.dst"));
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(desktop.given(), QStringList{home.filePath("unhandled")});
        QVERIFY(boxes.seen[0].text.endsWith("\n\n" + home.filePath("unhandled")));
    }

    void labelNamesTheFileManager()
    {
        QCOMPARE(DesktopInteraction::revealActionTextString(), QStringLiteral("Show in File Manager"));
    }
};

QY_TEST_MAIN(TestDesktopInteraction)
#include "test_desktopinteraction.moc"
