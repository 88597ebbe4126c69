#include "browser/EmbroideryGridDelegate.h"

#include "browser/EmbroideryGridModel.h"
#include "browser/WidgetStyles.h"
#include "preview/PreviewCache.h"
#include "uikit/GSvgIcon.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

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

// A footer line: as tall as a line that mixes every script a file name may be written in.
// Letters the default font lacks come from fallback fonts, the CJK ones much taller, and a
// name drawn in one of them must not be cut nor touch the line below. Every line shares one
// baseline, so that names in different scripts line up along a row of tiles.
struct FooterLine
{
    int height;
    qreal ascent;
};

// The line that mixes the scripts, made of the samples of the scripts some installed font
// writes. A script no font covers is drawn as boxes, whose height the default font's line
// holds anyway, and shaping it would only have Qt warn once per font it tried.
QString footerSample()
{
    struct Sample
    {
        QFontDatabase::WritingSystem system;
        const char16_t* text;
    };
    // Latin with accents and descenders, Greek, Cyrillic, Hebrew, Arabic, Devanagari, Thai,
    // Chinese, Japanese kana and Korean.
    static const Sample samples[] = {
        {QFontDatabase::Latin, u"\u00c1gjy"},
        {QFontDatabase::Greek, u"\u03a9\u03bb"},
        {QFontDatabase::Cyrillic, u"\u0416\u0449"},
        {QFontDatabase::Hebrew, u"\u05e9"},
        {QFontDatabase::Arabic, u"\u0639\u0631"},
        {QFontDatabase::Devanagari, u"\u0939\u093f"},
        {QFontDatabase::Thai, u"\u0e0e\u0e31\u0e49"},
        {QFontDatabase::SimplifiedChinese, u"\u523a\u7e4d"},
        {QFontDatabase::Japanese, u"\u3057\u3085 \u30d5"},
        {QFontDatabase::Korean, u"\ud55c"},
    };
    QStringList written;
    for (const Sample& sample : samples) {
        if (!QFontDatabase::families(sample.system).isEmpty())
            written.append(QString::fromUtf16(sample.text));
    }
    return written.join(QLatin1Char(' '));
}

const FooterLine& footerLine()
{
    static const FooterLine line = [] {
        const QFont font;
        QTextLayout layout(footerSample(), font);
        layout.beginLayout();
        const QTextLine mixed = layout.createLine();
        layout.endLayout();
        const QFontMetricsF metrics(font);
        const qreal ascent = std::max(metrics.ascent(), mixed.ascent());
        const qreal descent = std::max(metrics.descent(), mixed.descent());
        const int height =
            std::max(QFontMetrics(font).lineSpacing(), int(std::ceil(ascent + descent)));
        return FooterLine{height, ascent};
    }();
    return line;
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
    return footerLine().height;
}

qreal EmbroideryGridDelegate::lineAscent()
{
    return footerLine().ascent;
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
    // Drawn from a baseline, the texts are not held to their room: the footer's inner
    // width holds them.
    painter->save();
    painter->setClipRect(QRect(mFooterPadding, width, textWidth, footerHeight()),
                         Qt::IntersectClip);
    const qreal baseline = width + mFooterPadding + lineAscent();
    painter->drawText(QPointF(mFooterPadding, baseline), name);
    if (mFooterLines >= 2)
        painter->drawText(QPointF(mFooterPadding, baseline + line),
                          index.data(EmbroideryGridModel::SizeTextRole).toString());
    painter->restore();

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
