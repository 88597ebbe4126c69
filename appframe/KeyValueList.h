#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

// An ordered list of keys with one value per distinct key. A key appended twice is listed
// twice and keeps the last value. The file dialogs take their types in it: extension (with its
// dot) and description.
template <typename T>
class KeyValueList
{
public:
    void append(const QString& key, const T& value)
    {
        mKeys.append(key);
        mValues.insert(key, value);
    }
    const QList<QString>& keys() const { return mKeys; }
    T value(const QString& key) const { return mValues.value(key); }
    bool isEmpty() const { return mKeys.isEmpty(); }
    qsizetype size() const { return mKeys.size(); }

private:
    QList<QString> mKeys;
    QHash<QString, T> mValues;
};

// The file dialogs' list of types.
Q_DECLARE_METATYPE(KeyValueList<QString>)
