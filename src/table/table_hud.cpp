/*
 * Lays out, shows and hides the two bars, and chooses and sizes the backdrop. The bottom bar is
 * read from the properties, while the top one belongs to the board and is fetched on each use.
 * InitBars leaves both transparent and the bottom one without input; ShowGameHud fades them in,
 * and only the end of that fade draws the opening card and lets the player press anything on the
 * bottom bar.
 */
#include "table/table_hud.h"

#include "core/core.h"
#include "table/boss/boss.h"
#include "table/cards/card.h"
#include "table/game_board.h"
#include "table/play/deck.h"
#include "table/play/deck_top_ups.h"
#include "table/play/open_pile.h"

#include <algorithm>

namespace {

constexpr float kBarTime = 0.5f;
/// The backdrop is this much larger than the screen, so that tilting the device never shows its edge.
constexpr float kTiltMargin = 110.0f / 1080;
constexpr Color kDimmedBackdrop = Color::Grey(165.0f / 255);

// The distance is added to where the node is now, so a second call moves it further.
void SlideBy(Ref<Node> node, float distance) {
    Tween::MoveLocalY(node, node->LocalPosition().y + distance, kBarTime).Ease(Ease::InCubic);
}

}  // namespace

void TableHud::Load(const Properties& properties) {
    properties.Read("bottom-bar", m_gameHud);
}

Ref<Node> TableHud::GameHudTop() const {
    return m_board.m_hudObject;
}

void TableHud::InitBars() {
    const float scale = Globals.gNoneWideScaleCoeff;
    const float height = m_gameHud->Size().y;
    m_gameHud->SetScale(scale);
    // The width is divided by the scale that will multiply it: on a screen 1000 wide at scale 0.8
    // the bar is 1250, and covers exactly 1000.
    m_gameHud->SetSize({Screen::Size().x / scale, height});
    m_gameHud->SetAnchoredPosition({0, height * scale / 2});
    m_gameHud->SetAlpha(0);
    m_gameHud->SetInteractable(false);
    GameHudTop()->SetAlpha(0);
}

void TableHud::InitBackgroud() {
    const Ref<Node> backdrop = m_board.m_backgrounLayer;
    backdrop->Get<Image>()->SetSprite(Sprite::Load("game/back/" + BackgroundName()));
    // On a wider screen the picture keeps its shape, and loses some sky and ground.
    const Vec2 size{static_cast<float>(Globals.gDefaultGameWidth), static_cast<float>(Globals.gDefaultGameHeight)};
    // Both sides grow by the same factor. With a default width of 1000, a game width of 1250 gives
    // 1.25, and a width of 800 stays at 1.
    const float widening = std::max(1.0f, static_cast<float>(Globals.gGameWidth) / size.x);
    backdrop->SetSize(size * widening * (1 + kTiltMargin));
    Tween::Tint(backdrop, kDimmedBackdrop, 0.5f).Delay(1.5f);
}

std::string TableHud::BackgroundName() const {
    // A boss fight takes its picture from the boss. Otherwise the turn's location decides, and a
    // turn with no location info falls back to "back_1".
    if (m_board.level().m_isBossFight) {
        return m_board.boss().BackgroundName();
    }
    const LocInfo* location = Globals.gLocationsInfo.GetInfo(m_board.level().m_turnId);
    return location ? location->m_backName : "back_1";
}

void TableHud::ShowGameHud() {
    if (m_hudWasShown) {
        return;
    }
    // Set before the fade starts, so a second call during the fade cannot draw another opening
    // card.
    m_hudWasShown = true;
    Tween::Alpha(m_gameHud, 1, kBarTime).OnComplete([this] {
        m_board.deck().DrawOpeningCard();
        m_gameHud->SetInteractable(true);
    });
    if (Profile().IsFlagYes(Flag::kUserWasCreated)) {
        GameHudTop()->Find("left_part")->SetActive(true);
    }
    Tween::Alpha(GameHudTop(), 1, kBarTime);
}

// Needs an open card in the pile, as the card is used without a check. Each slide is the node's
// own height and a bit more, down for the bottom bar and the card, up for the top bar.
// `m_hudWasShown` stays set, so ShowGameHud does not bring the bars back.
void TableHud::HideGameHud() {
    if (Globals.gFinalTestMode) {
        return;
    }
    SlideBy(m_gameHud, -m_gameHud->Size().y - 50);
    SlideBy(GameHudTop(), GameHudTop()->Size().y + 50);
    const Ref<Card> openCard = m_board.pile().OpenedDeckCard();
    SlideBy(openCard->node(), -openCard->node()->Size().y - 100);
    Tween::Alpha(openCard->CardShadow()->node(), 0, 0.2f);
    m_board.topUps().HideButtons(0.2f);
}
