#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class QImage;

// Paints one design tile: the preview fitted into a square box on a white canvas, a footer
// with the file name and (from 75 % on) the design size, and the favourite and menu overlays.
// All geometry follows from the zoom alone, so every tile has the same size. Clicks on the two
// overlays are handled here and never reach the selection.
class EmbroideryGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit EmbroideryGridDelegate(QObject* parent);

    void setZoom(double z);
    double zoom() const { return mZoom; }

    int scaledPreviewSize() const;
    int scaledPreviewPadding() const;
    int canvasSize() const;
    int cellWidth() const;
    int footerHeight() const;
    int cellHeight() const;
    int footerLines() const { return mFooterLines; }
    int footerPadding() const { return mFooterPadding; }
    int overlayInset() const;
    // The preview size asked of the cache for a tile at this device pixel ratio; 400 and more
    // mean the full preview to the cache.
    int requestedPreviewSize(qreal devicePixelRatio) const;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QRect previewTargetRect(const QImage& image) const;
    QRect favoriteRect(const QStyleOptionViewItem& option) const;
    QRect menuRect(const QStyleOptionViewItem& option) const;
    bool isButtonAt(const QStyleOptionViewItem& option, const QPoint& pos) const;
    bool showsMenuButton(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void setMenuOpenIndex(const QModelIndex& index);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The height of a footer line, measured once per process: the default font's line
    // spacing, or more where the fonts that draw other scripts need it.
    static int lineSpacing();
    // How far below the top of a footer line its text's baseline sits.
    static qreal lineAscent();

Q_SIGNALS:
    void menuButtonPressed(const QModelIndex& index, const QPoint& pos);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    double mZoom = 1.0;
    int mFooterLines = 2;
    int mFooterPadding = 10;
    QPersistentModelIndex mMenuOpenIndex;
};
