/*
 * Rolls for a stamina bottle and, on a win, credits the stamina before the bottle has moved. The
 * top bar catches up only when the flight ends, so the profile is briefly ahead of what is shown.
 */
#include "table/play/energy_bottles.h"

#include "core/common/fades.h"
#include "core/core.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/tutorials/tutorial_checks.h"

#include <algorithm>

namespace {

constexpr float kBottleStamina = 20;
constexpr int kTopPlayerLevel = 17;

}  // namespace

bool EnergyBottles::DrawForBottle() const {
    const int level = Profile().GetLevelUp();
    // The stamina cap stops growing at level 17, but the odds are looked up by the real level. A
    // level 20 player gets the cap of 17 and the odds of 20; with no entry for 20 there is no
    // bottle.
    const int cap = CommonFunctions::GetMaxStaminaByLvlUp(std::min(level, kTopPlayerLevel));
    const auto odds = Globals.gFindResProbByLevelUp.find(level);
    return Profile().m_stamina < static_cast<float>(cap) && odds != Globals.gFindResProbByLevelUp.end() &&
           odds->second.GetRandomValue() == "energy_bottle";
}

void EnergyBottles::CheckNeedSpawnResources(Vec2 position) {
    if (!DrawForBottle() || m_board.cards().IsEmpty()) {
        return;
    }
    PlaySound("generate_bonus_on_card");
    Profile().ChangeStaminaCount(kBottleStamina, true, false);

    // It outlives a restart, since the top bar is waiting for it.
    m_energyBottle = Instantiate("game/energy_bottle", m_board.m_dialogLayer);
    m_energyBottle->SetPosition(position);
    m_energyBottle->SetScale(Globals.gNoneWideScaleCoeff);
    m_energyBottle->SetAlpha(0);
    Tween::Alpha(m_energyBottle, 1, 1).Ease(Ease::OutQuint);
    // When the tutorial takes over, the bottle stays put until `EnergyBottleMoveToMana` is called
    // again.
    if (!CheckNeedEnergyBottleTutor(m_board)) {
        EnergyBottleMoveToMana();
    }
}

void EnergyBottles::EnergyBottleMoveToMana() {
    // The callback keeps its own reference, so finding another bottle meanwhile does not change
    // which one fades.
    const Ref<Node> bottle = m_energyBottle;
    if (!bottle) {
        return;
    }
    const Vec2 target = m_board.topBar().m_buyManaButton->node()->Position();
    Tween::Move(bottle, target, 1).Ease(Ease::InOutCubic).OnComplete([this, bottle] {
        FadeAway(bottle, 0.5f);
        m_board.topBar().UpdateStaminaVisual(kBottleStamina, true, true);
    });
}
