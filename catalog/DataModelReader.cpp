#include "catalog/DataModelReader.h"

#include "catalog/DataModelWriter.h"
#include "catalog/File.h"
#include "catalog/Project.h"
#include "catalog/Thread.h"
#include "catalog/ThreadPool.h"

#include "properties/ChangeManager.h"
#include "properties/PropertyFileReadVisitor.h"
#include "properties/PropertyFileSource.h"
#include "properties/PropertyFileSourceXmlDom.h"
#include "properties/PropertyFileSourceXmlStream.h"
#include "properties/PropertyTextReadVisitor.h"
#include "properties/PropertyTextSourceBuffer.h"

#include "foundation/Error.h"
#include "foundation/PausePoints.h"
#include "foundation/PrivateFileMapping.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QVersionNumber>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdlib>
#include <optional>

namespace {

// glibc sets small freed blocks aside and merges them all at once when a larger block is next
// asked for or given back. Emptying a large catalog frees millions of them: asked for a larger
// block now and then, the allocator merges them a piece at a time between the window's paints,
// rather than in one go when the record list's own storage goes.
void mergeFreedBlocks()
{
    void* volatile block = std::malloc(4096);
    std::free(block);
}

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QString kVersionAttribute = QStringLiteral("version");

Error plainError(const QString& message)
{
    return Error(message, QString(), -1);
}

// Position of the first byte after an optional UTF-8 byte-order mark.
int contentStart(const QByteArray& head)
{
    return head.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
}

QDomElement firstChildElement(const QDomElement& parent, const QString& name)
{
    return parent.firstChildElement(name);
}

} // namespace

DataModelReader::DataModelReader() = default;

DataModelReader::~DataModelReader() = default;

void DataModelReader::setPause(std::chrono::milliseconds interval, std::function<void()> pause)
{
    mPauseIntervalMs = interval.count();
    mPause = std::move(pause);
}

bool DataModelReader::looksLikeTextFormat(QFile& file)
{
    return startsLikeTextFormat(file.peek(4));
}

bool DataModelReader::startsLikeTextFormat(const QByteArray& head)
{
    const int start = contentStart(head);
    return head.size() > start && head.at(start) == '!';
}

void DataModelReader::readFromFile(Project* project, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ErrorDoesNotExist(
            QCoreApplication::translate("DataModelReader", "Failed to open file '%1'").arg(path));
    if (looksLikeTextFormat(file))
        readText(project, file.readAll(), path);
    else
        readXml(project, file, path);
}

void DataModelReader::readFromBytes(Project* project, QByteArray bytes, const QString& name)
{
    if (startsLikeTextFormat(bytes.left(4))) {
        // Handed on, not shared: bytes held by no one else are read without a copy.
        readText(project, std::move(bytes), name);
        return;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    readXml(project, buffer, name);
}

void DataModelReader::readFromMappedFile(Project* project, const QString& path, const QString& name)
{
    PrivateFileMapping mapping(path);
    if (!mapping.isOpen())
        throw ErrorDoesNotExist(
            QCoreApplication::translate("DataModelReader", "Failed to open file '%1'").arg(path));
    if (!mapping.isMapped()) {
        // Nothing to map, or no room for a mapping: the file is read as any other.
        readFromBytes(project, mapping.file().readAll(), name);
        return;
    }
    const qsizetype headSize = std::min<qint64>(mapping.size(), 4);
    if (!startsLikeTextFormat(QByteArray::fromRawData(mapping.data(), headSize))) {
        readXml(project, mapping.file(), name);
        return;
    }
    // Quoted strings are unescaped in place: the pages are made the reading's own a few steps
    // ahead of it, and given back a step behind it.
    constexpr qint64 kAhead = 4 * qint64(PropertyTextSourceBuffer::kReleaseLag);
    mapping.prepareUpTo(kAhead);
    PropertyTextSourceBuffer source(mapping.data(), mapping.size(),
                                    [&mapping](qsizetype from, qsizetype to) {
                                        mapping.release(from, to);
                                        mapping.prepareUpTo(to + kAhead);
                                    });
    readText(project, source, name);
}

void DataModelReader::readText(Project* project, QByteArray bytes, const QString& path)
{
    PropertyTextSourceBuffer source(std::move(bytes));
    readText(project, source, path);
}

void DataModelReader::readText(Project* project, PropertyTextSourceBuffer& source,
                               const QString& path)
{
    QByteArrayView rootName;
    QByteArrayView app;
    int format = 0;
    int schema = -1;
    if (!source.sniffHeader(rootName, format, schema, app)) {
        throw plainError(
            QCoreApplication::translate("DataModelReader",
                                        "'%1' is not a valid QuilloryOrganizer project file")
                .arg(path));
    }
    const QString root = QString::fromUtf8(rootName);
    if (root != Project::RootElementName) {
        throw plainError(
            QCoreApplication::translate("DataModelReader",
                                        "'%1' is a '%2' file, not a QuilloryOrganizer project")
                .arg(path, root));
    }
    if (schema > DataModelWriter::TextSchema) {
        throw plainError(QCoreApplication::translate(
                             "DataModelReader",
                             "'%1' uses text schema %2; this build reads up to schema %3.")
                             .arg(path, QString::number(schema),
                                  QString::number(DataModelWriter::TextSchema)));
    }
    readTextStreaming(project, source);
}

void DataModelReader::readXml(Project* project, QIODevice& file, const QString& path)
{
    PropertyFileSourceXmlStream source(&file);
    QString rootName;
    QVersionNumber version;
    if (!source.sniffRoot(rootName, version)) {
        throw plainError(
            QCoreApplication::translate("DataModelReader",
                                        "'%1' is not a valid QuilloryOrganizer project file")
                .arg(path));
    }
    if (rootName != Project::RootElementName)
        throw plainError(QCoreApplication::translate("DataModelReader",
                                                     "'%1' is not a QuilloryOrganizer project file")
                             .arg(path));
    if (version.isNull())
        throw plainError(
            QCoreApplication::translate("DataModelReader", "'%1' has no valid format version")
                .arg(path));
    const int order = QVersionNumber::compare(version, DataModelWriter::Version);
    if (order > 0) {
        throw plainError(
            QCoreApplication::translate(
                "DataModelReader", "'%1' uses project format %2; this build reads up to format %3.")
                .arg(path, version.toString(), DataModelWriter::Version.toString()));
    }
    if (order == 0) {
        readStreaming(project, source);
        return;
    }
    file.seek(0);
    readWithStreamUpgrade(project, file, version == QVersionNumber(1, 0));
}

template <typename ReadContent>
void DataModelReader::readContent(Project* project, ReadContent&& read)
{
    mProject = project;
    // The checks and the list's completion after the records pause too.
    std::optional<PausePoints::Scope> pauses;
    if (mPause)
        pauses.emplace(std::chrono::milliseconds(mPauseIntervalMs), mPause);
    emptyProject(project);
    ChangeManager* changes = ChangeManager::instance();
    changes->startBulkOperation();
    try {
        read();
        project->threadPool()->rebuildThreadIndex();
        project->validateRecordsOrThrow();
    } catch (...) {
        project->clear();
        changes->finishBulkOperation();
        mProject = nullptr;
        throw;
    }
    changes->finishBulkOperation();
    mProject = nullptr;
}

void DataModelReader::emptyProject(Project* project)
{
    // The records are held here while the catalog is emptied and the views let go of them,
    // and then let go of one by one: for a large catalog that takes seconds, which pause.
    PropertyList::Items previous = project->filesProp()->items();
    project->clear();
    qsizetype released = 0;
    for (QSharedPointer<Property>& record : previous) {
        record.reset();
        if (++released % 4096 == 0)
            mergeFreedBlocks();
        PausePoints::whenDue();
    }
}

void DataModelReader::readTextStreaming(Project* project, PropertyTextSource& source)
{
    readContent(project, [&] {
        PropertyTextReadVisitor visitor(project, this);
        visitor.readFrom(source, project, QStringLiteral("/"));
        // Every value has been copied out of the file's bytes: the checks that follow need
        // not hold a second copy of the catalog in memory.
        if (auto* buffer = dynamic_cast<PropertyTextSourceBuffer*>(&source))
            buffer->discardText();
    });
}

void DataModelReader::readStreaming(Project* project, PropertyFileSourceXmlStream& source)
{
    readContent(project, [&] {
        PropertyFileReadVisitor visitor(project, this);
        visitor.readFrom(source, project, QStringLiteral("/"));
        if (source.hasError())
            throw plainError(QCoreApplication::translate("DataModelReader", "XML parser error: %1")
                                 .arg(source.errorString()));
    });
}

void DataModelReader::readWithDomUpgrade(Project* project, QFile& file, const QString& path)
{
    Q_UNUSED(path);
    file.seek(0);
    QDomDocument document;
    QString message;
    int line = 0;
    if (!document.setContent(&file, &message, &line)) {
        throw plainError(
            QCoreApplication::translate("DataModelReader", "XML parser error: %1 (line %2)")
                .arg(message, QString::number(line)));
    }
    const bool changed = upgradeDom(document);
    PropertyFileSourceXmlDom source(document.documentElement());
    readContent(project, [&] {
        PropertyFileReadVisitor visitor(project, this);
        visitor.readFrom(source, project, QStringLiteral("/"));
    });
    // An upgraded catalog counts as modified, so that the next save rewrites it in the
    // current form.
    if (changed)
        project->undoStack()->markUnsaved();
}

void DataModelReader::readWithStreamUpgrade(Project* project, QIODevice& file, bool upgrade)
{
    QByteArray rewritten = rewriteOlderXml(file, upgrade);
    // Read through a device: the stream reader decodes a device piece by piece, a byte array
    // all at once.
    QBuffer buffer(&rewritten);
    buffer.open(QIODevice::ReadOnly);
    PropertyFileSourceXmlStream source(&buffer);
    QString rootName;
    QVersionNumber version;
    source.sniffRoot(rootName, version);
    readStreaming(project, source);
    // An upgraded catalog counts as modified, so that the next save rewrites it in the
    // current form.
    if (upgrade)
        project->undoStack()->markUnsaved();
}

namespace {

// One token of an element kept for later: the thread records of a 1.0 catalog become pool
// entries only once their colour, name and chart are known.
struct KeptToken
{
    QXmlStreamReader::TokenType type;
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
};

void writeKept(QXmlStreamWriter& out, const QList<KeptToken>& tokens)
{
    for (const KeptToken& token : tokens) {
        if (token.type == QXmlStreamReader::StartElement) {
            out.writeStartElement(token.name);
            out.writeAttributes(token.attributes);
        } else if (token.type == QXmlStreamReader::EndElement) {
            out.writeEndElement();
        } else {
            out.writeCharacters(token.text);
        }
    }
}

// What an element is to the rewriting.
enum class Role
{
    Other,
    Root,
    Files,       // the first "files" of the root
    File,        // a "file" in it
    Threads,     // the first "threads" of such a file, replaced by the ids
    Thread,      // a "thread" in it, kept
    InThread,    // an element inside such a thread
    Dropped,     // anything else inside a replaced "threads"
};

} // namespace

QByteArray DataModelReader::rewriteOlderXml(QIODevice& file, bool upgrade)
{
    // What the reading takes from the rewritten document is what it took from a parsed tree:
    // text that is only white space is left out, comments and processing instructions do not
    // count. The upgrade replaces each file's thread records by ids into one pool written
    // after "files" (or last in the root), the first record of each colour, name and chart
    // becoming its pool entry.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter out(&buffer);
    out.writeStartDocument(QStringLiteral("1.0"));

    QXmlStreamReader in(&file);
    QList<Role> roles;
    bool filesSeen = false;
    bool threadsSeen = false;
    QStringList ids;
    QList<KeptToken> thread;
    QString* capture = nullptr;
    QString color;
    QString colorName;
    QString chart;
    QHash<QString, int> idsByKey;
    QList<QList<KeptToken>> pool;
    int captureDepth = 0;

    const auto writePool = [&] {
        out.writeStartElement(Project::kThreadPool);
        for (const QList<KeptToken>& entry : std::as_const(pool))
            writeKept(out, entry);
        out.writeEndElement();
    };
    const auto fail = [&in](const QString& message) {
        return plainError(
            QCoreApplication::translate("DataModelReader", "XML parser error: %1 (line %2)")
                .arg(message, QString::number(in.lineNumber())));
    };

    while (!in.atEnd()) {
        switch (in.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (roles.size() >= PropertyFileSourceXmlStream::kMaxDepth)
                throw fail(PropertyFileSourceXmlStream::nestingMessage());
            const Role parent = roles.isEmpty() ? Role::Other : roles.last();
            const QString name = in.qualifiedName().toString();
            Role role = Role::Other;
            if (roles.isEmpty())
                role = Role::Root;
            else if (parent == Role::Root && !filesSeen && name == Project::kFiles)
                role = Role::Files;
            else if (parent == Role::Files && name == File::ElementName)
                role = Role::File;
            else if (upgrade && parent == Role::File && !threadsSeen && name == File::kThreads)
                role = Role::Threads;
            else if (parent == Role::Threads)
                role = name == Thread::ElementName ? Role::Thread : Role::Dropped;
            else if (parent == Role::Thread || parent == Role::InThread)
                role = Role::InThread;
            else if (parent == Role::Dropped)
                role = Role::Dropped;
            roles.append(role);

            if (role == Role::Files)
                filesSeen = true;
            if (role == Role::File)
                threadsSeen = false;
            if (role == Role::Threads) {
                threadsSeen = true;
                ids.clear();
            }
            if (role == Role::Thread) {
                thread.clear();
                color.clear();
                colorName.clear();
                chart.clear();
                capture = nullptr;
            }
            if (role == Role::InThread && parent == Role::Thread && !capture) {
                // The first "color", "color_name" and "chart" of the record give its key.
                static const QString* const names[] = {&Thread::kColor, &Thread::kColorName,
                                                       &Thread::kChart};
                QString* const targets[] = {&color, &colorName, &chart};
                for (int i = 0; i < 3; ++i) {
                    if (name == *names[i] && targets[i]->isNull()) {
                        capture = targets[i];
                        *capture = QLatin1String("");
                        captureDepth = int(roles.size());
                    }
                }
            }
            if (role == Role::Thread || role == Role::InThread) {
                thread.append(KeptToken{QXmlStreamReader::StartElement, name,
                                        in.attributes(), QString()});
            } else if (role != Role::Threads && role != Role::Dropped) {
                out.writeStartElement(name);
                for (const QXmlStreamNamespaceDeclaration& ns : in.namespaceDeclarations())
                    out.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
                QXmlStreamAttributes attributes = in.attributes();
                if (role == Role::Root && upgrade) {
                    for (qsizetype i = attributes.size() - 1; i >= 0; --i) {
                        if (attributes.at(i).qualifiedName() == kVersionAttribute)
                            attributes.remove(i);
                    }
                    attributes.append(kVersionAttribute, QStringLiteral("1.1"));
                }
                for (const QXmlStreamAttribute& attribute : std::as_const(attributes))
                    out.writeAttribute(attribute.qualifiedName().toString(),
                                       attribute.value().toString());
            }
            break;
        }
        case QXmlStreamReader::EndElement: {
            const Role role = roles.takeLast();
            if (capture && int(roles.size()) < captureDepth)
                capture = nullptr;
            if (role == Role::InThread) {
                thread.append(KeptToken{QXmlStreamReader::EndElement, {}, {}, {}});
            } else if (role == Role::Thread) {
                // Different spellings of one colour ("red", "#FF0000") are one thread.
                const QColor parsed = QColor::fromString(color);
                const QString key = ThreadPool::keyFromColorText(
                    parsed.isValid() ? parsed.name() : color, colorName, chart);
                auto found = idsByKey.constFind(key);
                int id = 0;
                if (found != idsByKey.constEnd()) {
                    id = found.value();
                } else {
                    id = int(idsByKey.size());
                    idsByKey.insert(key, id);
                    thread.append(KeptToken{QXmlStreamReader::StartElement, Thread::kId, {}, {}});
                    thread.append(KeptToken{QXmlStreamReader::Characters, {}, {},
                                            QString::number(id)});
                    thread.append(KeptToken{QXmlStreamReader::EndElement, {}, {}, {}});
                    thread.append(KeptToken{QXmlStreamReader::EndElement, {}, {}, {}});
                    pool.append(thread);
                }
                ids.append(QString::number(id));
                thread.clear();
            } else if (role == Role::Threads) {
                out.writeStartElement(File::kThreads);
                for (const QString& id : std::as_const(ids))
                    out.writeTextElement(QStringLiteral("int"), id);
                out.writeEndElement();
            } else if (role != Role::Dropped) {
                // The pool follows "files", or ends the root when there is none.
                if (upgrade && role == Role::Root && !filesSeen)
                    writePool();
                out.writeEndElement();
                if (upgrade && role == Role::Files)
                    writePool();
            }
            break;
        }
        case QXmlStreamReader::Characters: {
            // A parsed tree leaves out text that is only white space.
            if (!in.isCDATA() && in.text().trimmed().isEmpty())
                break;
            const Role role = roles.isEmpty() ? Role::Other : roles.last();
            if (role == Role::Thread || role == Role::InThread) {
                thread.append(KeptToken{QXmlStreamReader::Characters, {}, {},
                                        in.text().toString()});
                if (capture)
                    *capture += in.text();
            } else if (role != Role::Threads && role != Role::Dropped && !roles.isEmpty()) {
                out.writeCharacters(in.text().toString());
            }
            break;
        }
        default:
            break;
        }
    }
    if (in.hasError())
        throw fail(in.errorString());
    out.writeEndDocument();
    return bytes;
}

bool DataModelReader::upgradeDom(QDomDocument document)
{
    QDomElement root = document.documentElement();
    QVersionNumber version = QVersionNumber::fromString(root.attribute(kVersionAttribute));
    bool changed = false;
    if (version == QVersionNumber(1, 0)) {
        upgrade_1_0_to_1_1(document);
        version = QVersionNumber(1, 1);
        changed = true;
    }
    if (QVersionNumber::compare(version, DataModelWriter::Version) > 0) {
        throw plainError(QCoreApplication::translate(
            "DataModelReader", "This file cannot be loaded because it was created with a "
                               "newer version of QuilloryOrganizer"));
    }
    return changed;
}

void DataModelReader::upgrade_1_0_to_1_1(QDomDocument document)
{
    QDomElement root = document.documentElement();
    QDomElement pool = document.createElement(Project::kThreadPool);
    QHash<QString, int> idsByKey;
    int nextId = 0;

    QDomElement files = firstChildElement(root, Project::kFiles);
    for (QDomElement file = files.firstChildElement(File::ElementName); !file.isNull();
         file = file.nextSiblingElement(File::ElementName)) {
        QDomElement oldThreads = firstChildElement(file, File::kThreads);
        if (oldThreads.isNull())
            continue;
        QStringList idTexts;
        for (QDomElement thread = oldThreads.firstChildElement(Thread::ElementName);
             !thread.isNull(); thread = thread.nextSiblingElement(Thread::ElementName)) {
            QString colorText = firstChildElement(thread, Thread::kColor).text();
            const QString name = firstChildElement(thread, Thread::kColorName).text();
            const QString chart = firstChildElement(thread, Thread::kChart).text();
            // Different spellings of one colour ("red", "#FF0000") are one thread.
            const QColor color = QColor::fromString(colorText);
            if (color.isValid())
                colorText = color.name();
            const QString key = ThreadPool::keyFromColorText(colorText, name, chart);

            auto found = idsByKey.constFind(key);
            int id = 0;
            if (found != idsByKey.constEnd()) {
                id = found.value();
            } else {
                id = nextId++;
                idsByKey.insert(key, id);
                QDomElement copy = thread.cloneNode(true).toElement();
                QDomElement idElement = document.createElement(Thread::kId);
                idElement.appendChild(document.createTextNode(QString::number(id)));
                copy.appendChild(idElement);
                pool.appendChild(copy);
            }
            idTexts.append(QString::number(id));
        }
        QDomElement newThreads = document.createElement(File::kThreads);
        for (const QString& idText : idTexts) {
            QDomElement item = document.createElement(QStringLiteral("int"));
            item.appendChild(document.createTextNode(idText));
            newThreads.appendChild(item);
        }
        file.replaceChild(newThreads, oldThreads);
    }

    if (files.isNull())
        root.appendChild(pool);
    else
        root.insertAfter(pool, files);
    root.setAttribute(kVersionAttribute, QStringLiteral("1.1"));
}

Property* DataModelReader::createProperty(const QString& tag, const Property* list) const
{
    Q_UNUSED(list);
    // Each record begins here, in every form of the catalog.
    PausePoints::whenDue();
    if (tag == File::ElementName)
        return new File(mProject);
    if (tag == Thread::ElementName)
        return new Thread(mProject);
    throw plainError(
        QCoreApplication::translate("DataModelReader", "Unknown list element '%1'").arg(tag));
}

PropertyEnumElement DataModelReader::createEnumElem(const PropertyDescriptionEnum* description,
                                                    const QString& name) const
{
    Q_UNUSED(description);
    Q_UNUSED(name);
    return PropertyEnumElement();
}
