#pragma once

#include "engine/Behaviour.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace UiScripts {
class HouseProgress;
}

class WorldListScroll;

// The world list: one card per landmark of the building order, then "coming soon".
// Built afresh each time the list opens, so it follows the order in the settings and
// the progress saved since; landmarks come from the building assets, so a new one
// shows as soon as the order names it.
class UIWorldOrderManager : public engine::Behaviour {
public:
    static constexpr float kCardHeight = 450.0f;

    // The card and "coming soon" templates: make an inactive card under the content.
    std::function<UiScripts::HouseProgress&(engine::GameObject& content)> itemPrefab;
    std::function<engine::GameObject&(engine::GameObject& content)> comingSoonItem;
    engine::RectTransform* contentPanel = nullptr;
    WorldListScroll* scroll = nullptr;

    void OnEnable() override;
    void Update() override;

    const std::vector<UiScripts::HouseProgress*>& Cards() const { return _cards; }
    // A card's click: opens the viewer unless the press was a drag of the list.
    void OnCardClicked(UiScripts::HouseProgress& card);

private:
    void Build();
    void Place(engine::GameObject& card);

    std::vector<UiScripts::HouseProgress*> _cards;
    std::vector<engine::GameObject*> _made;
    std::vector<int> _numbers;    // landmark number per card
    std::size_t _nextPicture = 0; // the next card whose picture may need drawing
};
