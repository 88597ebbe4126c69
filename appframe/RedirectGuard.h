#pragma once

#include <QString>
#include <QUrl>

// Decides whether a request follows a redirect the server answered with: the target is
// resolved against the address that answered, must be of an allowed kind, and only so many
// redirects are followed in a row, so a server can neither loop a request forever nor send it
// somewhere it must not go.
class RedirectGuard
{
public:
    enum Rule
    {
        // Any web address (http or https): for downloads whose content is checked afterwards.
        WebAddress,
        // Only https on the host that answered: for requests that carry the user's data.
        SecureSameHost,
    };

    static constexpr int kDefaultLimit = 10;

    explicit RedirectGuard(Rule rule, int limit = kDefaultLimit);

    // Starts counting again, for a new request of the user.
    void reset() { mFollowed = 0; }
    int followed() const { return mFollowed; }

    // The address to request next, or an empty address when the redirect must not be followed;
    // refusal then says why (a user text).
    QUrl follow(const QUrl& from, const QUrl& target, QString* refusal);

    // Whether a redirect from one (absolute) address to another is of the allowed kind.
    static bool isAllowed(Rule rule, const QUrl& from, const QUrl& to);

private:
    Rule mRule;
    int mLimit;
    int mFollowed = 0;
};
