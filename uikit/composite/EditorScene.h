#pragma once

#include <QGraphicsScene>

// The base of the scenes an EditorGraphicsView drives; the hooks do nothing here. A drag is
// never accepted by the scene itself.
class EditorScene : public QGraphicsScene
{
    Q_OBJECT
public:
    EditorScene();

    virtual void setEditorSize(const QSize& size);
    virtual void enter();
    virtual void leave();

public Q_SLOTS:
    virtual void scaleFactorChanged(float factor);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
};
