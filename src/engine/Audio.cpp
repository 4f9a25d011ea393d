/*
 * Keeps one world's volume settings and its record of plays and stops. RecordPlay and RecordStop
 * fill in an event and pass it to Record, which stamps it and puts it in two rings: the history,
 * which PlayCount scans, and the pending events, which TakePending moves out and clears.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioSource.h"
#include "engine/World.h"

namespace engine {

Audio& Audio::Of(World& world) {
    if (auto* a = world.GetSystem<Audio>()) {
        return *a;
    }
    return world.AddSystem<Audio>(world);
}

void Audio::SetListenerVolume(float volume) {
    // NaN is tested first because std::clamp would let it through: every comparison with NaN is
    // false.
    _listenerVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void Audio::SetBusVolume(AudioBus bus, float volume) {
    _busVolume[static_cast<int>(bus)] = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

std::size_t Audio::PlayCount(const std::string& clipName) const {
    std::size_t n = 0;
    // The condition adds 0 or 1, so a play that has dropped out of the bounded history is no
    // longer counted.
    _history.ForEach([&](const AudioEvent& e) { n += e.kind == AudioEvent::Kind::Play && e.clipName == clipName; });
    return n;
}

std::vector<AudioEvent> Audio::TakePending() {
    std::vector<AudioEvent> out;
    out.reserve(_pending.size());
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        out.push_back(std::move(_pending[i]));
    }
    _pending.clear();
    return out;
}

void Audio::Record(AudioEvent e) {
    e.id = _nextId++;
    e.frame = _world.time().frameCount;
    e.time = _world.time().unscaledTime;
    // The history takes a copy, since the original is moved into the pending ring below.
    _history.push_back(e);
    // Nobody mixing (tests, headless runs): the ring keeps only as much as the history.
    _pending.push_back(std::move(e));
}

void Audio::RecordPlay(AudioSource& source, const AudioClipRef& clip, float volume, bool loop, bool oneShot) {
    AudioEvent e;
    e.kind = AudioEvent::Kind::Play;
    e.source = static_cast<Component*>(&source);
    e.clipName = clip ? clip->name : std::string();
    e.clip = clip;
    e.volume = volume;
    e.loop = loop;
    e.oneShot = oneShot;
    e.bus = source.bus;
    Record(std::move(e));
}

void Audio::RecordStop(AudioSource& source) {
    AudioEvent e;
    e.kind = AudioEvent::Kind::Stop;
    e.source = static_cast<Component*>(&source);
    Record(std::move(e));
}

} // namespace engine
