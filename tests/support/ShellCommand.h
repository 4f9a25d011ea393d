#pragma once

#include <string>

namespace testsupport {

// What a shell command printed on standard output and how it ended.
struct ShellResult {
    int status = -1; // exit code; -1 when it could not run or a signal ended it
    std::string output;
};

// Runs `command` with /bin/sh and waits for it; add " 2>&1" to read its errors too.
ShellResult RunShell(const std::string& command);

} // namespace testsupport
