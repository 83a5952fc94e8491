#pragma once

#include "core/dialogs/dialog.h"
#include "engine/prelude.h"

#include <vector>

/// The dialog that ends a level, won or not: it pops the stars, gives the heart back for a cleared table, and leads to
/// the map or to another attempt.
///
/// The heart is in the profile from the dialog's first frame; the top bar only shows it once it has flown there.
class WinDialog final : public Dialog {
public:
    /// Call it right after opening.
    void Init(int starsCount, bool needHeart);
    /// Whether hand 4 of turn 2 has a result. Replays don't wait for that.
    static bool CheckIfCanRestartLevel();

private:
    void Load(const Properties& properties) override;
    void Start() override;
    void Update() override;

    void ShowStars();
    void ShowHeart();

    void OnToMap();
    void OnReplay();
    /// Shuts the buttons, sends the heart home if there is one, and then leaves by `action`.
    void Leave(Tween::Call action);
    void DisableButtons();
    void MoveHeartsToTopHud(Tween::Call action);
    void RestartLevel();

    Ref<Button> m_toMapButton;
    Ref<Button> m_restartButton;
    Ref<Node> m_heartObj;
    Ref<Node> m_celebration;
    std::vector<Ref<Node>> m_starsObjList;
    int m_starsCount = 0;
    bool m_needShowStar = true;
    bool m_needHeart = false;
    bool m_isLeaving = false;
};
