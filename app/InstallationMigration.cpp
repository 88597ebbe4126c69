#include "app/InstallationMigration.h"

#include "catalog/GlobalSettings.h"
#include "foundation/GDebug.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

const char* const InstallationMigration::kOldApplicationName = "Quillory Organizer";
InstallationMigration::RenameFunction InstallationMigration::sRename =
    &InstallationMigration::renameFolder;

namespace {

const char* const kInstallationMigrationFacility = "InstallationMigration";
const QString kNewApplicationName = QStringLiteral("QuilloryOrganizer");

} // namespace

bool InstallationMigration::renameFolder(const QString& from, const QString& to)
{
    const QString parent = QFileInfo(to).absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    return QDir().rename(from, to);
}

InstallationMigration::Outcome InstallationMigration::run()
{
    Outcome outcome;
    const QString key = GlobalSettings::applicationDataPathKey();
    {
        GlobalSettings current;
        if (!current.value(key).toString().isEmpty())
            return outcome;
    }

    QSettings old(QCoreApplication::organizationName(), QLatin1String(kOldApplicationName));
    old.setFallbacksEnabled(false);
    const QStringList keys = old.allKeys();
    if (keys.isEmpty())
        return outcome;

    QString oldPath;
    {
        GlobalSettings current;
        for (const QString& name : keys)
            current.setValue(name, old.value(name));
        oldPath = current.value(key).toString();
        current.sync();
    }
    old.clear();
    old.sync();
    outcome.copiedKeys = int(keys.size());

    const QString oldName = QLatin1String(kOldApplicationName);
    if (!oldPath.contains(oldName, Qt::CaseSensitive))
        return outcome;
    QString newPath = oldPath;
    newPath.replace(oldName, kNewApplicationName, Qt::CaseSensitive);

    // The new path is stored only once the library is really there: storing it before a move
    // that then fails would start the next run on an empty library beside the real one.
    const bool oldExists = QFileInfo(oldPath).isDir();
    const bool newExists = QFileInfo::exists(newPath);
    if (oldExists && !newExists && !sRename(oldPath, newPath)) {
        outcome.failure = tr("Your library stays in \"%1\": it could not be moved to \"%2\".")
                              .arg(QDir::toNativeSeparators(oldPath),
                                   QDir::toNativeSeparators(newPath));
        GDebug(kInstallationMigrationFacility, GDebug::Warning) << "data folder move failed:" << oldPath << "->"
                                           << newPath;
        return outcome;
    }
    GlobalSettings current;
    current.setValue(key, newPath);
    return outcome;
}
