#pragma once

#include "foundation/GSettingsBase.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Points the settings and the XDG folders of a benchmark's process into its own temporary
// folder, so that no run reads or writes the user's.
inline void useThrowAwayHome(const QTemporaryDir& home)
{
    GSettingsBase::setIniFile(home.filePath(QStringLiteral("settings.ini")));
    for (const char* name : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(name, QFile::encodeName(home.filePath(QString::fromLatin1(name))));
}
