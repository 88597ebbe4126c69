#pragma once

#include <QList>
#include <QScrollArea>

class GSettings;
class GSideBarBox;
class QSplitter;
class QVBoxLayout;

// A scrollable column of sidebar boxes, stacked in a layout or in a splitter, that saves and
// restores which boxes are open and the splitter's sizes.
class GSideBar : public QScrollArea
{
    Q_OBJECT
public:
    GSideBar(QWidget* parent, bool useSplitter);

    void addSideBarBox(GSideBarBox* box);
    // A widget that is not a box; it takes no part in saving and restoring.
    void addWidget(QWidget* widget);
    // Without a splitter only.
    void addStretch();

    // Keys: box object name + "-expanded" (expandable boxes only) and, with a splitter and an
    // object name, the sidebar's object name + "Splitter".
    void saveWidgetState(GSettings& settings) const;
    void restoreWidgetState(const GSettings& settings);

    QSize minimumSizeHint() const override;

    QSplitter* splitter() const { return mSplitter; }
    const QList<GSideBarBox*>& boxes() const { return mBoxes; }

public Q_SLOTS:
    void onScroll(int value);

private:
    QVBoxLayout* mLayout = nullptr;
    QSplitter* mSplitter = nullptr;
    QList<GSideBarBox*> mBoxes;
};
