#pragma once

#include <QObject>

class GAction;
class GUndoStack;

// The window's Undo and Redo: they step the catalog's undo stack with the platform's keys and
// are enabled only while there is a step to take (never inside an open macro, where the stack
// refuses to step). Their texts stay plain: the stack's step texts are not written for users.
class UndoRedoActions : public QObject
{
    Q_OBJECT
public:
    // The actions are children of parent, so that its window's shortcuts reach them.
    UndoRedoActions(GUndoStack* stack, QObject* parent);

    GAction* undoAction() const { return mUndo; }
    GAction* redoAction() const { return mRedo; }

private:
    GUndoStack* mStack;
    GAction* mUndo;
    GAction* mRedo;
};
