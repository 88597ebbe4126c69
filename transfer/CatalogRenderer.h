#pragma once

#include "catalog/IFile.h"
#include "transfer/CatalogExportConfig.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <functional>

class IProgressAbortListener;
class QPagedPaintDevice;

// Paints the design catalog onto a paged device (a PDF writer or a printer): cards of four
// designs per row, grouped by folder under section headers, a footer on every page. Sizes
// follow the width of the page's paintable area; the fonts have fixed point sizes. One
// renderer per catalog, on the GUI thread.
class CatalogRenderer
{
    Q_DECLARE_TR_FUNCTIONS(CatalogRenderer)

public:
    struct FolderGroup
    {
        QString title; // empty for the group without heading
        IFileList files;
    };

    // The preview of one design; by default the preview cache's synchronous answer.
    using PreviewSource = std::function<QImage(const IFilePtr&)>;

    // Measures in device pixels, relative to the content rectangle.
    struct Geometry
    {
        QRectF content;
        qreal cardWidth = 0;
        qreal cardHeight = 0;
        qreal gap = 0;
        qreal headerHeight = 0;
    };

    explicit CatalogRenderer(QPagedPaintDevice* device, PreviewSource previews = {});
    CatalogRenderer(const CatalogRenderer&) = delete;
    CatalogRenderer& operator=(const CatalogRenderer&) = delete;

    // Paints the catalog of files (the valid ones) and ends the painter on every path, so the
    // device always receives a finished document.
    void render(const IFileList& files, const CatalogExportConfig& config,
                const QStringList& roots, IProgressAbortListener* listener);
    bool wasAborted() const { return mAborted; }
    // False when the painter could not be opened on the device: nothing was painted.
    bool isActive() const { return mPainterOpened; }
    Geometry geometry() const;

    static QList<FolderGroup> groupFilesByFolder(const IFileList& files, const QStringList& roots);
    static QString relativePath(const QString& path, const QStringList& roots);
    static QString smartFolderName(const QString& path, const QStringList& roots);

private:
    void renderOverviewPages(const QList<FolderGroup>& groups, int total);
    void newPage();
    void renderFooter();
    void renderSectionHeader(const QString& title, qreal y);
    void renderThumbnailCard(const IFilePtr& file, qreal x, qreal y, qreal w, qreal h);

    QPagedPaintDevice* mDevice;
    PreviewSource mPreviews;
    QPainter mPainter;
    bool mPainterOpened = false;
    int mPage = 1;
    QString mDate;
    QFont mTextFont;
    QFontMetricsF mTextMetrics;
    QFont mHeaderFont;
    QFontMetricsF mHeaderMetrics;
    QRectF mContent;
    qreal mXHeight = 0;
    qreal mLineStep = 0;
    qreal mCardWidth = 0;
    qreal mCardHeight = 0;
    qreal mGap = 0;
    qreal mHeaderHeight = 0;
    IProgressAbortListener* mListener = nullptr;
    bool mAborted = false;
};
