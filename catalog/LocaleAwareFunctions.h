#pragma once

#include "catalog/IFile.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QCollator;

// The one ordering of texts and design files that every list of the application shows, and the
// display text of design sizes.
class LocaleAwareFunctions
{
public:
    // The process-wide collator: case-insensitive, system locale at first use, numeric mode.
    static const QCollator& localeAwareCollator();

    static int collatorCompare(const QString& a, const QString& b);
    // Collator order with a case-sensitive code-unit tie-break, so that the order is total.
    static int compare(const QString& a, const QString& b);
    static bool less(const IFilePtr& fileA, const IFilePtr& fileB);

    static void sort(QStringList& strings);
    static void sort(IFileList& files);
    // The positions of texts in the order of compare, equal texts keeping their order. Meant
    // for many texts in no particular order: each text is collated once, not once per
    // comparison.
    static QList<qsizetype> stableOrder(const QStringList& texts);
    // The same for any collator: its order, ties broken by code units, equal texts in order.
    static QList<qsizetype> stableOrder(const QStringList& texts, const QCollator& collator);

    static int sortCallCount();
    static void resetSortCallCount();

    // Design size in millimetres as shown to the user; empty for an unmeasured size.
    static QString toString(const QSizeF& sizeMm, bool imperial);
};
