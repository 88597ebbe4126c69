#include "uikit/GAction.h"

GAction::ClickObserver GAction::sClickObserver;

GAction::GAction(QObject* parent)
    : QAction(parent)
{
    init(nullptr, nullptr);
}

GAction::GAction(const QString& text, QObject* receiver, const char* slot)
    : QAction(text, receiver)
{
    init(receiver, slot);
}

GAction::GAction(const QIcon& icon, const QString& text, QObject* receiver, const char* slot)
    : QAction(icon, text, receiver)
{
    init(receiver, slot);
}

GAction::~GAction() = default;

void GAction::init(QObject* receiver, const char* slot)
{
    setIconVisibleInMenu(false);
    // Connected first, so the observer hears of a trigger before anyone else acts on it.
    connect(this, &QAction::triggered, this, &GAction::reportTrigger);
    if (receiver && slot)
        connect(this, SIGNAL(triggered(bool)), receiver, slot, Qt::AutoConnection);
    setMenuRole(QAction::NoRole);
}

void GAction::reportTrigger()
{
    if (sClickObserver)
        sClickObserver(this);
}

GAction* GAction::separator()
{
    auto* action = new GAction(nullptr);
    action->setSeparator(true);
    return action;
}

void GAction::setClickObserver(ClickObserver observer)
{
    sClickObserver = std::move(observer);
}

QString GAction::literalText(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}
