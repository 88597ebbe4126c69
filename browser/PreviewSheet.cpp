/*
 * Shows one image enlarged by half in a sheet dialog, with the image label above a Close button
 * pushed to the right by a stretch. The image constructor shows its image at once. The file
 * constructor starts a FullPreviewLoader, shows its immediate image first, and replaces it
 * whenever the loader emits imageReady. setImage scales, resizes the sheet and emits imageShown.
 * build must run before setImage because setImage writes to mImageLabel.
 */
#include "browser/PreviewSheet.h"

#include "browser/FullPreviewLoader.h"
#include "browser/WidgetStyles.h"
#include "uikit/WidgetHelper.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

int scaledSide(int side)
{
    // Each side grows by half and rounds half away from zero, so 101 becomes 151.5 and then 152. A
    // result at or past the int maximum is clamped there so the conversion to int stays defined.
    const double scaled = std::round(side * 1.5);
    if (scaled >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(scaled);
}

} // namespace

PreviewSheet::PreviewSheet(QWidget* parent, const QImage& image)
    : QDialog(parent, Qt::Sheet)
{
    build();
    setImage(image);
}

PreviewSheet::PreviewSheet(QWidget* parent, const IFilePtr& file)
    : QDialog(parent, Qt::Sheet)
{
    build();
    mLoader = new FullPreviewLoader(file, this);
    connect(mLoader, &FullPreviewLoader::imageReady, this, &PreviewSheet::setImage);
    setImage(mLoader->immediateImage());
}

PreviewSheet::~PreviewSheet() = default;

void PreviewSheet::build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    mImageLabel = new QLabel(this);
    mImageLabel->setStyleSheet(WidgetStyles::PreviewSheet());
    layout->addWidget(mImageLabel);

    mCloseButton = new QPushButton(tr("Close"), this);
    mCloseButton->setFocusPolicy(Qt::NoFocus);
    mCloseButton->setAttribute(Qt::WA_MacSmallSize);
    mCloseButton->setAutoDefault(false);
    connect(mCloseButton, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(WidgetHelper::addStretchLeft(this, mCloseButton, 20));
}

QSize PreviewSheet::shownSize(const QSize& imageSize)
{
    return QSize(scaledSide(imageSize.width()), scaledSide(imageSize.height()));
}

void PreviewSheet::setImage(const QImage& image)
{
    if (image.isNull()) {
        mImageLabel->setPixmap(QPixmap());
    } else {
        // shownSize keeps the image's proportions, so KeepAspectRatio fills the whole target:
        // 200x100 becomes 300x150.
        mImageLabel->setPixmap(QPixmap::fromImage(image.scaled(
            shownSize(image.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    // Resizes the sheet to the new pixmap. It shrinks to the button row when the image is null.
    adjustSize();
    Q_EMIT imageShown();
}

bool PreviewSheet::isLoading() const
{
    // This is false for the image constructor, which never creates a loader.
    return mLoader && mLoader->isLoading();
}

void PreviewSheet::keyPressEvent(QKeyEvent* event)
{
    // The event is accepted so it goes no further than the sheet before it closes.
    event->accept();
    close();
}

void PreviewSheet::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    close();
}
