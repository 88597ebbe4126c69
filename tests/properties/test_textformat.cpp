/*
 * Checks the text property format end to end. PropertyTextWriteVisitor renders a root struct as a
 * header line "!ptf-1 <root> schema=<n> app=<text>" followed by a brace-delimited body.
 * PropertyTextSourceBuffer::sniffHeader validates the header and PropertyTextReadVisitor fills a
 * tree from the body. writeText, readTextOrThrow and readError wrap that pipeline around the
 * Document, Factory, Serializer and Record types of the shared formats fixture. The tests pin
 * exact bytes for layout, escaping and number precision, and check the rules for omitting fields
 * equal to a prototype and the switches that turn this off. They also cover relative file names,
 * round trips, errors refused on both sides with their located and translated messages, and how
 * leniently the reader treats unknown or ill-shaped content.
 */
#include "formats_fixture.h"

#include "foundation/Error.h"
#include "foundation/GLogServer.h"
#include "properties/GPolygonF.h"
#include "properties/GProject.h"
#include "properties/PropertyFactory.h"
#include "properties/PropertySerializer.h"
#include "properties/PropertyStructDynamic.h"
#include "properties/PropertyStructSchema.h"
#include "properties/PropertyStructStatic.h"
#include "properties/PropertyTextReadVisitor.h"
#include "properties/PropertyTextSourceBuffer.h"
#include "properties/PropertyTextWriteVisitor.h"
#include "tests/support/TempHome.h"
#include "support/main/TestMain.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <limits>

using namespace formats_fixture;

namespace {

// The root name written into every header by writeText, which is why the expected texts begin
// "!ptf-1 quillory_organizer".
const QString kRoot = QStringLiteral("quillory_organizer");

// Writes `root` with schema 1 and application text "2.4.0". By default it omits fields equal to
// their prototype and writes file names relative to "/".
QByteArray
writeText(Property* root, PropertySerializer* serializer = nullptr,
          PropertyTextWriteVisitor::DefaultFields fields = PropertyTextWriteVisitor::OmitDefaults,
          const QString& baseDir = QStringLiteral("/"))
{
    Serializer fallback;
    // When no serializer is given, a fixture Serializer local to this call is used. Any blobs it
    // gathers are dropped on return, so tests that inspect blobs pass their own.
    PropertyTextWriteVisitor writer(baseDir, serializer ? serializer : &fallback, fields);
    return writer.writeToByteArray(root, kRoot, 1, QStringLiteral("2.4.0"));
}

void readTextOrThrow(const QByteArray& text, Property* root, GProject* project,
                     const PropertyFactory* factory, const QString& baseDir)
{
    // sniffHeader must succeed before a reader is built; failure turns into a generic Error with
    // line -1.
    PropertyTextSourceBuffer source(text);
    QByteArrayView rootName;
    QByteArrayView app;
    int format = 0;
    int schema = 0;
    // The parsed root name, format, schema and app text are not compared with anything. A header
    // such as "!ptf-1 r schema=1" therefore reads as well as one naming kRoot.
    if (!source.sniffHeader(rootName, format, schema, app))
        throw Error(QStringLiteral("not a text property file"), QString(), -1);
    PropertyTextReadVisitor reader(project, factory);
    // Any Error from the reader propagates to the caller; failedItemIsNotAppended relies on that.
    reader.readFrom(source, root, baseDir);
}

// Reads and reports an unexpected error as a test failure with its message.
#define readText(...)                                                                              \
    do {                                                                                           \
        try {                                                                                      \
            readTextWithBase(__VA_ARGS__);                                                         \
        } catch (const Error& e) {                                                                 \
            QFAIL(qPrintable(e.messageTemplate()));                                                \
        }                                                                                          \
    } while (false)

// Lets the readText macro forward argument lists with or without a base directory, defaulting it
// to "/".
void readTextWithBase(const QByteArray& text, Property* root, GProject* project,
                      const PropertyFactory* factory, const QString& baseDir = QStringLiteral("/"))
{
    readTextOrThrow(text, root, project, factory, baseDir);
}

// The error text of reading body (after a standard header) into a fresh document.
QString readError(const QByteArray& body)
{
    Document document;
    Factory factory(document.project());
    try {
        readTextOrThrow("!ptf-1 quillory_organizer schema=1\n" + body, document.project(),
                        document.project(), &factory, QStringLiteral("/"));
    } catch (const Error& error) {
        return error.messageTemplate();
    }
    // Empty on success, so a refusal row whose body is accepted fails its QCOMPARE visibly.
    return QString();
}

// Unsets PVW_TEXT_NO_OMIT for the scope (or sets it) and restores it.
class NoOmitVariable
{
public:
    // Saves whether the variable was set and its old value before changing it. A null argument
    // unsets it, and any non-null argument sets it, "" included, because the writer reacts to the
    // variable being present.
    explicit NoOmitVariable(const char* value)
        : mWasSet(qEnvironmentVariableIsSet("PVW_TEXT_NO_OMIT")), mOld(qgetenv("PVW_TEXT_NO_OMIT"))
    {
        if (value)
            qputenv("PVW_TEXT_NO_OMIT", QByteArray(value));
        else
            qunsetenv("PVW_TEXT_NO_OMIT");
    }
    // Restores the variable exactly as found: it is removed again only if it was absent before.
    ~NoOmitVariable()
    {
        if (mWasSet)
            qputenv("PVW_TEXT_NO_OMIT", mOld);
        else
            qunsetenv("PVW_TEXT_NO_OMIT");
    }

private:
    bool mWasSet;
    QByteArray mOld;
};

// Captures the log lines written while it exists.
class LogCapture
{
public:
    // Raises the global log level to the largest int so every message is written, and sends log
    // output to `path`. The destructor passes an empty name to setOutputFile.
    explicit LogCapture(const QString& path) : mPath(path)
    {
        theLogServer()->setGlobalLogLevel(0x7fffffff);
        theLogServer()->setOutputFile(path);
    }
    ~LogCapture() { theLogServer()->setOutputFile(QString()); }
    // Reads the whole file each call, so text() sees every line written so far; it returns an
    // empty string when the file cannot be opened.
    QString text() const
    {
        QFile file(mPath);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }

private:
    QString mPath;
};

// A member that must always be written, even when it equals the prototype.
class AlwaysWritten : public PropertyString
{
public:
    using PropertyString::PropertyString;
    // Refusing omission makes the writer emit this member even when it equals the prototype, as
    // `kept=""` in the Marked test shows.
    bool mayOmitWhenDefault() const override { return false; }
};

// A struct with a member marked to be left out whenever defaults are omitted, and one that
// refuses omission.
class Marked : public PropertyStructStatic
{
public:
    // All three members start as empty strings, so an unchanged Marked equals its prototype member
    // for member.
    explicit Marked(GProject* project)
        : PropertyStructStatic(project), label(project, QString()), cache(project, QString()),
          kept(project, QString())
    {
        adoptMembers();
    }

    const PropertyStructSchema* schema() const override { return staticSchema(); }
    // Returns whatever PropertyDefaultPrototype<Marked>::sInstance holds; the test sets it once
    // before writing any Marked.
    PropertyStructStatic* defaultPrototype() const override
    {
        return PropertyDefaultPrototype<Marked>::sInstance;
    }
    static const PropertyStructSchema* staticSchema()
    {
        // The schema order label, cache, kept is the order in which WriteAllFields writes them.
        // Only cache carries the OmitWhenDefault flag.
        static const PropertyStructSchema schema(
            {field(&Marked::label, QStringLiteral("label")),
             field(&Marked::cache, QStringLiteral("cache"), PropertyFieldFlag::OmitWhenDefault),
             field(&Marked::kept, QStringLiteral("kept"))},
            nullptr);
        return &schema;
    }

    PropertyString label;
    PropertyString cache;
    AlwaysWritten kept;
};

// Translates the reader's texts into marked capitals, so that a test sees which parts of a
// message went through the translation.
class ShoutingTranslator : public QTranslator
{
public:
    // Reports entries so the installed translator takes part in translation even though it loads
    // no catalogue.
    bool isEmpty() const override { return false; }
    // Only texts in the "QObject" context are translated. Anything else gets a null QString, which
    // Qt takes as no translation. Arguments substituted after translation keep their case: the
    // template for "malformed number 'x'" becomes "<MALFORMED NUMBER 'x'>".
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) != "QObject")
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(source).toUpper() + QStringLiteral(">");
    }
};

// A value of every kind, with texts that need quoting and escapes and characters beyond ASCII.
void fillEveryKind(Document& source)
{
    // Sets every property kind to a value near its limits: texts with escapes and bytes beyond
    // ASCII, the extremes of int, unsigned int and unsigned long long, tiny and huge doubles, and
    // a list holding an empty text.
    source.title->setValueWithoutUndoAndAnnounceChange(
        QString::fromUtf8("line\nbreak \"quoted\" tab\t back\\slash {x} Gr\xC3\xBCn"));
    source.flag->setValueWithoutUndoAndAnnounceChange(true);
    // Written as -2147483647 - 1 so the expression stays an int; it must come out as
    // "number=-2147483648".
    source.number->setValueWithoutUndoAndAnnounceChange(-2147483647 - 1);
    source.unsignedNumber->setValueWithoutUndoAndAnnounceChange(4294967295u);
    source.bigNumber->setValueWithoutUndoAndAnnounceChange(18446744073709551615ull);
    source.ratio->setValueWithoutUndoAndAnnounceChange(0.25);
    source.point->setValueWithoutUndoAndAnnounceChange(QPointF(0.1, -1e-300));
    source.size->setValueWithoutUndoAndAnnounceChange(QSizeF(1.0 / 3.0, 2e20));
    source.vector->setValueWithoutUndoAndAnnounceChange(QVector3D(0.1f, 0.0f, 1e-7f));
    source.colour->setValueWithoutUndoAndAnnounceChange(QColor(0x12, 0xab, 0xef));
    // Element 1 of the enum description, which the writer emits by name as "align=right".
    source.align->setValueWithoutUndoAndAnnounceChange(alignDescription()->elements().value(1));
    source.file->setValueWithoutUndoAndAnnounceChange(GFileName(QStringLiteral("/a/b c.pes")));
    source.circle->setValueWithoutUndoAndAnnounceChange(GCircle(QPointF(1.5, 2.5), 0.75));
    source.polygon->setValueWithoutUndoAndAnnounceChange(
        GPolygonF(QPolygonF({QPointF(0, 0), QPointF(3, 0), QPointF(3, 4)})));
    source.rect->setValueWithoutUndoAndAnnounceChange(QRectF(-1, -2, 30.5, 40.25));
    source.texts->setValueWithoutUndoAndAnnounceChange(
        {QStringLiteral("true"), QString(), QStringLiteral("a]b"), QStringLiteral("-3")});
    source.ids->setValueWithoutUndoAndAnnounceChange({0, 5, 2147483647});
    source.bytes->setValueWithoutUndoAndAnnounceChange(QByteArray("\x00\x01payload", 9));
    // The unique id is what the writer puts in place of the bytes, as "bytes={datafile=blob-1}".
    source.bytes->setUniqueId(QStringLiteral("blob-1"));
    auto* record = new Record(source.project());
    record->name.setValueWithoutUndoAndAnnounceChange(QStringLiteral("tulip"));
    record->tags.setValueWithoutUndoAndAnnounceChange(
        {QStringLiteral("spring"), QString::fromUtf8("\xE6\x98\xA5 \xE3\x81\xAE\xE8\x8A\xB1")});
    record->favorite.setValueWithoutUndoAndAnnounceChange(true);
    record->stitches.setValueWithoutUndoAndAnnounceChange(-17);
    record->scale.setValueWithoutUndoAndAnnounceChange(2.5);
    record->size.setValueWithoutUndoAndAnnounceChange(QSizeF(1e-5, 123456789.5));
    record->threads.setValueWithoutUndoAndAnnounceChange({3, 0, 42});
    record->colour.setValueWithoutUndoAndAnnounceChange(QColor(0xfe, 0xdc, 0xba));
    source.records->addWithoutUndo(record);
    // A Record left at its defaults, which the writer emits as a bare "{record}" carrying only its
    // tag.
    source.records->addWithoutUndo(new Record(source.project()));
    auto* thread = new Thread(source.project());
    thread->code.setValueWithoutUndoAndAnnounceChange(2147483647);
    source.threads->addWithoutUndo(thread);
    // The style reference's own unshared preset is edited in place, so the writer emits it inline
    // as a "{style ...}" block rather than as a name.
    auto* preset = source.style->value().data();
    preset->data()
        ->property<PropertyString>(QStringLiteral("font"))
        ->setValueWithoutUndoAndAnnounceChange(QStringLiteral("Serif"));
}

} // namespace

class TestTextFormat : public QObject
{
    Q_OBJECT

private slots:
    // Registers the fixture's default prototypes once for the whole run; omitting defaults
    // compares each struct against these.
    void initTestCase() { registerPrototypes(); }
    // Runs before every test, so omission starts enabled whatever an earlier test or the shell
    // left in the environment.
    void init() { qunsetenv("PVW_TEXT_NO_OMIT"); }

    // An empty root gives just the header line and "{}".
    void emptyRootStruct()
    {
        GProject project;
        PropertyStructDynamic root(&project, {});
        QCOMPARE(writeText(&root), QByteArray("!ptf-1 quillory_organizer schema=1 app=2.4.0\n"
                                              "{}\n"));
    }

    // Writing a non-struct root throws an Error instead of producing a file.
    void rootMustBeAStruct()
    {
        GProject project;
        PropertyInt number(&project, 1);
        QVERIFY_THROWS_EXCEPTION(Error, writeText(&number));
    }

    // Layout rules: Block root and lists, Inline geometry and value lists, tags on list items,
    // omitted defaults, bare true flags, quoting.
    void goldenLayout()
    {
        // Expected points: `on` (true) is written as a bare key and `off` as "=false". Plain
        // doubles keep six significant digits, so 1234567.0 becomes 1.23457e+06 and 3.14159265
        // becomes 3.14159. Point members keep 17, so 0.1 becomes 0.10000000000000001. "a b" and
        // "42" are quoted while abc is bare.
        GProject project;
        PropertyStructDynamic root(&project, {});
        root.addProperty(QStringLiteral("title"),
                         new PropertyString(&project, QStringLiteral("hello world")));
        root.addProperty(QStringLiteral("on"), new PropertyBool(&project, true));
        root.addProperty(QStringLiteral("off"), new PropertyBool(&project, false));
        root.addProperty(QStringLiteral("ratio"), new PropertyDouble(&project, 1234567.0));
        root.addProperty(QStringLiteral("pi"), new PropertyDouble(&project, 3.14159265));
        root.addProperty(QStringLiteral("point"), new PropertyPointF(&project, QPointF(0.1, 2)));
        root.addProperty(
            QStringLiteral("texts"),
            new PropertyStringList(
                &project, {QStringLiteral("abc"), QStringLiteral("a b"), QStringLiteral("42")}));
        auto* records =
            root.addProperty(QStringLiteral("records"),
                             new PropertyListT<Record>(&project, false, QStringLiteral("record")));
        // A default Record is written as "{record}". The rose Record, with four changed members,
        // is written as a block with one member per line.
        records->addWithoutUndo(new Record(&project));
        auto* rose = new Record(&project);
        rose->name.setValueWithoutUndoAndAnnounceChange(QStringLiteral("rose"));
        rose->favorite.setValueWithoutUndoAndAnnounceChange(true);
        rose->size.setValueWithoutUndoAndAnnounceChange(QSizeF(101.5, 88.25));
        rose->threads.setValueWithoutUndoAndAnnounceChange({1, 2, 3});
        records->addWithoutUndo(rose);
        auto* threads =
            root.addProperty(QStringLiteral("threads"),
                             new PropertyListT<Thread>(&project, false, QStringLiteral("thread")));
        // A Thread whose only change is code=9 fits on its item line as "{thread code=9}".
        auto* thread = new Thread(&project);
        thread->code.setValueWithoutUndoAndAnnounceChange(9);
        threads->addWithoutUndo(thread);
        threads->addWithoutUndo(new Thread(&project));
        root.addProperty(QStringLiteral("empty"),
                         new PropertyListT<Thread>(&project, false, QStringLiteral("thread")));
        // The Hidden property does not appear anywhere in the expected text.
        root.addProperty(QStringLiteral("hidden"), new Hidden(&project, QStringLiteral("x")));
        root.addProperty(
            QStringLiteral("polygon"),
            new PropertyPolygon(&project, GPolygonF(QPolygonF({QPointF(0, 0), QPointF(1.5, -2)}))));

        QCOMPARE(writeText(&root), QByteArray("!ptf-1 quillory_organizer schema=1 app=2.4.0\n"
                                              "{\n"
                                              "\ttitle=\"hello world\"\n"
                                              "\ton\n"
                                              "\toff=false\n"
                                              "\tratio=1.23457e+06\n"
                                              "\tpi=3.14159\n"
                                              "\tpoint={x=0.10000000000000001 y=2}\n"
                                              "\ttexts=[abc \"a b\" \"42\"]\n"
                                              "\trecords=[\n"
                                              "\t\t{record}\n"
                                              "\t\t{record\n"
                                              "\t\t\tname=rose\n"
                                              "\t\t\tfavorite\n"
                                              "\t\t\tsize={w=101.5 h=88.25}\n"
                                              "\t\t\tthreads=[1 2 3]\n"
                                              "\t\t}\n"
                                              "\t]\n"
                                              "\tthreads=[\n"
                                              "\t\t{thread code=9}\n"
                                              "\t\t{thread}\n"
                                              "\t]\n"
                                              "\tempty=[]\n"
                                              "\tpolygon=[\n"
                                              "\t\t{x=0 y=0}\n"
                                              "\t\t{x=1.5 y=-2}\n"
                                              "\t]\n"
                                              "}\n"));
    }

    // WriteAllFields writes every Record member in schema order, defaults included, which shows
    // them: scale=1, size={w=100 h=50}, colour=#000000.
    void everyFieldWhenAsked()
    {
        GProject project;
        PropertyStructDynamic root(&project, {});
        auto* records =
            root.addProperty(QStringLiteral("records"),
                             new PropertyListT<Record>(&project, false, QStringLiteral("record")));
        records->addWithoutUndo(new Record(&project));
        const QByteArray expected("!ptf-1 quillory_organizer schema=1 app=2.4.0\n"
                                  "{\n"
                                  "\trecords=[\n"
                                  "\t\t{record\n"
                                  "\t\t\tname=\"\"\n"
                                  "\t\t\tfavorite=false\n"
                                  "\t\t\tstitches=0\n"
                                  "\t\t\tscale=1\n"
                                  "\t\t\tsize={w=100 h=50}\n"
                                  "\t\t\tthreads=[]\n"
                                  "\t\t\ttags=[]\n"
                                  "\t\t\tcolour=#000000\n"
                                  "\t\t\tpath=\"\"\n"
                                  "\t\t}\n"
                                  "\t]\n"
                                  "}\n");
        QCOMPARE(writeText(&root, nullptr, PropertyTextWriteVisitor::WriteAllFields), expected);

        // The variable's presence counts, even with an empty value; the notice is logged once
        // per process.
        TempHome home;
        LogCapture log(home.filePath(QStringLiteral("log.txt")));
        // Set to an empty value; presence alone must switch omission off, so plain writeText must
        // match the WriteAllFields text.
        NoOmitVariable variable("");
        QCOMPARE(writeText(&root), expected);
        QCOMPARE(writeText(&root), expected);
        const QString notice = QString::fromUtf8(
            "PropertyTextWriteVisitor: PVW_TEXT_NO_OMIT is set (presence counts, any value "
            "\u2014 unset to re-enable omission); writing every field explicitly");
        // Two writes in this process, one notice in the log.
        QCOMPARE(log.text().count(notice), 1);
        // Written as plain text, not as a quoted string value.
        QVERIFY(!log.text().contains(u'"' + notice));
        QVERIFY(log.text().contains(notice + u'\n'));
    }

    // Each DerivedRecord sits in a Record list but does not match the Record prototype's schema.
    // Both items are therefore written in full (stitches=0 and extra="" twice each), while the
    // warning is logged once for the whole file.
    void prototypeOfAnotherSchemaWritesEverything()
    {
        TempHome home;
        LogCapture log(home.filePath(QStringLiteral("log.txt")));
        GProject project;
        PropertyStructDynamic root(&project, {});
        auto* records =
            root.addProperty(QStringLiteral("records"),
                             new PropertyListT<Record>(&project, false, QStringLiteral("record")));
        records->addWithoutUndo(new DerivedRecord(&project));
        records->addWithoutUndo(new DerivedRecord(&project));
        const QByteArray text = writeText(&root);
        QCOMPARE(text.count("\t\t\tstitches=0\n"), 2);
        QCOMPARE(text.count("\t\t\textra=\"\"\n"), 2);
        const QString warning = QStringLiteral("schema/prototype mismatch (");
        QCOMPARE(log.text().count(warning), 1);
        // The component name follows a space in the log line and is not wrapped in quotes.
        QVERIFY(log.text().contains(QStringLiteral(" PropertyTextWriteVisitor: ") + warning));
        QVERIFY(!log.text().contains(QStringLiteral("\"PropertyTextWriteVisitor: ")));
        QVERIFY(log.text().contains(QString::fromUtf8(
            ") \u2014 omission disabled for this struct (register a prototype for the derived "
            "type)")));
        // A new file warns afresh.
        writeText(&root);
        // The second writeText is a new file, so the count rises from 1 to 2.
        QCOMPARE(log.text().count(warning), 2);
    }

    // With base "/data", a path below it drops the prefix and the base itself becomes "./". A path
    // outside climbs with "../", and an empty path is written as a quoted empty string.
    void fileNamesRelativeToTheBase_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("below") << "/data/designs/rose.pes" << QByteArray("designs/rose.pes");
        QTest::newRow("base itself") << "/data" << QByteArray("./");
        QTest::newRow("outside") << "/other/a.pes" << QByteArray("../other/a.pes");
        QTest::newRow("empty") << "" << QByteArray("\"\"");
    }
    // After writing, the value is changed to /elsewhere, so only the read with the same base
    // "/data" can bring back the original absolute path.
    void fileNamesRelativeToTheBase()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, written);
        GProject project;
        PropertyStructDynamic root(&project, {});
        auto* file = root.addProperty(QStringLiteral("file"), new PropertyFilename(&project, path));
        const QByteArray text = writeText(&root, nullptr, PropertyTextWriteVisitor::OmitDefaults,
                                          QStringLiteral("/data"));
        QVERIFY2(text.contains("\tfile=" + written + "\n"), text.constData());
        file->setValueWithoutUndoAndAnnounceChange(GFileName(QStringLiteral("/elsewhere")));
        readText(text, &root, &project, nullptr, QStringLiteral("/data"));
        QCOMPARE(file->value().path(), path);
    }

    // Files of earlier versions hold exactly these bytes.
    void everyKindKeepsItsBytes()
    {
        Document source;
        fillEveryKind(source);
        // An invalid QColor and the root path exercise the empty-colour form colour="" and,
        // against base "/", the "./" form.
        auto* odd = new Record(source.project());
        odd->colour.setValueWithoutUndoAndAnnounceChange(QColor());
        odd->path.setValueWithoutUndoAndAnnounceChange(GFileName(QStringLiteral("/")));
        // Six significant digits only.
        odd->scale.setValueWithoutUndoAndAnnounceChange(1.0 / 3.0);
        source.records->addWithoutUndo(odd);
        Serializer serializer;
        // Texts escape newline, quote, tab and backslash but leave braces and non-ASCII bytes raw
        // inside the quotes. The file becomes "a/b c.pes" relative to "/", quoted because of its
        // space. List texts that look like true, empty, a bracket or a number are quoted. The
        // float vector prints 0.1 and 1e-07 in short form, and the project's empty
        // preset-collection list comes first.
        const QByteArray expected(
            "!ptf-1 quillory_organizer schema=1 app=2.4.0\n"
            "{\n"
            "\tpreset_collections=[]\n"
            "\ttitle=\"line\\nbreak \\\"quoted\\\" tab\\t back\\\\slash {x} Gr\xC3\xBCn\"\n"
            "\tflag\n"
            "\tnumber=-2147483648\n"
            "\tunsigned_number=4294967295\n"
            "\tbig_number=18446744073709551615\n"
            "\tratio=0.25\n"
            "\tpoint={x=0.10000000000000001 y=-1e-300}\n"
            "\tsize={w=0.33333333333333331 h=2e+20}\n"
            "\tvector={x=0.1 y=0 z=1e-07}\n"
            "\tcolour=#12abef\n"
            "\talign=right\n"
            "\tfile=\"a/b c.pes\"\n"
            "\tcircle={x=1.5 y=2.5 radius=0.75}\n"
            "\tpolygon=[\n"
            "\t\t{x=0 y=0}\n"
            "\t\t{x=3 y=0}\n"
            "\t\t{x=3 y=4}\n"
            "\t]\n"
            "\trect={x=-1 y=-2 width=30.5 height=40.25}\n"
            "\ttexts=[\"true\" \"\" \"a]b\" \"-3\"]\n"
            "\tids=[0 5 2147483647]\n"
            "\tbytes={datafile=blob-1}\n"
            "\trecords=[\n"
            "\t\t{record\n"
            "\t\t\tname=tulip\n"
            "\t\t\tfavorite\n"
            "\t\t\tstitches=-17\n"
            "\t\t\tscale=2.5\n"
            "\t\t\tsize={w=1.0000000000000001e-05 h=123456789.5}\n"
            "\t\t\tthreads=[3 0 42]\n"
            "\t\t\ttags=[spring \"\xE6\x98\xA5 \xE3\x81\xAE\xE8\x8A\xB1\"]\n"
            "\t\t\tcolour=#fedcba\n"
            "\t\t}\n"
            "\t\t{record}\n"
            "\t\t{record\n"
            "\t\t\tscale=0.333333\n"
            "\t\t\tcolour=\"\"\n"
            "\t\t\tpath=./\n"
            "\t\t}\n"
            "\t]\n"
            "\tthreads=[\n"
            "\t\t{thread code=2147483647}\n"
            "\t]\n"
            "\tstyle={style\n"
            "\t\tfont=Serif\n"
            "\t\tsize=0\n"
            "\t}\n"
            "}\n");
        // A Serializer is passed so that the byte array's contents go to it and only the datafile
        // id appears in the text.
        QCOMPARE(writeText(source.project(), &serializer), expected);
    }

    // A buffer no one else holds lends its memory to the text; one that is still held
    // elsewhere (bytes a writer thread has not yet written) keeps its bytes.
    void writesIntoAFreeBufferOnly()
    {
        Document source;
        fillEveryKind(source);
        const QByteArray expected = writeText(source.project());
        Serializer serializer;
        PropertyTextWriteVisitor writer(QStringLiteral("/"), &serializer,
                                        PropertyTextWriteVisitor::OmitDefaults);
        // Takes the buffer by value and moves it into the writer, so a caller's move leaves the
        // writer as its only holder.
        const auto write = [&](QByteArray buffer) {
            return writer.writeToByteArray(source.project(), kRoot, 1, QStringLiteral("2.4.0"),
                                           std::move(buffer));
        };

        // The buffer is twice the needed size and filled with 'x'. The result must equal the
        // expected text exactly and start at the very same memory, so the writer reused the buffer
        // and trimmed it.
        QByteArray free(expected.size() * 2, 'x');
        const char* memory = free.constData();
        const QByteArray written = write(std::move(free));
        QCOMPARE(written, expected);
        QCOMPARE(written.constData(), memory);

        // Passed as a copy, this buffer stays shared with `held`. The writer must not write into
        // it, so `held` is still all 'y' afterwards.
        const QByteArray held(expected.size() * 2, 'y');
        QCOMPARE(write(held), expected);
        QCOMPARE(held, QByteArray(expected.size() * 2, 'y'));
    }

    void roundTripOfEveryKind()
    {
        Document source;
        fillEveryKind(source);
        Serializer serializer;
        const QByteArray text = writeText(source.project(), &serializer);
        // One blob, for `bytes`, stored under the unique id set in fillEveryKind.
        QCOMPARE(serializer.blobs.size(), 1);

        Document target;
        Factory factory(target.project());
        // Handing the saved blobs to the factory lets the reader turn the datafile id back into
        // the original bytes.
        factory.blobs = serializer.blobs;
        readText(text, target.project(), target.project(), &factory);

        QCOMPARE(target.title->value(), source.title->value());
        QCOMPARE(target.flag->value(), true);
        QCOMPARE(target.number->value(), source.number->value());
        QCOMPARE(target.unsignedNumber->value(), source.unsignedNumber->value());
        QCOMPARE(target.bigNumber->value(), source.bigNumber->value());
        QCOMPARE(target.ratio->value(), 0.25);
        // The point and size members were written with 17 digits, so 0.1, -1e-300 and 1/3 compare
        // exactly after the round trip.
        QCOMPARE(target.point->value().x(), 0.1);
        QCOMPARE(target.point->value().y(), -1e-300);
        QCOMPARE(target.size->value().width(), 1.0 / 3.0);
        QCOMPARE(target.vector->value(), source.vector->value());
        QCOMPARE(target.colour->value(), source.colour->value());
        QCOMPARE(target.align->value().elementName(), QStringLiteral("right"));
        QCOMPARE(target.file->value().path(), QStringLiteral("/a/b c.pes"));
        QVERIFY(target.circle->value() == source.circle->value());
        QCOMPARE(target.polygon->value(), source.polygon->value());
        QCOMPARE(target.rect->value(), source.rect->value());
        QCOMPARE(target.texts->value(), source.texts->value());
        QCOMPARE(target.ids->value(), source.ids->value());
        QCOMPARE(target.bytes->value(), source.bytes->value());
        QCOMPARE(target.bytes->uniqueId(), serializer.blobs.keys().first());
        QCOMPARE(target.records->count(), 2);
        QVERIFY(target.records->at(0)->valueEquals(*source.records->at(0)));
        // The second record was written as a bare "{record}" and must read back equal to the
        // registered Record prototype.
        QVERIFY(target.records->at(1)->valueEquals(*PropertyDefaultPrototype<Record>::sInstance));
        QCOMPARE(target.style->value()
                     ->data()
                     ->property<PropertyString>(QStringLiteral("font"))
                     ->value(),
                 QStringLiteral("Serif"));
        // The inline style block reads back as a new preset that belongs to the reference, not as
        // a shared one.
        QVERIFY(!target.style->value()->isSharedGroup());
        // Readers push no undo commands.
        QCOMPARE(target.project()->undoStack()->count(), 0);
    }

    // Only scale differs from the prototype, so the record's line carries scale alone, inline or
    // as a block, and no stitches at all.
    void omittedFieldsKeepTheirDefaults()
    {
        Document source;
        auto* record = new Record(source.project());
        record->scale.setValueWithoutUndoAndAnnounceChange(2.5);
        source.records->addWithoutUndo(record);
        const QByteArray text = writeText(source.project());
        QVERIFY(text.contains("\t\t{record scale=2.5}\n") ||
                text.contains("\t\t{record\n\t\t\tscale=2.5\n\t\t}\n"));
        QVERIFY(!text.contains("stitches"));

        Document target;
        Factory factory(target.project());
        readText(text, target.project(), target.project(), &factory);
        QCOMPARE(target.records->count(), 1);
        Record* read = target.records->at(0);
        // Members absent from the text keep the prototype's values: size 100 by 50 and colour
        // black.
        QCOMPARE(read->scale.value(), 2.5);
        QCOMPARE(read->size.value(), QSizeF(100, 50));
        QCOMPARE(read->colour.value(), QColor(Qt::black));
        // The factory created exactly one item, tagged "record".
        QCOMPARE(factory.createdTags, QList<QString>{QStringLiteral("record")});
    }

    // With omission, a member marked in the schema is never written and a member that refuses
    // omission is written even when it equals the prototype; asking for every field writes all.
    void schemaMarksAndMembersThatRefuseOmission()
    {
        // Prototypes live until program exit, in a project of their own.
        static GProject* prototypeProject = new GProject();
        // Set only once, so a repeated run of this test reuses the prototype built in the first
        // run.
        if (!PropertyDefaultPrototype<Marked>::sInstance)
            PropertyDefaultPrototype<Marked>::sInstance = new Marked(prototypeProject);
        GProject project;
        PropertyStructDynamic root(&project, {});
        auto* list =
            root.addProperty(QStringLiteral("marked"),
                             new PropertyListT<Marked>(&project, false, QStringLiteral("marked")));
        auto* item = new Marked(&project);
        item->cache.setValueWithoutUndoAndAnnounceChange(QStringLiteral("changed"));
        list->addWithoutUndo(item);
        // label equals the prototype's empty string and is left out. cache differs ("changed") but
        // is dropped by its schema flag. kept equals the prototype but refuses omission, so it
        // appears as kept="".
        QCOMPARE(writeText(&root), QByteArray("!ptf-1 quillory_organizer schema=1 app=2.4.0\n"
                                              "{\n"
                                              "\tmarked=[\n"
                                              "\t\t{marked\n"
                                              "\t\t\tkept=\"\"\n"
                                              "\t\t}\n"
                                              "\t]\n"
                                              "}\n"));
        // With WriteAllFields the schema flag no longer applies, and all three members appear in
        // schema order.
        QCOMPARE(writeText(&root, nullptr, PropertyTextWriteVisitor::WriteAllFields),
                 QByteArray("!ptf-1 quillory_organizer schema=1 app=2.4.0\n"
                            "{\n"
                            "\tmarked=[\n"
                            "\t\t{marked\n"
                            "\t\t\tlabel=\"\"\n"
                            "\t\t\tcache=changed\n"
                            "\t\t\tkept=\"\"\n"
                            "\t\t}\n"
                            "\t]\n"
                            "}\n"));
    }

    // A preset that lives in a collection is written by reference as its type and name, not by its
    // contents.
    void sharedPresetReference()
    {
        Document source;
        auto* collection = new PropertyPresetCollection(source.project(), styleType());
        source.project()->presetCollections()->addWithoutUndo(collection);
        auto* preset = new PropertyPreset(source.project(), styleType());
        preset->name()->setValueWithoutUndoAndAnnounceChange(QStringLiteral("bold"));
        collection->addWithoutUndo(preset);
        source.style->setValueWithoutUndoAndAnnounceChange(
            collection->preset(QStringLiteral("bold")));
        const QByteArray text = writeText(source.project());
        QVERIFY2(text.contains("\tstyle={\n\t\ttype=style\n\t\tname=bold\n\t}\n"),
                 text.constData());

        Document target;
        auto* targetCollection = new PropertyPresetCollection(target.project(), styleType());
        target.project()->presetCollections()->addWithoutUndo(targetCollection);
        auto* targetPreset = new PropertyPreset(target.project(), styleType());
        targetPreset->name()->setValueWithoutUndoAndAnnounceChange(QStringLiteral("bold"));
        targetCollection->addWithoutUndo(targetPreset);
        // The preset collections are read as well; they append to what the target holds, so
        // read only the reference here.
        const QByteArray body = "!ptf-1 r schema=1\n{style={type=style name=bold}}";
        Factory factory(target.project());
        readText(body, target.project(), target.project(), &factory);
        // Reading resolves type "style" and name "bold" to the preset already in the target's
        // collection, compared by pointer.
        QCOMPARE(target.style->value().data(), targetPreset);
    }

    // `which` picks the member to spoil, and `path` is the location the message must quote. The
    // polygon index 1 is the second vertex, and "/records/0/size/w" is the first list item's size
    // width.
    void nonFiniteValuesAreRefused_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("path");
        QTest::newRow("double nan") << 0 << "/ratio";
        QTest::newRow("point infinity") << 1 << "/point/y";
        QTest::newRow("vector nan") << 2 << "/vector/z";
        QTest::newRow("polygon vertex") << 3 << "/polygon/1/x";
        QTest::newRow("record size in list") << 4 << "/records/0/size/w";
    }
    void nonFiniteValuesAreRefused()
    {
        QFETCH(int, which);
        QFETCH(QString, path);
        // Each case stores a NaN or an infinity, the vector through float(nan). Writing must throw
        // an Error whose message quotes the path and says "not a finite number".
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        Document document;
        switch (which) {
        case 0:
            document.ratio->setValueWithoutUndoAndAnnounceChange(nan);
            break;
        case 1:
            document.point->setValueWithoutUndoAndAnnounceChange(QPointF(1, -inf));
            break;
        case 2:
            document.vector->setValueWithoutUndoAndAnnounceChange(QVector3D(0, 0, float(nan)));
            break;
        case 3:
            document.polygon->setValueWithoutUndoAndAnnounceChange(
                GPolygonF(QPolygonF({QPointF(0, 0), QPointF(inf, 0)})));
            break;
        case 4: {
            auto* record = new Record(document.project());
            record->size.setValueWithoutUndoAndAnnounceChange(QSizeF(nan, 1));
            document.records->addWithoutUndo(record);
            break;
        }
        }
        Serializer serializer;
        try {
            writeText(document.project(), &serializer);
            QFAIL("a non-finite value was written");
        } catch (const Error& error) {
            QVERIFY2(error.messageTemplate().contains(u'\'' + path + u'\''),
                     qPrintable(error.messageTemplate()));
            QVERIFY(error.messageTemplate().contains(QStringLiteral("not a finite number")));
        }
    }

    // Int-list entries must not be negative. Writing {3, -1} throws with the list's path and the
    // offending number in the message.
    void negativeIdsAreRefused()
    {
        Document document;
        document.ids->setValueWithoutUndoAndAnnounceChange({3, -1});
        try {
            writeText(document.project());
            QFAIL("a negative int-list entry was written");
        } catch (const Error& error) {
            QCOMPARE(error.messageTemplate(),
                     QStringLiteral("cannot save the property '/ids': its list holds the "
                                    "negative number -1"));
        }
    }

    // Root names with a space or '=', or empty, are refused. So are application texts with a space
    // or '}', and schema 0. The last row shows that schema 2 and an app text containing '=' are
    // accepted. `refused` is a fragment the error message must contain.
    void headerValuesTheReaderCannotSplit_data()
    {
        QTest::addColumn<QString>("rootName");
        QTest::addColumn<int>("schema");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("refused");
        QTest::newRow("root with space") << "my root" << 1 << ""
                                         << "root name 'my root'";
        QTest::newRow("root with equals") << "a=b" << 1 << ""
                                          << "root name 'a=b'";
        QTest::newRow("empty root") << "" << 1 << ""
                                    << "root name ''";
        QTest::newRow("app with space") << "r" << 1 << "2.4 beta"
                                        << "application text '2.4 beta'";
        QTest::newRow("app with brace") << "r" << 1 << "2}"
                                        << "application text '2}'";
        QTest::newRow("schema zero") << "r" << 0 << ""
                                     << "schema number 0";
        QTest::newRow("acceptable") << "r" << 2 << "a=b"
                                    << "";
    }
    void headerValuesTheReaderCannotSplit()
    {
        QFETCH(QString, rootName);
        QFETCH(int, schema);
        QFETCH(QString, app);
        QFETCH(QString, refused);
        GProject project;
        PropertyStructDynamic root(&project, {});
        // A null serializer is enough because the empty root holds no byte array.
        PropertyTextWriteVisitor writer(QStringLiteral("/"), nullptr,
                                        PropertyTextWriteVisitor::OmitDefaults);
        try {
            const QByteArray text = writer.writeToByteArray(&root, rootName, schema, app);
            // Fails with the written text if writing succeeded in a row that expected a refusal.
            QVERIFY2(refused.isEmpty(), text.constData());
            PropertyTextSourceBuffer source(text);
            QByteArrayView rootOut, appOut;
            int formatOut = 0, schemaOut = 0;
            // A header the writer accepted must sniff back to the same root name, schema and app
            // text.
            QVERIFY(source.sniffHeader(rootOut, formatOut, schemaOut, appOut));
            QCOMPARE(QString::fromUtf8(rootOut), rootName);
            QCOMPARE(schemaOut, schema);
            QCOMPARE(QString::fromUtf8(appOut), app);
        } catch (const Error& error) {
            QVERIFY2(!refused.isEmpty(), qPrintable(error.messageTemplate()));
            QVERIFY2(error.messageTemplate().contains(refused),
                     qPrintable(error.messageTemplate()));
        }
    }

    // A list entry starting with U+0000 and a title made of U+0000 alone (size 1, not empty) must
    // read back unchanged.
    void textsStartingWithNulReadBack()
    {
        Document source;
        const QList<QString> texts{QString(QChar(0)) + u'x', QStringLiteral("y")};
        source.texts->setValueWithoutUndoAndAnnounceChange(texts);
        source.title->setValueWithoutUndoAndAnnounceChange(QString(QChar(0)));
        const QByteArray text = writeText(source.project());
        Document target;
        Factory factory(target.project());
        readText(text, target.project(), target.project(), &factory);
        QCOMPARE(target.texts->value(), texts);
        QCOMPARE(target.title->value(), QString(QChar(0)));
    }

    void readerRefusals_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty body")
            << QByteArray("") << located("unexpected end of file inside an object", "/ 2:1");
        QTest::newRow("duplicate key") << QByteArray("{\n\ttitle=a\n\ttitle=b\n}")
                                       << located("duplicate key 'title'", "/title 4:9");
        QTest::newRow("duplicate in list item")
            << QByteArray("{\n\trecords=[\n\t\t{record\n\t\t\tname=a\n\t\t\tname=b\n\t\t}\n\t]\n}")
            << located("duplicate key 'name'", "/records/name 6:10");
        QTest::newRow("duplicate point member")
            << QByteArray("{point={x=1 x=2}}") << located("duplicate key 'x'", "/point/x 2:16");
        QTest::newRow("malformed boolean")
            << QByteArray("{flag=TRUE}") << located("malformed boolean 'TRUE'", "/flag 2:11");
        // 2147483648 is one past the largest int, and 4294967296 one past the largest unsigned
        // int; both are malformed numbers.
        QTest::newRow("int out of range")
            << QByteArray("{number=2147483648}")
            << located("malformed number '2147483648'", "/number 2:19");
        QTest::newRow("unsigned out of range")
            << QByteArray("{unsigned_number=4294967296}")
            << located("malformed number '4294967296'", "/unsigned_number 2:28");
        QTest::newRow("unsigned negative")
            << QByteArray("{unsigned_number=-1}")
            << located("malformed number '-1'", "/unsigned_number 2:20");
        QTest::newRow("double nan")
            << QByteArray("{ratio=nan}") << located("malformed number 'nan'", "/ratio 2:11");
        QTest::newRow("double inf")
            << QByteArray("{ratio=inf}") << located("malformed number 'inf'", "/ratio 2:11");
        // 1e39 lies outside float range, so a vector member refuses it even though a double could
        // hold it.
        QTest::newRow("vector inf") << QByteArray("{vector={z=1e39}}")
                                    << located("malformed number '1e39'", "/vector/z 2:16");
        // An int-list item's place ends in "/", with no index after it.
        QTest::newRow("negative id")
            << QByteArray("{ids=[1 -1]}") << located("negative id '-1' in int list", "/ids/ 2:11");
        // Bytes of a damaged file show as they are where they decode, escaped where they do not
        // or where they would steer the text.
        QTest::newRow("undecodable byte in a number")
            << QByteArray("{number=94.79\xE2\x96\xA1\xFF}")
            << located("malformed number '94.79\u25A1\\xFF'", "/number 2:18");
        QTest::newRow("control characters in a number")
            << QByteArray("{number=\"1\t2\x7F\xC2\x85\"}")
            << located("malformed number '1\\x092\\x7F\\xC2\\x85'", "/number 2:17");
        // A quote never closed runs on to the next one: the message quotes the start of what
        // it took in, and names the line where the quote opened.
        QTest::newRow("quote never closed")
            << QByteArray("{number=\"25\xFE"
                          "67\n")
                   .append(QByteArray("\t\t\n").repeated(120))
                   .append("\ttitle=\"x\"\n}")
            << located("malformed number '25\\xFE67\\x0A\\x09\\x09\\x0A\\x09\\x09\\x0A\\x09\u2026'",
                       "/number 2:9");
        QTest::newRow("replacement character and a cut sequence in a boolean")
            << QByteArray("{flag=\xEF\xBF\xBDx\xE2\x96}")
            << located("malformed boolean '\\xEF\\xBF\\xBDx\\xE2\\x96'", "/flag 2:13");
        // An undecodable key shows escaped inside the path itself.
        QTest::newRow("undecodable key in the place")
            << QByteArray("{\xC0title= }") << located("expected a value", "/\\xC0title 2:9");
        // An unknown item tag gives a plain message with no location attached.
        QTest::newRow("unknown list tag")
            << QByteArray("{records=[{flower}]}") << QString("Unknown list element 'flower'");
        // Values of the wrong kind.
        QTest::newRow("scalar for a struct list")
            << QByteArray("{\n\trecords=5\n}")
            << located("expected a list, found a single value", "/records 3:11");
        QTest::newRow("flag for a point")
            << QByteArray("{point ratio=1}")
            << located("expected an object, found a flag", "/point 2:7");
        QTest::newRow("object for a string")
            << QByteArray("{title={x=1}}")
            << located("expected a single value, found an object", "/title 2:9");
        QTest::newRow("list for an int")
            << QByteArray("{number=[1]}")
            << located("expected a single value, found a list", "/number 2:10");
        QTest::newRow("list item not an object")
            << QByteArray("{records=[7]}")
            << located("expected an object, found a single value", "/records/ 2:12");
        QTest::newRow("object for an int list")
            << QByteArray("{ids={}}") << located("expected a list, found an object", "/ids 2:7");
        QTest::newRow("list for a point member")
            << QByteArray("{point={x=[]}}")
            << located("expected a single value, found a list", "/point/x 2:12");
        // The whole body must be an object; "[]" is refused at 2:2.
        QTest::newRow("top-level list")
            << QByteArray("[]") << located("expected an object, found a list", "/ 2:2");
        QTest::newRow("scalar for a reference")
            << QByteArray("{style=x}")
            << located("expected an object, found a single value", "/style 2:9");
    }
    void readerRefusals()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QCOMPARE(readError(body), expected);
    }

    // Every part of a reader's message reaches the user in the interface's language.
    void messagesAreTranslated_data()
    {
        // The outer frame, location included, is one translated text. The message inside it and
        // the kind words are translated separately, which shows as nested brackets, for example
        // "<EXPECTED <A LIST>, FOUND <A SINGLE VALUE>>".
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unterminated string")
            << QByteArray("{title=\"abc") << "<UNTERMINATED QUOTED STRING> (AT /title 2:12)";
        QTest::newRow("end inside an object")
            << QByteArray("{") << "<UNEXPECTED END OF FILE INSIDE AN OBJECT> (AT / 2:2)";
        QTest::newRow("wrong kind")
            << QByteArray("{\n\trecords=5\n}")
            << "<EXPECTED <A LIST>, FOUND <A SINGLE VALUE>> (AT /records 3:11)";
        QTest::newRow("flag")
            << QByteArray("{point ratio=1}")
            << "<EXPECTED <AN OBJECT>, FOUND <A FLAG>> (AT /point 2:7)";
        QTest::newRow("malformed number")
            << QByteArray("{number=x}") << "<MALFORMED NUMBER 'x'> (AT /number 2:10)";
    }
    void messagesAreTranslated()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        // Installed only around readError and removed before the comparison, so the local
        // translator is no longer installed when it is destroyed.
        ShoutingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const QString message = readError(body);
        QCoreApplication::removeTranslator(&translator);
        // Every message is wrapped in the translated "project file error" frame.
        QCOMPARE(message, "<PROJECT FILE ERROR: " + expected + ">");
    }

    void readerAcceptance()
    {
        // Unknown keys are skipped, even repeated and even with nested objects, lists or quoted
        // braces, whereas a repeated known key is refused. Colour names and enum names not in the
        // description are accepted. Items of the wrong shape are dropped from the value lists.
        Document document;
        Factory factory(document.project());
        readText("!ptf-1 r schema=1\n"
                 "{\n"
                 "\tflag=true\n"
                 "\tunknown={a=[{b=\"}\"}] c=5\"}\n"
                 "\tunknown=again\n"
                 "\tnumber=42\n"
                 "\tpoint={y=3 z=9}\n"
                 "\tcolour=blue\n"
                 "\talign=nowhere\n"
                 "\ttexts=[a {x=1} [b] \"c d\"]\n"
                 "\tids=[1 {x} 2]\n"
                 "\trecords=[\n"
                 "\t\t{favorite=true}\n"
                 "\t\t{record name=x}\n"
                 "\t]\n"
                 "\tthreads=[{thread code=3}]\n"
                 "}\n",
                 document.project(), document.project(), &factory);
        QCOMPARE(document.flag->value(), true);
        QCOMPARE(document.number->value(), 42);
        // x was absent and keeps 0, and the unknown z is ignored.
        QCOMPARE(document.point->value(), QPointF(0, 3));
        QCOMPARE(document.colour->value(), QColor(Qt::blue));
        // The unknown element name is kept as given rather than refused.
        QCOMPARE(document.align->value().elementName(), QStringLiteral("nowhere"));
        QCOMPARE(document.texts->value(),
                 (QList<QString>{QStringLiteral("a"), QStringLiteral("c d")}));
        // The {x} entry is dropped and the numbers around it keep their order.
        QCOMPARE(document.ids->value(), (QList<int>{1, 2}));
        QCOMPARE(document.records->count(), 2);
        QCOMPARE(document.threads->count(), 1);
        QCOMPARE(document.threads->at(0)->code.value(), 3);
        // An object without a tag takes the list's item tag.
        QCOMPARE(factory.createdTags,
                 (QList<QString>{QStringLiteral("record"), QStringLiteral("record"),
                                 QStringLiteral("thread")}));
        QCOMPARE(document.records->at(0)->favorite.value(), true);
    }

    void boolForms_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("value");
        QTest::newRow("bare key") << QByteArray("flag") << true;
        QTest::newRow("true") << QByteArray("flag=true") << true;
        QTest::newRow("false") << QByteArray("flag=false") << false;
        QTest::newRow("quoted true") << QByteArray("flag=\"true\"") << true;
    }
    // The flag starts at the opposite of the expected value, so each row proves the read changed
    // it.
    void boolForms()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, value);
        Document document;
        document.flag->setValueWithoutUndoAndAnnounceChange(!value);
        Factory factory(document.project());
        readText("!ptf-1 r schema=1\n{" + entry + "}", document.project(), document.project(),
                 &factory);
        QCOMPARE(document.flag->value(), value);
    }

    // The second record fails on stitches=x and the Error propagates. The first record, already
    // read, stays in the list, while the failed one is not added, leaving a count of 1.
    void failedItemIsNotAppended()
    {
        Document document;
        Factory factory(document.project());
        QVERIFY_THROWS_EXCEPTION(
            Error,
            readTextOrThrow("!ptf-1 r schema=1\n{records=[{record name=a} {record stitches=x}]}",
                            document.project(), document.project(), &factory, QStringLiteral("/")));
        QCOMPARE(document.records->count(), 1);
    }
};

QY_TEST_GUILESS_MAIN(TestTextFormat)
#include "test_textformat.moc"
