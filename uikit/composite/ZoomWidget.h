#pragma once

#include <QList>
#include <QWidget>

class GIntEdit;
class QAction;
class QBoxLayout;
class QCheckBox;
class QPushButton;

// A row of zoom controls for a graphical editor: a percentage field with slider, zoom buttons,
// "Auto Zoom" and the keyboard shortcuts. It couples to an EditorGraphicsView.
class ZoomWidget : public QWidget
{
    Q_OBJECT
public:
    enum ZoomOrigin
    {
        // The scene point under the pointer stays in place.
        MouseOrigin = 0,
        // The scene point at the view's centre stays in place.
        CenterOrigin = 1,
    };
    Q_ENUM(ZoomOrigin)

    ZoomWidget(QWidget* parent, bool extendedRange = false);

    double zoom() const { return mZoom; }
    QList<double> zoomSteps() const { return mZoomSteps; }
    void disableAutoFit();
    void showAutoFitCheckbox(bool show);
    void addShortCutsToWidget(QWidget* widget);
    void setToolTips(const QString& toolTip);

    GIntEdit* zoomEdit() const { return mZoomEdit; }
    QCheckBox* autoFitCheckBox() const { return mAutoFit; }
    QList<QAction*> shortcutActions() const;

Q_SIGNALS:
    void zoomScaleChanged(double zoom, ZoomWidget::ZoomOrigin origin = ZoomWidget::CenterOrigin);
    void autoFitChanged(bool on);
    void fitInView();

public Q_SLOTS:
    // From the view: shows the zoom without any signal.
    void setZoom(double zoom);
    void setAutoFit(bool on);
    void mouseZoom(int delta);
    void zoomIn();
    void zoomOut();
    void zoom100();
    void zoomFit();
    void sliderValueChanged(int value);

private:
    QPushButton* createIconButton(const QString& iconPath, const QString& objectName,
                                  const QString& accessibleName, QBoxLayout* layout);
    void createShortCuts();
    // Stores z and shows it in the field without taking that for a user edit.
    void showZoom(double z);

    QList<double> mZoomSteps;
    double mZoom = 1.0;
    bool mUpdating = false;
    QAction* mZoomInAction = nullptr;
    QAction* mZoomOutAction = nullptr;
    QAction* mZoom100Action = nullptr;
    QAction* mZoomFitAction = nullptr;
    GIntEdit* mZoomEdit = nullptr;
    QPushButton* mZoomOutButton = nullptr;
    QPushButton* mZoomInButton = nullptr;
    QPushButton* mZoom100Button = nullptr;
    QPushButton* mZoomFitButton = nullptr;
    QCheckBox* mAutoFit = nullptr;
};
