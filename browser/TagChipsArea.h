#pragma once

#include <QScrollArea>

class FlowLayout;

// The chips of the tag editor, wrapped into rows. It asks for room for every row, takes what
// the properties box has left once its other rows are shown, and scrolls the rows that do not
// fit, so that a design with many tags keeps the tag field below it in view. Two rows stay
// shown however little room is left (the box itself scrolls then).
class TagChipsArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit TagChipsArea(QWidget* parent);

    FlowLayout* flowLayout() const { return mFlow; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int kRowsAlwaysShown = 2;

    // The height of all rows at the area's present width.
    int rowsHeight() const;

    FlowLayout* mFlow;
};
