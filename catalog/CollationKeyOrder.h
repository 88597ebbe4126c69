#pragma once

#include <QList>
#include <QStringList>

class QCollator;

// Orders many texts by a collator in one pass of sort keys: each text is collated once, its
// key written into one buffer per thread, and the keys compared as bytes. The result is the
// collator's order with ties broken by code units, equal texts keeping their input order.
class CollationKeyOrder
{
public:
    static QList<qsizetype> order(const QStringList& texts, const QCollator& collator);
};
