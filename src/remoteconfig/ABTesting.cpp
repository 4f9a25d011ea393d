/*
 * Runs the A/B tuning of the settings, from download to report. Start leaves early when the store
 * already holds a draw; otherwise a coroutine sends the request and OnResponse hands a good body
 * to Apply, which writes the defaults, counts the cases and makes the draw. A failed response or
 * an unreadable body writes the failover table instead. The order matters: case values go over the
 * defaults, and the mark that the user was drawn is stored last. The paths meet in Finish, which
 * reports at most once.
 */
#include "remoteconfig/ABTesting.h"

#include "economy/DataManager.h"
#include "economy/KeyRegistry.h"
#include "economy/Preferences.h"
#include "engine/Log.h"
#include "engine/PersistentSingleton.h"
#include "engine/PreferenceStore.h"
#include "engine/WebClient.h"
#include "engine/WebResponse.h"
#include "engine/World.h"
#include "remoteconfig/AbCaseDraw.h"
#include "remoteconfig/AbField.h"
#include "remoteconfig/AbFileReader.h"

#include <exception>

ABTesting* ABTesting::Instance = nullptr;

namespace {
// Only the presence of this key counts, since IsAbTestSet asks HasKey; the stored value is not
// read here.
constexpr auto abTestIsSet = KeyRegistry::Int("AbTestIsSet");
constexpr auto hasAbTest = KeyRegistry::Int("hasAbTest");
constexpr auto testId = KeyRegistry::Text("test_id");
constexpr auto panelSize = KeyRegistry::Int("panel_size");
// Written only when a case was chosen, so its absence tells NoCase from InCase.
constexpr auto testCase = KeyRegistry::Text("ab_test_case");

void Log(std::string_view text) {
    engine::EngineLog().Info(text);
}
} // namespace

ABTesting::ABTesting() = default;

ABTesting::~ABTesting() {
    engine::ReleaseInstance(*this, Instance);
}

// The byte limit is the reader's own, so the download and the parser agree on the largest file.
engine::WebLimits ABTesting::DefaultLimits() {
    engine::WebLimits l;
    l.connectTimeout = std::chrono::milliseconds{3'000};
    l.deadline = std::chrono::milliseconds{5'000};
    l.maxBytes = AbFileReader::kMaxBytes;
    l.maxRedirects = 3;
    return l;
}

void ABTesting::Awake() {
    engine::ClaimPersistentInstance(*this, Instance);
}

void ABTesting::Start() {
    // A copy that did not win Instance in Awake must neither download nor report.
    if (Instance != this) {
        return;
    }
    JsonAddress = releaseAddress;
    if (developmentBuild) {
        JsonAddress = developmentAddress;
        Log("its development build overriding JsonAddress to " + JsonAddress);
    }
    // A drawn user keeps the stored values without a new download. The failover path and a file
    // without cases leave the mark unset, so the next start downloads again.
    if (IsAbTestSet()) {
        Log("Already ABtested on this user");
        Finish();
        return;
    }
    StartCoroutine(FecthJsonData());
}

engine::Routine ABTesting::FecthJsonData() {
    if (JsonAddress.empty()) {
        Log("No path");
        ApplyFailOverValues();
        Finish();
        co_return;
    }
    co_await engine::WaitForEndOfFrame{};
    try {
        if (_web == nullptr) {
            _web = std::make_unique<engine::WebClient>(world().mainThread(), 1);
        }
        engine::WebRequest request = engine::WebRequest::Get(JsonAddress);
        request.limits = limits;
        // Raised before Send, so that OnResponse is the one to lower it whenever it runs.
        _downloading = true;
        _request = _web->Send(std::move(request), [this](const engine::WebResponse& r) { OnResponse(r); });
    } catch (const std::exception& e) {
        _downloading = false;
        Log(std::string("Exception while downloading ABTesting Json ") + e.what());
        Finish();
    }
    co_return;
}

void ABTesting::OnResponse(const engine::WebResponse& response) {
    _downloading = false;
    // Two kinds of failure meet here: a request that did not complete, and a completed one whose
    // status is outside 200 to 299, such as 404, logged as "HTTP 404".
    if (!response.Ok() || response.code < 200 || response.code >= 300) {
        const std::string why = !response.Ok() ? response.errorText.empty()
                                                     ? std::string(engine::WebErrorKindName(response.error))
                                                     : response.errorText
                                               : "HTTP " + std::to_string(response.code);
        Log("Error in Fetching Json :  " + why);
        ApplyFailOverValues();
    } else {
        Log("fetching");
        Apply(response.Text());
    }
    Finish();
}

void ABTesting::Apply(const std::string& body) {
    try {
        AbFileReader::Result read = AbFileReader::Read(body);
        if (!read.root) {
            Log("Exception in json data " + read.error);
            ApplyFailOverValues();
            return;
        }
        // Kept as a member because the defaults, the case count and both draws read from it.
        rootObject = std::move(read.root);
        // Defaults go first: a case writes only what it overrides, and writing them later would
        // wipe the case's values.
        ApplyDefaultValues();
        GetTestCasesCount();
        if (countTestCases > 0) {
            SetABTest();
        }
    } catch (const std::exception& e) {
        // Failover values go over whatever the defaults had already set before the exception.
        Log(std::string("Exception in json data ") + e.what());
        ApplyFailOverValues();
    }
}

void ABTesting::Finish() {
    if (_finished) {
        return;
    }
    // Set before the callback, so a call to Finish from inside onLoaded returns at once.
    _finished = true;
    if (onLoaded) {
        onLoaded();
    }
}

void ABTesting::ApplyDefaultValues() {
    Log("Applying ABTest Default Values");
    Preferences::Batch batch;
    Preferences& settings = Preferences::Instance();
    // Needs a filled rootObject, which is dereferenced unchecked; Apply sets it first.
    for (const AbField& f : AbField::All()) {
        f.WriteDefault(settings, rootObject->DefaultValues);
    }
}

void ABTesting::ApplyFailOverValues() {
    Log("Applying failover Values");
    Preferences::Batch batch;
    Preferences& settings = Preferences::Instance();
    for (const AbField& f : AbField::All()) {
        f.WriteFailover(settings);
    }
}

void ABTesting::GetTestCasesCount() {
    countTestCases = rootObject ? AbCaseDraw::GetTestCasesCount(*rootObject) : 0;
}

void ABTesting::SetABTest() {
    Log("abtest");
    engine::PreferenceStore& store = DataManager::Store();
    // The range holds 101 values, so with ab_test_users at 20 the draws 0 to 20 join, 21 in 101.
    const int draw = world().random().RangeInclusive(0, 100);
    if (AbCaseDraw::JoinsTest(draw, rootObject->DefaultValues.ab_test_users)) {
        store.SetInt(hasAbTest.key, 1);
        GetABValue();
    } else {
        store.SetInt(hasAbTest.key, 0);
        Log("Not AB Test User random_value" + std::to_string(draw));
    }
    // Stored for both outcomes and after the case values; if the run ends earlier, the next start
    // finds no mark and draws again.
    store.SetInt(abTestIsSet.key, 1);
    store.Flush();
}

void ABTesting::GetABValue() {
    std::vector<int> weights;
    // Weights and testCases grow together, so the chosen index fits both.
    for (int i = 0; i < countTestCases; ++i) {
        testCases.push_back(rootObject->ABTests[static_cast<std::size_t>(i)]);
        weights.push_back(testCases.back().panel_size);
    }
    ratio_percentage = AbCaseDraw::Bounds(weights);
    // A second draw, independent of the one that let the user in.
    const int draw = world().random().RangeInclusive(0, 100);
    const auto chosen = AbCaseDraw::Choose(ratio_percentage, draw);
    // hasAbTest stays 1 without a case letter, which State reports as NoCase; the defaults remain.
    if (!chosen) {
        return;
    }
    const std::string letter(1, RootObject::Letter(*chosen));
    DataManager::Store().SetString(testCase.key, letter);
    SaveMyTestCaseValues(testCases[static_cast<std::size_t>(*chosen)]);
    Log("My Test Case Is " + letter);
    onJoinTest.Invoke(letter);
}

void ABTesting::SaveMyTestCaseValues(const TestData& testData) {
    engine::PreferenceStore& store = DataManager::Store();
    store.SetString(testId.key, testData.id.value_or(""));
    store.SetInt(panelSize.key, testData.panel_size);
    {
        // The inner block ends the batch before the store is flushed.
        Preferences::Batch batch;
        Preferences& settings = Preferences::Instance();
        for (const AbField& f : AbField::All()) {
            f.WriteCase(settings, testData);
        }
    }
    Log("Saving ABtest case data");
    store.Flush();
}

bool ABTesting::IsAbTestSet() {
    return DataManager::Store().HasKey(abTestIsSet.key);
}

bool ABTesting::PlayerHasABTest() {
    return DataManager::Store().GetInt(hasAbTest.key, hasAbTest.def) == 1;
}

ABTesting::UserState ABTesting::State() {
    // The mark is checked first, because PlayerHasABTest falls back to a default when nothing was
    // drawn.
    if (!IsAbTestSet()) {
        return UserState::Undrawn;
    }
    if (!PlayerHasABTest()) {
        return UserState::Outside;
    }
    return DataManager::Store().HasKey(testCase.key) ? UserState::InCase : UserState::NoCase;
}

std::string ABTesting::StateText() {
    switch (State()) {
    case UserState::Undrawn:
        return "undrawn";
    case UserState::Outside:
        return "outside";
    case UserState::InCase:
        return DataManager::Store().GetString(testCase.key);
    case UserState::NoCase:
        return "no case";
    }
    return "undrawn";
}
