#pragma once

#include <QLabel>

// A label whose text wraps at word breaks to the width it is given, and that is as tall as
// those lines. It tells its layout its height as a plain hint, following its width, instead
// of asking the layout for a height per width: a layout with one such item asks it of all its
// items, and the scroll area around the properties box then gives each of them its preferred
// height, the tag chips all their rows.
class WrappedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WrappedLabel(QWidget* parent);

    bool hasHeightForWidth() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize atPresentWidth(QSize hint) const;
};
