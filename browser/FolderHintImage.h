#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

// The two illustrations of the design grid's centred hints, drawn from SVG documents of the
// program's resources in a light and a dark variant: the first-start folder tree, whose texts
// are translated and filled in before rendering, and the empty folder with a sad dog shown for
// a watched folder that is not on disk. Every operation gives a null pixmap when nothing can
// be drawn.
class FolderHintImage
{
public:
    FolderHintImage() = delete;

    // The first-start document of the current mode with its texts filled in; empty when the
    // resource cannot be read.
    static QString localizedDocument();
    static QPixmap render(int width, double devicePixelRatio);
    static QPixmap renderMissingFolder(int width, double devicePixelRatio);
    static QPixmap renderDocument(const QByteArray& svg, int width, double devicePixelRatio);

    static QString firstStartResource();
    static QString missingFolderResource();
};
