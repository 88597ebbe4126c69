/*
 * Declares the framework dialog and its two helpers. Ui_GFrameworkSelector holds pointers to the
 * widgets that setupUi creates inside a given dialog, and the delegate paints the list's section
 * title rows. GFrameworkSelector owns the form and three models and builds the list in its
 * constructor. After the dialog is accepted, it reports the user's choice through
 * selectedFramework and applyDefaultSettingsChecked.
 */
#pragma once

#include <QDialog>
#include <QStyledItemDelegate>

class GFrameworkDescription;
class GTextButton;
class QCheckBox;
class QDialogButtonBox;
class QHBoxLayout;
class QItemSelectionModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QVBoxLayout;

// The form of the framework selector.
class Ui_GFrameworkSelector
{
public:
    // Every pointer stays null until setupUi runs; the widgets belong to the dialog passed to it.
    QHBoxLayout* mainLayout = nullptr;
    QVBoxLayout* rightLayout = nullptr;
    QLabel* selectFrameworkLabel = nullptr;
    QListView* frameworkList = nullptr;
    QLineEdit* filterLineEdit = nullptr;
    QCheckBox* applyDefaultsCheckbox = nullptr;
    QHBoxLayout* rightHorizontalLayout = nullptr;
    GTextButton* createExporterLabel = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    // Creates and lays out the widgets, then calls retranslateUi.
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// Paints the section titles of the framework list as a centred title between two rules.
class GFrameworkListRenderDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A searchable list of target frameworks in three sections (popular, generic, all) from which
// the user picks one to create or convert a project.
class GFrameworkSelector : public QDialog
{
    Q_OBJECT
public:
    // Each list becomes one section, in the given order; a non-empty currentFramework is
    // preselected and turns the dialog into a conversion.
    GFrameworkSelector(QWidget* parent, QList<const GFrameworkDescription*>& popular,
                       QList<const GFrameworkDescription*>& generic,
                       const QList<const GFrameworkDescription*>& all,
                       const QString& currentFramework);
    ~GFrameworkSelector() override;

    // Empty until a row with an identifier is accepted.
    QString selectedFramework() const { return mSelectedFramework; }
    bool applyDefaultSettingsChecked() const;
    void setTitle(const QString& windowTitle, const QString& labelText);

    // Read access to the form, the OK button and the filter proxy, all of which the dialog keeps
    // owning.
    const Ui_GFrameworkSelector& ui() const { return mUi; }
    QPushButton* okButton() const { return mOkButton; }
    QSortFilterProxyModel* filterModel() const { return mFilterModel; }

private Q_SLOTS:
    void createButtonClicked();
    void createExporterClicked();
    void frameworkSelectionChanged();
    void frameworkDoubleClicked(const QModelIndex& index);
    void setFilter(const QString& text);
    void filterFinished();

private:
    void addSection(const QString& title, const QList<const GFrameworkDescription*>& frameworks,
                    bool withoutFilterTexts);
    void addFrameworksToList(const QList<const GFrameworkDescription*>& frameworks,
                             bool withoutFilterTexts);
    void acceptRow(const QModelIndex& proxyIndex);

    Ui_GFrameworkSelector mUi;
    QPushButton* mOkButton = nullptr;
    QString mSelectedFramework;
    // Identifier preselected in the list; empty when there is none.
    QString mCurrentFramework;
    // Created in the constructor without a parent and deleted in the destructor.
    QSortFilterProxyModel* mFilterModel = nullptr;
    QStandardItemModel* mItemModel = nullptr;
    QItemSelectionModel* mSelectionModel = nullptr;
};
