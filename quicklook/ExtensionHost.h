#pragma once

#include <QStringList>

// The command line of the two helper executables that file managers call:
//   thumbnail-extension -s SIZE INPUT OUTPUT.png   (the freedesktop thumbnailer convention)
//   preview-extension INPUT OUTPUT.png
// INPUT is a path or a file:// URI. Exit code 0 with the PNG written, 1 when the design was
// refused (the reason on standard error), 2 for a wrong command line; the watchdog ends a
// hung render with 3.
class ExtensionHost
{
public:
    enum Kind
    {
        PreviewHost,
        ThumbnailHost,
    };

    static constexpr int kRefused = 1;
    static constexpr int kUsage = 2;
    // The largest size file managers ask for (the freedesktop "xx-large" thumbnails); a larger
    // -s is served at this size.
    static constexpr int kMaxThumbnailSize = 1024;

    // arguments without the program name.
    static int run(Kind kind, const QStringList& arguments);
};
