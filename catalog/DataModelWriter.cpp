#include "catalog/DataModelWriter.h"

#include "catalog/Project.h"

#include "properties/PropertyFileWriteVisitor.h"
#include "properties/PropertyTextWriteVisitor.h"
#include "properties/PropertyXMLStreamWriter.h"

#include "foundation/Error.h"
#include "foundation/FileTools.h"

#include <QCoreApplication>
#include <QXmlStreamAttributes>

const QVersionNumber DataModelWriter::Version(1, 1);

namespace {

const QString kBaseDir = QStringLiteral("/");

QXmlStreamAttributes rootAttributes()
{
    QXmlStreamAttributes attributes;
    attributes.append(QStringLiteral("version"), DataModelWriter::Version.toString());
    return attributes;
}

} // namespace

void DataModelWriter::writeToFile(Project* project, const QString& path)
{
    writeToFile(project, path, SaveFormat::Text);
}

void DataModelWriter::writeToFile(Project* project, const QString& path, SaveFormat format)
{
    // The atomic write replaces the catalog in one step and only once everything is on disk,
    // so a failed write leaves the previous catalog intact.
    FileTools::writeAllAtomic(path, writeToByteArray(project, format));
}

QByteArray DataModelWriter::writeToByteArray(Project* project)
{
    return buildTextBytes(project);
}

QByteArray DataModelWriter::writeToByteArray(Project* project, SaveFormat format)
{
    return format == SaveFormat::Text ? buildTextBytes(project) : buildXmlBytes(project);
}

QByteArray DataModelWriter::buildTextBytes(Project* project, QByteArray buffer)
{
    PropertyTextWriteVisitor visitor(kBaseDir, this, PropertyTextWriteVisitor::OmitDefaults);
    return visitor.writeToByteArray(project, Project::RootElementName, TextSchema,
                                    QCoreApplication::applicationVersion(), std::move(buffer));
}

QByteArray DataModelWriter::buildXmlBytes(Project* project)
{
    PropertyXMLStreamWriter writer(kBaseDir, this);
    return writer.writeToByteArray(project, Project::RootElementName, rootAttributes(),
                                   XmlIndent::Compact);
}
