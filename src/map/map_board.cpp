#include "core/analytics_bridge.h"
#include "core/audio/music_manager.h"
#include "core/core.h"

/// The board of the map scene.
class MapBoard final : public BaseBoard {
    void Start() override {
        m_type = BoardType::MAP_BOARD;
        InitBlackBarsLayer();
        Init();
        InitTopHud();
        SetFadeAlpha(1);
        CheckNeedWarnDebugVersion();

        App().m_board = this;
        App().fade().m_needDownFade = true;
        AnalyticsBridge::CustomEvent("Map Started!");
        AnalyticsBridge::ReportHeartsCoinsAndAbCount();
        if (MusicManager::m_instance) {
            MusicManager::m_instance->FadeUpMusicVolume(2);
        }
        Globals.gVeiwAdCountIdx = 0;
    }
};

REGISTER_COMPONENT(MapBoard);
