#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where each design goes on the stick. Two selected designs never write to one name (the
// file systems of sticks ignore letter case, so neither do the names here), and a file already
// on the stick is replaced only when the user said so; otherwise the copy gets a distinct name
// such as "rose (2).pes".
class UsbCopyPlan
{
public:
    UsbCopyPlan() = delete;

    struct Entry
    {
        QString source;
        QString target;
        // The source already is the file at the target (a design on the stick itself).
        bool sameFile = false;
        // The target exists and the copy replaces it.
        bool replaces = false;

        bool operator==(const Entry& other) const = default;
    };

    enum class Existing
    {
        Replace,
        KeepBoth,
    };

    // The file names that several sources share, ignoring letter case, in order of first use.
    static QStringList sharedNames(const QStringList& sources);
    // The file names of sources whose file already lies in the target folder, other than the
    // source itself.
    static QStringList existingNames(const QStringList& sources, const QString& targetFolder);
    static QList<Entry> build(const QStringList& sources, const QString& targetFolder,
                              Existing existing);
};
