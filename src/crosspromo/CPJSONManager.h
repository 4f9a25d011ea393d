#pragma once

#include "crosspromo/CPJSON.h"
#include "engine/Behaviour.h"
#include "engine/WebRequest.h"
#include "engine/WebRequestHandle.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class WebClient;
struct WebResponse;
} // namespace engine

namespace SDKBundle {

class CPConfigManager;

// Obtains the campaign feed for one app: the cached copy while it is fresh, else a form
// POST to the server. Every load ends in exactly one callback; a failure keeps the
// previous feed and leaves its reason in `LastFailure` and the log.
class CPJSONManager : public engine::Behaviour {
public:
    static inline std::string PROD_URL;
    static inline std::string PREPROD_URL;
    static inline std::string DESIRED_URL;
    static constexpr const char* CONTENT_URL = "/api/v1/campaigns/placements";
    static std::string REQUEST_URL() {
        return DESIRED_URL.empty() ? std::string() : DESIRED_URL + CONTENT_URL;
    }

    // Bounds of the feed request: the feed is small, so a large or slow answer is refused.
    engine::WebLimits limits = DefaultLimits();
    static engine::WebLimits DefaultLimits();

    void SetAppId(int appId, CPConfigManager* instance);
    void SetServer(REQUEST_SERVER value);
    REQUEST_SERVER Server() const { return _server; }
    void SetCallbacks(ICPJSONCallbacks* value) { _callbacks = value; }
    ICPJSONCallbacks* Callbacks() const { return _callbacks; }
    int AppId() const { return _appId; }

    void JSONRefresh(CPConfigManager* instance);
    void ParseDownloaded(const std::string& source);
    void LoadedJSON(const std::string& source, CPJSON content);
    engine::WebFields GetStandardForm() const;

    std::string JSONSource;
    std::optional<CPJSON> JSONContent;
    std::string JSONRetrievalDate;
    // Why the last load failed, empty after a success.
    std::string LastFailure;
    // Requests sent to the feed server by this manager.
    int RequestsSent() const { return _requestsSent; }
    bool Downloading() const { return _request.Pending(); }

    CPJSONManager();
    ~CPJSONManager() override;

private:
    void DownloadJSON();
    void OnResponse(const engine::WebResponse& response);
    void Fail(std::string reason);

    int _appId = -1;
    REQUEST_SERVER _server = REQUEST_SERVER::PROD;
    ICPJSONCallbacks* _callbacks = nullptr;
    std::unique_ptr<engine::WebClient> _web;
    engine::WebRequestHandle _request;
    int _requestsSent = 0;
};

} // namespace SDKBundle
