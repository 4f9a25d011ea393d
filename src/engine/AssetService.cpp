/*
 * Loads assets by key and reports each outcome through a callback posted to the queue. Load tries
 * the key check, the cache and the index in that order, and only an index hit sends a file read to
 * the pool. Successes and failures alike go through Deliver, which fills the entry made by Load
 * and then calls back. In the shared book each entry holds its asset strongly while `loaded` holds
 * it weakly, so an asset stays cached only as long as a handle or another holder keeps it.
 */
#include "engine/AssetService.h"

#include "engine/ImageDecoder.h"
#include "engine/JsonParser.h"
#include "engine/Log.h"
#include "engine/WavReader.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

constexpr std::uintmax_t maxAssetBytes = 64ULL * 1024 * 1024;
// A JSON tree takes tens of times its text in memory; our largest is 0.2 MB.
constexpr std::uintmax_t maxJsonBytes = 20ULL * 1024 * 1024;

// The size is checked before the buffer is allocated, so an oversized file costs no memory.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read " + path.string() + ": " + ec.message();
        return std::nullopt;
    }
    const std::uintmax_t most = path.extension() == ".json" ? maxJsonBytes : maxAssetBytes;
    if (size > most) {
        error = path.string() + " is larger than " + std::to_string(most) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // One test covers several failures: a file that did not open, a read error, and a file that
    // has become shorter since it was measured. An empty file passes and gives no bytes.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    return bytes;
}

} // namespace

// The index is built from `_root`, since the parameter has already been moved from.
AssetService::AssetService(std::filesystem::path root, MainThreadQueue& queue)
    : _root(std::move(root)), _queue(queue), _index(_root) {
    std::error_code ec;
    if (!std::filesystem::is_directory(_root, ec)) {
        EngineLog().Warning("Asset root " + _root.string() + " is not a folder; every load will fail");
    } else {
        EngineLog().Info("Assets from " + _root.string());
    }
}

AssetService::~AssetService() = default;

std::filesystem::path AssetService::FindDefaultRoot() {
    std::error_code ec;
    // When the link cannot be read, only a folder compiled into the program is left to try.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::vector<std::filesystem::path> candidates;
    if (!ec) {
        // Beside the program, then where an install puts them (PREFIX/bin/../share/plinthor),
        // then one folder up.
        candidates.push_back(exe.parent_path() / "assets");
        candidates.push_back(exe.parent_path().parent_path() / "share" / "plinthor");
        candidates.push_back(exe.parent_path().parent_path() / "assets");
    }
#ifdef PLINTHOR_SOURCE_ASSETS
    candidates.emplace_back(PLINTHOR_SOURCE_ASSETS);
#endif
    // The first folder that exists wins, so the order above is the priority. An empty path means
    // that none was found.
    for (const auto& c : candidates) {
        if (std::filesystem::is_directory(c, ec)) {
            return c;
        }
    }
    return {};
}

// Works from its arguments and a fresh result alone, without touching the book, because Load runs
// it on a pool thread. On failure the asset stays null and `error` holds the reason.
AssetResult AssetService::ReadFile(const std::string& key, const std::filesystem::path& path) {
    AssetResult result;
    result.key = key;
    auto bytes = ReadBytes(path, result.error);
    if (!bytes) {
        return result;
    }
    auto asset = std::make_shared<Asset>();
    asset->key = key;
    asset->path = path;
    const std::string ext = path.extension().string();
    if (ext == ".json") {
        JsonLimits limits;
        // ReadBytes has already held .json files to maxJsonBytes, which is lower than this limit.
        limits.maxBytes = maxAssetBytes;
        auto parsed = JsonParser::Parse(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), limits);
        if (!parsed || !parsed.value->is_object()) {
            result.error = path.string() + ": " + (parsed ? "not a JSON object" : parsed.error);
            return result;
        }
        asset->data = std::move(*parsed.value);
    } else if (ext == ".wav") {
        auto clip = WavReader::Parse(*bytes);
        if (!clip) {
            result.error = path.string() + ": " + clip.error;
            return result;
        }
        asset->data = std::move(*clip.value);
    } else {
        // An extension other than .json and .wav is taken for an image, and the decoder decides
        // whether it is one.
        auto image = ImageDecoder::Decode(*bytes);
        if (!image) {
            result.error = path.string() + ": " + image.error;
            return result;
        }
        asset->data = std::move(*image.value);
    }
    result.asset = std::move(asset);
    return result;
}

AssetHandle AssetService::Load(const std::string& key, Callback done) {
    const AssetHandle handle{_nextId++};
    // The entry must exist before anything is delivered: Deliver takes a missing one to mean that
    // the handle was released.
    _book->entries[handle.id] = Entry{key, std::move(done), nullptr};

    AssetResult early;
    early.handle = handle;
    early.key = key;
    if (!AssetIndex::IsValidKey(key)) {
        early.error = "invalid asset key \"" + key + "\"";
    } else if (auto cached = Cached(key)) {
        // The result owns the asset from here on, so it cannot expire between this lookup and its
        // delivery.
        early.asset = std::move(cached);
    } else if (auto path = _index.Find(key)) {
        // The ticket belongs to the job and so outlives the Deliver call inside it. Two loads of
        // one key, both made before the first is delivered, each read the file, and `loaded` then
        // points to the one delivered last.
        _pool.Submit([this, handle, key, path = *path, ticket = _queue.BeginBackground()] {
            AssetResult result = ReadFile(key, path);
            result.handle = handle;
            Deliver(std::move(result));
        });
        return handle;
    } else {
        early.error = "no asset named \"" + key + "\" under " + _root.string();
    }
    Deliver(std::move(early));
    return handle;
}

std::shared_ptr<const Asset> AssetService::Cached(const std::string& key) const {
    const auto it = _book->loaded.find(key);
    return it == _book->loaded.end() ? nullptr : it->second.lock();
}

void AssetService::Deliver(AssetResult result) {
    // The posted job holds the book weakly: if the service is gone when it runs, the result is
    // dropped and no callback is made.
    _queue.Post([weak = std::weak_ptr<Book>(_book), result = std::move(result)] {
        const auto book = weak.lock();
        if (!book) {
            return;
        }
        const auto it = book->entries.find(result.handle.id);
        if (it == book->entries.end()) {
            return; // released while loading
        }
        if (result.Ok()) {
            it->second.asset = result.asset;
            book->loaded[result.key] = result.asset;
        } else {
            EngineLog().Warning("Asset \"" + result.key + "\" failed to load: " + result.error);
        }
        // The callback may release this handle or load more; take it out first.
        const Callback done = std::move(it->second.done);
        // The job still owns `result`, so the asset stays valid throughout the callback even if
        // the callback releases the handle.
        if (done) {
            done(result);
        }
    });
}

// An unknown handle is ignored. Releasing one that is still loading does not stop the read, but
// its callback will not run.
void AssetService::Release(AssetHandle handle) {
    const auto it = _book->entries.find(handle.id);
    if (it == _book->entries.end()) {
        return;
    }
    // Copied because the erase below destroys the entry. That erase has to come before the expiry
    // test, as the entry may hold the last reference; with a second handle on the same key the
    // asset stays cached.
    const std::string key = it->second.key;
    _book->entries.erase(it);
    const auto cached = _book->loaded.find(key);
    if (cached != _book->loaded.end() && cached->second.expired()) {
        _book->loaded.erase(cached);
    }
}

// Null for an unknown handle, for a load not yet delivered and for one that failed.
std::shared_ptr<const Asset> AssetService::Get(AssetHandle handle) const {
    const auto it = _book->entries.find(handle.id);
    return it == _book->entries.end() ? nullptr : it->second.asset;
}

} // namespace engine
