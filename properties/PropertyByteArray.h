#pragma once

#include "properties/Property.h"

#include <QByteArray>
#include <QString>

// A block of bytes. The file formats store the bytes apart from the document, under the
// node's unique id; undoable edits record whole values.
class PropertyByteArray : public Property
{
public:
    explicit PropertyByteArray(GProject* project);
    ~PropertyByteArray() override;

    void acceptVisitor(PropertyVisitor* visitor) override;
    bool valueEquals(Property& other) override;
    bool mayOmitWhenDefault() const override;
    virtual void setValue(const QByteArray& value, const QString& undoText);

    QByteArray value() const { return mValue; }
    void setValueWithoutUndoAndAnnounceChange(const QByteArray& value);

    void setUniqueId(const QString& id) { mUniqueId = id; }
    QString uniqueId() const { return mUniqueId; }

    // A compressed, bytewise (modulo 256) difference that turns from into to.
    static QByteArray calculateDelta(const QByteArray& from, const QByteArray& to);
    // Applies a delta made by calculateDelta; a delta that does not decompress raises Error
    // and leaves the value as it was.
    void applyDelta(const QByteArray& delta);

private:
    QByteArray mValue;
    QString mUniqueId;
};
