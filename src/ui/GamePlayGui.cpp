/*
 * Runs the HUD: counters, upgrade buttons, one pop-up slot, the save and load error displays, and
 * pooled effects for earnings. Awake claims the shared Instance and draws the totals, OnEnable
 * subscribes to money changes, and Start fills in levels and prices, builds the text pool and
 * begins the repeating checks. From then on a money change reaches UpdateMoney, which redraws the
 * total and decides again which upgrades can be bought. The game manager owns the amounts and
 * levels; the widgets here show them, and widgets or managers that are absent are mostly passed
 * over.
 */
#include "ui/GamePlayGui.h"

#include "economy/DataManager.h"
#include "economy/EventManagerScript.h"
#include "engine/Button.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/PersistentSingleton.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "gameplay/GameManager.h"
#include "ui/CounterPulse.h"
#include "ui/OptionalRefs.h"
#include "ui/SoundManager.h"

#include <string>

namespace UiScripts {

using Managers::EventManagerScript;
using Managers::GameManager;

GamePlayGui* GamePlayGui::Instance = nullptr;

namespace {

void SetInteractable(engine::Button* button, bool on) {
    if (button != nullptr) {
        button->interactable = on;
    }
}

} // namespace

GamePlayGui::~GamePlayGui() {
    engine::ReleaseInstance(*this, Instance);
}

void GamePlayGui::Awake() {
    // A HUD that fails to claim the instance draws nothing here, and OnEnable and Start turn it
    // away by the same test.
    if (!engine::ClaimInstance(*this, Instance)) {
        return;
    }
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) {
        return;
    }
    // A total that is not above zero is shown as a plain 0, without going through the money
    // format.
    const bool positive = Money::Greater(gm->totalMoney, Money());
    SetText(totalMoney, positive ? gm->totalMoney.ToString() : "0");
    _tempMoney = gm->totalMoney;
    UpdateDiamonds();
}

void GamePlayGui::OnEnable() {
    if (Instance != this) {
        return; // a second HUD, about to go
    }
    // Removed first, so that a listener is never added twice.
    EventManagerScript::OnMoneyUpdated.Remove(_moneyListener);
    // The listener captures this HUD, so it must be removed in OnDisable; the kept handle is what
    // makes that possible.
    _moneyListener = EventManagerScript::OnMoneyUpdated.Add([this] { UpdateMoney(); });
}

void GamePlayGui::OnDisable() {
    EventManagerScript::OnMoneyUpdated.Remove(_moneyListener);
    _moneyListener = 0;
}

void GamePlayGui::Start() {
    GameManager* gm = GameManager::Instance;
    if (Instance != this) {
        return;
    }
    if (gm == nullptr) {
        engine::CrashLog().Error("Exception occur at GamePlayGui Start: no game manager in the scene");
        return;
    }
    SetText(levelUpText, "Lvl " + std::to_string(gm->currentLevel));
    if (levelSliderImage != nullptr) {
        levelSliderImage->SetFillAmount(0.0f);
    }
    SetActive(levelUpButton, false);
    SetText(employeeEarningPriceText, gm->currentEarningUpgradePrice().ToString());
    SetLevelText(employeeEarningLevelText, gm->earningIndex());
    SetLevelText(employeeSpeedLevelText, gm->speedIndex());
    SetLevelText(employeeCountLevelText, gm->countIndex());

    // Without a data manager the level bar starts from empty.
    const float saved =
        DataManager::Instance != nullptr ? DataManager::Instance->CurrentLevelFillBarValue() : 0.0f;
    _fillBarValue = saved;
    FillLevelUpBar(SecondsToFill(saved));

    // Until the pool is built, ShowTextPopUp finds it empty and shows nothing.
    SpawnTextPopUp();
    // A building already in place will not announce itself again.
    if (gm->flagDownloaded) {
        UpdateButtonsUi();
    }
    StartPanelSchedules();
    // Comes after UpdateButtonsUi, which only switches maxed buttons off; this call settles all
    // three by price, maximum and building state.
    IsUpdateAvailable();
    InvokeRepeating("IsNewOrnamentAvailable", 0.0f, 2.0f, [this] { IsNewOrnamentAvailable(); });
    if (spinWheelButton != nullptr) {
        InvokeRepeating("ShowSpinWheelButton", spinWheelFirstDelay, spinWheelPeriod, [this] { ShowSpinWheelButton(); });
    }
}

bool GamePlayGui::BuildingCompleted() {
    const GameManager* gm = GameManager::Instance;
    return gm != nullptr && gm->IsBuildingCompleted();
}

// ---- pop-up slot ----

void GamePlayGui::ShowPopUp(engine::GameObject& panel) {
    if (!_popUpStack.empty()) {
        return;
    }
    // A panel asked for while another is up is dropped rather than queued, so this adds to an
    // empty stack and HidePopUp can expect exactly one entry.
    _popUpStack.push_back(&panel);
    panel.SetActive(true);
    if (auto* sound = SoundManager::Instance) {
        sound->PlayVibration(0);
    }
    SetActive(otherPanel, false);
    IsStackEmpty = false;
}

std::string GamePlayGui::SaveProblemText(const std::string& problem) {
    return problem.empty() ? std::string() : "Progress is not being saved: " + problem;
}

// The store knows whether its last write landed; the banner follows it, so any save that
// lands (the autosave, a pause) takes it away.
void GamePlayGui::Update() {
    if (saveProblemBanner == nullptr) {
        return;
    }
    const std::string text = SaveProblemText(DataManager::Store().FlushProblem());
    if (saveProblemText != nullptr && saveProblemText->text != text) {
        saveProblemText->text = text;
    }
    // The two are equal exactly when the banner is in the wrong state: shown with nothing to say,
    // or hidden with a problem to report. The object is therefore switched only on a change,
    // though this runs every frame.
    if (saveProblemBanner->ActiveSelf() == text.empty()) {
        saveProblemBanner->SetActive(!text.empty());
    }
    if (quitSaveText != nullptr) {
        // A view, not a copy: this runs every frame.
        const std::string_view line = text.empty() ? std::string_view("Your progress is saved.") : text;
        if (quitSaveText->text != line) {
            quitSaveText->text = line;
        }
    }
}

void GamePlayGui::ShowLoadError(const std::string& reason) {
    if (pnLoadError == nullptr) {
        return;
    }
    // The reason reads "asset: object: component.field: what"; a line per part.
    std::size_t line = 0;
    std::size_t from = 0;
    while (line < loadErrorLines.size()) {
        // The last line takes the whole remainder without looking for another cut. With three
        // lines, "a: b: c.d: e" becomes "a", "b" and "c.d: e".
        const std::size_t cut = line + 1 < loadErrorLines.size() ? reason.find(": ", from) : std::string::npos;
        if (loadErrorLines[line] != nullptr) {
            loadErrorLines[line]->text = reason.substr(from, cut == std::string::npos ? cut : cut - from);
        }
        ++line;
        if (cut == std::string::npos) {
            break;
        }
        // Steps over the two characters of the separator, so the next part starts at its first
        // letter.
        from = cut + 2;
    }
    // A shorter reason leaves lines over, which must be emptied or they would keep the text of an
    // earlier error.
    for (; line < loadErrorLines.size(); ++line) {
        if (loadErrorLines[line] != nullptr) {
            loadErrorLines[line]->text.clear();
        }
    }
    pnLoadError->SetActive(true);
}

void GamePlayGui::HidePopUp() {
    if (_popUpStack.size() != 1) {
        return;
    }
    engine::GameObject* panel = _popUpStack.back();
    _popUpStack.pop_back();
    panel->SetActive(false);
    if (auto* sound = SoundManager::Instance) {
        sound->PlayVibration(0);
    }
    const GameManager* gm = GameManager::Instance;
    // Once the building is complete the other panel stays hidden after the pop-up closes.
    if (gm == nullptr || !gm->IsBuildingCompleted()) {
        SetActive(otherPanel, true);
    }
    IsStackEmpty = true;
}

// ---- upgrades ----

GamePlayGui::UpgradeWidgets GamePlayGui::Widgets(Managers::UpgradeKind kind) const {
    switch (kind) {
    case Managers::UpgradeKind::Earning:
        return {employeeEarningButton, employeeEarningPriceText, employeeEarningLevelText};
    case Managers::UpgradeKind::Speed:
        return {employeeSpeedButton, employeeSpeedPriceText, employeeSpeedLevelText};
    // Count leaves the switch for the return below, which also gives the function a result for a
    // value outside the listed kinds.
    case Managers::UpgradeKind::Count:
        break;
    }
    return {employeeCountButton, employeeCountPriceText, employeeCountLevelText};
}

void GamePlayGui::IsUpdateAvailable() {
    const GameManager* gm = GameManager::Instance;
    if (gm == nullptr) {
        return;
    }
    // A finished landmark sells nothing more.
    const bool open = !gm->IsBuildingCompleted();
    for (const auto kind :
         {Managers::UpgradeKind::Earning, Managers::UpgradeKind::Count, Managers::UpgradeKind::Speed}) {
        const Managers::Upgrade& u = gm->upgrade(kind);
        // The button is set both ways here, so one disabled for lack of money comes back as soon
        // as the total covers the price.
        SetInteractable(Widgets(kind).button,
                        open && Money::CanMinus(gm->totalMoney, u.currentPrice) && !u.isMax);
    }
}

void GamePlayGui::BuyUpgrade(Managers::UpgradeKind kind) {
    GameManager* gm = GameManager::Instance;
    const UpgradeWidgets w = Widgets(kind);
    if (gm != nullptr && Money::CanMinus(gm->totalMoney, gm->upgrade(kind).currentPrice)) {
        gm->BuyUpgrade(kind);
        // Read after the purchase, so the texts show the price, level and maximum that the
        // purchase left behind.
        const Managers::Upgrade& u = gm->upgrade(kind);
        SetPriceText(w.price, u.currentPrice, u.isMax);
        SetLevelText(w.level, u.index);
        if (kind == Managers::UpgradeKind::Count) {
            EventManagerScript::OnWorkerUpdateButtonClick();
        }
    }
    // Outside the money test, so a press gets its pop and vibration whether or not anything was
    // bought.
    if (w.button != nullptr) {
        ButtonPopUp(w.button->gameObject());
    }
    if (auto* sound = SoundManager::Instance) {
        sound->PlayVibration(0);
    }
    // A press that only finds the maximum announces no money change.
    IsUpdateAvailable();
}

void GamePlayGui::UpdateButtonsUi() {
    const GameManager* gm = GameManager::Instance;
    if (gm == nullptr) {
        return;
    }
    // The two upgrades with a top; the earning price is redrawn with the money.
    for (const auto kind : {Managers::UpgradeKind::Count, Managers::UpgradeKind::Speed}) {
        const Managers::Upgrade& u = gm->upgrade(kind);
        const UpgradeWidgets w = Widgets(kind);
        SetPriceText(w.price, u.currentPrice, u.isMax);
        // Only switches off: being below the maximum does not mean the upgrade is affordable, and
        // IsUpdateAvailable decides that.
        if (u.isMax) {
            SetInteractable(w.button, false);
        }
    }
}

void GamePlayGui::ButtonPopUp(engine::GameObject& button) {
    engine::Transform& t = button.transform();
    // Quick presses would otherwise leave two tweens working on one scale; the reset to 1 gives
    // each press the same pop, 0.2 s up to 1.1 and 0.15 s back.
    engine::KillTweens(t);
    t.SetLocalScale(glm::vec3(1.0f));
    engine::DoScale(t, 1.1f, 0.2f).OnComplete([&t] { engine::DoScale(t, 1.0f, 0.15f); });
}

void GamePlayGui::SetPriceText(engine::Text* text, const Money& price, bool max) {
    SetText(text, max ? "MAX" : price.ToString());
}

void GamePlayGui::SetLevelText(engine::Text* text, int index) {
    SetText(text, "lvl. " + std::to_string(index));
}

// ---- counters ----

void GamePlayGui::UpdateMoney() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) {
        return;
    }
    // A negative total is replaced in the game manager itself, not just on the label, so the
    // affordability check below works from the corrected value.
    if (gm->totalMoney.value < 0.0) {
        gm->totalMoney = Money();
    }
    _tempMoney = gm->totalMoney;
    SetText(totalMoney, _tempMoney.ToString());
    IsUpdateAvailable();
}

void GamePlayGui::RefreshMoneyTexts() {
    const GameManager* gm = GameManager::Instance;
    if (gm == nullptr) {
        return;
    }
    // This redraws the total and the buttons; the prices need the two calls after it, since a
    // money change alone does not rewrite them.
    UpdateMoney();
    UpdateButtonsUi();
    SetPriceText(employeeEarningPriceText, gm->currentEarningUpgradePrice(), false);
}

void GamePlayGui::UpdateDiamonds() {
    if (const GameManager* gm = GameManager::Instance; gm != nullptr) {
        SetText(totalDiamondsText, std::to_string(gm->totalDiamonds));
    }
}

void GamePlayGui::CashPopUp() {
    PulseCounter(totalMoneyParent);
}

void GamePlayGui::GemPopUp() {
    PulseCounter(totalGemParent);
}

void GamePlayGui::PulseCounter(engine::GameObject* frame) {
    if (frame == nullptr) {
        return;
    }
    // A frame with its own CounterPulse is left to it. The tweens below are the fallback, with the
    // same shape as that component's defaults: up to 1.15 and back, 0.1 s each way.
    if (auto* pulse = frame->GetComponent<CounterPulse>()) {
        pulse->Pulse();
        return;
    }
    engine::Transform& t = frame->transform();
    // Coins arrive one after another; each pulse takes over from the last.
    engine::KillTweens(t);
    // Unlike ButtonPopUp, the scale is not reset first, so a pulse that interrupts another swells
    // on from the size already reached.
    engine::DoScale(t, 1.15f, 0.1f).SetEase(engine::Ease::Linear).OnComplete([&t] {
        engine::DoScale(t, 1.0f, 0.1f).SetEase(engine::Ease::Linear);
    });
}

void GamePlayGui::ShowCoinParticle() {
    ShowMoveAbleCoins();
    Burst();
}

void GamePlayGui::Burst() {
    if (!coinParticle.empty()) {
        engine::GameObject* burst = coinParticle[static_cast<std::size_t>(_particleIndex)];
        // Off and on again, so that an effect still running starts afresh.
        burst->SetActive(false);
        burst->SetActive(true);
        if (auto* particles = burst->GetComponent<engine::ParticleSystem>(); particles != nullptr) {
            particles->Play(world().time().time);
        }
        // Bursts are used in rotation, so with three of them the order is 0, 1, 2, 0; being inside
        // the test for an empty list, the remainder never divides by zero.
        _particleIndex = (_particleIndex + 1) % static_cast<int>(coinParticle.size());
    }
    if (auto* sound = SoundManager::Instance) {
        sound->PlayMoneySound();
    }
}

void GamePlayGui::ShowMoveAble(engine::GameObject* icon, const char* hideName) {
    // Drops the hide still waiting from an earlier flight. Shown at 0 s and again at 1.5 s, the
    // icons would otherwise vanish at 2 s instead of 3.5 s.
    CancelInvoke(hideName);
    // Switching off first makes an icon that is still shown go through its enable step again,
    // which restarts its flight.
    SetActive(icon, false);
    SetActive(icon, true);
    Invoke(hideName, 2.0f, [icon] { SetActive(icon, false); });
}

void GamePlayGui::ShowMoveAbleCoins() {
    ShowMoveAble(moveAbleCoins, "HideMoveAbleCoins");
}

void GamePlayGui::HideMoveAbleCoins() {
    SetActive(moveAbleCoins, false);
}

void GamePlayGui::ShowMoveAbleGems() {
    ShowMoveAble(moveAbleGems, "HideMoveAbleGems");
}

void GamePlayGui::HideMoveAbleGems() {
    SetActive(moveAbleGems, false);
}

// ---- floating texts ----

void GamePlayGui::SpawnTextPopUp() {
    if (textPopUpGo == nullptr) {
        return;
    }
    // Copies are made up front and reused in turn, so showing an earning creates no objects.
    for (int i = 0; i < kTextPopUpPoolSize; ++i) {
        const engine::Transform& from = textPopUpGo->transform();
        engine::GameObject& copy =
            world().Instantiate(*textPopUpGo, from.Position(), from.Rotation(), parentTextPopUp);
        engine::TextMesh* text = nullptr;
        if (engine::Transform* first = copy.transform().GetChild(0); first != nullptr) {
            text = first->gameObject().GetComponent<engine::TextMesh>();
        }
        // A copy whose first child has no text mesh still takes a slot, as null, and ShowTextPopUp
        // skips it when its turn comes.
        popUpText.push_back(text);
        copy.SetActive(false);
    }
}

void GamePlayGui::ShowTextPopUp(const glm::vec3& position) {
    const GameManager* gm = GameManager::Instance;
    if (popUpText.empty() || gm == nullptr) {
        return;
    }
    engine::TextMesh* text = popUpText[static_cast<std::size_t>(_count)];
    // Moved on before the null check, so an empty slot costs one text and does not block the ones
    // after it. The wrap keeps the index within the pool, and with all slots used the oldest text
    // is taken over.
    _count = (_count + 1) % static_cast<int>(popUpText.size());
    if (text == nullptr) {
        return;
    }
    // The pool keeps the text, but the object to switch and move is its parent, the copy made in
    // SpawnTextPopUp.
    engine::Transform* holder = text->transform().Parent();
    if (holder == nullptr) {
        return;
    }
    // Off and on again, so that a reused text rises and times out afresh.
    holder->gameObject().SetActive(false);
    holder->gameObject().SetActive(true);
    holder->SetPosition(position + glm::vec3(0.0f, 0.05f, 0.0f));
    const bool golden = gm->UseGoldenBrick();
    // The golden bonus is added to the permanent factor, not multiplied with it: a factor of 1
    // becomes 5 and a factor of 2 becomes 6.
    const float factor = gm->permanentEarningFactor + (golden ? 4.0f : 0.0f);
    text->text = "$" + Money::Multiply(gm->currentEarningAmount, factor).ToString();
    text->color = golden ? _goldenColor : glm::vec4(1.0f);
}

} // namespace UiScripts
