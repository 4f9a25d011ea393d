/*
 * Parses a RIFF WAVE buffer into interleaved 16-bit samples. Parse walks the chunks, lets
 * CheckFormat vet the format chunk and remembers where the data lies. It converts only after the
 * walk, so the two chunks may come in either order. Failures come back as an Outcome with a
 * message.
 */
#include "engine/WavReader.h"

#include <cstring>
#include <string>

namespace engine {

namespace {

constexpr std::uint16_t formatPcm = 1;
constexpr std::uint16_t formatExtensible = 0xFFFE;

// Little-endian whatever the host: the bytes 0x34 0x12 give 0x1234.
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t U32(const std::uint8_t* p) {
    // Each byte is widened before the shift, since a high byte shifted by 24 would not fit a
    // signed int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The caller must make sure that four bytes are there.
bool Tag(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

struct Format {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

// Returns an empty string when the format is accepted, otherwise the reason; f may be partly
// filled even then.
std::string CheckFormat(std::span<const std::uint8_t> chunk, Format& f) {
    if (chunk.size() < 16) {
        return "format chunk is too short";
    }
    const std::uint16_t tag = U16(chunk.data());
    f.channels = U16(chunk.data() + 2);
    f.sampleRate = U32(chunk.data() + 4);
    f.blockAlign = U16(chunk.data() + 12);
    f.bits = U16(chunk.data() + 14);
    // The extensible form names its real format in the first two bytes of a GUID at offset 24.
    const bool pcm = tag == formatPcm ||
                     (tag == formatExtensible && chunk.size() >= 40 && U16(chunk.data() + 24) == formatPcm);
    if (!pcm) {
        return "not uncompressed PCM (format " + std::to_string(tag) + ")";
    }
    if (f.channels != 1 && f.channels != 2) {
        return std::to_string(f.channels) + " channels are not supported";
    }
    if (f.bits != 8 && f.bits != 16) {
        return std::to_string(f.bits) + "-bit samples are not supported";
    }
    if (f.sampleRate == 0 || f.sampleRate > 384000) {
        return "sample rate " + std::to_string(f.sampleRate) + " is out of range";
    }
    // Stereo with 16 bits must give 2 * 16 / 8 = 4. Past this check blockAlign is 1, 2 or 4, so
    // Parse can divide by it.
    if (f.blockAlign != f.channels * f.bits / 8) {
        return "block size does not match channels and sample size";
    }
    return {};
}

} // namespace

Outcome<PcmSound> WavReader::Parse(std::span<const std::uint8_t> bytes) {
    using Result = Outcome<PcmSound>;
    // The size field in bytes 4 to 7 is not read; the buffer itself sets the bounds.
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) {
        return Result::Fail("not a RIFF WAVE file");
    }
    Format format;
    bool haveFormat = false;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    std::size_t at = 12;
    // Fewer than 8 bytes left over cannot hold a chunk header and are ignored. A last odd chunk
    // without its pad byte puts at one past the end, which just ends the loop.
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* header = bytes.data() + at;
        const std::size_t length = U32(header + 4);
        const std::size_t bodyStart = at + 8;
        // The loop condition keeps bodyStart within the buffer, so this subtraction cannot wrap,
        // while adding length to bodyStart could where size_t has 32 bits.
        if (length > bytes.size() - bodyStart) {
            return Result::Fail(std::string(reinterpret_cast<const char*>(header), 4) +
                                " chunk runs past the end of the file");
        }
        const auto body = bytes.subspan(bodyStart, length);
        if (Tag(header, "fmt ")) {
            if (std::string error = CheckFormat(body, format); !error.empty()) {
                return Result::Fail(error);
            }
            haveFormat = true;
        } else if (Tag(header, "data")) {
            // If there are several data chunks, the last one counts.
            data = body;
            haveData = true;
        }
        // Chunks of odd length are followed by a pad byte.
        at = bodyStart + length + (length & 1U);
    }
    if (!haveFormat) {
        return Result::Fail("no format chunk");
    }
    if (!haveData) {
        return Result::Fail("no data chunk");
    }
    Result out;
    PcmSound& clip = out.value.emplace();
    clip.channels = format.channels;
    clip.sampleRate = static_cast<int>(format.sampleRate);
    // The division drops an incomplete last frame: 10 bytes in blocks of 4 give 2 frames.
    const std::size_t frames = data.size() / format.blockAlign;
    const std::size_t count = frames * format.channels;
    clip.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (format.bits == 8) {
            // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            clip.samples[i] = static_cast<std::int16_t>((data[i] - 128) * 256);
        } else {
            clip.samples[i] = static_cast<std::int16_t>(U16(data.data() + 2 * i));
        }
    }
    return out;
}

} // namespace engine
