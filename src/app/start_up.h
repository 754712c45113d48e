#pragma once
// The process start: the toolkit, the settings store, the record database,
// then the root, each step finished before the next begins.
#include <QString>
#include <functional>

namespace orrin {

struct StartUpSteps {
    // Each returns an empty text on success or what went wrong.
    std::function<QString()> openSettings;
    std::function<QString()> openRecordDatabase;
    std::function<void()> startRoot;
    // Shows a failure to the user (which file, why).
    std::function<void(const QString &)> reportFailure;
};

// Runs the steps in order; a failing step stops the sequence (the root is
// never started). Returns false when a step failed.
bool runStartUp(const StartUpSteps &steps);

// Hands the calculator modules' pages and actions to the shell: the pages
// the home tiles open and the ship forms' workbook actions. The application
// runs it before the root is built; a test that starts the real root runs
// it as well.
void registerModules();

// The application's main: returns the process exit status.
int runApplication(int argc, char **argv);

}  // namespace orrin
