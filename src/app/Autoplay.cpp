/*
 * Plays the game by looking up controls by object path and clicking them. Step runs after a frame,
 * first finishing a world tap in progress, then at most once per buyEverySeconds walking a fixed
 * chain of checks: consent, tutorial, welcome back, bonuses, panels, level-up, ornaments and last
 * an upgrade. The first check that returns true ends the look, so the order of the chain is the
 * priority. Most checks go through Press, while bonuses in the world are tapped through _tap,
 * whose state carries over to later frames.
 */
#include "app/Autoplay.h"

#include "economy/MoneyPrefix.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "ui/GamePlayGui.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace app {

namespace {

// The bonus panels, each with the control that takes the reward with a video and the one
// that takes it (or leaves) without.
struct BonusPanel {
    // The other two strings are appended to this path, so they must start with a slash.
    const char* path;
    const char* withVideo;
    const char* without;
};
// TakeBonuses handles the first of these panels it finds and looks no further down the table.
const BonusPanel bonusPanels[] = {
    {"GameplayHud/InGameBonusPanel/Window", "/VideoButton", "/CollectButton"},
    {"GameplayHud/SpeedBonusPanel/Window", "/VideoButton", "/CloseButton"},
    {"GameplayHud/GoldenBonusPanel/Window", "/VideoButton", "/CloseButton"},
    {"GameplayHud/TeamBonusPanel/Window", "/VideoButton", "/CloseButton"},
    {"GameplayHud/VipBonusPanel/Window", "/VideoButton", "/CancelButton"},
};
const char* const timedButtons[] = {
    "GameplayHud/TimedBonus/SpeedButton",
    "GameplayHud/TimedBonus/GoldenButton",
    "GameplayHud/TimedBonus/TeamButton",
};
// The crates are looked up as FallingBonus0 and FallingBonus1.
constexpr int kFallingBonusObjects = 2;

// The order matters: FollowTutorial presses entry 0 for the worker hint, and BuyCheapest takes
// entry 0 for workers-first and entry 1 for earning-first.
const char* const upgradeButtons[] = {
    "GameplayHud/BottomPanel/CountButton",
    "GameplayHud/BottomPanel/EarningButton",
    "GameplayHud/BottomPanel/SpeedButton",
};

// A missing object, an object without a button and a button that is not interactable all give
// null, so callers need one test for "cannot be pressed now".
engine::Button* ButtonAt(engine::World& world, const std::string& path) {
    engine::GameObject* o = world.Find(path);
    if (o == nullptr) {
        return nullptr;
    }
    auto* button = o->GetComponent<engine::Button>();
    return button != nullptr && button->interactable ? button : nullptr;
}

// A missing text reads as an empty string, which PriceValue turns into -1 like any other text
// without a number.
std::string TextAt(engine::World& world, const std::string& path) {
    engine::GameObject* o = world.Find(path);
    const auto* text = o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->text : std::string();
}

} // namespace

std::optional<Autoplay::Strategy> Autoplay::StrategyNamed(const std::string& name) {
    if (name == "cheapest-first") {
        return Strategy::CheapestFirst;
    }
    if (name == "earning-first") {
        return Strategy::EarningFirst;
    }
    if (name == "workers-first") {
        return Strategy::WorkersFirst;
    }
    return std::nullopt;
}

double Autoplay::PriceValue(const std::string& text) {
    std::string digits = text;
    // from_chars accepts only a point as the decimal mark, whatever the locale, so "1,5K" is read
    // like "1.5K".
    std::replace(digits.begin(), digits.end(), ',', '.');
    double mantissa = 0.0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), mantissa);
    if (ec != std::errc() || mantissa < 0.0) {
        return -1.0;
    }
    // This view points into the local copy, which must outlive the comparisons below.
    const std::string_view suffix(end, static_cast<std::size_t>(digits.data() + digits.size() - end));
    if (suffix.empty()) {
        return mantissa; // below 1K: shown whole
    }
    // Each prefix step is a factor of 1000: "1.5" with the suffix of index 1 gives 1.5 * 1000 =
    // 1500, and with that of index 2 it gives 1500000. Index 0 and the last index are not matched,
    // and an unknown suffix falls through to -1.
    for (int p = 1; p < moneyPrefixCount - 1; ++p) {
        if (MoneyPrefixName(static_cast<MoneyPrefix>(p)) == suffix) {
            return mantissa * std::pow(1000.0, p);
        }
    }
    return -1.0;
}

bool Autoplay::Press(engine::World& world, const std::string& path) {
    engine::Button* button = ButtonAt(world, path);
    return button != nullptr && button->Click();
}

void Autoplay::Step(engine::World& world, double now) {
    // This comes before the time check, so that a tap moves on every frame instead of waiting for
    // the next look.
    if (_tap.Busy()) {
        _tap.Step(world); // a world tap is released on the frame after its press
        return;
    }
    if (now < _next) {
        return;
    }
    // Set before anything is tried, so a look that presses nothing also uses up its interval: one
    // at 10.0 puts the next at 10.25.
    _next = now + buyEverySeconds;
    if (AcceptConsent(world)) {
        return;
    }
    if (FollowTutorial(world)) {
        return;
    }
    if (Press(world, welcomeBackCollect)) {
        return;
    }
    if (_tapBonuses && TakeBonuses(world)) {
        return;
    }
    if (Press(world, tapToContinue) || Press(world, prestigeGems) || AddOrnaments(world) ||
        TakeWheelPrizes(world)) {
        return;
    }
    if (Press(world, levelUpCollect) || Press(world, levelUpButton)) {
        return;
    }
    // A new ornament is offered: open the panel; the next look adds it.
    if (world.Find(std::string(ornamentButton) + "/New") != nullptr && Press(world, ornamentButton)) {
        return;
    }
    BuyCheapest(world);
}

// The consent popup, answered as a player who agrees would: both switches, then validate.
bool Autoplay::AcceptConsent(engine::World& world) {
    if (world.Find(consentPopup) == nullptr) {
        return false;
    }
    for (const char* control : {"/ConfirmSwitch", "/ConsentSwitch", "/ValidateButton"}) {
        Press(world, std::string(consentPopup) + control);
    }
    // True even when no press worked, so nothing behind the popup is pressed while it is open.
    return true;
}

bool Autoplay::FollowTutorial(engine::World& world) {
    if (world.Find(welcomeWindow) != nullptr) {
        Press(world, welcomeWindow); // closes it once it may be closed
        return true;
    }
    if (world.Find(workerHint) != nullptr) {
        Press(world, upgradeButtons[0]); // the worker it asks for, once affordable
        return true;
    }
    // Unlike the two cases above, this ends the look only if the press worked; otherwise Step goes
    // on to its other checks.
    return Press(world, tapArea);
}

bool Autoplay::AddOrnaments(engine::World& world) {
    if (world.Find(ornamentPanel) == nullptr) {
        return false;
    }
    // The slots must be numbered from 0 without gaps, because the first missing one ends the
    // search. One ornament is added per look.
    for (int i = 0;; ++i) {
        const std::string slot = std::string(ornamentPanel) + "/Slot" + std::to_string(i);
        if (world.Find(slot, true) == nullptr) {
            break;
        }
        if (TextAt(world, slot + "/AddButton/Price") == "Add" && Press(world, slot + "/AddButton")) {
            return true;
        }
    }
    // Nothing left to add: back, when the panel lets the player go.
    return Press(world, std::string(ornamentPanel) + "/BackButton");
}

bool Autoplay::TakeWheelPrizes(engine::World& world) {
    // It watches no video itself: a spin is taken only once one was watched for it.
    if (world.Find(wheelSpin) != nullptr && Press(world, wheelSpin)) {
        return true;
    }
    for (const char* prize : prizeButtons) {
        if (world.Find(prize) != nullptr && Press(world, prize)) {
            return true;
        }
    }
    return false;
}

// Offers are compared by the prices shown on the buttons. On equal prices the earlier entry of
// upgradeButtons wins.
bool Autoplay::BuyCheapest(engine::World& world) {
    struct Offer {
        const char* path;
        double price; // -1: cannot be pressed now
    };
    std::array<Offer, 3> offers{};
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const char* path = upgradeButtons[i];
        offers[i] = {path, ButtonAt(world, path) != nullptr ? PriceValue(TextAt(world, std::string(path) + "/Price"))
                                                            : -1.0};
    }
    // A preferred kind is bought whenever it can be; meanwhile only what costs at most
    // a quarter of its price, so that the player still saves up for it.
    const Offer* preferred = _strategy == Strategy::WorkersFirst   ? &offers[0]
                             : _strategy == Strategy::EarningFirst ? &offers[1]
                                                                   : nullptr;
    // Read even while the preferred button cannot be pressed, unlike Offer::price, because it sets
    // the spending limit. With a price of 1000, an offer of 249 passes (996 < 1000) and one of 250
    // does not. If the text is no price, this is -1 and the limit is dropped.
    const double preferredPrice =
        preferred != nullptr ? PriceValue(TextAt(world, std::string(preferred->path) + "/Price")) : -1.0;
    if (preferred != nullptr && preferred->price >= 0.0) {
        return Press(world, preferred->path);
    }
    const Offer* best = nullptr;
    for (const Offer& offer : offers) {
        if (offer.price < 0.0 || (preferredPrice >= 0.0 && !(offer.price * 4.0 < preferredPrice))) {
            continue;
        }
        if (best == nullptr || offer.price < best->price) {
            best = &offer;
        }
    }
    return best != nullptr && Press(world, best->path);
}

bool Autoplay::TapWorldObject(engine::World& world, const std::string& path) {
    std::string why;
    const auto at = WorldTap::PointFor(world, path, why);
    if (!at) {
        return false;
    }
    // This only starts the tap; the Busy branch in Step carries it on in the following frames.
    _tap.Start(world, *at);
    return true;
}

bool Autoplay::TakeBonuses(engine::World& world) {
    for (const BonusPanel& panel : bonusPanels) {
        if (world.Find(panel.path) != nullptr) {
            // The video button is tried first, and the other one only if that press fails.
            return Press(world, std::string(panel.path) + panel.withVideo) ||
                   Press(world, std::string(panel.path) + panel.without);
        }
    }
    for (const char* button : timedButtons) {
        if (Press(world, button)) {
            return true;
        }
    }
    // World objects are tapped only while the GUI stack is empty, that is, with no panel on it.
    const auto* gui = UiScripts::GamePlayGui::Instance;
    if (gui == nullptr || !gui->IsStackEmpty) {
        return false;
    }
    // The VIP vehicle asks for its tap with its markers.
    if (world.Find("VipVehicle/TapMark") != nullptr && TapWorldObject(world, "VipVehicle")) {
        return true;
    }
    for (int i = 0; i < kFallingBonusObjects; ++i) {
        const std::string crate = "FallingBonus" + std::to_string(i);
        const engine::GameObject* bubble = world.Find(crate + "/PopUp");
        // The bubble has to be nearly at full size before the crate is tapped.
        if (bubble != nullptr && bubble->transform().LocalScale().x > 0.9f && TapWorldObject(world, crate)) {
            return true;
        }
    }
    return world.Find("FlyingBonus") != nullptr && TapWorldObject(world, "FlyingBonus");
}

} // namespace app
