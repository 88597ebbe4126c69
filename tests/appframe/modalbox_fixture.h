/*
 * Polls every top-level widget every 10 ms and handles each visible message box it finds. It
 * records the box's title, texts and format, then dismisses it, so a test that opens a box does
 * not hang. The timer only fires while an event loop runs. summaries and titles read back what was
 * seen, in the order it was seen.
 */
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QTimer>

// Closes every message box that opens, through its default button, and keeps what it showed.
class ModalBoxWatcher : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString text;
        QString informativeText;
        Qt::TextFormat format = Qt::AutoText;
    };

    QList<Seen> seen;

    ModalBoxWatcher()
    {
        connect(&mTimer, &QTimer::timeout, this, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (!box || !box->isVisible())
                    continue;
                // The informative text is trimmed, so comparisons ignore the whitespace around it.
                seen << Seen{box->windowTitle(), box->text(), box->informativeText().trimmed(),
                             box->textFormat()};
                // The default button is clicked so that the code gets its usual answer; a box
                // without one is simply accepted.
                if (QAbstractButton* button = box->defaultButton())
                    button->click();
                else
                    box->accept();
            }
        });
        mTimer.start(10);
    }

    // "text | informative text" of each box.
    QStringList summaries() const
    {
        QStringList result;
        for (const Seen& box : seen)
            result << box.text + QStringLiteral(" | ") + box.informativeText;
        return result;
    }

    QStringList titles() const
    {
        QStringList result;
        for (const Seen& box : seen)
            result << box.title;
        return result;
    }

private:
    QTimer mTimer;
};
