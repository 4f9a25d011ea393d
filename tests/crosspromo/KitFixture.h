#pragma once

#include "CampaignServer.h"
#include "crosspromo/CPAdsManager.h"
#include "crosspromo/CPDateHandler.h"
#include "crosspromo/CPFileManager.h"
#include "crosspromo/CPJSONManager.h"
#include "crosspromo/CPLog.h"
#include "crosspromo/CPSaveSystem.h"
#include "crosspromo/CrossPromotionKit.h"
#include "crosspromo/IPublicCallbacks.h"
#include "crosspromo/InterDisplayer.h"
#include "engine/BrowserOpener.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RawImage.h"
#include "engine/TestDriver.h"
#include "engine/World.h"
#include "support/TempDir.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace kittest {

// What the kit told its host, in order.
struct RecordingHost : SDKBundle::IPublicCallbacks {
    std::vector<std::string> calls;
    void CPKitInitialized() override { calls.push_back("initialized"); }
    void CPKitFailedInitialized() override { calls.push_back("failed"); }
    void InterstitialReady() override { calls.push_back("interstitial ready"); }
    void SquareVideoReady() override { calls.push_back("square ready"); }
    void NativeAdReady() override { calls.push_back("native ready"); }
    void InterstitialStart() override { calls.push_back("interstitial start"); }
    void InterstitialShown() override { calls.push_back("interstitial shown"); }
    void InterstitialFailed(const std::string& p) override { calls.push_back("interstitial failed " + p); }
    void SquareVideoFailed(const std::string& p) override { calls.push_back("square failed " + p); }
    void NativeAdFailed(const std::string& p) override { calls.push_back("native failed " + p); }
    void MediaFailed(const std::string& url, const std::string&) override {
        calls.push_back("media failed " + url);
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A small PNG of the example campaign, the media every test campaign serves.
std::string TinyPng();

// One feed ad; the media and links point at the campaign server through "{{base}}".
std::string Ad(int id, const std::string& format, int priority, int capping, const std::string& media,
               const std::string& placement = "app_start", const std::string& clickQuery = "");
std::string Feed(const std::vector<std::string>& ads, int cacheHours = 24, int cappingHours = 24);

// One launch of the kit in its own world, on a data folder, against a server.
class KitRun {
public:
    KitRun(const std::filesystem::path& dataDir, const std::string& serverBase);
    ~KitRun();

    // Initialises the kit and steps frames until the feed load has ended.
    bool Initialize(int appId = 7, SDKBundle::REQUEST_SERVER server = SDKBundle::REQUEST_SERVER::PREPROD);
    bool RunUntil(const std::function<bool()>& condition, int frames = 600);
    bool WaitForCalls(const std::string& call, int count = 1) {
        return RunUntil([&] { return host.Count(call) >= count; });
    }

    engine::World world;
    engine::TestDriver driver{world};
    SDKBundle::CrossPromotionKit kit;
    RecordingHost host;
    std::vector<std::string> opened; // addresses the browser was asked to open
    engine::BrowserOpener browser;
    SDKBundle::InterDisplayer* shown = nullptr;
};

} // namespace kittest
