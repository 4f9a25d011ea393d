#include "crosspromo/CPFileManager.h"

#include "crosspromo/CPCacheName.h"
#include "crosspromo/CPDateHandler.h"
#include "crosspromo/CPLog.h"
#include "crosspromo/CPSaveSystem.h"
#include "engine/AtomicFile.h"
#include "engine/ImageDecoder.h"
#include "engine/WebClient.h"
#include "engine/WebResponse.h"
#include "engine/World.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace SDKBundle {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {
std::string DateKey(const fs::path& path) {
    return "date_" + path.string();
}

bool DecodesAsImage(const std::string& bytes) {
    return static_cast<bool>(
        engine::ImageDecoder::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
}
} // namespace

CPFileManager::CPFileManager() = default;
CPFileManager::~CPFileManager() = default;

engine::WebLimits CPFileManager::DefaultLimits() {
    engine::WebLimits l;
    l.connectTimeout = 5s;
    l.deadline = 30s;
    l.maxBytes = std::size_t{16} * 1024 * 1024;
    l.maxRedirects = 1;
    return l;
}

void CPFileManager::LoadSavedData() {
    const auto& saved = CPSaveSystem::savedData;
    RefreshTimeStamps(saved ? saved->AssetLastModified : std::map<std::string, std::string>{});
}

fs::path CPFileManager::FilePathFromUrl(const std::string& url) {
    CPSaveSystem::CacheDirectory();
    return CPSaveSystem::CPCachePath() / CPCacheName::ForUrl(url);
}

bool CPFileManager::CheckFile(const fs::path& fileName) {
    std::error_code ec;
    return fs::is_regular_file(fileName, ec);
}

bool CPFileManager::CacheData(const fs::path& fileName, const std::string& data) {
    return engine::AtomicFile::Write(fileName, data);
}

bool CPFileManager::LoadImage(engine::PixelImage& texture, const fs::path& filename) {
    if (!CheckFile(filename)) {
        CPLog::LogWarning("Inexistant file " + filename.string() + ". Unable to LoadImage");
        return false;
    }
    auto bytes = engine::AtomicFile::Read(filename, std::size_t{32} * 1024 * 1024);
    auto decoded = bytes ? engine::ImageDecoder::Decode(
                               {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()})
                         : engine::Outcome<engine::PixelImage>::Fail("unreadable");
    if (!decoded) {
        CPLog::LogWarning("Unable to decode " + filename.string() + ": " + decoded.error);
        return false;
    }
    texture = std::move(*decoded.value);
    CPLog::Log("Load Image with file " + filename.string());
    return true;
}

std::string CPFileManager::GetAssetLastDLDate(const std::string& assetUrl) const {
    auto it = AssetsTimeStamp.find(DateKey(FilePathFromUrl(assetUrl)));
    return it != AssetsTimeStamp.end() ? it->second : std::string();
}

void CPFileManager::SetAssetLastDLDate(const std::string& assetUrl, const std::string& lastChangeDate) {
    AssetsTimeStamp[DateKey(FilePathFromUrl(assetUrl))] = lastChangeDate;
}

void CPFileManager::LoadAsset(const std::shared_ptr<CPMedia>& media) {
    if (!media) {
        return;
    }
    AssetInfos job;
    job.AssetUrl = media->Url;
    job.Type = media->Type;
    const auto stored = CPDateHandler::TryParse(GetAssetLastDLDate(media->Url));
    job.LastDownload = CPDateHandler::Rfc1123(stored ? *stored : CPDateHandler::MinValue());
    std::weak_ptr<CPMedia> weak = media;
    job.Callback = [weak](const std::string& path) {
        if (auto m = weak.lock()) {
            m->SetPath(path);
        }
    };
    job.Failed = [this, weak](const std::string& reason) {
        if (auto m = weak.lock(); m && onFailed) {
            onFailed(*m, reason);
        }
    };
    Load(std::move(job));
}

engine::WebRequest CPFileManager::GetRequestType(const AssetInfos& infos) const {
    engine::WebRequest request = engine::WebRequest::Get(infos.AssetUrl);
    request.headers.emplace_back("If-Modified-Since", infos.LastDownload);
    request.limits = limits;
    request.limits.maxBytes =
        static_cast<std::size_t>(std::min<std::uintmax_t>(limits.maxBytes, maxCacheBytes));
    return request;
}

void CPFileManager::DownloadAsset(AssetInfos infos) {
    const fs::path path = FilePathFromUrl(infos.AssetUrl);
    if (!_web) {
        _web = std::make_unique<engine::WebClient>(world().mainThread(), 4);
    }
    const std::uint64_t id = ++_nextJob;
    ++_requestsSent;
    engine::WebRequest request = GetRequestType(infos);
    auto handle = _web->Send(std::move(request), [this, id, path, infos = std::move(infos)](
                                                     const engine::WebResponse& r) mutable {
        auto keep = std::move(_requests[id]); // dropped once this answer is handled
        _requests.erase(id);
        if (!r.Ok()) {
            Retry(std::move(infos), r.errorText.empty() ? engine::WebErrorKindName(r.error) : r.errorText);
        } else if (r.code >= 400) {
            Retry(std::move(infos), "HTTP " + std::to_string(r.code));
        } else {
            HandleRequestSuccess(infos, path, r);
        }
    });
    _requests[id] = std::move(handle);
}

void CPFileManager::Retry(AssetInfos infos, const std::string& reason) {
    ++infos.Attempts;
    if (infos.Attempts >= maxAttempts) {
        CPLog::LogError("Download of " + infos.AssetUrl + " failed after " + std::to_string(infos.Attempts) +
                        " attempts: " + reason);
        if (infos.Failed) {
            infos.Failed(reason);
        }
        return;
    }
    const float wait = retryStepSeconds * static_cast<float>(infos.Attempts);
    CPLog::LogWarning("Download request failed (" + reason + "), will try again in " +
                      std::to_string(2 * infos.Attempts) + " seconds");
    Invoke(
        "CPDownloadRetry" + std::to_string(++_retries), wait,
        [this, infos = std::move(infos)]() mutable { DownloadAsset(std::move(infos)); }, true);
}

bool CPFileManager::MakeRoom(const fs::path& keep, std::uintmax_t bytes) const {
    if (bytes > maxCacheBytes) {
        return false;
    }
    std::error_code ec;
    struct Entry {
        fs::path path;
        fs::file_time_type written;
        std::uintmax_t size;
    };
    std::vector<Entry> files;
    std::uintmax_t total = 0;
    for (const auto& e : fs::directory_iterator(CPSaveSystem::CPCachePath(), ec)) {
        if (!e.is_regular_file(ec) || e.path() == keep || e.path().filename() == CPSaveSystem::fileName) {
            continue;
        }
        files.push_back({e.path(), e.last_write_time(ec), e.file_size(ec)});
        total += files.back().size;
    }
    std::sort(files.begin(), files.end(),
              [](const Entry& a, const Entry& b) { return a.written < b.written; });
    for (const Entry& e : files) {
        if (total + bytes <= maxCacheBytes) {
            break;
        }
        CPLog::Log("Cache full, removing " + e.path.string());
        fs::remove(e.path, ec);
        total -= e.size;
    }
    return total + bytes <= maxCacheBytes;
}

void CPFileManager::HandleRequestSuccess(AssetInfos& infos, const fs::path& filePath,
                                         const engine::WebResponse& request) {
    if (request.code == 304) {
        if (!CheckFile(filePath)) {
            // Nothing to reuse: ask again for the whole file.
            AssetsTimeStamp.erase(DateKey(filePath));
            infos.LastDownload = CPDateHandler::Rfc1123(CPDateHandler::MinValue());
            Retry(std::move(infos), "304 for a file no longer in the cache");
            return;
        }
        CPLog::Log("File " + filePath.string() + " didn't change, we'll use the cached one");
        infos.Callback(filePath.string());
        return;
    }
    if (infos.Type != MediaType::media_video && !DecodesAsImage(request.body)) {
        Retry(std::move(infos), "the image does not decode");
        return;
    }
    if (!MakeRoom(filePath, request.body.size())) {
        CPLog::LogError("Media " + infos.AssetUrl + " does not fit the cache");
        if (infos.Failed) {
            infos.Failed("larger than the cache");
        }
        return;
    }
    const bool replacing = CheckFile(filePath);
    CPLog::Log((replacing ? "Replacing already cached file " : "Caching file ") + filePath.string());
    if (!CacheData(filePath, request.body)) {
        Retry(std::move(infos), "cannot write " + filePath.string());
        return;
    }
    if (auto modified = request.Header("Last-Modified")) {
        AssetsTimeStamp[DateKey(filePath)] = *modified;
    } else {
        AssetsTimeStamp.erase(DateKey(filePath));
    }
    infos.Callback(filePath.string());
}

} // namespace SDKBundle
