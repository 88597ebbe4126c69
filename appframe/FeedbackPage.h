#pragma once

#include <QString>
#include <QWidget>

class QVBoxLayout;

// One page of the feedback dialog: an illustration on the left and a column of widgets, which
// the dialog fills, on the right.
class FeedbackPage : public QWidget
{
public:
    // icon: the file name of the illustration among the feedback pictures ("bug.svg").
    FeedbackPage(QWidget* parent, const QString& icon);

    QVBoxLayout* contentLayout() const { return mContentLayout; }

private:
    QVBoxLayout* mContentLayout;
};
