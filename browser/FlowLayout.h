#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Places its items left to right and starts a new row when the next item would pass the
// right edge.
class FlowLayout : public QLayout
{
public:
    FlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing);
    FlowLayout(int margin, int hSpacing, int vSpacing);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    // A layout of its own as one item, kept whole on a row.
    void addLayout(QLayout* layout);
    int horizontalSpacing() const;
    int verticalSpacing() const;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // true: each row ends at the right edge instead of starting at the left one.
    void setRowsToTheRight(bool right);
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QLayoutItem* takeAt(int index) override;

private:
    int doLayout(const QRect& rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric metric) const;

    QList<QLayoutItem*> mItems;
    int mHSpace;
    int mVSpace;
    bool mRowsToTheRight = false;
};
