#pragma once

#include "properties/PropertyFactory.h"
#include "properties/PropertyVisitor.h"

#include <QDomDocument>
#include <QString>

#include <chrono>
#include <functional>

class Project;
class PropertyFileSourceXmlStream;
class PropertyTextSource;
class PropertyTextSourceBuffer;
class QFile;
class QIODevice;

// Reads a catalog file in the text form or in either XML form into a project, and creates the
// list items of the catalog while reading. Made on the stack for one read.
class DataModelReader : public PropertyFactory
{
public:
    DataModelReader();
    ~DataModelReader() override;

    // Before the content is read (open, format and version checks, XML parsing and upgrade) a
    // failure leaves the project as it was; a failure while reading the content leaves it empty.
    void readFromFile(Project* project, const QString& path);
    // The same for a catalog already in memory; name stands for it in messages. Bytes that
    // are handed over (moved) and held nowhere else are read without a copy.
    void readFromBytes(Project* project, QByteArray bytes, const QString& name);
    // The same for a catalog file read through a private mapping: the memory of a text
    // catalog's bytes goes back as the reading leaves them behind, so that the text never
    // stands whole beside the catalog read from it. name stands for the file in messages.
    void readFromMappedFile(Project* project, const QString& path, const QString& name);

    // Has pause called at most every interval while the content is read (between two records,
    // and in the list's completion and the record checks that follow), for a caller that lets
    // the window paint meanwhile. The project is then half read: the pause must leave it alone.
    void setPause(std::chrono::milliseconds interval, std::function<void()> pause);

    static bool looksLikeTextFormat(QFile& file);
    // Empties the project as a read does before it reads: the records go after the views
    // have let go of them, with pauses where the caller allows them.
    static void emptyProject(Project* project);

    void readTextStreaming(Project* project, PropertyTextSource& source);
    void readStreaming(Project* project, PropertyFileSourceXmlStream& source);
    void readWithDomUpgrade(Project* project, QFile& file, const QString& path);
    // Reads an XML catalog older than 1.1 by rewriting it as a 1.1 document, the 1.0 upgrade
    // done on the way, and streaming that; the result is that of readWithDomUpgrade, without
    // a tree of the whole document in memory.
    void readWithStreamUpgrade(Project* project, QIODevice& file, bool upgrade);
    // The rewriting: raises "XML parser error: %1 (line %2)" for a document that is not
    // well-formed or nested too deep.
    static QByteArray rewriteOlderXml(QIODevice& file, bool upgrade);

    // True when the document was changed by an upgrade.
    static bool upgradeDom(QDomDocument document);
    // Per-file thread records become one catalog-wide pool referred to by id.
    static void upgrade_1_0_to_1_1(QDomDocument document);

    Property* createProperty(const QString& tag, const Property* list) const override;
    PropertyEnumElement createEnumElem(const PropertyDescriptionEnum* description,
                                       const QString& name) const override;

private:
    static bool startsLikeTextFormat(const QByteArray& head);
    void readText(Project* project, QByteArray bytes, const QString& path);
    void readText(Project* project, PropertyTextSourceBuffer& source, const QString& path);
    void readXml(Project* project, QIODevice& file, const QString& path);

    template <typename ReadContent> void readContent(Project* project, ReadContent&& read);

    Project* mProject = nullptr;
    std::function<void()> mPause;
    qint64 mPauseIntervalMs = 0;
};
