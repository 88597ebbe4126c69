/*
 * Qt test cases for the value property types: unique node ids, how each value type decides that a
 * new value differs from the current one, enum checking and the GFileName value. The tests show
 * that setValue pushes an undo command and notifies observers only when the value differs, and
 * that setValueWithoutUndoAndAnnounceChange notifies without pushing. Doubles compare exactly,
 * with NaN equal to NaN and -0 equal to 0, while points, sizes, rects and polygons compare with a
 * small tolerance.
 */
#include "model_fixture.h"

#include "foundation/Error.h"
#include "properties/GPolygonF.h"
#include "properties/GProject.h"
#include "properties/PropertyDescription.h"
#include "properties/PropertyDescriptionEnum.h"
#include "properties/PropertyEnum.h"
#include "properties/PropertyStruct.h"
#include "properties/PropertyValues.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

class TestPropertyValues : public QObject
{
    Q_OBJECT

private slots:
    // Must stay the first test: it relies on no node having been made in this process.
    void idsStartAtZeroAndAreNeverReused()
    {
        // Ids come from the shared Property::mIdCounter. Destroying first and second does not hand
        // their ids back, so third gets 2 and the counter ends at 3.
        auto first = std::make_unique<PropertyInt>(nullptr, 0);
        auto second = std::make_unique<PropertyInt>(nullptr, 0);
        QCOMPARE(first->uniqueId(), 0);
        QCOMPARE(second->uniqueId(), 1);
        first.reset();
        second.reset();
        PropertyBool third(nullptr, false);
        QCOMPARE(third.uniqueId(), 2);
        QCOMPARE(Property::mIdCounter.load(), 3);
    }

    void idsAreDistinctAcrossThreads()
    {
        const int before = Property::mIdCounter.load();
        QList<int> ids[4];
        QList<QThread*> threads;
        for (auto& list : ids) {
            // Each thread appends to its own list, so the lists need no lock. Each temporary
            // PropertyInt takes one id.
            threads.append(QThread::create([&list] {
                for (int i = 0; i < 500; ++i)
                    list.append(PropertyInt(nullptr, i).uniqueId());
            }));
        }
        for (QThread* t : threads)
            t->start();
        for (QThread* t : threads) {
            t->wait();
            // wait returns only once the thread has finished, so deleting it is done after that.
            delete t;
        }
        QSet<int> all;
        for (const auto& list : ids) {
            for (int id : list)
                all.insert(id);
        }
        // 2000 distinct ids and an advance of exactly 2000 show that no increment was lost or
        // repeated between the threads.
        QCOMPARE(all.size(), 2000);
        QCOMPARE(Property::mIdCounter.load(), before + 2000);
    }

    void doubleEquality_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("next");
        QTest::addColumn<bool>("pushes");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("same") << 1.5 << 1.5 << false;
        // -0 equals 0 and NaN equals NaN, but a difference of 1e-15 counts as a change, and so
        // does NaN against any number.
        QTest::newRow("minus zero") << 0.0 << -0.0 << false;
        QTest::newRow("tiny difference is exact") << 1.0 << 1.0 + 1e-15 << true;
        QTest::newRow("nan over nan") << nan << nan << false;
        QTest::newRow("number over nan") << nan << 2.0 << true;
        QTest::newRow("nan over number") << 2.0 << nan << true;
    }
    void doubleEquality()
    {
        QFETCH(double, current);
        QFETCH(double, next);
        QFETCH(bool, pushes);
        GProject project;
        PropertyDouble p(&project, current);
        RecordingObserver o;
        p.registerObserver(&o);
        p.setValue(next, "edit");
        QCOMPARE(project.undoStack()->count(), pushes ? 1 : 0);
        QCOMPARE(o.changedCount(), pushes ? 1 : 0);
    }

    void pointIsFuzzy_data()
    {
        QTest::addColumn<QPointF>("next");
        QTest::addColumn<bool>("pushes");
        // Offsets of 1e-13 from (1, 0) count as equal and 1e-11 does not. A y of 2e-12 against 0
        // also counts as a change.
        QTest::newRow("within fuzz") << QPointF(1 + 1e-13, 1e-13) << false;
        QTest::newRow("beyond fuzz") << QPointF(1 + 1e-11, 0) << true;
        QTest::newRow("zero against small") << QPointF(1, 2e-12) << true;
    }
    void pointIsFuzzy()
    {
        QFETCH(QPointF, next);
        QFETCH(bool, pushes);
        GProject project;
        PropertyPointF p(&project, QPointF(1, 0));
        p.setValue(next, "move");
        QCOMPARE(project.undoStack()->count(), pushes ? 1 : 0);
    }

    void fuzzyKindsAndExactKinds()
    {
        GProject project;
        PropertySizeF size(&project, QSizeF(2, 3));
        size.setValue(QSizeF(2 + 1e-13, 3), "s");
        PropertyRect rect(&project, QRectF(0, 1, 2, 3));
        rect.setValue(QRectF(1e-13, 1, 2, 3 + 1e-13), "r");
        PropertyPolygon polygon(&project, GPolygonF({QPointF(0, 0), QPointF(1, 1)}));
        polygon.setValue(GPolygonF({QPointF(1e-13, 0), QPointF(1, 1 + 1e-13)}), "p");
        // Offsets of 1e-13 in a size, a rect or a polygon push nothing.
        QCOMPARE(project.undoStack()->count(), 0);

        PropertyVector3D vector(&project, QVector3D(1, 2, 3));
        // The vector compares exactly, so a change in the seventh digit pushes a command.
        vector.setValue(QVector3D(1, 2, 3.0000005f), "v");
        QCOMPARE(project.undoStack()->count(), 1);
        // A polygon with fewer points differs whatever the tolerance.
        polygon.setValue(GPolygonF({QPointF(0, 0)}), "fewer points");
        QCOMPARE(project.undoStack()->count(), 2);
    }

    void stringsCompareByCodeUnits()
    {
        GProject project;
        PropertyString p(&project, QString());
        // A null string and an empty one count as equal, so no command is pushed.
        p.setValue(QStringLiteral(""), "empty");
        QCOMPARE(project.undoStack()->count(), 0);
        p.setValue(QStringLiteral("abc"), "a");
        p.setValue(QStringLiteral("ABC"), "b");
        // Strings differing only in case count as different, so "ABC" replaces "abc".
        QCOMPARE(p.value(), QStringLiteral("ABC"));
    }

    void unchangedValueMakesNothing()
    {
        GProject project;
        PropertyColor p(&project, QColor(Qt::red));
        RecordingObserver o;
        p.registerObserver(&o);
        p.setValue(QColor(Qt::red), "same");
        // An unchanged value is not announced even on the path without undo.
        p.setValueWithoutUndoAndAnnounceChange(QColor(Qt::red));
        QCOMPARE(project.undoStack()->count(), 0);
        QCOMPARE(o.changedCount(), 0);
        p.setValueWithoutUndoAndAnnounceChange(QColor(Qt::blue));
        QCOMPARE(project.undoStack()->count(), 0);
        QCOMPARE(o.changedCount(), 1);
    }

    void valueEqualsNeedsTheSameValueType()
    {
        PropertyInt i(nullptr, 5);
        PropertyUnsignedInt u(nullptr, 5);
        PropertyInt j(nullptr, 5);
        // The same number in a signed and an unsigned property is unequal, because valueEquals
        // needs the same value type.
        QVERIFY(!i.valueEquals(u));
        QVERIFY(i.valueEquals(j));
        PropertyStringList a(nullptr, {"x", "y"});
        PropertyStringList b(nullptr, {"y", "x"});
        PropertyStringList c(nullptr, {"x", "y"});
        // String lists compare in order, so x, y differs from y, x.
        QVERIFY(!a.valueEquals(b));
        QVERIFY(a.valueEquals(c));
        QCOMPARE(a.count(), 2);
        PropertyIntList l(nullptr, {1, 2, 3});
        QCOMPARE(l.count(), 3);
        PropertyFilename f(nullptr, "/a/b"), g(nullptr, "/a/b");
        QVERIFY(f.valueEquals(g));
        QCOMPARE(f.value().path(), QStringLiteral("/a/b"));
    }

    void enumAcceptsOnlyListedElements()
    {
        PropertyDescriptionEnum description("alignment", "Alignment", "", PropertyEnumElement());
        description.addValue("Left", "left");
        description.addValue("Right", "right");
        GProject project;
        PropertyEnum p(&project, &description);
        QCOMPARE(p.description(), &description);

        p.setValue(PropertyEnumElement("Right", "right"), "align");
        QCOMPARE(p.value().elementName(), QStringLiteral("right"));
        QCOMPARE(project.undoStack()->count(), 1);

        try {
            // An element must match a listed one in both parts. Here the first part differs from
            // the listed "Right", so the value is refused, and the value and the undo stack stay
            // as they were.
            p.setValue(PropertyEnumElement("right", "right"), "align");
            QFAIL("expected ErrorTypeConflict");
        } catch (const ErrorTypeConflict& e) {
            QCOMPARE(e.messageTemplate(),
                     QStringLiteral("right (right) is not an element of enum alignment"));
        }
        QCOMPARE(p.value(), PropertyEnumElement("Right", "right"));
        QCOMPARE(project.undoStack()->count(), 1);

        // Readers store whatever their factory made.
        p.setValueWithoutUndoAndAnnounceChange(PropertyEnumElement("x", "y"));
        QCOMPARE(p.value().elementName(), QStringLiteral("y"));
    }

    void enumStartsAtDescriptionDefault()
    {
        PropertyDescriptionEnum description("side", "Side", "", PropertyEnumElement("Top", "top"));
        PropertyEnum p(nullptr, &description);
        QCOMPARE(p.value(), PropertyEnumElement("Top", "top"));
    }

    void enumElementEquality()
    {
        QVERIFY(PropertyEnumElement("a", "b") == PropertyEnumElement("a", "b"));
        QVERIFY(PropertyEnumElement("a", "b") != PropertyEnumElement("A", "b"));
        // Element equality compares both parts, and a default element equals one built from two
        // empty strings.
        QVERIFY(PropertyEnumElement() == PropertyEnumElement("", ""));
    }

    void sortNameDefaultsAndLessThan()
    {
        PropertyInt p(nullptr, 0);
        QVERIFY(p.sortName().isNull());
        // A null sort name sorts before "a" but not before the empty string.
        QVERIFY(p.lessThan("a"));
        QVERIFY(!p.lessThan(""));
        QVERIFY(p.mayOmitWhenDefault());
        QVERIFY(p.isSerialized());
    }

    void fileNameValue()
    {
        GFileName a("/x/a"), b("/x/b");
        QVERIFY(a < b);
        QVERIFY(a != b);
        QVariant v = QVariant::fromValue(a);
        QCOMPARE(v.value<GFileName>(), a);
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << b;
        }
        QDataStream in(bytes);
        GFileName back;
        in >> back;
        QCOMPARE(back, b);
    }
};

QY_TEST_GUILESS_MAIN(TestPropertyValues)
#include "test_property_values.moc"
