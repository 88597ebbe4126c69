#include "uikit/GListDialog.h"

#include "uikit/TextExtent.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void Ui_GListDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("GListDialog"));
    dialog->resize(419, 225);
    verticalLayout_2 = new QVBoxLayout(dialog);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(10);
    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    mLabel = new QLabel(dialog);
    mLabel->setObjectName(QStringLiteral("mLabel"));
    verticalLayout->addWidget(mLabel);
    mList = new QListWidget(dialog);
    mList->setObjectName(QStringLiteral("mList"));
    verticalLayout->addWidget(mList);
    verticalLayout_2->addLayout(verticalLayout);
    mButtonLayout = new QHBoxLayout;
    mButtonLayout->setObjectName(QStringLiteral("mButtonLayout"));
    mButtonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addLayout(mButtonLayout);
    retranslateUi(dialog);
}

void Ui_GListDialog::retranslateUi(QDialog* dialog)
{
    //: Stand-in of the form, replaced by the caller's title before the dialog is shown.
    dialog->setWindowTitle(QCoreApplication::translate("GListDialog", "Dialog"));
    //: Stand-in of the form, replaced by the caller's message before the dialog is shown.
    mLabel->setText(QCoreApplication::translate("GListDialog", "Something happened:"));
}

GListDialog::GListDialog(QWidget* parent, const QString& title, const QString& message)
    : QDialog(parent)
{
    mUi.setupUi(this);
    setWindowTitle(title);
    mUi.mLabel->setText(message);
    mUi.mList->setSelectionMode(QAbstractItemView::NoSelection);
    connect(&mButtonGroup, &QButtonGroup::idClicked, this, &GListDialog::buttonClicked);
}

void GListDialog::addEntry(const QString& text)
{
    mUi.mList->addItem(text);
    adaptListWidgetSize(text);
}

void GListDialog::addEntry(const QIcon& icon, const QString& text)
{
    mUi.mList->addItem(new QListWidgetItem(icon, text));
    adaptListWidgetSize(text);
}

void GListDialog::addButton(const QString& text, int id)
{
    auto* button = new QPushButton(text, this);
    mUi.mButtonLayout->addWidget(button);
    mButtonGroup.addButton(button, id);
}

void GListDialog::buttonClicked(int id)
{
    done(id);
}

void GListDialog::adaptListWidgetSize(const QString& text)
{
    const QFontMetrics fm(mUi.mList->font());
    const int h = mEntriesHeight + fm.height();
    mEntriesHeight = h + 3;
    mWidestEntry = qMax(mWidestEntry, TextExtent::width(mUi.mList->font(), text) + 40);
    const QWidget* active = QApplication::activeWindow();
    const QSize limit = active ? active->size() : QSize(640, 480);
    resize(qMin(mWidestEntry + 60, limit.width()), qMin(h + 153, limit.height()));
}
