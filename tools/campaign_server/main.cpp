// plinthor-campaign-server: serves a cross-promotion feed and its media on 127.0.0.1, so
// that the game's kit can be run by hand: plinthor --cp-server URL --cp-app-id ID.
#include "CampaignServer.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {
// The one thing the handler and main's loop share. A signal handler may safely write little more
// than a volatile sig_atomic_t, so OnSignal only sets this and the stopping itself is left to
// main.
volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) {
    stopRequested = 1;
}

int Usage(const char* why) {
    std::cerr << "plinthor-campaign-server: " << why << "\n"
              << "usage: plinthor-campaign-server --feed FILE --media DIR --port N\n"
              << "  FILE  the campaign feed (JSON); \"{{base}}\" becomes http://127.0.0.1:N\n"
              << "  DIR   the media folder, served under /media/NAME\n";
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    std::string feedFile, mediaDir;
    int port = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Options come strictly in name and value pairs, and this test runs before the name is
        // looked at: a lone "--help" is reported as a missing value, not as an unknown option.
        if (i + 1 >= argc) {
            return Usage(("missing value for " + a).c_str());
        }
        const std::string v = argv[++i];
        if (a == "--feed") {
            feedFile = v;
        } else if (a == "--media") {
            mediaDir = v;
        } else if (a == "--port") {
            char* end = nullptr;
            const long n = std::strtol(v.c_str(), &end, 10);
            // strtol stops at the first character it cannot use, so "80x" leaves end on the 'x'
            // and is refused. An empty value converts to 0 and fails n < 1; one too big for a long
            // is clamped and fails the upper limit.
            if (*end != '\0' || n < 1 || n > 65535) {
                return Usage("--port takes a number from 1 to 65535");
            }
            port = static_cast<int>(n);
        } else {
            return Usage(("unknown option " + a).c_str());
        }
    }
    // port still holds -1 when --port was not given, since the parser accepts nothing below 1.
    if (feedFile.empty() || mediaDir.empty() || port < 0) {
        return Usage("--feed, --media and --port are all needed");
    }
    std::ifstream in(feedFile, std::ios::binary);
    if (!in) {
        return Usage(("cannot read " + feedFile).c_str());
    }
    std::ostringstream feed;
    feed << in.rdbuf();
    campaign::CampaignServer server(feed.str(), mediaDir);
    if (!server.Start(port)) {
        std::cerr << "plinthor-campaign-server: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::cout << "Serving the campaign on " << server.Base() << " (Ctrl+C stops)" << std::endl;
    // The flag is polled, so a signal may take about 100 ms to be noticed.
    while (stopRequested == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    server.Stop();
    std::cout << server.Requests() << " requests served" << std::endl;
    return 0;
}
