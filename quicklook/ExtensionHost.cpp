#include "quicklook/ExtensionHost.h"

#include "preview/PreviewRender.h"
#include "quicklook/PreviewProvider.h"
#include "quicklook/QuickLookRender.h"
#include "quicklook/ThumbnailProvider.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace {

QString localPath(const QString& argument)
{
    if (argument.startsWith(QLatin1String("file:")))
        return QUrl(argument).toLocalFile();
    return argument;
}

void complain(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

int usage(ExtensionHost::Kind kind)
{
    complain(kind == ExtensionHost::ThumbnailHost
                 ? QStringLiteral("usage: thumbnail-extension -s SIZE INPUT OUTPUT.png")
                 : QStringLiteral("usage: preview-extension INPUT OUTPUT.png"));
    return ExtensionHost::kUsage;
}

} // namespace

int ExtensionHost::run(Kind kind, const QStringList& arguments)
{
    // The helpers read and write PNG only, which Qt decodes and encodes itself. Left with its
    // plugin folders, the first image reader or writer loads every image plugin installed (and
    // the libraries behind them) to ask each whether it handles PNG better.
    QCoreApplication::setLibraryPaths({});
    QuickLookRequest request;
    QString output;
    if (kind == ThumbnailHost) {
        if (arguments.size() != 4 || arguments[0] != QLatin1String("-s"))
            return usage(kind);
        bool ok = false;
        const int size = arguments[1].toInt(&ok);
        if (!ok || size < 1)
            return usage(kind);
        const int side = std::min(size, kMaxThumbnailSize);
        request.maximumSize = QSize(side, side);
        request.path = localPath(arguments[2]);
        output = arguments[3];
    } else {
        if (arguments.size() != 2)
            return usage(kind);
        request.path = localPath(arguments[0]);
        output = arguments[1];
    }

    int exitCode = kRefused;
    const auto handler = [&](const QuickLookReply* reply, const QuickLookError* error) {
        if (error) {
            complain(error->description);
            return;
        }
        const QByteArray png
            = kind == PreviewHost ? reply->data : PreviewRender::encodePng(reply->image);
        if (png.isEmpty() || !QuickLookRender::replaceFile(output, png)) {
            complain(QStringLiteral("cannot write %1").arg(output));
            return;
        }
        exitCode = 0;
    };
    if (kind == ThumbnailHost)
        ThumbnailProvider().provideThumbnail(request, handler);
    else
        PreviewProvider().providePreview(request, handler);
    return exitCode;
}
