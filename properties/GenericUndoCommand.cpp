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
    for (; node; node = node->parent()) {
        if (departed.contains(node))
            return true;
    }
    return false;
}
