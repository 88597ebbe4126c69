#include "browser/NewsArea.h"

#include "browser/BackgroundImportHelpProvider.h"
#include "uikit/GGlobalIgnoreList.h"
#include "uikit/GHelpZone.h"
#include "uikit/IssuesFromWebpageReceiver.h"

#include <QTimer>
#include <QVBoxLayout>

NewsArea::NewsArea(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mHelpZone = new GHelpZone(this, nullptr);
    layout->addWidget(mHelpZone);

    // The zone is connected first, so it has rebuilt itself when the area asks it whether it
    // is empty.
    mNewsReceiver = new IssuesFromWebpageReceiver;
    mHelpZone->addHelpItemProvider(mNewsReceiver);
    connect(mNewsReceiver, &GHelpItemProvider::updateHelpItems, this, &NewsArea::updateVisibility);
    connect(GGlobalIgnoreList::instance(), &GGlobalIgnoreList::ignoredWarningsChanged, this,
            &NewsArea::onIgnoredWarningsChanged);

    mImportProvider = new BackgroundImportHelpProvider;
    mHelpZone->addHelpItemProvider(mImportProvider);
    connect(mImportProvider, &GHelpItemProvider::updateHelpItems, this,
            &NewsArea::updateVisibility);

    mRefreshTimer = new QTimer(this);
    mRefreshTimer->setInterval(kRefreshIntervalMs);
    connect(mRefreshTimer, &QTimer::timeout, this, &NewsArea::fetchNews);
    mRefreshTimer->start();

    hide();
    mImportProvider->seedFromCurrentState();
    QTimer::singleShot(0, this, &NewsArea::fetchNews);
}

void NewsArea::updateVisibility()
{
    setVisible(!mHelpZone->isEmpty());
}

void NewsArea::onIgnoredWarningsChanged()
{
    // A box closed for good counts in the zone until it rebuilds; without the rebuild the
    // area would stay open as an empty strip.
    mHelpZone->updateHelpZone();
    updateVisibility();
}

void NewsArea::fetchNews()
{
    mNewsReceiver->requestNews(QString(), 2);
}
