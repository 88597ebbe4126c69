#include "browser/EmbroideryGridDelegate.h"

#include "browser/EmbroideryGridModel.h"
#include "browser/WidgetStyles.h"
#include "preview/PreviewCache.h"
#include "uikit/GSvgIcon.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

static void initBrowserIcons()
{
    Q_INIT_RESOURCE(browser_icons);
}

namespace {

struct OverlayPixmaps
{
    QPixmap favoriteOn;
    QPixmap favoriteOff;
    QPixmap menu;
};

const OverlayPixmaps& overlays()
{
    static const OverlayPixmaps pixmaps = [] {
        initBrowserIcons();
        return OverlayPixmaps{
            GSvgIcon(QStringLiteral(":/icons/small_favorite_overlay_on-colored.svg")).pixmap(),
            GSvgIcon(QStringLiteral(":/icons/small_favorite_overlay_off-colored.svg")).pixmap(),
            GSvgIcon(QStringLiteral(":/icons/small_menu_overlay-colored.svg")).pixmap()};
    }();
    return pixmaps;
}

QSize logicalSize(const QPixmap& pixmap)
{
    const QSizeF size = pixmap.deviceIndependentSize();
    return QSize(qRound(size.width()), qRound(size.height()));
}

} // namespace

EmbroideryGridDelegate::EmbroideryGridDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

int EmbroideryGridDelegate::lineSpacing()
{
    static const int spacing = QFontMetrics(QFont()).lineSpacing();
    return spacing;
}

void EmbroideryGridDelegate::setZoom(double z)
{
    mZoom = z;
    const bool small = z <= 0.5;
    mFooterLines = small ? 1 : 2;
    mFooterPadding = small ? 5 : 10;
}

int EmbroideryGridDelegate::scaledPreviewSize() const
{
    return int(200 * mZoom);
}

int EmbroideryGridDelegate::scaledPreviewPadding() const
{
    return int(10 * mZoom);
}

int EmbroideryGridDelegate::canvasSize() const
{
    return scaledPreviewSize() + 2 * scaledPreviewPadding();
}

int EmbroideryGridDelegate::cellWidth() const
{
    return canvasSize();
}

int EmbroideryGridDelegate::footerHeight() const
{
    return mFooterLines * lineSpacing() + 2 * mFooterPadding;
}

int EmbroideryGridDelegate::cellHeight() const
{
    return cellWidth() + footerHeight();
}

int EmbroideryGridDelegate::overlayInset() const
{
    return int(5 * mZoom);
}

int EmbroideryGridDelegate::requestedPreviewSize(qreal devicePixelRatio) const
{
    return std::min(400, int(devicePixelRatio * scaledPreviewSize()));
}

QSize EmbroideryGridDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(cellWidth(), cellHeight());
}

QRect EmbroideryGridDelegate::previewTargetRect(const QImage& image) const
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return QRect();
    const int box = scaledPreviewSize();
    const int padding = scaledPreviewPadding();
    const double scale = double(box) / std::max(image.width(), image.height());
    const int w = int(image.width() * scale);
    const int h = int(image.height() * scale);
    return QRect(padding + (box - w) / 2, padding + (box - h) / 2, w, h);
}

QRect EmbroideryGridDelegate::favoriteRect(const QStyleOptionViewItem& option) const
{
    const int m = overlayInset();
    return QRect(option.rect.topLeft() + QPoint(m, m), logicalSize(overlays().favoriteOn));
}

QRect EmbroideryGridDelegate::menuRect(const QStyleOptionViewItem& option) const
{
    const int m = overlayInset();
    const QSize size = logicalSize(overlays().menu);
    return QRect(QPoint(option.rect.right() - m - size.width() + 1, option.rect.top() + m), size);
}

bool EmbroideryGridDelegate::isButtonAt(const QStyleOptionViewItem& option, const QPoint& pos) const
{
    return favoriteRect(option).contains(pos) || menuRect(option).contains(pos);
}

bool EmbroideryGridDelegate::showsMenuButton(const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    return option.state.testFlag(QStyle::State_MouseOver) ||
           (index.isValid() && index == mMenuOpenIndex);
}

void EmbroideryGridDelegate::setMenuOpenIndex(const QModelIndex& index)
{
    mMenuOpenIndex = index;
}

void EmbroideryGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const int width = cellWidth();
    const int height = cellHeight();
    const int line = lineSpacing();
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);

    painter->save();
    painter->translate(option.rect.topLeft());
    painter->fillRect(QRect(0, 0, width, height), Qt::white);

    // The grid model is the only model this delegate serves.
    const auto* model = dynamic_cast<const EmbroideryGridModel*>(index.model());
    const IFilePtr file = model ? model->fileAt(index.row()) : IFilePtr();
    if (file) {
        const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
        const QImage image = PreviewCache::instance()->previewImage(
            file, requestedPreviewSize(ratio), const_cast<EmbroideryGridModel*>(model));
        if (!image.isNull()) {
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(QRectF(previewTargetRect(image)), image, QRectF(image.rect()));
        }
    }

    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->fillRect(QRect(0, width, width, footerHeight()),
                      selected ? WidgetStyles::Primary100 : WidgetStyles::Primary25);

    const QFont font;
    painter->setPen(Qt::black);
    painter->setFont(font);
    const int textWidth = width - 2 * mFooterPadding;
    const QString name = QFontMetrics(font).elidedText(
        index.data(EmbroideryGridModel::FileNameRole).toString(), Qt::ElideRight, textWidth);
    painter->drawText(QRect(mFooterPadding, width + mFooterPadding, textWidth, line),
                      Qt::AlignLeft | Qt::AlignTop, name);
    if (mFooterLines >= 2)
        painter->drawText(QRect(mFooterPadding, width + line + mFooterPadding, textWidth, line),
                          Qt::AlignLeft | Qt::AlignTop,
                          index.data(EmbroideryGridModel::SizeTextRole).toString());

    const int m = overlayInset();
    const bool favorite = index.data(EmbroideryGridModel::FavoriteRole).toBool();
    if (favorite || hovered) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(QPoint(m, m),
                            favorite ? overlays().favoriteOn : overlays().favoriteOff);
    }
    if (showsMenuButton(option, index)) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap& menu = overlays().menu;
        painter->drawPixmap(
            QPoint(option.rect.width() - qRound(menu.deviceIndependentSize().width()) - m, m),
            menu);
    }
    painter->restore();
}

bool EmbroideryGridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                         const QStyleOptionViewItem& option,
                                         const QModelIndex& index)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (!press && !release)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return QStyledItemDelegate::editorEvent(event, model, option, index);

    const QPoint pos = mouse->position().toPoint();
    if (favoriteRect(option).contains(pos)) {
        if (release && model) {
            const bool favorite = model->data(index, EmbroideryGridModel::FavoriteRole).toBool();
            model->setData(index, !favorite, EmbroideryGridModel::FavoriteRole);
        }
        return true;
    }
    const QRect menu = menuRect(option);
    if (menu.contains(pos)) {
        if (press)
            Q_EMIT menuButtonPressed(index, QPoint(menu.left(), menu.bottom() + 1));
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
