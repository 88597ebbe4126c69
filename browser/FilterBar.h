#pragma once

#include "browser/SizeFilterRange.h"

#include "uikit/GSvgIcon.h"

#include <QSharedPointer>
#include <QWidget>

class IFilterModel;
class Project;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;
class SizeFilterPanel;

// The controls of the filter bar's form.
struct Ui_FilterBarUI
{
    void setupUi(QWidget* bar);

    QVBoxLayout* outerLayout;
    QHBoxLayout* horizontalLayout;
    QLabel* filterLabel;
    QLabel* label;
    QComboBox* fileTypeCombobox;
    QLabel* label_4;
    QLineEdit* searchTextLineEdit;
    QPushButton* sizeFilterButton;
    QToolButton* favoritesButton;
    QToolButton* refreshButton;
};

// The row above the design grid that sets the file type, the search text, favourites only and
// the size range of the filter. The size range applies only while its panel is open; during a
// background import the size controls are disabled.
class FilterBar : public QWidget
{
    Q_OBJECT

public:
    FilterBar(QWidget* parent, QSharedPointer<Project> project, IFilterModel* filter);

    void setTypeFilter(const QString& text);
    void setSearchTextFilter(const QString& text);
    void applySizeRange(const SizeFilterRange& range);
    void toggleSizePanel();
    void applyActiveFilter();
    void updateFileTypes();
    void setSizeFilterEnabled(bool enabled);

    // Onboarding hears of filter actions; those that change with every keystroke or bound wait
    // for a pause, so that one pause gives one record with the last value.
    void installOnboardingTracking();
    void scheduleOnboardingRecord(const QString& action, const QString& details);
    void flushOnboardingRecord();

    const Ui_FilterBarUI& form() const { return ui; }
    SizeFilterPanel* sizePanel() const { return mSizePanel; }
    QTimer* onboardingTimer() const { return mOnboardingTimer; }

public Q_SLOTS:
    void resetFilters();
    void onPreviewWorkStarted();
    void onPreviewWorkFinished();
    void updateSizeButton();

private:
    Ui_FilterBarUI ui;
    IFilterModel* mFilter;
    SizeFilterPanel* mSizePanel;
    SizeFilterRange mAppliedRange;
    SizeFilterRange mLastRecordedRange;
    GSvgIcon mFavoriteOnIcon;
    GSvgIcon mFavoriteOffIcon;
    QTimer* mOnboardingTimer = nullptr;
    QString mPendingAction;
    QString mPendingDetails;
};
