/*
 * Turns a prefix into its suffix text by using the enum's number as an index into a table.
 */
#include "economy/MoneyPrefix.h"

#include <array>

namespace {

// Entries follow the enum's order: K sits at 1, aa at 6.
constexpr std::array<std::string_view, moneyPrefixCount> names{
    "EMPTY", "K",   "M",   "B",   "T",   "Q",   "aa",  "bb",  "cc",  "dd",  "ee",  "ff",  "gg",  "hh",  "ii",
    "jj",    "kk",  "ll",  "mm",  "nn",  "oo",  "pp",  "qq",  "rr",  "ss",  "tt",  "uu",  "vv",  "ww",  "xx",
    "yy",    "zz",  "aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk", "lll", "mmm",
    "nnn",   "ooo", "ppp", "qqq", "rrr", "sss", "ttt", "uuu", "vvv", "www", "xxx", "yyy", "zzz", "MAX",
};

} // namespace

std::string_view MoneyPrefixName(MoneyPrefix prefix) {
    const auto index = static_cast<std::int64_t>(prefix);
    // Testing first keeps negative numbers from becoming huge indexes.
    return IsMoneyPrefix(index) ? names[static_cast<std::size_t>(index)] : std::string_view("?");
}
