#include "transfer/UsbCopyPlan.h"

#include "transfer/UsbCopyDiagnostics.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

QString key(const QString& name)
{
    return name.toCaseFolded();
}

// "rose.pes" becomes "rose (2).pes", then "rose (3).pes", until the name is free both in the
// plan and on the stick.
QString distinctName(const QString& name, const QSet<QString>& taken, const QDir& folder)
{
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        if (!taken.contains(key(candidate)) && !QFileInfo::exists(folder.filePath(candidate)))
            return candidate;
    }
}

} // namespace

QStringList UsbCopyPlan::sharedNames(const QStringList& sources)
{
    QHash<QString, int> uses;
    QStringList order;
    for (const QString& source : sources) {
        const QString name = QFileInfo(source).fileName();
        if (uses[key(name)]++ == 0)
            order.append(name);
    }
    QStringList shared;
    for (const QString& name : std::as_const(order))
        if (uses.value(key(name)) > 1)
            shared.append(name);
    return shared;
}

QStringList UsbCopyPlan::existingNames(const QStringList& sources, const QString& targetFolder)
{
    const QDir folder(targetFolder);
    QStringList names;
    for (const QString& source : sources) {
        const QString name = QFileInfo(source).fileName();
        const QString target = folder.filePath(name);
        if (QFileInfo::exists(target) && !UsbCopyDiagnostics::isSameFile(source, target)
            && !names.contains(name))
            names.append(name);
    }
    return names;
}

QList<UsbCopyPlan::Entry> UsbCopyPlan::build(const QStringList& sources,
                                             const QString& targetFolder, Existing existing)
{
    const QDir folder(targetFolder);
    // Designs already on the stick keep their names first, so no copy is renamed onto them.
    QSet<QString> taken;
    QList<bool> same;
    for (const QString& source : sources) {
        const QString name = QFileInfo(source).fileName();
        same.append(UsbCopyDiagnostics::isSameFile(source, folder.filePath(name)));
        if (same.last())
            taken.insert(key(name));
    }
    QList<Entry> entries;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        Entry entry;
        entry.source = sources.at(i);
        QString name = QFileInfo(entry.source).fileName();
        if (same.at(i)) {
            entry.sameFile = true;
        } else if (taken.contains(key(name))) {
            name = distinctName(name, taken, folder);
        } else if (QFileInfo::exists(folder.filePath(name))) {
            if (existing == Existing::Replace)
                entry.replaces = true;
            else
                name = distinctName(name, taken, folder);
        }
        taken.insert(key(name));
        entry.target = folder.filePath(name);
        entries.append(entry);
    }
    return entries;
}
