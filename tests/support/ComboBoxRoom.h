#pragma once

#include "uikit/TextExtent.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

// Why a combo box cuts one of its entries: the room its edit field gives against the widest
// entry; empty when every entry shows whole.
inline QString comboBoxCutsAnEntry(const QComboBox* box)
{
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, TextExtent::width(box->font(), box->itemText(i)));
    // The entry is painted inside the edit field, less a pixel at either side.
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    if (field.width() - 2 >= widest)
        return QString();
    return QStringLiteral("%1: %2 px for %3 px").arg(box->itemText(0)).arg(field.width() - 2).arg(widest);
}
