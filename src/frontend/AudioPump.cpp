/*
 * Carries one frame's audio requests from the world to the output. Pump first copies the volumes
 * over, then works through the pending events in order, and last silences sources that no longer
 * exist. The voice ids kept per source link the calls: they let a later Stop, restart or
 * destruction reach sounds begun in earlier frames.
 */
#include "frontend/AudioPump.h"

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/World.h"
#include "frontend/AudioOutput.h"

#include <algorithm>

namespace frontend {

AudioPump::Voices& AudioPump::For(engine::Component* source) {
    for (Voices& v : _sources) {
        if (v.source.Get() == source) {
            return v;
        }
    }
    // The reference returned holds only until the next source is added, as the vector may move.
    _sources.push_back(Voices{source, 0, {}});
    return _sources.back();
}

void AudioPump::Silence(Voices& v, AudioOutput& out) {
    // Ids of 0 or of finished voices match nothing in the mixer, so stopping them does no harm.
    out.Stop(v.main);
    for (int id : v.shots) {
        out.Stop(id);
    }
    v.main = 0;
    v.shots.clear();
}

void AudioPump::Pump(engine::World& world, AudioOutput& out) {
    engine::Audio& audio = engine::Audio::Of(world);
    out.SetMasterVolume(audio.ListenerVolume());
    for (engine::AudioBus bus : {engine::AudioBus::Effects, engine::AudioBus::Music}) {
        out.SetBusVolume(bus, audio.BusVolume(bus));
    }
    for (const engine::AudioEvent& e : audio.TakePending()) {
        engine::Component* source = e.source.Get();
        if (source == nullptr) {
            continue; // destroyed within the frame it asked
        }
        Voices& v = For(source);
        if (e.kind == engine::AudioEvent::Kind::Stop) {
            Silence(v, out);
            continue;
        }
        bool decoded = e.clip != nullptr && !e.clip->samples.empty();
        int id = decoded ? out.Play(e.clip, e.volume, e.loop, e.bus)
                              : out.Play(out.Clip(e.clipName), e.volume, e.loop, e.bus);
        if (e.oneShot) {
            // Not a limit on sounds: from 16 ids on, finished ones are cleared out first, so the
            // list does not grow with every shot ever fired.
            if (v.shots.size() >= 16) {
                std::erase_if(v.shots, [&](int shot) { return !out.IsPlaying(shot); });
            }
            v.shots.push_back(id);
        } else {
            out.Stop(v.main);
            v.main = id;
        }
    }
    // Must come before the erase, which drops the ids; a looping voice could not be stopped
    // afterwards.
    for (Voices& v : _sources) {
        if (!v.source.Alive()) {
            Silence(v, out);
        }
    }
    std::erase_if(_sources, [](const Voices& v) { return !v.source.Alive(); });
}

} // namespace frontend
