#pragma once

#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QLineEdit;

// Answers the next modal message box with the given button (or by accepting it) and keeps its
// texts. A catcher that saw no box leaves `seen` false.
struct BoxCatcher
{
    explicit BoxCatcher(QMessageBox::StandardButton answer = QMessageBox::NoButton);

    bool seen = false;
    // The box showed its texts as written (no markup).
    bool plain = false;
    QString text;
    QString informative;
    // The width of the informative text's label as shown, and its longest line's advance.
    int informativeWidth = 0;
    int longestLine = 0;
    int lineWidthLimit = 0;

private:
    void catchBox();

    QMessageBox::StandardButton mAnswer;
    // Owns the pending timers, so that none fires after the catcher is gone.
    QObject mTimers;
};

// Runs the next popup menu: keeps its entries and their enabled states, and triggers the one
// with the given text (an empty or unknown text closes the menu without a choice).
struct MenuChooser
{
    explicit MenuChooser(const QString& choice);

    QStringList entries;
    QList<bool> enabled;

private:
    void choose();

    QString mChoice;
    QObject mTimers;
};

// The onboarding records made while it lives, as "context|action" and their details.
struct RecordedActions
{
    RecordedActions();
    ~RecordedActions();

    QStringList actions;
    QList<QMap<QString, QString>> details;
};

// The inline editor open in the view; null when none is open.
QLineEdit* openLineEditor(const QAbstractItemView& view);

// What a label in the given format, or a tooltip (Qt::AutoText), puts on screen for text: the
// text itself unless Qt reads it as markup.
QString shownText(const QString& text, Qt::TextFormat format);
