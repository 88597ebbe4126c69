#pragma once

#include <QListView>
#include <QPixmap>
#include <QString>
#include <QStringList>

class EmbroideryGridDelegate;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The design grid: a wrapping icon-mode list of equal tiles painted by the grid delegate. It
// reports how many tiles fit on screen (the preview queue is sized from it), turns Space and
// double clicks into a request to open the selection, and carries the two hints of an empty or
// partly hidden grid: a centred panel over the grid and a grey line under the last tile.
class GridListView : public QListView
{
    Q_OBJECT

public:
    struct CenteredHint
    {
        QString title;
        QString subtitle;
        QPixmap pixmap;
        QString buttonText;
        QStringList secondaryButtons;
        QString footnote;
    };

    explicit GridListView(QWidget* parent);

    EmbroideryGridDelegate* gridDelegate() const { return mDelegate; }

    void setZoomScale(double z);
    void setMenuOpenIndex(const QModelIndex& index);

    void setCenteredHint(const CenteredHint& hint);
    void setSecondaryHintButtons(const QStringList& texts);
    void setBottomStripHint(const QString& text);
    QString bottomStripHint() const { return mBottomStripText; }

    // The user is dragging a selection rectangle.
    bool isDragSelecting() const { return state() == DragSelectingState; }

    int visibleItemCapacity() const;
    void updateVisibleCapacity();
    static int columnsForWidth(int width, int cellWidth, int spacing, int margin);
    static int rowsForHeight(int height, int cellHeight, int spacing, int margin);

    int panelHeightForWidth(int width) const;
    QRect bottomStripContentRect() const;
    void reserveRoomForBottomStrip();
    void repositionHintWidgets();

Q_SIGNALS:
    void openSelection();
    void tileMenuButtonPressed(const QModelIndex& index, const QPoint& pos);
    void hintActionClicked();
    void hintSecondaryActionClicked(int index);
    void visibleCapacityChanged(int capacity);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void buildHintPanel();

    EmbroideryGridDelegate* mDelegate = nullptr;
    int mVisibleCapacity = -1;
    bool mReserving = false;
    bool mFirstStartStyle = false;
    QWidget* mHintPanel = nullptr;
    QLabel* mIllustration = nullptr;
    QLabel* mTitle = nullptr;
    QLabel* mSubtitle = nullptr;
    QPushButton* mButton = nullptr;
    QList<QPushButton*> mSecondaryButtons;
    QHBoxLayout* mButtonRow = nullptr;
    QLabel* mFootnote = nullptr;
    QString mBottomStripText;
};
