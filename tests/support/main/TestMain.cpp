#include "support/main/TestMain.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

struct RegisteredTest
{
    std::string name;
    qytest::RunFunction run;
};

std::vector<RegisteredTest>& registry()
{
    static std::vector<RegisteredTest> tests;
    return tests;
}

const RegisteredTest* find(const char* name)
{
    for (const RegisteredTest& test : registry())
        if (test.name == name)
            return &test;
    return nullptr;
}

// Tests that run their own program again as a child (to crash it, kill it or watch it exit)
// start it without arguments; the child runs the same test because the name is passed down.
const char* const kCaseVariable = "QY_TEST_CASE";

} // namespace

bool qytest::registerTest(const char* sourceFile, RunFunction run)
{
    std::string name = sourceFile;
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos)
        name.erase(dot);
    registry().push_back({std::move(name), run});
    return true;
}

int main(int argc, char* argv[])
{
    const RegisteredTest* test = argc > 1 ? find(argv[1]) : nullptr;
    int first = 2;
    if (!test) {
        const char* inherited = std::getenv(kCaseVariable);
        test = inherited ? find(inherited) : nullptr;
        first = 1;
    }
    if (!test) {
        std::fprintf(stderr, "usage: %s TEST [Qt Test arguments]\ntests:", argv[0]);
        for (const RegisteredTest& registered : registry())
            std::fprintf(stderr, " %s", registered.name.c_str());
        std::fputc('\n', stderr);
        return 2;
    }
    setenv(kCaseVariable, test->name.c_str(), 1);

    // The test sees the command line it had as a program of its own: its application name
    // stays "<folder>_test_foo" (Qt takes it from the first argument).
    std::string self = argv[0];
    const auto slash = self.find_last_of('/');
    self.erase(slash == std::string::npos ? 0 : slash + 1);
    self += QY_TEST_LABEL "_" + test->name;
    std::vector<char*> args{self.data()};
    for (int i = first; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    return test->run(int(args.size()) - 1, args.data());
}
