#include "browser/FilterBar.h"
#include "browser/FilterModel.h"
#include "browser_fixture.h"

#include "support/ComboBoxRoom.h"
#include "support/LongerTexts.h"
#include "support/TempHome.h"
#include "support/main/TestMain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <algorithm>

// The filter bar's groups (filter, type, text, size, favourites, refresh) keep their gaps when
// the bar is as narrow as it can be, with the labels of any language, and the type box keeps
// its entries whole: the search field gives way first.
class TestFilterBarGaps : public QObject
{
    Q_OBJECT

private slots:
    void groupsKeepTheirGapsWhenNarrow_data();
    void groupsKeepTheirGapsWhenNarrow();

private:
    TempHome mHome;
};

void TestFilterBarGaps::groupsKeepTheirGapsWhenNarrow_data()
{
    QTest::addColumn<double>("longer");
    QTest::newRow("as written") << 0.0;
    QTest::newRow("a third longer") << 0.35;
    QTest::newRow("twice as long") << 1.0;
}

void TestFilterBarGaps::groupsKeepTheirGapsWhenNarrow()
{
    QFETCH(double, longer);
    LongerTexts texts(longer);
    CatalogFixture catalog;
    FilterModel filter(catalog.project);
    FilterBar bar(nullptr, catalog.project, &filter);
    bar.resize(bar.minimumSizeHint().width(), 42);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    const Ui_FilterBarUI& ui = bar.form();
    const QList<QPair<QWidget*, QWidget*>> neighbours = {
        {ui.filterLabel, ui.label},
        {ui.fileTypeCombobox, ui.label_4},
        {ui.searchTextLineEdit, ui.sizeFilterButton},
        {ui.sizeFilterButton, ui.favoritesButton},
        {ui.favoritesButton, ui.refreshButton}};
    for (const auto& [left, right] : neighbours) {
        const int gap = right->geometry().left() - left->geometry().right() - 1;
        QVERIFY2(gap >= 10, qPrintable(QStringLiteral("%1 to %2: %3 pixels")
                                           .arg(left->objectName(), right->objectName())
                                           .arg(gap)));
    }
    for (QLabel* label : {ui.filterLabel, ui.label, ui.label_4})
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));

    // The type box shows its longest entry whole: "any" runs long in some languages.
    QComboBox* types = ui.fileTypeCombobox;
    const QString cut = comboBoxCutsAnEntry(types);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

QY_TEST_MAIN(TestFilterBarGaps)
#include "test_filter_bar_gaps.moc"
