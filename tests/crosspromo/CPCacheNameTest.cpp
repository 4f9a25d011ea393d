/*
 * Checks that cache file names built from arbitrary URLs stay in one fixed shape: 16 lowercase hex
 * digits, a dot and a short extension.
 */
#include "crosspromo/CPCacheName.h"

#include <gtest/gtest.h>
#include <regex>

using SDKBundle::CPCacheName;

TEST(CPCacheName, NamesAreAHashAndAKnownExtension) {
    EXPECT_EQ(CPCacheName::SafeExtension("hero.PNG"), ".png");
    EXPECT_EQ(CPCacheName::SafeExtension("clip.mp4?v=2"), ".mp4");
    // An extension outside the known set falls back to .bin, just as a missing one does.
    EXPECT_EQ(CPCacheName::SafeExtension("run.sh"), ".bin");
    EXPECT_EQ(CPCacheName::SafeExtension("noext"), ".bin");
    // The same file name shares one cache file, whatever folder it came from.
    EXPECT_EQ(CPCacheName::ForUrl("https://a.example/x/hero.png"),
              CPCacheName::ForUrl("https://b.example/hero.png"));
    EXPECT_NE(CPCacheName::ForUrl("https://a.example/hero.png"),
              CPCacheName::ForUrl("https://a.example/hero2.png"));
    const std::regex safe("^[0-9a-f]{16}\\.[a-z0-9]{1,4}$");
    // The explicit length 17 keeps the embedded NUL: 11 characters before it, the NUL itself, then
    // 5 after. Without it the string would end at "a".
    for (const std::string& url :
         {std::string("https://x/../../etc/passwd"), std::string("/abs/path"),
          std::string("https://x/a%2F..%2F..%2Fb.png"), std::string("https://x/a\0b.png", 17),
          std::string("https://x/") + std::string(5000, 'a') + ".png", std::string(""),
          std::string("https://x/"), std::string("https://x/.."), std::string("C:\\win\\x.png")}) {
        EXPECT_TRUE(std::regex_match(CPCacheName::ForUrl(url), safe)) << url.substr(0, 60);
    }
}
