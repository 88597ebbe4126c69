#include "uikit/composite/EditorGraphicsView.h"

#include "uikit/composite/EditorScene.h"

#include <QCursor>
#include <QGuiApplication>
#include <QGestureEvent>
#include <QGraphicsItem>
#include <QKeyEvent>
#include <QPinchGesture>
#include <QRubberBand>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

EditorGraphicsView::EditorGraphicsView(QWidget* parent, bool autoFitAllowed)
    : QGraphicsView(parent), mAutoFitAllowed(autoFitAllowed)
{
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setInteractionMode(RubberBandMode);
}

void EditorGraphicsView::applyMode(int mode)
{
    switch (mode) {
    case PanMode:
        setDragMode(ScrollHandDrag);
        setInteractive(false);
        break;
    case RubberBandMode:
        setDragMode(RubberBandDrag);
        setInteractive(true);
        break;
    case ItemMode:
        setDragMode(NoDrag);
        setInteractive(true);
        break;
    case ViewOnlyMode:
    case SelectMode:
        setDragMode(NoDrag);
        setInteractive(false);
        break;
    default:
        break;
    }
}

void EditorGraphicsView::setInteractionMode(InteractionMode mode)
{
    mMode = mode;
    applyMode(mode);
}

QTransform EditorGraphicsView::scaledTransform() const
{
    return QTransform::fromScale(mZoom, mFlipped ? -mZoom : mZoom);
}

void EditorGraphicsView::setFlipped(bool flipped)
{
    mFlipped = flipped;
    setTransform(scaledTransform());
}

void EditorGraphicsView::updateViewTransform()
{
    setTransform(scaledTransform());
}

void EditorGraphicsView::zoomTo(double zoom, ZoomWidget::ZoomOrigin origin)
{
    mZoom = zoom;
    if (origin != ZoomWidget::MouseOrigin) {
        const QPoint centre((viewport()->width() - 1) / 2, (viewport()->height() - 1) / 2);
        const QPointF scenePoint = mapToScene(centre);
        setTransform(scaledTransform());
        centerOn(scenePoint);
    } else {
        const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
        if ((pointer - mLastPointerPos).manhattanLength() > 5) {
            mLastPointerPos = pointer;
            mZoomAnchor = mapToScene(pointer);
        }
        setTransform(scaledTransform());
        centerOn(mZoomAnchor);
        // Shift the view so that the anchor lands under the pointer again.
        const QPoint centre((viewport()->width() - 1) / 2, (viewport()->height() - 1) / 2);
        const QPointF anchorInView = mapFromScene(mZoomAnchor);
        const QPointF target = anchorInView - QPointF(mLastPointerPos - centre);
        const QPoint rounded(int(std::round(target.x())), int(std::round(target.y())));
        centerOn(mapToScene(rounded));
    }
    emit zoomChanged(mZoom);
}

void EditorGraphicsView::triggerAutoFit()
{
    if (autoFitActive())
        fitInView();
}

void EditorGraphicsView::fitInView()
{
    if (mScene)
        QGraphicsView::fitInView(mScene->sceneRect(), Qt::KeepAspectRatio);
}

void EditorGraphicsView::setAutoFit(bool on)
{
    if (!mAutoFitAllowed)
        return;
    mAutoFit = on;
    if (on)
        fitInView();
}

void EditorGraphicsView::setScene(EditorScene* scene)
{
    mScene = scene;
    QGraphicsView::setScene(scene);
    if (!scene)
        return;
    connect(this, &EditorGraphicsView::zoomChanged, scene,
            [scene](double zoom) { scene->scaleFactorChanged(float(zoom)); });
    triggerAutoFit();
}

void EditorGraphicsView::connectToZoomWidget(ZoomWidget* widget)
{
    mZoomWidgetConnections << connect(widget, &ZoomWidget::zoomScaleChanged, this,
                                      &EditorGraphicsView::zoomTo)
                           << connect(widget, &ZoomWidget::fitInView, this,
                                      &EditorGraphicsView::fitInView)
                           << connect(widget, &ZoomWidget::autoFitChanged, this,
                                      &EditorGraphicsView::setAutoFit)
                           << connect(this, &EditorGraphicsView::zoomChanged, widget,
                                      &ZoomWidget::setZoom)
                           << connect(this, &EditorGraphicsView::mouseZoom, widget,
                                      &ZoomWidget::mouseZoom);
    widget->setZoom(mZoom);
    widget->showAutoFitCheckbox(mAutoFitAllowed);
    widget->setAutoFit(mAutoFit);
}

void EditorGraphicsView::disconnectFromZoomWidget(ZoomWidget*)
{
    for (const QMetaObject::Connection& c : std::as_const(mZoomWidgetConnections))
        disconnect(c);
    mZoomWidgetConnections.clear();
}

void EditorGraphicsView::scrollView(int dx, int dy)
{
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setValue(qBound(h->minimum(), h->value() + dx, h->maximum()));
    v->setValue(qBound(v->minimum(), v->value() + dy, v->maximum()));
}

QGraphicsItem* EditorGraphicsView::selectableItemAt(const QPoint& pos) const
{
    for (QGraphicsItem* item : items(pos))
        if (item->flags() & QGraphicsItem::ItemIsSelectable)
            return item;
    return nullptr;
}

bool EditorGraphicsView::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        gestureEvent(static_cast<QGestureEvent*>(event));
        return true;
    }
    return QGraphicsView::event(event);
}

void EditorGraphicsView::gestureEvent(QGestureEvent* event)
{
    if (QGesture* pinch = event->gesture(Qt::PinchGesture))
        pinchTriggered(static_cast<QPinchGesture*>(pinch));
    event->accept();
}

void EditorGraphicsView::pinchTriggered(QPinchGesture* gesture)
{
    if (gesture->changeFlags() & QPinchGesture::ScaleFactorChanged)
        zoomTo(qBound(0.1, mZoom * gesture->scaleFactor(), 10.0), ZoomWidget::MouseOrigin);
}

void EditorGraphicsView::wheelEvent(QWheelEvent* event)
{
    QPoint d = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier)
        d *= 5;
    const bool mouse = event->device() && event->device()->type() == QInputDevice::DeviceType::Mouse;
    if (event->modifiers() & Qt::AltModifier) {
        // Qt turns a vertical wheel into a horizontal one while Alt is held.
        emit mouseZoom(mouse && d.y() == 0 ? d.x() : d.y());
    } else if ((event->modifiers() & Qt::ShiftModifier) && mouse && d.x() == 0 && d.y() != 0) {
        scrollView(-d.y(), 0);
    } else {
        scrollView(-d.x(), -d.y());
    }
    event->accept();
}

void EditorGraphicsView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat() && mMode != PanMode &&
            QGuiApplication::mouseButtons() == Qt::NoButton) {
            mSavedMode = mMode;
            setInteractionMode(PanMode);
        }
        event->accept();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void EditorGraphicsView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat()) {
            mMode = mSavedMode;
            applyMode(mSavedMode);
        }
        event->accept();
        return;
    }
    QGraphicsView::keyReleaseEvent(event);
}

void EditorGraphicsView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && mMode != PanMode) {
        mSavedMode = mMode;
        setInteractionMode(PanMode);
        QMouseEvent press(QEvent::MouseButtonPress, event->position().toPoint(),
                          event->globalPosition(), Qt::LeftButton, Qt::LeftButton,
                          event->modifiers());
        QGraphicsView::mousePressEvent(&press);
        return;
    }
    if (mMode == SelectMode && event->button() == Qt::LeftButton)
        initRubberBand(event);
    QGraphicsView::mousePressEvent(event);
}

void EditorGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    if (mMode == SelectMode && event->buttons() == Qt::LeftButton)
        updateRubberBand(event);
    QGraphicsView::mouseMoveEvent(event);
}

void EditorGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        QMouseEvent release(QEvent::MouseButtonRelease, event->position().toPoint(),
                            event->globalPosition(), Qt::LeftButton, Qt::NoButton,
                            event->modifiers());
        QGraphicsView::mouseReleaseEvent(&release);
        mMode = mSavedMode;
        applyMode(mSavedMode);
        return;
    }
    if (mMode == SelectMode && event->button() == Qt::LeftButton &&
        mRubberBandOrigin.x() != -1) {
        if (!mRubberBand && mAdditive)
            if (QGraphicsItem* item = selectableItemAt(mRubberBandOrigin))
                item->setSelected(!item->isSelected());
        removeRubberBand();
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void EditorGraphicsView::initRubberBand(QMouseEvent* event)
{
    mAdditive = event->modifiers() & Qt::ControlModifier;
    const QPoint pos = event->position().toPoint();
    QGraphicsItem* item = selectableItemAt(pos);
    if (!mAdditive && scene()) {
        scene()->clearSelection();
        if (item)
            item->setSelected(true);
    }
    mRubberBandOrigin = pos;
    mPreviousSelection.clear();
    if (mAdditive && scene())
        for (QGraphicsItem* selected : scene()->selectedItems())
            mPreviousSelection.insert(selected);
}

void EditorGraphicsView::updateRubberBand(QMouseEvent* event)
{
    if (mRubberBandOrigin.x() == -1)
        return;
    const QRect r = QRect(mRubberBandOrigin, event->position().toPoint()).normalized();
    if (!mRubberBand) {
        if (r.width() + r.height() <= 10)
            return;
        mRubberBand = new QRubberBand(QRubberBand::Rectangle, this);
        mRubberBand->show();
    }
    mRubberBand->setGeometry(QRect(viewport()->mapTo(this, r.topLeft()), r.size()));
    if (!scene())
        return;
    QPainterPath area;
    area.addPolygon(mapToScene(r));
    area.closeSubpath();
    for (QGraphicsItem* item : scene()->selectedItems())
        if (!mPreviousSelection.contains(item) && !item->collidesWithPath(area))
            item->setSelected(false);
    for (QGraphicsItem* item : scene()->items(area))
        if ((item->flags() & QGraphicsItem::ItemIsSelectable) && !item->isSelected())
            item->setSelected(true);
}

void EditorGraphicsView::removeRubberBand()
{
    delete mRubberBand;
    mRubberBand = nullptr;
    mPreviousSelection.clear();
    mRubberBandOrigin = QPoint(-1, -1);
}

void EditorGraphicsView::paintEvent(QPaintEvent* event)
{
    if (!qFuzzyCompare(transform().m11(), mZoom)) {
        mZoom = transform().m11();
        emit zoomChanged(mZoom);
    }
    QGraphicsView::paintEvent(event);
}

void EditorGraphicsView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (mScene)
        mScene->setEditorSize(size());
    triggerAutoFit();
}

bool EditorGraphicsView::viewportEvent(QEvent* event)
{
    if (mScene) {
        if (event->type() == QEvent::Enter)
            mScene->enter();
        else if (event->type() == QEvent::Leave)
            mScene->leave();
    }
    return QGraphicsView::viewportEvent(event);
}
