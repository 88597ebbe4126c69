#include "foundation/OnboardingHook.h"

#include <QMutex>

namespace {

QMutex sRecorderLock;
OnboardingHook::Recorder sRecorder;

} // namespace

void OnboardingHook::setRecorder(Recorder recorder)
{
    QMutexLocker locker(&sRecorderLock);
    sRecorder = std::move(recorder);
}

void OnboardingHook::record(const QString& context, const QString& action,
                            const QMap<QString, QString>& details)
{
    Recorder recorder;
    {
        QMutexLocker locker(&sRecorderLock);
        recorder = sRecorder;
    }
    // Called outside the lock: a recorder may itself report through the hook.
    if (recorder)
        recorder(context, action, details);
}

QString maskUserText(const QString& text)
{
    QString masked;
    masked.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        // A character outside the Basic Multilingual Plane is judged as the whole character,
        // not as its two halves.
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            const char32_t codePoint = QChar::surrogateToUcs4(c, text.at(i + 1));
            if (QChar::isLetterOrNumber(codePoint)) {
                masked += QLatin1Char('x');
            } else {
                masked += c;
                masked += text.at(i + 1);
            }
            ++i;
            continue;
        }
        masked += c.isLetterOrNumber() ? QChar(QLatin1Char('x')) : c;
    }
    return masked;
}
