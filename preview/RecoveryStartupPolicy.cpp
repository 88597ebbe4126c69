#include "preview/RecoveryStartupPolicy.h"

#include "preview/RenderCrashMetrics.h"

#include "catalog/Project.h"
#include "properties/ChangeManager.h"
#include "properties/GUndoStack.h"

int RecoveryStartupPolicy::decideStartMode(bool crashedLastRun, int unexplainedCrashCount)
{
    if (!crashedLastRun)
        return Normal;
    return unexplainedCrashCount < 2 ? VerificationScan : PausedPreviews;
}

RecoveryStartupPolicy::FinishActions
RecoveryStartupPolicy::finishActionsFor(const VerificationScanEngine::Result& result)
{
    FinishActions actions;
    if (result.state == VerificationScanEngine::Aborted) {
        actions.pauseReason = result.reason;
    } else if (result.state == VerificationScanEngine::Cancelled) {
        actions.pauseReason = RenderCrashMetrics::ReasonCancelled;
    } else if (result.unguarded) {
        actions.pauseReason = RenderCrashMetrics::ReasonUnguarded;
    } else {
        actions.clearCrashFlag = true;
        actions.resumePreviews = true;
        actions.culpritsFound = !result.culprits.isEmpty();
        actions.resetUnexplainedCrashCount = actions.culpritsFound;
        actions.bumpUnexplainedCrashCount = !actions.culpritsFound;
    }
    return actions;
}

QList<QString> RecoveryStartupPolicy::scanList(const IFileList& files,
                                               const QSet<QString>& quarantinedPaths)
{
    QList<QString> paths;
    for (const IFilePtr& file : files) {
        const QString path = file->absoluteFilePath();
        if (file->contentHash().isEmpty() && !quarantinedPaths.contains(path))
            paths.append(path);
    }
    return paths;
}

int RecoveryStartupPolicy::keepVerifiedHashes(Project* project,
                                              const VerificationScanEngine::Result& result)
{
    if (!project || result.verifiedHashes.isEmpty())
        return 0;
    QList<QPair<IFilePtr, QByteArray>> changes;
    for (const IFilePtr& file : project->files()) {
        if (!file->contentHash().isEmpty())
            continue;
        const auto found = result.verifiedHashes.constFind(file->absoluteFilePath());
        if (found == result.verifiedHashes.constEnd())
            continue;
        const QByteArray md5 = QByteArray::fromHex(found->toLatin1());
        if (md5.size() == 16)
            changes.append({file, md5});
    }
    if (changes.isEmpty())
        return 0;
    // A fact found on disk: stored without undo, the catalog only marked modified.
    ChangeManager* changeManager = ChangeManager::instance();
    changeManager->startBulkOperation();
    for (const auto& [file, md5] : changes)
        file->setContentHash(md5);
    changeManager->finishBulkOperation();
    project->undoStack()->markUnsaved();
    return int(changes.size());
}
