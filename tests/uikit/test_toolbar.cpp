/*
 * Tests GToolBar, which wraps a NativeToolBar whose QToolBar the tests inspect directly.
 * labelWithoutMnemonicSuffix strips a translation's "(&X)" mnemonic suffix and trailing dots, and
 * addAction uses it for the icon text and the button tooltip. Separators become named spacer
 * widgets, a palette change redraws icons on the same buttons, and the toolbar survives its window
 * being deleted first. init restores the light palette before each test, since one test switches
 * to the dark one.
 */
#include "platform/NativeToolBar.h"
#include "uikit/GAction.h"
#include "uikit/GSvgIcon.h"
#include "uikit/GToolBar.h"
#include "uikit/Icons.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "palette_fixture.h"

namespace {


// Counts pixels whose red, green and blue differences sum below 12, ignoring alpha, to tolerate
// blending; #301466 against #321668 differs by 6 and counts.
int countNear(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - color.red()) + qAbs(c.green() - color.green())
                    + qAbs(c.blue() - color.blue()) < 12)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestToolBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QApplication::setPalette(lightPalette()); }

    void labels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("isNull");
        // The suffix and the trailing dots both go: "Open (&O)..." gives "Open".
        QTest::newRow("suffix with dots") << QStringLiteral("Open (&O)...") << "Open" << false;
        // Without a suffix the result is null, meaning nothing to change, even though the text has
        // a mnemonic.
        QTest::newRow("english mnemonic") << QStringLiteral("&Add folder...") << QString() << true;
        // A doubled ampersand is an escaped literal and not a mnemonic, so there is no suffix.
        QTest::newRow("two ampersands") << QStringLiteral("Print (&&)") << QString() << true;
        // A suffix inside the text is cut out and both blanks around it stay.
        QTest::newRow("suffix inside") << QStringLiteral("Zoom (&Z) in") << "Zoom  in" << false;
        QTest::newRow("no text") << QString() << QString() << true;
    }
    void labels()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(bool, isNull);
        const QString actual = GToolBar::labelWithoutMnemonicSuffix(text);
        // Null and empty are told apart, so isNull is checked before the text.
        QCOMPARE(actual.isNull(), isNull);
        if (!isNull)
            QCOMPARE(actual, label);
    }

    void settingsAreFixed()
    {
        QMainWindow window;
        GToolBar bar(QStringLiteral("Toolbar"), &window);
        QToolBar* toolBar = bar.nativeToolBar()->toolBar();
        QCOMPARE(toolBar->windowTitle(), QStringLiteral("Toolbar"));
        QCOMPARE(toolBar->iconSize(), QSize(24, 24));
        QVERIFY(!toolBar->isMovable());
        QVERIFY(!toolBar->isFloatable());
        QVERIFY(!toolBar->toggleViewAction()->isVisible());
        QCOMPARE(toolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        bar.showInWindow(&window);
        // showInWindow puts the toolbar in the top area.
        QCOMPARE(window.toolBarArea(toolBar), Qt::TopToolBarArea);
        bar.setUnifiedTitleAndToolBar(true);
        QVERIFY(bar.nativeToolBar()->unifiedTitleAndToolBar());
    }

    void actionsGetShortLabels()
    {
        QMainWindow window;
        GToolBar bar(QStringLiteral("Toolbar"), &window);
        auto* open = new GAction(QStringLiteral("Open (&O)..."), &window, nullptr);
        auto* add = new GAction(QStringLiteral("&Add folder..."), &window, nullptr);
        // Read before adding, as an action without a suffix must keep its icon text unchanged.
        const QString addIconText = add->iconText();
        bar.addAction(open);
        bar.addAction(add);
        QCOMPARE(open->iconText(), QStringLiteral("Open"));
        QCOMPARE(add->iconText(), addIconText);
        // Both actions land on the QToolBar.
        QCOMPARE(bar.nativeToolBar()->toolBar()->actions().size(), 2);
    }

    // A button's tooltip reads as its label: without the mnemonic suffix of a translation, and
    // as the author wrote it where the action has a tooltip of its own.
    void toolTipsFollowTheLabels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ownToolTip");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("suffix after the dots")
            << QString::fromUtf8("フォルダを追加(&A)...") << QString()
            << QString::fromUtf8("フォルダを追加");
        QTest::newRow("suffix before the dots")
            << QString::fromUtf8("PDFとして保存(&S)...") << QString()
            << QString::fromUtf8("PDFとして保存");
        QTest::newRow("suffix with a blank") << QStringLiteral("Open (&O)") << QString()
                                             << QStringLiteral("Open");
        QTest::newRow("english mnemonic") << QStringLiteral("&Add folder...") << QString()
                                          << QStringLiteral("Add folder");
        QTest::newRow("tooltip of its own")
            << QString::fromUtf8("再スキャン(&R)") << QString::fromUtf8("フォルダーを再スキャン")
            << QString::fromUtf8("フォルダーを再スキャン");
    }
    void toolTipsFollowTheLabels()
    {
        QFETCH(QString, text);
        QFETCH(QString, ownToolTip);
        QFETCH(QString, toolTip);
        QMainWindow window;
        GToolBar bar(QStringLiteral("Toolbar"), &window);
        auto* action = new GAction(text, &window, nullptr);
        // A null string means the action has no tooltip of its own.
        if (!ownToolTip.isNull())
            action->setToolTip(ownToolTip);
        bar.addAction(action);
        QWidget* button = bar.nativeToolBar()->toolBar()->widgetForAction(action);
        QVERIFY(button);
        QCOMPARE(button->toolTip(), toolTip);
    }

    void separatorsAddSpaces_data()
    {
        QTest::addColumn<bool>("flexible");
        QTest::addColumn<int>("fixed");
        QTest::addColumn<int>("flexibleSpaces");
        // A fixed separator adds two fixedSpace widgets, each counted as an action; a flexible one
        // adds a single flexibleSpace.
        QTest::newRow("fixed") << false << 2 << 0;
        QTest::newRow("flexible") << true << 0 << 1;
    }
    void separatorsAddSpaces()
    {
        QFETCH(bool, flexible);
        QFETCH(int, fixed);
        QFETCH(int, flexibleSpaces);
        QMainWindow window;
        GToolBar bar(QStringLiteral("Toolbar"), &window);
        bar.addSeparator(flexible);
        QToolBar* toolBar = bar.nativeToolBar()->toolBar();
        QCOMPARE(toolBar->actions().size(), fixed + flexibleSpaces);
        QCOMPARE(toolBar->findChildren<QWidget*>(QStringLiteral("fixedSpace")).size(), fixed);
        QCOMPARE(toolBar->findChildren<QWidget*>(QStringLiteral("flexibleSpace")).size(),
                 flexibleSpaces);
    }

    void flipRedrawsIconsWithoutReAdding()
    {
        QMainWindow window;
        GToolBar bar(QStringLiteral("Toolbar"), &window);
        auto* sync = new GAction(GSvgIcon(Icons::ToolbarSync), QStringLiteral("Sync"), &window, nullptr);
        bar.addAction(sync);
        bar.showInWindow(&window);
        window.show();
        // Waiting for exposure makes grab paint the laid-out button with its icon.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QToolBar* toolBar = bar.nativeToolBar()->toolBar();
        auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(sync));
        QVERIFY(button);
        const QImage light = button->grab().toImage();

        QApplication::setPalette(darkPalette());
        // Lets the palette change reach the icon engine and the button before the second grab.
        QCoreApplication::processEvents();
        const QImage dark = button->grab().toImage();
        // The icon is drawn in the accent colour in light mode and recoloured in the dark.
        QVERIFY(countNear(light, QColor("#301466")) > 20);
        QCOMPARE(countNear(dark, QColor("#301466")), 0);
        QVERIFY(countNear(dark, QColor("#e0e0e0")) > 20);
        // Same action count and same button: the icon was redrawn in place.
        QCOMPARE(toolBar->actions().size(), 1);
        QCOMPARE(toolBar->widgetForAction(sync), button);
    }

    void windowMayGoFirst()
    {
        auto* window = new QMainWindow;
        GToolBar bar(QStringLiteral("Toolbar"), window);
        bar.showInWindow(window);
        delete window;
        // After its window is deleted the bar reports no native toolbar and is destroyed later on
        // its own.
        QCOMPARE(bar.nativeToolBar(), nullptr);
    }
};

QY_TEST_MAIN(TestToolBar)
#include "test_toolbar.moc"
