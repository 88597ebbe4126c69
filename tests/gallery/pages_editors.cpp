// Gallery pages of the property editor widgets: every editor in its valid, warning, error,
// mixed and disabled state, and the bit-field editor.

#include "Gallery.h"

#include "editors/GBitEditor.h"
#include "editors/GCheckBox.h"
#include "editors/GDoubleEdit.h"
#include "editors/GIntEdit.h"
#include "editors/GPointEditWidget.h"
#include "editors/GScaleWidget.h"
#include "editors/GSizeWidget.h"
#include "editors/PropertyEdit.h"
#include "editors/PropertyPointFEdit.h"
#include "editors/GDirectoryEdit.h"
#include "editors/GDoubleSpinBox.h"
#include "editors/GFileNameEdit.h"
#include "editors/GHexLineEdit.h"
#include "editors/GIntComboBox.h"
#include "editors/GLineEdit.h"
#include "editors/GSliderUInt.h"
#include "editors/GSpinBoxInt.h"
#include "editors/PropertyStringMultilineEdit.h"
#include "properties/PropertyDescription.h"
#include "properties/GProject.h"
#include "properties/PropertyValues.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {

// The five states each editor is shown in; their order in kLooks sets the order of the page's
// columns.
enum class Look
{
    Valid,
    Warning,
    Error,
    Mixed,
    Disabled,
};

// Pairs each look with its column heading. The editors page loops over this list, so its five
// entries give five state columns, and entry c lands in grid column c + 1 because column 0 holds
// the row labels.
const QList<QPair<Look, QString>> kLooks = {{Look::Valid, QStringLiteral("valid")},
                                            {Look::Warning, QStringLiteral("warning")},
                                            {Look::Error, QStringLiteral("error")},
                                            {Look::Mixed, QStringLiteral("mixed")},
                                            {Look::Disabled, QStringLiteral("disabled")}};

// The check the gallery's text fields run: a "?" warns, a "!" is an error.
class SampleCheck
{
public:
    // The error test runs first, so text holding both "!" and "?" yields only the error. An empty
    // list means the text is valid; for example "Spring flowers?" gives the warning.
    GValidationStateList check(QWidget*, QString text)
    {
        if (text.contains(QLatin1Char('!')))
            return GValidationStateList::error(QStringLiteral("The name holds a character that "
                                                              "file systems refuse."));
        if (text.contains(QLatin1Char('?')))
            return GValidationStateList::warning(QStringLiteral("gallery-path-warning"),
                                                 QStringLiteral("The folder is not there yet."));
        return {};
    }
    // Only values above 1000 warn; 1000 itself passes. In intCombo, "4000" triggers this warning
    // and "250" does not.
    GValidationStateList dense(QWidget*, int value)
    {
        if (value > 1000)
            return GValidationStateList::warning(QStringLiteral("gallery-dense"),
                                                 QStringLiteral("Unusually dense stitches."));
        return {};
    }
    // Ignores the text and always returns the warning. hexEdit attaches it only for the Warning
    // look, so only that cell shows it.
    GValidationStateList shortKey(QWidget*, QString)
    {
        return GValidationStateList::warning(QStringLiteral("gallery-hex-warning"),
                                             QStringLiteral("Keys shorter than 8 digits are "
                                                            "easy to guess."));
    }
};

// Keeps the documents and properties of the multi-line editors alive as long as the page.
class Keeper : public QObject
{
public:
    using QObject::QObject;
    // Tears down in a fixed order: the edit objects go first, then the properties they were given,
    // then the descriptions and lastly the project that all of them were created with.
    ~Keeper() override
    {
        edits.clear();
        pointEdits.clear();
        properties.clear();
        points.clear();
        pointDescription.reset();
        description.reset();
        project.reset();
    }
    // One checker shared by the callbacks of every text field on the page; it lives as long as the
    // Keeper, which is a child of the page.
    SampleCheck check;
    // Passed to every PropertyString and PropertyPointF and to both kinds of property edit built
    // for the page.
    std::unique_ptr<GProject> project = std::make_unique<GProject>();
    std::unique_ptr<PropertyDescriptionString> description =
        std::make_unique<PropertyDescriptionString>(QStringLiteral("notes"),
                                                    QStringLiteral("Notes"),
                                                    QStringLiteral("Notes"));
    // Values shown by the notes editors. The edits receive only raw pointers in a QList, so these
    // objects are kept here for as long as the page exists.
    std::vector<std::unique_ptr<PropertyString>> properties;
    // Only each edit's widget() goes into a layout, so the edit objects themselves are kept here
    // until the Keeper is destroyed.
    std::vector<std::unique_ptr<PropertyStringMultilineEdit>> edits;
    std::unique_ptr<PropertyDescriptionPointF> pointDescription =
        std::make_unique<PropertyDescriptionPointF>(QStringLiteral("origin"),
                                                    QStringLiteral("Origin"),
                                                    QStringLiteral("Origin"));
    // Values shown by the point property editors, kept for the same reason as properties.
    std::vector<std::unique_ptr<PropertyPointF>> points;
    // Point property edits, kept alive like edits because only their widgets are placed on the
    // page.
    std::vector<std::unique_ptr<PropertyPointFEdit>> pointEdits;
};

// Derives each look's text from one valid sample so that SampleCheck sorts it: "Spring flowers"
// becomes "Spring flowers?" for Warning and "Spring flowers!" for Error. Mixed gets an empty
// string so the placeholder shows. Valid and Disabled keep the sample unchanged.
QString textFor(Look look, const QString& good)
{
    switch (look) {
    case Look::Warning:
        return good + QLatin1Char('?');
    case Look::Error:
        return good + QLatin1Char('!');
    case Look::Mixed:
        return QString();
    default:
        return good;
    }
}

// Only the Disabled look changes anything here; every other look leaves the widget enabled.
void finish(QWidget* w, Look look)
{
    if (look == Look::Disabled)
        w->setEnabled(false);
}

// For Mixed the field is empty, because textFor returns an empty string, and shows the shared
// multiple-values placeholder instead.
QWidget* lineEdit(Keeper* keeper, Look look)
{
    auto* e = new GLineEdit;
    e->addCallback(&keeper->check, &SampleCheck::check);
    if (look == Look::Mixed)
        e->setPlaceholderText(PropertyEdit::multipleValuesText());
    e->setText(textFor(look, QStringLiteral("Spring flowers")));
    finish(e, look);
    return e;
}

// The Error text "00ff7g" holds the non-hex digit g. Empty text is allowed only for Mixed, the one
// look whose text is empty. The Warning check is attached after the text is set, and reValidate
// runs it on that text.
QWidget* hexEdit(Keeper* keeper, Look look)
{
    auto* e = new GHexLineEdit;
    e->setMinimumWidth(120);
    e->setAllowEmpty(look == Look::Mixed);
    if (look == Look::Mixed)
        e->setPlaceholderText(PropertyEdit::multipleValuesText());
    e->setText(look == Look::Error ? QStringLiteral("00ff7g") : look == Look::Mixed
                                                                    ? QString()
                                                                    : QStringLiteral("00ff7a"));
    if (look == Look::Warning) {
        e->addCallback(&keeper->check, &SampleCheck::shortKey);
        e->reValidate();
    }
    finish(e, look);
    return e;
}

// The states are set directly with setError rather than through a callback: Warning keeps the
// valid value 250, and Error pairs -40 with its message. Mixed first sets 250 and then clears it.
QWidget* spinBox(Keeper*, Look look)
{
    auto* s = new GSpinBoxInt;
    s->setValue(look == Look::Error ? -40 : 250);
    if (look == Look::Warning)
        s->setError(GValidationStateList::warning(QStringLiteral("gallery-spin"),
                                                  QStringLiteral("Unusually dense stitches.")));
    if (look == Look::Error)
        s->setError(GValidationStateList::error(QStringLiteral("Must not be negative.")));
    if (look == Look::Mixed)
        s->clear();
    finish(s, look);
    return s;
}

// No validation state is set here. Error differs from Valid only by the value -1.5, and Warning
// looks the same as Valid.
QWidget* doubleSpinBox(Keeper*, Look look)
{
    auto* s = new GDoubleSpinBox;
    s->setValue(look == Look::Error ? -1.5 : 12.25);
    if (look == Look::Mixed)
        s->clear();
    finish(s, look);
    return s;
}

// Built like lineEdit, so Warning holds the path with a trailing "?" and Error holds it with a
// trailing "!".
QWidget* fileEdit(Keeper* keeper, Look look)
{
    auto* f = new GFileNameEdit;
    f->addCallback(&keeper->check, &SampleCheck::check);
    f->setFileExtensions({QStringLiteral("pdf")}, QStringLiteral("PDF catalogs"));
    if (look == Look::Mixed)
        f->setPlaceholderText(PropertyEdit::multipleValuesText());
    f->setValue(textFor(look, QStringLiteral("/home/anna/catalog.pdf")));
    finish(f, look);
    return f;
}

// The check is attached to the inner line edit, where the folder text is typed.
QWidget* folderEdit(Keeper* keeper, Look look)
{
    auto* d = new GDirectoryEdit;
    d->lineEdit()->addCallback(&keeper->check, &SampleCheck::check);
    if (look == Look::Mixed)
        d->setPlaceholderText(PropertyEdit::multipleValuesText());
    d->setValue(GFileName(textFor(look, QStringLiteral("/media/anna/STICK"))));
    finish(d, look);
    return d;
}

// Mixed hands the edit two differing values, and the other enabled looks hand it one two-line
// value. Disabled is shown by an empty property list, not by finish. The edit object goes to the
// Keeper, while its widget is laid out in host.
QWidget* notesEdit(Keeper* keeper, Look look)
{
    auto* host = new QWidget;
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto edit = std::make_unique<PropertyStringMultilineEdit>(host, keeper->description.get(),
                                                              keeper->project.get());
    layout->addWidget(edit->widget());
    QList<Property*> list;
    const QStringList values = look == Look::Mixed
                                   ? QStringList{QStringLiteral("Satin border"),
                                                 QStringLiteral("Needs stabiliser")}
                                   : QStringList{QStringLiteral("Satin border,\nthree colours")};
    if (look != Look::Disabled)
        for (const QString& v : values) {
            keeper->properties.push_back(
                std::make_unique<PropertyString>(keeper->project.get(), v));
            list.append(keeper->properties.back().get());
        }
    edit->setProperties(list);
    keeper->edits.push_back(std::move(edit));
    return host;
}

// Warning uses "4000", which dense flags because it is above 1000. Error uses "12a", which is not
// an integer. Mixed is set through setMultiState instead of by clearing the text.
QWidget* intCombo(Keeper* keeper, Look look)
{
    auto* box = new GIntComboBox;
    box->addCallback(&keeper->check, &SampleCheck::dense);
    box->addItems({QStringLiteral("250"), QStringLiteral("500"), QStringLiteral("4000")});
    box->setEditText(look == Look::Warning ? QStringLiteral("4000")
                     : look == Look::Error ? QStringLiteral("12a")
                                           : QStringLiteral("250"));
    if (look == Look::Mixed)
        box->setMultiState(true, PropertyEdit::multipleValuesText());
    finish(box, look);
    return box;
}

// A slider has no validation states, so Warning and Error look like Valid, and Mixed only moves
// the handle to 0.
QWidget* slider(Keeper*, Look look)
{
    auto* s = new GSliderUInt;
    s->setOrientation(Qt::Horizontal);
    s->setRange(0, 100);
    s->setValue(look == Look::Mixed ? 0 : 60);
    finish(s, look);
    return s;
}

// Warning sets 1000, the highest of the three range values. Error writes "12a" straight into the
// inner line edit after setValue, so the field holds text that is not a number.
QWidget* intEdit(Keeper*, Look look)
{
    auto* e = new GIntEdit(nullptr, true);
    e->setRange(GSliderRange<int>(10, 100, 1000));
    e->setValue(look == Look::Warning ? 1000 : 150);
    if (look == Look::Error)
        e->lineEdit()->setText(QStringLiteral("12a"));
    if (look == Look::Mixed)
        e->clear();
    finish(e, look);
    return e;
}

// Warning sets 500.0, the top of the range. Error writes "1.2.3", which has two decimal points,
// directly into the line edit.
QWidget* doubleEdit(Keeper*, Look look)
{
    auto* e = new GDoubleEdit(nullptr, false);
    e->setRange(GSliderRange<double>(0.0, 500.0));
    e->setValue(look == Look::Warning ? 500.0 : 12.5);
    if (look == Look::Error)
        e->lineEdit()->setText(QStringLiteral("1.2.3"));
    if (look == Look::Mixed)
        e->clear();
    finish(e, look);
    return e;
}

// The check box sits 2 px down inside a host that is at least 24 px tall. The host, not the box,
// is returned as the cell. Disabling is applied to the box itself.
QWidget* checkBox(Keeper*, Look look)
{
    // The state icon sits beside the box, in the same parent.
    auto* host = new QWidget;
    host->setMinimumHeight(24);
    auto* box = new GCheckBox(host);
    box->setText(QStringLiteral("Trim jumps"));
    box->setTristate(look == Look::Mixed);
    box->setCheckState(look == Look::Mixed ? Qt::PartiallyChecked : Qt::Checked);
    box->adjustSize();
    box->move(0, 2);
    if (look == Look::Warning)
        box->setError(GValidationStateList::warning(QStringLiteral("gallery-check"),
                                                    QStringLiteral("Short jumps stay.")));
    if (look == Look::Error)
        box->setError(GValidationStateList::error(QStringLiteral("The machine cannot trim.")));
    finish(box, look);
    return host;
}

// Mixed sets QSize(-1, -1) and is the only look that allows an empty value. Error sets a zero
// width, and Warning keeps the valid size with a set warning.
QWidget* sizeEdit(Keeper*, Look look)
{
    auto* w = new GSizeWidget;
    w->setAllowEmpty(look == Look::Mixed);
    w->setValue(look == Look::Mixed   ? QSize(-1, -1)
                : look == Look::Error ? QSize(0, 128)
                                      : QSize(256, 128));
    if (look == Look::Warning)
        w->setError(GValidationStateList::warning(QStringLiteral("gallery-size"),
                                                  QStringLiteral("Larger than the hoop.")));
    finish(w, look);
    return w;
}

// Mixed clears only the y box, so x still shows 12.5. Error uses a negative x.
QWidget* pointEdit(Keeper*, Look look)
{
    auto* w = new GPointEditWidget;
    w->setPointF(look == Look::Error ? QPointF(-1.5, 3) : QPointF(12.5, 40));
    if (look == Look::Mixed)
        w->yBox()->clear();
    finish(w, look);
    return w;
}

// Error sets 25, beyond the 0.1 to 10 range, and Warning sets exactly 10, the upper bound. For
// Mixed the placeholder is set before the text is cleared.
QWidget* scaleEdit(Keeper*, Look look)
{
    auto* w = new GScaleWidget;
    w->setRange(0.1, 10.0);
    w->addPreset(QStringLiteral("Double"), 2.0);
    w->setValue(look == Look::Error ? 25.0 : look == Look::Warning ? 10.0 : 1.25);
    if (look == Look::Mixed)
        w->lineEdit()->setPlaceholderText(PropertyEdit::multipleValuesText());
    if (look == Look::Mixed)
        w->lineEdit()->clear();
    finish(w, look);
    return w;
}

// Mixed gives two points that share x = 10 but differ in y (20 and 35). updateWidget runs after
// setProperties so the widget shows the values it was just given.
QWidget* pointProperty(Keeper* keeper, Look look)
{
    auto* host = new QWidget;
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto edit = std::make_unique<PropertyPointFEdit>(host, keeper->pointDescription.get(),
                                                     keeper->project.get());
    layout->addWidget(edit->widget());
    QList<Property*> list;
    const QList<QPointF> values = look == Look::Mixed
                                      ? QList<QPointF>{QPointF(10, 20), QPointF(10, 35)}
                                      : QList<QPointF>{QPointF(10, 20)};
    if (look != Look::Disabled)
        for (const QPointF& v : values) {
            keeper->points.push_back(std::make_unique<PropertyPointF>(keeper->project.get(), v));
            list.append(keeper->points.back().get());
        }
    edit->setProperties(list);
    edit->updateWidget();
    keeper->pointEdits.push_back(std::move(edit));
    return host;
}

} // namespace

// Row 0 holds the look headings and column 0 the editor names. Each other cell comes from calling
// that row's maker with that column's look: 16 rows times 5 looks gives 80 editors. The Keeper is
// a child of page, so it and everything it holds are destroyed with the page.
GALLERY_PAGE(editors, "editors")
{
    auto* page = new QWidget;
    auto* keeper = new Keeper(page);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    using Maker = QWidget* (*)(Keeper*, Look);
    const QList<QPair<QString, Maker>> rows = {
        {QStringLiteral("Text"), &lineEdit},       {QStringLiteral("Hex"), &hexEdit},
        {QStringLiteral("Integer"), &spinBox},     {QStringLiteral("Decimal"), &doubleSpinBox},
        {QStringLiteral("Choice"), &intCombo},
        {QStringLiteral("Slider"), &slider},       {QStringLiteral("File"), &fileEdit},
        {QStringLiteral("Folder"), &folderEdit},   {QStringLiteral("Notes"), &notesEdit},
        {QStringLiteral("Number"), &intEdit},      {QStringLiteral("Decimal number"), &doubleEdit},
        {QStringLiteral("Check box"), &checkBox},  {QStringLiteral("Size"), &sizeEdit},
        {QStringLiteral("Point"), &pointEdit},     {QStringLiteral("Scale"), &scaleEdit},
        {QStringLiteral("Point property"), &pointProperty},
    };
    for (int c = 0; c < kLooks.size(); ++c) {
        auto* head = new QLabel(kLooks.at(c).second);
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, c + 1);
    }
    // Rows start at grid row 1, below the headings.
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(new QLabel(rows.at(r).first), r + 1, 0);
        for (int c = 0; c < kLooks.size(); ++c) {
            QWidget* w = rows.at(r).second(keeper, kLooks.at(c).first);
            // One minimum width for every cell keeps the five state columns evenly wide.
            w->setMinimumWidth(170);
            grid->addWidget(w, r + 1, c + 1, Qt::AlignTop);
        }
    }
    page->setFixedWidth(1180);
    return page;
}

// The editor has 2 columns of 16 bits. 0x00F5 sets bits 0, 2, 4, 5, 6 and 7 of Flags, and 0xFF00
// sets the upper byte of Mask.
GALLERY_PAGE(bit_editor, "bit-editor")
{
    auto* editor = new GBitEditor(nullptr, 2, 16);
    editor->setColumnLabel(0, QStringLiteral("Flags"));
    editor->setColumnLabel(1, QStringLiteral("Mask"));
    editor->setLabels({QStringLiteral("visible"), QStringLiteral("locked"),
                       QStringLiteral("trimmed")});
    editor->setValue(0, 0x00F5);
    editor->setValue(1, 0xFF00);
    // "ff0x" is not valid hex, so the Mask field shows the result of bad input.
    editor->hexEdit(1)->setText(QStringLiteral("ff0x"));
    // QLineEdit emits textEdited only for user edits, not for setText, so the signal is emitted by
    // hand to make the editor react as if the text had been typed.
    Q_EMIT editor->hexEdit(1)->textEdited(QStringLiteral("ff0x"));
    editor->setFixedWidth(420);
    return editor;
}
