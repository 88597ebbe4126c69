#include "appframe/PlainMessageBox.h"

#include "uikit/GSvgPixmap.h"
#include "uikit/Icons.h"

int PlainMessageBox::show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                          const QString& text)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(icon);
    switch (icon) {
    case QMessageBox::Critical:
        box.setIconPixmap(GSvgPixmap(Icons::MessageboxCritical));
        break;
    case QMessageBox::Warning:
        box.setIconPixmap(GSvgPixmap(Icons::MessageboxWarning));
        break;
    case QMessageBox::Information:
        box.setIconPixmap(GSvgPixmap(Icons::MessageboxInfo));
        break;
    default:
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec();
}
