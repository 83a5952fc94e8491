#include "economy/offers/starter_kit_button.h"

#include "core/core.h"
#include "story/tutorial_dialog.h"
#include "table/game_board.h"

REGISTER_COMPONENT(StarterKitButton);

namespace {

constexpr int kBuyTextId = 20;
constexpr int kTitleTextId = 837;
constexpr float kSlideTime = 1;
constexpr float kEdgeGap = 10;

bool IsInSequence(GameBoard& board) {
    const InputLocks& locks = board.locks();
    return locks.m_actionAb || locks.m_unlockLocerkAction || locks.m_flyingFireBall ||
           board.GetState() == GameState::WIN_GOLEM;
}

}  // namespace

void StarterKitButton::Load(const Properties& properties) {
    properties.Read("buy-label", m_labelBuy);
    properties.Read("title", m_StarterKit);
}

void StarterKitButton::Start() {
    node()->SetScale(node()->Scale() * Globals.gNoneWideScaleCoeff);
    m_sizeButton = node()->Size() * Globals.gNoneWideScaleCoeff;
    node()->SetPosition({HiddenX(), (Screen::Size().y - m_sizeButton.y) / 2});

    CommonFunctions::SetLabelText(m_labelBuy, kBuyTextId, true);
    CommonFunctions::SetLabelText(m_StarterKit, kTitleTextId);
    CommonFunctions::WireButton(node()->Get<Button>(), [this] { ShowStarterKitDialog(false); });
}

float StarterKitButton::HiddenX() const {
    return (Screen::Size().x + m_sizeButton.x) / 2;
}

/// Cuts the slide before it short, so that no tutorial opens for a button that is already leaving.
Tween StarterKitButton::SlideTo(float x) {
    m_slide.Cancel();
    m_slide = Tween::MoveX(node(), x, kSlideTime).Ease(Ease::InOutBack);
    return m_slide;
}

void StarterKitButton::Show() {
    m_state = true;
    SlideTo(HiddenX() - m_sizeButton.x - kEdgeGap).OnComplete([] {
        StartTutorialOnce("was_tutor_starter_kit", Flag::kStarterKitTutor);
    });
}

void StarterKitButton::Hide() {
    if (m_state) {
        m_state = false;
        SlideTo(HiddenX());
    }
}

void StarterKitButton::ShowStarterKitDialog(bool needIgnorOpenDialogs) {
    const Ref<GameBoard> board = GameBoard::Current();
    const bool covered = !needIgnorOpenDialogs && App().dialogs().GetDialogsCount() > 0;
    if (!covered && m_state && board && !IsInSequence(*board)) {
        PlaySound(kButtonClickSound);
        board->StartDialog("StarterKitDialog");
    }
}
