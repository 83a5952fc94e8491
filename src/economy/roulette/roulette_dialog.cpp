/*
 * Turns the wheel to a random sector and lets `Roulette` keep the accounts. A tap on the spin
 * button clears the last winner's light, takes the price unless the spin is free, picks the sector
 * and records its prize, all before the wheel moves. The animation only leads to a result already
 * fixed. When it ends, `GiveReward` settles the spin and `UpdateDialog` shows the new wait's
 * button and advert.
 */
#include "economy/roulette/roulette_dialog.h"

#include "core/core.h"
#include "economy/adverts/advertising_controler.h"
#include "economy/roulette/roulette.h"
#include "economy/roulette/sector_roulette.h"
#include "map/map_board.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

REGISTER_COMPONENT(RouletteDialog);

using namespace CommonFunctions;

namespace {

constexpr std::string_view kTemplate = "RouletteDialog";
constexpr int kHeaderTextId = 3031;
constexpr int kSpinTextId = 3032;

constexpr float kFullTurn = 360;
constexpr float kSectorAngle = 45;
constexpr float kTurnsPerSpin = 6;
constexpr float kSpinSeconds = 5;
/// At full speed a tick for every sector would be a buzz.
constexpr float kShortestTickInterval = 0.06f;

// Rounds to the nearest sector, so the number changes halfway between two: 60 degrees gives 1, 70
// gives 2.
long SectorsPassedAt(float angle) {
    return std::lround(angle / kSectorAngle);
}

}  // namespace

void RouletteDialog::Open(BaseBoard& board) {
    board.StartDialog<RouletteDialog>(kTemplate)->Init();
}

std::vector<RewardInfo> RouletteDialog::SectorPrizes() {
    const Ref<Node> shelf = Node::Create("roulette_sample");
    shelf->SetActive(false);  // so that nothing of the sample starts, shows or sounds
    std::vector<RewardInfo> prizes;
    if (const Ref<RouletteDialog> sample = Instantiate<RouletteDialog>(Format("dialogs/{0}", kTemplate), shelf)) {
        // Asks `Sectors()`, because `m_sectors` is filled by `Init`, which the sample doesn't go
        // through. The prizes are there without it, as they come from the template's properties.
        for (const Ref<SectorRoulette>& sector : sample->Sectors()) {
            prizes.push_back(sector->Reward());
        }
    }
    shelf->DestroyNow();
    return prizes;
}

void RouletteDialog::Load(const Properties& properties) {
    Dialog::Load(properties);
    properties.Read("close", m_buttonClose);
    properties.Read("spin", m_buttonStartRotation);
    properties.Read("coin", m_coinIcon);
    properties.Read("wheel", m_wheelRoot);
    properties.Read("pointer", m_pointer);
}

void RouletteDialog::Awake() {
    m_dialogType = DialogTypes::ROULETTE_DIALOG;
    m_needCloseByClickOut = false;
}

void RouletteDialog::Init() {
    InitHeaderText(kHeaderTextId, true);
    WireButton(m_buttonClose, [this] { CloseDialog(); });
    WireButton(m_buttonStartRotation, [this] { StartActionRotation(); });
    InitSectors();
    UpdateDialog();
}

std::vector<Ref<SectorRoulette>> RouletteDialog::Sectors() const {
    return m_wheelRoot->GetInTree<SectorRoulette>();
}

void RouletteDialog::InitSectors() {
    m_sectors = Sectors();
    for (const Ref<SectorRoulette>& sector : m_sectors) {
        sector->Init();
    }
}

void RouletteDialog::UpdateDialog() {
    if (!m_needRemove) {
        CheckNeedShowAdvertisingPanel();
        ChangePriceRotation();
    }
}

void RouletteDialog::CheckNeedShowAdvertisingPanel() {
    if (App().m_roulette->IsFreeSpinDue()) {
        MapBoard::Current()->adverts().ClearAvertisingPanel();
    } else {
        MapBoard::Current()->adverts().OfferBeside(this);
    }
}

// Needs a record in `Roulette`, since the price is read even when the spin is free and its label
// is hidden.
void RouletteDialog::ChangePriceRotation() {
    const auto show = [this](std::string_view label, bool shown, std::string_view text) {
        const Ref<Node> labelNode = m_buttonStartRotation->node()->Find(label);
        labelNode->SetActive(shown);
        labelNode->Get<Text>()->SetText(engine::ToUpper(text));
    };
    const bool free = App().m_roulette->IsFreeSpinDue();
    show("headerFreeRotation", free, GameText(kSpinTextId) + " " + GameText(kFreeTextId));
    show("headerRotation", !free, GameText(kSpinTextId));
    show("price", !free, ToString(App().m_roulette->Info()->m_price));
    m_coinIcon->SetActive(!free);
}

void RouletteDialog::CloseDialog() {
    if (!isRotation) {
        MapBoard::Current()->adverts().ClearAvertisingPanel();
        HideDialog();
    }
}

// A spin

void RouletteDialog::StartActionRotation() {
    if (isRotation) {
        return;
    }
    // Taking the sector out of `m_randomSector` means it is put out only once. The blink has to be
    // cancelled before the fade, or its next step would light the sector again.
    if (const Ref<SectorRoulette> lastWinner = std::exchange(m_randomSector, {})) {
        lastWinner->CancelAnimation();
        lastWinner->Hide(true);
    }
    // The order matters: `TryPayForSpin` takes coins, and it isn't reached when the spin is free.
    if (App().m_roulette->IsFreeSpinDue() || TryPayForSpin()) {
        RotationWheel();
    }
}

// False means that no coins were taken and no spin may start.
bool RouletteDialog::TryPayForSpin() {
    const int price = App().m_roulette->Info()->m_price;
    if (!Profile().IsHaveCoins(price)) {
        HideDialog({.needRemove = false});  // makes way for the coin store
        return false;
    }
    Profile().ChangeCoinsCount(-price, true);
    return true;
}

void RouletteDialog::GenerateRandomSector() {
    const int index = engine::EngineRandom().Range(0, static_cast<int>(m_sectors.size()));
    m_randomSector = m_sectors[static_cast<std::size_t>(index)];
}

// The sector's place in `m_sectors` gives the angle: the third has index 2 and stands under the
// pointer at 90 degrees. So the order of the list must be the order on the wheel.
float RouletteDialog::GetNeedAngleFromSector() const {
    return static_cast<float>(std::ranges::find(m_sectors, m_randomSector) - m_sectors.begin()) * kSectorAngle;
}

void RouletteDialog::RotationWheel() {
    GenerateRandomSector();
    // Recorded in the same step as the payment and before the animation. If the player leaves
    // during the five seconds, `SettleSpin` can still pay this prize.
    App().m_roulette->StartSpin(m_randomSector->Reward());

    isRotation = true;
    // The target is an absolute angle, so the full turns of the last spin must go first. A spin to
    // index 2 ends at 90 + 2160 = 2250, which becomes 90 here. Left at 2250, a next spin to index
    // 5, at 2385, would turn by just 135 degrees instead of 2295.
    m_wheelRoot->SetAngle(std::fmod(m_wheelRoot->Angle(), kFullTurn));
    // Counted afresh from the reduced angle, or the first update would see a jump and tick.
    m_sectorsPassed = SectorsPassedAt(m_wheelRoot->Angle());
    Tween::Rotate(m_wheelRoot, GetNeedAngleFromSector() + kTurnsPerSpin * kFullTurn, kSpinSeconds)
        .Ease(Ease::InOutExpo)
        .OnUpdate([this] { TickPointer(); })
        .OnComplete([this] {
            isRotation = false;
            // Goes before `UpdateDialog`: settling starts the wait again, and the button and the
            // advert depend on that wait.
            GiveReward();
            UpdateDialog();
        });
}

void RouletteDialog::TickPointer() {
    const long passed = SectorsPassedAt(m_wheelRoot->Angle());
    // The exchange stands first, so the count is kept up to date during a pause too. A sector
    // passed in that time loses its tick rather than getting it late.
    if (std::exchange(m_sectorsPassed, passed) != passed && !m_tickPause.IsRunning()) {
        m_pointer->SetTrigger("tick");
        // An empty action: the timer serves only to tell, through `IsRunning`, that 0.06 seconds
        // haven't passed yet.
        m_tickPause = After(kShortestTickInterval, [] {});
    }
}

void RouletteDialog::GiveReward() {
    m_pointer->SetTrigger("win");
    m_randomSector->StartBlink();
    // Does nothing if the spin was already settled because the player left while the wheel was
    // turning.
    App().m_roulette->SettleSpin();
}
