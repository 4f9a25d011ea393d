#pragma once

namespace engine::AnimatorParams {

// Bool parameters the renderer reads from a worker's Animator. Either one makes
// the figure walk (legs swing, body bobs, at a rate scaled by Animator::speed);
// WalkWithObject also holds the arms forward as if carrying. The carried piece
// itself is the worker's own child object with a MeshRenderer, shown and hidden
// by the worker code.
inline constexpr const char* SimpleWalk = "SimpleWalk";
inline constexpr const char* WalkWithObject = "WalkWithObject";
// Bool parameter: the throwing loop (the super worker at its stop): both arms swing
// from over the head to the front, the legs stand still.
inline constexpr const char* Throwing = "Start";
// Float parameter: walk cycles per second at Animator::speed 1 (default 1.6).
inline constexpr const char* WalkRate = "WalkRate";

} // namespace engine::AnimatorParams
