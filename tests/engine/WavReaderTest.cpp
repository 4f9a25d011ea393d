/*
 * Builds small WAVE files in memory and feeds them to WavReader::Parse, which returns either a
 * clip of 16-bit samples or an error text. MakeWav writes one fixed chunk layout, and the refusal
 * cases are made by cutting or patching its bytes at known offsets, so a change to that layout
 * moves the offsets too.
 */
#include "engine/WavReader.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// RIFF numbers are little-endian, low byte first: 22050 is 0x5622 and is written as 22 56.
void Put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
// The low half goes first, so all four bytes end up in little-endian order.
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Reads exactly four characters and does not stop at a terminator, so the argument needs at least
// three letters plus its closing zero.
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

// A WAVE file with an extra chunk of odd length before the samples, as some
// editors write, so that chunk walking and padding are exercised.
Bytes MakeWav(unsigned channels, unsigned bits, const Bytes& samples, unsigned format = 1) {
    Bytes b;
    PutTag(b, "RIFF");
    Put32(b, 0); // the RIFF size is not relied upon
    PutTag(b, "WAVE");
    PutTag(b, "LIST");
    // The length leaves out the pad byte: it says 3 while 4 bytes follow. A reader that skips just
    // 3 would look for the next tag one byte too early.
    Put32(b, 3);
    PutTag(b, "abc"); // three bytes and the pad byte
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, format);
    Put16(b, channels);
    Put32(b, 22050);
    // Bytes per second; 16-bit stereo gives 22050 * 2 * 16 / 8 = 88200.
    Put32(b, 22050 * channels * bits / 8);
    Put16(b, channels * bits / 8);
    Put16(b, bits);
    PutTag(b, "data");
    Put32(b, static_cast<std::uint32_t>(samples.size()));
    for (const auto v : samples) {
        b.push_back(v);
    }
    return b;
}

TEST(WavReaderTest, ReadsEightAndSixteenBitMonoAndStereo) {
    const auto mono8 = engine::WavReader::Parse(MakeWav(1, 8, {0, 128, 255}));
    ASSERT_TRUE(mono8) << mono8.error;
    EXPECT_EQ(mono8.value->channels, 1);
    EXPECT_EQ(mono8.value->sampleRate, 22050);
    // Eight-bit samples are unsigned with silence at 128, so each becomes (v - 128) * 256: 0 gives
    // -32768, 128 gives 0 and 255 gives 32512.
    EXPECT_EQ(mono8.value->samples, (std::vector<std::int16_t>{-32768, 0, 32512}));

    // Two stereo frames: (1, -1), (32767, -32768); a trailing half frame is dropped.
    const auto stereo16 = engine::WavReader::Parse(
        MakeWav(2, 16, {0x01, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80, 0x05, 0x00}));
    ASSERT_TRUE(stereo16) << stereo16.error;
    EXPECT_EQ(stereo16.value->channels, 2);
    EXPECT_EQ(stereo16.value->Frames(), 2U);
    // A frame takes 4 bytes here, so the 10 bytes hold two frames and 2 bytes left over.
    EXPECT_EQ(stereo16.value->samples, (std::vector<std::int16_t>{1, -1, 32767, -32768}));
}

TEST(WavReaderTest, RefusesBrokenOrUnsupportedFilesWithAReason) {
    // Layout of the 156 bytes: RIFF header 0-11, LIST chunk 12-23, format chunk 24-47, data header
    // 48-55, samples 56-155. The cuts below rely on it: 30 falls inside the header of the format
    // chunk, 36 inside its body.
    const Bytes good = MakeWav(1, 16, Bytes(100, 0));
    struct Case {
        std::string name;
        Bytes bytes;
        std::string reason;
    };
    std::vector<Case> cases = {
        {"empty", {}, "not a RIFF WAVE"},
        {"header only", Bytes(good.begin(), good.begin() + 12), "no format chunk"},
        {"cut inside the samples", Bytes(good.begin(), good.end() - 1), "data chunk runs past the end"},
        {"cut inside the format", Bytes(good.begin(), good.begin() + 36), "fmt  chunk runs past the end"},
        {"cut inside a chunk header", Bytes(good.begin(), good.begin() + 30), "no format chunk"},
        {"24-bit", MakeWav(1, 24, Bytes(6, 0)), "24-bit"},
        {"six channels", MakeWav(6, 16, Bytes(12, 0)), "6 channels"},
        {"compressed", MakeWav(1, 16, Bytes(4, 0), 2), "not uncompressed PCM"},
    };
    // Ends right after the format chunk, at byte 48.
    Bytes noData(good.begin(), good.begin() + 12 + 12 + 24);
    cases.push_back({"no data", noData, "no data chunk"});
    Bytes hugeChunk = good;
    // Bytes 16 to 19 hold the LIST length. With all of them 0xFF, adding the pad byte or an offset
    // in 32 bits would wrap round to a small number and pass a bounds check.
    hugeChunk[16] = 0xFF; // LIST length near 4 GiB
    hugeChunk[17] = 0xFF;
    hugeChunk[18] = 0xFF;
    hugeChunk[19] = 0xFF;
    cases.push_back({"huge chunk length", hugeChunk, "LIST chunk runs past the end"});
    for (const auto& c : cases) {
        const auto r = engine::WavReader::Parse(c.bytes);
        EXPECT_FALSE(r) << c.name;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.name << ": " << r.error;
    }
    // Every truncation of a good file fails cleanly or yields a shorter clip.
    for (std::size_t n = 0; n < good.size(); ++n) {
        // The data chunk comes last and its stated length needs all 156 bytes, so each shorter
        // prefix must be refused.
        const auto r = engine::WavReader::Parse(std::span(good.data(), n));
        EXPECT_FALSE(r) << n;
    }
}

} // namespace
