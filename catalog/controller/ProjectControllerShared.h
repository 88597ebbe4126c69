#pragma once

// What the controller's source files share: the pauses that let the window paint during long
// work on the catalog, the work run beside the window, and the brackets around changes.

#include "catalog/controller/ProjectController.h"

#include "catalog/DataModelReader.h"
#include "catalog/FilterSelectionModel.h"
#include "catalog/IFilterModel.h"
#include "catalog/Project.h"
#include "foundation/Error.h"
#include "properties/ChangeManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <optional>

namespace ProjectControllerShared {

inline constexpr const char* kProjectControllerFacility = "ProjectController";

// A turn of the event loop in long work on the catalog: the window paints and what is due is
// served, but user input waits. The work's caller holds a SyncGuard, which keeps the saves,
// the reload and the folder operations away from the catalog meanwhile.
inline void letWindowPaint()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

inline QDateTime modificationTime(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.lastModified() : QDateTime();
}

// Whether a catalog reads in full, told by reading it with read into a project of this call's
// own; the reader's complaint, or nothing. Runs on any thread: the project and the registry its
// observers are in belong to this call alone, so the window's observers hear nothing of it.
template <typename Read> std::optional<QString> problemReadingWith(Read&& read)
{
    const ChangeManager::ThreadScope registry;
    std::optional<QString> problem;
    try {
        Project scratch;
        DataModelReader reader;
        read(reader, &scratch);
    } catch (const Error& e) {
        problem = e.toString();
    }
#if defined(__GLIBC__)
    // The project was made in this thread's memory arena, which the reads on the GUI thread
    // do not reuse: its memory goes back to the system rather than stand beside the catalog
    // that is read next.
    malloc_trim(0);
#endif
    return problem;
}

// Runs work on another thread while the event loop goes on serving the window (user input
// aside), and gives its result once it is done.
template <typename Work>
auto runWhileWindowPaints(Work work) -> decltype(work())
{
    QFutureWatcher<decltype(work())> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    // A future that has already finished still reports it, so the loop always ends.
    watcher.setFuture(QtConcurrent::run(std::move(work)));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Taken, not copied: a result that holds a catalog is then held only by the caller.
    return watcher.future().takeResult();
}

// The property model's bulk operation, which holds change notifications back until it ends.
class BulkOperation
{
public:
    BulkOperation() { ChangeManager::instance()->startBulkOperation(); }
    ~BulkOperation()
    {
        if (ChangeManager* changes = ChangeManager::instanceIfAlive())
            changes->finishBulkOperation();
    }
    BulkOperation(const BulkOperation&) = delete;
    BulkOperation& operator=(const BulkOperation&) = delete;
};

// The filter's bulk bracket around a change of the file list; it closes also when the change
// throws.
class FilterBracket
{
public:
    explicit FilterBracket(FilterSelectionModel* selection)
        : mFilter(selection ? selection->filter() : nullptr)
    {
        if (mFilter)
            mFilter->beginBulkUpdate();
    }
    ~FilterBracket()
    {
        if (mFilter)
            mFilter->endBulkUpdate();
    }
    FilterBracket(const FilterBracket&) = delete;
    FilterBracket& operator=(const FilterBracket&) = delete;

private:
    IFilterModel* mFilter;
};

// Both brackets, the filter's inside the bulk operation.
class BulkBracket
{
public:
    explicit BulkBracket(FilterSelectionModel* selection) : mFilter(selection) {}

private:
    BulkOperation mOperation;
    FilterBracket mFilter;
};

} // namespace ProjectControllerShared

class ProjectController::SyncGuard
{
public:
    explicit SyncGuard(ProjectController& controller)
        : mController(controller), mWasInProgress(controller.mSyncInProgress)
    {
        mController.mSyncInProgress = true;
    }
    ~SyncGuard() { mController.mSyncInProgress = mWasInProgress; }
    SyncGuard(const SyncGuard&) = delete;
    SyncGuard& operator=(const SyncGuard&) = delete;

private:
    ProjectController& mController;
    bool mWasInProgress;
};
