#include "properties/GUndoStack.h"

#include "properties/FinishBulkOperationCommand.h"
#include "properties/StartBulkOperationCommand.h"

#include "foundation/GDebug.h"

GUndoStack::GUndoStack() : QUndoStack(nullptr) {}

GUndoStack::~GUndoStack() = default;

int GUndoStack::mergeIdFor(const void* address)
{
    return int(quint32(qHash(quintptr(address))));
}

bool GUndoStack::isClean() const
{
    if (QUndoStack::isClean())
        return true;
    const int clean = cleanIndex();
    if (clean < 0)
        return false;
    const int current = index();
    const int from = qMin(clean, current);
    const int to = qMax(clean, current);
    for (int i = from; i < to; ++i) {
        const auto* cmd = dynamic_cast<const GenericUndoCommandBase*>(command(i));
        if (!cmd || cmd->modifiesDataModel())
            return false;
    }
    return true;
}

void GUndoStack::rollbackLastCommand()
{
    QUndoStack::undo();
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
    mStack->QUndoStack::beginMacro(text);
    if (mBulk)
        mStack->QUndoStack::push(new StartBulkOperationCommand);
}

GUndoStack::MacroBlock::~MacroBlock()
{
    if (mBulk)
        mStack->QUndoStack::push(new FinishBulkOperationCommand);
    mStack->QUndoStack::endMacro();

    const int last = mStack->count() - 1;
    const QUndoCommand* macro = last >= 0 ? mStack->command(last) : nullptr;
    const int children = macro ? macro->childCount() : 0;
    const bool onlyBrackets = macro && children == (mBulk ? 2 : 0);
    if (mCancelled || (mRollbackIfEmpty && onlyBrackets))
        mStack->rollbackLastCommand();
}
