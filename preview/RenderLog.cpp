#include "preview/RenderLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

RenderLog::RenderLog(const QString& path) : mPath(path) {}

void RenderLog::setMirror(Mirror mirror)
{
    mMirror = std::move(mirror);
}

void RenderLog::write(const QString& line) const
{
    if (mMirror)
        mMirror(line);
    if (mPath.isEmpty())
        return;

    QMutexLocker lock(&mMutex);
    const QFileInfo info(mPath);
    if (info.exists() && info.size() > kRotateAboveBytes) {
        const QString old = mPath + QLatin1String(".old");
        QFile::remove(old);
        QFile::rename(mPath, old);
    }
    QFile file(mPath);
    if (!file.open(QIODevice::Append | QIODevice::Text)) {
        // On a fresh account nothing has made the data folder yet when the first line comes.
        if (!QDir().mkpath(info.absolutePath()) || !file.open(QIODevice::Append | QIODevice::Text))
            return;
    }
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    file.write((stamp + QLatin1Char(' ') + line + QLatin1Char('\n')).toUtf8());
}

QString RenderLog::describe(const QString& fileName, const QByteArray& md5)
{
    const int slash = int(fileName.lastIndexOf(QLatin1Char('/')));
    const QString last = fileName.mid(slash + 1);
    const int dot = int(last.lastIndexOf(QLatin1Char('.')));
    const QString suffix = dot >= 0 ? last.mid(dot + 1) : QString();
    QString result = suffix.isEmpty() ? QStringLiteral("(no suffix)")
                                      : QLatin1Char('.') + suffix.toLower();
    if (!md5.isEmpty())
        result += QLatin1Char(' ') + QString::fromLatin1(md5.toHex().left(8));
    return result;
}
