/*
 * Builds a list of landmark texts from a folder of building assets. ReadFolder picks files by name
 * and takes the list index from the number in it, then Read runs each file through HeadReader.
 * That reader follows the JSON events with a nesting depth and the latest key, and ends the parse
 * by returning false from its key callback.
 */
#include "buildings/LandmarkTexts.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace BuildingScripts {

namespace {

// Collects the root's "title" and "description" and stops the parse at the root's
// "children", where the (large) object tree begins.
class HeadReader : public nlohmann::json_sax<nlohmann::json> {
public:
    std::string title;
    std::string description;
    bool hasTitle = false;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t& s) override {
        // Depth 1 is the inside of the root object, so a "title" in a nested object is ignored. A
        // title that is not a string never arrives here and leaves hasTitle false.
        if (_depth == 1 && _key == "title") {
            title = s;
            hasTitle = true;
        } else if (_depth == 1 && _key == "description") {
            description = s;
        }
        return Value();
    }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool key(string_t& k) override {
        _key = k;
        // The children come after the texts in every asset the builder writes.
        return !(_depth == 1 && k == "children");
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // A key belongs to the one value that follows it, so it is dropped once that value has
    // arrived.
    bool Value() {
        _key.clear();
        return true;
    }
    bool Open() {
        ++_depth;
        _key.clear();
        return true;
    }
    bool Close() {
        --_depth;
        return true;
    }
    int _depth = 0;
    std::string _key;
};

} // namespace

std::optional<Managers::ItemData> LandmarkTexts::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    HeadReader reader;
    // The result is not used, because stopping at "children" also makes sax_parse return false.
    // What the reader has collected decides instead, so a file broken after its title still yields
    // its texts.
    nlohmann::json::sax_parse(in, &reader);
    if (!reader.hasTitle || reader.title.empty()) {
        return std::nullopt;
    }
    return Managers::ItemData{reader.title, "", reader.description};
}

std::vector<Managers::ItemData> LandmarkTexts::ReadFolder(const std::filesystem::path& folder) {
    std::vector<Managers::ItemData> items;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty range, and so an empty
    // list, instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        constexpr std::string_view prefix = "Building-";
        constexpr std::string_view suffix = ".json";
        // The name must be longer than both parts together (9 + 5 = 14), which leaves at least one
        // character for the number: "Building-3.json" has 15.
        if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        int number = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size() - suffix.size();
        auto [end, err] = std::from_chars(first, last, number);
        // The whole middle part must be a number, so "3b" is skipped. from_chars accepts a minus
        // sign, hence the test below 0, and the upper limit bounds how far one file name can grow
        // the list.
        if (err != std::errc() || end != last || number < 0 || number > 10000) {
            continue;
        }
        if (auto texts = Read(entry.path())) {
            // Files come in no particular order, so the list grows to fit the highest number so
            // far. Finding 3 first makes 4 entries, and 0 to 2 stay empty until their files turn
            // up.
            if (items.size() <= static_cast<std::size_t>(number)) {
                items.resize(static_cast<std::size_t>(number) + 1);
            }
            // Names such as "Building-7.json" and "Building-07.json" share an entry, and the one
            // read later replaces the other.
            items[static_cast<std::size_t>(number)] = std::move(*texts);
        }
    }
    return items;
}

} // namespace BuildingScripts
