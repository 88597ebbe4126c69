#include "properties/GenericUndoCommand.h"

#include "properties/Property.h"

GenericUndoCommandBase::GenericUndoCommandBase(const QString& text, QUndoCommand* parent, int id,
                                               bool modifiesDataModel)
    : QUndoCommand(text, parent), mMergeId(id), mModifiesDataModel(modifiesDataModel)
{
}

GenericUndoCommandBase::~GenericUndoCommandBase() = default;

bool GenericUndoCommandBase::liesWithin(const Property* node,
                                        const QSet<const Property*>& departed)
{
    // The departed nodes have left their parents already, so a node within one of them has it
    // at the top of its chain of parents: one look-up per node, however deep it lies.
    while (const Property* parent = node->parent())
        node = parent;
    return departed.contains(node);
}
