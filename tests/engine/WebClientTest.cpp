/*
 * Runs the WebClient against real servers on the loopback address and checks how answers, failures
 * and cancellations reach the caller. Send hands a request to a worker, which puts the outcome on
 * a MainThreadQueue; the callback runs when the test thread calls Pump. A test that waits for an
 * answer therefore has to pump, and its callback may write to plain locals without a lock. The
 * returned handle has to stay alive until the answer arrives, since dropping it cancels the
 * request. The slow /drip route gives deadlines, cancelling and closing something still in flight
 * to stop.
 */
#include "engine/WebClient.h"

#include "engine/MainThreadQueue.h"
#include "engine/WebTransfer.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/WaitUntil.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <zlib.h>

namespace {

using namespace std::chrono_literals;
using engine::WebErrorKind;
using engine::WebRequest;
using engine::WebResponse;

// Window bits of 31 are the largest window, 15, plus 16, which makes zlib write a gzip header and
// trailer instead of its own. deflateBound gives an output size large enough for a single call
// with Z_FINISH, and total_out then cuts the buffer to what was written.
std::string Gzip(const std::string& plain) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, plain.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    z.avail_in = static_cast<uInt>(plain.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Sends one byte a second for eight seconds unless told to stop.
void AddDrip(testsupport::LoopbackServer& server, const std::atomic<bool>& stopping) {
    server.Http().Get("/drip", [&stopping](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [&stopping](size_t, httplib::DataSink& sink) {
            // Sleeps in tenths of a second so that a set stopping flag ends the body within about
            // 100 ms, not at the next byte. A failed write means the client has gone, and
            // returning false ends the response early.
            for (int tenth = 0; tenth < 80 && !stopping; ++tenth) {
                if (tenth % 10 == 0 && !sink.write("x", 1)) {
                    return false;
                }
                std::this_thread::sleep_for(100ms);
            }
            sink.done();
            return true;
        });
    });
}

// Gives each test a fresh server and client. The routes are all registered before Start, so the
// table does not change while requests are served.
class WebClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& http = server.Http();
        http.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Answer", "42");
            res.set_content("hello there", "text/plain");
        });
        http.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            std::string bytes;
            for (int i = 0; i < 256; ++i) {
                bytes.push_back(static_cast<char>(i));
            }
            res.set_content(bytes, "application/octet-stream");
        });
        http.Get("/media", [](const httplib::Request& req, httplib::Response& res) {
            if (req.get_header_value("If-Modified-Since") == "Mon, 01 Jan 0001 00:00:00 GMT") {
                res.status = 304;
                return;
            }
            res.set_header("Last-Modified", "Tue, 22 Dec 2026 10:00:00 GMT");
            res.set_content("fresh", "text/plain");
        });
        http.Get("/error", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        AddDrip(server, stopping);
        http.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2048, 'b'), "text/plain");
        });
        http.Get("/bomb", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            // Eight MiB of zeros pack into a few kilobytes, so the body passes a 1 MiB limit on
            // the wire and breaks it only when unpacked.
            res.set_content(Gzip(std::string(8 * 1024 * 1024, '\0')), "application/octet-stream");
        });
        http.Get("/small-gzip", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(Gzip("unpacked text"), "text/plain");
        });
        http.Get("/brotli", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "br");
            res.set_content("not really brotli", "text/plain");
        });
        http.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        http.Get("/once", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        http.Get("/twice",
                 [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/once"); });
        // An allowed http address that points on to a local file, so the scheme has to be checked
        // again on redirects.
        http.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        http.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            std::string echo = req.get_header_value("Content-Type") + "|" +
                               req.get_header_value("Transfer-Encoding") + "|" +
                               req.get_header_value("X-Custom");
            for (const auto& [k, v] : req.params) {
                echo += "|" + k + "=" + v;
            }
            res.set_content(echo, "text/plain");
        });
        server.Start();
    }

    // Runs before the members are destroyed, so a drip still being sent ends soon and does not
    // hold up the server's shutdown.
    void TearDown() override { stopping = true; }

    // Pumps the queue like the frame loop would until the answer arrives.
    WebResponse Fetch(WebRequest request) {
        std::optional<WebResponse> answer;
        // The handle is held until Fetch returns. If the wait gives up, dropping it silences the
        // callback, which would otherwise write to an answer that no longer exists.
        auto handle = client.Send(std::move(request), [&](const WebResponse& r) { answer = r; });
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        while (!answer && std::chrono::steady_clock::now() < giveUp) {
            queue.Pump();
            std::this_thread::sleep_for(2ms);
        }
        EXPECT_TRUE(answer.has_value()) << "no answer for " << request.url;
        return answer.value_or(WebResponse{});
    }

    // Destruction runs from the bottom up: the client goes first, while the queue it posts to
    // still exists, and stopping goes last, after the server whose handler reads it.
    std::atomic<bool> stopping{false};
    testsupport::LoopbackServer server;
    engine::MainThreadQueue queue;
    engine::WebClient client{queue};
};

TEST_F(WebClientTest, ReturnsStatusHeadersAndBody) {
    const auto text = Fetch(WebRequest::Get(server.Url("/text")));
    ASSERT_TRUE(text.Ok()) << text.errorText;
    EXPECT_EQ(text.code, 200);
    EXPECT_EQ(text.Text(), "hello there");
    // Header names match without regard to case: the server sent X-Answer.
    EXPECT_EQ(text.Header("x-answer"), "42");
    EXPECT_FALSE(text.Header("X-Absent").has_value());

    const auto bytes = Fetch(WebRequest::Get(server.Url("/bytes")));
    ASSERT_EQ(bytes.Bytes().size(), 256U);
    for (int i = 0; i < 256; ++i) {
        // The values include zero and those above 127, so the body must be kept as unsigned bytes
        // and not cut at a zero.
        EXPECT_EQ(bytes.Bytes()[static_cast<std::size_t>(i)], i);
    }

    const auto unpacked = Fetch(WebRequest::Get(server.Url("/small-gzip")));
    EXPECT_EQ(unpacked.Text(), "unpacked text");
}

TEST_F(WebClientTest, ErrorStatusesAreAnswersNotFailures) {
    struct Case {
        std::string path;
        long code;
    };
    for (const auto& c : {Case{"/missing", 404}, Case{"/error", 500}}) {
        const auto r = Fetch(WebRequest::Get(server.Url(c.path)));
        // Ok means that an answer arrived, whatever its status; only code tells a 404 or a 500
        // from a 200.
        EXPECT_TRUE(r.Ok()) << c.path << ": " << r.errorText;
        EXPECT_EQ(r.code, c.code) << c.path;
    }

    auto conditional = WebRequest::Get(server.Url("/media"));
    conditional.headers.emplace_back("If-Modified-Since", "Mon, 01 Jan 0001 00:00:00 GMT");
    const auto notModified = Fetch(conditional);
    EXPECT_TRUE(notModified.Ok());
    EXPECT_EQ(notModified.code, 304);
    EXPECT_TRUE(notModified.body.empty());
    const auto fresh = Fetch(WebRequest::Get(server.Url("/media")));
    EXPECT_EQ(fresh.code, 200);
    EXPECT_EQ(fresh.Header("Last-Modified"), "Tue, 22 Dec 2026 10:00:00 GMT");
}

TEST_F(WebClientTest, FailuresComeBackAsKinds) {
    struct Case {
        std::string url;
        WebErrorKind kind;
        std::size_t maxBytes = 16 * 1024 * 1024;
    };
    // Each row is a request that must fail and the kind expected. The size rows set their own
    // limit: /big sends 2048 bytes against 1024, while /bomb is small when sent but unpacks to 8
    // MiB against 1 MiB.
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::ClosedPort()) + "/",
         WebErrorKind::ConnectFailed},
        {server.Url("/loop"), WebErrorKind::TooManyRedirects},
        {server.Url("/twice"), WebErrorKind::TooManyRedirects}, // the default allows one
        {server.Url("/to-file"), WebErrorKind::UnsupportedScheme},
        {"file:///etc/passwd", WebErrorKind::UnsupportedScheme},
        {"ftp://127.0.0.1/x", WebErrorKind::UnsupportedScheme},
        {"not a url", WebErrorKind::InvalidRequest},
        {server.Url("/big"), WebErrorKind::TooLarge, 1024},
        {server.Url("/bomb"), WebErrorKind::TooLarge, 1024 * 1024},
        {server.Url("/brotli"), WebErrorKind::BadResponse},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Get(c.url);
        request.limits.maxBytes = c.maxBytes;
        const auto r = Fetch(request);
        EXPECT_EQ(r.error, c.kind) << c.url << ": " << engine::WebErrorKindName(r.error) << " "
                                   << r.errorText;
        EXPECT_FALSE(r.errorText.empty()) << c.url;
        EXPECT_TRUE(r.body.empty()) << c.url;
    }

    const auto followed = Fetch(WebRequest::Get(server.Url("/once")));
    EXPECT_EQ(followed.Text(), "hello there");
    auto noRedirects = WebRequest::Get(server.Url("/once"));
    // A limit of zero means that redirects are not followed at all: the 302 itself comes back as
    // the answer rather than TooManyRedirects.
    noRedirects.limits.maxRedirects = 0;
    EXPECT_EQ(Fetch(noRedirects).code, 302);

    auto injected = WebRequest::Get(server.Url("/text"));
    // The line break would start a second header inside the value, so the request is refused as
    // invalid instead of going out with an extra Host line.
    injected.headers.emplace_back("X-Evil", "a\r\nHost: elsewhere");
    EXPECT_EQ(Fetch(injected).error, WebErrorKind::InvalidRequest);
}

TEST_F(WebClientTest, DeadlineStopsASlowBody) {
    auto request = WebRequest::Get(server.Url("/drip"));
    // The deadline covers the whole transfer. A byte still arrives each second, so a limit on
    // silence alone would let all eight seconds pass.
    request.limits.deadline = 1500ms;
    const auto r = Fetch(request);
    EXPECT_EQ(r.error, WebErrorKind::Timeout) << r.errorText;
}

TEST_F(WebClientTest, PostsAnEscapedFormWithHeaders) {
    auto request = WebRequest::PostForm(server.Url("/form"), {{"gameId", "12"}, {"odd key", "a&b=c d+é"}});
    request.headers.emplace_back("X-Custom", "yes");
    const auto r = Fetch(request);
    ASSERT_TRUE(r.Ok()) << r.errorText;
    // The slot after the content type is empty because no Transfer-Encoding was sent. The fields
    // come back as they went in, so the &, = and + inside the value were escaped rather than read
    // as separators or a space.
    EXPECT_EQ(r.Text(), "application/x-www-form-urlencoded||yes|gameId=12|odd key=a&b=c d+é");
    // A space becomes %20, not a plus sign, and an empty value keeps its equals sign.
    EXPECT_EQ(engine::WebTransfer::EncodeForm({{"a b", "x&y"}, {"n", ""}}), "a%20b=x%26y&n=");
}

TEST_F(WebClientTest, AnswersArriveOnlyThroughALaterPump) {
    bool called = false;
    auto handle =
        client.Send(WebRequest::Get(server.Url("/text")), [&](const WebResponse&) { called = true; });
    EXPECT_TRUE(handle.Pending());
    // A queued item shows that the worker has finished its part, yet the callback has not run; it
    // waits for Pump on this thread.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return queue.Pending() > 0; }));
    EXPECT_FALSE(called);
    queue.Pump();
    EXPECT_TRUE(called);
    EXPECT_FALSE(handle.Pending());
}

TEST_F(WebClientTest, DroppingTheHandleAbortsTheTransferAndSilencesTheCallback) {
    // One worker: the next request can only run once the dropped one has let go of it.
    engine::WebClient single(queue, 1);
    bool called = false;
    {
        auto handle =
            single.Send(WebRequest::Get(server.Url("/drip")), [&](const WebResponse&) { called = true; });
        // Gives the worker time to start on the drip, so that leaving the block stops a running
        // transfer and not one still waiting.
        std::this_thread::sleep_for(300ms);
    }
    std::optional<WebResponse> next;
    auto handle = single.Send(WebRequest::Get(server.Url("/text")), [&](const WebResponse& r) { next = r; });
    // The drip alone would hold the worker for eight seconds.
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (!next && std::chrono::steady_clock::now() < giveUp) {
        queue.Pump();
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(next.has_value()) << "the cancelled transfer kept its worker";
    EXPECT_EQ(next->Text(), "hello there");
    EXPECT_FALSE(called);
}

TEST_F(WebClientTest, CancelAfterTheAnswerIsQueuedStillSilencesIt) {
    bool called = false;
    auto handle =
        client.Send(WebRequest::Get(server.Url("/text")), [&](const WebResponse&) { called = true; });
    ASSERT_TRUE(testsupport::WaitUntil([&] { return queue.Pending() > 0; }));
    // The answer is already in the queue, so there is no transfer left to stop; Pump must find the
    // request cancelled and skip its callback.
    handle.Cancel();
    queue.Pump();
    EXPECT_FALSE(called);
}

TEST(WebClientShutdownTest, ClosingTheClientAbortsRequestsInFlight) {
    std::atomic<bool> stopping{false};
    testsupport::LoopbackServer server;
    AddDrip(server, stopping);
    server.Start();
    engine::MainThreadQueue queue;
    bool called = false;
    // Declared outside the block so that it outlives the client: the abort then comes from closing
    // the client and not from dropping the handle.
    engine::WebRequestHandle handle;
    auto closed = std::chrono::steady_clock::now();
    {
        engine::WebClient client(queue);
        handle =
            client.Send(WebRequest::Get(server.Url("/drip")), [&](const WebResponse&) { called = true; });
        std::this_thread::sleep_for(300ms);
        closed = std::chrono::steady_clock::now();
    }
    // Closing must not sit out the eight-second body.
    EXPECT_LT(std::chrono::steady_clock::now() - closed, 5s);
    queue.Pump();
    EXPECT_FALSE(called);
    EXPECT_EQ(queue.Pending(), 0U);
    stopping = true;
}

} // namespace

namespace {

TEST(WebClientTlsTest, UntrustedCertificateIsRefused) {
    testsupport::TempDir dir;
    const auto key = (dir / "key.pem").string();
    const auto cert = (dir / "cert.pem").string();
    // The certificate is signed by its own key and by no authority the client knows, so the TLS
    // check has to refuse it before any body is read.
    const std::string make =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " + key +
        " -out " + cert + " -days 1 -subj /CN=127.0.0.1 >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) {
        GTEST_SKIP() << "openssl is not installed";
    }
    httplib::SSLServer https(cert.c_str(), key.c_str());
    ASSERT_TRUE(https.is_valid());
    https.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secret", "text/plain");
    });
    const int port = https.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { https.listen_after_bind(); });
    if (!testsupport::WaitUntil([&] { return https.is_running(); })) {
        // A std::thread destroyed while joinable ends the program, and FAIL returns from the test,
        // so the thread is joined first.
        https.stop();
        serving.join();
        FAIL() << "the HTTPS server did not start";
    }

    engine::MainThreadQueue queue;
    engine::WebClient client(queue);
    std::optional<WebResponse> answer;
    auto handle = client.Send(WebRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/"),
                              [&](const WebResponse& r) { answer = r; });
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!answer && std::chrono::steady_clock::now() < giveUp) {
        queue.Pump();
        std::this_thread::sleep_for(2ms);
    }
    // Stopped and joined before the assertions, because a failing ASSERT_TRUE returns at once and
    // would leave the thread joinable.
    https.stop();
    serving.join();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->error, WebErrorKind::Tls) << answer->errorText;
    EXPECT_TRUE(answer->body.empty());
}

} // namespace
