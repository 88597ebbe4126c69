#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

// A short-lived handle on the persistent settings. Create one on the stack where a setting is
// needed and let it go at the end of the scope; changes reach permanent storage at the latest
// when the handle is destroyed.
//
// The process chooses once between the platform's per-user store (the default), one INI file
// (setIniFile) and an in-memory copy of all keys (setVolatile) that is never written back.
class GSettingsBase
{
public:
    GSettingsBase();
    // Not virtual: subclasses only add typed accessors, and handles live on the stack.
    ~GSettingsBase();
    GSettingsBase(const GSettingsBase&) = delete;
    GSettingsBase& operator=(const GSettingsBase&) = delete;

    // Handles created afterwards use this INI file; an empty path selects the native store.
    static void setIniFile(const QString& path);
    // Turning it on takes a snapshot of the store; turning it off forgets every change made
    // since. Call only while no other thread uses the settings.
    static void setVolatile(bool on);

    virtual bool contains(const QString& key) const;
    virtual QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    virtual void setValue(const QString& key, const QVariant& value);
    // In the persistent stores this removes the key and everything below it (an empty key
    // removes the whole current group); in the volatile mode exactly the one key.
    virtual void remove(const QString& key);
    virtual void beginGroup(const QString& prefix);
    virtual void endGroup();
    // Writes pending changes now. A store that cannot be written is reported in the log.
    virtual void sync();
    // Every key below the current group, relative to it, sorted case-sensitively.
    virtual QStringList allKeys() const;
    // Removes every key below the current group whose relative name is not in keep; with an
    // empty list nothing survives.
    virtual void flushSettings(const QStringList& keep);

    // The file that holds the persistent store.
    QString fileName() const;

    // The key prefixed with the groups begun on this handle.
    QString fullKey(const QString& key) const;

private:
    void syncStore();

    std::unique_ptr<QSettings> mStore;
    QStringList mGroups;
    bool mFailureReported = false;
};
