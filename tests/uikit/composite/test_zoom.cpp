#include "editors/GIntEdit.h"
#include "uikit/composite/EditorGraphicsView.h"
#include "uikit/composite/EditorScene.h"
#include "uikit/composite/ZoomWidget.h"
#include "support/main/TestMain.h"

#include <QCheckBox>
#include <QCursor>
#include <QGesture>
#include <QGraphicsRectItem>
#include <QGraphicsSceneDragDropEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

class RecordingScene : public EditorScene
{
public:
    QList<float> factors;
    QSize editorSize;
    void scaleFactorChanged(float f) override { factors.append(f); }
    void setEditorSize(const QSize& s) override { editorSize = s; }
};

class TestZoom : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stepZoom_data();
    void stepZoom();
    void zoomInAtTopDoesNothing();
    void typingEmitsAndUnchecksAutoZoom();
    void setZoomFromViewIsSilent();
    void wheelZoomStopsOnceAtHundred();
    void wheelZoomStaysInRange();
    void extendedRangeSlider();
    void zoomAboutPointerKeepsScenePoint();
    void smallPointerMovesKeepAnchor();
    void zoomAboutCentre();
    void flippedMirrorsAtEveryZoom();
    void autoFitNotAllowed();
    void connectionFollowsView();
    void spacePansAndReturns();
    void rubberBandSelection();
    void commandClickToggles();
    void pinchIsClamped();
    void sceneRefusesDrags();

private:
    static void setFieldText(ZoomWidget& w, const QString& text)
    {
        QLineEdit* edit = w.zoomEdit()->lineEdit();
        edit->setText(text);
        emit edit->textEdited(text);
    }
};

void TestZoom::stepZoom_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("in");
    QTest::addColumn<double>("expected");
    QTest::newRow("100 in") << 100 << true << 1.5;
    QTest::newRow("100 out") << 100 << false << 0.75;
    QTest::newRow("33 out") << 33 << false << 0.25;
    QTest::newRow("10 out stays") << 10 << false << 0.1;
    QTest::newRow("between steps in") << 120 << true << 1.5;
    QTest::newRow("between steps out") << 120 << false << 1.0;
}

void TestZoom::stepZoom()
{
    QFETCH(int, start);
    QFETCH(bool, in);
    QFETCH(double, expected);
    ZoomWidget w(nullptr);
    w.setZoom(start / 100.0);
    QSignalSpy changed(&w, &ZoomWidget::zoomScaleChanged);
    in ? w.zoomIn() : w.zoomOut();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toDouble(), expected);
    QCOMPARE(changed.first().at(1).value<ZoomWidget::ZoomOrigin>(), ZoomWidget::CenterOrigin);
    QCOMPARE(w.zoom(), expected);
    QCOMPARE(w.zoomEdit()->value(), int(100 * expected));
}

void TestZoom::zoomInAtTopDoesNothing()
{
    ZoomWidget w(nullptr);
    w.setZoom(10.0);
    QSignalSpy changed(&w, &ZoomWidget::zoomScaleChanged);
    w.zoomIn();
    QCOMPARE(changed.size(), 0);
    ZoomWidget extended(nullptr, true);
    extended.setZoom(10.0);
    QSignalSpy more(&extended, &ZoomWidget::zoomScaleChanged);
    extended.zoomIn();
    QCOMPARE(more.first().at(0).toDouble(), 15.0);
}

void TestZoom::typingEmitsAndUnchecksAutoZoom()
{
    ZoomWidget w(nullptr);
    w.setAutoFit(true);
    QSignalSpy changed(&w, &ZoomWidget::zoomScaleChanged);
    QSignalSpy autoFit(&w, &ZoomWidget::autoFitChanged);
    setFieldText(w, QStringLiteral("250"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toDouble(), 2.5);
    QCOMPARE(changed.first().at(1).value<ZoomWidget::ZoomOrigin>(), ZoomWidget::CenterOrigin);
    QVERIFY(!w.autoFitCheckBox()->isChecked());
    QCOMPARE(autoFit.size(), 1);
    QCOMPARE(autoFit.first().first().toBool(), false);
    setFieldText(w, QStringLiteral("250 %"));
    QCOMPARE(changed.size(), 2);
    setFieldText(w, QStringLiteral("abc"));
    setFieldText(w, QStringLiteral("99999999999"));
    QCOMPARE(changed.size(), 2);
}

void TestZoom::setZoomFromViewIsSilent()
{
    ZoomWidget w(nullptr);
    QSignalSpy changed(&w, &ZoomWidget::zoomScaleChanged);
    w.setZoom(2.5);
    QCOMPARE(w.zoomEdit()->lineEdit()->text(), QStringLiteral("250 %"));
    QCOMPARE(changed.size(), 0);
}

void TestZoom::wheelZoomStopsOnceAtHundred()
{
    ZoomWidget w(nullptr);
    w.setZoom(0.9);
    QSignalSpy changed(&w, &ZoomWidget::zoomScaleChanged);
    w.mouseZoom(200);
    QCOMPARE(w.zoom(), 1.0);
    QCOMPARE(changed.last().at(1).value<ZoomWidget::ZoomOrigin>(), ZoomWidget::MouseOrigin);
    w.mouseZoom(200);
    QCOMPARE(w.zoom(), 1.25);
    w.mouseZoom(-2000);
    QCOMPARE(w.zoom(), 1.0);
}

void TestZoom::wheelZoomStaysInRange()
{
    ZoomWidget w(nullptr);
    for (int i = 0; i < 100; ++i)
        w.mouseZoom(800);
    QCOMPARE(w.zoom(), 10.0);
    for (int i = 0; i < 100; ++i)
        w.mouseZoom(-800);
    QCOMPARE(w.zoom(), 0.1);
}

void TestZoom::extendedRangeSlider()
{
    ZoomWidget w(nullptr, true);
    const GSliderRange<int>& r = w.zoomEdit()->range();
    QCOMPARE(r.min(), 10);
    QCOMPARE(r.max(), 5000);
    QCOMPARE(r.valueForSliderPosition(2499), 109);
    QCOMPARE(r.valueForSliderPosition(2500), 129);
    QCOMPARE(r.valueForSliderPosition(7499), 1128);
    QCOMPARE(r.valueForSliderPosition(7500), 1129);
    QCOMPARE(r.valueForSliderPosition(9999), 5000);
    ZoomWidget plain(nullptr);
    QCOMPARE(plain.zoomEdit()->range().valueForSliderPosition(5000), 100);
    QCOMPARE(plain.zoomEdit()->range().max(), 1000);
}

static QPointF sceneUnderPointer(const EditorGraphicsView& view)
{
    return view.mapToScene(view.viewport()->mapFromGlobal(QCursor::pos()));
}

// A shown view over a recording scene of the given size.
struct ShownView
{
    EditorGraphicsView view{nullptr, false};
    RecordingScene scene;
    ShownView(const QSizeF& sceneSize, const QSize& viewSize)
    {
        scene.setSceneRect(QRectF(QPointF(0, 0), sceneSize));
        view.setScene(&scene);
        view.resize(viewSize);
        view.show();
    }
    // Puts the pointer on a point of the viewport.
    bool pointAt(const QPoint& viewportPos)
    {
        const QPoint global = view.viewport()->mapToGlobal(viewportPos);
        QCursor::setPos(global);
        return QTest::qWaitFor([global] { return QCursor::pos() == global; });
    }
};

void TestZoom::zoomAboutPointerKeepsScenePoint()
{
    ShownView f(QSizeF(4000, 4000), QSize(400, 300));
    EditorGraphicsView& view = f.view;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.centerOn(1000, 1000);
    QVERIFY(f.pointAt(QPoint(300, 80)));
    const QPointF before = sceneUnderPointer(view);
    QSignalSpy zoomChanged(&view, &EditorGraphicsView::zoomChanged);
    view.zoomTo(2.0, ZoomWidget::MouseOrigin);
    QCOMPARE(view.currentZoomValue(), 2.0);
    QCOMPARE(zoomChanged.size(), 1);
    const QPointF after = sceneUnderPointer(view);
    QVERIFY2(QLineF(before, after).length() < 1.0,
             qPrintable(QStringLiteral("%1,%2 -> %3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));
    QCOMPARE(f.scene.factors.last(), 2.0f);
}

void TestZoom::smallPointerMovesKeepAnchor()
{
    ShownView f(QSizeF(4000, 4000), QSize(400, 300));
    EditorGraphicsView& view = f.view;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.centerOn(1000, 1000);
    QVERIFY(f.pointAt(QPoint(100, 100)));
    const QPointF anchor = sceneUnderPointer(view);
    view.zoomTo(1.5, ZoomWidget::MouseOrigin);
    QVERIFY(f.pointAt(view.viewport()->mapFromGlobal(QCursor::pos()) + QPoint(2, 2)));
    view.zoomTo(3.0, ZoomWidget::MouseOrigin);
    // The old anchor stays under the pointer position it was taken at.
    const QPointF at = view.mapToScene(QPoint(100, 100));
    QVERIFY(QLineF(anchor, at).length() < 1.0);
}

void TestZoom::zoomAboutCentre()
{
    ShownView f(QSizeF(4000, 4000), QSize(401, 301));
    EditorGraphicsView& view = f.view;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.centerOn(1500, 700);
    const QPoint centre((view.viewport()->width() - 1) / 2, (view.viewport()->height() - 1) / 2);
    const QPointF before = view.mapToScene(centre);
    view.zoomTo(4.0, ZoomWidget::CenterOrigin);
    QVERIFY(QLineF(before, view.mapToScene(centre)).length() < 1.0);
}

void TestZoom::flippedMirrorsAtEveryZoom()
{
    EditorGraphicsView view(nullptr, false);
    view.setFlipped(true);
    for (double z : {0.5, 1.0, 3.0}) {
        view.zoomTo(z, ZoomWidget::CenterOrigin);
        QCOMPARE(view.transform().m11(), z);
        QCOMPARE(view.transform().m22(), -z);
    }
    view.setFlipped(false);
    QCOMPARE(view.transform().m22(), 3.0);
}

void TestZoom::autoFitNotAllowed()
{
    EditorGraphicsView view(nullptr, false);
    view.setAutoFit(true);
    QVERIFY(!view.autoFitActive());
    QWidget host;
    auto* w = new ZoomWidget(&host);
    auto* w2 = new ZoomWidget(&host);
    host.show();
    view.connectToZoomWidget(w);
    QVERIFY(!w->autoFitCheckBox()->isVisible());
    EditorGraphicsView allowed(nullptr, true);
    allowed.setAutoFit(true);
    QVERIFY(allowed.autoFitActive());
    allowed.connectToZoomWidget(w2);
    QVERIFY(w2->autoFitCheckBox()->isVisible());
    QVERIFY(w2->autoFitCheckBox()->isChecked());
}

void TestZoom::connectionFollowsView()
{
    EditorGraphicsView view(nullptr, true);
    ZoomWidget w(nullptr);
    view.connectToZoomWidget(&w);
    w.zoomIn();
    QCOMPARE(view.currentZoomValue(), 1.5);
    view.zoomTo(3.0, ZoomWidget::CenterOrigin);
    QCOMPARE(w.zoom(), 3.0);
    QCOMPARE(w.zoomEdit()->value(), 300);
    view.disconnectFromZoomWidget(&w);
    w.zoomIn();
    QCOMPARE(view.currentZoomValue(), 3.0);
}

void TestZoom::spacePansAndReturns()
{
    EditorGraphicsView view(nullptr, false);
    view.show();
    QCOMPARE(view.mode(), EditorGraphicsView::RubberBandMode);
    QTest::keyPress(&view, Qt::Key_Space);
    QCOMPARE(view.mode(), EditorGraphicsView::PanMode);
    QCOMPARE(view.dragMode(), QGraphicsView::ScrollHandDrag);
    QTest::keyRelease(&view, Qt::Key_Space);
    QCOMPARE(view.mode(), EditorGraphicsView::RubberBandMode);
    QCOMPARE(view.dragMode(), QGraphicsView::RubberBandDrag);
    view.setInteractionMode(EditorGraphicsView::PanMode);
    QTest::keyRelease(&view, Qt::Key_Space);
    QCOMPARE(view.mode(), EditorGraphicsView::RubberBandMode); // the saved mode comes back
}

void TestZoom::rubberBandSelection()
{
    ShownView f(QSizeF(400, 300), QSize(420, 320));
    EditorGraphicsView& view = f.view;
    RecordingScene& scene = f.scene;
    auto* a = scene.addRect(10, 10, 20, 20);
    auto* b = scene.addRect(100, 100, 20, 20);
    auto* c = scene.addRect(200, 200, 20, 20);
    for (auto* item : {a, b, c})
        item->setFlag(QGraphicsItem::ItemIsSelectable);
    view.setInteractionMode(EditorGraphicsView::SelectMode);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const auto at = [&](double x, double y) { return view.mapFromScene(QPointF(x, y)); };
    // A short drag shows no band and selects only the item under the press.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(15, 15));
    QTest::mouseMove(view.viewport(), at(15, 15) + QPoint(4, 4));
    QVERIFY(!view.rubberBand());
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(15, 15) + QPoint(4, 4));
    QCOMPARE(scene.selectedItems(), QList<QGraphicsItem*>{a});
    // A drag over b selects b instead.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(90, 90));
    QTest::mouseMove(view.viewport(), at(130, 130));
    QVERIFY(view.rubberBand());
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(130, 130));
    QCOMPARE(scene.selectedItems(), QList<QGraphicsItem*>{b});
    QVERIFY(!view.rubberBand());
    // A command-drag keeps what was selected and adds c.
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::ControlModifier, at(190, 190));
    QTest::mouseMove(view.viewport(), at(230, 230));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::ControlModifier, at(230, 230));
    const QList<QGraphicsItem*> selected = scene.selectedItems();
    QCOMPARE(QSet<QGraphicsItem*>(selected.cbegin(), selected.cend()), (QSet<QGraphicsItem*>{b, c}));
}

void TestZoom::commandClickToggles()
{
    ShownView f(QSizeF(400, 300), QSize(420, 320));
    EditorGraphicsView& view = f.view;
    auto* a = f.scene.addRect(10, 10, 20, 20);
    a->setFlag(QGraphicsItem::ItemIsSelectable);
    a->setSelected(true);
    view.setInteractionMode(EditorGraphicsView::SelectMode);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QPoint p = view.mapFromScene(QPointF(15, 15));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, p);
    QVERIFY(!a->isSelected());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, p);
    QVERIFY(a->isSelected());
}

void TestZoom::pinchIsClamped()
{
    class Pinching : public EditorGraphicsView
    {
    public:
        using EditorGraphicsView::EditorGraphicsView;
        using EditorGraphicsView::pinchTriggered;
    };
    Pinching view(nullptr, false);
    QPinchGesture pinch;
    pinch.setChangeFlags(QPinchGesture::ScaleFactorChanged);
    pinch.setScaleFactor(100.0);
    view.pinchTriggered(&pinch);
    QCOMPARE(view.currentZoomValue(), 10.0);
    pinch.setScaleFactor(0.0001);
    view.pinchTriggered(&pinch);
    QCOMPARE(view.currentZoomValue(), 0.1);
    pinch.setChangeFlags({});
    pinch.setScaleFactor(5);
    view.pinchTriggered(&pinch);
    QCOMPARE(view.currentZoomValue(), 0.1);
}

void TestZoom::sceneRefusesDrags()
{
    RecordingScene scene;
    QGraphicsSceneDragDropEvent e(QEvent::GraphicsSceneDragEnter);
    e.accept();
    QCoreApplication::sendEvent(&scene, &e);
    QVERIFY(!e.isAccepted());
}

QY_TEST_MAIN(TestZoom)
#include "test_zoom.moc"
