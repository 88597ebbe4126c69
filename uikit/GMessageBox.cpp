#include "uikit/GMessageBox.h"

#include "uikit/GSvgPixmap.h"
#include "uikit/Icons.h"
#include "uikit/TextExtent.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>

#include <algorithm>

GMessageBox::GMessageBox(MessageType type)
    : mBox(QApplication::activeWindow())
{
    watchParent();
    QString icon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    switch (type) {
    case Critical: icon = Icons::MessageboxCritical; break;
    case Warning: icon = Icons::MessageboxWarning; break;
    case Information: icon = Icons::MessageboxInfo; break;
    case Question:
        icon = Icons::MessageboxQuestion;
        buttons = QMessageBox::Yes | QMessageBox::No;
        defaultButton = QMessageBox::No;
        break;
    default: return; // no icon and no preset buttons
    }
    mBox.setIconPixmap(GSvgPixmap(icon));
    setButtons(buttons, defaultButton);
}

void GMessageBox::watchParent()
{
    // The box lives as long as its caller's scope, not as long as its window: a window deleted
    // while the box is up (main windows delete themselves on close) must not take the box
    // along, or the caller's scope would destroy it a second time. A widget tells of its end
    // before it deletes its children, so the box can still leave in time.
    QWidget* parent = mBox.parentWidget();
    if (!parent || parent == mWatchedParent)
        return;
    mWatchedParent = parent;
    QObject::connect(parent, &QObject::destroyed, &mBox, [this, parent] {
        if (mBox.parentWidget() == parent)
            leaveParent();
    });
}

void GMessageBox::leaveParent()
{
    // The question has lost its window: it is answered as closing the box answers it.
    if (mBox.isVisible()) {
        mBox.close();
        // A box without a button for closing refuses to close.
        if (mBox.isVisible())
            mBox.reject();
    }
    mBox.setParent(nullptr, mBox.windowFlags());
}

void GMessageBox::setMessage(const QString& text, const QString& informativeText)
{
    mBox.setText(text);
    mBox.setInformativeText(informativeText + QLatin1Char('\n'));
}

void GMessageBox::setDetailedText(const QString& text)
{
    mBox.setDetailedText(text);
}

void GMessageBox::setButtons(QMessageBox::StandardButtons buttons,
                             QMessageBox::StandardButton defaultButton)
{
    mBox.setStandardButtons(buttons);
    mBox.setDefaultButton(defaultButton);
}

void GMessageBox::addButton(const QString& text, QMessageBox::ButtonRole role)
{
    mBox.addButton(text, role);
}

int GMessageBox::exec()
{
    // Callers may have given the box another parent since it was made.
    watchParent();
    return mBox.exec();
}

QMessageBox::ButtonRole GMessageBox::clickedButtonRole() const
{
    QAbstractButton* button = mBox.clickedButton();
    return button ? mBox.buttonRole(button) : QMessageBox::InvalidRole;
}

void GMessageBox::makePlainText(QMessageBox& box)
{
    // The informative label does not follow the box's own text format.
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

int GMessageBox::lineWidthLimit(const QMessageBox& box)
{
    const QScreen* screen = box.screen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 800;
    return std::min(screenWidth / 2, 90 * QFontMetrics(box.font()).averageCharWidth());
}

void GMessageBox::keepLinesWhole(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    if (!label)
        return;
    int widest = 0;
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    for (const QString& line : lines)
        widest = std::max(widest, TextExtent::width(label->font(), line));
    const QMargins margins = label->contentsMargins();
    const int width = widest + margins.left() + margins.right() + 2 * label->margin();
    label->setMinimumWidth(std::min(width, lineWidthLimit(box)));
}

int GMessageBox::messagebox(MessageType type, const QString& text, const QString& informativeText)
{
    GMessageBox box(type);
    box.setMessage(text, informativeText);
    // The one-call boxes carry names of files, folders and tags, never markup.
    makePlainText(box.mBox);
    return box.exec();
}

int GMessageBox::critical(const QString& text, const QString& informativeText)
{
    return messagebox(Critical, text, informativeText);
}

int GMessageBox::warning(const QString& text, const QString& informativeText)
{
    return messagebox(Warning, text, informativeText);
}

int GMessageBox::information(const QString& text, const QString& informativeText)
{
    return messagebox(Information, text, informativeText);
}

int GMessageBox::question(const QString& text, const QString& informativeText)
{
    return messagebox(Question, text, informativeText);
}
