// Gallery pages of the application frame's own windows: the box that reports an exception
// that escaped an event handler, and a document window with its framed central area.

#include "Gallery.h"

#include "appframe/GApplication.h"
#include "appframe/GMainWindow.h"

#include "foundation/Error.h"
#include "foundation/GSettingsBase.h"

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>

namespace {

class GalleryDocumentWindow : public GMainWindow
{
public:
    GalleryDocumentWindow()
        : GMainWindow(nullptr)
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
    }
    bool loadFile(const QString&) override { return false; }
    bool saveFile(const QString&) override { return false; }
    bool isModified() const override { return false; }

protected:
    void writeSettings(GSettings&) override {}
    void readSettings(GSettings&) override {}
};

} // namespace

GALLERY_PAGE(criticalException, "appframe-critical-exception")
{
    GSettingsBase().setValue(QStringLiteral("supportAddress"), QStringLiteral("support@example.org"));
    const Error error(QStringLiteral("Unexpected <stitch> block & trailing bytes in \"rose.pes\""),
                      QString(), -1);
    QMessageBox* box = GApplication::createCriticalErrorBox(GApplication::criticalErrorMessage(error));
    GSettingsBase().remove(QStringLiteral("supportAddress"));
    return box;
}

GALLERY_PAGE(documentWindow, "appframe-document-window")
{
    auto* window = new GalleryDocumentWindow;
    window->menuBar()->addMenu(QStringLiteral("&File"));
    window->menuBar()->addMenu(QStringLiteral("&Help"));
    auto* splitter = new QSplitter;
    splitter->setObjectName(QStringLiteral("mainWindowSplitter"));
    for (const char* text : {"Folders", "Designs", "Properties"}) {
        auto* pane = new QLabel(QString::fromLatin1(text));
        pane->setAlignment(Qt::AlignCenter);
        splitter->addWidget(pane);
    }
    splitter->setSizes({160, 320, 160});
    window->setCentralWidget(splitter, TopBorder);
    window->statusBar()->showMessage(QStringLiteral("Ready"));
    window->resize(640, 360);
    return window;
}
