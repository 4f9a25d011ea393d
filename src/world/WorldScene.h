#pragma once

#include "engine/Behaviour.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace BuildingScripts {
class BuildingAssetLoader;
}

class WorldCameraController;

namespace VorlanSdk::Scripts {

// The world viewer: one landmark of the building order, fully built and stripped of
// game behaviour, on a turntable with its title and description. "WorldClickIndex"
// says which; previous / next step through the landmarks already reached, close goes
// back to the game.
class WorldScene : public engine::Behaviour {
public:
    static constexpr const char* sceneName = "worldScene";
    static WorldScene* Instance;

    WorldCameraController* worldCameraController = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtInfo = nullptr;
    engine::Button* btnNext = nullptr;
    engine::Button* btnPre = nullptr;
    BuildingScripts::BuildingAssetLoader* loader = nullptr; // set by the scene
    engine::GameObject* _building = nullptr;
    int _ind = 0;                // the landmark number shown
    bool flagDownloaded = false; // the landmark is on the turntable
    bool loadFailed = false;     // its asset could not be loaded; the texts say so

    // Which controls the viewer enables for index k when the landmark under
    // construction is `current`, and where they lead.
    static bool NextEnabled(int k, int current) { return current != k + 1; }
    static bool PreviousEnabled(int k) { return k != 0; }
    static int Next(int k, int current) { return k < current - 1 ? k + 1 : 0; }
    static int Previous(int k) { return k > 0 ? k - 1 : k; }

    ~WorldScene() override;
    void Awake() override;
    void Start() override;

    void OnClickNextWorld();
    void OnClickPreviousWorld();
    void OnClickToClose();
    // Releases the landmark shown, behind the loading overlay.
    void UnloadResourceBuilding();

    int ShownIndex() const { return _k; }

private:
    void Show(engine::GameObject& building);
    void ShowUnavailable(const std::string& why);
    void Reopen(int k);

    int _k = 0;
};

} // namespace VorlanSdk::Scripts
