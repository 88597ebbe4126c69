#include "browser/FilterBar.h"

#include "browser/SizeFilterPanel.h"
#include "browser/WidgetStyles.h"

#include "catalog/GlobalSettings.h"
#include "catalog/IFilterModel.h"
#include "embroidery/EmbroideryIO.h"
#include "foundation/Contexts.h"
#include "foundation/OnboardingHook.h"
#include "preview/PreviewCache.h"
#include "uikit/GWidgetStyles.h"
#include "uikit/TextExtent.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

static void initBrowserIcons()
{
    Q_INIT_RESOURCE(browser_icons);
}

void Ui_FilterBarUI::setupUi(QWidget* bar)
{
    auto text = [](const char* source) {
        return QCoreApplication::translate("FilterBarUI", source);
    };
    // A gap between two groups that grows with the bar but never closes: in a narrow bar
    // (a longer language's labels, a narrow window) the search field gives way instead.
    auto spacer = [](int width) {
        return new QSpacerItem(width, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    };
    bar->setObjectName(QStringLiteral("FilterBarUI"));
    bar->resize(978, 42);
    bar->setWindowTitle(text(QT_TRANSLATE_NOOP("FilterBarUI", "Filter")));
    outerLayout = new QVBoxLayout(bar);
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(10, 2, 10, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(3);
    outerLayout->addLayout(horizontalLayout);

    //: Leading label of the filter bar above the design grid.
    filterLabel = new QLabel(text(QT_TRANSLATE_NOOP("FilterBarUI", "Filter:")), bar);
    filterLabel->setObjectName(QStringLiteral("filterLabel"));
    //: Label of the list of design file types (pes, dst, ...).
    label = new QLabel(text(QT_TRANSLATE_NOOP("FilterBarUI", "Type:")), bar);
    label->setObjectName(QStringLiteral("label"));
    fileTypeCombobox = new QComboBox(bar);
    fileTypeCombobox->setObjectName(QStringLiteral("fileTypeCombobox"));
    // As wide as its longest entry, in whichever language: "any" runs long in some, and a
    // narrow window must not cut it.
    fileTypeCombobox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fileTypeCombobox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    //: Label of the search field: designs whose name contains this text.
    label_4 = new QLabel(text(QT_TRANSLATE_NOOP("FilterBarUI", "Text:")), bar);
    label_4->setObjectName(QStringLiteral("label_4"));
    searchTextLineEdit = new QLineEdit(bar);
    searchTextLineEdit->setObjectName(QStringLiteral("searchTextLineEdit"));
    searchTextLineEdit->setMinimumSize(150, 0);
    sizeFilterButton = new QPushButton(bar);
    sizeFilterButton->setObjectName(QStringLiteral("sizeFilterButton"));
    sizeFilterButton->setCheckable(true);
    sizeFilterButton->setFlat(true);
    favoritesButton = new QToolButton(bar);
    favoritesButton->setObjectName(QStringLiteral("favoritesButton"));
    favoritesButton->setMinimumSize(30, 30);
    favoritesButton->setCheckable(true);
    refreshButton = new QToolButton(bar);
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    refreshButton->setMinimumSize(30, 30);
    // Both buttons show only an icon: the tooltip says what they do.
    //: Tooltip of the star button of the filter bar; it can be switched on and off.
    favoritesButton->setToolTip(text(QT_TRANSLATE_NOOP("FilterBarUI", "Show only favorites")));
    //: Tooltip of the filter bar's refresh button: the grid is filtered anew.
    refreshButton->setToolTip(text(QT_TRANSLATE_NOOP("FilterBarUI", "Refresh the designs shown")));

    horizontalLayout->addWidget(filterLabel);
    horizontalLayout->addItem(spacer(10));
    horizontalLayout->addWidget(label);
    horizontalLayout->addWidget(fileTypeCombobox);
    horizontalLayout->addItem(spacer(10));
    horizontalLayout->addWidget(label_4);
    horizontalLayout->addWidget(searchTextLineEdit, 1);
    horizontalLayout->addItem(spacer(10));
    horizontalLayout->addWidget(sizeFilterButton);
    horizontalLayout->addItem(spacer(10));
    horizontalLayout->addWidget(favoritesButton);
    horizontalLayout->addItem(spacer(30));
    horizontalLayout->addWidget(refreshButton);
}

FilterBar::FilterBar(QWidget* parent, QSharedPointer<Project> project, IFilterModel* filter)
    : QWidget(parent), mFilter(filter),
      mFavoriteOnIcon((initBrowserIcons(), QStringLiteral(":/icons/small_favorite_on.svg"))),
      mFavoriteOffIcon(QStringLiteral(":/icons/small_favorite_off.svg"))
{
    Q_UNUSED(project);
    ui.setupUi(this);
    GWidgetStyles::set(ui.refreshButton, &WidgetStyles::ToolButton_FlatStyle, false);
    GWidgetStyles::set(ui.favoritesButton, &WidgetStyles::ToolButton_FlatStyle, false);
    GWidgetStyles::set(ui.sizeFilterButton, &WidgetStyles::SizeFilterButton, true);
    ui.searchTextLineEdit->setClearButtonEnabled(true);

    mSizePanel = new SizeFilterPanel(this);
    mSizePanel->setObjectName(QStringLiteral("sizeFilterPanel"));
    mSizePanel->hide();
    ui.outerLayout->addWidget(mSizePanel);

    connect(mSizePanel, &SizeFilterPanel::rangeChanged, this,
            [this](const SizeFilterRange& range) { applySizeRange(range); });
    connect(ui.sizeFilterButton, &QPushButton::clicked, this, [this] { toggleSizePanel(); });
    updateSizeButton();
    connect(ui.fileTypeCombobox, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { setTypeFilter(text); });
    connect(ui.searchTextLineEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { setSearchTextFilter(text); });
    connect(ui.favoritesButton, &QToolButton::toggled, mFilter, &IFilterModel::setFavoritesOnly);
    connect(ui.refreshButton, &QToolButton::clicked, mFilter, &IFilterModel::refreshFilter);

    ui.refreshButton->setIcon(GSvgIcon(QStringLiteral(":/icons/small_refresh.svg")));
    ui.favoritesButton->setIcon(mFavoriteOffIcon);
    connect(ui.favoritesButton, &QToolButton::toggled, this, [this](bool checked) {
        ui.favoritesButton->setIcon(checked ? mFavoriteOnIcon : mFavoriteOffIcon);
    });

    QCoreApplication* app = QCoreApplication::instance();
    if (app && app->metaObject()->indexOfSignal("syncGlobalSettings()") >= 0)
        connect(app, SIGNAL(syncGlobalSettings()), this, SLOT(updateSizeButton()));
    connect(mFilter, &IFilterModel::clearAllFilters, this, &FilterBar::resetFilters);
    PreviewCache* cache = PreviewCache::liveInstance();
    if (cache) {
        connect(cache, &PreviewCache::previewWorkStarted, this, &FilterBar::onPreviewWorkStarted);
        connect(cache, &PreviewCache::previewWorkFinished, this, &FilterBar::onPreviewWorkFinished);
    }

    updateFileTypes();
    setSizeFilterEnabled(!(cache && cache->backgroundPassActive()));
    installOnboardingTracking();
}

void FilterBar::installOnboardingTracking()
{
    mOnboardingTimer = new QTimer(this);
    mOnboardingTimer->setSingleShot(true);
    mOnboardingTimer->setInterval(800);
    connect(mOnboardingTimer, &QTimer::timeout, this, &FilterBar::flushOnboardingRecord);

    // Only the user's own choices count, not the changes the bar makes itself.
    connect(ui.fileTypeCombobox, &QComboBox::activated, this, [this] {
        const QString type = ui.fileTypeCombobox->currentText();
        const QString shown = type == SizeFilterPanel::anyText() ? QStringLiteral("all") : type;
        OnboardingHook::record(Contexts::FilterBar, QStringLiteral("file type: ") + shown);
    });
    connect(ui.searchTextLineEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        scheduleOnboardingRecord(QStringLiteral("search text"),
                                 QLatin1Char('\'') + maskUserText(text) + QLatin1Char('\''));
    });
    connect(ui.favoritesButton, &QToolButton::clicked, this, [](bool checked) {
        OnboardingHook::record(Contexts::FilterBar, checked ? QStringLiteral("show favs only")
                                                            : QStringLiteral("clear fav filter"));
    });
    connect(ui.refreshButton, &QToolButton::clicked, this, [] {
        OnboardingHook::record(Contexts::FilterBar, QStringLiteral("clicked 'refresh-filter'"));
    });
}

void FilterBar::scheduleOnboardingRecord(const QString& action, const QString& details)
{
    if (!mOnboardingTimer)
        return;
    if (!mPendingAction.isEmpty() && mPendingAction != action)
        flushOnboardingRecord();
    mPendingAction = action;
    mPendingDetails = details;
    mOnboardingTimer->start();
}

void FilterBar::flushOnboardingRecord()
{
    if (mOnboardingTimer)
        mOnboardingTimer->stop();
    if (mPendingAction.isEmpty())
        return;
    OnboardingHook::record(Contexts::FilterBar,
                           mPendingAction + QStringLiteral(": ") + mPendingDetails);
    mPendingAction.clear();
    mPendingDetails.clear();
}

void FilterBar::setTypeFilter(const QString& text)
{
    mFilter->setFileType(text == SizeFilterPanel::anyText() ? QString() : text);
}

void FilterBar::setSearchTextFilter(const QString& text)
{
    mFilter->setSearchSubstring(text);
}

void FilterBar::applySizeRange(const SizeFilterRange& range)
{
    mAppliedRange = range;
    applyActiveFilter();
}

void FilterBar::toggleSizePanel()
{
    flushOnboardingRecord();
    if (mSizePanel->isHidden()) {
        mSizePanel->setRange(mAppliedRange);
        OnboardingHook::record(Contexts::FilterBar, QStringLiteral("opened size filter"));
        mSizePanel->show();
    } else {
        mSizePanel->hide();
    }
    applyActiveFilter();
}

void FilterBar::applyActiveFilter()
{
    const SizeFilterRange inForce = mSizePanel->isHidden() ? SizeFilterRange() : mAppliedRange;
    mFilter->setDesignSizeRange(inForce.minSize, inForce.maxSize, inForce.allowRotated);
    updateSizeButton();
    if (inForce == mLastRecordedRange)
        return;
    mLastRecordedRange = inForce;
    scheduleOnboardingRecord(QStringLiteral("size filter"), inForce.onboardingText());
}

void FilterBar::updateSizeButton()
{
    //: Button that opens the filter by design size (width and height).
    ui.sizeFilterButton->setText(QCoreApplication::translate("FilterBar", "Size"));
    if (!mSizePanel->isHidden()) {
        ui.sizeFilterButton->setChecked(mAppliedRange.isActive());
        GlobalSettings settings;
        ui.sizeFilterButton->setToolTip(mAppliedRange.tooltipText(settings.imperialUnits()));
    } else {
        ui.sizeFilterButton->setChecked(false);
        ui.sizeFilterButton->setToolTip(QString());
    }
}

void FilterBar::resetFilters()
{
    ui.fileTypeCombobox->setCurrentIndex(0);
    mAppliedRange = SizeFilterRange();
    mSizePanel->setRange(mAppliedRange);
    mSizePanel->hide();
    applyActiveFilter();
    ui.searchTextLineEdit->clear();
    ui.favoritesButton->setChecked(false);
}

void FilterBar::updateFileTypes()
{
    QStringList suffixes;
    for (QString pattern : Embroidery::EmbroideryIO::supportedFormats())
        suffixes.append(pattern.remove(QStringLiteral("*.")));
    std::sort(suffixes.begin(), suffixes.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QComboBox* types = ui.fileTypeCombobox;
    types->clear();
    types->addItem(SizeFilterPanel::anyText());
    types->addItems(suffixes);

    // The box sizes itself from its entries' ink, which can fall a pixel or two short of
    // their advance, and paints the entry in its edit field less a pixel at either side: the
    // longest entry would lose its last letter. It gets room for the whole advance.
    int widest = 0;
    for (int i = 0; i < types->count(); ++i)
        widest = std::max(widest, TextExtent::width(types->font(), types->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(types);
    option.rect = QRect(QPoint(0, 0), types->sizeHint());
    const QRect field = types->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, types);
    types->setMinimumWidth(widest + 2 + option.rect.width() - field.width());
}

void FilterBar::onPreviewWorkStarted()
{
    setSizeFilterEnabled(false);
}

void FilterBar::onPreviewWorkFinished()
{
    ui.sizeFilterButton->setEnabled(true);
    mSizePanel->setEnabled(true);
    updateSizeButton();
}

void FilterBar::setSizeFilterEnabled(bool enabled)
{
    ui.sizeFilterButton->setEnabled(enabled);
    mSizePanel->setEnabled(enabled);
    updateSizeButton();
    if (!enabled)
        ui.sizeFilterButton->setToolTip(
            QCoreApplication::translate("FilterBar", "Available once importing finishes"));
}
