#pragma once

#include <filesystem>
#include <string>

class CardPainter;

// The world list's card pictures, cached as PNG files in the data directory under the
// content hash of each landmark's asset: a changed asset gets a new picture, an
// unchanged one is never drawn twice. Pictures are drawn by the painter on demand.
class CardPictures {
public:
    // Set by the program for the run; nullptr where there is no data directory.
    static CardPictures* Instance;

    CardPictures(std::filesystem::path buildingsDir, std::filesystem::path cacheDir, CardPainter* painter);

    // The asset of a landmark number; empty when there is none.
    std::filesystem::path AssetFile(int number) const;
    // Where the picture of this asset's content goes; empty without an asset.
    std::filesystem::path PicturePath(int number) const;
    // The cached picture, or empty when it has not been drawn.
    std::filesystem::path Cached(int number) const;
    // The cached picture, drawn first when missing and a painter is at hand; empty
    // when neither gives one.
    std::filesystem::path Ensure(int number);
    bool CanPaint() const { return _painter != nullptr; }

    // 64-bit FNV-1a of the file's bytes, as 16 hexadecimal digits; empty if unreadable.
    static std::string ContentHash(const std::filesystem::path& file);

private:
    std::filesystem::path _buildings;
    std::filesystem::path _cache;
    CardPainter* _painter;
};
