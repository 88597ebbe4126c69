#pragma once

#include <QDataStream>
#include <QDebug>
#include <QMetaType>
#include <QString>

// A file path as a value of the property model; compares and orders by its text.
class GFileName
{
public:
    GFileName() = default;
    explicit GFileName(const QString& path) : mPath(path) {}

    const QString& path() const { return mPath; }
    QString toString() const { return mPath; }
    bool isEmpty() const { return mPath.isEmpty(); }

    friend bool operator==(const GFileName& a, const GFileName& b) { return a.mPath == b.mPath; }
    friend bool operator!=(const GFileName& a, const GFileName& b) { return a.mPath != b.mPath; }
    friend bool operator<(const GFileName& a, const GFileName& b)
    {
        return QString::compare(a.mPath, b.mPath, Qt::CaseSensitive) < 0;
    }

private:
    QString mPath;
};

QDebug operator<<(QDebug debug, const GFileName& fileName);
QDataStream& operator<<(QDataStream& stream, const GFileName& fileName);
QDataStream& operator>>(QDataStream& stream, GFileName& fileName);

Q_DECLARE_METATYPE(GFileName)
