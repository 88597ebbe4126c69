/*
 * Links the tag list and the filter's tag filter in both directions, and turns the title buttons
 * and the list's edit signals into catalog changes made through the controller. A filter change is
 * pushed into the list with mUpdating set, so the selection signal it causes is not recorded as
 * the user's own filter choice. Selections made in the list go straight to the filter and also
 * refresh the rename button and the combine tip. The box observes the catalog's tag list, and
 * every change to it rebuilds the list's rows in locale-aware order. New and renamed names are
 * checked here before the controller is called, and removals ask first when designs carry the
 * tags.
 */
#include "browser/TagsBox.h"

#include "browser/TagListWidget.h"
#include "browser/WidgetStyles.h"

#include "catalog/GlobalSettings.h"
#include "catalog/IFilterModel.h"
#include "catalog/LocaleAwareFunctions.h"
#include "catalog/Project.h"
#include "foundation/Contexts.h"
#include "foundation/OnboardingHook.h"
#include "platform/PlatformTexts.h"
#include "properties/GUndoStack.h"
#include "uikit/GMessageBox.h"
#include "uikit/GSvgIcon.h"
#include "uikit/GWidgetStyles.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Every event from this box goes to the Tags context; details default to none.
void record(const QString& action, const QMap<QString, QString>& details = {})
{
    OnboardingHook::record(Contexts::Tags, action, details);
}

// Reports a click on a title button before the button's own handler runs; with a predicate,
// only the clicks for which it holds.
void trackTitleButton(QAction* action, const QString& name, std::function<bool()> predicate)
{
    // This is connected before createButtons connects the button's own handler, and Qt delivers in
    // connection order, so the click is recorded first. The action is the context object, so the
    // connection ends with it.
    QObject::connect(action, &QAction::triggered, action, [name, predicate] {
        // An empty predicate records every click.
        if (predicate && !predicate())
            return;
        record(QStringLiteral("clicked '") + name + QLatin1Char('\''));
    });
}

// The names of a question, one a line; a long list shows its first nine and an ellipsis.
QString nameLines(const QList<QString>& names)
{
    // Only lists of more than ten are cut: twelve names give nine names plus "..." on ten lines,
    // while exactly ten names are all shown.
    if (names.size() > 10)
        return (names.mid(0, 9) + QList<QString>{QStringLiteral("...")}).join(QLatin1Char('\n'));
    return names.join(QLatin1Char('\n'));
}

// An empty filter is show-all, and a filter whose first entry is the untagged marker is described
// as untagged. A single user tag passes through maskUserText before it is recorded, and several
// tags are reported only as a count.
QString describeTagFilter(const QList<QString>& tags)
{
    if (tags.isEmpty())
        return QStringLiteral("show all");
    if (tags.first() == IFilterModel::UntaggedFilter)
        return QStringLiteral("untagged");
    if (tags.size() == 1)
        return QLatin1Char('\'') + maskUserText(tags.first()) + QLatin1Char('\'');
    return QString::number(tags.size()) + QStringLiteral(" tags");
}

} // namespace

TagsBox::TagsBox(QWidget* parent, const QSharedPointer<Project>& project, IFilterModel* filter)
    //: Title of the side bar box that lists the tags (noun, plural).
    : GSideBarBox(tr("Tags"), parent, TopBorder), mProject(project), mFilter(filter),
      mController(project)
{
    // createTagList must run before createButtons, whose connections need mTagList.
    setExpandable(false);
    createTagList();
    createButtons();

    // mUpdating stays set while the list follows the filter, so the tracking lambda from
    // installOnboardingTracking records nothing for it.
    connect(mFilter, &IFilterModel::tagFilterChanged, mTagList, [this](const QList<QString>& tags) {
        mUpdating = true;
        mTagList->selectTags(tags);
        mUpdating = false;
    });
    connect(mFilter, &IFilterModel::clearAllFilters, this, &TagsBox::clearTagFilter);
    connect(mTagList, &TagListWidget::selectedTagsChanged, mFilter, &IFilterModel::setTags);
    connect(mTagList, &TagListWidget::selectedTagsChanged, this, &TagsBox::onSelectedTagsChanged);
    connect(mTagList, &TagListWidget::removeTags, this, &TagsBox::removeTags);
    // From here on, each change to the catalog's tags goes through observedObjectChanged and
    // rebuilds the rows.
    mProject->allTagsProp()->registerObserver(this);
    installOnboardingTracking();

    // No selection signal has fired yet, so this sets the first state of the rename action and the
    // tip; mRenameAction and mHint both exist by now.
    onSelectedTagsChanged(mTagList->selectedTags());
}

void TagsBox::createTagList()
{
    mTagList = new TagListWidget(this);
    connect(mTagList, &TagListWidget::tagAdded, this, &TagsBox::onTagAdded);
    connect(mTagList, &TagListWidget::tagRenamed, this, &TagsBox::onTagRenamed);
    // mHint is still null here, so the updateCombineHint inside returns at once; the tip gets its
    // first state at 566.
    updateTagListWidget();

    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mTagList);
    createCombineHint(panel);
    updateCombineHint();
    layout->addWidget(mHint);
    setPanel(panel);
    setFocusProxy(mTagList);
}

void TagsBox::createButtons()
{
    // Wraps the member so it can serve as a predicate: remove and rename clicks are recorded only
    // while a real tag is chosen.
    const auto isRealTagSelected = [this] { return this->isRealTagSelected(); };
    const auto addButton = [this](const QString& icon, const QString& text, const QString& name,
                                  std::function<bool()> predicate) {
        auto* action = new QAction(GSvgIcon(icon), text, this);
        trackTitleButton(action, name, std::move(predicate));
        addTitleButton(action);
        return action;
    };

    //: Tooltip of an icon button in the Tags box title: creates a new tag.
    QAction* add = addButton(QStringLiteral(":/icons/small_tag.svg"), tr("Add tag"),
                             QStringLiteral("add-tag"), {});
    connect(add, &QAction::triggered, mTagList, &TagListWidget::startAddingTag);

    mRemoveAction = addButton(QStringLiteral(":/icons/small_trash.svg"), tr("Remove tag"),
                              QStringLiteral("remove-tag"), isRealTagSelected);
    // selectedRealTags leaves out the untagged marker, so only actual tags are passed on; with
    // none chosen, removeTags returns at once.
    connect(mRemoveAction, &QAction::triggered, this,
            [this] { removeTags(mTagList->selectedRealTags()); });

    mRenameAction = addButton(QStringLiteral(":/icons/small_rename.svg"), tr("Rename tag"),
                              QStringLiteral("rename-tag"), isRealTagSelected);
    connect(mRenameAction, &QAction::triggered, mTagList, &TagListWidget::startRenamingTag);

    QAction* unused = addButton(QStringLiteral(":/icons/small_clear_alt.svg"),
                                tr("Remove all unused tags"),
                                QStringLiteral("remove-unused-tags"), {});
    connect(unused, &QAction::triggered, this, &TagsBox::removeUnusedTags);

    //: Tooltip of an icon button in the Tags box title: clears the tag filter.
    QAction* showAll = addButton(QStringLiteral(":/icons/small_all.svg"), tr("Show all"),
                                 QStringLiteral("show-all-tags"), {});
    connect(showAll, &QAction::triggered, this, &TagsBox::clearTagFilter);
}

int TagsBox::minimumContentWidth() const
{
    return mTagList->minimumContentWidth();
}

bool TagsBox::isRealTagSelected() const
{
    return !mTagList->selectedRealTags().isEmpty();
}

void TagsBox::onSelectedTagsChanged(const QList<QString>& tags)
{
    QList<QString> real = tags;
    real.removeAll(IFilterModel::UntaggedFilter);
    // Renaming needs exactly one real tag. For example, choosing untagged plus "red" leaves one
    // name and enables the action, while two real tags disable it.
    mRenameAction->setEnabled(real.size() == 1);
    updateCombineHint();
}

void TagsBox::observedObjectChanged(const Observable*)
{
    updateTagListWidget();
}

void TagsBox::updateTagListWidget()
{
    QStringList tags = mProject->allTags();
    LocaleAwareFunctions::sort(tags);
    // Replacing the rows can change the selection; mUpdating keeps that from being recorded as a
    // user filter choice.
    mUpdating = true;
    mTagList->setTags(tags);
    mUpdating = false;
    updateCombineHint();
    recordOnboardingTagCount();
}

void TagsBox::clearTagFilter()
{
    mFilter->setTags({});
}

bool TagsBox::checkNewTagName(const QString& name)
{
    QString reason;
    QString message;
    // The order of the checks decides the message: empty first, then the reserved untagged marker,
    // then a name the catalog already holds. Each rejection is recorded with its reason and shown
    // in an error box.
    if (name.isEmpty()) {
        reason = QStringLiteral("empty");
        message = tr("Empty tag name not allowed!");
    } else if (name == IFilterModel::UntaggedFilter) {
        reason = QStringLiteral("reserved");
        message = tr("Tag name not allowed!");
    } else if (mProject->allTags().contains(name)) {
        reason = QStringLiteral("duplicate");
        message = tr("Tag with this name already exists!");
    } else {
        return true;
    }
    record(QStringLiteral("tag name rejected"), {{QStringLiteral("reason"), reason}});
    GMessageBox::critical(tr("Error"), message);
    return false;
}

void TagsBox::onTagAdded(const QString& name)
{
    if (!checkNewTagName(name)) {
        // Rebuilding the rows from the catalog drops whatever the inline editor left in the list
        // under the rejected name.
        updateTagListWidget();
        return;
    }
    record(QStringLiteral("tag added"));
    mController.addTag(name);
}

void TagsBox::onTagRenamed(const QString& oldName, const QString& newName)
{
    if (!checkNewTagName(newName)) {
        updateTagListWidget();
        return;
    }
    record(QStringLiteral("tag renamed"));
    // The filter is copied before the rename. The macro's scope makes the rename one undo step
    // called "rename tag", and that step is closed before the filter is touched.
    QList<QString> tagFilter = mFilter->tagFilter();
    {
        auto macro = mProject->undoStack()->createMacroBlock(tr("rename tag"), true);
        mController.renameTag(oldName, newName);
    }
    // The new name takes the old one's place in the filter, so the same designs stay shown and the
    // order of the filter is kept.
    const qsizetype at = tagFilter.indexOf(oldName);
    if (at >= 0) {
        tagFilter[at] = newName;
        mFilter->setTags(tagFilter);
    }
}

void TagsBox::removeTags(const QList<QString>& names)
{
    if (names.isEmpty())
        return;
    const int files = mController.countFilesWithAnyTag(names);
    QMap<QString, QString> details{{QStringLiteral("files"), QString::number(files)}};
    // Removing several tags always asks and lists their names. A single tag asks only when designs
    // carry it, and a single unused tag is removed without a question.
    if (names.size() > 1) {
        details.insert(QStringLiteral("tags"), QString::number(names.size()));
        QString informative = nameLines(names);
        if (files > 0)
            informative += QStringLiteral("\n\n")
                           + tr("The selected tags are attached to %Ln files and will also be "
                                "removed from them.",
                                nullptr, files);
        if (GMessageBox::question(tr("Delete %Ln tags?", nullptr, int(names.size())), informative)
            != QMessageBox::Yes) {
            record(QStringLiteral("tags removal cancelled"), details);
            return;
        }
    } else if (files > 0) {
        if (GMessageBox::question(tr("This tag is attached to %Ln files", nullptr, files),
                                  tr("Deleting the tag will also remove it from these files. "
                                     "Continue?"))
            != QMessageBox::Yes) {
            record(QStringLiteral("tag removal cancelled"), details);
            return;
        }
    }
    const QList<QString> tagFilter = mFilter->tagFilter();
    // If any removed tag was part of the filter, the whole filter is cleared rather than only
    // those names.
    const bool filtered = std::any_of(names.cbegin(), names.cend(),
                                      [&](const QString& name) { return tagFilter.contains(name); });
    record(names.size() > 1 ? QStringLiteral("tags removed") : QStringLiteral("tag removed"),
           details);
    mController.removeTags(names);
    if (filtered)
        mFilter->setTags({});
}

void TagsBox::removeUnusedTags()
{
    const QList<QString> unused = mController.unusedTags();
    if (unused.isEmpty()) {
        record(QStringLiteral("no unused tags to remove"));
        return;
    }
    const QMap<QString, QString> details{{QStringLiteral("tags"), QString::number(unused.size())}};
    if (GMessageBox::question(tr("Delete %Ln unused tags?", nullptr, int(unused.size())),
                              nameLines(unused))
        != QMessageBox::Yes) {
        record(QStringLiteral("unused tag removal cancelled"), details);
        return;
    }
    record(QStringLiteral("unused tags removed"), details);
    // The filter is cleared after every confirmed removal, whether or not a removed tag was
    // chosen.
    mController.removeUnusedTagsFromGlobalList();
    mFilter->setTags({});
}

void TagsBox::createCombineHint(QWidget* parent)
{
    mHint = new QWidget(parent);
    mHint->setObjectName(QStringLiteral("combineHint"));
    mHint->setAttribute(Qt::WA_StyledBackground);
    mHint->setStyleSheet(QStringLiteral(
        "#combineHint { background: palette(window); border-top: 1px solid palette(mid); }"));

    //: Tip under the tag list; %1 is the click that adds to a selection ("Ctrl-click").
    mHintLabel = new QLabel(tr("%1 to combine tags").arg(PlatformTexts::addToSelectionClick()),
                            mHint);
    mHintLabel->setWordWrap(true);
    mHintLabel->setStyleSheet(WidgetStyles::HintFootnote());

    mHintClose = new QToolButton(mHint);
    mHintClose->setIcon(GSvgIcon(QStringLiteral(":/icons/small_clear.svg")));
    mHintClose->setIconSize(QSize(12, 12));
    mHintClose->setToolTip(tr("Hide this tip"));
    GWidgetStyles::set(mHintClose, &WidgetStyles::ToolButton_FlatStyle, false);
    connect(mHintClose, &QToolButton::clicked, this, [this] {
        // The dismissal is stored in GlobalSettings, which updateCombineHint reads, so the tip
        // stays hidden as long as that setting holds.
        GlobalSettings().dismissTagCombineHint();
        updateCombineHint();
    });

    auto* layout = new QHBoxLayout(mHint);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(mHintLabel, 1);
    layout->addWidget(mHintClose, 0, Qt::AlignTop);
}

void TagsBox::updateCombineHint()
{
    if (!mHint)
        return;
    // Combining needs something to combine. With only one tag in the catalog, or no real tag
    // chosen, the tip stays hidden.
    const bool visible = !mTagList->selectedRealTags().isEmpty()
                         && mProject->allTags().size() >= 2
                         && !GlobalSettings().tagCombineHintDismissed();
    setWidgetVisible(mHint, visible);
}

void TagsBox::recordOnboardingTagCount()
{
    const int count = int(mProject->allTags().size());
    // mLastRecordedTagCount starts at -1, so the first call always records. After that, only a
    // change in the count is recorded, so a rename that keeps the count records nothing.
    if (count == mLastRecordedTagCount)
        return;
    mLastRecordedTagCount = count;
    record(QStringLiteral("tag list updated"), {{QStringLiteral("tags"), QString::number(count)}});
}

void TagsBox::installOnboardingTracking()
{
    connect(mTagList, &TagListWidget::selectedTagsChanged, this, [this](const QList<QString>& tags) {
        if (!mUpdating)
            record(QStringLiteral("tag filter: ") + describeTagFilter(tags));
    });
}
