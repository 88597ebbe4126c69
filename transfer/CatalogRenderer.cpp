/*
 * Lays out and paints the design catalog on a paged device. The constructor opens a QPainter on
 * the device and derives every size from the viewport width and the font metrics. render() groups
 * the files by folder and paints them card by card, four to a row. newPage() breaks pages and
 * repaints the footer on each new page. The painter is ended at the end of every render. The
 * static helpers map each path to the watched root it lies below, and group headings are built
 * from that. The listener receives a step for each card and is polled for an abort before each
 * one.
 */
#include "transfer/CatalogRenderer.h"

#include "catalog/FolderPath.h"
#include "catalog/LocaleAwareFunctions.h"
#include "foundation/IProgressAbortListener.h"
#include "preview/PreviewCache.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QPagedPaintDevice>

#include <cmath>

namespace {

QFont catalogFont(int pointSize, int weight)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSize(pointSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// The first watched folder, cleaned, that the cleaned path lies below; empty when none.
QString enclosingRoot(const QString& cleanPath, const QStringList& roots)
{
    // The first matching root wins, so with nested roots their order in the list decides which one
    // is used.
    for (const QString& root : roots) {
        const QString cleanRoot = QDir::cleanPath(root);
        if (FolderPath::isBelow(cleanPath, cleanRoot))
            return cleanRoot;
    }
    return QString();
}

} // namespace

CatalogRenderer::CatalogRenderer(QPagedPaintDevice* device, PreviewSource previews)
    : mDevice(device)
    , mPreviews(std::move(previews))
    , mDate(QDate::currentDate().toString(Qt::ISODate))
    , mTextFont(catalogFont(10, QFont::Normal))
    , mTextMetrics(mTextFont, device)
    , mHeaderFont(catalogFont(14, QFont::Bold))
    , mHeaderMetrics(mHeaderFont, device)
{
    // Without an injected source, previews come from the shared preview cache.
    if (!mPreviews) {
        mPreviews = [](const IFilePtr& file) {
            return PreviewCache::instance()->previewImage(file, 0, nullptr);
        };
    }
    // If begin fails, the viewport stays empty, so every derived size is zero and render paints
    // nothing.
    mPainterOpened = mPainter.begin(device);
    const QRect viewport = mPainterOpened ? mPainter.viewport() : QRect();
    // The same margin is 5% of the width on all four sides. For example, a viewport 1000 wide
    // gives a margin of 50 and content 900 wide.
    const qreal margin = 0.05 * viewport.width();
    mContent = QRectF(viewport.left() + margin, viewport.top() + margin,
                      viewport.width() - 2 * margin, viewport.height() - 2 * margin);
    mXHeight = mTextMetrics.xHeight();
    mLineStep = 1.25 * mTextMetrics.lineSpacing();
    const qreal textBlock = 2 * mXHeight + mTextMetrics.height() + mLineStep;
    // Four cards and five gaps of a tenth of a card fill the width exactly: 4 + 5 × 0.1 = 4.5.
    // With content 900 wide, a card is 200 wide and a gap is 20.
    mCardWidth = mContent.width() / 4.5;
    // A card is a square preview area with a text block of name and size below it.
    mCardHeight = textBlock + mCardWidth;
    mGap = 0.1 * mCardWidth;
    mHeaderHeight = 1.25 * mHeaderMetrics.height() + mGap;
}

CatalogRenderer::Geometry CatalogRenderer::geometry() const
{
    return Geometry{mContent, mCardWidth, mCardHeight, mGap, mHeaderHeight};
}

void CatalogRenderer::render(const IFileList& files, const CatalogExportConfig& config,
                             const QStringList& roots, IProgressAbortListener* listener)
{
    mListener = listener;
    mAborted = false;
    if (mListener)
        mListener->setSteps(int(files.size()));
    // Without an open painter, with no files, or with overview off, no page content is drawn, but
    // the painter is still ended below.
    if (mPainterOpened && !files.isEmpty() && config.overview)
        renderOverviewPages(groupFilesByFolder(files, roots), int(files.size()));
    // Ending also runs after an abort, so the device gets a finished document.
    if (mPainter.isActive())
        mPainter.end();
}

QString CatalogRenderer::relativePath(const QString& path, const QStringList& roots)
{
    const QString cleanPath = QDir::cleanPath(path);
    const QString root = enclosingRoot(cleanPath, roots);
    // A path outside every root comes back unchanged, not cleaned.
    if (root.isEmpty())
        return path;
    // Cuts off as many characters as FolderPath::child gives for the root with an empty name,
    // leaving the part below the root.
    return cleanPath.mid(FolderPath::child(root, QString()).size());
}

QString CatalogRenderer::smartFolderName(const QString& path, const QStringList& roots)
{
    const QString root = enclosingRoot(QDir::cleanPath(path), roots);
    return root.isEmpty() ? QString() : FolderPath::name(root);
}

QList<CatalogRenderer::FolderGroup> CatalogRenderer::groupFilesByFolder(const IFileList& files,
                                                                        const QStringList& roots)
{
    // With two or more roots, each key starts with the root's folder name, so subfolders with the
    // same name under different roots stay apart.
    const bool severalRoots = roots.size() >= 2;
    QMap<QString, IFileList> byKey; // ordinary string order: the group without heading first
    for (const IFilePtr& file : files) {
        const QString path = file->absoluteFilePath();
        const QString rel = relativePath(path, roots);
        const qsizetype slash = rel.lastIndexOf(QLatin1Char('/'));
        // A relative path without a slash, such as a file directly in its root, has no folder;
        // "Flowers/rose.pes" gives "Flowers".
        const QString folder = slash < 0 ? QString() : QDir::cleanPath(rel.left(slash));
        QString key;
        if (folder.isEmpty() || folder == QLatin1String("."))
            key = severalRoots ? smartFolderName(path, roots) : QString();
        else
            key = severalRoots ? smartFolderName(path, roots) + QLatin1Char('/') + folder : folder;
        // QMap orders the groups by key, with the empty key first, and keeps the input order of
        // files inside each group.
        byKey[key].append(file);
    }
    QList<FolderGroup> groups;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        groups.append(FolderGroup{it.key(), it.value()});
    return groups;
}

void CatalogRenderer::renderOverviewPages(const QList<FolderGroup>& groups, int total)
{
    const qreal H = mContent.height();
    const qreal cw = mCardWidth;
    const qreal ch = mCardHeight;
    const qreal g = mGap;

    mPainter.save();
    mPainter.translate(mContent.topLeft());
    renderFooter();
    qreal y = 0;
    int counter = 0;
    for (const FolderGroup& group : groups) {
        if (!group.title.isEmpty()) {
            // A header after content sits two gaps below it; the first header on a page sits at
            // the top.
            qreal headerY = y > 0 ? y + 2 * g : 0;
            // A header never stands alone at the foot of a page: it moves with its first row.
            if (y + 2 * g + mHeaderHeight + ch + g > H) {
                newPage();
                headerY = 0;
            }
            renderSectionHeader(group.title, headerY);
            y = headerY + mHeaderHeight;
        }
        int column = 0;
        for (const IFilePtr& file : group.files) {
            // Checked before each card. Restoring here keeps save and restore balanced; render
            // still ends the painter.
            if (mListener && mListener->abortState() != 0) {
                mAborted = true;
                mPainter.restore();
                return;
            }
            // Pages break only at the start of a row, so a row is never split across pages.
            if (column == 0 && y + ch > H) {
                newPage();
                y = 0;
            }
            ++counter;
            renderThumbnailCard(file, g + column * (cw + g), y, cw, ch);
            if (mListener) {
                const QLocale locale;
                //: Progress text: the number of the design being drawn and the number of all.
                mListener->proceed(tr("Exporting embroidery pattern %1/%2...")
                                       .arg(locale.toString(counter), locale.toString(total)));
            }
            // Columns 0 to 3 make four cards per row; after the fourth card, y moves down one card
            // and one gap.
            if (column == 3) {
                y += ch + g;
                column = 0;
            } else {
                ++column;
            }
        }
        // A partly filled last row still takes its full height before the next group.
        if (column != 0)
            y += ch + g;
    }
    mPainter.restore();
}

void CatalogRenderer::newPage()
{
    mDevice->newPage();
    // The transform is reset and the content offset applied again, so the new page starts at the
    // content's top-left.
    mPainter.resetTransform();
    mPainter.translate(mContent.topLeft());
    ++mPage;
    renderFooter();
}

void CatalogRenderer::renderFooter()
{
    mPainter.setFont(mTextFont);
    mPainter.setPen(QColor(Qt::gray));
    // The footer's baseline lies just below the content, inside the bottom margin.
    const qreal baseline = mContent.height() + mTextMetrics.ascent();
    // The footer's word stays as it is in every language, as the ISO date beside it does: a
    // printed catalog reads the same whoever printed it.
    mPainter.drawText(QPointF(0, baseline), QStringLiteral("Page %1").arg(mPage));
    mPainter.drawText(QPointF(mContent.width() - mTextMetrics.horizontalAdvance(mDate), baseline),
                      mDate);
}

void CatalogRenderer::renderSectionHeader(const QString& title, qreal y)
{
    mPainter.setFont(mHeaderFont);
    mPainter.setPen(QColor(Qt::black));
    mPainter.drawText(QPointF(0, y + mHeaderMetrics.ascent()), title);
    const qreal lineY = y + 1.25 * mHeaderMetrics.height();
    mPainter.drawLine(QPointF(0, lineY), QPointF(mContent.width(), lineY));
}

void CatalogRenderer::renderThumbnailCard(const IFilePtr& file, qreal x, qreal y, qreal w, qreal h)
{
    mPainter.setPen(Qt::NoPen);
    mPainter.setBrush(QColor(224, 224, 224));
    // A gray band fills the card below the preview square, behind the text lines.
    mPainter.drawRect(QRect(int(x), int(y + w), int(w), int(h - w)));
    mPainter.setPen(QColor(Qt::black));
    mPainter.setBrush(Qt::NoBrush);
    mPainter.drawRect(QRect(int(x), int(y), int(w), int(h)));

    const QImage image = mPreviews(file);
    if (!image.isNull()) {
        // The preview is fitted into a square inset by 5% on each side, keeps its aspect ratio and
        // is centred in that square.
        const qreal inset = 0.05 * w;
        const qreal side = w - 2 * inset;
        const int square = int(std::round(side));
        const QSize fitted = image.size().scaled(square, square, Qt::KeepAspectRatio);
        QRectF target(QPointF(0, 0), QSizeF(fitted));
        target.moveCenter(QPointF(x + inset + side / 2, y + inset + side / 2));
        mPainter.drawImage(target, image);
    }

    mPainter.setFont(mTextFont);
    mPainter.setPen(QColor(Qt::black));
    const QString name = QFileInfo(file->absoluteFilePath()).fileName();
    // The name is cut with an ellipsis to the card width, less one x-height of margin on each
    // side.
    const QString elided =
        mTextMetrics.elidedText(name, Qt::ElideRight, qreal(std::round(w - 2 * mXHeight)));
    const qreal nameBaseline = y + w + mXHeight + mTextMetrics.ascent();
    mPainter.drawText(QPointF(x + mXHeight, nameBaseline), elided);
    // In millimetres whatever the preferences say, written as the grid writes it.
    mPainter.drawText(QPointF(x + mXHeight, nameBaseline + mLineStep),
                      LocaleAwareFunctions::toString(file->designSize(), false));
}
