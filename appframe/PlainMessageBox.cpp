#include "appframe/PlainMessageBox.h"

#include "uikit/GMessageBox.h"

int PlainMessageBox::show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                          const QString& text)
{
    GMessageBox message(icon == QMessageBox::Critical  ? GMessageBox::Critical
                        : icon == QMessageBox::Warning ? GMessageBox::Warning
                                                       : GMessageBox::Information);
    QMessageBox& box = message.box();
    // Parented as the caller says, not to the active window: a box of no window stays apart.
    box.setParent(parent, box.windowFlags());
    box.setWindowTitle(title);
    box.setText(text);
    GMessageBox::makePlainText(box);
    return message.exec();
}
