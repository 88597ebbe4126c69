#pragma once

#include <QSet>
#include <QString>

// Lets equal strings read from one file share a single buffer: a catalog repeats the same
// tags, folder names and colour chart names thousands of times.
class StringPool
{
public:
    // The pooled string equal to s (sharing its buffer), or s itself after adding it.
    QString dedup(const QString& s);

    int size() const { return int(mStrings.size()); }
    void clear() { mStrings.clear(); }

private:
    QSet<QString> mStrings;
};
