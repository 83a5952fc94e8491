/*
 * Brings a holder in by fading and dropping its picture, and lets the whole holder fall once it is
 * unlocked.
 */
#include "table/obstacles/mechanics/holders.h"

#include "table/game_board.h"
#include "table/obstacles/obstacles.h"

namespace {

constexpr float kEntranceHeight = 200;
constexpr float kFallDepth = 600;

}  // namespace

/// Only its picture drops in: it covers its cards all along.
std::string ShowHolder(Ref<CardLocker> holder) {
    const Ref<Node> picture = holder->Root();
    picture->SetAlpha(0);
    // The move below ends at local zero, so the picture has to rest at its parent's origin.
    picture->SetPosition(picture->Position() + Vec2{0, kEntranceHeight});
    Tween::Alpha(picture, 1, 1);
    Tween::MoveLocal(picture, Vec2{}, 1).Ease(Ease::InQuint);
    return "show";
}

Hit UnlockHolder(Ref<CardLocker> holder) {
    holder->Board().obstacles().AttachScoopToCardLayer(holder);
    // A holder at local y 100 ends at -500.
    Tween::MoveLocalY(holder->node(), holder->node()->LocalPosition().y - kFallDepth, 1).Ease(Ease::InCubic);
    return {};
}
