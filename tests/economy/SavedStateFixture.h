#pragma once

#include "economy/DataManager.h"
#include "economy/Preferences.h"
#include "economy/RoundTripTime.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

// A fresh game store for every test, clean logs, a decimal point and a wall clock the
// test moves by hand (a world the test makes reads it once handed `clock`). Reopen()
// stands for a restart: the store is closed without a flush of its own (what was not
// flushed is lost, as after a crash) and opened again.
class SavedStateFixture : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    std::unique_ptr<engine::PreferenceStore> store;
    RoundTripTime::Moment now = RoundTripTime::Moment{std::chrono::hours{24 * 20'000}};

    // Reads `now`.
    struct HandClock final : engine::Clock {
        const RoundTripTime::Moment& now;
        explicit HandClock(const RoundTripTime::Moment& n) : now(n) {}
        TimePoint Now() const override { return std::chrono::time_point_cast<TimePoint::duration>(now); }
    };
    HandClock clock{now};

    void SetUp() override {
        engine::SetDecimalSeparator('.');
        engine::EngineLog().Clear();
        engine::CrashLog().Clear();
        // No boot clock to trust, as after a reboot: the wall clock counts, never above what
        // was left at the save. Tests of the boot clock set their own.
        RoundTripTime::SetBootClock([] { return RoundTripTime::BootReading{}; });
        store = engine::PreferenceStore::Open(dir / "preferences.db");
        DataManager::SetStore(store.get());
    }

    void TearDown() override {
        DataManager::SetStore(nullptr);
        Preferences::DestroyInstance();
        RoundTripTime::SetBootClock({});
        engine::ResetDecimalSeparator();
    }

    void Reopen() {
        DataManager::SetStore(nullptr);
        store.reset();
        store = engine::PreferenceStore::Open(dir / "preferences.db");
        DataManager::SetStore(store.get());
    }
};
