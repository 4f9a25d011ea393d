#pragma once

class AdsIntegration;

namespace engine {
class World;
}

namespace scenes {

struct StartupConfig;

// The ad pacing, created once per launch (it survives scene changes) and told the
// player's level; the existing one when there is one.
AdsIntegration& EnsureAdsIntegration(engine::World& world, const StartupConfig& config);

} // namespace scenes
