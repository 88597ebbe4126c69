/*
 * Tests GSvgIconEngine, which loads an SVG file and picks once per file whether to draw it as is,
 * switch to a "-dark" sibling file, or recolour it. initTestCase writes four small SVG files into
 * a temporary directory, and init resets the light palette and the application colour "#301466"
 * before every test because tests switch both. Palette changes are observed through loadedData,
 * which holds the bytes the engine currently draws. GSvgIcon's shared engine and live count,
 * GSvgPixmap rendering and the built-in icon set are checked too.
 */
#include "uikit/GSvgIcon.h"
#include "uikit/GSvgIconEngine.h"
#include "uikit/GSvgPixmap.h"
#include "uikit/Icons.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include "palette_fixture.h"

namespace {

// A 20 by 10 rectangle in the application colour with a white stroke; recolouring replaces both of
// these values.
const QByteArray kRecolorable =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
    "<rect width=\"20\" height=\"10\" fill=\"#301466\" stroke=\"#fff\"/></svg>";
// kLight and kDark become pair.svg and pair-dark.svg, red and blue, so the centre pixel shows
// which file is drawn.
const QByteArray kLight = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                          "<rect width=\"8\" height=\"8\" fill=\"#ff0000\"/></svg>";
const QByteArray kDark = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                         "<rect width=\"8\" height=\"8\" fill=\"#0000ff\"/></svg>";



// The centre pixel avoids antialiased edges.
QColor centre(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestSvgIcon : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        write(QStringLiteral("plain.svg"), kRecolorable);
        write(QStringLiteral("pair.svg"), kLight);
        write(QStringLiteral("pair-dark.svg"), kDark);
        // Same bytes as plain.svg, yet it gets AsIs while plain.svg gets Recolored, so the mode
        // follows the file name and not its content.
        write(QStringLiteral("flag-colored.svg"), kRecolorable);
        // Before the application sets its colour the accent stays as drawn.
        QApplication::setPalette(lightPalette());
        GSvgIconEngine engine(path(QStringLiteral("plain.svg")));
        QCOMPARE(GSvgIconEngine::appColor(), QByteArray("#301466"));
        QVERIFY(engine.loadedData().contains("fill=\"#301466\" stroke=\"#fff\""));
    }
    void init()
    {
        QApplication::setPalette(lightPalette());
        // Tests change the application colour, so it is set back before each one.
        GSvgIconEngine::init("#301466");
    }

    void modeChosenOncePerFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("mode");
        QTest::newRow("colored") << "flag-colored.svg" << int(GSvgIconEngine::AsIs);
        // pair.svg gets DarkVariant because pair-dark.svg lies next to it.
        QTest::newRow("dark sibling") << "pair.svg" << int(GSvgIconEngine::DarkVariant);
        QTest::newRow("recoloured") << "plain.svg" << int(GSvgIconEngine::Recolored);
    }
    void modeChosenOncePerFile()
    {
        QFETCH(QString, file);
        QFETCH(int, mode);
        GSvgIconEngine engine(path(file));
        QCOMPARE(int(engine.mode()), mode);
        QApplication::setPalette(darkPalette());
        // The mode stays as chosen after the palette turns dark.
        QCOMPARE(int(engine.mode()), mode);
    }

    void recolouredIconFollowsTheFlip()
    {
        GSvgIconEngine::init("#003d7b");
        GSvgIconEngine engine(path(QStringLiteral("plain.svg")));
        // In light mode the fill becomes the application colour and the white stroke is kept.
        QVERIFY(engine.loadedData().contains("fill=\"#003d7b\" stroke=\"#fff\""));
        QApplication::setPalette(darkPalette());
        // The palette change alone swaps fill and stroke to the dark pair, with no call on the
        // engine.
        QVERIFY(engine.loadedData().contains("fill=\"#e0e0e0\" stroke=\"#494949\""));
        QApplication::setPalette(lightPalette());
        QVERIFY(engine.loadedData().contains("fill=\"#003d7b\" stroke=\"#fff\""));
    }

    void coloredFileIsDrawnAsItIs()
    {
        GSvgIconEngine engine(path(QStringLiteral("flag-colored.svg")));
        QCOMPARE(engine.loadedData(), kRecolorable);
        QApplication::setPalette(darkPalette());
        QCOMPARE(engine.loadedData(), kRecolorable);
        // A clone keeps the as-is bytes.
        std::unique_ptr<QIconEngine> copy(engine.clone());
        QCOMPARE(static_cast<GSvgIconEngine*>(copy.get())->loadedData(), kRecolorable);
    }

    void darkSiblingIsSwitchedNotRecoloured()
    {
        GSvgIconEngine engine(path(QStringLiteral("pair.svg")));
        QCOMPARE(centre(engine.pixmap(QSize(8, 8), QIcon::Normal, QIcon::Off)), QColor(Qt::red));
        QApplication::setPalette(darkPalette());
        // In the dark the engine loads the sibling file in place of the first one.
        QCOMPARE(engine.loadedData(), kDark);
        QCOMPARE(centre(engine.pixmap(QSize(8, 8), QIcon::Normal, QIcon::Off)), QColor(Qt::blue));
        // A copy made in the dark starts dark too.
        std::unique_ptr<QIconEngine> copy(engine.clone());
        QCOMPARE(static_cast<GSvgIconEngine*>(copy.get())->loadedData(), kDark);
    }

    void initRestylesLiveEngines()
    {
        GSvgIconEngine engine(path(QStringLiteral("plain.svg")));
        QVERIFY(engine.loadedData().contains("#301466"));
        // init restyles engines already alive, not only those made after it.
        GSvgIconEngine::init("#123abc");
        QVERIFY(engine.loadedData().contains("fill=\"#123abc\""));
        QCOMPARE(GSvgIconEngine::appColor(), QByteArray("#123abc"));
    }

    void enginesRegisterForTheirLifetime()
    {
        const int before = GSvgIconEngine::liveEngineCount();
        {
            GSvgIcon icon(path(QStringLiteral("plain.svg")));
            // A QIcon copy shares the engine, so the count rises by one, and falls back when both
            // leave scope and the engine is destroyed.
            QIcon copy = icon; // shares the engine
            QCOMPARE(GSvgIconEngine::liveEngineCount(), before + 1);
        }
        QCOMPARE(GSvgIconEngine::liveEngineCount(), before);
    }

    void disabledPixmapIsHalfOpaque()
    {
        GSvgIconEngine engine(path(QStringLiteral("pair.svg")));
        const QColor normal = centre(engine.pixmap(QSize(8, 8), QIcon::Normal, QIcon::Off));
        const QColor disabled = centre(engine.pixmap(QSize(8, 8), QIcon::Disabled, QIcon::Off));
        QCOMPARE(normal.alpha(), 255);
        // The disabled pixmap keeps full red at about half alpha, 128 plus or minus 1, rather than
        // greying the colour.
        QVERIFY(qAbs(disabled.alpha() - 128) <= 1);
        QCOMPARE(disabled.red(), 255);
        // paint itself ignores the mode.
        QPixmap painted(8, 8);
        painted.fill(Qt::transparent);
        {
            QPainter painter(&painted);
            engine.paint(&painter, QRect(0, 0, 8, 8), QIcon::Disabled, QIcon::Off);
        }
        QCOMPARE(centre(painted), QColor(Qt::red));
    }

    void missingFileDrawsNothing()
    {
        GSvgIcon icon(path(QStringLiteral("nowhere.svg")));
        auto* engine = new GSvgIconEngine(path(QStringLiteral("nowhere.svg")));
        // A missing file leaves the data empty, and the engine's pixmap is transparent rather than
        // null.
        QVERIFY(engine->loadedData().isEmpty());
        const QImage image = engine->pixmap(QSize(8, 8), QIcon::Normal, QIcon::Off).toImage();
        QCOMPARE(image.pixelColor(4, 4).alpha(), 0);
        delete engine;
        // GSvgIcon for the missing file yields a null pixmap.
        QVERIFY(icon.pixmap().isNull());
    }

    void iconPixmapHasTheDefaultSize()
    {
        GSvgIcon icon(path(QStringLiteral("plain.svg")));
        // The only available size is the SVG's declared width and height, and pixmap() without a
        // size uses it.
        QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(20, 10)}));
        QCOMPARE(icon.pixmap().size(), QSize(20, 10));
    }

    void svgPixmapRendersAtTheGivenSize()
    {
        GSvgPixmap natural(path(QStringLiteral("pair.svg")));
        QCOMPARE(natural.size(), QSize(8, 8));
        GSvgPixmap large(path(QStringLiteral("pair.svg")), QSize(36, 36));
        QCOMPARE(large.size(), QSize(36, 36));
        QCOMPARE(centre(large), QColor(Qt::red));
        // Pixmaps are not recoloured.
        QApplication::setPalette(darkPalette());
        GSvgPixmap dark(path(QStringLiteral("plain.svg")));
        // GSvgPixmap draws the file as written, keeping "#301466" even in the dark palette.
        QCOMPARE(centre(dark), QColor("#301466"));
    }

    // Every icon the program names is built in, parses and has a size.
    void sharedIconSetResolves_data()
    {
        QTest::addColumn<QString>("resource");
        // One row per name the shared icon set lists.
        for (const QString& name : Icons::all())
            QTest::newRow(qPrintable(name)) << name;
    }
    void sharedIconSetResolves()
    {
        QFETCH(QString, resource);
        QVERIFY(resource.startsWith(QStringLiteral(":pvw_icons/")));
        GSvgIcon icon(resource);
        QVERIFY(!icon.pixmap().isNull());
        QSvgRenderer renderer(GSvgIconEngine::loadSvgData(resource));
        QVERIFY(renderer.isValid());
        QApplication::setPalette(darkPalette());
        // The dark recoloured bytes must still parse as SVG.
        QSvgRenderer dark(recoloredData(resource));
        QVERIFY(dark.isValid());
    }

private:
    // Builds a short-lived engine under the current palette to read the bytes it would draw.
    static QByteArray recoloredData(const QString& resource)
    {
        GSvgIconEngine engine(resource);
        return engine.loadedData();
    }
    QString path(const QString& name) const { return mDir.filePath(name); }
    void write(const QString& name, const QByteArray& data)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    QTemporaryDir mDir;
};

QY_TEST_MAIN(TestSvgIcon)
#include "test_svgicon.moc"
