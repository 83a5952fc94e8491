#include "core/core.h"

/// The board of the first scene. It starts the application object, and then opens the map or, for a new player, the
/// first level.
class LoadingBoard final : public BaseBoard {
    void Load(const Properties& properties) override { properties.Read("app", m_gameApp); }

    void Awake() override {
        m_type = BoardType::LOADING_BOARD;
        CreateGameApp();
        App().m_board = this;
    }

    void Update() override {
        if (m_sceneLoading || !App().Inited()) {
            return;
        }
        const bool isFirstRun = Profile().GetLevelResult(1, 1) == 0 && Profile().IsNeedStartCreateUserDlg();
        if (isFirstRun) {
            Globals.gClickedTurnId = 1;
            Globals.gClickedHandId = 1;
            Profile().DecHeartsCount(false);
        }
        StartLoadScene(isFirstRun ? kGameScene : kMapScene, {.needFade = false});
    }

    void CreateGameApp() {
        if (!Globals.gGameApp || !App().Inited()) {
            m_gameApp->node()->KeepAcrossScenes();
            m_gameApp->Init();
        }
    }

    Ref<GameApp> m_gameApp;
};

REGISTER_COMPONENT(LoadingBoard);
