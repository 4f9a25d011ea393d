/*
 * Gathers a command's output through a pipe until it closes, then takes the exit code from pclose;
 * a failed popen returns the default result, status -1.
 */
#include "support/ShellCommand.h"

#include <cstdio>
#include <sys/wait.h>

namespace testsupport {

ShellResult RunShell(const std::string& command) {
    ShellResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return r;
    }
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        r.output += buffer;
    }
    const int raw = pclose(pipe);
    r.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

} // namespace testsupport
