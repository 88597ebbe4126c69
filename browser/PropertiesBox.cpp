#include "browser/PropertiesBox.h"

#include "browser/TagWidget.h"
#include "catalog/GlobalSettings.h"
#include "catalog/LocaleAwareFunctions.h"
#include "catalog/Project.h"
#include "editors/PropertyStringMultilineEdit.h"
#include "foundation/Contexts.h"
#include "foundation/OnboardingHook.h"
#include "properties/PropertyDescription.h"
#include "properties/PropertyValues.h"
#include "uikit/ElidedLabel.h"
#include "uikit/TextExtent.h"
#include "uikit/WidgetHelper.h"

#include <QCoreApplication>
#include <QDir>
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

    if (mFiles.size() == 1) {
        observeShownFile(true);
        observedObjectChanged(nullptr);
    } else {
        //: Shown in place of the file name when no design or several designs are selected.
        mFileValue->setText(mFiles.isEmpty() ? tr("none selected")
                                             : tr("%Ln selected", nullptr, int(mFiles.size())));
        mFileValue->setToolTip(QString());
        mNameValue->setToolTip(QString());
        for (QLabel* value : {mNameValue, mSizeValue, mStitchesValue, mColorsValue})
            value->setText(QStringLiteral("-"));
    }

    QList<Property*> notes;
    QList<PropertyStringList*> tagLists;
    for (const IFilePtr& file : std::as_const(mFiles)) {
        notes.append(file->notesProp());
        tagLists.append(file->tagsProp());
    }
    mNotesEdit->setProperties(notes);
    mTagWidget->setTagLists(tagLists);
}

void PropertiesBox::observedObjectChanged(const Observable* changed)
{
    if (mFiles.size() != 1)
        return;
    const IFilePtr file = mFiles.first();
    const auto is = [changed](const Observable* property) {
        return !changed || changed == property;
    };
    if (is(file->absoluteFilePathProp())) {
        mFileValue->setText(QFileInfo(file->absoluteFilePath()).fileName());
        // The whole path, so the whole name too, however much of it the label shows.
        mFileValue->setToolTip(
            WidgetHelper::plainToolTip(QDir::toNativeSeparators(file->absoluteFilePath())));
    }
    if (is(file->nameProp())) {
        mNameValue->setText(file->name());
        mNameValue->setToolTip(WidgetHelper::plainToolTip(file->name()));
    }
    if (is(file->designSizeProp()))
        mSizeValue->setText(LocaleAwareFunctions::toString(file->designSize(),
                                                           GlobalSettings().imperialUnits()));
    if (is(file->stitchCountProp()))
        mStitchesValue->setText(QLocale().toString(file->stitchCount()));
    if (is(file->threadsProp()))
        mColorsValue->setText(QLocale().toString(file->threads().size()));
    updateNameRowVisibility();
}

void PropertiesBox::updateUnits()
{
    if (mFiles.size() == 1)
        observedObjectChanged(mFiles.first()->designSizeProp());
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
