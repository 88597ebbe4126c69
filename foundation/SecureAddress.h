#pragma once

class QUrl;

// Where the program may send data about the user or this machine: over TLS (https), or over
// plain http to this machine alone, where nothing travels over a network.
class SecureAddress
{
public:
    static bool isAllowed(const QUrl& url);
};
