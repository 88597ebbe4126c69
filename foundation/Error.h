#pragma once

#include <QString>
#include <exception>

// The one exception family of the model, the file formats and the file utilities.
// Throwers pass the finished (translated, substituted) message.
class Error : public std::exception
{
public:
    Error(const QString& messageTemplate, const QString& fileName, int lineNumber);
    ~Error() override;

    QString messageTemplate() const { return mMessageTemplate; }
    QString fileName() const { return mFileName; }
    int lineNumber() const { return mLineNumber; }
    bool isWarning() const { return mIsWarning; }

    virtual QString toString() const;
    virtual QString toHtml() const;

protected:
    Error(const QString& messageTemplate, bool isWarning);

private:
    QString mMessageTemplate;
    QString mFileName;
    int mLineNumber = -1;
    bool mIsWarning = false;
};

class ErrorTypeConflict : public Error
{
public:
    explicit ErrorTypeConflict(const QString& message);
    ~ErrorTypeConflict() override;
};

class ErrorDoesNotExist : public Error
{
public:
    explicit ErrorDoesNotExist(const QString& message);
    ~ErrorDoesNotExist() override;
};

class ErrorAlreadyExists : public Error
{
public:
    explicit ErrorAlreadyExists(const QString& message);
    ~ErrorAlreadyExists() override;
};

class Warning : public Error
{
public:
    explicit Warning(const QString& message);
    ~Warning() override;
};

class OutOfMemoryError : public Error
{
public:
    OutOfMemoryError();
    ~OutOfMemoryError() override;

    static const QString mOutOfMemory;
};
