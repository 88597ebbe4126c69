#include "foundation/Error.h"

const QString OutOfMemoryError::mOutOfMemory = QStringLiteral("Out of memory");

Error::Error(const QString& messageTemplate, const QString& fileName, int lineNumber)
    : mMessageTemplate(messageTemplate), mFileName(fileName), mLineNumber(lineNumber)
{
}

Error::Error(const QString& messageTemplate, bool isWarning)
    : mMessageTemplate(messageTemplate), mIsWarning(isWarning)
{
}

Error::~Error() = default;

QString Error::toString() const
{
    if (mFileName.isNull())
        return mMessageTemplate;
    // One multi-argument substitution: a "%2" inside a file name or message must stay as it is.
    if (mLineNumber < 1)
        return QStringLiteral("%1: %2").arg(mFileName, mMessageTemplate);
    return QStringLiteral("%1:%2: %3")
        .arg(mFileName, QString::number(mLineNumber), mMessageTemplate);
}

QString Error::toHtml() const
{
    QString message = mMessageTemplate;
    message.replace(QLatin1String("\n"), QLatin1String("<br>"));
    if (mFileName.isNull())
        return message;
    if (mLineNumber < 1)
        return QStringLiteral("<a href='file://%1'>%1</a><br> %2").arg(mFileName, message);
    return QStringLiteral("<a href='file://%1'>%1</a><br> Line %2: %3")
        .arg(mFileName, QString::number(mLineNumber), message);
}

ErrorTypeConflict::ErrorTypeConflict(const QString& message) : Error(message, false) {}
ErrorTypeConflict::~ErrorTypeConflict() = default;

ErrorDoesNotExist::ErrorDoesNotExist(const QString& message) : Error(message, false) {}
ErrorDoesNotExist::~ErrorDoesNotExist() = default;

ErrorAlreadyExists::ErrorAlreadyExists(const QString& message) : Error(message, false) {}
ErrorAlreadyExists::~ErrorAlreadyExists() = default;

Warning::Warning(const QString& message) : Error(message, true) {}
Warning::~Warning() = default;

OutOfMemoryError::OutOfMemoryError() : Error(mOutOfMemory, false) {}
OutOfMemoryError::~OutOfMemoryError() = default;
