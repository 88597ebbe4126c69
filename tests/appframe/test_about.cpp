#include "appframe/About.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QTextBrowser>
#include <QtTest>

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

    void imageAtBothRatios()
    {
        About about(nullptr);
        // The resources hold only the double-resolution image; at ratio 1 it is scaled down.
        QCOMPARE(about.image().size() / about.image().devicePixelRatio(), QSize(600, 370));
    }
};

QY_TEST_MAIN(TestAbout)
#include "test_about.moc"
