#pragma once

#include "crosspromo/CPMedia.h"
#include "engine/Behaviour.h"
#include "engine/WebRequest.h"
#include "engine/WebRequestHandle.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class WebClient;
struct WebResponse;
struct PixelImage;
} // namespace engine

namespace SDKBundle {

// One media download.
struct AssetInfos {
    std::string AssetUrl;
    MediaType Type = MediaType::media_unknown;
    int Attempts = 0;
    std::string LastDownload; // RFC 1123, sent as If-Modified-Since
    std::function<void(const std::string& path)> Callback;
    std::function<void(const std::string& reason)> Failed;
};

// Downloads media into the cache folder with conditional requests. A download lands in a
// temporary file that replaces the cached one only once it is whole (and, for an image,
// decodes), so a broken transfer never costs a good file. Failed attempts are retried after
// 2, 4, 6 ... seconds, up to `maxAttempts`; then the job fails with its reason. The folder
// is kept under `maxCacheBytes` by removing the least recently written files.
class CPFileManager : public engine::Behaviour {
public:
    CPFileManager();
    ~CPFileManager() override;

    std::map<std::string, std::string> AssetsTimeStamp; // "date_" + path -> Last-Modified

    int maxAttempts = 5;
    float retryStepSeconds = 2.0f; // the n-th retry waits n times this
    std::uintmax_t maxCacheBytes = std::uintmax_t{64} * 1024 * 1024;
    engine::WebLimits limits = DefaultLimits();
    static engine::WebLimits DefaultLimits();

    // Called with the media's address and the reason when a download gives up.
    std::function<void(const CPMedia& media, const std::string& reason)> onFailed;

    void LoadSavedData();
    void LoadAsset(const std::shared_ptr<CPMedia>& media);
    void Load(AssetInfos infos) { DownloadAsset(std::move(infos)); }
    void DownloadAsset(AssetInfos infos);
    engine::WebRequest GetRequestType(const AssetInfos& infos) const;

    std::string GetAssetLastDLDate(const std::string& assetUrl) const;
    void SetAssetLastDLDate(const std::string& assetUrl, const std::string& lastChangeDate);
    void RefreshTimeStamps(std::map<std::string, std::string> newDic) { AssetsTimeStamp = std::move(newDic); }

    static bool CheckFile(const std::filesystem::path& fileName);
    // Writes through a temporary file in the same folder; false leaves the old file.
    static bool CacheData(const std::filesystem::path& fileName, const std::string& data);
    // Decodes an image file; false (with a warning) when it is missing or unreadable.
    static bool LoadImage(engine::PixelImage& texture, const std::filesystem::path& filename);
    // The cache path of a media address (and the cache folder made when missing).
    static std::filesystem::path FilePathFromUrl(const std::string& url);

    int Pending() const { return static_cast<int>(_requests.size()); }
    int RequestsSent() const { return _requestsSent; }

private:
    void HandleRequestSuccess(AssetInfos& infos, const std::filesystem::path& filePath,
                              const engine::WebResponse& request);
    void Retry(AssetInfos infos, const std::string& reason);
    bool MakeRoom(const std::filesystem::path& keep, std::uintmax_t bytes) const;

    std::unique_ptr<engine::WebClient> _web;
    std::map<std::uint64_t, engine::WebRequestHandle> _requests;
    std::uint64_t _nextJob = 0;
    std::uint64_t _retries = 0;
    int _requestsSent = 0;
};

} // namespace SDKBundle
