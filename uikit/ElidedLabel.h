#pragma once

#include <QLabel>

// A one-line label that shortens its text with an ellipsis when it does not fit, and then
// offers the whole text, wrapped, as its tooltip.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    ElidedLabel(const QString& text, QWidget* parent = nullptr,
                Qt::TextElideMode mode = Qt::ElideRight);

    // A non-empty tooltip set here is kept; an empty one hands the tooltip back to the label.
    void setToolTip(const QString& text);

    // The text as it is painted at the label's present width: on one line, shortened with an
    // ellipsis where it does not fit.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Breaks text into lines of at most maximum characters at single blanks; a longer word
    // stands alone on its line.
    static QString wrapText(const QString& text, int maximum);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // How far the line reaches above and below its baseline, in whole pixels.
    struct LineExtent
    {
        int above = 0;
        int below = 0;
    };

    QSize hintWithTextWidthLimit(int limit) const;
    LineExtent lineExtent() const;

    QString mLastText;
    // The extent last measured, and the font and text it was measured for.
    mutable LineExtent mExtent;
    mutable QFont mExtentFont;
    mutable QString mExtentText;
    mutable bool mExtentValid = false;
    Qt::TextElideMode mElideMode;
    bool mExplicitToolTip = false;
};
