#include "editors/PropertyTreeViewItem.h"
#include "editors/PropertyTreeViewModel.h"
#include "editors/PropertyTreeViewContent.h"
#include "properties/PropertyList.h"
#include "properties/GProject.h"
#include "properties/PropertyValues.h"
#include "support/main/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Shows under the root its two plain children and then the list; list elements have no children.
class TestContent : public PropertyTreeViewContent
{
public:
    Property* root = nullptr;
    QList<Property*> rootChildren;
    QList<Property*> childProperties(const Property* p) const override
    {
        return p == root ? rootChildren : QList<Property*>{};
    }
    QVariant displayData(const Property* p, Qt::ItemDataRole role) const override
    {
        auto* s = dynamic_cast<const PropertyString*>(p);
        return role == Qt::DisplayRole && s ? QVariant(s->value()) : QVariant();
    }
    void itemCreated(Property*, PropertyTreeViewItem*) const override {}
    // Only the second root child, which init sets to mPlainA, is read-only. A missing index yields
    // a null pointer, so every other property counts as editable.
    bool isEditable(const Property* p) const override { return p != rootChildren.value(1); }
};
} // namespace

class TestPropertyTreeModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void rowsInGroupOrder();
    void listChanges_data();
    void listChanges();
    void renamesOnSubmit();
    void flagsAndEdges();
    void newRootResets();

private:
    void setList(const QString& order);
    QStringList rows() const;

    std::unique_ptr<GProject> mProject;
    std::unique_ptr<PropertyString> mRoot;
    std::unique_ptr<PropertyString> mPlainA, mPlainB;
    std::unique_ptr<PropertyList> mList;
    // Maps each letter to a shared string property holding that letter. setList builds list
    // contents from a string of letters, reusing the same element objects across lists.
    QHash<QChar, QSharedPointer<Property>> mElements;
    TestContent mContent;
    std::unique_ptr<PropertyTreeViewModel> mModel;
};

void TestPropertyTreeModel::init()
{
    mProject = std::make_unique<GProject>();
    mRoot = std::make_unique<PropertyString>(mProject.get(), "root");
    mPlainA = std::make_unique<PropertyString>(mProject.get(), "A");
    mPlainB = std::make_unique<PropertyString>(mProject.get(), "B");
    mList = std::make_unique<PropertyList>(mProject.get(), false, "item");
    for (QChar c : QStringLiteral("abcxyz"))
        mElements.insert(c, QSharedPointer<Property>(new PropertyString(mProject.get(), c)));
    setList("abc");
    mContent.root = mRoot.get();
    // The list is named first, yet its rows come after the plain children.
    mContent.rootChildren = {mList.get(), mPlainA.get(), mPlainB.get()};
    mModel = std::make_unique<PropertyTreeViewModel>(&mContent);
    mModel->setRootNode(mRoot.get());
    // The tester is parented to the model, so it goes away when cleanup resets the model.
    new QAbstractItemModelTester(mModel.get(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                 mModel.get());
}

void TestPropertyTreeModel::cleanup()
{
    // The model goes first, then the list and its elements, the plain properties, the root, and
    // last the project they were all created with.
    mModel.reset();
    mList.reset();
    mElements.clear();
    mPlainA.reset();
    mPlainB.reset();
    mRoot.reset();
    mProject.reset();
}

// Replaces the list contents without an undo step but announces the change, which is what drives
// the model's row signals.
void TestPropertyTreeModel::setList(const QString& order)
{
    PropertyList::Items items;
    for (QChar c : order)
        items.append(mElements.value(c));
    mList->setValueWithoutUndoAndAnnounceChange(items);
}

// Collects the display text of each top-level row in order.
QStringList TestPropertyTreeModel::rows() const
{
    QStringList r;
    for (int i = 0; i < mModel->rowCount(); ++i)
        r << mModel->index(i, 0).data().toString();
    return r;
}

void TestPropertyTreeModel::rowsInGroupOrder()
{
    // The plain rows A and B come first, even though the list is named first among the root's
    // children. List elements start at row 2, so b sits at row 3 with the invisible root as its
    // parent.
    QCOMPARE(rows(), (QStringList{"A", "B", "a", "b", "c"}));
    QCOMPARE(mModel->indexOfProperty(mElements.value('b').data()).row(), 3);
    QVERIFY(!mModel->parent(mModel->index(3, 0)).isValid());
}

// List element i is model row i+2. For example, c at row 4 moving to the front is "move 4 to 2",
// and a moving to the end names destination 5, one past the last row in Qt's move convention.
// Replacing b removes row 3 and inserts a new row 3. Emptying the list removes rows 2-4 in one
// block, and filling an empty list inserts rows 2-4.
void TestPropertyTreeModel::listChanges_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("announced");
    QTest::newRow("last to front") << "abc" << "cab" << "move 4 to 2";
    QTest::newRow("first to end") << "abc" << "bca" << "move 2 to 5";
    QTest::newRow("neighbours") << "abc" << "bac" << "move 3 to 2";
    QTest::newRow("replace middle") << "abc" << "axc" << "remove 3-3 insert 3-3";
    QTest::newRow("append") << "abc" << "abcx" << "insert 5-5";
    QTest::newRow("remove last") << "abc" << "ab" << "remove 4-4";
    QTest::newRow("empty") << "abc" << "" << "remove 2-4";
    QTest::newRow("fill") << "" << "xyz" << "insert 2-4";
}

void TestPropertyTreeModel::listChanges()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, announced);
    setList(before);
    QStringList seen;
    connect(mModel.get(), &QAbstractItemModel::rowsMoved, this,
            [&](const QModelIndex&, int s, int, const QModelIndex&, int d) {
                seen << QStringLiteral("move %1 to %2").arg(s).arg(d);
            });
    connect(mModel.get(), &QAbstractItemModel::rowsRemoved, this,
            [&](const QModelIndex&, int f, int l) { seen << QStringLiteral("remove %1-%2").arg(f).arg(l); });
    connect(mModel.get(), &QAbstractItemModel::rowsInserted, this,
            [&](const QModelIndex&, int f, int l) { seen << QStringLiteral("insert %1-%2").arg(f).arg(l); });
    // A persistent index on plain row B must stay at row 1, since every list change happens after
    // it.
    QPersistentModelIndex plain = mModel->index(1, 0);
    setList(after);
    QCOMPARE(seen.join(QLatin1Char(' ')), announced);
    QStringList expected{"A", "B"};
    for (QChar c : after)
        expected << c;
    QCOMPARE(rows(), expected);
    QCOMPARE(plain.row(), 1);
}

// Only b's EditRole rename on a list row is reported, and only at submit. c's UserRole edit, whose
// row is removed before submit, and the edit on plain row 0 report nothing, though setData accepts
// all three. A second submit reports nothing more, so reported renames are cleared.
void TestPropertyTreeModel::renamesOnSubmit()
{
    QList<QPair<Property*, QString>> spy;
    connect(mModel.get(), &PropertyTreeViewModel::rename, this,
            [&](Property* p, const QString& name) { spy.append({p, name}); });
    const QModelIndex b = mModel->index(3, 0);
    const QModelIndex c = mModel->index(4, 0);
    const QModelIndex plain = mModel->index(0, 0);
    QVERIFY(mModel->setData(c, "C", Qt::UserRole));
    QVERIFY(mModel->setData(b, "B2", Qt::EditRole));
    QVERIFY(mModel->setData(plain, "no parent", Qt::EditRole));
    QVERIFY(!mModel->setData(QModelIndex(), "x", Qt::EditRole));
    QCOMPARE(spy.count(), 0);
    setList("ab"); // c's row is gone before the submit
    QVERIFY(mModel->submit());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first, mElements.value('b').data());
    QCOMPARE(spy.first().second, QStringLiteral("B2"));
    QVERIFY(mModel->submit());
    QCOMPARE(spy.count(), 1);
}

// Row 0 is A, which TestContent makes read-only, while row 2 is an editable element. Row 5 is past
// the five rows and row -1 is invalid. A model that was never given a root has no rows.
void TestPropertyTreeModel::flagsAndEdges()
{
    QVERIFY(!(mModel->flags(mModel->index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(mModel->flags(mModel->index(2, 0)) & Qt::ItemIsEditable);
    QCOMPARE(mModel->flags(QModelIndex()), Qt::NoItemFlags);
    QVERIFY(!mModel->index(5, 0).isValid());
    QVERIFY(!mModel->index(-1, 0).isValid());
    PropertyTreeViewModel empty(&mContent);
    QCOMPARE(empty.rowCount(), 0);
    QVERIFY(!empty.index(0, 0).isValid());
}

// Setting another root resets the model once and invalidates old persistent indexes. TestContent
// gives that root no children, so it shows zero rows. Switching back rebuilds the same five rows.
void TestPropertyTreeModel::newRootResets()
{
    QSignalSpy reset(mModel.get(), &QAbstractItemModel::modelReset);
    QPersistentModelIndex old = mModel->index(3, 0);
    PropertyString other(mProject.get(), "other");
    mModel->setRootNode(&other);
    QCOMPARE(reset.count(), 1);
    QVERIFY(!old.isValid());
    QCOMPARE(mModel->rowCount(), 0);
    mModel->setRootNode(mRoot.get());
    QCOMPARE(rows(), (QStringList{"A", "B", "a", "b", "c"}));
    // The item index names the new tree's items.
    QCOMPARE(mModel->indexOfProperty(mPlainB.get()).row(), 1);
}

QY_TEST_MAIN(TestPropertyTreeModel)
#include "test_property_tree_model.moc"
