#include "browser/SizeFilterPanel.h"

#include "browser/FlowLayout.h"
#include "catalog/GlobalSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QLocale>

#include <algorithm>

SizeFilterPanel::SizeFilterPanel(QWidget* parent) : QWidget(parent)
{
    buildLayout();
    for (QComboBox* combo : {minWidthCombo, maxWidthCombo, minHeightCombo, maxHeightCombo}) {
        connect(combo, &QComboBox::currentTextChanged, this, [this, combo] {
            fitToText(combo);
            emitRangeChanged();
        });
    }
    connect(allowRotatedCheckBox, &QCheckBox::toggled, this, [this] { emitRangeChanged(); });
    QCoreApplication* app = QCoreApplication::instance();
    if (app && app->metaObject()->indexOfSignal("syncGlobalSettings()") >= 0)
        connect(app, SIGNAL(syncGlobalSettings()), this, SLOT(updateUnits()));
    updateUnits();
}

QString SizeFilterPanel::anyText()
{
    //: First entry of the file-type and size lists: no limit, every value is shown.
    return QCoreApplication::translate("QObject", "any");
}

void SizeFilterPanel::buildLayout()
{
    auto text = [](const char* source) {
        return QCoreApplication::translate("SizeFilterPanel", source);
    };
    auto combo = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(QLatin1String(name));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        // Sized by fitToText, anew with every change of its text or its presets.
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return box;
    };
    minWidthCombo = combo("minWidthCombo");
    maxWidthCombo = combo("maxWidthCombo");
    minHeightCombo = combo("minHeightCombo");
    maxHeightCombo = combo("maxHeightCombo");
    widthLabel = new QLabel(this);
    widthLabel->setObjectName(QStringLiteral("widthLabel"));
    heightLabel = new QLabel(this);
    heightLabel->setObjectName(QStringLiteral("heightLabel"));
    //: Size filter: also count designs that fit when turned by 90 degrees.
    allowRotatedCheckBox =
        new QCheckBox(text(QT_TRANSLATE_NOOP("SizeFilterPanel", "include rotated designs")), this);
    allowRotatedCheckBox->setObjectName(QStringLiteral("allowRotatedCheckBox"));

    // Two groups of bounds and the check box, each kept whole on one line; the panel breaks
    // its line between them where the window is too narrow for all three, as long labels make
    // it in some languages. The groups are layouts of the panel itself, so that a bound that
    // widens its box is laid out at once.
    auto group = [this, &text](const char* name, QLabel* axisLabel, QComboBox* min,
                               QComboBox* max) {
        auto* row = new QHBoxLayout;
        row->setObjectName(QLatin1String(name));
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        row->addWidget(axisLabel);
        //: Short label before the lower bound of the design size (minimum).
        row->addWidget(new QLabel(text(QT_TRANSLATE_NOOP("SizeFilterPanel", "min")), this));
        row->addWidget(min);
        //: Short label before the upper bound of the design size (maximum).
        row->addWidget(new QLabel(text(QT_TRANSLATE_NOOP("SizeFilterPanel", "max")), this));
        row->addWidget(max);
        // Whole or on a line of its own, never squeezed.
        for (int i = 0; i < row->count(); ++i)
            row->itemAt(i)->widget()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return row;
    };
    auto* layout = new FlowLayout(this, 0, 20, 4);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setRowsToTheRight(true);
    layout->addLayout(group("widthGroup", widthLabel, minWidthCombo, maxWidthCombo));
    layout->addLayout(group("heightGroup", heightLabel, minHeightCombo, maxHeightCombo));
    layout->addWidget(allowRotatedCheckBox);
}

void SizeFilterPanel::fitToText(QComboBox* combo)
{
    // Room for as many of the font's "X" as the longest of the presets and the text: a bound
    // such as 3.94 or 100.08, written by the panel or typed, shows whole, and the boxes stay as
    // narrow as their presets otherwise.
    qsizetype characters = combo->currentText().size();
    for (int i = 0; i < combo->count(); ++i)
        characters = std::max(characters, combo->itemText(i).size());
    combo->setMinimumContentsLength(int(characters));
}

void SizeFilterPanel::populateCombo(QComboBox* combo)
{
    // The inch presets are sizes of their own (common hoop sizes), not the millimetres converted.
    static const QList<double> millimetres = {90,  100, 130, 140, 145, 150,
                                              160, 180, 200, 255, 300, 360};
    static const QList<double> inches = {3.9, 5.1, 5.5, 5.7,  5.9,  6.2, 7,
                                         7.9, 9.4, 10,  10.2, 11.8, 14};
    combo->clear();
    combo->addItem(anyText());
    for (double preset : mImperial ? inches : millimetres)
        combo->addItem(formatBound(preset));
    fitToText(combo);
}

QLocale SizeFilterPanel::boundLocale()
{
    // The user's notation, but without group separators: "1.000" would read as one millimetre
    // to many users of a locale that groups with points.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

QString SizeFilterPanel::formatBound(double value)
{
    const QLocale locale = boundLocale();
    QString text = locale.toString(value, 'f', 2);
    const QString point = locale.decimalPoint();
    if (text.contains(point)) {
        const QString zero = locale.zeroDigit();
        while (text.endsWith(zero))
            text.chop(zero.size());
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

double SizeFilterPanel::parseBound(const QString& typed)
{
    const QString text = typed.trimmed();
    bool ok = false;
    double value = boundLocale().toDouble(text, &ok);
    if (!ok) {
        // A decimal point or comma of another notation is understood too: users type both,
        // whatever their language.
        QString plain = text;
        plain.replace(QLatin1Char(','), QLatin1Char('.'));
        value = QLocale::c().toDouble(plain, &ok);
    }
    return ok && value >= 0 ? value : -1;
}

double SizeFilterPanel::boundFromCombo(const QComboBox* combo) const
{
    const auto written = mWritten.constFind(combo);
    if (written != mWritten.cend() && written->text == combo->currentText())
        return written->millimetres;
    const double value = parseBound(combo->currentText());
    return value >= 0 ? value * unitFactor() : -1;
}

void SizeFilterPanel::setComboValue(QComboBox* combo, double millimetres)
{
    if (millimetres < 0) {
        combo->setCurrentText(anyText());
        mWritten.insert(combo, {combo->currentText(), -1});
        return;
    }
    combo->setCurrentText(formatBound(millimetres / unitFactor()));
    mWritten.insert(combo, {combo->currentText(), millimetres});
}

SizeFilterRange SizeFilterPanel::range() const
{
    return SizeFilterRange(QSizeF(boundFromCombo(minWidthCombo), boundFromCombo(minHeightCombo)),
                           QSizeF(boundFromCombo(maxWidthCombo), boundFromCombo(maxHeightCombo)),
                           allowRotatedCheckBox->isChecked());
}

void SizeFilterPanel::setRange(const SizeFilterRange& range)
{
    mUpdating = true;
    setComboValue(minWidthCombo, range.minSize.width());
    setComboValue(maxWidthCombo, range.maxSize.width());
    setComboValue(minHeightCombo, range.minSize.height());
    setComboValue(maxHeightCombo, range.maxSize.height());
    allowRotatedCheckBox->setChecked(range.allowRotated);
    mUpdating = false;
}

void SizeFilterPanel::emitRangeChanged()
{
    if (mUpdating)
        return;
    emit rangeChanged(range());
}

void SizeFilterPanel::updateUnits()
{
    const SizeFilterRange current = range();
    {
        GlobalSettings settings;
        mImperial = settings.imperialUnits();
    }
    mUpdating = true;
    for (QComboBox* combo : {minWidthCombo, maxWidthCombo, minHeightCombo, maxHeightCombo})
        populateCombo(combo);
    setRange(current);
    mUpdating = false;
    //: Unit symbol: inches.
    const QString unit = mImperial ? QCoreApplication::translate("QObject", "in")
                                   : QCoreApplication::translate("QObject", "mm");
    //: %1 is the unit symbol, "mm" or "in".
    widthLabel->setText(QCoreApplication::translate("SizeFilterPanel", "Width (%1):").arg(unit));
    //: %1 is the unit symbol, "mm" or "in".
    heightLabel->setText(QCoreApplication::translate("SizeFilterPanel", "Height (%1):").arg(unit));
}
