#pragma once

#include <QLabel>
#include <QStringList>

// The texts of the labels a widget shows, empty ones left out, in no particular order.
inline QStringList shownLabelTexts(const QWidget& widget)
{
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&widget) && !label->text().isEmpty())
            texts.append(label->text());
    }
    return texts;
}
