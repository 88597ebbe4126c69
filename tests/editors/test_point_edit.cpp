/*
 * Tests the point editor, which shows the x and y of a list of PropertyPointF in two spin boxes.
 * init gives each test a fresh project and a description with range -100..100 and three decimals.
 * points creates properties tied to that project, keeps them alive in mOwned and hands the edit
 * raw pointers. A coordinate shared by all selected points is shown, while a differing one leaves
 * its box blank. An edit goes onto the project's undo stack as one command, while refreshing from
 * the properties writes nothing.
 */
#include "editors/PropertyPointFEdit.h"
#include "properties/GProject.h"
#include "properties/GUndoStack.h"
#include "properties/PropertyDescription.h"
#include "properties/PropertyValues.h"
#include "support/main/TestMain.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QtTest>

#include <memory>

class TestPointEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void componentsShowSeparately();
    void changeKeepsOtherCoordinate_data();
    void changeKeepsOtherCoordinate();
    void displayedValuesAreNotWritten();
    void stepFollowsDecimals_data();
    void stepFollowsDecimals();
    void emptyListDisables();
    void survivesItsParent_data();
    void survivesItsParent();

private:
    QList<Property*> points(const QList<QPointF>& values);
    std::unique_ptr<GProject> mProject;
    std::unique_ptr<PropertyDescriptionPointF> mDesc;
    QList<std::shared_ptr<PropertyPointF>> mOwned;
};

void TestPointEdit::init()
{
    mProject = std::make_unique<GProject>();
    mDesc = std::make_unique<PropertyDescriptionPointF>("origin", "Origin", "Where it starts");
    mDesc->setRange(QPointF(-100, -100), QPointF(100, 100));
    mDesc->setDecimals(3);
}

void TestPointEdit::cleanup()
{
    // The properties are released before the project they were built with.
    mOwned.clear();
    mProject.reset();
}

QList<Property*> TestPointEdit::points(const QList<QPointF>& values)
{
    QList<Property*> list;
    for (const QPointF& v : values) {
        // The returned list holds raw pointers, so mOwned must keep each property alive until
        // cleanup.
        mOwned.append(std::make_shared<PropertyPointF>(mProject.get(), v));
        list.append(mOwned.last().get());
    }
    return list;
}

void TestPointEdit::componentsShowSeparately()
{
    QWidget parent;
    PropertyPointFEdit edit(&parent, mDesc.get(), mProject.get());
    QCOMPARE(edit.widget()->toolTip(), QStringLiteral("Where it starts"));
    edit.setProperties(points({QPointF(1, 2), QPointF(1, 3)}));
    edit.updateWidget();
    // x is 1 in both points and is shown; y is 2 and 3, so its box is blank but still enabled.
    QCOMPARE(edit.xSpinBox()->value(), 1.0);
    QVERIFY(!edit.xSpinBox()->text().isEmpty());
    QVERIFY(edit.ySpinBox()->text().isEmpty());
    QVERIFY(edit.xSpinBox()->isEnabled());
    QVERIFY(edit.ySpinBox()->isEnabled());
    // Filling the boxes must not push an undo command.
    QCOMPARE(mProject->undoStack()->count(), 0);
    QCOMPARE(edit.xSpinBox()->minimum(), -100.0);
    QCOMPARE(edit.ySpinBox()->maximum(), 100.0);
}

void TestPointEdit::changeKeepsOtherCoordinate_data()
{
    QTest::addColumn<QList<QPointF>>("start");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<int>("changes");
    QTest::newRow("one") << QList<QPointF>{QPointF(1, 2)} << "'Origin' change" << 1;
    // The second point already has x = 5.125, so setting x to 5.125 changes only two of the three
    // points and the text says (2x).
    QTest::newRow("two of three")
        << QList<QPointF>{QPointF(1, 2), QPointF(5.125, 3), QPointF(7, 4)} << "'Origin' change (2x)" << 2;
    QTest::newRow("three")
        << QList<QPointF>{QPointF(1, 2), QPointF(6, 3), QPointF(7, 4)} << "'Origin' change (3x)" << 3;
}

void TestPointEdit::changeKeepsOtherCoordinate()
{
    QFETCH(QList<QPointF>, start);
    QFETCH(QString, undoText);
    QFETCH(int, changes);
    QWidget parent;
    PropertyPointFEdit edit(&parent, mDesc.get(), mProject.get());
    edit.setProperties(points(start));
    edit.updateWidget();
    edit.xSpinBox()->setValue(5.125);
    GUndoStack* stack = mProject->undoStack();
    // There is one command for the whole edit; its children that carry the same text are counted
    // and must equal the number of points that changed.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->command(0)->text(), undoText);
    int carried = 0;
    for (int i = 0; i < stack->command(0)->childCount(); ++i)
        carried += stack->command(0)->child(i)->text() == undoText;
    QCOMPARE(carried, changes);
    for (int i = 0; i < start.size(); ++i) {
        // Only x moves; each y keeps its starting value.
        QCOMPARE(mOwned.at(i)->value().x(), 5.125);
        QCOMPARE(mOwned.at(i)->value().y(), start.at(i).y());
    }
    // A single undo restores every point.
    stack->undo();
    for (int i = 0; i < start.size(); ++i)
        QCOMPARE(mOwned.at(i)->value(), start.at(i));
}

void TestPointEdit::displayedValuesAreNotWritten()
{
    QWidget parent;
    PropertyPointFEdit edit(&parent, mDesc.get(), mProject.get());
    edit.setProperties(points({QPointF(4, 2), QPointF(4, 9)}));
    edit.updateWidget();
    // The values change without undo, and the next updateWidget must show them.
    mOwned.at(0)->setValueWithoutUndoAndAnnounceChange(QPointF(8, 2));
    mOwned.at(1)->setValueWithoutUndoAndAnnounceChange(QPointF(8, 2));
    edit.updateWidget();
    QCOMPARE(edit.xSpinBox()->value(), 8.0);
    QCOMPARE(edit.ySpinBox()->value(), 2.0);
    QVERIFY(!edit.ySpinBox()->text().isEmpty());
    // Back to the mixed state: the box is cleared, nothing written.
    mOwned.at(1)->setValueWithoutUndoAndAnnounceChange(QPointF(8, 5));
    edit.updateWidget();
    QVERIFY(edit.ySpinBox()->text().isEmpty());
    // Neither refresh wrote the shown values back.
    QCOMPARE(mProject->undoStack()->count(), 0);
}

void TestPointEdit::stepFollowsDecimals_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("step");
    // The rows give a step of 1.0 at three decimals and 0.1 at four and six.
    QTest::newRow("3") << 3 << 1.0;
    QTest::newRow("4") << 4 << 0.1;
    QTest::newRow("6") << 6 << 0.1;
}

void TestPointEdit::stepFollowsDecimals()
{
    QFETCH(int, decimals);
    QFETCH(double, step);
    mDesc->setDecimals(decimals);
    QWidget parent;
    PropertyPointFEdit edit(&parent, mDesc.get(), mProject.get());
    QCOMPARE(edit.xSpinBox()->singleStep(), step);
    QCOMPARE(edit.ySpinBox()->decimals(), decimals);
}

void TestPointEdit::emptyListDisables()
{
    QWidget parent;
    PropertyPointFEdit edit(&parent, mDesc.get(), mProject.get());
    // With no properties both boxes are disabled while the outer widget stays enabled.
    QVERIFY(!edit.xSpinBox()->isEnabled());
    QVERIFY(!edit.ySpinBox()->isEnabled());
    QVERIFY(edit.widget()->isEnabled());
    edit.setProperties(points({QPointF(1, 1)}));
    edit.updateWidget();
    QVERIFY(edit.xSpinBox()->isEnabled());
    // Going back to an empty list disables x again and blanks it.
    edit.setProperties({});
    edit.updateWidget();
    QVERIFY(!edit.xSpinBox()->isEnabled());
    QVERIFY(edit.xSpinBox()->text().isEmpty());
}

void TestPointEdit::survivesItsParent_data()
{
    QTest::addColumn<QList<QPointF>>("values");
    QTest::newRow("nothing selected") << QList<QPointF>{};
    QTest::newRow("one point") << QList<QPointF>{QPointF(1, 2)};
    // Covers no properties, a fully shown point, and one box shown with the other blank.
    QTest::newRow("x shared, y mixed") << QList<QPointF>{QPointF(1, 2), QPointF(1, 3)};
}

void TestPointEdit::survivesItsParent()
{
    QFETCH(QList<QPointF>, values);
    auto parent = std::make_unique<QWidget>();
    PropertyPointFEdit edit(parent.get(), mDesc.get(), mProject.get());
    // The parent takes the rows and the spin boxes in them along when it goes.
    parent.reset();
    edit.setProperties(points(values));
    edit.updateWidget();
    // Once the parent is gone the accessors return null, and setProperties and updateWidget still
    // run without writing anything.
    QVERIFY(edit.widget() == nullptr);
    QVERIFY(edit.xSpinBox() == nullptr);
    QVERIFY(edit.ySpinBox() == nullptr);
    QCOMPARE(mProject->undoStack()->count(), 0);
}

QY_TEST_MAIN(TestPointEdit)
#include "test_point_edit.moc"
