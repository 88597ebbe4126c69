#include "quicklook/ExtensionHost.h"

#include <QCoreApplication>

#ifndef QY_HOST_KIND
#define QY_HOST_KIND ExtensionHost::ThumbnailHost
#endif

int main(int argc, char** argv)
{
    // A core application: the helpers paint into images, write files and draw no text. So they
    // connect to no display (one inherited from the file manager's session may be unreachable)
    // and load neither a platform plugin nor the fonts, which took longer than a render.
    QCoreApplication app(argc, argv);
    return ExtensionHost::run(QY_HOST_KIND, app.arguments().mid(1));
}
