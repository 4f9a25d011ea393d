#pragma once

#include <cstdint>
#include <string_view>

// The power of one thousand of a `Money` amount. The member's name is the
// suffix the player sees (12.3K, 7.0aa); stored amounts keep the numeric value,
// so members are never reordered.
enum class MoneyPrefix : std::int32_t {
    EMPTY = 0,
    K,
    M,
    B,
    T,
    Q,
    aa,
    bb,
    cc,
    dd,
    ee,
    ff,
    gg,
    hh,
    ii,
    jj,
    kk,
    ll,
    mm,
    nn,
    oo,
    pp,
    qq,
    rr,
    ss,
    tt,
    uu,
    vv,
    ww,
    xx,
    yy,
    zz,
    aaa,
    bbb,
    ccc,
    ddd,
    eee,
    fff,
    ggg,
    hhh,
    iii,
    jjj,
    kkk,
    lll,
    mmm,
    nnn,
    ooo,
    ppp,
    qqq,
    rrr,
    sss,
    ttt,
    uuu,
    vvv,
    www,
    xxx,
    yyy,
    zzz,
    MAX,
};

inline constexpr int moneyPrefixCount = static_cast<int>(MoneyPrefix::MAX) + 1;

// The member's name ("EMPTY", "K", ..., "zzz", "MAX"); "?" outside the range.
std::string_view MoneyPrefixName(MoneyPrefix prefix);

// Whether a stored number names a member (0 to 58).
constexpr bool IsMoneyPrefix(std::int64_t number) {
    return number >= 0 && number < moneyPrefixCount;
}
