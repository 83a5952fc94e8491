/*
 * Lets the player tap where a freed tool goes when there are several water groups or lizards, and
 * otherwise sends it off without asking. Begin stores the tool in m_saltScoopObj, for snails as
 * well as scoops, and switches the game state; Update then shows the hint and tests taps. A hit
 * calls End, which clears the choice before the tool is moved. m_lifted remembers the nodes raised
 * over the dimming, so that they can be lowered again.
 */
#include "table/obstacles/mechanics/target_choice.h"

#include "core/core.h"
#include "table/cards/card.h"
#include "table/game_board.h"
#include "table/obstacles/mechanics/lizards.h"
#include "table/obstacles/mechanics/water_groups.h"
#include "table/obstacles/obstacles.h"
#include "table/obstacles/salt_info_dialog.h"
#include "table/testers/testers.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kChooseSaltText = 2260;
constexpr int kChooseLizardText = 2270;
/// So that the tap which freed the tool, or a hasty next one, doesn't choose.
constexpr float kPause = 0.5f;
constexpr std::string_view kDialogLayer = "DialogLayer";
constexpr int kHintOrder = 150;

}  // namespace

void TargetChoice::Reset() {
    if (m_hint) {
        m_hint->HideDialog();
    }
    m_hint = {};
    m_saltScoopObj = {};
    LowerTargets();
}

void TargetChoice::SetSaltScoopState(Ref<CardLocker> saltScoop) {
    // One choice at a time: a second tool is left as it is while the first waits.
    if (m_saltScoopObj) {
        return;
    }
    WaterGroups& groups = m_board.obstacles().waterGroups();
    // While testing, the first group is taken without asking.
    if (groups.All().size() > 1 && !Testers::IsTesting()) {
        Begin(saltScoop, GameState::SALT_SCOOP);
    } else {
        groups.MoveScoopToWaterGroup(saltScoop, 0);
    }
}

void TargetChoice::SetLizzardState(Ref<CardLocker> snail) {
    if (m_saltScoopObj) {
        return;
    }
    const Lockers lizards = m_board.obstacles().GetLockersByType(CardLockerType::LIZZARD);
    if (lizards.empty()) {
        m_board.obstacles().Discard(snail);
    } else if (lizards.size() > 1 && !Testers::IsTesting()) {
        Begin(snail, GameState::LIZZARD_SNAIL);
    } else {
        MoveSnailToLizzard(snail, lizards.front());
    }
}

void TargetChoice::Begin(Ref<CardLocker> tool, GameState state) {
    m_saltScoopObj = tool;
    m_skipUpdateTime = kPause;
    tool->Show();
    m_board.ChangeGameState(state);
}

void TargetChoice::Update() {
    // Clamped, so that the pause rests at zero once it has run out.
    m_skipUpdateTime = std::max(0.0f, m_skipUpdateTime - Time::Delta());
    const OpenDialogs& dialogs = App().dialogs();
    if (m_skipUpdateTime > 0 || dialogs.GetDialogsCount({DialogTypes::SALT_INFO_DIALOG}) > 0) {
        return;
    }
    // The last choice's hint may still be leaving.
    if (!m_hint && dialogs.GetDialogsCount() == 0) {
        ShowHint();
    }
    // Groups are tested first, and lizards only if no group was hit, so one tap makes at most one
    // choice.
    if (Input::WentDown() && !CheckClickOnSaltGroup()) {
        CheckClickOnLizzard();
    }
}

std::vector<Ref<Node>> TargetChoice::Targets() const {
    std::vector<Ref<Node>> targets;
    for (const Column& group : m_board.obstacles().waterGroups().All()) {
        for (const Ref<Node> card : group) {
            targets.push_back(card);
            // The locker is sorted apart from its card, so both have to be lifted. Each card in a
            // group is taken to have one.
            targets.push_back(card->Get<Card>()->m_cardLocker->node());
        }
    }
    for (const Ref<CardLocker> lizard : m_board.obstacles().GetLockersByType(CardLockerType::LIZZARD)) {
        targets.push_back(lizard->node());
    }
    return targets;
}

void TargetChoice::ShowHint() {
    // Without this, nodes that are still lifted would be raised a second time and end one too
    // high.
    LowerTargets();
    m_lifted = Targets();
    m_lifted.push_back(m_saltScoopObj->node());
    for (const Ref<Node> object : m_lifted) {
        // One up, since the dimming itself has the order 0.
        object->SetSorting(kDialogLayer, object->SortingOrder() + 1);
    }

    const Ref<SaltInfoDialog> hint = m_board.StartDialog<SaltInfoDialog>("SaltInfoDialog");
    hint->Init(m_board.GetState() == GameState::SALT_SCOOP ? kChooseSaltText : kChooseLizardText);
    hint->node()->SetSorting(kDialogLayer, kHintOrder);
    m_hint = hint;
}

void TargetChoice::LowerTargets() {
    for (const Ref<Node> object : std::exchange(m_lifted, {})) {
        // Skips nodes that are gone or have been moved to another layer since. A node lifted from
        // 5 to 6 goes back to 5.
        if (object && object->SortingLayer() == kDialogLayer) {
            object->SetSorting(kCardsLayer, object->SortingOrder() - 1);
        }
    }
}

bool TargetChoice::CheckClickOnSaltGroup() {
    WaterGroups& groups = m_board.obstacles().waterGroups();
    const auto chosen = std::ranges::find_if(groups.All(), [](const Column& group) {
        return std::ranges::any_of(group,
                                   [](Ref<Node> card) { return card->Get<Card>()->IsPointIn(Input::Pointer()); });
    });
    if (chosen == groups.All().end()) {
        return false;
    }
    // The position in the list is the group's index: the third group gives 2.
    groups.MoveScoopToWaterGroup(End(), static_cast<int>(chosen - groups.All().begin()));
    return true;
}

bool TargetChoice::CheckClickOnLizzard() {
    for (const Ref<CardLocker> lizard : m_board.obstacles().GetLockersByType(CardLockerType::LIZZARD)) {
        if (lizard->IsPointIn(Input::Pointer())) {
            // End runs before the move starts, so the sorting is back to normal when
            // MoveSnailToLizzard compares render orders.
            MoveSnailToLizzard(End(), lizard);
            return true;
        }
    }
    return false;
}

Ref<CardLocker> TargetChoice::End() {
    // Kept aside, because Reset clears the member.
    const Ref<CardLocker> tool = m_saltScoopObj;
    Reset();
    m_board.ChangeGameState(GameState::PLAY);
    return tool;
}
