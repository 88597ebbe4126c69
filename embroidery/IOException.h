#pragma once

#include <QString>

namespace Embroidery {

// The one exception of the embroidery readers. Thrown by value, caught by reference.
class IOException
{
public:
    explicit IOException(const QString& message) : mMessage(message) {}
    IOException(const IOException&) = default;
    IOException& operator=(const IOException&) = default;
    ~IOException() = default;

    const QString& message() const { return mMessage; }

private:
    QString mMessage;
};

} // namespace Embroidery
