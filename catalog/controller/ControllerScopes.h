#pragma once

// The scopes that the controller's long operations on the catalog open, shared by the files
// the controller is written in. Not for use outside the controller.

#include "catalog/FilterSelectionModel.h"
#include "catalog/IFilterModel.h"
#include "catalog/controller/ProjectController.h"
#include "properties/ChangeManager.h"

#include <QCoreApplication>
#include <QEventLoop>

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

namespace ControllerScopes {

// A turn of the event loop in long work on the catalog: the window paints and what is due is
// served, but user input waits. The work's caller holds a SyncGuard, which keeps the saves,
// the reload and the folder operations away from the catalog meanwhile.
inline void letWindowPaint()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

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

// Both brackets, the filter's inside the bulk operation.
class BulkBracket
{
public:
    explicit BulkBracket(FilterSelectionModel* selection) : mFilter(selection) {}

private:
    BulkOperation mOperation;
    FilterBracket mFilter;
};

} // namespace ControllerScopes
