#pragma once

#include <QCoreApplication>
#include <QString>

// Carries the settings and the data folder of an installation that ran under the program's
// older name over to the current name, once.
class InstallationMigration
{
    Q_DECLARE_TR_FUNCTIONS(InstallationMigration)

public:
    static const char* const kOldApplicationName;

    struct Outcome
    {
        // Keys carried over from the old settings.
        int copiedKeys = 0;
        // Set when the old data folder could not be moved; the library stays where it was
        // and the stored data path keeps naming it.
        QString failure;
    };

    // Old settings are read through the organisation name of the running application; the
    // current ones through the program's settings store.
    static Outcome run();

    // The data folder's move. Replaceable so that a failing file system can be simulated.
    using RenameFunction = bool (*)(const QString& from, const QString& to);
    static RenameFunction sRename;
    static bool renameFolder(const QString& from, const QString& to);
};
