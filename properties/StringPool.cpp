#include "properties/StringPool.h"

QString StringPool::dedup(const QString& s)
{
    auto it = mStrings.constFind(s);
    if (it != mStrings.constEnd())
        return *it;
    mStrings.insert(s);
    return s;
}
