#pragma once

#include <functional>
#include <sys/types.h>

namespace testsupport {

// A forked copy of the test process running `body`; the child ends with _exit(body()),
// so nothing of it is cleaned up, as after a crash.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<int()>& body);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return _pid; }
    void Kill();
    // Exit code, or 128 + signal number when a signal ended it.
    int Wait();

private:
    pid_t _pid;
    bool _done = false;
    int _status = -1;
};

} // namespace testsupport
