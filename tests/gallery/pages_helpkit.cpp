// Gallery pages of the help zone, the validation popups, the zoom controls, the framework
// dialogs and the editor widgets the kit builds on.

#include "Gallery.h"

#include "editors/GIntEdit.h"
#include "editors/GTextButton.h"
#include "editors/GTreeView.h"
#include "editors/GValidatingPopup.h"
#include "editors/GValidationState.h"
#include "foundation/GLogSettingsWidget.h"
#include "foundation/GDebug.h"
#include "foundation/GLogServer.h"
#include "uikit/composite/EditorGraphicsView.h"
#include "uikit/composite/EditorScene.h"
#include "uikit/GFrameworkDescription.h"
#include "uikit/composite/GFrameworkSelector.h"
#include "uikit/GHelpZone.h"
#include "uikit/GListDialog.h"
#include "editors/GPopupIcon.h"
#include "uikit/GProgressDialog.h"
#include "uikit/GSvgIcon.h"
#include "uikit/Icons.h"
#include "uikit/composite/ZoomWidget.h"

#include <QCoreApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>


namespace {

// Wraps content with 12 px margins in a frame of fixed width. validation_icons and text_buttons
// both use a width of 320.
QWidget* framed(QWidget* content, int width)
{
    auto* frame = new QWidget;
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(content);
    frame->setFixedWidth(width);
    return frame;
}

// Returns the identifier, name and icon it was constructed with. The icon is built from the stored
// icon name on each call.
class GalleryFramework : public GFrameworkDescription
{
public:
    GalleryFramework(QString id, QString name, QString icon)
        : mId(std::move(id)), mName(std::move(name)), mIcon(std::move(icon))
    {
    }
    QString identifier() const override { return mId; }
    QString displayName() const override { return mName; }
    QIcon icon() const override { return GSvgIcon(mIcon); }

private:
    QString mId;
    QString mName;
    QString mIcon;
};

} // namespace

// Feeds three items (info, warning and error) to the zone under the key "gallery". The solution
// callbacks are empty lambdas, so their buttons do nothing when pressed.
GALLERY_PAGE(help_zone, "help-zone")
{
    auto* host = new QWidget;
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* zone = new GHelpZone(host);
    layout->addWidget(zone);
    zone->onHelpItemsUpdated(
        QStringLiteral("gallery"),
        {GHelpItem(GHelpItem::Info, QStringLiteral("gallery-info"),
                   QStringLiteral("New in this version: tags can be renamed. "
                                  "<a href='https://example.org/news'>Read more</a>")),
         GHelpItem(GHelpItem::Warning, QStringLiteral("gallery-warning"),
                   QStringLiteral("Previews are paused after repeated crashes.<br/>"
                                  "Resume them when the library has been checked."),
                   {GHelpItem::Solution(QStringLiteral("Resume previews"), [] {}),
                    GHelpItem::Solution(QStringLiteral("Check library"), [] {})},
                   GHelpItem::IgnoreGloballyOrRemindMeLater),
         GHelpItem(GHelpItem::Error, QStringLiteral("gallery-error"),
                   QStringLiteral("The catalog file could not be written."),
                   {GHelpItem::Solution(QStringLiteral("Retry"), [] {})})});
    host->setFixedWidth(560);
    return host;
}

// Each row pairs a plain line edit with a popup icon holding one state list. The first row gets an
// empty list and so shows the valid case.
GALLERY_PAGE(validation_icons, "validation-icons")
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    const auto row = [column](const QString& text, const GValidationStateList& states) {
        auto* line = new QWidget;
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        auto* edit = new QLineEdit(text);
        h->addWidget(edit);
        auto* icon = new GPopupIcon(line);
        h->addWidget(icon);
        icon->setValidationList(states);
        column->addWidget(line);
    };
    row(QStringLiteral("valid value"), {});
    row(QStringLiteral("information"), GValidationStateList::info(QStringLiteral("g-i"), QStringLiteral("Just so you know.")));
    row(QStringLiteral("warning"), GValidationStateList::warning(QStringLiteral("g-w"), QStringLiteral("Unusual value.")));
    row(QStringLiteral("error"), GValidationStateList::error(QStringLiteral("Not a number.")));
    return framed(content, 320);
}

GALLERY_PAGE(validation_popup, "validation-popup")
{
    // The balloon belongs to the widget it points at; that widget goes with the page.
    auto* anchor = new QWidget;
    auto* popup = new GValidatingPopup(anchor);
    QObject::connect(popup, &QObject::destroyed, anchor, &QObject::deleteLater);
    // The three states, of rising severity, are collected into one list with operator<< so that a
    // single balloon shows all of them.
    GValidationStateList states = GValidationStateList::info(
        QStringLiteral("g-pi"), QStringLiteral("The design is larger than the hoop."));
    states << GValidationStateList::warning(QStringLiteral("g-pw"),
                                            QStringLiteral("Stitch density is very high."));
    states << GValidationStateList::error(QStringLiteral("The file name contains a slash."));
    popup->createValidationBoxes(states);
    popup->setFixedWidth(360);
    return popup;
}

// The scene has no QObject parent, so it is deleted by the lambda when host is destroyed. The zoom
// to 1.5 is applied last, after the view has been given its scene, its zoom widget and its size.
GALLERY_PAGE(zoom_view, "zoom-view")
{
    auto* host = new QWidget;
    auto* layout = new QVBoxLayout(host);
    auto* view = new EditorGraphicsView(host, true);
    auto* scene = new EditorScene;
    QObject::connect(host, &QObject::destroyed, [scene] { delete scene; });
    scene->setSceneRect(0, 0, 400, 240);
    scene->addRect(20, 20, 160, 100, QPen(Qt::darkBlue), QBrush(QColor(0x8a, 0xb4, 0xf8)));
    scene->addEllipse(200, 80, 160, 120, QPen(Qt::darkRed), QBrush(QColor(0xf2, 0x8b, 0x82)));
    view->setScene(scene);
    auto* zoom = new ZoomWidget(host);
    view->connectToZoomWidget(zoom);
    layout->addWidget(view);
    layout->addWidget(zoom);
    host->resize(620, 380);
    view->zoomTo(1.5, ZoomWidget::CenterOrigin);
    return host;
}

// The descriptions and lists are static, so they exist for the rest of the program whatever the
// selector keeps of them. "pes" is the identifier of a, the one popular entry.
GALLERY_PAGE(framework_selector, "framework-selector")
{
    static const GalleryFramework a(QStringLiteral("pes"), QStringLiteral("Brother PES"), Icons::SmallFolder);
    static const GalleryFramework b(QStringLiteral("dst"), QStringLiteral("Tajima DST"), Icons::SmallList);
    static const GalleryFramework c(QStringLiteral("old"), QStringLiteral("Old format (deprecated)"), Icons::SmallList);
    static QList<const GFrameworkDescription*> popular{&a};
    static QList<const GFrameworkDescription*> generic{&b};
    static const QList<const GFrameworkDescription*> all{&a, &b, &c};
    return new GFrameworkSelector(nullptr, popular, generic, all, QStringLiteral("pes"));
}

// The two extra buttons carry the ids 1 and 2.
GALLERY_PAGE(list_dialog, "list-dialog")
{
    auto* dialog = new GListDialog(nullptr, QStringLiteral("Copy to USB stick"),
                                   QStringLiteral("These designs could not be copied:"));
    dialog->addEntry(GSvgIcon(Icons::SmallColoredWarning), QStringLiteral("rose.pes"));
    dialog->addEntry(QStringLiteral("butterfly with a very long name.dst"));
    dialog->addButton(QStringLiteral("Skip"), 1);
    dialog->addButton(QStringLiteral("Retry"), 2);
    return dialog;
}

// The range is 0 to 100, so a value of 40 shows the bar 40% full.
GALLERY_PAGE(progress_dialog, "progress-dialog")
{
    auto* dialog = new GProgressDialog(QStringLiteral("Reading designs..."), 0, 100);
    dialog->setValue(40);
    dialog->resize(320, 110);
    return dialog;
}

// Shows the three GTextButton styles (plain, link mode, and left-aligned with padding and indent)
// above a GIntEdit that uses the same range as the editors page.
GALLERY_PAGE(text_buttons, "text-buttons")
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* plain = new GTextButton(QStringLiteral("Plain text button"));
    auto* link = new GTextButton(QStringLiteral("Create your own data format..."));
    link->setLinkMode();
    auto* left = new GTextButton(QStringLiteral("Folders"));
    left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    left->setPadding(10);
    left->setIndent(16);
    for (QWidget* w : {static_cast<QWidget*>(plain), static_cast<QWidget*>(link),
                       static_cast<QWidget*>(left)})
        column->addWidget(w);
    auto* number = new GIntEdit(content, true);
    number->setRange(GSliderRange<int>(10, 100, 1000));
    number->setValue(150);
    column->addWidget(number);
    return framed(content, 320);
}

// The model is given no rows, so the tree stays empty.
GALLERY_PAGE(tree_placeholder, "tree-placeholder")
{
    auto* tree = new GTreeView;
    tree->setModel(new QStandardItemModel(tree));
    tree->setPlaceholderIcon(GSvgIcon(Icons::SmallFolder));
    // The folders box's own text, in the gallery's language.
    tree->setPlaceholderText(QCoreApplication::translate("DirectoriesBox", "No folders yet"));
    tree->setHeaderHidden(true);
    tree->resize(260, 220);
    return tree;
}

// canLog is called for three facility names and its result is dropped, before the settings widget
// is constructed.
GALLERY_PAGE(log_settings, "log-settings")
{
    for (const char* facility : {"MainWindow::open", "MainWindow::save", "Preview/cache"})
        theLogServer()->canLog(facility, GDebug::Debug);
    auto* widget = new GLogSettingsWidget;
    widget->resize(420, 260);
    return widget;
}
