#include "appframe/RedirectGuard.h"

#include <QCoreApplication>

RedirectGuard::RedirectGuard(Rule rule, int limit) : mRule(rule), mLimit(limit) {}

bool RedirectGuard::isAllowed(Rule rule, const QUrl& from, const QUrl& to)
{
    if (!to.isValid() || to.isRelative() || to.host().isEmpty())
        return false;
    const QString scheme = to.scheme().toLower();
    switch (rule) {
    case WebAddress:
        return scheme == QLatin1String("http") || scheme == QLatin1String("https");
    case SecureSameHost:
        return scheme == QLatin1String("https") &&
               to.host().compare(from.host(), Qt::CaseInsensitive) == 0;
    }
    return false;
}

QUrl RedirectGuard::follow(const QUrl& from, const QUrl& target, QString* refusal)
{
    const QUrl next = from.resolved(target);
    QString why;
    if (mFollowed >= mLimit)
        why = QCoreApplication::translate("RedirectGuard",
                                          "The server redirected the request too often.");
    else if (!isAllowed(mRule, from, next))
        why = QCoreApplication::translate(
            "RedirectGuard",
            "The server redirected the request to an address that is not allowed.");
    if (!why.isEmpty()) {
        if (refusal)
            *refusal = why;
        return QUrl();
    }
    ++mFollowed;
    return next;
}
