#include "browser/SizeFilterPanel.h"

#include "catalog/GlobalSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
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

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(4);
    layout->addStretch(1);
    layout->addWidget(widthLabel);
    //: Short label before the lower bound of the design size (minimum).
    layout->addWidget(new QLabel(text(QT_TRANSLATE_NOOP("SizeFilterPanel", "min")), this));
    layout->addWidget(minWidthCombo);
    //: Short label before the upper bound of the design size (maximum).
    layout->addWidget(new QLabel(text(QT_TRANSLATE_NOOP("SizeFilterPanel", "max")), this));
    layout->addWidget(maxWidthCombo);
    layout->addSpacing(12);
    layout->addWidget(heightLabel);
    layout->addWidget(new QLabel(text(QT_TRANSLATE_NOOP("SizeFilterPanel", "min")), this));
    layout->addWidget(minHeightCombo);
    layout->addWidget(new QLabel(text(QT_TRANSLATE_NOOP("SizeFilterPanel", "max")), this));
    layout->addWidget(maxHeightCombo);
    layout->addSpacing(12);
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
    static const QStringList millimetres = {"90",  "100", "130", "140", "145", "150",
                                            "160", "180", "200", "255", "300", "360"};
    static const QStringList inches = {"3.9", "5.1", "5.5", "5.7",  "5.9",  "6.2", "7",
                                       "7.9", "9.4", "10",  "10.2", "11.8", "14"};
    combo->clear();
    combo->addItem(anyText());
    combo->addItems(mImperial ? inches : millimetres);
    fitToText(combo);
}

double SizeFilterPanel::boundFromCombo(const QComboBox* combo) const
{
    const auto written = mWritten.constFind(combo);
    if (written != mWritten.cend() && written->text == combo->currentText())
        return written->millimetres;
    // Typed numbers come with a decimal comma as often as with a point, whatever the locale.
    QString text = combo->currentText().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok && value >= 0 ? value * unitFactor() : -1;
}

void SizeFilterPanel::setComboValue(QComboBox* combo, double millimetres)
{
    if (millimetres < 0) {
        combo->setCurrentText(anyText());
        mWritten.insert(combo, {combo->currentText(), -1});
        return;
    }
    QString text = QString::number(millimetres / unitFactor(), 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    combo->setCurrentText(text);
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
