#include "foundation/Logger.h"

#include <QMutexLocker>

#include <cstdlib>
#include <memory>

std::atomic<int> GDebug::mGlobalLogLevel{0x7fffffff};

namespace {

std::atomic<bool> gServerDestroyed{false};

struct ServerHolder
{
    std::unique_ptr<GLogServer> server{new GLogServer};
    ~ServerHolder()
    {
        gServerDestroyed = true;
        server.reset();
    }
};

} // namespace

GLogServer* theLogServer()
{
    if (gServerDestroyed)
        return nullptr;
    static ServerHolder holder; // thread-safe creation on first use
    return gServerDestroyed ? nullptr : holder.server.get();
}

// ---------------------------------------------------------------------------------------------

GDebug::Stream::Stream(const char* facility, int level)
    : ts(&buffer), level(level), facility(facility)
{
}

GDebug::GDebug(const char* facility, MsgType level)
{
    const bool passesGlobal =
        level == Fatal || (mGlobalLogLevel.load(std::memory_order_relaxed) & level);
    if (!passesGlobal)
        return;
    GLogServer* server = theLogServer();
    if (!server || !server->canLog(facility, level))
        return;
    mStream = new Stream(facility, level);
}

GDebug::GDebug(const GDebug& other) : mStream(other.mStream)
{
    if (mStream)
        ++mStream->copyCount;
}

GDebug& GDebug::operator=(const GDebug& other)
{
    if (this == &other || mStream == other.mStream)
        return *this;
    release();
    mStream = other.mStream;
    if (mStream)
        ++mStream->copyCount;
    return *this;
}

GDebug::~GDebug()
{
    release();
}

void GDebug::release()
{
    Stream* stream = mStream;
    mStream = nullptr;
    if (!stream)
        return;
    GLogServer* server = theLogServer();
    if (!server)
        return; // the record is deliberately left alone during process exit
    if (--stream->copyCount > 0)
        return;
    stream->ts.flush();
    const QString text = stream->buffer;
    const char* facility = stream->facility;
    const int level = stream->level;
    delete stream;
    server->logMessage(facility, level, text);
}

GDebug& GDebug::nospace()
{
    if (mStream)
        mStream->space = false;
    return *this;
}

GDebug& GDebug::space()
{
    if (mStream)
        mStream->space = true;
    return *this;
}

GDebug& GDebug::maybeSpace()
{
    if (mStream && mStream->space)
        mStream->ts << ' ';
    return *this;
}

GDebug& GDebug::operator<<(const QString& text)
{
    if (mStream) {
        mStream->ts << '"' << text << '"';
        maybeSpace();
    }
    return *this;
}

GDebug& GDebug::operator<<(const QByteArray& text)
{
    if (mStream) {
        mStream->ts << '"' << text << '"';
        maybeSpace();
    }
    return *this;
}

GDebug& GDebug::operator<<(const char* text)
{
    if (mStream) {
        if (text)
            mStream->ts << QString::fromUtf8(text);
        maybeSpace();
    }
    return *this;
}

GDebug& GDebug::operator<<(char c)
{
    if (mStream) {
        mStream->ts << QLatin1Char(c);
        maybeSpace();
    }
    return *this;
}

GDebug& GDebug::operator<<(int value)
{
    if (mStream) {
        mStream->ts << value;
        maybeSpace();
    }
    return *this;
}

void GDebug::redirectQDebug(QtMsgType type, const QMessageLogContext& context,
                            const QString& message)
{
    const char* facility = context.file ? context.file : context.category;
    MsgType level;
    switch (type) {
    case QtDebugMsg:
        level = Debug;
        break;
    case QtWarningMsg:
        level = Warning;
        break;
    case QtCriticalMsg:
        level = Critical;
        break;
    case QtFatalMsg:
        level = Fatal;
        break;
    case QtInfoMsg:
        level = Info;
        break;
    default:
        return;
    }
    const QByteArray utf8 = message.toUtf8();
    GDebug(facility, level) << utf8.constData();
}

// ---------------------------------------------------------------------------------------------

GLogServer::GLogServer()
{
    mElapsed.start();
    const QByteArray path = qgetenv("PVW_LOG_FILE");
    if (!path.isEmpty())
        setOutputFile(QString::fromLocal8Bit(path));
}

GLogServer::~GLogServer()
{
    qInstallMessageHandler(nullptr);
    if (mOutputFile)
        std::fclose(mOutputFile);
    mOutputFile = nullptr;
}

QString GLogServer::normalizeFacility(const char* facility)
{
    if (!facility)
        return QString();
    QString text = QString::fromUtf8(facility);
    const qsizetype paren = text.indexOf(QLatin1Char('('));
    if (paren < 0)
        return text;
    text.truncate(paren);
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    if (blank >= 0)
        text = text.mid(blank + 1);
    const QStringList parts = text.split(QLatin1String("::"));
    if (parts.size() < 2)
        return text;
    return parts.at(parts.size() - 2) + QLatin1String("::") + parts.last();
}

bool GLogServer::canLog(const char* facility, int level)
{
    QMutexLocker locker(&mLock);
    QString name = normalizeFacility(facility);
    mKnownFacilities.insert(name);
    if (level == GDebug::Fatal)
        return true;
    while (!name.isEmpty()) {
        const auto it = mFacilityMasks.constFind(name);
        if (it != mFacilityMasks.constEnd())
            return (it.value() & level) != 0;
        const qsizetype cut =
            qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1String("::")));
        if (cut <= 0)
            break;
        name.truncate(cut);
    }
    const auto root = mFacilityMasks.constFind(QStringLiteral("/"));
    if (root != mFacilityMasks.constEnd())
        return (root.value() & level) != 0;
    return true;
}

QString GLogServer::levelTag(int level)
{
    switch (level) {
    case GDebug::Debug:
        return QStringLiteral("DEBG");
    case GDebug::Warning:
        return QStringLiteral("WARN");
    case GDebug::Critical:
        return QStringLiteral("CRIT");
    case GDebug::Fatal:
        return QStringLiteral("FATAL");
    case GDebug::Function:
        return QStringLiteral("FUNC");
    case GDebug::Info:
        return QStringLiteral("INFO");
    default:
        return QString();
    }
}

void GLogServer::logMessage(const char* facility, int level, QString text)
{
    if (mSuppressions.contains(text.trimmed()))
        return;
    QString name = normalizeFacility(facility);
    if (name.size() > mFacilityWidth) {
        // Below a width of 3 there is no room for a tail, so the whole name follows the dots.
        name = QLatin1String("...") + (mFacilityWidth < 3 ? name : name.right(mFacilityWidth - 3));
    }
    const qint64 ms = mElapsedSource ? mElapsedSource() : mElapsed.elapsed();
    const QString header =
        QStringLiteral("%1 | %2 | %3")
            .arg(levelTag(level),
                 QStringLiteral("%1").arg(ms / 1000.0, 7, 'f', 3, QLatin1Char(' ')),
                 name.leftJustified(mFacilityWidth, QLatin1Char(' ')));
    text.replace(QLatin1String("\n"), QStringLiteral("\n%1 + ").arg(header));
    const QByteArray line = QStringLiteral("%1 | %2\n").arg(header, text).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    if (FILE* out = mOutputFile) {
        std::fwrite(line.constData(), 1, size_t(line.size()), out);
        std::fflush(out);
    }
    if (level == GDebug::Fatal)
        std::abort();
}

void GLogServer::setGlobalLogLevel(int mask)
{
    GDebug::mGlobalLogLevel.store(mask);
}

void GLogServer::setLogLevelForFacility(const char* facility, int mask)
{
    QMutexLocker locker(&mLock);
    mFacilityMasks.insert(QString::fromUtf8(facility), mask);
}

int GLogServer::logLevelForFacility(const QString& facility) const
{
    QMutexLocker locker(&mLock);
    return mFacilityMasks.value(facility, 0x7fffffff);
}

void GLogServer::addSuppression(const QString& text)
{
    mSuppressions.insert(text);
}

void GLogServer::setFacilityWidth(int width)
{
    mFacilityWidth = width;
}

void GLogServer::setOutputFile(const QString& path)
{
    if (mOutputFile) {
        std::fclose(mOutputFile);
        mOutputFile = nullptr;
    }
    if (path.isEmpty())
        return;
    // Appending: child processes inherit PVW_LOG_FILE and must not wipe the parent's log.
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "a+");
    if (!file)
        return;
    std::setvbuf(file, nullptr, _IONBF, 0);
    mOutputFile = file;
}

QStringList GLogServer::knownFacilities() const
{
    QMutexLocker locker(&mLock);
    return QStringList(mKnownFacilities.begin(), mKnownFacilities.end());
}

void GLogServer::setElapsedSource(std::function<qint64()> source)
{
    mElapsedSource = std::move(source);
}
