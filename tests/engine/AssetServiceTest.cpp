/*
 * Runs asset loading against a small tree of real files that the fixture writes to a temporary
 * folder before each test. A test asks for an asset by key, a worker thread reads the file, and
 * the answer is delivered only when the main-thread queue is pumped, so tests either pump by hand
 * or go through LoadAndWait. The handle of a load leads to its asset through Get until it is
 * released. The default root and the image decoder are tested apart, without the fixture.
 */
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/AssetService.h"
#include "engine/ImageDecoder.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "support/TempDir.h"

namespace {

using engine::AssetResult;
using engine::AssetService;

void Write(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// Encodes a w by h RGBA image in memory whose byte i is i * 7 modulo 256, so a decoded image can
// be checked by position: byte 1 is 7, and byte 37 (259) wraps to 3.
std::string Png(int w, int h) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * 4));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<std::uint8_t>(i * 7);
    }
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size);
        },
        &out, w, h, 4, pixels.data(), w * 4);
    return out;
}

std::string Wav() {
    // 16-bit mono, two samples.
    const unsigned char bytes[] = {'R',  'I',  'F', 'F', 40,   0,    0, 0, 'W', 'A', 'V', 'E',
                                   'f',  'm',  't', ' ', 16,   0,    0, 0, 1,   0,   1,   0,
                                   0x22, 0x56, 0,   0,   0x44, 0xAC, 0, 0, 2,   0,   16,  0,
                                   'd',  'a',  't', 'a', 4,    0,    0, 0, 1,   0,   2,   0};
    // The length is passed explicitly because the data holds zero bytes, at which a plain C string
    // would end.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class AssetServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write(dir / "buildings/Building-9.json", R"({"name": "tower", "floors": [1, 2]})");
        Write(dir / "ui/coin.png", Png(3, 2));
        Write(dir / "sounds/click.wav", Wav());
        Write(dir / "broken.json", "{");
        Write(dir / "list.json", "[1]");
        Write(dir / "bad.wav", "RIFF....WAVEfmt ");
        Write(dir / "deep/er/Hidden.json", "{}");
        Write(dir / "../outside.json", "{}");
        // Built last, so every file is in place whenever the service looks at the folder.
        service.emplace(dir.Path(), queue);
    }

    // Loads and pumps frames until the answer; counts the pumps it took.
    AssetResult LoadAndWait(const std::string& key, int* pumps = nullptr) {
        std::optional<AssetResult> answer;
        service->Load(key, [&](const AssetResult& r) { answer = r; });
        EXPECT_FALSE(answer.has_value()) << "answered inside Load";
        int n = 0;
        // Gives up after 5000 pumps, at least five seconds of sleeping, so a lost answer fails the
        // test instead of hanging it.
        while (!answer && n < 5000) {
            queue.Pump();
            ++n;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (pumps != nullptr) {
            *pumps = n;
        }
        EXPECT_TRUE(answer.has_value()) << key;
        return answer.value_or(AssetResult{});
    }

    // The order of these members matters: they are destroyed in reverse, so the service goes
    // before the queue it was given and the folder it reads from.
    testsupport::TempDir dir;
    engine::MainThreadQueue queue;
    std::optional<AssetService> service;
};

// Keys leave out the folder, and the extension may be given or not: Building-9 finds
// buildings/Building-9.json, and click.wav finds sounds/click.wav.
TEST_F(AssetServiceTest, LoadsTemplatesImagesAndSoundsByKey) {
    const auto building = LoadAndWait("Building-9");
    ASSERT_TRUE(building.Ok()) << building.error;
    ASSERT_NE(building.asset->Template(), nullptr);
    EXPECT_EQ((*building.asset->Template())["name"], "tower");
    EXPECT_EQ(service->Get(building.handle), building.asset);

    const auto coin = LoadAndWait("coin");
    ASSERT_TRUE(coin.Ok()) << coin.error;
    ASSERT_NE(coin.asset->AsImage(), nullptr);
    EXPECT_EQ(coin.asset->AsImage()->width, 3);
    EXPECT_EQ(coin.asset->AsImage()->height, 2);
    // 3 * 2 pixels of 4 bytes each make 24, and byte 1 holds the 1 * 7 that Png put there.
    EXPECT_EQ(coin.asset->AsImage()->rgba.size(), 24U);
    EXPECT_EQ(coin.asset->AsImage()->rgba[1], 7);

    const auto click = LoadAndWait("click.wav");
    ASSERT_TRUE(click.Ok()) << click.error;
    ASSERT_NE(click.asset->AsAudio(), nullptr);
    EXPECT_EQ(click.asset->AsAudio()->samples, (std::vector<std::int16_t>{1, 2}));
}

TEST_F(AssetServiceTest, FailuresArriveInALaterPumpWithAReason) {
    struct Case {
        std::string key;
        std::string reason;
    };
    // Each reason is a fragment to look for in the error text. A key with a slash is refused for
    // its form, even when it spells out a file that exists, as buildings/Building-9 does.
    const Case cases[] = {
        {"Building-404", "no asset named \"Building-404\""},
        {"../outside", "invalid asset key"},
        {"..", "invalid asset key"},
        {"buildings/Building-9", "invalid asset key"},
        {"/etc/passwd", "invalid asset key"},
        {".hidden", "invalid asset key"},
        {"", "invalid asset key"},
        {"Hidden", "no asset named"}, // two folders down is out of reach
        {"broken", "broken.json"},
        {"list", "not a JSON object"},
        {"bad", "bad.wav"},
    };
    for (const auto& c : cases) {
        int pumps = 0;
        const auto r = LoadAndWait(c.key, &pumps);
        EXPECT_FALSE(r.Ok()) << c.key;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.key << ": " << r.error;
        EXPECT_GE(pumps, 1) << c.key;
        // A failed load hands out a handle too, but the handle leads to no asset.
        EXPECT_EQ(service->Get(r.handle), nullptr) << c.key;
    }
    EXPECT_TRUE(engine::EngineLog().Contains("Asset \"Building-404\" failed to load"));
}

TEST_F(AssetServiceTest, ReleaseBeforeCompletionSilencesTheCallback) {
    bool called = false;
    const auto handle = service->Load("Building-9", [&](const AssetResult&) { called = true; });
    service->Release(handle);
    // Fifty pumps about a millisecond apart give the read time to finish, so a callback that
    // outlived the release would get its chance to run.
    for (int i = 0; i < 50; ++i) {
        queue.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(service->Get(handle), nullptr);
}

TEST_F(AssetServiceTest, SameKeySharesOneLoadedAssetUntilReleased) {
    const auto first = LoadAndWait("Building-9");
    const auto second = LoadAndWait("Building-9");
    // Every load gets a handle of its own while the asset is shared, so releasing the first handle
    // must leave the second one working.
    EXPECT_NE(first.handle, second.handle);
    EXPECT_EQ(first.asset, second.asset);
    service->Release(first.handle);
    EXPECT_EQ(service->Get(first.handle), nullptr);
    EXPECT_EQ(service->Get(second.handle), second.asset);
}

TEST_F(AssetServiceTest, DestroyedServiceDeliversNothing) {
    bool called = false;
    service->Load("Building-404", [&](const AssetResult&) { called = true; });
    // The queue outlives the service, so the pump below would run an answer that had been queued
    // and not dropped with it.
    service.reset();
    queue.Pump();
    EXPECT_FALSE(called);
}

TEST(AssetRootTest, DefaultRootIsAnExistingFolderNamedAssets) {
    const auto root = AssetService::FindDefaultRoot();
    if (!root.empty()) {
        EXPECT_TRUE(std::filesystem::is_directory(root));
        EXPECT_EQ(root.filename(), "assets");
    }
}

TEST(ImageDecoderTest, RefusesGarbageAndOversizedImages) {
    const std::string garbage = "definitely not an image";
    const auto bad = engine::ImageDecoder::Decode(
        std::span(reinterpret_cast<const std::uint8_t*>(garbage.data()), garbage.size()));
    EXPECT_FALSE(bad);
    EXPECT_FALSE(bad.error.empty());
    // One pixel wider than allowed: refused from the header, before decoding.
    const std::string wide = Png(engine::ImageDecoder::maxSide + 1, 1);
    const auto huge = engine::ImageDecoder::Decode(
        std::span(reinterpret_cast<const std::uint8_t*>(wide.data()), wide.size()));
    EXPECT_FALSE(huge);
}

} // namespace

namespace {

// A read on the worker thread holds a ticket of the queue until its answer is
// queued, so a driver that waits for the tickets steps the frame that delivers it.
TEST_F(AssetServiceTest, AReadHoldsABackgroundTicketUntilItsAnswerIsQueued) {
    std::optional<AssetResult> answer;
    service->Load("Building-9", [&](const AssetResult& r) { answer = r; });
    // True means that no read is in flight any more. The answer is then queued but not yet
    // delivered, hence no ticket and one pending entry until the pump.
    ASSERT_TRUE(queue.WaitForBackground(std::chrono::seconds(10)));
    EXPECT_EQ(queue.BackgroundInFlight(), 0U);
    EXPECT_EQ(queue.Pending(), 1U);
    queue.Pump();
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->Ok()) << answer->error;

    // Reads dropped with their service let go of their tickets as well.
    for (int i = 0; i < 20; ++i) {
        // Nothing waits for these loads, so the reset below may meet reads that are still under
        // way or not yet begun.
        service->Load("coin");
    }
    service.reset();
    EXPECT_EQ(queue.BackgroundInFlight(), 0U);
    EXPECT_TRUE(queue.WaitForBackground(std::chrono::milliseconds(0)));
}

} // namespace
