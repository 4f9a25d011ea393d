/*
 * Forks a child to run a function and turns its end into one number; the destructor kills and
 * reaps a child that was not waited for.
 */
#include "support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

ChildProcess::ChildProcess(const std::function<int()>& body) : _pid(::fork()) {
    if (_pid == 0) {
        ::_exit(body());
    }
}

ChildProcess::~ChildProcess() {
    if (_pid > 0 && !_done) {
        Kill();
        Wait();
    }
}

void ChildProcess::Kill() {
    if (_pid > 0 && !_done) {
        ::kill(_pid, SIGKILL);
    }
}

int ChildProcess::Wait() {
    if (_done || _pid <= 0) {
        return _status;
    }
    int status = 0;
    pid_t got;
    // A signal may interrupt the wait while the child still runs, so EINTR waits again.
    while ((got = ::waitpid(_pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (got < 0) {
        _done = true;
        return _status;
    }
    _done = true;
    // SIGKILL is 9, so Kill() then gives 137.
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return _status;
}

} // namespace testsupport
