#include "catalog/DataModelWriter.h"

#include "catalog/Project.h"

#include "foundation/Error.h"
#include "foundation/FileTools.h"
#include "properties/PropertyTextWriteVisitor.h"
#include "properties/PropertyXmlWriter.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QXmlStreamAttributes>

#include <cerrno>

const QVersionNumber DataModelWriter::Version(1, 1);

namespace {

const QString kBaseDir = QStringLiteral("/");

[[noreturn]] void throwWriteError(const QString& path, const QString& reason)
{
    throw Error(
        QCoreApplication::translate("DataModelWriter", "Failed to write %1: %2").arg(path, reason),
        QString(), -1);
}

// The device's own text, or the system's when the device has none to offer.
QString deviceErrorText(const QFileDevice& file, int systemError)
{
    if (file.error() != QFileDevice::NoError &&
        file.errorString() != QLatin1String("Unknown error"))
        return file.errorString();
    return qt_error_string(systemError);
}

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
    FileTools::mkParentDir(path);
    // The save file replaces the catalog in one step and only once everything is written, so
    // a failed write leaves the previous catalog intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throwWriteError(path, file.errorString());
    if (format == SaveFormat::Text) {
        const QByteArray bytes = buildTextBytes(project);
        if (file.write(bytes) != bytes.size())
            throwWriteError(path, file.errorString());
    } else {
        PropertyXMLStreamWriter writer(kBaseDir, this);
        writer.writeToDevice(project, Project::RootElementName, rootAttributes(), &file,
                             XmlIndent::Compact);
    }
    // Flushed here rather than in commit: a save file commits a temporary file whose buffered
    // tail failed to reach the disk (a full disk, a size limit) as if it had succeeded.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        throwWriteError(path, deviceErrorText(file, errno));
    if (!file.commit())
        throwWriteError(path, file.errorString());
}

QByteArray DataModelWriter::writeToByteArray(Project* project)
{
    return buildTextBytes(project);
}

QByteArray DataModelWriter::writeToByteArray(Project* project, SaveFormat format)
{
    return format == SaveFormat::Text ? buildTextBytes(project) : buildXmlBytes(project);
}

QByteArray DataModelWriter::buildTextBytes(Project* project)
{
    PropertyTextWriteVisitor visitor(kBaseDir, this, PropertyTextWriteVisitor::OmitDefaults);
    return visitor.writeToByteArray(project, Project::RootElementName, TextSchema,
                                    QCoreApplication::applicationVersion());
}

QByteArray DataModelWriter::buildXmlBytes(Project* project)
{
    PropertyXMLStreamWriter writer(kBaseDir, this);
    return writer.writeToByteArray(project, Project::RootElementName, rootAttributes(),
                                   XmlIndent::Compact);
}
