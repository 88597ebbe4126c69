#pragma once

#include "catalog/IFile.h"
#include "properties/Observer.h"
#include "uikit/composite/GSideBarBox.h"

#include <QList>

class QTreeWidget;

// The lower box of the right side bar: the thread colours of the one selected design, one row
// per thread entry of its record (swatch, colour name, chart). Empty for no or several
// designs; colours of several designs are never merged. Names and charts too long for the
// box are cut short, with the whole text in their tool tips.
class ColorsBox : public GSideBarBox, public Observer
{
    Q_OBJECT
public:
    explicit ColorsBox(QWidget* parent);
    ~ColorsBox() override;

    void setFiles(const QList<IFilePtr>& files);
    int minimumContentWidth() const;

    void observedObjectChanged(const Observable* changed) override;

    QTreeWidget* list() const { return mList; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void fitColumns();
    int titleWidth(int column) const;
    int cellWidth(const QString& text) const;
    int leastColumnWidth(int column) const;
    static QString undefinedText();

    IFilePtr mFile;
    QTreeWidget* mList;
};
