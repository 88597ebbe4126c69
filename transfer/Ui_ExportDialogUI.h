/*
 * Builds the copy dialog's widgets in code. The layout is a count label on top, then a row with
 * the target label and the drive combo box, a stretch, and a row with Cancel and Copy pushed to
 * the right. setupUi must run once on the dialog before any member is used. It names every object,
 * sets the texts through retranslateUi and wires Cancel to reject and Copy to accept.
 * retranslateUi can run again after a language change. It leaves the top label empty for the
 * dialog to fill.
 */
#pragma once

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// The widget tree of the copy-to-USB dialog, in the form-class shape: setupUi builds it and
// sets its texts, translated in the dialog's context "ExportDialog". The count line above the
// drive list is the dialog's: only it knows the number of files.
class Ui_ExportDialogUI
{
public:
    // Raw pointers, set only by setupUi. Widgets are children of the dialog and layouts belong to
    // their parent layout, so destroying the dialog frees them all.
    QVBoxLayout* verticalLayout;
    QLabel* label;
    QHBoxLayout* horizontalLayout;
    QLabel* label_2;
    QComboBox* disksComboBox;
    QHBoxLayout* horizontalLayout_2;
    QPushButton* cancelButton;
    QPushButton* copyButton;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("ExportDialogUI"));
        // Only the starting size; the layouts may grow it.
        dialog->resize(400, 125);
        dialog->setModal(true);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        label = new QLabel(dialog);
        label->setObjectName(QStringLiteral("label"));
        verticalLayout->addWidget(label);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        label_2 = new QLabel(dialog);
        label_2->setObjectName(QStringLiteral("label_2"));
        horizontalLayout->addWidget(label_2);
        disksComboBox = new QComboBox(dialog);
        disksComboBox->setObjectName(QStringLiteral("disksComboBox"));
        // The expanding width lets the drive list take the row's free space, so long volume texts
        // fit.
        disksComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        horizontalLayout->addWidget(disksComboBox);
        verticalLayout->addLayout(horizontalLayout);
        // Keeps both rows pressed to the top and bottom when the dialog is taller than its
        // contents.
        verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        cancelButton = new QPushButton(dialog);
        cancelButton->setObjectName(QStringLiteral("cancelButton"));
        // With autoDefault off on both buttons and Copy the default, Enter presses Copy whichever
        // button has focus.
        cancelButton->setAutoDefault(false);
        horizontalLayout_2->addWidget(cancelButton);
        copyButton = new QPushButton(dialog);
        copyButton->setObjectName(QStringLiteral("copyButton"));
        copyButton->setAutoDefault(false);
        copyButton->setDefault(true);
        horizontalLayout_2->addWidget(copyButton);
        verticalLayout->addLayout(horizontalLayout_2);

        retranslateUi(dialog);
        QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
        // The call goes through the virtual QDialog::accept, so a subclass override runs the copy
        // instead of merely closing.
        QObject::connect(copyButton, &QPushButton::clicked, dialog, &QDialog::accept);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(
            QCoreApplication::translate("ExportDialog", "Copy embroidery files to USB"));
        //: Label of the list of USB drives.
        label_2->setText(QCoreApplication::translate("ExportDialog", "Select target:"));
        cancelButton->setText(QCoreApplication::translate("ExportDialog", "Cancel"));
        //: Button (verb): copy the files to the chosen drive.
        copyButton->setText(QCoreApplication::translate("ExportDialog", "Copy"));
    }
};
