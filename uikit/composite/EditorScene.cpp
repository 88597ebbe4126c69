/*
 * Creates the scene without a parent and gives each EditorScene hook an empty body, so subclasses
 * override only the ones they need.
 */
#include "uikit/composite/EditorScene.h"

#include <QGraphicsSceneDragDropEvent>

EditorScene::EditorScene() : QGraphicsScene(nullptr) {}

void EditorScene::setEditorSize(const QSize&) {}

void EditorScene::enter() {}

void EditorScene::leave() {}

void EditorScene::scaleFactorChanged(float) {}

void EditorScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    QGraphicsScene::dragEnterEvent(event);
    // Runs after the base handler, so the event is left unaccepted whatever the base decided.
    event->ignore();
}
