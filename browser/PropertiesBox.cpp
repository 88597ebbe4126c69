#include "browser/PropertiesBox.h"

#include "browser/ReadFailureNote.h"
#include "browser/TagWidget.h"
#include "browser/WrappedLabel.h"
#include "catalog/GlobalSettings.h"
#include "catalog/LocaleAwareFunctions.h"
#include "catalog/Project.h"
#include "editors/PropertyStringMultilineEdit.h"
#include "foundation/Contexts.h"
#include "foundation/OnboardingHook.h"
#include "preview/PreviewCache.h"
#include "properties/PropertyDescription.h"
#include "properties/PropertyValues.h"
#include "uikit/ElidedLabel.h"
#include "uikit/TextExtent.h"
#include "uikit/WidgetHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// File and design names come from the files: shown as written, never as markup. Names that
// share a long beginning differ at their end, so a name too long for the side bar loses its
// middle.
ElidedLabel* valueLabel(QWidget* parent, QSizePolicy::Policy horizontal)
{
    auto* label = new ElidedLabel(QString(), parent, Qt::ElideMiddle);
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(horizontal, QSizePolicy::Fixed);
    return label;
}

// A read of a design gives its record a name, a size, a stitch count and threads together. A
// record that holds none of them has not been read: it cannot be, or its preview is still to
// come. What it would hold is unknown then, not none.
bool holdsWhatAReadFound(const IFile& file)
{
    const QSizeF size = file.designSize();
    return (size.width() >= 0 && size.height() >= 0) || file.stitchCount() > 0 ||
           !file.threads().isEmpty() || !file.name().isEmpty();
}

QString unknownValue()
{
    return QStringLiteral("-");
}

} // namespace

PropertiesBox::PropertiesBox(QWidget* parent, const QSharedPointer<Project>& project)
    : GSideBarBox(tr("Properties"), parent, NoTopBorder), mProject(project)
{
    setExpandable(false);

    mScrollArea = new QScrollArea;
    mScrollArea->setObjectName(QStringLiteral("PropertiesBoxScrollArea"));
    mScrollArea->setWidgetResizable(true);
    mScrollWidget = new QWidget;
    mScrollWidget->setObjectName(QStringLiteral("PropertiesBoxScrollWidget"));
    mColumn = new QVBoxLayout(mScrollWidget);
    mGrid = new QGridLayout;
    mGrid->setColumnStretch(0, 0);
    mGrid->setColumnStretch(1, 100);
    mColumn->addLayout(mGrid);
    mScrollArea->setWidget(mScrollWidget);
    setPanel(mScrollArea);

    const struct
    {
        QString caption;
        ElidedLabel** value;
        QSizePolicy::Policy policy;
    } rows[] = {
        //: Caption of the design's file name (noun).
        {tr("File"), &mFileValue, QSizePolicy::Ignored},
        //: Caption of the design's name as stored inside the design file.
        {tr("Name"), &mNameValue, QSizePolicy::Ignored},
        //: Caption of the design's width and height.
        {tr("Size"), &mSizeValue, QSizePolicy::Ignored},
        {tr("Stitches"), &mStitchesValue, QSizePolicy::Preferred},
        {tr("Colors"), &mColorsValue, QSizePolicy::Preferred},
    };
    int row = 0;
    for (const auto& r : rows) {
        //: A caption of the Properties box followed by its colon; %1 is "File", "Name", ...
        auto* caption = new QLabel(tr("%1:").arg(r.caption), mScrollWidget);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mCaptions.append(caption);
        *r.value = valueLabel(mScrollWidget, r.policy);
        mGrid->addWidget(caption, row, 0);
        mGrid->addWidget(*r.value, row, 1);
        ++row;
    }
    mNameCaption = mCaptions.at(1);
    // Why the one shown design could not be read, under its values, while its tile says so.
    mReadFailure = new WrappedLabel(mScrollWidget);
    mReadFailure->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    mReadFailure->hide();
    mGrid->addWidget(mReadFailure, row, 0, 1, 2);

    mNotesDescription =
        new PropertyDescriptionString(QStringLiteral("notes"), tr("Notes"), tr("Notes"));
    mNotesEdit = new PropertyStringMultilineEdit(mScrollWidget, mNotesDescription, mProject.data());
    mNotesEdit->widget()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* notesLabel = new QLabel(tr("Notes:"), mScrollWidget);
    QWidget* notes = WidgetHelper::createVBoxLayout(mScrollWidget, notesLabel, mNotesEdit->widget(),
                                                    nullptr, 3, 0);
    notes->layout()->setContentsMargins(0, 15, 0, 0);
    mColumn->addWidget(notes);

    mTagWidget = new TagWidget(mProject, mScrollWidget);
    mTagWidget->setAllTagsList(mProject->allTagsProp());
    connect(mTagWidget, &TagWidget::ensureVisible, this, &PropertiesBox::scrollToBottomDelayed);
    auto* tagsLabel = new QLabel(tr("Tags:"), mScrollWidget);
    QWidget* tags =
        WidgetHelper::createVBoxLayout(mScrollWidget, tagsLabel, mTagWidget, nullptr, 3, 0);
    tags->layout()->setContentsMargins(0, 15, 0, 0);
    mColumn->addWidget(tags);

    mColumn->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    mNotesTimer = new QTimer(this);
    mNotesTimer->setSingleShot(true);
    mNotesTimer->setInterval(800);
    connect(mNotesTimer, &QTimer::timeout, this, [] {
        OnboardingHook::record(Contexts::Properties, QStringLiteral("notes edited"));
    });
    mNotesEdit->widget()->installEventFilter(this);

    // The application tells the views when the preferences change the units, as the grid and
    // the size filter hear of it.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && app->metaObject()->indexOfSignal("syncGlobalSettings()") >= 0)
        connect(app, SIGNAL(syncGlobalSettings()), this, SLOT(updateUnits()));
    // The cache learns that a design cannot be read when it makes the design's tile, which
    // may be after the design was selected.
    if (PreviewCache* cache = PreviewCache::liveInstance())
        connect(cache, &PreviewCache::designProcessed, this, [this] { showReadFailure(); });
}

PropertiesBox::~PropertiesBox()
{
    observeShownFile(false);
    delete mNotesEdit;
    delete mNotesDescription;
}

QList<const Observable*> PropertiesBox::shownFileProperties() const
{
    if (mFiles.size() != 1)
        return {};
    const IFilePtr& file = mFiles.first();
    return {file->absoluteFilePathProp(), file->nameProp(), file->designSizeProp(),
            file->stitchCountProp(), file->threadsProp()};
}

void PropertiesBox::observeShownFile(bool observe)
{
    for (const Observable* property : shownFileProperties()) {
        if (observe)
            property->registerObserver(this);
        else
            property->unregister(this);
    }
}

void PropertiesBox::setFiles(const QList<IFilePtr>& files)
{
    observeShownFile(false);
    mFiles = files;
    if (mFiles.size() == 1)
        observeShownFile(true);
    showValues();

    QList<Property*> notes;
    QList<PropertyStringList*> tagLists;
    for (const IFilePtr& file : std::as_const(mFiles)) {
        notes.append(file->notesProp());
        tagLists.append(file->tagsProp());
    }
    mNotesEdit->setProperties(notes);
    mTagWidget->setTagLists(tagLists);
}

void PropertiesBox::showValues()
{
    showReadFailure();
    if (mFiles.size() == 1) {
        observedObjectChanged(nullptr);
        return;
    }
    //: Shown in place of the file name when no design or several designs are selected.
    mFileValue->setText(mFiles.isEmpty() ? tr("none selected")
                                         : tr("%Ln selected", nullptr, int(mFiles.size())));
    mFileValue->setToolTip(QString());
    mNameValue->setToolTip(QString());
    for (QLabel* value : {mNameValue, mSizeValue, mStitchesValue, mColorsValue})
        value->setText(unknownValue());
}

void PropertiesBox::observedObjectChanged(const Observable* changed)
{
    if (mFiles.size() != 1)
        return;
    const IFilePtr file = mFiles.first();
    if (!changed || changed == file->absoluteFilePathProp()) {
        mFileValue->setText(QFileInfo(file->absoluteFilePath()).fileName());
        // The whole path, so the whole name too, however much of it the label shows.
        mFileValue->setToolTip(
            WidgetHelper::plainToolTip(QDir::toNativeSeparators(file->absoluteFilePath())));
    }
    // A read sets the other four together, and whether it happened decides each of them.
    if (changed != file->absoluteFilePathProp()) {
        const bool read = holdsWhatAReadFound(*file);
        mNameValue->setText(read ? file->name() : unknownValue());
        mNameValue->setToolTip(read ? WidgetHelper::plainToolTip(file->name()) : QString());
        mSizeValue->setText(sizeText(*file));
        mStitchesValue->setText(read ? QLocale().toString(file->stitchCount()) : unknownValue());
        mColorsValue->setText(read ? QLocale().toString(file->threads().size()) : unknownValue());
    }
    updateNameRowVisibility();
}

QString PropertiesBox::sizeText(const IFile& file)
{
    const QString text =
        LocaleAwareFunctions::toString(file.designSize(), GlobalSettings().imperialUnits());
    return text.isEmpty() ? unknownValue() : text;
}

void PropertiesBox::showReadFailure()
{
    const QString note = mFiles.size() == 1 ? ReadFailureNote::of(mFiles.first()) : QString();
    if (note != mReadFailure->text())
        mReadFailure->setText(note);
    mReadFailure->setVisible(!note.isEmpty());
}

void PropertiesBox::updateUnits()
{
    if (mFiles.size() == 1)
        mSizeValue->setText(sizeText(*mFiles.first()));
}

void PropertiesBox::changeEvent(QEvent* event)
{
    GSideBarBox::changeEvent(event);
    // The language chosen in the preferences speaks at once wherever a text is made anew,
    // the grid's tiles among them: the values here are made anew with them, so that a size
    // is never written in two ways side by side.
    if (event->type() == QEvent::LanguageChange)
        showValues();
}

void PropertiesBox::updateNameRowVisibility()
{
    const QString name = mNameValue->text();
    const bool visible = !name.isEmpty() && name != mFileValue->text();
    mNameCaption->setVisible(visible);
    mNameValue->setVisible(visible);
}

int PropertiesBox::minimumContentWidth() const
{
    int widestCaption = 0;
    for (const QLabel* caption : mCaptions)
        widestCaption =
            std::max(widestCaption, TextExtent::width(caption->font(), caption->text()));

    const QStringList widestValues{
        LocaleAwareFunctions::toString(QSizeF(999, 999), GlobalSettings().imperialUnits()),
        tr("none selected"), tr("%Ln selected", nullptr, 99)};
    int widestValue = 0;
    for (const QString& text : widestValues)
        widestValue = std::max(widestValue, TextExtent::width(mSizeValue->font(), text));

    const QMargins margins = mColumn->contentsMargins();
    const int spacing =
        std::max(mGrid->horizontalSpacing(), style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    return widestCaption + widestValue + margins.left() + margins.right() + spacing +
           2 * mScrollArea->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

bool PropertiesBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mNotesEdit->widget() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool typesText = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (typesText || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
            mNotesTimer->start();
    }
    return GSideBarBox::eventFilter(watched, event);
}

void PropertiesBox::scrollToBottomDelayed()
{
    QTimer::singleShot(100, this, &PropertiesBox::scrollToBottom);
}

void PropertiesBox::scrollToBottom()
{
    mScrollArea->ensureVisible(0, 10000, 50, 50);
}
