#include "editors/GBitEditor.h"

#include "editors/GBaseValidatingLineEdit.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalMapper>
#include <QToolButton>

#include <cmath>

GBitEditor::GBitEditor(QWidget* parent, int numColumns, int numBits)
    : QWidget(parent), mLayout(new QGridLayout), mNumColumns(numColumns), mNumBits(numBits)
{
    mLayout->setSpacing(1);
    mLayout->setColumnStretch(0, 10);
    setLayout(mLayout);
    mAllMapper = new QSignalMapper(this);
    mNoneMapper = new QSignalMapper(this);
    mInverseMapper = new QSignalMapper(this);
    mBoxMapper = new QSignalMapper(this);
    mHexMapper = new QSignalMapper(this);
    connect(mAllMapper, &QSignalMapper::mappedInt, this, &GBitEditor::allButtonPressed);
    connect(mNoneMapper, &QSignalMapper::mappedInt, this, &GBitEditor::noneButtonPressed);
    connect(mInverseMapper, &QSignalMapper::mappedInt, this, &GBitEditor::inverseButtonPressed);
    connect(mBoxMapper, &QSignalMapper::mappedInt, this, &GBitEditor::bitChanged);
    connect(mHexMapper, &QSignalMapper::mappedInt, this, &GBitEditor::lineEditChanged);
    updateLayout();
}

GBitEditor::~GBitEditor() = default;

void GBitEditor::updateLayout()
{
    auto* header = new QLabel(tr("Bit's name"), this);
    mLayout->addWidget(header, 0, 0);
    mTopLabels.append(header);
    for (int i = 0; i < mNumBits; ++i) {
        auto* edit = new QLineEdit(this);
        edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        mLayout->addWidget(edit, i + 1, 0);
        connect(edit, &QLineEdit::textEdited, this, &GBitEditor::labelEdited);
        mNameEdits.append(edit);
    }
    for (int c = 0; c < mNumColumns; ++c)
        initColumn(c);
    setLabels({});
}

void GBitEditor::addColumn()
{
    initColumn(mNumColumns);
    ++mNumColumns;
}

void GBitEditor::initColumn(int c)
{
    const int b = mNumBits;
    auto* title = new QLabel(QString(), this);
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    title->setAlignment(Qt::AlignCenter);
    mLayout->addWidget(title, 0, c + 1);
    mTopLabels.append(title);
    mLayout->setColumnStretch(c + 1, 5);

    QList<QCheckBox*> boxes;
    for (int k = 0; k < b; ++k) {
        auto* box = new QCheckBox(this);
        mLayout->addWidget(box, k + 1, c + 1, Qt::AlignCenter);
        connect(box, &QCheckBox::clicked, mBoxMapper, qOverload<>(&QSignalMapper::map));
        mBoxMapper->setMapping(box, c);
        boxes.append(box);
    }
    mBoxes.append(boxes);

    //: Caption of the row with each column's value as a hexadecimal number.
    mLayout->addWidget(new QLabel(tr("value (hex)"), this), b + 2, 0);
    auto* hex = new QLineEdit(this);
    setHexEditWidth(hex, b);
    hex->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mLayout->addWidget(hex, b + 2, c + 1);
    connect(hex, &QLineEdit::textEdited, mHexMapper, qOverload<>(&QSignalMapper::map));
    mHexMapper->setMapping(hex, c);
    // Leaving a field that holds no readable value puts the column's value back in it.
    connect(hex, &QLineEdit::editingFinished, this, [this, c] { revertHexEdit(c); });
    mHexEdits.append(hex);

    const char* texts[] = {
        //: Button under a column of bits: sets every bit.
        QT_TR_NOOP("All"),
        //: Button under a column of bits: clears every bit.
        QT_TR_NOOP("None"),
        //: Button under a column of bits: inverts every bit (short for "Invert").
        QT_TR_NOOP("Inv."),
    };
    QSignalMapper* mappers[] = {mAllMapper, mNoneMapper, mInverseMapper};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QToolButton(this);
        button->setText(tr(texts[i]));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        mLayout->addWidget(button, b + 4 + i, c + 1);
        connect(button, &QToolButton::clicked, mappers[i], qOverload<>(&QSignalMapper::map));
        mappers[i]->setMapping(button, c);
    }
}

void GBitEditor::setLabels(QStringList names)
{
    for (int i = 0; i < mNameEdits.size(); ++i)
        mNameEdits[i]->setText(i < names.size() ? names.at(i) : QStringLiteral("bit_%1").arg(i));
}

QStringList GBitEditor::labels() const
{
    QStringList names;
    for (QLineEdit* e : mNameEdits)
        names << e->text();
    return names;
}

void GBitEditor::setColumnLabel(int column, const QString& text)
{
    mTopLabels.at(column + 1)->setText(text);
}

QString GBitEditor::columnLabel(int column) const
{
    return mTopLabels.at(column + 1)->text();
}

QString GBitEditor::hexText(unsigned int value) const
{
    return QStringLiteral("%1").arg(value, mNumBits == 32 ? 8 : 4, 16, QLatin1Char('0'));
}

void GBitEditor::setValue(int column, unsigned int value)
{
    if (getValueFromBoxes(column) == value)
        return;
    setValueInBoxes(column, value);
    mHexEdits.at(column)->setText(hexText(value));
    showHexValid(column, true);
    Q_EMIT valueChanged(column, value);
}

void GBitEditor::setValueInBoxes(int column, unsigned int value)
{
    const QList<QCheckBox*>& boxes = mBoxes.at(column);
    for (int k = 0; k < mNumBits && k < boxes.size(); ++k)
        boxes[k]->setChecked(k < 32 && (value >> k) & 1u);
}

unsigned int GBitEditor::getValueFromBoxes(int column)
{
    unsigned int v = 0;
    const QList<QCheckBox*>& boxes = mBoxes.at(column);
    for (int k = 0; k < boxes.size() && k < 32; ++k)
        if (boxes[k]->checkState() == Qt::Checked)
            v |= 1u << k;
    return v;
}

void GBitEditor::allButtonPressed(int column)
{
    setValue(column, mNumBits == 32 ? 0xFFFFFFFFu : 0xFFFFu);
}

void GBitEditor::noneButtonPressed(int column)
{
    setValue(column, 0);
}

void GBitEditor::inverseButtonPressed(int column)
{
    const unsigned int v = getValueFromBoxes(column);
    setValue(column, mNumBits == 32 ? ~v : (~v & 0xFFFFu));
}

void GBitEditor::bitChanged(int column)
{
    const unsigned int v = getValueFromBoxes(column);
    mHexEdits.at(column)->setText(hexText(v));
    showHexValid(column, true);
    Q_EMIT valueChanged(column, v);
}

void GBitEditor::labelEdited()
{
    Q_EMIT labelsChanged(labels());
}

void GBitEditor::lineEditChanged(int column)
{
    bool ok = false;
    const qulonglong v = mHexEdits.at(column)->text().toULongLong(&ok, 16);
    // Text that is no 32-bit hexadecimal number leaves the value alone; reading it as 0 would
    // wipe every bit on a single stray keystroke.
    if (!ok || v > 0xFFFFFFFFull) {
        showHexValid(column, false);
        return;
    }
    showHexValid(column, true);
    setValueInBoxes(column, unsigned(v));
    Q_EMIT valueChanged(column, unsigned(v));
}

void GBitEditor::revertHexEdit(int column)
{
    bool ok = false;
    const qulonglong v = mHexEdits.at(column)->text().toULongLong(&ok, 16);
    if (ok && v <= 0xFFFFFFFFull)
        return;
    mHexEdits.at(column)->setText(hexText(getValueFromBoxes(column)));
    showHexValid(column, true);
}

void GBitEditor::showHexValid(int column, bool valid)
{
    QLineEdit* edit = mHexEdits.at(column);
    if (valid)
        edit->setPalette(QPalette());
    else
        GBaseValidatingLineEdit::setTextColor(edit, Qt::red);
}

void GBitEditor::setHexEditWidth(QLineEdit* edit, int numBits)
{
    edit->setMaxLength(numBits / 4);
    // One hex digit per four bits, as wide as the narrowest and the widest digit, rounded up
    // so that the digits are not cut by a fraction of a pixel.
    const QFontMetricsF fm(edit->font());
    const auto digitsWidth = [&](const QString& fourDigits) {
        return int(std::ceil(numBits * fm.horizontalAdvance(fourDigits) / 16)) + 6;
    };
    edit->setMinimumWidth(digitsWidth(QStringLiteral("ffff")));
    edit->setMaximumWidth(digitsWidth(QStringLiteral("DDDD")));
}
