#include "browser/FolderHintImage.h"

#include "uikit/WidgetHelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <limits>

// Outside any namespace: the resource initialiser has to be found with external linkage.
static void initHintResources()
{
    Q_INIT_RESOURCE(browser_hints);
}

namespace {

QByteArray readResource(const QString& path)
{
    initHintResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

int roundedClamped(double value)
{
    const double rounded = std::round(value);
    if (!(rounded < double(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    if (rounded < 0)
        return 0;
    return int(rounded);
}

// A text marked with QT_TRANSLATE_NOOP3 at the call site, where the translation tools find it.
struct HintText
{
    const char* source;
    const char* disambiguation;
};

QString translated(const HintText& text)
{
    return QCoreApplication::translate("FolderHintImage", text.source, text.disambiguation)
        .toHtmlEscaped();
}

} // namespace

QString FolderHintImage::firstStartResource()
{
    return WidgetHelper::isDarkMode() ? QStringLiteral(":/first-start-folder-hint-dark.svg")
                                      : QStringLiteral(":/first-start-folder-hint.svg");
}

QString FolderHintImage::missingFolderResource()
{
    return WidgetHelper::isDarkMode() ? QStringLiteral(":/missing-folder-dark.svg")
                                      : QStringLiteral(":/missing-folder.svg");
}

QString FolderHintImage::localizedDocument()
{
    const QByteArray bytes = readResource(firstStartResource());
    if (bytes.isEmpty())
        return QString();
    // One substitution for all six, so a placeholder inside a translation stays as it is.
    return QString::fromUtf8(bytes).arg(
        translated(QT_TRANSLATE_NOOP3("FolderHintImage", "Documents",
                                      "example parent folder in the first-start illustration")),
        translated(QT_TRANSLATE_NOOP3(
            "FolderHintImage", "My Embroidery Files",
            "the folder the user should select, in the first-start illustration")),
        translated(QT_TRANSLATE_NOOP3("FolderHintImage", "Flowers",
                                      "example sub-folder in the first-start illustration")),
        translated(QT_TRANSLATE_NOOP3("FolderHintImage", "Animals",
                                      "example sub-folder in the first-start illustration")),
        translated(QT_TRANSLATE_NOOP3("FolderHintImage", "Select this folder",
                                      "callout in the first-start illustration")),
        QGuiApplication::font().family().toHtmlEscaped());
}

QPixmap FolderHintImage::render(int width, double devicePixelRatio)
{
    const QString document = localizedDocument();
    if (document.isEmpty())
        return QPixmap();
    return renderDocument(document.toUtf8(), width, devicePixelRatio);
}

QPixmap FolderHintImage::renderMissingFolder(int width, double devicePixelRatio)
{
    const QByteArray bytes = readResource(missingFolderResource());
    if (bytes.isEmpty())
        return QPixmap();
    return renderDocument(bytes, width, devicePixelRatio);
}

QPixmap FolderHintImage::renderDocument(const QByteArray& svg, int width, double devicePixelRatio)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || width <= 0 || !(devicePixelRatio > 0))
        return QPixmap();
    const QRectF viewBox = renderer.viewBoxF();
    if (viewBox.width() <= 0 || viewBox.height() <= 0)
        return QPixmap();

    const int height = roundedClamped(width * viewBox.height() / viewBox.width());
    QPixmap pixmap(roundedClamped(width * devicePixelRatio),
                   roundedClamped(height * devicePixelRatio));
    if (pixmap.isNull())
        return QPixmap();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    renderer.render(&painter, QRectF(0, 0, width, height));
    return pixmap;
}
