#include "properties/GFileName.h"

QDebug operator<<(QDebug debug, const GFileName& fileName)
{
    debug << fileName.path();
    return debug;
}

QDataStream& operator<<(QDataStream& stream, const GFileName& fileName)
{
    stream << fileName.path();
    return stream;
}

QDataStream& operator>>(QDataStream& stream, GFileName& fileName)
{
    QString path;
    stream >> path;
    fileName = GFileName(path);
    return stream;
}
