/*
 * Judges an A/B file and writes a report on it. Check has AbFileReader parse the text and stops at
 * once if there is no root; otherwise it takes over the reader's problems and adds its own on
 * order lists, gaps between cases and weights. Each case in use is then printed with its share of
 * the draws and its overrides, and its lists are checked in the same pass. The verdict comes last
 * because problems are still being gathered while the cases print. One problem is enough to return
 * false.
 */
#include "remoteconfig/AbFileCheck.h"

#include "remoteconfig/AbCaseDraw.h"
#include "remoteconfig/AbField.h"
#include "remoteconfig/AbFileReader.h"

#include <cstdio>
#include <ostream>
#include <sstream>
#include <vector>

namespace {
// The numbers of a comma-separated list, or nothing when an entry is not a number.
std::optional<std::vector<int>> Numbers(const std::string& list) {
    // An empty entry between commas, as in "1,,2", rejects the whole list, but a trailing comma
    // does not: getline yields no further item after it, so "1,2," reads as two numbers.
    std::vector<int> out;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        char* end = nullptr;
        const long n = std::strtol(item.c_str(), &end, 10);
        // strtol stops at the first character it cannot use, so "12x" leaves end on the x and is
        // rejected. The range test comes before the cast to int and keeps that cast from
        // narrowing, since a number too long for strtol comes back as the largest or smallest
        // long.
        if (item.empty() || *end != '\0' || n <= 0 || n > 100000) {
            return std::nullopt;
        }
        out.push_back(static_cast<int>(n));
    }
    return out;
}

// Checks one pair of lists (the defaults' or a case's); empty texts are not given.
void CheckOrders(const std::string& where, const std::optional<std::string>& buildings,
                 const std::optional<std::string>& workers, const std::function<bool(int)>& known,
                 std::vector<std::string>& problems) {
    // Both stay empty when a list is not given or cannot be read, so the length comparison at the
    // end runs only on two lists that parsed and does not pile a second problem on an unreadable
    // one.
    std::optional<std::vector<int>> b;
    std::optional<std::vector<int>> w;
    if (buildings && !buildings->empty()) {
        b = Numbers(*buildings);
        if (!b) {
            problems.push_back(where + ".building_order is not a list of building numbers: " + *buildings);
        } else {
            for (int n : *b) {
                if (!known(n)) {
                    problems.push_back(where + ".building_order names building " + std::to_string(n) +
                                       ", which has no asset");
                }
            }
        }
    }
    if (workers && !workers->empty()) {
        w = Numbers(*workers);
        if (!w) {
            problems.push_back(where + ".max_worker_order is not a list of worker counts: " + *workers);
        }
    }
    // Entries of the two lists are matched by count only: "1,2,3" with "4,4" is reported as 3
    // against 2.
    if (b && w && b->size() != w->size()) {
        problems.push_back(where + ": building_order has " + std::to_string(b->size()) +
                           " entries, max_worker_order " + std::to_string(w->size()));
    }
}
} // namespace

bool AbFileCheck::Check(std::string_view text, std::ostream& out, const std::function<bool(int)>& knownBuilding) {
    AbFileReader::Result read = AbFileReader::Read(text);
    if (!read.root) {
        out << "not usable: " << read.error << "\n";
        return false;
    }
    const RootObject& root = *read.root;
    std::vector<std::string> problems = read.problems;
    const DefaultValues& d = root.DefaultValues;
    CheckOrders("DefaultValues", d.building_order, d.max_worker_order, knownBuilding, problems);

    // This count bounds everything below: the weights, the bounds, the printed cases and the
    // per-case list checks all cover indexes 0 to count - 1.
    const int count = AbCaseDraw::GetTestCasesCount(root);
    // The cases in use are the first `count` letters; a present case beyond them is never drawn.
    for (int i = 0; i < RootObject::kCaseLetters; ++i) {
        const bool present = AbCaseDraw::MyTestStatus(root.ABTests[static_cast<std::size_t>(i)]);
        // With a count of 3, an empty B is reported as a gap and a filled E as never drawn.
        if (i < count && !present) {
            problems.push_back(std::string("case ") + RootObject::Letter(i) +
                               " is empty but in use (cases are counted from A); fill the cases from A without gaps");
        } else if (i >= count && present) {
            problems.push_back(std::string("case ") + RootObject::Letter(i) + " is never drawn: only the first " +
                               std::to_string(count) + " letters are in use");
        }
    }
    std::vector<int> weights;
    for (int i = 0; i < count; ++i) {
        weights.push_back(root.ABTests[static_cast<std::size_t>(i)].panel_size);
    }
    // Weights are pushed in letter order, so an index into bounds is also the index of the case.
    const std::vector<float> bounds = AbCaseDraw::Bounds(weights);
    // Summed in 64 bits, because twelve large int weights could overflow an int.
    long long sum = 0;
    for (int w : weights) {
        sum += w;
    }
    if (count > 0 && sum <= 0) {
        problems.push_back("the weights (panel_size) of the cases in use sum to " + std::to_string(sum) +
                           ": no case can be drawn");
    }

    // Both ends of the draw count, hence the + 1: 30 % lets draws 0 to 30 join, 31 in 101. Values
    // above 100 are capped to 101 in 101, and a negative value lets nobody join.
    out << "test users: " << d.ab_test_users << " % (draws 0.." << d.ab_test_users << " of 0..100 join: "
        << (d.ab_test_users >= 0 ? std::min(d.ab_test_users, 100) + 1 : 0) << " in 101)\n";
    out << "cases in use: " << count << "\n";
    for (int i = 0; i < count; ++i) {
        const TestData& c = root.ABTests[static_cast<std::size_t>(i)];
        // Draws 0..100 are equally likely; the case takes those up to its bound.
        int draws = 0;
        // The share is counted by running the real choice for all 101 draws instead of being
        // computed from the weights, so rounding in the bounds shows up in the report.
        for (int draw = 0; draw <= 100; ++draw) {
            draws += AbCaseDraw::Choose(bounds, draw) == i ? 1 : 0;
        }
        char share[64];
        std::snprintf(share, sizeof share, "bound %.4g, %d of 101 draws", static_cast<double>(bounds[i]), draws);
        out << "\ncase " << RootObject::Letter(i) << " id \"" << c.id.value_or("") << "\" weight " << c.panel_size
            << " (" << share << ")\n";
        bool any = false;
        for (const AbField& f : AbField::All()) {
            if (f.Overrides(c)) {
                out << "  " << f.name << " = " << f.CaseText(c) << "\n";
                any = true;
            }
        }
        if (!any) {
            out << "  (changes nothing)\n";
        }
        // The case's two lists are compared with each other, not with the defaults; a case that
        // gives only one of them gets no length check.
        CheckOrders(std::string("ABTests.") + RootObject::Letter(i), c.building_order, c.max_worker_order,
                    knownBuilding, problems);
    }
    if (!problems.empty()) {
        out << "\nnot usable:\n";
        for (const std::string& p : problems) {
            out << "  " << p << "\n";
        }
        return false;
    }
    out << "\nusable\n";
    return true;
}
