/*
 * Turns the profile's note into a figure that steps in, talks and leaves. Begin starts the show
 * but leaves the game state alone, so the caller has to switch the board to SHOW_NEW_AB for
 * UpdateShowNewAb to run. That method waits for the phrases and hands the board over to PLAY while
 * the figure is still leaving.
 */
#include "table/companions/newcomer_show.h"

#include "core/core.h"
#include "story/character_phrase_controller.h"
#include "table/game_board.h"

#include <vector>

bool NewcomerShow::Begin() {
    const std::string note = Profile().GetShowNewAbInfo();
    if (note.empty()) {
        return false;
    }
    // Cleared before the show is tried, so a note that can't be shown isn't tried again.
    Profile().ClearShowNewAbInfo();
    return ShowCurrentAbObj(note);
}

bool NewcomerShow::ShowCurrentAbObj(const std::string& showNewAbInfo) {
    const std::vector<std::string> parts = engine::Split(showNewAbInfo, '_');
    if (!myassert(parts.size() == 2, "A new companion's note must have two parts: " + showNewAbInfo)) {
        return false;
    }
    const std::optional<XmlElement> phrases = CommonFunctions::GetPhraseNode(showNewAbInfo, "phrases/");
    if (!phrases || phrases->children.empty()) {
        return false;
    }
    const Ref<Node> figure = m_board.Spawn("game/characters/" + parts[0], m_board.m_dialogLayer);
    if (!figure) {
        return false;
    }

    m_currentActiveAbCharacter = figure;
    m_phrases = figure->Add<CharacterPhraseController>();
    m_phrases->Init(figure->Find("bubble_dummy_pos")->LocalPosition(), phrases, figure->Get<Animator>());
    StepIn();
    return true;
}

/// A figure's pivot is between its feet.
void NewcomerShow::StepIn() {
    const Ref<Node> figure = m_currentActiveAbCharacter;
    figure->SetScale(Globals.gNoneWideScaleCoeff);
    const float halfWidth = figure->WorldBounds().Size().x / 2;
    const Vec2 corner = -Screen::Size() / 2;
    // On a screen 1000 wide, a figure 200 wide starts at x = -600, just out of sight, and stops at
    // -400. The width is measured after scaling, so SetScale has to come first.
    m_characterStartPos = corner - Vec2{halfWidth, 0};
    figure->SetPosition(m_characterStartPos);
    Tween::MoveX(figure, corner.x + halfWidth, 1).Ease(Ease::OutBack).OnComplete([this] { m_phrases->ShowBubble(); });
    CommonFunctions::ShowMeshCharacter(figure, 0);
}

void NewcomerShow::UpdateShowNewAb() {
    if (!m_phrases->AllPhraseComplete() && !m_phrases->NeedDestroyController()) {
        return;
    }
    // Leaving SHOW_NEW_AB also ends the calls to this method, so the exit starts only once.
    m_board.ChangeGameState(GameState::PLAY);
    Tween::MoveX(m_currentActiveAbCharacter, m_characterStartPos.x, 1).Ease(Ease::InBack).Delay(0.2f);
    CommonFunctions::HideMeshCharacter(m_currentActiveAbCharacter, 0.5f);
}

void NewcomerShow::HideArcher() {
    if (m_onHideShowChar || !m_currentActiveAbCharacter) {
        return;
    }
    // Blocks a second call for 1 second, longer than the 0.5-second move. A restart cancels the
    // Later below, and then Reset has to lower the flag.
    m_onHideShowChar = true;
    Tween::MoveX(m_currentActiveAbCharacter, m_characterStartPos.x, 0.5f);
    CommonFunctions::HideMeshCharacter(m_currentActiveAbCharacter, 0);
    m_board.Later(1, [this] { m_onHideShowChar = false; });
}

void NewcomerShow::StartKnightUseParticle() const {
    if (const Ref<Node> figure = m_currentActiveAbCharacter) {
        const Ref<Node> effect = Instantiate("particles/knight_use_eff", figure);
        effect->SetLocalPosition(figure->Find("use_effect_dummy_pos")->LocalPosition());
    }
}
