/*
 * Runs the uploader against collectors on the loopback interface that fail in chosen ways, and
 * checks which events arrive, how often and under which ids. Events go into a store in a temporary
 * directory and are synced there; the uploader is given that directory, not the store object, and
 * posts the rows in batches from its own side while the test polls its counters. Two further tests
 * need no server: one checks the JSON of a batch, the other that the store keeps to its size cap.
 */
#include "analytics/AnalyticsStore.h"
#include "analytics/AnalyticsUploader.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

namespace {

using SDKBundle::AnalyticsDestination;
using SDKBundle::AnalyticsStore;
using SDKBundle::AnalyticsUploader;
using SDKBundle::EventParam;
using SDKBundle::StoredEvent;

// Uses EXPECT because gtest's fatal ASSERT macros cannot be used in a function that returns a
// value; the caller gets null if opening failed.
std::unique_ptr<AnalyticsStore> OpenStore(const std::filesystem::path& dir, std::uint64_t cap) {
    std::string error;
    auto store = AnalyticsStore::Open(dir, cap, error);
    EXPECT_NE(store, nullptr) << error;
    return store;
}

// Reads from the directory, so it is used both beside an open store and after the store has been
// reset.
std::vector<StoredEvent> Stored(const std::filesystem::path& dir) {
    std::vector<StoredEvent> rows;
    std::string error;
    AnalyticsStore::ReadAll(dir, [&rows](const StoredEvent& e) { rows.push_back(e); }, error);
    return rows;
}

// A collector that answers its first requests badly, one way per request, then well.
enum class Fault { Status500, Status429, Hang, CloseMidBody, None };

// Request number n gets script[n], and requests past the end of the script are answered well: with
// two faults, requests 0 and 1 fail and request 2 succeeds. The server's threads and the test
// share the counters, hence the mutex.
struct Collector {
    explicit Collector(std::vector<Fault> faults) : script(std::move(faults)) {
        server.Http().Post("/batch/", [this](const httplib::Request& req, httplib::Response& res) {
            Fault fault = Fault::None;
            std::vector<std::string> uuids;
            const auto body = nlohmann::json::parse(req.body);
            for (const auto& e : body["batch"]) {
                uuids.push_back(e["uuid"].get<std::string>());
            }
            {
                // Choosing the fault and counting the request happen under one lock, so two
                // requests cannot take the same entry. The lock ends before the switch, whose
                // cases may lock again.
                std::lock_guard lock(mutex);
                if (requests < script.size()) {
                    fault = script[requests];
                }
                ++requests;
            }
            switch (fault) {
            case Fault::Status500:
                // Returns before the ids are counted: a batch answered with an error status was
                // not accepted.
                res.status = 500;
                return;
            case Fault::Status429:
                res.status = 429;
                return;
            case Fault::Hang: {
                // The batch is taken, but the answer comes past the client's deadline.
                {
                    // Held only for the counting. Keeping it through the sleep below would block
                    // other requests and Distinct.
                    std::lock_guard lock(mutex);
                    for (const auto& u : uuids) {
                        ++accepted[u];
                    }
                }
                // Longer than the 300 ms deadline set in Fast, so the client has given up by the
                // time the answer is ready.
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                res.set_content("{\"status\":1}", "application/json");
                return;
            }
            case Fault::CloseMidBody:
                // Announces 1000 bytes but sends only 5, so the client sees a success status with
                // a body that breaks off. The ids are not counted as accepted.
                res.set_content_provider(1000, "application/json", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                    sink.write("{\"sta", 5);
                    return false; // the connection closes with the body unfinished
                });
                return;
            case Fault::None:
                break;
            }
            std::lock_guard lock(mutex);
            for (const auto& u : uuids) {
                ++accepted[u];
            }
            res.set_content("{\"status\":1}", "application/json");
        });
        // Comes last, once the route is in place, so no request can arrive before its handler
        // exists.
        server.Start();
    }
    std::size_t Distinct() {
        std::lock_guard lock(mutex);
        return accepted.size();
    }
    std::vector<Fault> script;
    std::mutex mutex;
    std::size_t requests = 0;
    std::map<std::string, int> accepted; // uuid -> times the collector took it
    testsupport::LoopbackServer server; // last: its handler threads stop before the rest goes
};

// Short waits keep the tests quick, and the small batch size splits their events: 100 events make
// batches of 40, 40 and 20.
AnalyticsUploader::Settings Fast(const std::string& url) {
    AnalyticsUploader::Settings s;
    s.url = url;
    s.projectKey = "phc_test";
    s.deviceId = "01234567-89ab-4cde-8f01-23456789abcd";
    s.batchSize = 40;
    s.firstBackoff = std::chrono::milliseconds(20);
    s.maxBackoff = std::chrono::milliseconds(80);
    s.idleWait = std::chrono::milliseconds(20);
    s.limits.connectTimeout = std::chrono::milliseconds(300);
    s.limits.deadline = std::chrono::milliseconds(300);
    return s;
}

// Polls up to 500 times, 10 ms apart, so it gives up after about five seconds, with one last check
// after the final sleep.
bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

TEST(AnalyticsUploaderTest, AFailingCollectorLosesNoEventAndEveryEventKeepsItsIdAcrossRetries) {
    const struct {
        const char* what;
        Fault fault;
    } cases[] = {{"500", Fault::Status500},
                 {"429", Fault::Status429},
                 {"hang past the deadline", Fault::Hang},
                 {"closed mid-body", Fault::CloseMidBody}};
    for (const auto& c : cases) {
        testsupport::TempDir dir;
        auto store = OpenStore(dir.Path(), AnalyticsStore::defaultCapBytes);
        for (int i = 0; i < 100; ++i) {
            store->Deliver(AnalyticsDestination::Analytics, "level_achieved", EventParam{"level", std::int64_t{i}});
        }
        // Puts the events on disk before the uploader starts to look for them there.
        store->Sync();
        // Fails the first two requests, so the uploader has to back off and retry more than once.
        Collector collector({c.fault, c.fault});
        {
            AnalyticsUploader uploader(dir.Path(), Fast(collector.server.Url("/batch/")));
            ASSERT_TRUE(WaitFor([&] { return uploader.RowsSent() == 100; })) << c.what << ": " << uploader.RowsSent();
            // At least two, not exactly two: on a slow machine a good answer may also miss the
            // short deadline.
            EXPECT_GE(uploader.Failures(), 2u) << c.what;
            // Recovered: nothing more goes out.
            const std::size_t attempts = uploader.Attempts();
            // Spans five idle waits of 20 ms, enough for a needless further request to show up in
            // Attempts.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            EXPECT_EQ(uploader.Attempts(), attempts) << c.what;
        }
        EXPECT_EQ(collector.Distinct(), 100u) << c.what << ": every event, by its id; requests " << collector.requests;
        int copies = 0;
        for (const auto& [uuid, times] : collector.accepted) {
            // Counts deliveries beyond the first. If a batch of 40 hangs twice and then succeeds,
            // each of its ids is taken three times, which makes 80 copies.
            copies += times - 1;
        }
        // Only an answer lost after the collector took the batch makes it see a batch
        // twice, under the same ids, which it drops.
        EXPECT_EQ(copies > 0, c.fault == Fault::Hang) << c.what;
        for (const auto& e : Stored(dir.Path())) {
            EXPECT_TRUE(e.sent) << c.what << " row " << e.id;
        }
    }
}

TEST(AnalyticsUploaderTest, ARefusedBatchIsNotRetriedAndTheNextOnesStillGo) {
    testsupport::TempDir dir;
    auto store = OpenStore(dir.Path(), AnalyticsStore::defaultCapBytes);
    // Two full batches of 40: the first is refused, the second accepted.
    for (int i = 0; i < 80; ++i) {
        store->Deliver(AnalyticsDestination::Social, "bonus_displayed", EventParam{"bonus", "VIP"});
    }
    store->Sync();
    testsupport::LoopbackServer server;
    std::atomic<int> requests{0};
    server.Http().Post("/batch/", [&](const httplib::Request&, httplib::Response& res) {
        // The increment is atomic and its result is compared, so exactly one request gets the 400.
        res.status = ++requests == 1 ? 400 : 200;
    });
    server.Start();
    AnalyticsUploader uploader(dir.Path(), Fast(server.Url("/batch/")));
    // Only the second batch counts as sent, hence 40 and not 80.
    ASSERT_TRUE(WaitFor([&] { return uploader.RowsSent() == 40; }));
    // Longer than the 80 ms maximum backoff, so a retry of the refused batch would appear as a
    // third request.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(requests.load(), 2) << "the refused batch once, the next once";
}

TEST(AnalyticsUploaderTest, TheBatchIsThePostHogFormatWithOnlyTheEventItsParameterAndTheDevice) {
    StoredEvent e;
    e.uuid = "01234567-89ab-4cde-8f01-000000000001";
    e.destination = "analytics";
    e.name = "level_achieved";
    e.param = EventParam{"level", std::int64_t{7}};
    // Milliseconds since the Unix epoch; the timestamp expected below is this moment in UTC.
    e.realTimeMs = 1'798'848'000'000;
    const auto body = nlohmann::json::parse(AnalyticsUploader::BatchBody({e}, "phc_key", "device-1"));
    EXPECT_EQ(body["api_key"], "phc_key");
    ASSERT_EQ(body["batch"].size(), 1u);
    const auto& event = body["batch"][0];
    EXPECT_EQ(event["event"], "level_achieved");
    EXPECT_EQ(event["uuid"], e.uuid);
    EXPECT_EQ(event["timestamp"], "2027-01-02T00:00:00.000Z");
    // Compares the whole object, so an extra property fails too, and the level has to stay a
    // number rather than become text.
    EXPECT_EQ(event["properties"],
              (nlohmann::json{{"distinct_id", "device-1"}, {"destination", "analytics"}, {"level", 7}}));
}

TEST(AnalyticsStoreTest, TheSizeCapHoldsByDroppingTheOldestRows) {
    testsupport::TempDir dir;
    // The 10,000 rows below carry over 200 characters each, some 2 MB in all, nearly four times
    // this cap.
    constexpr std::uint64_t cap = 512 * 1024;
    auto store = OpenStore(dir.Path(), cap);
    const std::string filler(200, 'x');
    for (int frame = 0; frame < 200; ++frame) {
        for (int i = 0; i < 50; ++i) {
            store->Deliver(AnalyticsDestination::Analytics, "bonus_displayed",
                           EventParam{"bonus", filler + std::to_string(frame * 50 + i)});
        }
        store->Sync();
        // Checked after each Sync, with 64 KiB of slack above the cap, so the limit must hold
        // throughout and not just at the end.
        ASSERT_LE(store->UsedBytes(), cap + 64 * 1024) << "frame " << frame;
    }
    // Closes the store before its rows are read and its file is measured.
    store.reset();
    const auto rows = Stored(dir.Path());
    ASSERT_FALSE(rows.empty());
    EXPECT_LT(rows.size(), 10'000u) << "old rows went";
    // The last number is 199 * 50 + 49 = 9999.
    EXPECT_EQ(rows.back().param->Text(), filler + "9999") << "the newest stay";
    // The file itself must stay bounded: space of dropped rows may not pile up on disk.
    EXPECT_LT(std::filesystem::file_size(dir.Path() / AnalyticsStore::fileName), 2 * cap);
}

} // namespace
