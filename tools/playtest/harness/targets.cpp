/*
 * Works out which node a name means and where a tap would reach it. FindTarget filters the scene's
 * nodes by path and ranks them with ReachablePoint, which tries points of the node's box against
 * the widgets and colliders that lie there. Nothing is kept between calls, so an answer holds only
 * until the scene moves.
 */
#include "harness/targets.h"

#include "engine/box_collider.h"
#include "engine/scene.h"
#include "engine/widgets/button.h"

#include <algorithm>
#include <cmath>

using engine::BoxCollider;
using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {

// The collider goes first because it is what a tap is tested against, and its box may differ from
// the drawn one.
engine::Box BoxOf(Ref<Node> node) {
    const Ref<BoxCollider> collider = node->Get<BoxCollider>();
    return collider ? collider->WorldBox() : node->WorldBox();
}

bool ReachesCollider(Ref<BoxCollider> collider, Vec2 point) {
    const Ref<Node> node = collider->node();
    const auto isAbove = [&](Ref<Node> other) { return other != node && other->IsDrawnAbove(*node); };
    // A collider that isn't running is out of reach. A clickable one counts at once; any other
    // must have no collider of its layer drawn above it at this point.
    return collider->IsRunning() &&
           (collider->IsClickable() || std::ranges::none_of(BoxCollider::HitsAt(point, node->Layer()), isAbove));
}

bool Reaches(const engine::Engine& game, Ref<Node> node, Vec2 point) {
    const Ref<Node> widget = game.WidgetAt(point);
    // The two may be related either way round: the node can be a panel around the button or a
    // label inside it. A button then settles the matter by CanClick, and the node's collider is
    // not asked.
    if (widget && (widget == node || widget->IsBelow(node) || node->IsBelow(widget)))
        if (const auto button = widget->Get<engine::Button>())
            return button->CanClick();
    const Ref<BoxCollider> collider = node->Get<BoxCollider>();
    return collider ? ReachesCollider(collider, point) : widget == node;
}

bool IsNamed(const Node& node, std::string_view name) {
    const std::string_view own = node.Name();
    // "card" matches "card" and "card(Clone)", but not "card2".
    return own.starts_with(name) && (own == name || own.substr(name.size()) == "(Clone)");
}

/// The path's last name is the node's own; the others are among its ancestors', in order.
bool MatchesPath(Ref<Node> node, std::string_view path) {
    // Only the last name must fit at once; unmatched ancestors are skipped. For "shop/ok", a node
    // "ok" leaves "shop", a parent "panel" is passed over, and "shop" above it completes the
    // match.
    for (bool isLast = true; node && !path.empty(); node = node->Parent(), isLast = false) {
        const auto slash = path.rfind('/');
        if (IsNamed(*node, path.substr(slash + 1)))
            path = path.substr(0, slash == std::string_view::npos ? 0 : slash);
        else if (isLast)
            return false;
    }
    return path.empty();
}

}  // namespace

bool IsOnScreen(Vec2 point) {
    const Vec2 half = engine::Screen::Size() / 2;
    return std::abs(point.x) <= half.x && std::abs(point.y) <= half.y;
}

Vec2 MiddleOf(Ref<Node> node) {
    return BoxOf(node).center;
}

std::optional<Vec2> ReachablePoint(const engine::Engine& game, Ref<Node> node) {
    // Fractions of the half size, tried as a grid of 25 points from the middle outwards. At most
    // 0.85 is used, which stays inside the edges.
    constexpr float kSteps[] = {0, 0.45F, -0.45F, 0.85F, -0.85F};
    const engine::Box box = BoxOf(node);
    for (const float up : kSteps)
        for (const float across : kSteps)
            if (const Vec2 point = box.center + box.halfX * across + box.halfY * up;
                IsOnScreen(point) && Reaches(game, node, point))
                return point;
    return std::nullopt;
}

Ref<Node> FindTarget(const engine::Engine& game, std::string_view name) {
    // An empty path would match each node in MatchesPath.
    if (name.empty())
        return {};
    std::vector<Ref<Node>> candidates = engine::Scene::Root()->Descendants();
    std::erase_if(candidates, [&](Ref<Node> node) { return !MatchesPath(node, name); });

    Ref<Node> best;
    int bestRank = -1;
    for (const Ref<Node> node : candidates) {
        if (!node->IsActiveInTree())
            continue;
        // 2 is reachable, 1 has its middle on the screen, 0 is neither. Ties go to the node drawn
        // above. As bestRank starts at -1, the first active candidate is taken before best is ever
        // dereferenced.
        const int rank = ReachablePoint(game, node) ? 2 : static_cast<int>(IsOnScreen(MiddleOf(node)));
        if (rank > bestRank || (rank == bestRank && node->IsDrawnAbove(*best))) {
            best = node;
            bestRank = rank;
        }
    }
    return best;
}
