#pragma once

#include <functional>
#include <httplib.h>
#include <string>
#include <thread>

namespace testsupport {

// An HTTP server on 127.0.0.1 at a free port, running on its own thread for the
// life of the object. Routes are added through Http() before Start().
class LoopbackServer {
public:
    LoopbackServer() = default;
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Http() { return _server; }
    void Start();
    int Port() const { return _port; }
    std::string Url(const std::string& path) const;

    // A loopback port with nothing listening on it.
    static int ClosedPort();

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

} // namespace testsupport
