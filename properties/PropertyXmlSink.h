#pragma once

#include <QList>
#include <QString>
#include <QXmlStreamAttributes>

class QXmlStreamWriter;

// Abstract element sink of the XML property writer.
class PropertyFileSink
{
public:
    virtual ~PropertyFileSink();
    virtual void startElement(const QString& name) = 0;
    virtual void attributeString(const QString& name, const QString& value) = 0;
    virtual void attributeDouble(const QString& name, double value) = 0;
    virtual void attributeFloat(const QString& name, float value) = 0;
    virtual void textElement(const QString& name, const QString& text) = 0;
    virtual void characters(const QString& text) = 0;
    virtual void endElement() = 0;
};

// Writes elements through Qt's stream writer. The start tag of an element is held back until
// its content begins, so that its attributes can be written sorted by name.
class PropertyFileSinkXmlStream : public PropertyFileSink
{
public:
    struct BufferedAttribute
    {
        QString name;
        QString value;
    };

    PropertyFileSinkXmlStream(QXmlStreamWriter& writer, QXmlStreamAttributes rootAttributes);
    ~PropertyFileSinkXmlStream() override;

    void startElement(const QString& name) override;
    void attributeString(const QString& name, const QString& value) override;
    void attributeDouble(const QString& name, double value) override;
    void attributeFloat(const QString& name, float value) override;
    void textElement(const QString& name, const QString& text) override;
    void characters(const QString& text) override;
    void endElement() override;

    // Text that is empty or only white space is not written (the element stays empty).
    static bool isBlank(const QString& text);

private:
    void flush();

    QXmlStreamWriter& mWriter;
    QXmlStreamAttributes mRootAttributes;
    bool mPending = false;
    bool mPendingIsRoot = false;
    QString mPendingName;
    QList<BufferedAttribute> mAttributes;
    qint32 mDepth = 0;
};
