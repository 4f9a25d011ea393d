/*
 * Builds the feed text the tests serve and assembles one launch of the kit in its own world.
 * Constructing a KitRun resets the static save state, points the kit at the given folder and
 * server, shortens the time limits and replaces the browser and the interstitial canvas with
 * recording ones. From then on the kit advances only when frames are stepped, and destruction
 * saves its state for the next launch.
 */
#include "KitFixture.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"

#include <thread>

namespace kittest {

// The path is relative, so the tests must run from the folder that contains tools. ReadFile gives
// an empty string when the file cannot be opened.
std::string TinyPng() {
    return ReadFile("tools/campaign_server/example/media/harbor_icon.png");
}

// The arguments are pasted in without escaping, so a caller must pass text that is already valid
// inside a JSON string.
std::string Ad(int id, const std::string& format, int priority, int capping, const std::string& media,
               const std::string& placement, const std::string& clickQuery) {
    const std::string n = std::to_string(id);
    return R"({"id":)" + n + R"(,"app_id":"com.example.app)" + n + R"(","version_min":1,"format":")" +
           format + R"(","capping":)" + std::to_string(capping) + R"(,"priority":)" +
           std::to_string(priority) + R"(,"media":{"asset_type":"image","asset_url":"{{base}}/media/)" +
           media + R"(","app_name":"App )" + n + R"(","title":"Title )" + n +
           R"(","call_to_action":"Play","urgent_stamp":"true"},"placement":{")" + placement +
           R"(":{"impression_link":"{{base}}/impression/)" + n + R"(","click_link":"{{base}}/click/)" + n +
           clickQuery + R"("}}})";
}

std::string Feed(const std::vector<std::string>& ads, int cacheHours, int cappingHours) {
    std::string list;
    for (const auto& a : ads) {
        list += (list.empty() ? "" : ",") + a;
    }
    return R"({"results":{"version_min":1,"capping_duration":)" + std::to_string(cappingHours) +
           R"(,"cache_duration":)" + std::to_string(cacheHours) + R"(,"ads":[)" + list + "]}}";
}

KitRun::KitRun(const std::filesystem::path& dataDir, const std::string& serverBase)
    : browser([this](const std::vector<std::string>& argv) {
          opened.push_back(argv.back());
          return true;
      }) {
    SDKBundle::CPSaveSystem::SetDataDirectory(dataDir);
    // The record is static and would outlive a run. Dropping it makes a new launch depend on the
    // data folder, as a new process would.
    SDKBundle::CPSaveSystem::savedData.reset();
    SDKBundle::CPJSONManager::PREPROD_URL = serverBase;
    SDKBundle::CPJSONManager::PROD_URL = serverBase;
    engine::GameObject& root = world.CreateObject("SDKBundle");
    engine::GameObject& cpKit = SDKBundle::CrossPromotionKit::CreateKitObject(world, root);
    auto* files = cpKit.GetComponent<SDKBundle::CPFileManager>();
    files->retryStepSeconds = 0.02f;
    files->limits.deadline = std::chrono::milliseconds(2000);
    cpKit.GetComponent<SDKBundle::CPJSONManager>()->limits.deadline = std::chrono::milliseconds(500);
    kit.useCPKit = true;
    kit.browser = &browser;
    kit.SetConfigManagers(&cpKit);
    // Builds the minimum an InterDisplayer needs here and keeps its address, so tests can press
    // its buttons.
    kit.interCanvasFactory = [this](engine::World& w) -> SDKBundle::InterDisplayer& {
        engine::GameObject& canvas = w.CreateObject("InterCanvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        auto& d = canvas.AddComponent<SDKBundle::InterDisplayer>();
        engine::GameObject& picture = w.CreateObject("Picture", &canvas);
        picture.AddComponent<engine::RectTransform>();
        d.image = &picture.AddComponent<engine::RawImage>();
        d.clickArea = &picture.AddComponent<engine::Button>();
        engine::GameObject& close = w.CreateObject("Close", &canvas);
        close.AddComponent<engine::RectTransform>();
        d.closeBtn = &close.AddComponent<engine::Button>();
        shown = &d;
        return d;
    };
    driver.StepFrames(1);
}

KitRun::~KitRun() {
    // The members still exist while this body runs, so the kit can save before it is torn down.
    kit.SaveCrosspromotion();
}

bool KitRun::RunUntil(const std::function<bool()>& condition, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (condition()) {
            return true;
        }
        driver.StepFrames(1);
        // Requests need real time as well as frames: the default 600 frames wait at least 1.2
        // seconds in all.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
}

bool KitRun::Initialize(int appId, SDKBundle::REQUEST_SERVER server) {
    kit.InitializeCrossPromo(server, appId, &host);
    // Either outcome ends the wait, so true does not mean success.
    return RunUntil([this] { return host.Count("initialized") + host.Count("failed") > 0; });
}

} // namespace kittest
