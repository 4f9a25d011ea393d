/*
 * Drives the mixer from one of two clocks: an SDL device, whose callback pulls sound on SDL's
 * thread, or a sink, which mixes when Advance is called. Both paths end in MixOut, which also
 * appends the samples to the WAV dump if one is open. The callback shares the mixer, so calls that
 * play, stop or set volumes take the device lock; with a sink there is no device and the lock does
 * nothing. Open or OpenSink comes before Play and DumpTo, since it replaces the mixer, whose rate
 * goes into the dump's header.
 */
#include "frontend/AudioOutput.h"

#include "engine/AssetService.h"
#include "engine/Log.h"

#include <array>
#include <cmath>

namespace frontend {

namespace {
constexpr int kChannels = 2;

// Lowest byte first whatever the host's order: 44100 (0xAC44) in 4 bytes goes out as 44 AC 00 00.
void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// The 44-byte header of a PCM WAV file of `frames` 16-bit stereo frames.
void WriteWavHeader(std::ofstream& out, int rate, std::uint64_t frames) {
    const auto data = static_cast<std::uint32_t>(frames * kChannels * 2);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 more header bytes and the samples. One
    // second at 44100 Hz is 176400 bytes of data, so 176436 here.
    PutLe(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, kChannels, 2);
    PutLe(out, static_cast<std::uint32_t>(rate), 4);
    PutLe(out, static_cast<std::uint32_t>(rate * kChannels * 2), 4);
    PutLe(out, kChannels * 2, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, data, 4);
}
} // namespace

AudioOutput::~AudioOutput() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device); // the callback has stopped after this
    }
    if (_subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Comes after the device is closed, because the callback writes to the same stream and frame
    // count.
    FinishDump();
}

bool AudioOutput::Open() {
    // Set before anything can fail, so Clip can look up files even when no device opens.
    _root = engine::AssetService::FindDefaultRoot();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::EngineLog().Warning(std::string("No audio: ") + SDL_GetError());
        return false;
    }
    // Stays set if the device then fails to open, so the destructor still pairs the init with a
    // quit.
    _subsystem = true;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = &AudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The final 0 allows no format changes: SDL converts for the hardware, and the callback can
    // count on 16-bit stereo.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        engine::EngineLog().Warning(std::string("No audio device: ") + SDL_GetError());
        return false;
    }
    // SDL opens devices paused, so the callback cannot run while the mixer is being replaced; it
    // starts with the unpause below.
    _mixer = AudioMixer(have.freq);
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void AudioOutput::OpenSink(int rate) {
    _root = engine::AssetService::FindDefaultRoot();
    _mixer = AudioMixer(rate);
    _sink = true;
}

void AudioOutput::Advance(double seconds) {
    // Written as a negated comparison so that NaN is turned away too.
    if (!_sink || !(seconds > 0.0)) {
        return;
    }
    // Carries the fraction of a frame over: steps of 0.01 s at 22050 Hz owe 220.5 frames, so one
    // call mixes 220, the next 221, and no time is lost.
    _owed += seconds * _mixer.OutputRate();
    auto frames = static_cast<int>(std::floor(_owed));
    _owed -= frames;
    _sinkBuffer.resize(static_cast<std::size_t>(frames) * kChannels);
    MixOut(_sinkBuffer.data(), frames);
}

bool AudioOutput::DumpTo(const std::filesystem::path& wav) {
    // Keeps the callback from writing samples before the header is in place.
    Lock lock(_device);
    _dump.open(wav, std::ios::binary | std::ios::trunc);
    if (!_dump) {
        engine::EngineLog().Error("Cannot write the audio dump " + wav.string());
        return false;
    }
    _dumpFrames = 0;
    WriteWavHeader(_dump, _mixer.OutputRate(), 0); // sizes filled in when it closes
    return true;
}

void AudioOutput::FinishDump() {
    if (!_dump.is_open()) {
        return;
    }
    // The header has a fixed length, so rewriting it with the real frame count leaves the samples
    // after it untouched.
    _dump.seekp(0);
    WriteWavHeader(_dump, _mixer.OutputRate(), _dumpFrames);
    _dump.close();
    // What was heard, for whoever listens to the dump.
    std::string heard;
    for (const auto& [clip, starts] : _mixer.AllStarts()) {
        heard += " " + clip + "x" + std::to_string(starts);
    }
    engine::EngineLog().Info("Audio dump: " + std::to_string(_dumpFrames / static_cast<std::uint64_t>(_mixer.OutputRate())) +
                             " s; clips started:" + (heard.empty() ? std::string(" none") : heard));
}

// Takes no lock itself: SDL already holds the device lock during the callback, and Advance runs
// without a device.
void AudioOutput::MixOut(std::int16_t* out, int frames) {
    _mixer.Mix(out, frames);
    if (_dump.is_open()) {
        // WAV data is little-endian, as is every machine the game runs on.
        _dump.write(reinterpret_cast<const char*>(out), static_cast<std::streamsize>(frames) * kChannels * 2);
        _dumpFrames += static_cast<std::uint64_t>(frames);
    }
}

void AudioOutput::Callback(void* self, Uint8* stream, int bytes) {
    auto* out = static_cast<AudioOutput*>(self);
    // A stereo frame is 4 bytes, so a 4096-byte request is 1024 frames.
    out->MixOut(reinterpret_cast<std::int16_t*>(stream), bytes / (kChannels * 2));
}

std::shared_ptr<const engine::AudioClip> AudioOutput::Clip(const std::string& name) {
    if (auto it = _clips.find(name); it != _clips.end()) {
        return it->second;
    }
    std::shared_ptr<const engine::AudioClip> clip;
    auto result = engine::AssetService::ReadFile(name, _root / "audio" / (name + ".wav"));
    if (result.Ok() && result.asset->AsAudio() != nullptr) {
        const engine::PcmSound& pcm = *result.asset->AsAudio();
        auto decoded = std::make_shared<engine::AudioClip>();
        decoded->name = name;
        decoded->channels = pcm.channels;
        decoded->sampleRate = pcm.sampleRate;
        decoded->samples = pcm.samples;
        clip = std::move(decoded);
    } else {
        engine::EngineLog().Warning("Sound \"" + name + "\" not found: " + result.error);
    }
    // A failed load is kept as null, so a missing sound is read and warned about once, not on
    // every play.
    _clips[name] = clip;
    return clip;
}

int AudioOutput::Play(const std::string& name, float volume, bool loop) {
    // Clip reads the file before the other overload takes the lock, so a slow disk does not hold
    // up the callback.
    return Play(Clip(name), volume, loop);
}

int AudioOutput::Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume, bool loop,
                      engine::AudioBus bus) {
    if (!IsOpen() || clip == nullptr) {
        return 0;
    }
    Lock lock(_device);
    return _mixer.Play(clip, volume, loop, bus);
}

void AudioOutput::Stop(int voice) {
    if (IsOpen()) {
        Lock lock(_device);
        _mixer.Stop(voice);
    }
}

bool AudioOutput::IsPlaying(int voice) {
    if (!IsOpen() || voice == 0) {
        return false;
    }
    Lock lock(_device);
    return _mixer.IsPlaying(voice);
}

std::size_t AudioOutput::ActiveVoices() {
    if (!IsOpen()) {
        return 0;
    }
    Lock lock(_device);
    return _mixer.Voices();
}

std::size_t AudioOutput::Starts(const std::string& clipName) {
    Lock lock(_device);
    return _mixer.Starts(clipName);
}

std::map<std::string, std::size_t, std::less<>> AudioOutput::AllStarts() {
    // Returned as a copy, which the caller can go through after the lock is released.
    Lock lock(_device);
    return _mixer.AllStarts();
}

float AudioOutput::MasterVolume() {
    if (!IsOpen()) {
        return 0.0f;
    }
    Lock lock(_device);
    return _mixer.MasterVolume();
}

void AudioOutput::SetMasterVolume(float volume) {
    if (IsOpen()) {
        Lock lock(_device);
        _mixer.SetMasterVolume(volume);
    }
}

float AudioOutput::BusVolume(engine::AudioBus bus) {
    Lock lock(_device);
    return _mixer.BusVolume(bus);
}

void AudioOutput::SetBusVolume(engine::AudioBus bus, float volume) {
    if (IsOpen()) {
        Lock lock(_device);
        _mixer.SetBusVolume(bus, volume);
    }
}

} // namespace frontend
