#include "world/CardPictures.h"

#include "support/TempDir.h"
#include "world/CardPainter.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Writes a picture file where asked, and counts.
class CountingPainter : public CardPainter {
public:
    int painted = 0;
    bool Paint(const std::filesystem::path&, const std::filesystem::path& png) override {
        ++painted;
        std::ofstream(png) << "png";
        return true;
    }
};

// A picture belongs to its asset's content: drawn once, drawn again after the asset
// changes, never for a landmark without an asset.
TEST(CardPictures, APictureIsDrawnOncePerAssetContent) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "buildings");
    std::ofstream(dir / "buildings" / "Building-4.json") << R"({"name":"Building-4","title":"A"})";
    CountingPainter painter;
    CardPictures pictures(dir / "buildings", dir / "cards", &painter);

    EXPECT_TRUE(pictures.Cached(4).empty());
    const auto png = pictures.Ensure(4);
    ASSERT_FALSE(png.empty());
    EXPECT_TRUE(std::filesystem::exists(png));
    EXPECT_EQ(pictures.Ensure(4), png);
    EXPECT_EQ(painter.painted, 1);
    EXPECT_EQ(pictures.Cached(4), png);

    std::ofstream(dir / "buildings" / "Building-4.json") << R"({"name":"Building-4","title":"B"})";
    EXPECT_TRUE(pictures.Cached(4).empty());
    const auto changed = pictures.Ensure(4);
    EXPECT_NE(changed, png);
    EXPECT_EQ(painter.painted, 2);

    EXPECT_TRUE(pictures.Ensure(5).empty());
    EXPECT_EQ(painter.painted, 2);
}

} // namespace
