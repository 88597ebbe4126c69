#include "app/UndoRedoActions.h"

#include "properties/GUndoStack.h"
#include "uikit/GAction.h"

#include <QKeySequence>

UndoRedoActions::UndoRedoActions(GUndoStack* stack, QObject* parent)
    : QObject(parent), mStack(stack),
      //: Edit menu entry: takes back the last change of tags, notes, favourites or folders.
      mUndo(new GAction(tr("&Undo"), parent, nullptr)),
      //: Edit menu entry: makes the change taken back by Undo again.
      mRedo(new GAction(tr("&Redo"), parent, nullptr))
{
    mUndo->setObjectName(QStringLiteral("undo"));
    mRedo->setObjectName(QStringLiteral("redo"));
    mUndo->setShortcuts(QKeySequence::Undo);
    mRedo->setShortcuts(QKeySequence::Redo);
    mUndo->setEnabled(mStack->canUndo());
    mRedo->setEnabled(mStack->canRedo());
    connect(mStack, &QUndoStack::canUndoChanged, mUndo, &QAction::setEnabled);
    connect(mStack, &QUndoStack::canRedoChanged, mRedo, &QAction::setEnabled);
    // The stack warns and does nothing when asked for a step it cannot take (inside an open
    // macro, at either end); a trigger from code does not look at the enabled state.
    connect(mUndo, &QAction::triggered, this, [this] {
        if (mStack->canUndo())
            mStack->undo();
    });
    connect(mRedo, &QAction::triggered, this, [this] {
        if (mStack->canRedo())
            mStack->redo();
    });
}
