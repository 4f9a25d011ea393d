/*
 * Binds the port on the caller's thread and listens on a second one, so the port is known before
 * the first request; destruction stops the listener first, since the join waits for it to return.
 */
#include "support/LoopbackServer.h"

#include "support/WaitUntil.h"

#include <arpa/inet.h>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

LoopbackServer::~LoopbackServer() {
    _server.stop();
    // Without Start() there is no thread, and join() would throw.
    if (_thread.joinable()) {
        _thread.join();
    }
}

void LoopbackServer::Start() {
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    if (!WaitUntil([this] { return _server.is_running(); })) {
        ADD_FAILURE() << "the loopback server did not start";
    }
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

int LoopbackServer::ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, which getsockname reads back in network byte order.
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd); // bound but never listening: connections to it are refused
    return ntohs(addr.sin_port);
}

} // namespace testsupport
