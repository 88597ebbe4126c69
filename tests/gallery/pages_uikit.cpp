// Gallery pages of the interface kit's own widgets.

#include "Gallery.h"

#include "uikit/ElidedLabel.h"
#include "uikit/GAction.h"
#include "uikit/GIconWidget.h"
#include "uikit/GImageButton.h"
#include "uikit/GMessageBox.h"
#include "uikit/GSeparatorWidget.h"
#include "uikit/composite/GSideBar.h"
#include "uikit/composite/GSideBarBox.h"
#include "uikit/GSpinner.h"
#include "uikit/GSvgIcon.h"
#include "uikit/GToolBar.h"
#include "uikit/GWidgetStyles.h"
#include "uikit/Icons.h"
#include "uikit/WidgetHelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

QWidget* panel(QWidget* content, int width = 0)
{
    auto* frame = new QWidget;
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(content);
    if (width > 0)
        frame->setFixedWidth(width);
    return frame;
}


QWidget* messageBox(GMessageBox::MessageType type, const QString& text, const QString& info)
{
    // A box lives on its caller's stack; the gallery keeps its boxes until it ends.
    static std::vector<std::unique_ptr<GMessageBox>> boxes;
    boxes.push_back(std::make_unique<GMessageBox>(type));
    GMessageBox& box = *boxes.back();
    box.setMessage(text, info);
    return &box.box();
}

} // namespace

GALLERY_PAGE(icons, "icons")
{
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setHorizontalSpacing(16);
    int row = 0;
    int column = 0;
    for (const QString& name : Icons::all()) {
        const GSvgIcon icon(name);
        auto* image = new GIconWidget;
        const QSize size = icon.availableSizes().value(0, QSize(16, 16));
        image->setFixedSize(size);
        image->setIcon(icon);
        auto* label = new QLabel(name.section(QLatin1Char(':'), 1).section(QLatin1Char('/'), 1));
        grid->addWidget(image, row, column * 2, Qt::AlignCenter);
        grid->addWidget(label, row, column * 2 + 1);
        if (++column == 3) {
            column = 0;
            ++row;
        }
    }
    return panel(content);
}

GALLERY_PAGE(icons_disabled, "icons-disabled")
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    for (const QString& name : {Icons::ToolbarAddFolder, Icons::ToolbarSync, Icons::SmallFolder,
                                Icons::SmallColoredWarning}) {
        auto* button = new QPushButton(GSvgIcon(name), QStringLiteral("Disabled"));
        button->setEnabled(false);
        row->addWidget(button);
    }
    return panel(content);
}

GALLERY_PAGE(messagebox_critical, "messagebox-critical")
{
    return messageBox(GMessageBox::Critical, QStringLiteral("The catalog could not be saved."),
                      QStringLiteral("Failed to write quillory-organizer.qkl: disk full"));
}

GALLERY_PAGE(messagebox_warning, "messagebox-warning")
{
    return messageBox(GMessageBox::Warning, QStringLiteral("The folder is missing."),
                      QStringLiteral("Its designs are kept until the folder comes back."));
}

GALLERY_PAGE(messagebox_information, "messagebox-information")
{
    return messageBox(GMessageBox::Information, QStringLiteral("Copied 12 designs."), QString());
}

GALLERY_PAGE(messagebox_question, "messagebox-question")
{
    return messageBox(GMessageBox::Question, QStringLiteral("Remove the folder from the catalog?"),
                      QStringLiteral("The design files stay on the disk."));
}

GALLERY_PAGE(messagebox_own_buttons, "messagebox-own-buttons")
{
    static std::vector<std::unique_ptr<GMessageBox>> boxes;
    boxes.push_back(std::make_unique<GMessageBox>(GMessageBox::Warning));
    GMessageBox& box = *boxes.back();
    box.setMessage(QStringLiteral("3 designs could not be read."), QStringLiteral("See the details."));
    box.setDetailedText(QStringLiteral("a.pes\nb.dst\nc.jef"));
    box.setButtons(QMessageBox::NoButton, QMessageBox::NoButton);
    box.addButton(QStringLiteral("Skip"), QMessageBox::RejectRole);
    box.addButton(QStringLiteral("Retry"), QMessageBox::AcceptRole);
    return &box.box();
}

GALLERY_PAGE(toolbar, "toolbar")
{
    auto* window = new QMainWindow;
    auto* bar = new GToolBar(QStringLiteral("Toolbar"), window);
    QObject::connect(window, &QObject::destroyed, [bar] { delete bar; });
    auto add = [window, bar](const QString& icon, const QString& text) {
        bar->addAction(new GAction(GSvgIcon(icon), text, window, nullptr));
    };
    add(Icons::ToolbarAddFolder, QStringLiteral("&Add folder..."));
    add(Icons::ToolbarRemoveFolder, QStringLiteral("&Remove folder"));
    add(Icons::ToolbarSync, QStringLiteral("&Sync"));
    bar->addSeparator(false);
    add(Icons::ToolbarZoomOut, QStringLiteral("Zoom out"));
    add(Icons::ToolbarZoomIn, QStringLiteral("Zoom in"));
    bar->addSeparator(false);
    add(Icons::ToolbarUsbStick, QStringLiteral("Copy to USB stick (&U)..."));
    add(Icons::ToolbarPdf, QStringLiteral("Export PDF..."));
    add(Icons::ToolbarPrint, QStringLiteral("Print..."));
    bar->addSeparator(true);
    add(Icons::ToolbarTutorials, QStringLiteral("Tutorials"));
    add(Icons::ToolbarComments, QStringLiteral("Feedback"));
    bar->setUnifiedTitleAndToolBar(true);
    bar->showInWindow(window);
    window->setCentralWidget(new QWidget);
    window->resize(860, 90);
    return window;
}

GALLERY_PAGE(styles, "styles")
{
    auto* content = new QWidget;
    auto* form = new QFormLayout(content);
    form->addRow(QStringLiteral("Line edit"), new QLineEdit(QStringLiteral("Roses.pes")));
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("Millimetres"), QStringLiteral("Inches")});
    form->addRow(QStringLiteral("Combo box"), combo);
    auto* editable = new QComboBox;
    editable->setEditable(true);
    editable->addItem(QStringLiteral("100 %"));
    form->addRow(QStringLiteral("Editable combo"), editable);
    auto* spin = new QSpinBox;
    spin->setValue(42);
    form->addRow(QStringLiteral("Spin box"), spin);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setValue(30);
    form->addRow(QStringLiteral("Slider"), slider);
    form->addRow(QString(), new QCheckBox(QStringLiteral("Show hidden designs")));
    auto* notes = new QTextEdit;
    notes->setPlainText(QStringLiteral("Notes on the design"));
    notes->setFixedHeight(60);
    form->addRow(QStringLiteral("Text edit"), notes);
    auto* error = new QLineEdit(QStringLiteral("abc"));
    GWidgetStyles::set(error, &GWidgetStyles::LineEdit_ErrorStyle);
    form->addRow(QStringLiteral("Error field"), error);
    form->addRow(QString(), new QPushButton(QStringLiteral("Apply")));
    return panel(content, 420);
}

GALLERY_PAGE(colors, "style-colors")
{
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    const QList<QPair<QString, QString>> colors = {
        {QStringLiteral("Window_ButtonColor"), GWidgetStyles::Window_ButtonColor},
        {QStringLiteral("Window_TitleHoverColor"), GWidgetStyles::Window_TitleHoverColor},
        {QStringLiteral("Window_LowContrastColor"), GWidgetStyles::Window_LowContrastColor},
        {QStringLiteral("Window_MediumContrastColor"), GWidgetStyles::Window_MediumContrastColor},
        {QStringLiteral("Window_HighContrastColor"), GWidgetStyles::Window_HighContrastColor},
    };
    int row = 0;
    for (const auto& [name, color] : colors) {
        auto* swatch = new QLabel;
        swatch->setFixedSize(60, 20);
        swatch->setStyleSheet(QStringLiteral("background: %1").arg(color));
        grid->addWidget(swatch, row, 0);
        grid->addWidget(new QLabel(name + QStringLiteral("  ") + color), row, 1);
        ++row;
    }
    for (int type = 0; type < 3; ++type) {
        auto* box = new QLabel(QStringLiteral("Help box type %1, <a href=\"#\" style=\"color:%2\">a link</a>")
                                   .arg(type)
                                   .arg(GWidgetStyles::HelpBoxLinkColor()));
        box->setStyleSheet(QStringLiteral("QLabel { background: %1; border-top: 1px solid %2; padding: 6px }")
                               .arg(GWidgetStyles::HelpBoxColors().at(type),
                                    GWidgetStyles::Window_HighContrastColor));
        grid->addWidget(box, row++, 0, 1, 2);
    }
    return panel(content, 420);
}

GALLERY_PAGE(small_widgets, "small-widgets")
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(new ElidedLabel(QStringLiteral("A label wide enough for its text")));
    auto* narrow = new ElidedLabel(QStringLiteral("A much longer folder name that does not fit into the label"));
    narrow->setFixedWidth(180);
    layout->addWidget(narrow);
    auto* middle = new ElidedLabel(QStringLiteral("Elided in the middle of a long name of a design file.pes"),
                                   nullptr, Qt::ElideMiddle);
    middle->setFixedWidth(180);
    layout->addWidget(middle);
    layout->addWidget(new GSeparatorWidget);

    auto* row = new QHBoxLayout;
    auto* spinner = new GSpinner;
    spinner->start();
    row->addWidget(spinner);
    auto* stopped = new GSpinner;
    row->addWidget(stopped);
    for (const QString& icon : {Icons::SmallColoredInfo, Icons::SmallColoredWarning, Icons::SmallColoredError}) {
        auto* state = new GIconWidget;
        state->setFixedSize(16, 16);
        state->setIcon(GSvgIcon(icon));
        row->addWidget(state);
    }
    row->addWidget(new GImageButton(GSvgIcon(Icons::SmallFolder)));
    row->addWidget(new GImageButton(GSvgIcon(Icons::SmallList)));
    row->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(WidgetHelper::createHelpLabel(
        QStringLiteral("Ctrl-click|add to the selection\nShift-click|extend the selection"), nullptr));
    return panel(content, 320);
}

GALLERY_PAGE(sidebar, "sidebar")
{
    auto* bar = new GSideBar(nullptr, true);
    bar->setObjectName(QStringLiteral("leftSidebar"));
    auto* folders = new GSideBarBox(QStringLiteral("Folders"), nullptr, NoTopBorder);
    folders->setPanelLayout(new QVBoxLayout);
    for (const QString& name : {QStringLiteral("Flowers"), QStringLiteral("Christmas"),
                                QStringLiteral("Monograms")})
        folders->panelLayout()->addWidget(new QLabel(name));
    folders->setExpandable(false);
    bar->addSideBarBox(folders);

    auto* tags = new GSideBarBox(QStringLiteral("Tags"), nullptr, TopBorder);
    tags->setPanelLayout(new QVBoxLayout);
    tags->panelLayout()->addWidget(new ElidedLabel(QStringLiteral("summer, roses, appliqué, borders")));
    auto* add = new GAction(GSvgIcon(Icons::SmallPen), QStringLiteral("Edit tags"), bar, nullptr);
    tags->addTitleButton(add);
    bar->addSideBarBox(tags);

    auto* collapsed = new GSideBarBox(QStringLiteral("Expandable, closed"), nullptr, TopBorder);
    collapsed->setExpanded(false);
    bar->addSideBarBox(collapsed);

    auto* open = new GSideBarBox(QStringLiteral("Expandable, open"), nullptr, TopBorder);
    open->setPanelLayout(new QVBoxLayout);
    open->panelLayout()->addWidget(new QLabel(QStringLiteral("Panel contents")));
    bar->addSideBarBox(open);
    bar->resize(260, 360);
    return bar;
}
