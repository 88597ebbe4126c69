#include "browser/TagLabel.h"

#include "browser/WidgetStyles.h"
#include "uikit/ElidedLabel.h"
#include "uikit/GWidgetStyles.h"
#include "uikit/WidgetHelper.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>

TagLabel::TagLabel(const QString& text, MultiSelection state, QWidget* parent)
    : QFrame(parent), mRemoveButton(new QToolButton(this)),
      mLabel(new ElidedLabel(text, this, Qt::ElideRight)),
      mRemoveAction(new QAction(QStringLiteral("X"), this)), mState(state)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mLabel, 128);
    layout->addWidget(mRemoveButton, 128);

    mRemoveButton->setDefaultAction(mRemoveAction);
    mRemoveButton->setFocusPolicy(Qt::NoFocus);
    mRemoveButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    mLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(mRemoveAction, &QAction::triggered, this, &TagLabel::removeTriggered);

    applyStyle();
    updateToolTips();
}

void TagLabel::setText(const QString& text)
{
    mLabel->setText(text);
    updateToolTips();
}

QString TagLabel::text() const
{
    return mLabel->text();
}

void TagLabel::setMultiSelect(const MultiSelection& state)
{
    const bool changed = state != mState;
    mState = state;
    if (changed)
        applyStyle();
    updateToolTips();
}

void TagLabel::removeTriggered()
{
    Q_EMIT removeTag(this);
}

void TagLabel::applyStyle()
{
    // The getter reads the state when the registry calls it again after a palette switch.
    QPointer<TagLabel> self(this);
    GWidgetStyles::set(this, [self] {
        return WidgetStyles::TagLabel(!self || self->mState == AllFiles);
    });
}

void TagLabel::updateToolTips()
{
    // A tag name is the user's own text: shown literally inside the rich tooltip.
    // Kept on one line: short as they are, Qt would break them after every word or two.
    const QString name = text().toHtmlEscaped();
    mLabel->setToolTip(WidgetHelper::unwrappedRichToolTip(
        mState == AllFiles
            ? tr("The tag <b>%1</b> is set on all selected files.").arg(name)
            : tr("The tag <b>%1</b> is set on some of the selected files.").arg(name)));
    mRemoveAction->setToolTip(WidgetHelper::unwrappedRichToolTip(
        tr("Remove tag <b>%1</b> from all selected files").arg(name)));
}
