#include "crosspromo/CPJSONManager.h"

#include "crosspromo/CPDateHandler.h"
#include "crosspromo/CPJSONTranslator.h"
#include "crosspromo/CPLog.h"
#include "crosspromo/CPSaveSystem.h"
#include "engine/WebClient.h"
#include "engine/WebResponse.h"
#include "engine/World.h"

namespace SDKBundle {

using namespace std::chrono_literals;

CPJSONManager::CPJSONManager() = default;
CPJSONManager::~CPJSONManager() = default;

engine::WebLimits CPJSONManager::DefaultLimits() {
    engine::WebLimits l;
    l.connectTimeout = 5s;
    l.deadline = 15s;
    l.maxBytes = CPJSONTranslator::maxFeedBytes;
    l.maxRedirects = 1;
    return l;
}

void CPJSONManager::SetAppId(int appId, CPConfigManager* instance) {
    _appId = appId;
    CPLog::Log("AppId set to " + std::to_string(appId) + " loading data for session...");
    JSONRefresh(instance);
}

void CPJSONManager::SetServer(REQUEST_SERVER value) {
    _server = value;
    DESIRED_URL = value == REQUEST_SERVER::PROD        ? PROD_URL
                  : value == REQUEST_SERVER::UNDEFINED ? std::string()
                                                       : PREPROD_URL;
    CPLog::Log("Target server changed, new request url is " + REQUEST_URL());
}

engine::WebFields CPJSONManager::GetStandardForm() const {
    return {{"gameId", std::to_string(_appId)}};
}

void CPJSONManager::JSONRefresh(CPConfigManager* /*instance*/) {
    if (_server == REQUEST_SERVER::UNDEFINED) {
        CPLog::LogError("Target server : UNDEFINED, unable to initialize CPKit.");
        Fail("no target server");
        return;
    }
    CPLog::Log("Refreshing JSON");
    const auto& saved = CPSaveSystem::savedData;
    if (saved && !saved->LastJSON.empty()) {
        auto cached = CPJSONTranslator::TranslateJSON(saved->LastJSON);
        const auto savedServer = ServerFromName(saved->JSONEnvironment);
        if (cached &&
            !CPDateHandler::HoursDifferenceWithNow(saved->LastJSONSavedDate, cached->Cache_Duration) &&
            saved->JSONAppId == _appId && savedServer == _server) {
            CPLog::Log("Cached JSON will be used");
            JSONRetrievalDate = saved->LastJSONSavedDate;
            LoadedJSON(saved->LastJSON, std::move(*cached));
            return;
        }
    }
    CPLog::Log("JSON needs to be downloaded");
    DownloadJSON();
}

void CPJSONManager::DownloadJSON() {
    const std::string url = REQUEST_URL();
    if (url.empty()) {
        CPLog::LogError("JSON Request failed : 0 - no server address configured");
        Fail("no server address configured");
        return;
    }
    if (!_web) {
        _web = std::make_unique<engine::WebClient>(world().mainThread(), 1);
    }
    CPLog::Log("Preparing WWW request with infos : GameId=" + std::to_string(_appId));
    engine::WebRequest request = engine::WebRequest::PostForm(url, GetStandardForm());
    request.limits = limits;
    ++_requestsSent;
    _request = _web->Send(std::move(request), [this](const engine::WebResponse& r) { OnResponse(r); });
}

void CPJSONManager::OnResponse(const engine::WebResponse& response) {
    if (!response.Ok() || response.code >= 400) {
        const std::string text = response.Ok() ? "HTTP error" : response.errorText;
        CPLog::LogError("JSON Request failed : " + std::to_string(response.code) + " - " + text);
        Fail("request failed: " + std::to_string(response.code) + " - " + text);
        return;
    }
    ParseDownloaded(response.Text());
}

void CPJSONManager::ParseDownloaded(const std::string& source) {
    // The whole text can be a megabyte: the log keeps only its start.
    constexpr std::size_t shown = 512;
    CPLog::Log("JSON Source : " + source.substr(0, shown) + (source.size() > shown ? "..." : ""));
    std::string reason;
    auto content = CPJSONTranslator::TranslateJSON(source, &reason);
    if (!content) {
        Fail(reason);
        return;
    }
    JSONRetrievalDate = CPDateHandler::CurrentDate();
    LoadedJSON(source, std::move(*content));
}

void CPJSONManager::LoadedJSON(const std::string& source, CPJSON content) {
    JSONSource = source;
    JSONContent = std::move(content);
    LastFailure.clear();
    if (_callbacks != nullptr) {
        _callbacks->JSONLoaded();
    }
}

void CPJSONManager::Fail(std::string reason) {
    LastFailure = std::move(reason);
    if (_callbacks != nullptr) {
        _callbacks->JSONFailedLoading();
    }
}

} // namespace SDKBundle
