#pragma once

#include "engine/prelude.h"

#include <string>

/// The curtain between scenes, with the tips screen on it.
///
/// A board asks for the next scene through `BaseBoard::StartLoadScene`; the scene loads when the fade is opaque, and
/// the new board sets `m_needDownFade` when it is ready to be seen. Once the tips screen has been shown, it replaces
/// the plain picture in every later fade.
class GlobalFade {
public:
    void Init(Ref<Node> fade);

    /// 0 is clear and 1 opaque. Boards take no clicks while it is above 0.
    float Alpha() const;
    void SetAlpha(float alpha);

    void StartFadeToAlpha(float alpha, bool needTips, float delay);
    /// Loads `m_loadingScene`, if there is one, and cancels every tween.
    void UpdateLoadSceneAction();
    /// Each frame: starts the fade back in when a board has asked for it.
    void UpdateEndFadeActionFlagTime();
    void StartShowTapToScreen();

    std::string m_loadingScene;  // "" when no change is pending
    bool m_needDownFade = false;

private:
    void CreateTipsScreen();
    void BuildTipsBack();
    void EndFadeAction();

    Ref<Image> m_globalFade;
    Ref<Node> m_tapToContinue;
};
