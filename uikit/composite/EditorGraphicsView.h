/*
 * Declares how the editor view connects to its zoom control and its scene. The slot zoomTo takes
 * the same arguments as ZoomWidget::zoomScaleChanged, and the signal mouseZoom(int) matches
 * ZoomWidget::mouseZoom. zoomChanged(double) matches ZoomWidget::setZoom, and the fitInView slot
 * can receive ZoomWidget::fitInView, so the two can be wired both ways. Interaction mode, zoom
 * factor, mirroring, auto-fit and rubber-band state are held in fields behind read-only accessors.
 */
#pragma once

#include "uikit/composite/ZoomWidget.h"

#include <QGraphicsView>
#include <QList>
#include <QPointer>
#include <QSet>

class EditorScene;
class QGestureEvent;
class QPinchGesture;
class QRubberBand;

// A graphics view for editors: zoom about the pointer or the centre, wheel and pinch zoom,
// panning with Space or the middle button, a mirrored mode and its own rubber-band selection.
class EditorGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    enum InteractionMode
    {
        PanMode = 0,
        RubberBandMode = 1,
        ItemMode = 2,
        ViewOnlyMode = 3,
        SelectMode = 4,
    };
    // Q_ENUM registers the mode names with the meta-object system, so a mode can be turned into
    // its name and back and carried in signals and QVariant.
    Q_ENUM(InteractionMode)

    EditorGraphicsView(QWidget* parent, bool autoFitAllowed);

    InteractionMode mode() const { return mMode; }
    double currentZoomValue() const { return mZoom; }
    // True only when both autoFitAllowed, passed to the constructor, and the mAutoFit flag hold.
    bool autoFitActive() const { return mAutoFitAllowed && mAutoFit; }
    bool isFlipped() const { return mFlipped; }
    EditorScene* editorScene() const { return mScene; }
    QRubberBand* rubberBand() const { return mRubberBand; }

    void setFlipped(bool flipped);
    void updateViewTransform();
    void connectToZoomWidget(ZoomWidget* widget);
    void disconnectFromZoomWidget(ZoomWidget* widget);
    void scrollView(int dx, int dy);
    QGraphicsItem* selectableItemAt(const QPoint& pos) const;

Q_SIGNALS:
    void mouseZoom(int delta);
    void zoomChanged(double zoom);

public Q_SLOTS:
    void zoomTo(double zoom, ZoomWidget::ZoomOrigin origin);
    void triggerAutoFit();
    virtual void fitInView();
    void setAutoFit(bool on);
    void setScene(EditorScene* scene);
    void setInteractionMode(EditorGraphicsView::InteractionMode mode);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

    void gestureEvent(QGestureEvent* event);
    void pinchTriggered(QPinchGesture* gesture);
    void initRubberBand(QMouseEvent* event);
    void updateRubberBand(QMouseEvent* event);
    void removeRubberBand();

private:
    void applyMode(int mode);
    QTransform scaledTransform() const;

    EditorScene* mScene = nullptr;
    double mZoom = 1.0;
    QPoint mLastPointerPos;
    QPointF mZoomAnchor;
    bool mFlipped = false;
    bool mAutoFitAllowed;
    bool mAutoFit = false;
    // Connection handles, the form QObject::disconnect accepts for breaking one connection at a
    // time.
    QList<QMetaObject::Connection> mZoomWidgetConnections;
    // The view starts in RubberBandMode, and mSavedMode holds that same mode until it is changed.
    InteractionMode mMode = RubberBandMode;
    InteractionMode mSavedMode = RubberBandMode;
    bool mAdditive = false;
    QPoint mRubberBandOrigin{-1, -1};
    QRubberBand* mRubberBand = nullptr;
    QSet<QGraphicsItem*> mPreviousSelection;
};
