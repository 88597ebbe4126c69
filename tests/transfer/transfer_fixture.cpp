/*
 * Implements the test doubles and file helpers that the transfer tests share. Each recorder
 * installs a hook in its constructor and clears it in its destructor, so it must outlive the code
 * under test that calls the hook. The hooks are the prompt presenter or progress factory of
 * TransferServices, the metrics event observer, and the onboarding recorder. Hooks that capture
 * shared pointers rather than this keep their storage alive for anything still holding them. The
 * file helpers create parent folders as needed and report write failures through QTest checks.
 */
#include "transfer_fixture.h"

#include "foundation/Contexts.h"
#include "foundation/OnboardingHook.h"

#include "catalog/File.h"
#include "foundation/Metrics.h"
#include "transfer/TransferServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// The presenter captures this, which is why the destructor clears it; answers queued with answer()
// are used up in order, then mDefault serves every later prompt.
PromptRecorder::PromptRecorder(int defaultAnswer) : mDefault(defaultAnswer)
{
    TransferServices::setPresenter([this](QWidget*, const TransferPrompt& prompt) {
        mPrompts.append(prompt);
        return mAnswers.isEmpty() ? mDefault : mAnswers.takeFirst();
    });
}

PromptRecorder::~PromptRecorder()
{
    TransferServices::setPresenter({});
}

QStringList PromptRecorder::titles() const
{
    QStringList titles;
    for (const TransferPrompt& prompt : mPrompts)
        titles.append(prompt.title);
    return titles;
}

namespace {

// Its texts and counters are shared with the SheetRecorder, so the totals stay readable after the
// code under test has destroyed the sheet.
class RecordingSheet : public ProgressSheet
{
public:
    RecordingSheet(QSharedPointer<QStringList> texts, QSharedPointer<int> shown,
                   QSharedPointer<int> hidden, int cancelAfter)
        : mTexts(texts), mShown(shown), mHidden(hidden), mCancelAfter(cancelAfter)
    {
    }
    void show() override { ++*mShown; }
    void hide() override { ++*mHidden; }
    void setSteps(int) override {}
    void proceed(const QString& text) override { mTexts->append(text); }
    int abortState() const override
    {
        // Returns 2 once more than cancelAfter texts have arrived, otherwise 0; with cancelAfter 1
        // it switches at the second proceed call, and a negative value never switches.
        return mCancelAfter >= 0 && mTexts->size() > mCancelAfter ? 2 : 0;
    }

private:
    QSharedPointer<QStringList> mTexts;
    QSharedPointer<int> mShown;
    QSharedPointer<int> mHidden;
    int mCancelAfter;
};

} // namespace

SheetRecorder::SheetRecorder(int cancelAfterSteps)
    : mTexts(new QStringList), mShown(new int(0)), mHidden(new int(0))
{
    // The factory captures the shared pointers by value, not this, so each sheet it makes writes
    // into storage that lives as long as any sheet does.
    TransferServices::setProgressFactory(
        [texts = mTexts, shown = mShown, hidden = mHidden, cancelAfterSteps](QWidget*) {
            return std::unique_ptr<ProgressSheet>(
                new RecordingSheet(texts, shown, hidden, cancelAfterSteps));
        });
}

SheetRecorder::~SheetRecorder()
{
    TransferServices::setProgressFactory({});
}

// Tracking is turned on so events are reported at all; the observer appends through this, and the
// destructor removes it before deleting the client.
EventRecorder::EventRecorder()
{
    Metrics::createInstance(QStringLiteral("12345678"));
    Metrics::instance()->setTrackingEnabled(true);
    Metrics::setEventObserver([this](const QString& name, const QJsonObject& properties) {
        mEvents.append({name, properties});
    });
}

EventRecorder::~EventRecorder()
{
    Metrics::setEventObserver({});
    Metrics::deleteInstance();
}

QList<QJsonObject> EventRecorder::named(const QString& name) const
{
    // Pending events are processed first, since submissions arrive through the event loop rather
    // than at once.
    QCoreApplication::processEvents();
    QList<QJsonObject> result;
    for (const auto& event : mEvents)
        if (event.first == name)
            result.append(event.second);
    return result;
}

QStringList EventRecorder::names() const
{
    QCoreApplication::processEvents();
    QStringList result;
    for (const auto& event : mEvents)
        result.append(event.first);
    return result;
}

// The hook keeps only actions of the Folders context, storing them through a captured shared
// pointer.
ActivityRecorder::ActivityRecorder() : mRecords(new QList<QPair<QString, QMap<QString, QString>>>)
{
    OnboardingHook::setRecorder([records = mRecords](const QString& context, const QString& action,
                                                     const QMap<QString, QString>& details) {
        if (context == Contexts::Folders)
            records->append({action, details});
    });
}

ActivityRecorder::~ActivityRecorder()
{
    OnboardingHook::setRecorder({});
}

QStringList ActivityRecorder::actions() const
{
    QStringList actions;
    for (const auto& record : *mRecords)
        actions.append(record.first);
    return actions;
}

// Returns the details of the first record with that action, or an empty map when none was
// recorded.
QMap<QString, QString> ActivityRecorder::details(const QString& action) const
{
    for (const auto& record : *mRecords)
        if (record.first == action)
            return record.second;
    return {};
}

IFileList fileRecords(const QSharedPointer<Project>& project, const QStringList& paths)
{
    IFileList records;
    for (const QString& path : paths) {
        // Each record is made for the project and given its absolute path, keeping the order of
        // paths.
        QSharedPointer<File> file(new File(project.data()));
        file->setAbsoluteFilePath(path);
        records.append(file);
    }
    return records;
}

UsbVolume folderVolume(const QString& rootPath, const QString& name, const QByteArray& type,
                       qint64 bytesTotal)
{
    UsbVolume volume;
    volume.rootPath = rootPath;
    volume.name = name;
    // A fixed device name together with the valid, ready and removable flags lets a plain folder
    // pass as a mounted removable volume.
    volume.device = QStringLiteral("/dev/sdz1");
    volume.fileSystemType = type;
    volume.bytesTotal = bytesTotal;
    volume.isValid = true;
    volume.isReady = true;
    volume.isRemovable = true;
    return volume;
}

void writeFixtureFile(const QString& path, const QByteArray& bytes)
{
    // Parent folders are made first, so nested paths work in a fresh temporary folder; a failed
    // check marks the running test as failed but returns only from this helper.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFixtureFile(const QString& path)
{
    QFile file(path);
    // A file that is missing or can't be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList folderEntries(const QString& folder)
{
    // Hidden entries are included, so a leftover hidden file shows up too.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}
