#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace SDKBundle {

// The kit's one date format, "yyyy/MM/dd HH:mm:ss" in UTC, and its hour arithmetic.
// The minimum date (year 1, January 1, midnight) stands for "never".
class CPDateHandler {
public:
    using Date = std::chrono::sys_seconds;

    // The kit's time source; tests move it.
    static inline std::function<std::chrono::system_clock::time_point()> Now = [] {
        return std::chrono::system_clock::now();
    };

    static Date CurrentDateValue();
    static std::string CurrentDate();
    static Date MinValue();
    static std::string MinValueDate();
    static std::string StringFromDate(Date date);
    // Lenient: the kit format, ISO 8601 with "-" and "T", or an RFC 1123 date. A text
    // that does not parse warns and counts as now.
    static Date DateFromString(std::string_view rawDate);
    static std::optional<Date> TryParse(std::string_view rawDate);
    static double HoursDifferenceBetween(Date from, Date to);
    // True when at least `targetHours` hours lie between the date and now.
    static bool HoursDifferenceWithNow(Date from, double targetHours);
    static bool HoursDifferenceWithNow(std::string_view from, double targetHours);

    // "Mon, 01 Jan 0001 00:00:00 GMT", the form of If-Modified-Since.
    static std::string Rfc1123(Date date);
};

} // namespace SDKBundle
