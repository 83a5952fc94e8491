/*
 * Chooses which character dialog plays before the deal, and opens it. `InitForLevel` raises a
 * request and notes a waiting companion; `CheckNeedStartCharacterDlg` uses the request up, lets
 * `TakeDueStory` pick a single script, and opens it through `StartStory`. `InitForLevel` must
 * therefore run before that check on each attempt.
 */
#include "table/tutorials/stories.h"

#include "core/core.h"
#include "story/characters_dialog.h"
#include "table/game_board.h"
#include "table/scoring/level_end.h"
#include "table/table_hud.h"

#include <map>
#include <utility>

namespace {

/// By the player level that brings them.
const std::map<int, std::string_view> kNewcomers = {
    {1, "knight"}, {2, "beduin"}, {3, "archer"}, {4, "dwarf"}, {5, "triton"},
};

std::string MetFlag(std::string_view companion) {
    return Format("was_{0}_meet", companion);
}

}  // namespace

void Stories::InitForLevel() {
    if (IsSecondOuting() && !Profile().IsFlagYes(Flag::kStaminaTutor)) {
        m_needStartCharacterDlg = true;
    }
    const auto newcomer = kNewcomers.find(Profile().GetLevelUp());
    // At player level 3 this finds "archer" and asks for the flag "was_archer_meet". From level 6
    // on, nothing is found.
    if (newcomer != kNewcomers.end() && !Profile().IsFlagYes(MetFlag(newcomer->second))) {
        m_needStartCharacterDlg = true;
        m_needCharactersMeetDialog = newcomer->second;
    }
}

bool Stories::IsSecondOuting() const {
    return m_board.level().Is(1, 2) || (m_board.level().Is(1, 1) && IsFirstLevelWon());
}

bool Stories::CheckNeedStartCharacterDlg() {
    // Reading the request clears it, so one request opens at most one dialog.
    if (!std::exchange(m_needStartCharacterDlg, false)) {
        return false;
    }
    const std::string name = TakeDueStory();
    if (name.empty()) {
        return false;
    }
    // The opening plays on a bare stage. The others speak of things in the bars.
    if (name != "Level_1") {
        m_board.hud().ShowGameHud();
    }
    StartStory(name);
    return true;
}

std::string Stories::TakeDueStory() {
    // Only one story plays per call. This one goes first, and a waiting companion then keeps its
    // unset flag, so a later `InitForLevel` can ask for it again.
    if (IsSecondOuting()) {
        Profile().SetFlagYes(Flag::kStaminaTutor);
        return "Level_2";
    }
    if (!m_needCharactersMeetDialog.empty()) {
        Profile().SetFlagYes(MetFlag(m_needCharactersMeetDialog));
        return std::exchange(m_needCharactersMeetDialog, "");
    }
    return m_board.level().Is(1, 1) ? "Level_1" : "";
}

void Stories::StartFirstWinStory() {
    StartStory("level_1_end")->m_onClosed = [this] { m_board.levelEnd().StartWinDialog(0); };
}

Ref<CharactersDialog> Stories::StartStory(std::string_view name) const {
    const auto story = m_board.StartDialog<CharactersDialog>("CharactersDialog");
    story->m_needDarkAlpha = false;
    story->Init(name);
    return story;
}
