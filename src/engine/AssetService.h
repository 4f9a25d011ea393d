#pragma once

#include "engine/Asset.h"
#include "engine/AssetIndex.h"
#include "engine/MainThreadQueue.h"
#include "engine/WorkerPool.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// Loads assets by key from an asset root. Files are read and decoded on a
// background thread; the result reaches the callback through `queue` in a
// later frame, success and failure alike, so callers see one path for both.
// A handle released before its load completes never hears back.
class AssetService {
public:
    using Callback = std::function<void(const AssetResult&)>;

    AssetService(std::filesystem::path root, MainThreadQueue& queue);
    ~AssetService();
    AssetService(const AssetService&) = delete;
    AssetService& operator=(const AssetService&) = delete;

    AssetHandle Load(const std::string& key, Callback done = {});
    void Release(AssetHandle handle);
    // The asset once its load has completed successfully and until it is released.
    std::shared_ptr<const Asset> Get(AssetHandle handle) const;

    const std::filesystem::path& Root() const { return _root; }

    // <exe dir>/assets, then <exe dir>/../assets, then the source tree's assets;
    // empty when none of them exists.
    static std::filesystem::path FindDefaultRoot();
    // Reads and decodes one file by its extension; runs on any thread.
    static AssetResult ReadFile(const std::string& key, const std::filesystem::path& path);

private:
    struct Entry {
        std::string key;
        Callback done;
        std::shared_ptr<const Asset> asset;
    };
    struct Book {
        std::unordered_map<std::uint64_t, Entry> entries;
        // Loaded assets by key, shared while any handle holds them.
        std::unordered_map<std::string, std::weak_ptr<const Asset>> loaded;
    };

    void Deliver(AssetResult result);
    std::shared_ptr<const Asset> Cached(const std::string& key) const;

    std::filesystem::path _root;
    MainThreadQueue& _queue;
    AssetIndex _index;
    std::uint64_t _nextId = 1;
    std::shared_ptr<Book> _book = std::make_shared<Book>();
    WorkerPool _pool{1};
};

} // namespace engine
