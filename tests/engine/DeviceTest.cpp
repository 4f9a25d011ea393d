/*
 * Covers what the game learns from and asks of the machine it runs on: region, memory warnings,
 * quality level, vibration, opening addresses, a lasting identifier and scheduled notifications.
 * Outside effects are replaced or recorded: the opener gets a launcher function that only notes
 * its arguments, and notifications run on a clock moved by hand. Where something must survive a
 * restart, a test makes a second object or call on the same temporary folder, which plays the part
 * of the next launch.
 */
#include "engine/Device.h"

#include "engine/AtomicFile.h"
#include "engine/BrowserOpener.h"
#include "engine/DeviceIdentifier.h"
#include "engine/FakeClock.h"
#include "engine/LocalNotifications.h"
#include "engine/Log.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::Device;

// Sets locale variables for one test and puts the old values back.
class LocaleEnvironment {
public:
    // Each entry is optional so that a variable that was unset can be told from one that was set
    // but empty; the destructor removes the first kind and restores the second. Entries follow the
    // order of names, which pairs them up by index.
    LocaleEnvironment() {
        for (const char* name : names) {
            const char* v = std::getenv(name);
            _saved.emplace_back(v != nullptr ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    ~LocaleEnvironment() {
        for (std::size_t i = 0; i < std::size(names); ++i) {
            if (_saved[i]) {
                setenv(names[i], _saved[i]->c_str(), 1);
            } else {
                unsetenv(names[i]);
            }
        }
    }

private:
    static constexpr const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> _saved;
};

TEST(DeviceTest, RegionComesFromTheLocaleTerritory) {
    const LocaleEnvironment restore;
    struct Case {
        const char* locale;
        std::optional<std::string> region;
    };
    // The territory is what follows the underscore, up to a dot or an at sign, and it must be
    // exactly two letters. So en_us gives US in capitals, while de_AUT has three letters and x_1A
    // has a digit, and neither gives a region.
    const Case cases[] = {
        {"de_AT.UTF-8", "AT"},  {"en_us", "US"},
        {"sr_RS@latin", "RS"},  {"pt_BR.ISO-8859-1@euro", "BR"},
        {"C", std::nullopt},    {"POSIX", std::nullopt},
        {"en", std::nullopt},   {"de_AUT.UTF-8", std::nullopt},
        {"x_1A", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Device::RegionFromLocale(c.locale), c.region) << c.locale;
    }

    // LC_ALL outranks LC_MESSAGES, which outranks LANG.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "fr_CA.UTF-8", 1);
    setenv("LANG", "de_AT.UTF-8", 1);
    // An empty LC_ALL counts as unset, so LC_MESSAGES decides and fr_CA gives CA.
    EXPECT_EQ(Device::DetectRegion(), "CA");
    setenv("LC_ALL", "C.UTF-8", 1);
    // LC_ALL is now set but names no territory. The answer is the default US and not CA, so the
    // search stops at the first variable with a value and does not fall through to the weaker
    // ones.
    EXPECT_EQ(Device::DetectRegion(), "US");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(Device().Region(), "AT");
}

TEST(DeviceTest, RegionOverrideAcceptsOnlyTwoLetters) {
    Device device;
    EXPECT_TRUE(device.SetRegion("gb"));
    EXPECT_EQ(device.Region(), "GB");
    for (const char* bad : {"", "G", "GBR", "1A", "G-"}) {
        EXPECT_FALSE(device.SetRegion(bad)) << bad;
        EXPECT_EQ(device.Region(), "GB");
    }
}

TEST(DeviceTest, LowMemoryListenersMayRemoveThemselvesWhileTold) {
    Device device;
    std::vector<std::string> heard;
    // Captured by reference because the first listener is added before the id of the second is
    // known. By the time memory runs low it holds the real id, so the first listener removes the
    // second before its turn comes, and "second" is never heard. The next raise removes the same
    // id again, which must do no harm.
    int second = 0;
    device.AddLowMemoryListener([&] {
        heard.push_back("first");
        device.RemoveLowMemoryListener(second);
    });
    second = device.AddLowMemoryListener([&] { heard.push_back("second"); });
    device.RaiseLowMemory();
    device.RaiseLowMemory();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first"}));
}

TEST(DeviceTest, QualityStepsDownToTheLowestAndStops) {
    Device device;
    auto& quality = device.Quality();
    const int top = quality.Level();
    EXPECT_EQ(quality.LevelName(), quality.Names().back());
    int steps = 0;
    // The loop ends because DecreaseLevel returns false at level 0. Starting from the top, the
    // number of successful steps equals the starting level.
    while (quality.DecreaseLevel()) {
        ++steps;
    }
    EXPECT_EQ(steps, top);
    EXPECT_EQ(quality.Level(), 0);
    EXPECT_EQ(quality.LevelName(), "Very Low");
}

TEST(DeviceTest, FeedbackIsRecordedInOrder) {
    Device device;
    device.Vibrate(5);
    device.HapticImpact(2);
    device.HapticNotification(1);
    ASSERT_EQ(device.Feedback().size(), 3U);
    EXPECT_EQ(device.Feedback()[0].kind, engine::FeedbackRequest::Kind::Vibration);
    EXPECT_EQ(device.Feedback()[0].value, 5);
    EXPECT_EQ(device.Feedback()[2].kind, engine::FeedbackRequest::Kind::Notification);
}

TEST(BrowserOpenerTest, OpensOnlyWebAndStoreAddressesWithoutAShell) {
    std::vector<std::vector<std::string>> launched;
    // The command arrives as a list of arguments, with the address as one element of its own, so
    // characters such as ? and = need no quoting.
    engine::BrowserOpener opener([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    for (const char* ok : {"https://example.org/a?b=c", "HTTP://example.org", "market://details?id=x"}) {
        EXPECT_TRUE(opener.Open(ok)) << ok;
    }
    ASSERT_EQ(launched.size(), 3U);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.org/a?b=c"}));

    engine::EngineLog().Clear();
    // These fail for different reasons: schemes that are not allowed, no scheme at all, a space or
    // line break inside an otherwise good address, and httpx, which merely begins like an allowed
    // scheme.
    const char* refused[] = {
        "file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "--help", "mailto:x@y.z",
        "https://a.b/ x",     "https://a.b/\nx",     "httpx://a",      "",       ":http"};
    for (const char* bad : refused) {
        EXPECT_FALSE(opener.Open(bad)) << bad;
    }
    EXPECT_EQ(launched.size(), 3U);
    // One log line for each refused address, none lost or doubled.
    EXPECT_EQ(engine::EngineLog().Count("Refused to open address"), std::size(refused));
}

TEST(DeviceIdentifierTest, MadeOnceAndKeptAcrossLaunches) {
    testsupport::TempDir dir;
    const std::string first = engine::DeviceIdentifier::LoadOrCreate(dir.Path());
    EXPECT_TRUE(engine::DeviceIdentifier::IsWellFormed(first)) << first;
    EXPECT_EQ(engine::DeviceIdentifier::LoadOrCreate(dir.Path()), first);
    EXPECT_NE(engine::DeviceIdentifier::Generate(), first);

    // A damaged file is replaced, and the replacement sticks.
    std::ofstream(dir / engine::DeviceIdentifier::fileName) << "garbage";
    const std::string second = engine::DeviceIdentifier::LoadOrCreate(dir.Path());
    EXPECT_TRUE(engine::DeviceIdentifier::IsWellFormed(second));
    EXPECT_NE(second, first);
    EXPECT_EQ(engine::DeviceIdentifier::LoadOrCreate(dir.Path()), second);
}

TEST(LocalNotificationsTest, DueOnesAreListedAtTheNextLaunchAndTheRestKept) {
    testsupport::TempDir dir;
    engine::FakeClock clock;
    {
        engine::LocalNotifications notifications(dir.Path(), clock);
        engine::NotificationOptions options;
        options.colour = {255, 68, 68, 255};
        options.sound = "boing";
        options.vibrate = true;
        options.actions = {{"background", "In Background"}, {"foreground", "In Foreground"}};
        notifications.Schedule(1, 2s, "Plinthor tycoon!", "soon", options);
        notifications.Schedule(2, 48h, "Plinthor tycoon!", "later", options);
        // Scheduling an id again replaces the earlier entry. Number 1 is now due after 1 hour
        // instead of 2 seconds, and two entries remain, not three.
        notifications.Schedule(1, 1h, "Plinthor tycoon!", "replaced", options);
        ASSERT_EQ(notifications.Scheduled().size(), 2U);
    }
    // Two hours on, number 1 (1 hour) is due and number 2 (48 hours) is not.
    clock.Advance(2h);
    engine::EngineLog().Clear();
    {
        engine::LocalNotifications notifications(dir.Path(), clock);
        EXPECT_TRUE(engine::EngineLog().Contains("Notification 1 is due: \"Plinthor tycoon!\" replaced"));
        EXPECT_FALSE(engine::EngineLog().Contains("soon"));
        EXPECT_FALSE(engine::EngineLog().Contains("later"));
        ASSERT_EQ(notifications.DueAtLaunch().size(), 1U) << "for the desktop to show";
        EXPECT_EQ(notifications.DueAtLaunch()[0].message, "replaced");
        ASSERT_EQ(notifications.Scheduled().size(), 1U);
        const auto& kept = notifications.Scheduled()[0];
        EXPECT_EQ(kept.id, 2);
        EXPECT_EQ(kept.message, "later");
        EXPECT_EQ(kept.options.colour, (std::array<int, 4>{255, 68, 68, 255}));
        EXPECT_EQ(kept.options.sound, "boing");
        EXPECT_TRUE(kept.options.vibrate);
        ASSERT_EQ(kept.options.actions.size(), 2U);
        EXPECT_EQ(kept.options.actions[1].label, "In Foreground");
    }
    // Listed once: the due one is gone from the file.
    engine::EngineLog().Clear();
    {
        // The clock has not moved since the last launch, so anything listed as due here would be a
        // repeat.
        engine::LocalNotifications notifications(dir.Path(), clock);
        EXPECT_FALSE(engine::EngineLog().Contains("is due"));
        notifications.ClearAll();
    }
    // 74 hours after scheduling, number 2 would be long due, so silence shows that ClearAll
    // reached the file and not just the object.
    clock.Advance(72h);
    EXPECT_TRUE(engine::LocalNotifications(dir.Path(), clock).Scheduled().empty());
    EXPECT_FALSE(engine::EngineLog().Contains("is due"));
}

TEST(LocalNotificationsTest, DamagedFileIsIgnoredWithAWarning) {
    testsupport::TempDir dir;
    engine::FakeClock clock;
    // The JSON breaks off in the middle of its first entry, so it cannot be parsed.
    ASSERT_TRUE(
        engine::AtomicFile::Write(dir / engine::LocalNotifications::fileName, "{\"notifications\": [{"));
    engine::EngineLog().Clear();
    engine::LocalNotifications notifications(dir.Path(), clock);
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_TRUE(engine::EngineLog().Contains("Ignoring damaged"));
}

} // namespace
