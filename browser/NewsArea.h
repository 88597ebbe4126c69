#pragma once

#include <QWidget>

class BackgroundImportHelpProvider;
class GHelpZone;
class IssuesFromWebpageReceiver;
class QTimer;

// The strip under the design grid with the maker's news and the background-import notice.
// Asks for news right after start and every four hours, and hides itself whenever it has
// nothing to show.
class NewsArea : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRefreshIntervalMs = 14400000;

    explicit NewsArea(QWidget* parent);

    GHelpZone* helpZone() const { return mHelpZone; }
    IssuesFromWebpageReceiver* newsReceiver() const { return mNewsReceiver; }
    BackgroundImportHelpProvider* importProvider() const { return mImportProvider; }
    QTimer* refreshTimer() const { return mRefreshTimer; }

public Q_SLOTS:
    void updateVisibility();
    void fetchNews();

private:
    void onIgnoredWarningsChanged();

    GHelpZone* mHelpZone;
    IssuesFromWebpageReceiver* mNewsReceiver;
    BackgroundImportHelpProvider* mImportProvider;
    QTimer* mRefreshTimer;
};
