#include "appframe/About.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

namespace {

// Stands for a translation of the About box's texts: every text of the context "About" comes
// back in capitals, with characters that mean something in HTML.
class AboutTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) != "About")
            return QString();
        return QStringLiteral("<&> ") + QString::fromUtf8(source).toUpper();
    }
};

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationVersion("1.2.3"); }

    void layoutAndTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("x");
        QTest::newRow("this program") << "QuilloryOrganizer" << 510;
        QTest::newRow("other known name") << "Verbilo" << 380;
        QTest::newRow("unknown name keeps the form's place") << "Something" << 470;
    }
    void layoutAndTexts()
    {
        QFETCH(QString, name);
        QFETCH(int, x);
        QCoreApplication::setApplicationName(name);
        About about(nullptr);
        QCOMPARE(about.form()->label->text(), QStringLiteral("1.2.3"));
        QCOMPARE(about.form()->label->pos(), QPoint(x, 57));
        QCOMPARE(about.windowTitle(), "About " + name);
        QCOMPARE(about.minimumSize(), QSize(600, 370));
        QCOMPARE(about.maximumSize(), QSize(600, 370));
        QVERIFY(about.form()->textBrowser->toPlainText().contains("contains code licensed from others"));
        QVERIFY(about.form()->textBrowser->openExternalLinks());
    }

    void textsFollowTheTranslation()
    {
        QCoreApplication::setApplicationName("QuilloryOrganizer");
        AboutTranslator translator;
        QCoreApplication::installTranslator(&translator);
        About about(nullptr);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(about.windowTitle(), QStringLiteral("<&> ABOUT QuilloryOrganizer"));
        const QString shown = about.form()->textBrowser->toPlainText();
        // The translations show as they are, every placeholder filled; the document's own
        // markup stays markup.
        QVERIFY(shown.contains("<&> QUILLORY ORGANIZER CONTAINS CODE LICENSED FROM OTHERS."));
        QVERIFY(shown.contains("<&> SUPPORT: "));
        QVERIFY(!shown.contains(QRegularExpression("%\\d")));
        QVERIFY(about.form()->textBrowser->toHtml().contains("href="));
    }

    void imageAtBothRatios()
    {
        About about(nullptr);
        // The resources hold only the double-resolution image; at ratio 1 it is scaled down.
        QCOMPARE(about.image().size() / about.image().devicePixelRatio(), QSize(600, 370));
    }
};

QY_TEST_MAIN(TestAbout)
#include "test_about.moc"
