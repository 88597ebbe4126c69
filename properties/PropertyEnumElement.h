#pragma once

#include <QString>

// One value of an enumeration: the text shown and the name stored in documents.
class PropertyEnumElement
{
public:
    PropertyEnumElement() = default;
    PropertyEnumElement(const QString& displayName, const QString& elementName)
        : mDisplayName(displayName), mElementName(elementName)
    {
    }

    QString displayName() const { return mDisplayName; }
    QString elementName() const { return mElementName; }

    friend bool operator==(const PropertyEnumElement& a, const PropertyEnumElement& b)
    {
        return a.mDisplayName == b.mDisplayName && a.mElementName == b.mElementName;
    }
    friend bool operator!=(const PropertyEnumElement& a, const PropertyEnumElement& b)
    {
        return !(a == b);
    }

private:
    QString mDisplayName;
    QString mElementName;
};
