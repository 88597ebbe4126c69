#pragma once

// The tests of a folder are built into one program (one link, one set of generated files, and
// the compiler reads Qt's headers once for several test files); CTest still runs each test file
// in a process of its own, named on the command line: `<folder>_tests test_foo [QTest args]`.
// A test file ends with QY_TEST_MAIN, QY_TEST_GUILESS_MAIN or QY_TEST_APPLESS_MAIN in place of
// Qt's QTEST_MAIN, QTEST_GUILESS_MAIN or QTEST_APPLESS_MAIN (the application object and the
// test run are set up exactly as Qt's macros do), or has a QY_TEST_MAIN_FUNCTION in place of
// its own main().

#include <QtTest/qtest.h>

namespace qytest {

using RunFunction = int (*)(int argc, char* argv[]);

// Registers the test of a source file under the file's base name ("test_foo"); called by the
// macros below during static initialisation.
bool registerTest(const char* sourceFile, RunFunction run);

} // namespace qytest

#define QY_TEST_RUNNER_(TestObject, ...)                                                       \
    namespace {                                                                                \
    int qyRun##TestObject(int argc, char* argv[])                                              \
    {                                                                                          \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                                \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                      \
        __VA_ARGS__                                                                            \
        TestObject tc;                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                             \
        return QTest::qExec(&tc, argc, argv);                                                  \
    }                                                                                          \
    const bool qyRegistered##TestObject = qytest::registerTest(__FILE__, qyRun##TestObject);   \
    }

#define QY_TEST_MAIN(TestObject) QY_TEST_RUNNER_(TestObject, QTEST_MAIN_SETUP())
#define QY_TEST_GUILESS_MAIN(TestObject)                                                       \
    QY_TEST_RUNNER_(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define QY_TEST_APPLESS_MAIN(TestObject) QY_TEST_RUNNER_(TestObject)

// A test that sets up its application object itself, or runs as a child of itself in some
// mode, writes `QY_TEST_MAIN_FUNCTION(TestFoo) { ... }` where it would write main(), with argc
// and argv as main has them.
#define QY_TEST_MAIN_FUNCTION(TestObject)                                                      \
    static int qyMain##TestObject(int argc, char* argv[]);                                     \
    static const bool qyRegistered##TestObject                                                 \
        = qytest::registerTest(__FILE__, qyMain##TestObject);                                  \
    static int qyMain##TestObject(int argc, char* argv[])
