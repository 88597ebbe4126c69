#pragma once

#include "browser/SizeFilterRange.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

// The second row of the filter bar: lower and upper bounds of width and height, in the units
// the user chose, and whether rotated designs match too.
class SizeFilterPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SizeFilterPanel(QWidget* parent);

    SizeFilterRange range() const;
    // Shows the range without announcing it.
    void setRange(const SizeFilterRange& range);

    // A bound typed or chosen in the box, in millimetres; -1 when it is no number.
    double boundFromCombo(const QComboBox* combo) const;
    void setComboValue(QComboBox* combo, double millimetres);

    static QString anyText();
    // A bound in the user's notation: two decimals at most, without trailing zeros ("3,94" in
    // German, "90" for 90).
    static QString formatBound(double value);
    // A typed bound in the user's notation or with either decimal separator; -1 when it is no
    // number or negative.
    static double parseBound(const QString& text);

public Q_SLOTS:
    // Re-labels and refills the boxes after a change of the units setting; the range stays.
    void updateUnits();

Q_SIGNALS:
    void rangeChanged(const SizeFilterRange& range);

private:
    void buildLayout();
    void populateCombo(QComboBox* combo);
    void fitToText(QComboBox* combo);
    void emitRangeChanged();
    static QLocale boundLocale();
    double unitFactor() const { return mImperial ? 25.4 : 1.0; }

    // What setComboValue wrote into a box: its text and the millimetres behind it. The text is
    // rounded to two decimals in the box's unit; while it stands unchanged the bound is these
    // millimetres, so that switching to inches and back does not move it.
    struct WrittenBound
    {
        QString text;
        double millimetres = -1;
    };

    QComboBox* minWidthCombo;
    QComboBox* maxWidthCombo;
    QComboBox* minHeightCombo;
    QComboBox* maxHeightCombo;
    QLabel* widthLabel;
    QLabel* heightLabel;
    QCheckBox* allowRotatedCheckBox;
    bool mUpdating = false;
    bool mImperial = false;
    QHash<const QComboBox*, WrittenBound> mWritten;
};
