#include "browser/TagWidget.h"

#include "browser/FlowLayout.h"
#include "browser/TagChipsArea.h"
#include "browser/TagLabel.h"
#include "catalog/IFilterModel.h"
#include "catalog/LocaleAwareFunctions.h"
#include "catalog/Project.h"
#include "foundation/Contexts.h"
#include "foundation/OnboardingHook.h"
#include "uikit/GMessageBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

TagWidget::TagWidget(const QSharedPointer<Project>& project, QWidget* parent)
    : QFrame(parent), mChipsArea(new TagChipsArea(this)), mField(new QComboBox(this)),
      //: Button beside the tag field: adds the tag to the selected designs (verb).
      mAddButton(new QPushButton(tr("Add"), this)), mProject(project)
{
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(mChipsArea);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(mField, 100);
    row->addWidget(mAddButton, 0);
    column->addLayout(row);

    mField->setEditable(true);
    mField->clearEditText();
    // Entries are offered as completions, never inserted by Return: every text goes to addTag.
    mField->setInsertPolicy(QComboBox::NoInsert);
    if (mField->completer())
        mField->completer()->setCaseSensitivity(Qt::CaseSensitive);
    mField->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    mField->setToolTip(tr("<p>Select an existing tag from the drop down list or enter a new tag. "
                          "The tag is added to all selected files.</p>"));
    connect(mField, &QComboBox::textActivated, this, &TagWidget::addTag);
    // With NoInsert, Qt's combo box activates nothing on Return for a text that is not yet an
    // entry (and only sometimes for one that is): Return is turned into the activation here.
    mField->installEventFilter(this);
    connect(mField, &QComboBox::editTextChanged, this, &TagWidget::updateAddButtonState);

    mAddButton->setToolTip(tr("<p>Add tag to all selected files.</p>"));
    mAddButton->setEnabled(false);
    connect(mAddButton, &QPushButton::pressed, this, &TagWidget::addPressed);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    refreshChips();
}

bool TagWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The field is emptied after each tag it adds: with nothing typed, the undo and redo keys
    // step the tags just added (the window's actions), not the field's own typing.
    if (watched == mField && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
            && mField->currentText().isEmpty()) {
            event->ignore();
            return true;
        }
    }
    if (watched == mField && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Q_EMIT mField->textActivated(mField->currentText());
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

TagWidget::~TagWidget()
{
    mMacro.reset();
}

void TagWidget::setAllTagsList(PropertyStringList* list)
{
    if (mAllTags)
        mAllTags->unregister(this);
    mAllTags = list;
    if (mAllTags)
        mAllTags->registerObserver(this);
    fillDropDown();
}

void TagWidget::setTagLists(const QList<PropertyStringList*>& lists)
{
    for (PropertyStringList* list : std::as_const(mTagLists))
        list->unregister(this);
    mTagLists = lists;
    mTagLists.removeAll(nullptr);
    for (PropertyStringList* list : std::as_const(mTagLists))
        list->registerObserver(this);
    refreshChips();
}

void TagWidget::observedObjectChanged(const Observable* changed)
{
    if (mBulkChange)
        return;
    // An edit of many designs at once (a tag renamed or removed in the tags box, an undo of
    // one) announces every changed list in turn, and each recount goes over the whole
    // selection. The first announcement takes in all of them instead.
    if (dropQueuedAnnouncements()) {
        // The catalog's list may be among the dropped ones; refilling the drop-down clears
        // what the user has typed, so only when its entries are out of date.
        if (mAllTags && !dropDownShows(mAllTags->value()))
            fillDropDown();
        refreshChips();
        return;
    }
    if (mAllTags && changed == mAllTags)
        fillDropDown();
    else
        refreshChips();
}

void TagWidget::observableDestroyed(const Observable* destroyed)
{
    if (mAllTags && destroyed == mAllTags) {
        mAllTags = nullptr;
        return;
    }
    // A design that left the catalog takes its list with it; nothing may touch it afterwards.
    for (qsizetype i = mTagLists.size() - 1; i >= 0; --i) {
        if (static_cast<const Observable*>(mTagLists.at(i)) == destroyed)
            mTagLists.removeAt(i);
    }
}

QHash<QString, int> TagWidget::histogram(const QList<PropertyStringList*>& lists)
{
    QHash<QString, int> counts;
    for (const PropertyStringList* list : lists) {
        for (const QString& tag : list->value())
            ++counts[tag];
    }
    return counts;
}

void TagWidget::refreshChips()
{
    const int n = int(mTagLists.size());
    mField->setEnabled(n > 0);

    const QHash<QString, int> counts = histogram(mTagLists);
    QStringList tags = counts.keys();
    LocaleAwareFunctions::sort(tags);

    qsizetype reused = 0;
    for (const QString& tag : std::as_const(tags)) {
        const TagLabel::MultiSelection state =
            counts.value(tag) == n ? TagLabel::AllFiles : TagLabel::SomeFiles;
        if (reused < mChips.size()) {
            TagLabel* chip = mChips.at(reused);
            chip->setText(tag);
            chip->setMultiSelect(state);
        } else {
            auto* chip = new TagLabel(tag, state, mChipsArea->widget());
            mChipsArea->flowLayout()->addWidget(chip);
            connect(chip, &TagLabel::removeTag, this, &TagWidget::removeTag);
            mChips.append(chip);
        }
        ++reused;
    }
    // The chip whose button is being handled may be among these: it goes once control is
    // back in the event loop.
    while (mChips.size() > reused) {
        TagLabel* chip = mChips.takeLast();
        chip->hide();
        mChipsArea->flowLayout()->removeWidget(chip);
        chip->deleteLater();
    }
}

bool TagWidget::dropDownShows(const QStringList& tags) const
{
    if (mField->count() != tags.size())
        return false;
    for (int i = 0; i < mField->count(); ++i) {
        if (mField->itemText(i) != tags.at(i))
            return false;
    }
    return true;
}

void TagWidget::fillDropDown()
{
    mField->clear();
    if (mAllTags)
        mField->insertItems(0, mAllTags->value());
    mField->clearEditText();
    fitDropDownToEntries();
}

void TagWidget::fitDropDownToEntries()
{
    // The list opens as wide as its longest tag, not only as wide as the field, which the
    // properties box keeps narrow: tags lose no letters there. No wider than the screen.
    QAbstractItemView* view = mField->view();
    int width = view->sizeHintForColumn(0) + 2 * view->frameWidth();
    if (mField->count() > mField->maxVisibleItems())
        width += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    if (const QScreen* screen = mField->screen())
        width = std::min(width, screen->availableGeometry().width());
    view->setMinimumWidth(std::max(width, 0));
}

void TagWidget::beginBulkChange(const QString& undoText)
{
    mBulkChange = true;
    mMacro = mProject->undoStack()->createMacroBlockPtr(undoText, true);
}

void TagWidget::endBulkChange()
{
    mMacro.reset();
    mBulkChange = false;
    fillDropDown();
    refreshChips();
}

void TagWidget::finishEdit()
{
    mField->clearEditText();
    mField->setFocus();
    Q_EMIT ensureVisible(mField);
}

void TagWidget::addPressed()
{
    addTag(mField->currentText());
}

void TagWidget::addTag(const QString& text)
{
    const QString tag = text.trimmed();
    if (tag == IFilterModel::UntaggedFilter) {
        GMessageBox::critical(tr("Error"), tr("Tag name not allowed!"));
        finishEdit();
        return;
    }
    if (tag.isEmpty() || mTagLists.isEmpty()) {
        finishEdit();
        return;
    }

    OnboardingHook::record(
        Contexts::Properties, QStringLiteral("tag assigned"),
        {{QStringLiteral("files"), QString::number(mTagLists.size())},
         {QStringLiteral("newTag"),
          mProject->allTags().contains(tag, Qt::CaseSensitive) ? QStringLiteral("false")
                                                               : QStringLiteral("true")}});
    const QString undoText = tr("add tag '%1'").arg(tag);
    beginBulkChange(undoText);
    for (PropertyStringList* list : std::as_const(mTagLists)) {
        QStringList tags = list->value();
        if (tags.contains(tag, Qt::CaseSensitive))
            continue;
        tags.append(tag);
        list->setValue(tags, undoText);
    }
    mProject->addTag(tag);
    endBulkChange();
    finishEdit();
}

void TagWidget::removeTag(TagLabel* chip)
{
    if (!chip || mTagLists.isEmpty())
        return;
    const QString tag = chip->text();
    OnboardingHook::record(Contexts::Properties, QStringLiteral("tag unassigned"),
                           {{QStringLiteral("files"), QString::number(mTagLists.size())}});
    const QString undoText = tr("remove tag '%1'").arg(tag);
    beginBulkChange(undoText);
    for (PropertyStringList* list : std::as_const(mTagLists)) {
        QStringList tags = list->value();
        tags.removeAll(tag);
        list->setValue(tags, undoText);
    }
    endBulkChange();
}

void TagWidget::updateAddButtonState(const QString& text)
{
    mAddButton->setEnabled(!text.trimmed().isEmpty());
}
