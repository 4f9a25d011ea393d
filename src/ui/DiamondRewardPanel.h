#pragma once

#include "engine/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace UiScripts {

// The gem reward panel: "30Gems" over a picture of gems, and a collect button that lets
// the gems fly to the counter. The gems are added before the panel is shown; the caller
// activates the panel's object.
class DiamondRewardPanel : public engine::Behaviour {
public:
    engine::Text* amountText = nullptr;
    // The pictures to choose from (by their look: sprite, colour and size).
    std::vector<engine::Image*> gemSprites;
    // The picture the panel shows.
    engine::Image* gemImage = nullptr;

    // The amount and the picture at `index` at its own size; a wrong index keeps the
    // picture shown.
    void ShowPanel(int amount, int index);
    void OnCollectButtonClick();
    void HidePanel();

    // "30Gems": the amount directly followed by the word.
    static std::string AmountText(int amount);
};

} // namespace UiScripts
