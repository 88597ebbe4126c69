#pragma once

#include "catalog/IFile.h"
#include "catalog/Project.h"
#include "transfer/ProgressSheet.h"
#include "transfer/TransferPrompt.h"
#include "transfer/UsbCopyDiagnostics.h"
#include "transfer/UsbVolume.h"


#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QSharedPointer>
#include <QStringList>

// Stands in for the message boxes of the drop and copy code while it lives: records every
// prompt and answers them from a list (then with the default answer).
class PromptRecorder
{
public:
    explicit PromptRecorder(int defaultAnswer = 0);
    ~PromptRecorder();
    PromptRecorder(const PromptRecorder&) = delete;
    PromptRecorder& operator=(const PromptRecorder&) = delete;

    void answer(const QList<int>& answers) { mAnswers = answers; }
    const QList<TransferPrompt>& prompts() const { return mPrompts; }
    QStringList titles() const;

private:
    QList<TransferPrompt> mPrompts;
    QList<int> mAnswers;
    int mDefault;
};

// Stands in for the progress sheet while it lives; answers Cancel after the given number of
// steps (never when negative).
class SheetRecorder
{
public:
    explicit SheetRecorder(int cancelAfterSteps = -1);
    ~SheetRecorder();
    SheetRecorder(const SheetRecorder&) = delete;
    SheetRecorder& operator=(const SheetRecorder&) = delete;

    QStringList texts() const { return *mTexts; }
    int shown() const { return *mShown; }
    int hidden() const { return *mHidden; }

private:
    QSharedPointer<QStringList> mTexts;
    QSharedPointer<int> mShown;
    QSharedPointer<int> mHidden;
};

// Usage events sent while it lives (the metrics client is created for it and turned on).
class EventRecorder
{
public:
    EventRecorder();
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    // Events of that name, after the queued submissions have arrived.
    QList<QJsonObject> named(const QString& name) const;
    QStringList names() const;

private:
    QList<QPair<QString, QJsonObject>> mEvents;
};

// Onboarding records of folder actions while it lives.
class ActivityRecorder
{
public:
    ActivityRecorder();
    ~ActivityRecorder();
    ActivityRecorder(const ActivityRecorder&) = delete;
    ActivityRecorder& operator=(const ActivityRecorder&) = delete;

    QStringList actions() const;
    QMap<QString, QString> details(const QString& action) const;

private:
    QSharedPointer<QList<QPair<QString, QMap<QString, QString>>>> mRecords;
};

// Catalog records at the given paths, in the given order.
IFileList fileRecords(const QSharedPointer<Project>& project, const QStringList& paths);

// A folder offered as a mounted volume.
UsbVolume folderVolume(const QString& rootPath, const QString& name = QStringLiteral("EMB"),
                       const QByteArray& type = "vfat", qint64 bytesTotal = 512LL << 20);

void writeFixtureFile(const QString& path, const QByteArray& bytes);
QByteArray readFixtureFile(const QString& path);
// Every entry of a folder, hidden ones too, sorted by name.
QStringList folderEntries(const QString& folder);
