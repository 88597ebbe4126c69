#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Emits the tokens and the layout of the text property format into a byte array. It knows
// nothing of properties: the write visitor decides what to write and in which layout.
class PropertyTextSink
{
public:
    enum Layout
    {
        Inline = 0, // one line, entries separated by one space
        Block = 1,  // one entry per line, indented by one tab per open container
    };

    explicit PropertyTextSink(QByteArray& out);

    void writeHeader(const QString& rootName, int format, int schema, const QString& app);

    void beginRootObject();
    void endRootObject();
    void beginObject(Layout layout, const QString& tag = QString());
    void endObject();
    void beginList(Layout layout);
    void endList();

    void beginKey(const QString& name);
    void beginItem();

    void scalarRaw(const QString& text);
    void scalarText(const QString& text);
    void scalarDouble(double value);
    void scalarFloat(float value);
    void scalarInteger(qint64 value);
    void scalarUnsigned(quint64 value);
    // A number in general notation with the given significant digits (formatGeneralNumber).
    void scalarGeneralNumber(double value, int significantDigits);
    void boolFlag(bool value);

    // Whether a text scalar must be written as a quoted string to read back as the same text.
    static bool needsQuoting(const QString& text);

    int depth() const { return int(mFrames.size()); }

private:
    struct Frame
    {
        Layout layout = Inline;
        bool isList = false;
        int count = 0;
        bool hasTag = false;
    };

    void appendQuoted(QStringView text);
    void appendQuotedUtf8(QByteArrayView utf8);
    // Appends text as UTF-8 without a temporary array where it is plain ASCII.
    void appendUtf8(QStringView text);
    void appendBytes(const char* bytes, qsizetype count);
    // Makes room for count more bytes at the end and returns where they start; the caller
    // fills all of them or shrinks the output back.
    char* extend(qsizetype count);
    void emitValuePrefix();
    void appendIndent();
    void entryLead();
    void closeContainer(char closer);

    QByteArray& mOut;
    QList<Frame> mFrames;
    bool mPendingEquals = false;
};
