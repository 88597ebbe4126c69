#include "uikit/GToolBar.h"

#include "platform/ColorScheme.h"
#include "platform/NativeToolBar.h"
#include "uikit/GAction.h"

#include <QMainWindow>
#include <QRegularExpression>

GToolBar::GToolBar(const QString& title, QMainWindow* window)
    : mToolBar(new NativeToolBar(title, window))
{
    mToolBar->setAllowsUserCustomization(false);
    if (ColorScheme* scheme = ColorScheme::instance()) {
        QObject::connect(scheme, &ColorScheme::colorSchemeChanged, mToolBar,
                         &NativeToolBar::updateIconImages);
    }
    mToolBar->setIconSize(QSize(24, 24));
}

GToolBar::~GToolBar()
{
    delete mToolBar.data();
}

void GToolBar::showInWindow(QMainWindow* window)
{
    mToolBar->setToolbar(window);
}

void GToolBar::addAction(GAction* action)
{
    const QString label = labelWithoutMnemonicSuffix(action->text());
    if (!label.isNull()) {
        // Qt makes a tooltip that was never set from the text, keeping its "(A)"; the button's
        // tooltip says what its label says instead. A tooltip set on purpose stays.
        const bool derivedToolTip = action->toolTip() == QAction(action->text()).toolTip();
        action->setIconText(label);
        if (derivedToolTip)
            action->setToolTip(label);
    }
    mToolBar->addAction(action);
}

void GToolBar::addSeparator(bool flexible)
{
    if (flexible) {
        mToolBar->addFlexibleSpace();
    } else {
        mToolBar->addSpace();
        mToolBar->addSpace();
    }
}

void GToolBar::setUnifiedTitleAndToolBar(bool unified)
{
    mToolBar->setUnifiedTitleAndToolBar(unified);
}

void GToolBar::setIconSize(const QSize& size)
{
    mToolBar->setIconSize(size);
}

QString GToolBar::labelWithoutMnemonicSuffix(const QString& text)
{
    static const QRegularExpression mnemonicSuffix(QStringLiteral("\\(&[^&)]\\)"));
    if (!mnemonicSuffix.match(text).hasMatch())
        return QString();
    QString label = text;
    label.remove(mnemonicSuffix);
    label.remove(QStringLiteral("..."));
    label.remove(QLatin1Char('&'));
    return label.trimmed();
}
