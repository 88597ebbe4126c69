#pragma once

#include <QLabel>
#include <QMessageBox>

// Whether a message box shows its text and its informative text as written: names of files,
// folders and tags are no markup.
inline bool showsPlainText(const QMessageBox& box)
{
    const auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    return box.textFormat() == Qt::PlainText
        && (!informative || informative->textFormat() == Qt::PlainText);
}
