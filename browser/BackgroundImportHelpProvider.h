#pragma once

#include "uikit/GHelpItemProvider.h"

// The program's own notice while the preview cache imports the library in the background:
// shown from the start of a background fill until it finishes, unless the user closed it once.
class BackgroundImportHelpProvider : public GHelpItemProvider
{
    Q_OBJECT
public:
    static const QString ProviderId;

    explicit BackgroundImportHelpProvider(QObject* parent = nullptr);

    // Shows the notice when a background fill is running at this moment.
    void seedFromCurrentState();
    GHelpItem infoItem() const;

public Q_SLOTS:
    void onWorkStarted();
    void onWorkFinished();
};
