#pragma once

#include "properties/PropertySerializer.h"
#include "properties/PropertyVisitor.h"

#include <QByteArray>
#include <QString>
#include <QVersionNumber>

class Project;

// Writes a catalog in the text form (the catalog file) or in the XML form.
class DataModelWriter : public PropertySerializer
{
public:
    enum class SaveFormat
    {
        Xml = 0,
        Text = 1,
    };

    // The XML format version written, and the highest one read.
    static const QVersionNumber Version;
    static constexpr int TextSchema = 1;

    DataModelWriter() = default;
    ~DataModelWriter() override = default;

    // Written through a save file: the target is replaced only when everything succeeded.
    void writeToFile(Project* project, const QString& path);
    void writeToFile(Project* project, const QString& path, SaveFormat format);
    QByteArray writeToByteArray(Project* project);
    QByteArray writeToByteArray(Project* project, SaveFormat format);
    // buffer: memory to write into where no one else holds it (see PropertyTextWriteVisitor).
    QByteArray buildTextBytes(Project* project, QByteArray buffer = QByteArray());
    QByteArray buildXmlBytes(Project* project);
};
