#include "foundation/GSettingsBase.h"

#include "foundation/GDebug.h"

#include <QHash>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QSettings>

#include <algorithm>
#include <atomic>

namespace {

struct SharedState
{
    QString iniFile;
    std::atomic<bool> isVolatile{false};
    QHash<QString, QVariant> volatileMap;
    QRecursiveMutex lock;
};

SharedState& shared()
{
    static SharedState state;
    return state;
}

bool volatileMode()
{
    return shared().isVolatile.load(std::memory_order_acquire);
}

} // namespace

GSettingsBase::GSettingsBase()
{
    const QString& ini = shared().iniFile;
    if (ini.isEmpty())
        mStore = std::make_unique<QSettings>();
    else
        mStore = std::make_unique<QSettings>(ini, QSettings::IniFormat);
    // Only this application's own per-user keys count, never organisation- or system-wide ones.
    mStore->setFallbacksEnabled(false);
}

GSettingsBase::~GSettingsBase()
{
    // Qt would write pending changes on deletion as well, but without a way to learn that the
    // write failed; syncing here first lets a lost change show up in the log.
    syncStore();
}

QString GSettingsBase::fileName() const
{
    return mStore->fileName();
}

void GSettingsBase::setIniFile(const QString& path)
{
    shared().iniFile = path;
}

void GSettingsBase::setVolatile(bool on)
{
    SharedState& state = shared();
    if (on == state.isVolatile.load())
        return;
    if (on) {
        GSettingsBase snapshot;
        const QStringList keys = snapshot.mStore->allKeys();
        QMutexLocker locker(&state.lock);
        for (const QString& key : keys)
            state.volatileMap.insert(key, snapshot.mStore->value(key));
    } else {
        QMutexLocker locker(&state.lock);
        state.volatileMap.clear();
    }
    state.isVolatile.store(on, std::memory_order_release);
}

bool GSettingsBase::contains(const QString& key) const
{
    if (volatileMode()) {
        QMutexLocker locker(&shared().lock);
        return shared().volatileMap.contains(fullKey(key));
    }
    return mStore->contains(key);
}

QVariant GSettingsBase::value(const QString& key, const QVariant& defaultValue) const
{
    if (volatileMode()) {
        QMutexLocker locker(&shared().lock);
        return shared().volatileMap.value(fullKey(key), defaultValue);
    }
    return mStore->value(key, defaultValue);
}

void GSettingsBase::setValue(const QString& key, const QVariant& value)
{
    if (volatileMode()) {
        QMutexLocker locker(&shared().lock);
        shared().volatileMap.insert(fullKey(key), value);
        return;
    }
    mStore->setValue(key, value);
}

void GSettingsBase::remove(const QString& key)
{
    if (volatileMode()) {
        QMutexLocker locker(&shared().lock);
        shared().volatileMap.remove(fullKey(key));
        return;
    }
    mStore->remove(key);
}

void GSettingsBase::beginGroup(const QString& prefix)
{
    if (!volatileMode())
        mStore->beginGroup(prefix);
    mGroups.append(prefix);
}

void GSettingsBase::endGroup()
{
    if (!volatileMode())
        mStore->endGroup();
    if (!mGroups.isEmpty())
        mGroups.removeLast();
}

void GSettingsBase::sync()
{
    if (volatileMode())
        return;
    syncStore();
}

QStringList GSettingsBase::allKeys() const
{
    QStringList keys;
    if (volatileMode()) {
        const QString prefix = fullKey(QString());
        QMutexLocker locker(&shared().lock);
        const QHash<QString, QVariant>& map = shared().volatileMap;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it.key().startsWith(prefix))
                keys.append(it.key().mid(prefix.size()));
        }
    } else {
        keys = mStore->allKeys();
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

void GSettingsBase::flushSettings(const QStringList& keep)
{
    QMutexLocker locker(&shared().lock);
    const QStringList keys = allKeys();
    for (const QString& key : keys) {
        if (!keep.contains(key))
            remove(key);
    }
}

QString GSettingsBase::fullKey(const QString& key) const
{
    QStringList parts = mGroups;
    parts.append(key);
    QString joined = parts.join(QLatin1Char('/'));
    joined.replace(QLatin1String("//"), QLatin1String("/"));
    if (joined.startsWith(QLatin1Char('/')))
        joined.remove(0, 1);
    return joined;
}

void GSettingsBase::syncStore()
{
    mStore->sync();
    // Qt keeps the first error of a settings object, so one warning per handle says it all.
    if (mFailureReported)
        return;
    mFailureReported = mStore->status() != QSettings::NoError;
    switch (mStore->status()) {
    case QSettings::NoError:
        break;
    case QSettings::AccessError:
        GDebug("GSettingsBase", GDebug::Warning)
            << "Settings could not be written, changes are lost:" << mStore->fileName();
        break;
    case QSettings::FormatError:
        GDebug("GSettingsBase", GDebug::Warning)
            << "Settings file is malformed:" << mStore->fileName();
        break;
    }
}
