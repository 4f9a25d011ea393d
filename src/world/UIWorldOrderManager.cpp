/*
 * Fills a scrolling list with landmark cards and then draws their missing pictures a little at a
 * time. Enabling the object runs Build, which destroys the previous cards, asks the building order
 * for the new ones and stacks them through Place. Update then walks the same cards with a cursor
 * and draws at most one picture per frame. _cards and _numbers are parallel and must grow
 * together, while _made also holds the "coming soon" entry.
 */
#include "world/UIWorldOrderManager.h"

#include "buildings/BuildingAssetLoader.h"
#include "buildings/BuildingOrderManager.h"
#include "buildings/HouseProgress.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "world/CardPictures.h"
#include "world/WorldListScroll.h"

void UIWorldOrderManager::OnEnable() {
    Build();
}

// The slot comes from how many objects are already in _made, so cards must be placed in display
// order. With two placed, the third is centred at -(2 * 450 + 225) = -1125 below the content's top
// edge.
void UIWorldOrderManager::Place(engine::GameObject& card) {
    auto* rect = card.GetComponent<engine::RectTransform>();
    const float y = -(static_cast<float>(_made.size()) * kCardHeight + kCardHeight / 2.0f);
    if (rect != nullptr) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
        rect->SetAnchoredPosition({0.0f, y});
    }
    card.transform().SetLocalScale(glm::vec3(1.0f));
    _made.push_back(&card);
    contentPanel->sizeDelta.y += kCardHeight;
}

void UIWorldOrderManager::Build() {
    for (engine::GameObject* old : _made) {
        world().DestroyImmediate(*old);
    }
    _made.clear();
    _cards.clear();
    _numbers.clear();
    _nextPicture = 0;
    const auto* order = Managers::BuildingOrderManager::Instance;
    if (contentPanel == nullptr || !itemPrefab || order == nullptr) {
        return;
    }
    // Place adds one card height per entry, so the height has to restart from zero or it would
    // grow with each rebuild.
    contentPanel->sizeDelta.y = 0.0f;
    engine::GameObject& content = contentPanel->gameObject();
    const int total = order->getTotalBuildingsCount();
    for (int i = 1; i <= total; ++i) {
        const int n = order->getMyBuildingNumber(i - 1);
        UiScripts::HouseProgress& card = itemPrefab(content);
        const Managers::ItemData* item = order->Item(n);
        card.index = i - 1;
        card.txtMyID = std::to_string(i);
        card.txtName = item != nullptr ? item->myName : BuildingScripts::BuildingAssetLoader::KeyFor(n);
        card.unavailable = item == nullptr;
        if (card.houseImage != nullptr && CardPictures::Instance != nullptr && !card.unavailable) {
            card.houseImage->sprite = CardPictures::Instance->Cached(n).string();
        }
        Place(card.gameObject());
        _cards.push_back(&card);
        _numbers.push_back(n);
        card.gameObject().SetActive(true);
    }
    if (comingSoonItem) {
        engine::EngineLog().Info("Adding one coming soon in world");
        engine::GameObject& soon = comingSoonItem(content);
        Place(soon);
        soon.SetActive(true);
    }
    // Scrolling to the present offset clamps it again, since the rebuilt list may be shorter.
    if (scroll != nullptr) {
        scroll->ScrollTo(scroll->Offset());
    }
}

void UIWorldOrderManager::Update() {
    // Pictures not yet drawn are drawn one per frame while the list is open.
    auto* pictures = CardPictures::Instance;
    if (pictures == nullptr || !pictures->CanPaint()) {
        return;
    }
    while (_nextPicture < _cards.size()) {
        UiScripts::HouseProgress& card = *_cards[_nextPicture];
        // The cursor moves on before the checks, so a skipped card is not looked at again until
        // the next Build.
        const int n = _numbers[_nextPicture++];
        if (card.unavailable || card.houseImage == nullptr || !card.houseImage->sprite.empty()) {
            continue;
        }
        card.houseImage->sprite = pictures->Ensure(n).string();
        break;
    }
}

void UIWorldOrderManager::OnCardClicked(UiScripts::HouseProgress& card) {
    if (scroll != nullptr && scroll->Dragged()) {
        return;
    }
    card.OnClickWorldItem();
}
