#include "editors/GTextButton.h"
#include "foundation/GSettings.h"
#include "support/TempHome.h"
#include "uikit/composite/GExpandingTitle.h"
#include "uikit/composite/GSideBar.h"
#include "uikit/composite/GSideBarBox.h"
#include "uikit/GWidgetStyles.h"
#include "uikit/PvwMacOS26Style.h"
#include "uikit/PvwMacStyle.h"
#include "support/main/TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QPointer>
#include <QSplitter>
#include <QtTest>

#include <memory>

#include "tests/uikit/palette_fixture.h"

namespace {

GSideBarBox* box(const QString& name, bool expandable = true)
{
    auto* b = new GSideBarBox(name, nullptr, NoTopBorder);
    b->setObjectName(name);
    b->setExpandable(expandable);
    return b;
}

} // namespace

class TestSideBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The global sheet reads a setting, so even the set-up gets a home of its own.
        TempHome home;
        QApplication::setPalette(lightPalette());
        GWidgetStyles::init(qApp, &GWidgetStyles::GlobalStyle);
    }
    void init() { mHome = std::make_unique<TempHome>(); }
    void cleanup() { mHome.reset(); }

    void clickTogglesAnExpandableBox()
    {
        std::unique_ptr<GSideBarBox> b(box(QStringLiteral("folders")));
        QSignalSpy toggled(b->title(), &GExpandingTitle::toggleExpanded);
        QVERIFY(b->isExpanded());
        b->title()->textButton()->click();
        QVERIFY(!b->isExpanded());
        QVERIFY(b->panel()->isHidden());
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toBool(), false);
        b->title()->textButton()->click();
        QVERIFY(b->isExpanded());
        QVERIFY(!b->panel()->isHidden());
    }

    void clickOnAFixedBoxDoesNothing()
    {
        std::unique_ptr<GSideBarBox> b(box(QStringLiteral("tags"), false));
        QSignalSpy toggled(b->title(), &GExpandingTitle::toggleExpanded);
        b->title()->textButton()->click();
        QVERIFY(b->isExpanded());
        QVERIFY(!b->panel()->isHidden());
        QCOMPARE(toggled.count(), 0);
    }

    void stateIsSavedAndRestored()
    {
        GSideBar bar(nullptr, true);
        bar.setObjectName(QStringLiteral("leftSidebar"));
        GSideBarBox* folders = box(QStringLiteral("folders"));
        GSideBarBox* tags = box(QStringLiteral("tags"));
        GSideBarBox* fixed = box(QStringLiteral("colours"), false);
        bar.addSideBarBox(folders);
        bar.addSideBarBox(tags);
        bar.addSideBarBox(fixed);
        bar.resize(200, 600);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        folders->setExpanded(false);
        bar.splitter()->setSizes({100, 300, 150});
        const QList<int> sizes = bar.splitter()->sizes();
        {
            GSettings settings;
            bar.saveWidgetState(settings);
        }
        GSettings settings;
        QCOMPARE(settings.value(QStringLiteral("folders-expanded")).toBool(), false);
        QCOMPARE(settings.value(QStringLiteral("tags-expanded")).toBool(), true);
        QVERIFY(!settings.contains(QStringLiteral("colours-expanded")));
        QVERIFY(settings.contains(QStringLiteral("leftSidebarSplitter")));

        folders->setExpanded(true);
        tags->setExpanded(false);
        fixed->setExpanded(false);
        bar.splitter()->setSizes({300, 100, 150});
        bar.restoreWidgetState(settings);
        QVERIFY(!folders->isExpanded());
        QVERIFY(tags->isExpanded());
        // A fixed box is not saved but still restored, to the default.
        QVERIFY(fixed->isExpanded());
        QCOMPARE(bar.splitter()->sizes(), sizes);
    }

    void missingKeysRestoreDefaults()
    {
        GSideBar bar(nullptr, true);
        bar.setObjectName(QStringLiteral("rightSidebar"));
        GSideBarBox* properties = box(QStringLiteral("properties"));
        properties->setExpanded(false);
        bar.addSideBarBox(properties);
        const QList<int> before = bar.splitter()->sizes();
        GSettings settings;
        bar.restoreWidgetState(settings);
        QVERIFY(properties->isExpanded());
        QCOMPARE(bar.splitter()->sizes(), before);
    }

    void unnamedBoxesShareOneKey()
    {
        GSideBar bar(nullptr, false);
        auto* a = new GSideBarBox(QStringLiteral("A"), nullptr, TopBorder);
        auto* b = new GSideBarBox(QStringLiteral("B"), nullptr, TopBorder);
        bar.addSideBarBox(a);
        bar.addSideBarBox(b);
        a->setExpanded(true);
        b->setExpanded(false);
        GSettings settings;
        bar.saveWidgetState(settings);
        QCOMPARE(settings.allKeys(), QStringList{QStringLiteral("-expanded")});
        QCOMPARE(settings.value(QStringLiteral("-expanded")).toBool(), false);
    }

    void splitterKeyNeedsSplitterAndName_data()
    {
        QTest::addColumn<bool>("splitter");
        QTest::addColumn<QString>("name");
        QTest::newRow("no splitter") << false << QStringLiteral("leftSidebar");
        QTest::newRow("no name") << true << QString();
    }
    void splitterKeyNeedsSplitterAndName()
    {
        QFETCH(bool, splitter);
        QFETCH(QString, name);
        GSideBar bar(nullptr, splitter);
        bar.setObjectName(name);
        bar.addSideBarBox(box(QStringLiteral("folders"), false));
        GSettings settings;
        settings.setValue(name + QStringLiteral("Splitter"), QByteArray("garbage"));
        bar.saveWidgetState(settings);
        QCOMPARE(settings.allKeys(), QStringList{name + QStringLiteral("Splitter")});
        QCOMPARE(settings.value(name + QStringLiteral("Splitter")).toByteArray(), QByteArray("garbage"));
        bar.restoreWidgetState(settings);
    }

    void stretchOnlyWithoutSplitter()
    {
        GSideBar split(nullptr, true);
        split.addSideBarBox(box(QStringLiteral("a")));
        split.addStretch();
        QCOMPARE(split.splitter()->count(), 1);
        GSideBar column(nullptr, false);
        column.addSideBarBox(box(QStringLiteral("a")));
        column.addStretch();
        QCOMPARE(column.widget()->layout()->count(), 2);
        QVERIFY(column.widget()->layout()->itemAt(1)->spacerItem());
    }

    void newPanelReplacesTheOld()
    {
        std::unique_ptr<GSideBarBox> b(box(QStringLiteral("folders")));
        QPointer<QWidget> oldPanel = b->panel();
        QPointer<QLabel> inside = new QLabel(oldPanel);
        auto* panel = new QWidget;
        b->setPanel(panel);
        QVERIFY(oldPanel.isNull());
        QVERIFY(inside.isNull());
        QCOMPARE(b->panel(), panel);
        QCOMPARE(panel->parentWidget(), b.get());
        b->setExpanded(false);
        QVERIFY(panel->isHidden());
    }

    void samePanelAgainKeepsIt()
    {
        std::unique_ptr<GSideBarBox> b(box(QStringLiteral("folders")));
        QPointer<QWidget> panel = b->panel();
        QPointer<QLabel> inside = new QLabel(panel);
        b->setPanel(b->panel());
        QVERIFY(!panel.isNull());
        QVERIFY(!inside.isNull());
        QCOMPARE(b->panel(), panel.data());
        QCOMPARE(panel->parentWidget(), b.get());
        // Once in the layout, below the title, the panel still follows the title's state.
        QCOMPARE(b->layout()->count(), 2);
        QCOMPARE(b->layout()->indexOf(panel), 1);
        b->setExpanded(false);
        QVERIFY(panel->isHidden());
    }

    void arrowGeometry()
    {
        QCOMPARE(GExpandingTitle::arrow(24, false),
                 QPolygonF({QPointF(10, 8), QPointF(16.8, 12), QPointF(10, 16)}));
        const QPolygonF expanded = GExpandingTitle::arrow(24, true);
        QCOMPARE(expanded.size(), 3);
        QCOMPARE(expanded.at(0).x(), 8.0);
        QVERIFY(qAbs(expanded.at(0).y() - 9.333) < 0.001);
        QCOMPARE(expanded.at(1).x(), 12.0);
        QVERIFY(qAbs(expanded.at(1).y() - 16.133) < 0.001);
        QCOMPARE(expanded.at(2).x(), 16.0);
        QCOMPARE(GExpandingTitle::textIndent(24, 10), 13);
        QCOMPARE(GExpandingTitle::bottomLineY(24, 1), 23.0);
        QCOMPARE(GExpandingTitle::bottomLineY(24, 2), 23.5);
    }

    void indentFollowsExpandability()
    {
        std::unique_ptr<GSideBarBox> b(box(QStringLiteral("folders")));
        b->title()->setFixedHeight(24);
        b->title()->resize(200, 24);
        b->title()->grab();
        QCOMPARE(b->title()->textButton()->indent(), 13);
        b->setExpandable(false);
        b->title()->grab();
        QCOMPARE(b->title()->textButton()->indent(), 0);
    }

    void hoverColourOnlyWhenExpandable_data()
    {
        QTest::addColumn<bool>("expandable");
        QTest::newRow("expandable") << true;
        QTest::newRow("fixed") << false;
    }
    void hoverColourOnlyWhenExpandable()
    {
        QFETCH(bool, expandable);
        std::unique_ptr<GSideBarBox> b(box(QStringLiteral("folders"), expandable));
        GExpandingTitle* title = b->title();
        title->resize(200, 24);
        QCOMPARE(title->grab().toImage().pixelColor(190, 5),
                 QColor(GWidgetStyles::Window_LowContrastColor));
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(title, &enter);
        QVERIFY(title->isHovered());
        const QString expected = expandable ? GWidgetStyles::Window_TitleHoverColor
                                            : GWidgetStyles::Window_LowContrastColor;
        QCOMPARE(title->grab().toImage().pixelColor(190, 5), QColor(expected));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(title, &leave);
        QVERIFY(!title->isHovered());
    }

    void titleFollowsTheModeAtPaintTime()
    {
        std::unique_ptr<GSideBarBox> b(box(QStringLiteral("folders")));
        b->title()->resize(200, 24);
        const QColor light = b->title()->grab().toImage().pixelColor(190, 5);
        QApplication::setPalette(darkPalette());
        const QColor dark = b->title()->grab().toImage().pixelColor(190, 5);
        QCOMPARE(dark, QColor(GWidgetStyles::Window_LowContrastColor));
        QApplication::setPalette(lightPalette());
        QVERIFY(dark.lightness() < light.lightness());
    }

    void stylesSpaceSidebarBoxes_data()
    {
        QTest::addColumn<bool>("modern");
        QTest::newRow("modern") << true;
        QTest::newRow("classic") << false;
    }
    void stylesSpaceSidebarBoxes()
    {
        QFETCH(bool, modern);
        std::unique_ptr<QStyle> style(modern ? static_cast<QStyle*>(new PvwMacOS26Style)
                                             : static_cast<QStyle*>(new PvwMacStyle));
        std::unique_ptr<GSideBarBox> b(box(QStringLiteral("folders")));
        auto* inside = new QLabel(b.get());
        QCOMPARE(style->layoutSpacing(QSizePolicy::Label, QSizePolicy::PushButton, Qt::Horizontal,
                                      nullptr, inside), 12);
        QCOMPARE(style->layoutSpacing(QSizePolicy::Label, QSizePolicy::PushButton, Qt::Vertical,
                                      nullptr, inside), 0);
    }

    void boxStyleIsNotRegistered()
    {
        std::unique_ptr<GSideBarBox> b(box(QStringLiteral("folders")));
        QCOMPARE(b->styleSheet(), QStringLiteral("QToolTip { padding: 6px; }"));
        QVERIFY(!GWidgetStyles::isRegistered(b.get()));
    }

    void minimumWidthMakesRoomForTheScrollBar()
    {
        GSideBar bar(nullptr, true);
        bar.addSideBarBox(box(QStringLiteral("folders")));
        bar.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const QSize contents = bar.splitter()->minimumSizeHint();
        QCOMPARE(bar.minimumSizeHint(), contents);
        bar.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QCOMPARE(bar.minimumSizeHint().width(),
                 contents.width() + bar.verticalScrollBar()->sizeHint().width());
    }

private:
    std::unique_ptr<TempHome> mHome;
};

QY_TEST_MAIN(TestSideBar)
#include "test_sidebar.moc"
