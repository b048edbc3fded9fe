#pragma once
#include <memory>
#include <vector>

namespace Engine {
class SceneObject;
}

struct GamePlaySettings;

namespace Tilvane {

class BlockShapePlacementChecker;
class BlockShapesController;
class BoardGenerator;
class GamePlay;
class GamePlayUI;
class InputManager;
class ScoreAnimator;
class ScoreManager;
class ShapeContainer;
class TimeModeProgresssBar;

/// Builds the parts of the game screen that the game logic needs, wired as the components expect. The
/// authored screen and the tests use the same pieces; the screen adds its look around them.
class GameScreenBuilder {
public:
    /// What `Build` made.
    struct GameScreen {
        Engine::SceneObject* root = nullptr;
        GamePlayUI* gamePlayUI = nullptr;
        GamePlay* gamePlay = nullptr;
        BoardGenerator* boardGenerator = nullptr;
        Engine::SceneObject* blockRoot = nullptr;
        BlockShapesController* tray = nullptr;
        BlockShapePlacementChecker* checker = nullptr;
        std::vector<ShapeContainer*> slots;
        ScoreManager* scoreManager = nullptr;
        ScoreAnimator* scoreAnimator = nullptr;
        TimeModeProgresssBar* timer = nullptr;
        InputManager* inputManager = nullptr;
        Engine::SceneObject* pauseButton = nullptr;
    };

    /// The cell template (inactive): background image with the empty-cell tag, square hit area, the piece
    /// image "BlockImage" stretched over the cell, and `Block`.
    static Engine::SceneObject* CreateBlockTemplate(Engine::SceneObject* parent);
    /// The bomb template (inactive): bomb image stretched over its cell, counter label "txtCounter" and the
    /// hidden ring "RingParticle", and `Bomb`.
    static Engine::SceneObject* CreateBombTemplate(Engine::SceneObject* parent);
    /// A tray slot of the given size at `x` (canvas units from the tray's centre).
    static ShapeContainer* CreateShapeContainer(Engine::SceneObject* tray, int index, float x, float size);
    /// The input gate and the feedback and theme managers on one object "GameManagers".
    static Engine::SceneObject* CreateManagers(Engine::SceneObject* parent);
    /// The whole game screen "GamePlayScreen" under `canvas` with a board, a tray of `slotCount` slots, the
    /// score texts, the floating points, the clock and the pause button. `settings` preset the controller's
    /// settings (otherwise it loads the shipped asset).
    static GameScreen Build(Engine::SceneObject* canvas, std::shared_ptr<GamePlaySettings> settings = nullptr,
                            int slotCount = 3);

    /// Slot size and spacing of the tray (canvas units).
    static constexpr float kSlotSize = 320;
    static constexpr float kSlotSpacing = 340;
};

}  // namespace Tilvane
