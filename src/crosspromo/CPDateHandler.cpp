#include "crosspromo/CPDateHandler.h"

#include "crosspromo/CPLog.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace SDKBundle {

using namespace std::chrono;

namespace {

constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::optional<CPDateHandler::Date> Make(int y, int mo, int d, int h, int mi, int s) {
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok() || y < 1 || y > 9999 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60) {
        return std::nullopt;
    }
    return sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
}

// Numbers separated by any of the separators the accepted forms use.
std::optional<CPDateHandler::Date> ParseNumeric(std::string_view text) {
    int v[6] = {0, 0, 0, 0, 0, 0};
    int n = 0;
    std::size_t i = 0;
    while (i < text.size() && n < 6) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return std::nullopt;
        }
        long long value = 0;
        std::size_t digits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 5) {
            value = value * 10 + (text[i] - '0');
            ++i;
            ++digits;
        }
        v[n++] = static_cast<int>(value);
        if (i < text.size()) {
            const char c = text[i];
            if (c == '/' || c == '-' || c == ' ' || c == 'T' || c == ':') {
                ++i;
            } else if ((c == 'Z' || c == '.') && n >= 6) {
                break;
            } else if (c == 'Z' && i + 1 == text.size()) {
                break;
            } else {
                return std::nullopt;
            }
        }
    }
    if (n != 3 && n != 6) {
        return std::nullopt;
    }
    return Make(v[0], v[1], v[2], v[3], v[4], v[5]);
}

std::optional<CPDateHandler::Date> ParseRfc1123(std::string_view text) {
    // "Sun, 06 Nov 1994 08:49:37 GMT"
    char day[4] = {}, mon[4] = {}, zone[4] = {};
    int d = 0, y = 0, h = 0, mi = 0, s = 0;
    const std::string copy(text);
    if (std::sscanf(copy.c_str(), "%3s, %d %3s %d %d:%d:%d %3s", day, &d, mon, &y, &h, &mi, &s, zone) != 8 ||
        std::string_view(zone) != "GMT") {
        return std::nullopt;
    }
    for (std::size_t m = 0; m < kMonths.size(); ++m) {
        if (std::string_view(mon) == kMonths[m]) {
            return Make(y, static_cast<int>(m) + 1, d, h, mi, s);
        }
    }
    return std::nullopt;
}

} // namespace

CPDateHandler::Date CPDateHandler::CurrentDateValue() {
    return time_point_cast<seconds>(Now());
}

std::string CPDateHandler::CurrentDate() {
    return StringFromDate(CurrentDateValue());
}

CPDateHandler::Date CPDateHandler::MinValue() {
    return *Make(1, 1, 1, 0, 0, 0);
}

std::string CPDateHandler::MinValueDate() {
    return StringFromDate(MinValue());
}

std::string CPDateHandler::StringFromDate(Date date) {
    const auto dayStart = floor<days>(date);
    const year_month_day ymd{dayStart};
    const hh_mm_ss hms{date - dayStart};
    char out[32];
    std::snprintf(out, sizeof out, "%04d/%02u/%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return out;
}

std::optional<CPDateHandler::Date> CPDateHandler::TryParse(std::string_view rawDate) {
    if (rawDate.empty() || rawDate.size() > 64) {
        return std::nullopt;
    }
    if (auto d = ParseNumeric(rawDate)) {
        return d;
    }
    return ParseRfc1123(rawDate);
}

CPDateHandler::Date CPDateHandler::DateFromString(std::string_view rawDate) {
    if (auto d = TryParse(rawDate)) {
        return *d;
    }
    CPLog::LogWarning("Raw Date string have incorrect format, returning UTC CurrentDate.");
    return CurrentDateValue();
}

double CPDateHandler::HoursDifferenceBetween(Date from, Date to) {
    return static_cast<double>((to - from).count()) / 3600.0;
}

bool CPDateHandler::HoursDifferenceWithNow(Date from, double targetHours) {
    return HoursDifferenceBetween(from, CurrentDateValue()) >= targetHours;
}

bool CPDateHandler::HoursDifferenceWithNow(std::string_view from, double targetHours) {
    return HoursDifferenceWithNow(DateFromString(from), targetHours);
}

std::string CPDateHandler::Rfc1123(Date date) {
    const auto dayStart = floor<days>(date);
    const year_month_day ymd{dayStart};
    const weekday wd{dayStart};
    const hh_mm_ss hms{date - dayStart};
    char out[40];
    std::snprintf(out, sizeof out, "%s, %02u %s %04d %02d:%02d:%02d GMT", kDays[wd.c_encoding()],
                  static_cast<unsigned>(ymd.day()), kMonths[static_cast<unsigned>(ymd.month()) - 1],
                  static_cast<int>(ymd.year()), static_cast<int>(hms.hours().count()),
                  static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
    return out;
}

} // namespace SDKBundle
