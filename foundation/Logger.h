#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <atomic>
#include <cstdio>
#include <functional>
#include <type_traits>

// A log message under construction. It decides at creation whether it will be written; a
// refused stream (null record) formats nothing. The last copy hands the text to the logger.
class GDebug
{
public:
    enum MsgType
    {
        Debug = 1,
        Warning = 2,
        Critical = 4,
        Fatal = 8,
        Function = 16,
        Info = 32,
    };

    struct Stream
    {
        Stream(const char* facility, int level);
        // The buffer is declared first so that it exists before the text stream is bound to it.
        QString buffer;
        QTextStream ts;
        int copyCount = 1;
        int level = 0;
        const char* facility = nullptr;
        bool space = true;
    };

    // Shared by every thread; read on every stream creation, so atomic.
    static std::atomic<int> mGlobalLogLevel;

    GDebug(const char* facility, MsgType level);
    GDebug(const GDebug& other);
    GDebug& operator=(const GDebug& other);
    ~GDebug();

    bool isActive() const { return mStream != nullptr; }
    GDebug& nospace();
    GDebug& space();
    // Writes the separating blank after a value while the space flag is set.
    GDebug& maybeSpace();
    // Raw access for the value formatters; only valid while isActive().
    QTextStream& textStream() { return mStream->ts; }

    GDebug& operator<<(const QString& text);
    GDebug& operator<<(const QByteArray& text);
    GDebug& operator<<(const char* text);
    GDebug& operator<<(int value);
    // A single character as itself; without this a char would be promoted and print as a number.
    GDebug& operator<<(char c);

    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, int> && !std::is_same_v<T, bool> &&
             !std::is_same_v<T, char> && !std::is_same_v<T, long double>) GDebug&
    operator<<(T value)
    {
        if (mStream) {
            mStream->ts << value;
            maybeSpace();
        }
        return *this;
    }

    static void redirectQDebug(QtMsgType type, const QMessageLogContext& context,
                               const QString& message);

private:
    void release();
    Stream* mStream = nullptr;
};

class GLogServer : public QObject
{
public:
    GLogServer();
    ~GLogServer() override;

    static QString normalizeFacility(const char* facility);

    bool canLog(const char* facility, int level);
    void logMessage(const char* facility, int level, QString text);
    void setGlobalLogLevel(int mask);
    void setLogLevelForFacility(const char* facility, int mask);
    int logLevelForFacility(const QString& facility) const;
    void addSuppression(const QString& text);
    void setFacilityWidth(int width);
    void setOutputFile(const QString& path);
    QStringList knownFacilities() const;

    // Tests replace the time source of the time column (milliseconds since start).
    void setElapsedSource(std::function<qint64()> source);

    static QString levelTag(int level);

private:
    QHash<QString, int> mFacilityMasks;
    mutable QMutex mLock;
    int mFacilityWidth = 32;
    QSet<QString> mKnownFacilities;
    QSet<QString> mSuppressions;
    FILE* mOutputFile = nullptr;
    QElapsedTimer mElapsed;
    std::function<qint64()> mElapsedSource;
};

// The process-wide logger; null once it has been destroyed at process exit.
GLogServer* theLogServer();
