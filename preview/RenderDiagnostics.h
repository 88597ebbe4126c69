#pragma once

#include <QString>

// The decode-in-progress flag in the settings store that lets the next start notice a crash
// inside a decoder, the counter of crashes no verification scan could explain, and the switch
// that lets chosen files end the process as a decoder crash would. All static, any thread.
class RenderDiagnostics
{
public:
    static const char* const kFlagKey;
    static const char* const kCounterKey;
    // Exit status of a simulated decoder crash.
    static constexpr int kSimulatedCrashStatus = 201;

    // The flag as the previous process left it; read once per process.
    static bool crashedLastRun();
    // Brackets every decode; the flag is stored only when the depth moves between 0 and 1.
    static void beginDecodeWork();
    static void endDecodeWork();
    static void clearCrashFlag();
    // The flag stays set for the rest of this process and is seen by the next start.
    static void keepCrashFlagThisSession();

    static int unexplainedCrashCount();
    static void bumpUnexplainedCrashCount();
    static void resetUnexplainedCrashCount();

    // Ends the process at once when the path is listed in PVW_TEST_RENDER_SIMCRASH.
    static void simulateCrashIfRequested(const QString& path);

    // The flag as a process started now would find it.
    static bool storedFlag();

    // As in a fresh process; the record of decodes this process kept beside the
    // settings goes.
    static void resetForTest();
    // The current number of decodes in progress in this process (diagnostics and tests).
    static int decodeDepth();
};
