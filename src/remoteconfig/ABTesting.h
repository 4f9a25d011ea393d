#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.hpp"
#include "engine/Routine.h"
#include "engine/WebRequest.h"
#include "engine/WebRequestHandle.h"
#include "remoteconfig/RootObject.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class WebClient;
struct WebResponse;
} // namespace engine

// Tunes the game from the A/B file once per user: downloads it, writes its default values
// into the settings, draws whether this user joins the test and, if so, which case, and
// writes the case's overrides. Without a file (no address, a failed request, a body that is
// not the file) the failover table is written instead, so the game never starts without
// values. In every outcome `onLoaded` runs last, once. Lives for the whole run; a second
// copy destroys itself.
class ABTesting : public engine::Behaviour {
public:
    static ABTesting* Instance;
    // What a user is, as the store says.
    // NoCase: drawn into the test when no case could be chosen (all weights 0).
    enum class UserState { Undrawn, Outside, InCase, NoCase };

    ABTesting();
    ~ABTesting() override;

    // Scene values. Both addresses are settings; the release one is used unless this is
    // a development build. An empty address goes straight to the failover table.
    std::string releaseAddress;
    std::string developmentAddress;
    bool developmentBuild = false;
    // The download's bounds: a server that hangs, loops or sends too much ends in the
    // failover table within `limits.deadline`.
    engine::WebLimits limits = DefaultLimits();
    // Run once when the settings are settled (wired to the loader's ready flag).
    std::function<void()> onLoaded;
    // The join-test report, with the case letter as panel name.
    engine::Event<std::string> onJoinTest;

    // Fields of the download, in the names the game's tools know.
    std::string JsonAddress;
    int countTestCases = 0;
    std::vector<float> ratio_percentage;
    std::optional<RootObject> rootObject;
    std::vector<TestData> testCases;

    void Awake() override;
    void Start() override;

    engine::Routine FecthJsonData();
    void ApplyDefaultValues();
    void ApplyFailOverValues();
    void GetTestCasesCount();
    void SetABTest();
    void GetABValue();
    void SaveMyTestCaseValues(const TestData& testData);

    static bool IsAbTestSet();
    static bool PlayerHasABTest();
    static UserState State();
    // "undrawn", "outside", the drawn case's letter or "no case", for reports.
    static std::string StateText();
    // A request is on its way (the headless runner waits for it in wall time).
    bool Downloading() const { return _downloading; }
    bool Finished() const { return _finished; }

    static engine::WebLimits DefaultLimits();

private:
    void OnResponse(const engine::WebResponse& response);
    void Apply(const std::string& body);
    void Finish();

    std::unique_ptr<engine::WebClient> _web;
    engine::WebRequestHandle _request;
    bool _downloading = false;
    bool _finished = false;
};
