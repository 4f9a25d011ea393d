/*
 * Checks the choice of the decimal separator, first from a locale name alone, then from the
 * environment. The environment's answer is cached for the whole process, so after changing a
 * variable a test calls ResetDecimalSeparator before it reads the separator again.
 */
#include "engine/Locale.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

TEST(Locale, SeparatorForLocaleNames) {
    // The territory can overrule the language: de gives a comma but de_CH a point, and en gives a
    // point but en_DK a comma. A bare nl goes by its language, and dex_XX shows that the language
    // must match whole, not by its first two letters.
    const struct {
        const char* name;
        char separator;
    } cases[] = {
        {"de_DE.UTF-8", ','},
        {"de_AT", ','},
        {"fr_FR@euro", ','},
        {"pt_BR.UTF-8", ','},
        {"ru_RU.UTF-8", ','},
        {"es_ES.UTF-8", ','},
        {"nl", ','},
        {"en_DK.UTF-8", ','},
        {"en_US.UTF-8", '.'},
        {"en_GB", '.'},
        {"C", '.'},
        {"C.UTF-8", '.'},
        {"POSIX", '.'},
        {"", '.'},
        {"de_CH.UTF-8", '.'},
        {"es_MX.UTF-8", '.'},
        {"fr_CH", '.'},
        {"ja_JP.UTF-8", '.'},
        {"zh_CN.GB18030", '.'},
        {"dex_XX", '.'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::DecimalSeparatorForLocale(c.name), c.separator) << c.name;
    }
}

// Saves the locale variables and puts them back, so each case starts from its own environment.
class LocaleEnvironment : public ::testing::Test {
protected:
    static constexpr const char* variables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(variables[i]);
            _saved[i] = value ? std::optional<std::string>(value) : std::nullopt;
            // Cleared so that settings of the machine cannot outrank the variables a test sets.
            unsetenv(variables[i]);
        }
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) {
            if (_saved[i]) {
                setenv(variables[i], _saved[i]->c_str(), 1);
            } else {
                unsetenv(variables[i]);
            }
        }
        // Comes after the variables are back, so the next read starts from them and not from a
        // separator a test left behind.
        engine::ResetDecimalSeparator();
    }

private:
    std::optional<std::string> _saved[3];
};

TEST_F(LocaleEnvironment, ReadsLcAllThenLcNumericThenLang) {
    engine::ResetDecimalSeparator();
    EXPECT_EQ(engine::DecimalSeparator(), '.') << "nothing set";

    setenv("LANG", "de_DE.UTF-8", 1);
    engine::ResetDecimalSeparator();
    EXPECT_EQ(engine::DecimalSeparator(), ',');

    // LANG still names a German locale, so the point shows that LC_NUMERIC outranks it.
    setenv("LC_NUMERIC", "en_US.UTF-8", 1);
    engine::ResetDecimalSeparator();
    EXPECT_EQ(engine::DecimalSeparator(), '.');

    setenv("LC_ALL", "", 1); // empty counts as unset
    engine::ResetDecimalSeparator();
    EXPECT_EQ(engine::DecimalSeparator(), '.');

    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    engine::ResetDecimalSeparator();
    EXPECT_EQ(engine::DecimalSeparator(), ',');
}

TEST_F(LocaleEnvironment, OverrideHoldsUntilReset) {
    setenv("LANG", "en_US.UTF-8", 1);
    engine::ResetDecimalSeparator();
    engine::SetDecimalSeparator(',');
    EXPECT_EQ(engine::DecimalSeparator(), ',');
    // The cached value is kept even when the environment changes.
    setenv("LANG", "fr_FR.UTF-8", 1);
    engine::SetDecimalSeparator('.');
    EXPECT_EQ(engine::DecimalSeparator(), '.');
    // Drops the override, so the next read goes back to LANG, now fr_FR, and gives a comma.
    engine::ResetDecimalSeparator();
    EXPECT_EQ(engine::DecimalSeparator(), ',');
}

} // namespace
