/*
 * Sorts a drop into the lists of DropClassifier::Result by comparing cleaned paths with the
 * library roots and the missing roots. classify first settles each dropped folder as reappeared,
 * known, new, relocated or ambiguous. It then groups the design files that no root and no new
 * folder covers by their parent folder. countDesignsInFolder walks a folder tree under a cap on
 * the count and a time budget. findFileByPath matches a dropped path to a stored record, first
 * exactly and then through canonical paths.
 */
#include "transfer/DropClassifier.h"

#include "catalog/FolderPath.h"
#include "foundation/FileTools.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QSet>

namespace {

// Keeps what follows the last dot, lower-cased, so "*.PES" gives "pes"; a pattern without a dot is
// kept whole, because lastIndexOf returns -1 and mid(0) takes the entire string.
QSet<QString> suffixSet(const QStringList& patterns)
{
    QSet<QString> suffixes;
    for (const QString& pattern : patterns)
        suffixes.insert(pattern.mid(pattern.lastIndexOf(QLatin1Char('.')) + 1).toLower());
    return suffixes;
}

// Cleaning makes later equality tests independent of how a path was spelled: "/a/b/" and "/a/./b"
// both become "/a/b".
QStringList cleaned(const QStringList& paths)
{
    QStringList result;
    result.reserve(paths.size());
    for (const QString& path : paths)
        result.append(QDir::cleanPath(path));
    return result;
}

} // namespace

// True only when all seven lists are empty; the controller then explains the drop instead of
// acting on it.
bool DropClassifier::Result::isUnusable() const
{
    return newFolders.isEmpty() && offers.isEmpty() && coveredFiles.isEmpty()
        && knownFolders.isEmpty() && reappearedRoots.isEmpty() && relocations.isEmpty()
        && ambiguousFolders.isEmpty();
}

QString DropClassifier::folderDisplayName(const QString& path)
{
    return FolderPath::displayName(path);
}

QString DropClassifier::nameKey(const QString& path)
{
    return FolderPath::name(path).normalized(QString::NormalizationForm_C).toCaseFolded();
}

// A path counts as covered when it equals a root or lies below it; the comparison is on the
// strings as given, so callers pass cleaned paths.
bool DropClassifier::isUnderAnyRoot(const QString& path, const QStringList& roots)
{
    for (const QString& root : roots)
        if (path == root || FolderPath::isBelow(path, root))
            return true;
    return false;
}

DropClassifier::Result DropClassifier::classify(const QStringList& droppedFolders,
                                                const QStringList& droppedFiles,
                                                const QStringList& libraryRoots,
                                                const QStringList& formatPatterns,
                                                const QStringList& missingRoots)
{
    const QSet<QString> suffixes = suffixSet(formatPatterns);
    const QStringList roots = cleaned(libraryRoots);
    const QStringList missing = cleaned(missingRoots);
    Result result;

    // Tests run in a fixed order: an exact match with a missing root wins before the known-folder
    // test, and name matching is reached only by folders outside every root.
    for (const QString& folder : droppedFolders) {
        const QString path = QDir::cleanPath(folder);
        if (missing.contains(path)) {
            result.reappearedRoots.append(path);
            continue;
        }
        if (isUnderAnyRoot(path, roots)) {
            result.knownFolders.append(path);
            continue;
        }
        const QString key = nameKey(path);
        // With no name key, or no roots at all, there is nothing to match by name, so the folder
        // is new.
        if (key.isEmpty() || roots.isEmpty()) {
            result.newFolders.append(path);
            continue;
        }
        // Collects every root whose name key equals the dropped folder's. Dropping "/new/Rose"
        // with the missing root "/old/rose" and the present root "/x/Lily" gives one match, and it
        // is missing.
        QStringList matches;
        bool matchIsMissing = false;
        for (const QString& root : roots) {
            if (nameKey(root) != key)
                continue;
            matches.append(root);
            matchIsMissing = matchIsMissing || missing.contains(root);
        }
        // No missing root among the matches leaves the folder new. A single match that is missing
        // becomes a relocation. Several matches with at least one missing one are ambiguous:
        // "/new/Rose" against the missing "/old/rose" and the present "/y/ROSE" gives two matches.
        if (!matchIsMissing) {
            // Sharing a name with present library folders only makes it no less new.
            result.newFolders.append(path);
        } else if (matches.size() == 1) {
            result.relocations.append({path, matches.first()});
        } else {
            result.ambiguousFolders.append(path);
        }
    }

    QMap<QString, QStringList> groups; // ordered by folder path, code unit by code unit
    for (const QString& file : droppedFiles) {
        const QString path = QDir::cleanPath(file);
        const QFileInfo info(path);
        // Only files whose lower-cased suffix is a design format go on; an empty pattern list
        // rejects every file.
        if (suffixes.isEmpty() || !suffixes.contains(info.suffix().toLower()))
            continue;
        const QString folder = info.absolutePath();
        // Checking result.newFolders depends on the folder loop having run first: a file inside a
        // folder about to be added needs no offer of its own.
        if (isUnderAnyRoot(folder, roots) || isUnderAnyRoot(folder, result.newFolders))
            result.coveredFiles.append(path);
        else
            groups[folder].append(path);
    }
    // One offer per parent folder, in key order; designCount and truncated stay at 0 and false
    // until the controller fills them.
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        result.offers.append({it.key(), it.value(), 0, false});
    return result;
}

qint32 DropClassifier::countDesignsInFolder(const QString& folder,
                                            const QStringList& formatPatterns, bool* truncated)
{
    if (truncated)
        *truncated = false;
    const QSet<QString> suffixes = suffixSet(formatPatterns);
    QElapsedTimer clock;
    clock.start();
    // Hidden and system files are listed too, so hidden design files count towards the total.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    qint32 designs = 0;
    qint64 seen = 0;
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (suffixes.contains(info.suffix().toLower())) {
            ++designs;
            // Reaching the limit marks the count truncated even when that design was the last file
            // in the tree.
            if (designs >= kDesignCountLimit) {
                if (truncated)
                    *truncated = true;
                break;
            }
        }
        // Every entry counts towards the clock check, design or not, so the clock is read only at
        // entries 512, 1024 and so on. After 500 ms the count is marked truncated only if entries
        // remain.
        if (++seen % kEntriesPerClockRead == 0 && clock.elapsed() > kCountBudgetMs) {
            if (truncated)
                *truncated = it.hasNext();
            break;
        }
    }
    return designs;
}

IFilePtr DropClassifier::findFileByPath(const IFileList& files, const QString& path)
{
    // The fast pass compares the normalized, cleaned path with each stored path exactly.
    const QString wanted = QDir::cleanPath(FileTools::normalizePath(path));
    for (const IFilePtr& file : files)
        if (file->absoluteFilePath() == wanted)
            return file;
    // An empty canonical path means the dropped path does not resolve on disk, so the slower pass
    // is skipped.
    const QString canonical = QFileInfo(wanted).canonicalFilePath();
    if (canonical.isEmpty())
        return IFilePtr();
    const QString name = QFileInfo(wanted).fileName().normalized(QString::NormalizationForm_C);
    for (const IFilePtr& file : files) {
        const QString stored = file->absoluteFilePath();
        const QString storedName =
            QFileInfo(stored).fileName().normalized(QString::NormalizationForm_C);
        // The cheap name test, case-insensitive after composing, runs first, so canonical paths
        // are resolved on disk only for stored files whose names could match.
        if (storedName.compare(name, Qt::CaseInsensitive) == 0
            && QFileInfo(stored).canonicalFilePath() == canonical)
            return file;
    }
    return IFilePtr();
}
