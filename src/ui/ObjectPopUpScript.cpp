/*
 * Reveals a list of parts one by one after the panel opens and hides them all when it closes.
 * Awake records the scales and hides the parts, OnEnable restarts the clock, and Update compares
 * the elapsed time with each part's turn.
 */
#include "ui/ObjectPopUpScript.h"

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace Other {

// Scales are read before HideAll flattens the parts. A null part still gets an entry, so both
// lists share one index.
void ObjectPopUpScript::Awake() {
    _scaleList.clear();
    for (engine::GameObject* o : objectsToPopUp) {
        _scaleList.push_back(o != nullptr && isCheckScale ? o->transform().LocalScale() : glm::vec3(1.0f));
    }
    HideAll();
}

void ObjectPopUpScript::HideAll() {
    for (engine::GameObject* o : objectsToPopUp) {
        if (o != nullptr) {
            engine::KillTweens(o->transform());
            o->transform().SetLocalScale({1.0f, 0.0f, 1.0f});
            o->SetActive(false);
        }
    }
    _shown = 0;
}

glm::vec3 ObjectPopUpScript::TargetScale(std::size_t i) const {
    return i < _scaleList.size() ? _scaleList[i] : glm::vec3(1.0f);
}

void ObjectPopUpScript::OnEnable() {
    _shown = 0;
    _openedAt = world().time().time;
    Update(); // the first part at once, as the panel appears
}

void ObjectPopUpScript::OnDisable() {
    HideAll(); // ready to pop in again at the next opening
}

void ObjectPopUpScript::Update() {
    const double elapsed = world().time().time - _openedAt;
    // A loop, so a slow frame catches up: at 0.06 s with a delay of 0.025, parts 0, 1 and 2 are
    // out and part 3 waits for 0.075. The small margin absorbs rounding, and a null part still
    // uses up its turn.
    while (_shown < objectsToPopUp.size() && elapsed + 1e-6 >= delay * static_cast<double>(_shown)) {
        if (engine::GameObject* o = objectsToPopUp[_shown]) {
            o->transform().SetLocalScale(glm::vec3(0.0f));
            o->SetActive(true);
            engine::DoScale(o->transform(), TargetScale(_shown), growSeconds).SetEase(engine::Ease::OutBounce);
        }
        ++_shown;
    }
}

} // namespace Other
