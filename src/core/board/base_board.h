#pragma once

#include "core/board/top_bar.h"
#include "engine/prelude.h"

#include <optional>
#include <string>
#include <string_view>

class Dialog;

enum class BoardType { LOADING_BOARD, BASE_BOARD, GAME_BOARD, MAP_BOARD };

inline constexpr std::string_view kMapScene = "scenes/map";
inline constexpr std::string_view kGameScene = "scenes/game";

/// The defaults are the usual way to open a dialog.
struct DialogOptions {
    float delay = 0.1f;
    bool modal = true;
    bool needFullShow = true;   // slides in from above
    bool needAlphdShow = true;  // fades in; only "TutorialDialog" minds it
};

struct LoadSceneOptions {
    bool needTips = false;
    float delay = 0;
    bool needFade = true;
};

struct NoticeOptions {
    Vec2 startPosition;               // in the world
    std::optional<std::string> text;  // in place of the text id
    float scale = 1;
    float speedMult = 1;
};

/// The component that runs a scene, and what the loading, map and level boards have in common: the named layers, the
/// top bar's buttons, opening dialogs over a dimmed backdrop, and leaving for the next scene.
///
/// The core reaches the map and the table only through the virtual operations here. A subclass that overrides `Load` or
/// `Update` calls this class's too.
class BaseBoard : public Component {
public:
    BoardType Type() const { return m_type; }

    // Setting up: the map and level boards call these as their scene starts.

    void InitBlackBarsLayer();
    /// Finds the layers that this kind of board has, and fits them to the screen.
    void Init();
    void InitTopHud();
    void SetFadeAlpha(float alpha);
    void CheckNeedWarnDebugVersion();
    /// Shrinks the layers by `Globals.gLowResScale`, when that is below 1.
    void RecalcSceneScaleForLowRes();
    void RemoveBlackBars();

    // The top bar

    TopBar& topBar() const { return *m_topBar; }
    /// Lifts the top bar above the dimmed backdrop, where its buttons do nothing, and puts it back.
    void AttachHudToDlgLayer();
    void AttachHudToHudLayer();

    // Dialogs and scenes

    /// Opens "prefabs/dialogs/" + `dialogName`. Gives none, after an error, when that template is missing or broken.
    Ref<Dialog> StartDialog(std::string_view dialogName, DialogOptions options = {});
    template <class T>
    Ref<T> StartDialog(std::string_view dialogName, DialogOptions options = {}) {
        return StartDialog(dialogName, options).template As<T>();
    }
    /// Opens "StoreCoinsDialog", "StoreHeartsDialog" or another store, ready for use.
    void StartStoreDialog(std::string_view dialogName, float delay = 0.1f);
    void StartOptionsDialog();
    /// Destroys a dialog that has left the open list, and frees the board if it was the last.
    void RemoveDialogFromBoard(Ref<Dialog> dialog);
    void StartLoadScene(std::string_view sceneName, LoadSceneOptions options = {});

    // The pointer

    /// Strictly inside the icon's rectangle, taken unscaled and centred on its position.
    static bool IsMouseOnIcon(Ref<Node> icon);
    bool IsMouseOnHud() const;
    bool IsMouseOnButtonOptions() const;
    /// On the icon of a running golem competition, double-coins offer, roulette or adventure.
    static bool IsMouseOnFeatureIcon();
    /// Acts on the map only.
    void BlockMouseClick(bool needBlock);

    // Floating notices

    void SpawnNextFreeSpinText(Vec2 position);
    void SpawnNotEnoughtText(int textId, const NoticeOptions& options = {});

    // What the map adds

    virtual void StartSelectLevelDialog(int /*turnId*/, bool /*needFullShow*/, float /*delay*/, bool /*fromGolemIcon*/,
                                        bool /*fromAdventureIcon*/) {}
    virtual void DisableClickOnTurnIcons() {}
    virtual void EnableClickOnTurnIcons() {}

    // What the table adds

    /// While true, the top bar's buttons do nothing.
    virtual bool IsBusy() const { return false; }
    /// The fade has begun to clear.
    virtual void OnFadeInStarted() {}
    /// The profile's stamina has changed.
    virtual void OnStaminaChanged() {}
    virtual void RestartGameBoard() {}
    /// A figure has faded out by `CommonFunctions::HideMeshCharacter`.
    virtual void DestroyCharacter(Ref<Node> /*character*/) {}

    /// A picture of the board's own set.
    virtual Sprite GetImageByName(std::string_view /*sprName*/) { return {}; }

    BoardType m_type = BoardType::BASE_BOARD;
    bool m_sceneLoading = false;  // a scene change has begun: click handlers do nothing
    bool m_hudOnFade = false;     // the top bar is on the dialog layer

    Ref<Node> m_hudObject;  // the top bar's root
    Ref<Node> m_backgrounLayer;
    Ref<Node> m_hudLayer;
    Ref<Node> m_overInterfaceLayer;
    Ref<Node> m_dialogLayer;
    Ref<Node> m_blackBarsLayer;
    Ref<Node> m_effectLayer;     // the map's
    Ref<Node> m_interfaceLayer;  // this and the next two are the table's
    Ref<Node> m_cardsLayer;
    Ref<Node> m_overCardsLayer;

protected:
    /// Reads the paths `top-bar` and `debug-label`, and the switch `skip-dark-alpha`.
    void Load(const Properties& properties) override;
    void Update() override;

    bool m_gyroChanged = false;  // `Globals.gGyroVector` has moved; whoever follows it clears this

private:
    friend class TopBar;

    bool AcceptsTopBarClick() const;
    void SetLayersBlockPointer(bool blocks);
    void UpdateDarkAlpha();
    void UpdateGyro();

    Ref<TopBar> m_topBar;
    Ref<Node> m_dialogFadeObj;
    Ref<Node> m_debugVersionTextObj;
    bool m_skipUpdateDarkAlpha = false;
};
