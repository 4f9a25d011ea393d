#pragma once

#include "app/HeadlessRunner.h"
#include "app/QaScript.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace apptest {

// QA scripts played by the headless runner, each on a fresh game in a temporary folder.
class ScriptRun : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    std::unique_ptr<app::HeadlessRunner> runner; // the last run, kept for its report
    std::string err;                             // what the last run wrote on its error output

    // The exit status of the run.
    int Run(const std::string& script) {
        app::HeadlessRunner::Settings settings;
        ++_runs;
        settings.dataDir = DataDir();
        std::string error;
        EXPECT_TRUE(app::QaScript::Parse(script, settings.script, error)) << error;
        settings.hasScript = true;
        runner.reset();
        runner = std::make_unique<app::HeadlessRunner>(settings);
        std::ostringstream out;
        const int status = runner->Run(out);
        err = out.str();
        return status;
    }

    // The data folder of the last run.
    std::filesystem::path DataDir() const { return dir / ("run" + std::to_string(_runs)); }

private:
    int _runs = 0;
};

} // namespace apptest
