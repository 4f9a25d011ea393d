#pragma once

#include "remoteconfig/RootObject.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads the A/B file into its records. Typed: a member of the wrong kind (a string where
// a number belongs, a fraction or a number past 32 bits where an integer belongs) counts
// as missing, never as a crash or a silently narrowed value. Members the records do not
// declare are ignored by the game and listed as problems for the file's author.
class AbFileReader {
public:
    struct Result {
        std::optional<RootObject> root; // nothing when the text is not a JSON object
        std::string error;              // why there is no root
        std::vector<std::string> problems; // unknown members and members of the wrong kind
    };

    // Texts longer than this are refused before parsing (the download has the same cap).
    static constexpr std::size_t kMaxBytes = std::size_t{1024} * 1024;

    static Result Read(std::string_view text);
};
