#pragma once

#include <QAction>

#include <functional>

// A menu or toolbar action that reports every trigger to one process-wide observer, before
// any other receiver of the trigger runs. It never shows its icon in menus.
class GAction : public QAction
{
    Q_OBJECT
public:
    using ClickObserver = std::function<void(GAction*)>;

    explicit GAction(QObject* parent = nullptr);
    // receiver is also the parent; slot in the string form of Qt's connect, or null.
    GAction(const QString& text, QObject* receiver, const char* slot);
    GAction(const QIcon& icon, const QString& text, QObject* receiver, const char* slot);
    ~GAction() override;

    // A new separator without parent; the caller owns it.
    static GAction* separator();
    // Replaces the observer (the previous one is destroyed); an empty one stops reporting.
    static void setClickObserver(ClickObserver observer);
    // Text from the user (a file, folder or tag name) as it goes into an action's or a menu's
    // text: each "&" doubled, so it shows as written instead of marking a shortcut letter.
    static QString literalText(const QString& text);

private:
    void init(QObject* receiver, const char* slot);
    void reportTrigger();

    static ClickObserver sClickObserver;
};

Q_DECLARE_METATYPE(GAction*)
