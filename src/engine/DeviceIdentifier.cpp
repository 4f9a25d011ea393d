/*
 * Keeps one random identifier per data directory: LoadOrCreate returns the stored text if
 * IsWellFormed accepts it, and otherwise generates and writes a new one.
 */
#include "engine/DeviceIdentifier.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"

#include <random>

namespace engine {

std::string DeviceIdentifier::Generate() {
    std::random_device random;
    static const char digits[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        unsigned nibble = random() & 0xFU;
        if (i == 12) {
            nibble = 4; // version 4: random
        } else if (i == 16) {
            // Keeps two random bits under a fixed top bit, giving 8 to 11, so this digit is 8, 9,
            // a or b.
            nibble = 8 | (nibble & 3U); // RFC 4122 variant
        }
        id += digits[nibble];
        // Counts digits, not characters: dashes after digits 7, 11, 15 and 19 land at text
        // positions 8, 13, 18 and 23, which IsWellFormed checks.
        if (i == 7 || i == 11 || i == 15 || i == 19) {
            id += '-';
        }
    }
    return id;
}

bool DeviceIdentifier::IsWellFormed(std::string_view id) {
    if (id.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < id.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = id[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string DeviceIdentifier::LoadOrCreate(const std::filesystem::path& dataDir) {
    const auto file = dataDir / fileName;
    std::error_code ec;
    // Noted before anything is written, so a first launch gives no warning about damage.
    const bool existed = std::filesystem::exists(file, ec);
    if (auto stored = AtomicFile::Read(file, 256)) {
        while (!stored->empty() && (stored->back() == '\n' || stored->back() == '\r')) {
            stored->pop_back();
        }
        if (IsWellFormed(*stored)) {
            return *stored;
        }
    }
    if (existed) {
        EngineLog().Warning("Device identifier in " + file.string() + " is damaged; making a new one");
    }
    std::string id = Generate();
    // A failed write is only logged; the next launch will then find no valid identifier and make a
    // different one.
    if (!AtomicFile::Write(file, id + "\n")) {
        EngineLog().Error("Could not store the device identifier in " + file.string());
    }
    return id;
}

} // namespace engine
