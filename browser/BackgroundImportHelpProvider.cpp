/*
 * Turns the preview cache's background-work signals into a help notice: a start publishes the
 * single info item under ProviderId, and a finish publishes an empty list under the same id. The
 * connections only see work that starts after construction, so seedFromCurrentState is the call
 * that covers a pass already running.
 */
#include "browser/BackgroundImportHelpProvider.h"

#include "preview/PreviewCache.h"

const QString BackgroundImportHelpProvider::ProviderId = QStringLiteral("backgroundImport");

BackgroundImportHelpProvider::BackgroundImportHelpProvider(QObject* parent)
    : GHelpItemProvider(parent)
{
    PreviewCache* cache = PreviewCache::instance();
    connect(cache, &PreviewCache::previewWorkStarted, this,
            &BackgroundImportHelpProvider::onWorkStarted);
    connect(cache, &PreviewCache::previewWorkFinished, this,
            &BackgroundImportHelpProvider::onWorkFinished);
}

GHelpItem BackgroundImportHelpProvider::infoItem() const
{
    return GHelpItem(GHelpItem::Info, QStringLiteral("backgroundImportRunning"),
                     tr("We're importing your designs \u2014 feel free to start browsing right "
                        "away! Things may feel a little slow until everything is ready, and the "
                        "size filters switch on once all files are imported. You can even close "
                        "the app in the meantime; importing simply picks up again the next time "
                        "you open it."),
                     {}, GHelpItem::IgnoreGlobally);
}

void BackgroundImportHelpProvider::onWorkStarted()
{
    Q_EMIT updateHelpItems(ProviderId, {infoItem()});
}

void BackgroundImportHelpProvider::onWorkFinished()
{
    // Publishing no items for ProviderId takes the notice down again.
    Q_EMIT updateHelpItems(ProviderId, {});
}

void BackgroundImportHelpProvider::seedFromCurrentState()
{
    // Reads the cache's state directly, because a pass begun before the connections were made sent
    // this object no signal.
    if (PreviewCache::instance()->backgroundPassActive())
        onWorkStarted();
}
