#include "properties/GUndoStack.h"

#include "properties/FinishBulkOperationCommand.h"
#include "properties/StartBulkOperationCommand.h"

#include "foundation/GDebug.h"

namespace {

bool isBulkBracket(const QUndoCommand* command)
{
    return dynamic_cast<const StartBulkOperationCommand*>(command)
           || dynamic_cast<const FinishBulkOperationCommand*>(command);
}

// Whether command is hollow once visit has been given every value command within it: a value
// command that has let go of its target, or a macro whose every command but its brackets is
// so. One pass, as a macro may hold a command for each of tens of thousands of designs.
template <typename Visit> bool hollowAfter(QUndoCommand* command, const Visit& visit)
{
    if (auto* generic = dynamic_cast<GenericUndoCommandBase*>(command)) {
        visit(generic);
        return generic->isHollow();
    }
    bool hollowChild = false;
    bool liveChild = false;
    for (int i = 0; i < command->childCount(); ++i) {
        // The stack owns its commands; it hands them out as constant ones only.
        auto* child = const_cast<QUndoCommand*>(command->child(i));
        // Most children are value commands, told from the brackets by the cast that finds them.
        if (auto* generic = dynamic_cast<GenericUndoCommandBase*>(child)) {
            visit(generic);
            (generic->isHollow() ? hollowChild : liveChild) = true;
        } else if (!isBulkBracket(child)) {
            (hollowAfter(child, visit) ? hollowChild : liveChild) = true;
        }
    }
    return hollowChild && !liveChild;
}

bool isHollow(QUndoCommand* command)
{
    return hollowAfter(command, [](GenericUndoCommandBase*) {});
}

// Has every command within command let go of what lies within the departed nodes; whether
// command is hollow then.
bool letGoWithin(QUndoCommand* command, const QSet<const Property*>& departed)
{
    return hollowAfter(command,
                       [&departed](GenericUndoCommandBase* generic) { generic->letGoOf(departed); });
}

} // namespace

// A command is being done or undone: nodes leaving the document leave with it.
class GUndoStack::Step
{
public:
    explicit Step(GUndoStack* stack) : mStack(stack) { ++mStack->mStepDepth; }
    ~Step() { --mStack->mStepDepth; }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

private:
    GUndoStack* mStack;
};

// Tells savedChanged once the outermost change of the stack is over, when the saved state
// differs from what it was when that change began.
class GUndoStack::SavedWatch
{
public:
    explicit SavedWatch(GUndoStack* stack)
        : mStack(stack), mOutermost(!stack->mWatching), mWasSaved(mOutermost && stack->isSaved())
    {
        mStack->mWatching = true;
    }
    ~SavedWatch()
    {
        if (!mOutermost)
            return;
        mStack->mWatching = false;
        const bool saved = mStack->isSaved();
        if (saved != mWasSaved)
            Q_EMIT mStack->savedChanged(saved);
    }
    SavedWatch(const SavedWatch&) = delete;
    SavedWatch& operator=(const SavedWatch&) = delete;

private:
    GUndoStack* mStack;
    bool mOutermost;
    bool mWasSaved;
};

GUndoStack::GUndoStack() : QUndoStack(nullptr) {}

GUndoStack::~GUndoStack() = default;

int GUndoStack::mergeIdFor(const void* address)
{
    return int(quint32(qHash(quintptr(address))));
}

bool GUndoStack::unchangedBetween(int from, int to) const
{
    for (int i = from; i < to; ++i) {
        const auto* cmd = dynamic_cast<const GenericUndoCommandBase*>(command(i));
        if (!cmd || cmd->modifiesDataModel())
            return false;
    }
    return true;
}

bool GUndoStack::isClean() const
{
    if (QUndoStack::isClean())
        return true;
    const int clean = cleanIndex();
    if (clean < 0)
        return false;
    const int current = index();
    return unchangedBetween(qMin(clean, current), qMax(clean, current));
}

bool GUndoStack::isSaved() const
{
    if (mSavedIndex < 0)
        return false;
    const int current = index();
    return unchangedBetween(qMin(mSavedIndex, current), qMax(mSavedIndex, current));
}

void GUndoStack::markSaved()
{
    SavedWatch watch(this);
    // Inside an open macro the document holds part of a step that no index names yet.
    mSavedIndex = mMacroDepth > 0 ? -1 : index();
}

void GUndoStack::markUnsaved()
{
    SavedWatch watch(this);
    mSavedIndex = -1;
}

void GUndoStack::beginMacro(const QString& text)
{
    SavedWatch watch(this);
    // An outermost macro takes the place of the steps that could be redone.
    if (mMacroDepth == 0 && mSavedIndex > index())
        mSavedIndex = -1;
    QUndoStack::beginMacro(text);
    ++mMacroDepth;
}

void GUndoStack::endMacro()
{
    SavedWatch watch(this);
    QUndoStack::endMacro();
    closeMacro();
}

void GUndoStack::closeMacro()
{
    if (mMacroDepth == 0)
        return;
    if (--mMacroDepth > 0 || index() == 0)
        return;
    // What the macro named may have left the document while it was open.
    auto* closed = const_cast<QUndoCommand*>(command(index() - 1));
    if (!isHollow(closed))
        return;
    closed->setObsolete(true);
    dropHollowNeighbours();
    Q_EMIT stepsDropped(1);
}

void GUndoStack::push(QUndoCommand* command)
{
    SavedWatch watch(this);
    const bool outermost = mMacroDepth == 0;
    const int before = index();
    const QUndoCommand* top = outermost && before > 0 ? this->command(before - 1) : nullptr;
    // The push takes the place of the steps that could be redone.
    if (outermost && mSavedIndex > before)
        mSavedIndex = -1;
    // A command merged into the step the document was saved in leaves the saved state behind
    // for good. Qt tells of the merge while it makes it, so the saved state counts as gone
    // from before, and comes back when the command became a step of its own.
    const bool mayMergeIntoSaved = top && before == mSavedIndex && command->id() != -1
                                   && command->id() == top->id();
    if (mayMergeIntoSaved)
        mSavedIndex = -1;
    {
        const Step step(this);
        QUndoStack::push(command);
    }
    const bool merged = top && index() == before && this->command(before - 1) == top;
    if (mayMergeIntoSaved && !merged)
        mSavedIndex = before;
    if (mSavedIndex > count())
        mSavedIndex = -1;
}

void GUndoStack::undo()
{
    SavedWatch watch(this);
    {
        const Step step(this);
        QUndoStack::undo();
    }
    dropHollowNeighbours();
}

void GUndoStack::redo()
{
    SavedWatch watch(this);
    {
        const Step step(this);
        QUndoStack::redo();
    }
    dropHollowNeighbours();
}

void GUndoStack::clear()
{
    SavedWatch watch(this);
    QUndoStack::clear();
    mMacroDepth = 0;
    mSavedIndex = 0;
}

void GUndoStack::dropHollowNeighbours()
{
    if (mMacroDepth > 0)
        return;
    // Qt takes an obsolete command out of the stack, without running it, when it is reached.
    while (index() > 0 && command(index() - 1)->isObsolete()) {
        // The state before the command is the state after it: it changed nothing.
        if (mSavedIndex >= index())
            --mSavedIndex;
        const Step step(this);
        QUndoStack::undo();
    }
    bool droppedAbove = false;
    while (index() < count() && command(index())->isObsolete()) {
        if (mSavedIndex > index())
            --mSavedIndex;
        const Step step(this);
        QUndoStack::redo();
        droppedAbove = true;
    }
    // Taking a command out from above the index tells nobody.
    if (droppedAbove) {
        Q_EMIT canRedoChanged(canRedo());
        Q_EMIT redoTextChanged(redoText());
    }
}

void GUndoStack::letGoOf(const QSet<const Property*>& departed)
{
    if (departed.isEmpty() || count() == 0)
        return;
    SavedWatch watch(this);
    // The outermost macro still open is the last command: it is judged when it closes.
    const int settled = mMacroDepth > 0 ? count() - 1 : count();
    int dropped = 0;
    for (int i = 0; i < count(); ++i) {
        auto* command = const_cast<QUndoCommand*>(this->command(i));
        if (command->isObsolete())
            continue;
        if (letGoWithin(command, departed) && i < settled) {
            command->setObsolete(true);
            ++dropped;
        }
    }
    dropHollowNeighbours();
    if (dropped > 0)
        Q_EMIT stepsDropped(dropped);
}

void GUndoStack::rollbackLastCommand()
{
    SavedWatch watch(this);
    {
        const Step step(this);
        QUndoStack::undo();
    }
    // The rolled-back command goes, and the saved state with it if it lay above.
    if (mSavedIndex > index())
        mSavedIndex = -1;
    auto* nothing = new QUndoCommand(QStringLiteral("nothing"));
    nothing->setObsolete(true);
    QUndoStack::push(nothing);
    // Qt drops the obsolete command together with the step above it without a word: whoever
    // follows the stack's signals (a Redo action) would go on offering the discarded step.
    Q_EMIT canRedoChanged(canRedo());
    Q_EMIT redoTextChanged(redoText());
}

QSharedPointer<GUndoStack::MacroBlock> GUndoStack::createMacroBlockPtr(const QString& text,
                                                                       bool bulk)
{
    return QSharedPointer<MacroBlock>(new MacroBlock(this, text, bulk));
}

void GUndoStack::printStack()
{
    GDebug("GUndoStack", GDebug::Warning) << "-----";
    for (int i = 0; i < index(); ++i) {
        const QUndoCommand* cmd = command(i);
        const QString text = cmd ? cmd->text() : QStringLiteral("<nullptr>");
        GDebug("GUndoStack", GDebug::Warning)
            << i << QStringLiteral("\"%1\"").arg(text).toUtf8().constData();
    }
    GDebug("GUndoStack", GDebug::Warning) << "clean index:" << cleanIndex();
}

GUndoStack::MacroBlock::MacroBlock(GUndoStack* stack, const QString& text, bool bulk)
    : mStack(stack), mBulk(bulk)
{
    mStack->beginMacro(text);
    if (mBulk)
        mStack->QUndoStack::push(new StartBulkOperationCommand);
}

GUndoStack::MacroBlock::~MacroBlock()
{
    SavedWatch watch(mStack);
    if (mBulk)
        mStack->QUndoStack::push(new FinishBulkOperationCommand);
    mStack->QUndoStack::endMacro();

    const int last = mStack->count() - 1;
    const QUndoCommand* macro = last >= 0 ? mStack->command(last) : nullptr;
    const int children = macro ? macro->childCount() : 0;
    const bool onlyBrackets = macro && children == (mBulk ? 2 : 0);
    if (mCancelled || (mRollbackIfEmpty && onlyBrackets)) {
        if (mStack->mMacroDepth > 0)
            --mStack->mMacroDepth;
        mStack->rollbackLastCommand();
        return;
    }
    mStack->closeMacro();
}
