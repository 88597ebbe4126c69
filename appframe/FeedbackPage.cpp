/*
 * Builds one feedback page. It registers the library's resources, then puts a fixed-width
 * illustration from the feedback pictures beside an empty vertical column, which callers fill
 * through contentLayout().
 */
#include "appframe/FeedbackPage.h"

#include "uikit/GSvgPixmap.h"
#include "uikit/GWidgetStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

static void initFeedbackResources()
{
    // Resources of a static library must be registered by hand.
    Q_INIT_RESOURCE(appframe);
}

FeedbackPage::FeedbackPage(QWidget* parent, const QString& icon) : QWidget(parent)
{
    // This runs before the picture is loaded, because the resource path resolves only after the
    // resources are registered.
    initFeedbackResources();
    auto* layout = new QHBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(
        GSvgPixmap(QStringLiteral(":/pvw_tools/feedback/%1").arg(icon), QSize(115, 290)));
    picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->addWidget(picture);
    mContentLayout = new QVBoxLayout();
    layout->addLayout(mContentLayout);
    GWidgetStyles::set(this, &GWidgetStyles::FeedbackPage_Style);
}
