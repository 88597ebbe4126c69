#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

// Points settings, data, cache and temp folders of the running test at a fresh temporary
// folder, so no test ever touches the real home; settings objects made while it lives use
// its INI file. The previous environment comes back on
// destruction.
class TempHome
{
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    bool isValid() const { return mDir.isValid(); }
    QString path() const { return mDir.path(); }
    QString configHome() const;
    QString dataHome() const;
    QString cacheHome() const;
    QString tempPath() const;
    // The INI file the settings store uses in tests (PVW_TEST_SETTINGS_INI).
    QString settingsIni() const;
    // A path below the temporary home; parent folders are created.
    QString filePath(const QString& relative) const;

private:
    void setEnv(const char* name, const QString& value);

    QTemporaryDir mDir;
    struct Saved
    {
        QByteArray name;
        QByteArray value;
        bool wasSet;
    };
    QVector<Saved> mSaved;
};
