/*
 * Turns instants into fixed-width text and back, and works out how much of a countdown is left
 * after time has passed or the device has restarted. Format() shifts the instant by an offset and
 * splits it into calendar fields; Parse() checks the same layout piece by piece and subtracts the
 * offset again. The checkpoint form of CountdownLeft() starts from the wall-clock form and prefers
 * elapsed boot time when the saved boot id matches. Boot readings come through one replaceable
 * function in a static slot, used both when saving and when reading back.
 */
#include "economy/RoundTripTime.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

using namespace std::chrono;

namespace {

// Reads `count` decimal digits at `at`; nothing when any of them is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    // The index is not checked against the length here; Parse() tests the size of the text before
    // its first call.
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        // "2026" builds up as 2, 20, 202, 2026. The longest field read has seven digits, which
        // fits an int easily.
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t shown = 64;
    std::string q = "\"";
    q += text.substr(0, shown);
    // A text of 65 characters shows its first 64 and then the dots, which keeps error messages
    // short for oversized input.
    q += text.size() > shown ? "...\"" : "\"";
    return q;
}

} // namespace

RoundTripTime::Moment RoundTripTime::Now(const engine::Clock& clock) {
    return time_point_cast<Ticks>(clock.Now());
}

minutes RoundTripTime::LocalOffset(Moment moment) {
    // floor rounds towards the past, so half a second before 1970 becomes -1 and not 0.
    const std::time_t t =
        system_clock::to_time_t(time_point_cast<system_clock::duration>(floor<seconds>(moment)));
    std::tm local{};
    // Fails when the year cannot be represented; the moment is then written as universal time.
    if (localtime_r(&t, &local) == nullptr) {
        return minutes{0};
    }
    // tm_gmtoff is in seconds, and the cast drops any part of a minute because the text has room
    // for hh:mm only.
    return duration_cast<minutes>(seconds{local.tm_gmtoff});
}

std::string RoundTripTime::Format(Moment moment) {
    return Format(moment, LocalOffset(moment));
}

std::string RoundTripTime::Format(Moment moment, minutes offset) {
    // Shifting first lets the plain day split below give local fields: 23:30 universal at +01:00
    // becomes 00:30 on the next date.
    const Moment local = moment + offset;
    const auto day = floor<days>(local);
    const year_month_day date{day};
    // Since the day was floored, this remainder is never negative, even before 1970.
    Ticks rest = local - day;
    const auto h = duration_cast<hours>(rest);
    rest -= h;
    const auto m = duration_cast<minutes>(rest);
    rest -= m;
    const auto s = duration_cast<seconds>(rest);
    rest -= s;
    const char sign = offset < minutes{0} ? '-' : '+';
    // The sign is printed apart from the size; dividing -90 directly would give -1 and -30 instead
    // of -01:30.
    const minutes magnitude = offset < minutes{0} ? -offset : offset;
    char text[64];
    // After the whole seconds are removed, fewer than 10,000,000 ticks remain, so seven padded
    // digits suffice: 1234 ticks print as 0001234.
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld%c%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(h.count()), static_cast<int>(m.count()),
                  static_cast<int>(s.count()), static_cast<long long>(rest.count()), sign,
                  static_cast<int>(magnitude.count() / 60), static_cast<int>(magnitude.count() % 60));
    return text;
}

std::optional<RoundTripTime::Moment> RoundTripTime::Parse(std::string_view text, std::string& error) {
    const auto fail = [&](std::string_view why) -> std::optional<Moment> {
        error = "the moment text " + Quoted(text) + " is not valid: " + std::string(why);
        return std::nullopt;
    };
    // yyyy-MM-ddTHH:mm:ss.fffffff, then Z or +hh:mm.
    constexpr std::size_t stamp = 27;
    // Must come first: only 28 or 33 characters pass, which keeps every fixed index below in range
    // and rules out trailing text.
    if (text.size() != stamp + 1 && text.size() != stamp + 6) {
        return fail("expected yyyy-MM-ddTHH:mm:ss.fffffff followed by +hh:mm, -hh:mm or Z");
    }
    constexpr std::pair<std::size_t, char> separators[] = {{4, '-'},  {7, '-'},  {10, 'T'},
                                                           {13, ':'}, {16, ':'}, {19, '.'}};
    for (const auto& [at, c] : separators) {
        if (text[at] != c) {
            // Positions in the message count from 1, while the table counts from 0.
            return fail(std::string("expected '") + c + "' at position " + std::to_string(at + 1));
        }
    }
    const auto y = Digits(text, 0, 4);
    const auto mo = Digits(text, 5, 2);
    const auto d = Digits(text, 8, 2);
    const auto h = Digits(text, 11, 2);
    const auto mi = Digits(text, 14, 2);
    const auto s = Digits(text, 17, 2);
    const auto f = Digits(text, 20, 7);
    if (!y || !mo || !d || !h || !mi || !s || !f) {
        return fail("a date or time field holds something other than digits");
    }
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // year_month_day can hold impossible dates such as 2026-02-30, which ok() rejects. It accepts
    // year 0, hence the separate test.
    if (*y < 1 || !date.ok()) {
        return fail("there is no such date");
    }
    // A seconds value of 60 is refused, so leap seconds cannot be read.
    if (*h > 23 || *mi > 59 || *s > 59) {
        return fail("there is no such time of day");
    }
    minutes offset{0};
    if (text.size() == stamp + 1) {
        if (text[stamp] != 'Z') {
            return fail("expected an offset +hh:mm, -hh:mm or Z");
        }
    } else {
        const char sign = text[stamp];
        const auto oh = Digits(text, stamp + 1, 2);
        const auto om = Digits(text, stamp + 4, 2);
        if ((sign != '+' && sign != '-') || text[stamp + 3] != ':' || !oh || !om) {
            return fail("expected an offset +hh:mm, -hh:mm or Z");
        }
        offset = hours{*oh} + minutes{*om};
        // Without this, +01:75 would pass as two hours and fifteen minutes.
        if (*om > 59) {
            return fail("the offset minutes are above 59");
        }
        // Tested before the sign is applied, so one comparison limits both directions: 14:00
        // passes, 14:01 does not.
        if (offset > hours{14}) {
            return fail("the offset is beyond 14 hours");
        }
        if (sign == '-') {
            offset = -offset;
        }
    }
    const Moment local =
        Moment{sys_days{date}.time_since_epoch()} + hours{*h} + minutes{*mi} + seconds{*s} + Ticks{*f};
    // Undoes the shift made in Format(): 08:34 at +01:00 is 07:34 universal.
    return local - offset;
}

RoundTripTime::Ticks RoundTripTime::CountdownLeft(const engine::Clock& clock, Moment start,
                                                  Ticks fullLength) {
    // With a length of 60 s, a start 20 s ago leaves 40 s, one 100 s ago leaves 0, and one 5 s
    // ahead is cut from 65 to 60. The length must not be negative, as clamp needs ordered bounds.
    return std::clamp<Ticks>(start - Now(clock) + fullLength, Ticks{0}, fullLength);
}

namespace {
RoundTripTime::BootClock& BootClockSlot() {
    // Created on first use and empty until SetBootClock() fills it; BootNow() takes empty to mean
    // the device clock.
    static RoundTripTime::BootClock clock;
    return clock;
}

} // namespace

RoundTripTime::BootReading RoundTripTime::SystemBootNow() {
    // Read once per process, as a reboot ends the process too. If the file cannot be read, the id
    // stays empty.
    static const std::string id = [] {
        std::ifstream in("/proc/sys/kernel/random/boot_id");
        std::string text;
        std::getline(in, text);
        return text;
    }();
    // CLOCK_BOOTTIME also advances while the device is suspended, so sleep counts towards a
    // countdown.
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return {id, std::chrono::duration_cast<RoundTripTime::Ticks>(std::chrono::seconds(now.tv_sec) +
                                                                 std::chrono::nanoseconds(now.tv_nsec))};
}

RoundTripTime::BootReading RoundTripTime::BootNow() {
    return BootClockSlot() ? BootClockSlot()() : SystemBootNow();
}

void RoundTripTime::SetBootClock(BootClock clock) {
    BootClockSlot() = std::move(clock);
}

std::string RoundTripTime::CountdownCheckpoint(Ticks timeLeft) {
    const BootReading boot = BootNow();
    // The fields are separated by spaces, so an empty id is written as "-" to keep the numbers in
    // place. An id from a replacement clock must not contain whitespace.
    return (boot.bootId.empty() ? std::string("-") : boot.bootId) + " " + std::to_string(boot.sinceBoot.count()) +
           " " + std::to_string(timeLeft.count());
}

RoundTripTime::Ticks RoundTripTime::CountdownLeft(const engine::Clock& clock, Moment start, Ticks fullLength,
                                                  std::string_view checkpoint) {
    const Ticks clockSays = CountdownLeft(clock, start, fullLength);
    std::istringstream fields{std::string(checkpoint)};
    std::string bootId;
    long long since = 0;
    long long left = 0;
    if (!(fields >> bootId >> since >> left) || left < 0) {
        return clockSays; // saved before checkpoints existed, or damaged: the wall clock alone
    }
    // Keeps the saved value within the present full length, in case that is now shorter than at
    // the save.
    const Ticks leftAtSave = std::min(Ticks{left}, fullLength);
    const BootReading boot = BootNow();
    // A "-" never counts as the same boot, and a boot clock reading below the saved one is not
    // trusted either.
    if (bootId != "-" && boot.bootId == bootId && boot.sinceBoot >= Ticks{since}) {
        // With 600 s left at a boot time of 1000 s, a reading of 1250 s now leaves 350 s, whatever
        // the wall clock shows.
        return std::clamp<Ticks>(leftAtSave - (boot.sinceBoot - Ticks{since}), Ticks{0}, fullLength);
    }
    // If 300 s were left at the save, a wall clock saying 500 gives 300 and one saying 100 gives
    // 100.
    return std::min(clockSays, leftAtSave);
}
