/*
 * Tests cooperative pause points. A Scope on the current thread sets an interval and a callback,
 * and each PausePoints::whenDue inside it calls the callback once the interval has passed. The
 * cases cover nested scopes, calls made during a pause, other threads and exceptions thrown by the
 * callback. They also cover a sort that calls whenDue between blocks.
 */
#include "foundation/PausePoints.h"
#include "support/main/TestMain.h"

#include <QtTest>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

class TestPausePoints : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pausesOnlyInsideAScope();
    void innerScopeStandsForTheOuterUntilItCloses();
    void workInsideAPauseDoesNotPauseAgain();
    void otherThreadsDoNotPause();
    void pauseThatThrowsLeavesTheScopeUsable();
    void sortOrdersLikeTheStandardSort_data();
    void sortOrdersLikeTheStandardSort();
};

void TestPausePoints::pausesOnlyInsideAScope()
{
    int pauses = 0;
    // No scope is open, so this call does nothing.
    PausePoints::whenDue();
    {
        // A zero interval makes every whenDue inside the scope pause.
        const PausePoints::Scope scope(0ms, [&] { ++pauses; });
        PausePoints::whenDue();
        PausePoints::whenDue();
    }
    QCOMPARE(pauses, 2);
    PausePoints::whenDue();
    QCOMPARE(pauses, 2);

    // The interval counts from the scope's start: work shorter than it never pauses.
    const PausePoints::Scope hourly(1h, [&] { ++pauses; });
    PausePoints::whenDue();
    QCOMPARE(pauses, 2);
}

void TestPausePoints::innerScopeStandsForTheOuterUntilItCloses()
{
    QStringList heard;
    const PausePoints::Scope outer(0ms, [&] { heard << "outer"; });
    {
        const PausePoints::Scope inner(0ms, [&] { heard << "inner"; });
        // Only the inner callback runs while the inner scope is open; the outer one takes over
        // again after it closes.
        PausePoints::whenDue();
    }
    PausePoints::whenDue();
    QCOMPARE(heard, QStringList({"inner", "outer"}));
}

void TestPausePoints::workInsideAPauseDoesNotPauseAgain()
{
    int pauses = 0;
    int nestedPauses = 0;
    const PausePoints::Scope scope(0ms, [&] {
        ++pauses;
        // What an event handled in the pause runs: the same work, and work with a scope of
        // its own.
        PausePoints::whenDue();
        const PausePoints::Scope nested(0ms, [&] { ++nestedPauses; });
        PausePoints::whenDue();
    });
    // One pause; the whenDue calls and the nested scope inside the callback do not pause again.
    PausePoints::whenDue();
    QCOMPARE(pauses, 1);
    QCOMPARE(nestedPauses, 0);
    // Outside the callback, pausing works again.
    PausePoints::whenDue();
    QCOMPARE(pauses, 2);
}

void TestPausePoints::otherThreadsDoNotPause()
{
    int pauses = 0;
    const PausePoints::Scope scope(0ms, [&] { ++pauses; });
    // The scope belongs to the thread that opened it, so the worker's 1000 calls never pause.
    std::thread worker([] {
        for (int i = 0; i < 1000; ++i)
            PausePoints::whenDue();
    });
    worker.join();
    QCOMPARE(pauses, 0);
}

void TestPausePoints::pauseThatThrowsLeavesTheScopeUsable()
{
    int pauses = 0;
    const PausePoints::Scope scope(0ms, [&] {
        if (++pauses == 1)
            throw std::runtime_error("cancelled");
    });
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, PausePoints::whenDue());
    // The scope survives the throw: the next whenDue pauses again, making two.
    PausePoints::whenDue();
    QCOMPARE(pauses, 2);
}

void TestPausePoints::sortOrdersLikeTheStandardSort_data()
{
    // Around the size of the blocks sorted between two pause points.
    constexpr int kBlock = 1 << 15;
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("pausesBetween");
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("one") << 1 << false;
    QTest::newRow("a block less one") << kBlock - 1 << false;
    QTest::newRow("a block") << kBlock << false;
    // 32768 + 1 elements need a second block, the first size at which more than one pause must
    // happen.
    QTest::newRow("a block and one") << kBlock + 1 << true;
    QTest::newRow("three blocks and some") << 3 * kBlock + 17 << true;
    QTest::newRow("eight blocks") << 8 * kBlock << true;
}

void TestPausePoints::sortOrdersLikeTheStandardSort()
{
    QFETCH(int, count);
    QFETCH(bool, pausesBetween);
    // Seeded with the count, so each row sorts the same numbers on every run.
    std::mt19937 random(count);
    // Few distinct values, so that runs of equal ones cross the blocks' borders.
    std::uniform_int_distribution<int> value(0, std::max(1, count / 7));
    std::vector<int> numbers(static_cast<size_t>(count));
    for (int& n : numbers)
        n = value(random);
    std::vector<int> expected = numbers;
    std::sort(expected.begin(), expected.end());

    int pauses = 0;
    const PausePoints::Scope scope(0ms, [&] { ++pauses; });
    PausePoints::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, expected);
    // There is more than one pause exactly when the input spans more than one block.
    QCOMPARE(pauses > 1, pausesBetween);

    std::vector<int> descending = expected;
    PausePoints::sort(descending.begin(), descending.end(), std::greater<>());
    // Sorting with greater must give the ascending result reversed.
    QVERIFY(std::equal(descending.rbegin(), descending.rend(), expected.begin()));
}

QY_TEST_GUILESS_MAIN(TestPausePoints)
#include "test_pause_points.moc"
