/*
 * A tree in which each node owns its children and components and points back to its parent. World
 * transforms and the active state are cached, so changes must go through `MarkMoved` and
 * `RefreshActiveInTree`; alpha, sorting, world scale and world angle are worked out by walking up
 * on each call. The topmost node has no parent and is hidden from callers by `Parent`. New
 * components are attached first and woken through the world afterwards, which lets a clone be
 * complete before any of its hooks run.
 */
#include "engine/node.h"

#include "engine/log.h"
#include "engine/text_utils.h"
#include "engine/world.h"

#include <algorithm>
#include <deque>
#include <tuple>
#include <utility>

namespace engine {
namespace {

/// A path's first name, and what follows its slash.
std::pair<std::string_view, std::string_view> SplitFirstName(std::string_view path) {
    // "hall/door/lamp" gives "hall" and "door/lamp". Without a slash the rest is empty, which
    // `Find` takes as the end of the path.
    const std::size_t slash = path.find('/');
    return {path.substr(0, slash), slash == std::string_view::npos ? "" : path.substr(slash + 1)};
}

/// Under a mirror, counterclockwise becomes clockwise.
float Handedness(Vec2 scale) {
    return scale.x * scale.y < 0 ? -1.0f : 1.0f;
}

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    return &World::Current().ParentOrRoot(parent).AddChild(std::move(name));
}

Node& Node::AddChild(std::string name) {
    Node& child = *m_children.emplace_back(new Node);
    child.m_name = std::move(name);
    child.m_parent = this;
    // Set directly: a new child has no components yet that would need `OnActiveChanged`.
    child.m_activeInTree = m_activeInTree;
    return child;
}

// Needs a parent. The caller owns the result, and dropping it destroys the node with everything
// below it.
std::unique_ptr<Node> Node::Detach() {
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    m_parent->m_children.erase(place);
    m_parent = nullptr;
    return self;
}

Ref<Node> Node::Clone() const {
    std::vector<std::pair<const Component*, Component*>> copies;
    const Ref<Node> clone = &CloneInto(*m_parent, copies);
    clone->m_name += "(Clone)";

    std::vector<Ref<Component>> made;
    // Runs after the whole tree is copied, so loading can refer to any node in it. The recipe
    // gives the template's values, then `Copy` brings over later changes, and waking comes last.
    for (const auto& [source, copy] : copies) {
        World::Current().templates().Load(*copy, source->m_recipe);
        World::Copy(*source, *copy);
        made.emplace_back(copy);
    }
    World::Current().Wake(made);
    return clone;
}

Node& Node::CloneInto(Node& parent, std::vector<std::pair<const Component*, Component*>>& copies) const {
    Node& copy = parent.AddChild(m_name);
    // Generic, so that one list of fields serves both the const source and the copy.
    const auto state = [](auto& node) {
        return std::tie(node.m_tag, node.m_layer, node.m_position, node.m_scale, node.m_angle, node.m_size,
                        node.m_pivot, node.m_anchor, node.m_stretch, node.m_alpha, node.m_sorting, node.m_ownSorting,
                        node.m_interactable, node.m_blocksPointer);
    };
    state(copy) = state(*this);
    // Comes before components are attached, so no hook hears of it.
    copy.SetActive(m_active);
    if (m_solid) {
        copy.MakeSolid();
    }
    for (const auto& component : m_components) {
        copies.emplace_back(component.get(), &copy.Attach(component->m_factory));
    }
    for (const auto& child : m_children) {
        child->CloneInto(copy, copies);
    }
    return copy;
}

void Node::Destroy() {
    // The flag lets a node be queued for destruction just once, however often this is called.
    if (!std::exchange(m_doomed, true)) {
        World::Current().DestroyLater(this);
    }
}

void Node::DestroyNow() {
    World::Current().DestroyNow({this});
}

bool Node::IsDoomed() const {
    return m_doomed || (m_parent && m_parent->IsDoomed());
}

void Node::KeepAcrossScenes() {
    SetParent({});
    // Must follow `SetParent`, which clears the flag when it moves the node.
    m_keepAcrossScenes = true;
}

std::string Node::Path() const {
    return Parent() ? m_parent->Path() + "/" + m_name : m_name;
}

void Node::SetActive(bool active) {
    m_active = active;
    RefreshActiveInTree();
}

void Node::RefreshActiveInTree() {
    // Uses the parent's cached state, so a parent must be refreshed before its children.
    const bool active = m_active && (!m_parent || m_parent->m_activeInTree);
    // If the result is unchanged, nothing below can change either, and the walk stops.
    if (std::exchange(m_activeInTree, active) == active) {
        return;
    }
    // By index: the hooks may add components and children.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Guarded([&] { m_components[i]->OnActiveChanged(active); });
    }
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        m_children[i]->RefreshActiveInTree();
    }
}

Ref<Node> Node::Parent() const {
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

void Node::SetParent(Ref<Node> parent) {
    Node& target = World::Current().ParentOrRoot(parent);
    if (&target == m_parent) {
        return;
    }
    // Such a move would cut the branch off from the tree and close it into a loop.
    if (&target == this || target.IsBelow(this)) {
        ReportError(Format("\"{0}\" cannot be put below itself", Path()));
        return;
    }
    // World values are read while the old parent is still set; below they are converted for the
    // new one, so the node keeps its place.
    const Vec2 position = Position();
    const Vec2 scale = WorldScale();
    const float angle = WorldAngle();

    target.m_children.push_back(Detach());
    m_parent = &target;
    m_keepAcrossScenes = false;

    const Vec2 parentScale = target.WorldScale();
    // A world scale of 2 below a parent of scale 4 becomes 0.5. A parent scaled to zero can't be
    // divided by, so the local scale stays.
    if (parentScale.x != 0 && parentScale.y != 0) {
        m_scale = {scale.x / parentScale.x, scale.y / parentScale.y};
    }
    // Inverts `WorldAngle`: for a world angle of 30 below a mirrored parent at 10 this gives -20,
    // and 10 + (-20 * -1) is 30 again.
    m_angle = (angle - target.WorldAngle()) * Handedness(parentScale);
    m_position = target.ToLocal(position);
    MarkMoved();
    RefreshActiveInTree();
}

bool Node::IsBelow(Ref<Node> ancestor) const {
    return m_parent && (m_parent == ancestor.OrNull() || m_parent->IsBelow(ancestor));
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_children[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) {
        children.emplace_back(child.get());
    }
    return children;
}

std::vector<Ref<Node>> Node::Descendants() const {
    std::vector<Ref<Node>> descendants;
    // The lambda is passed to itself because it can't name itself. Nodes come depth first, each
    // ahead of those below it.
    const auto collect = [&](const Node& node, const auto& again) -> void {
        for (const auto& child : node.m_children) {
            descendants.emplace_back(child.get());
            again(*child, again);
        }
    };
    collect(*this, collect);
    return descendants;
}

int Node::SiblingIndex() const {
    if (!m_parent) {
        return 0;
    }
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    // Kept because `Detach` clears `m_parent`.
    Node* parent = m_parent;
    std::unique_ptr<Node> self = Detach();
    // The index counts without this node: moving A in A, B, C to 2 gives B, C, A.
    // `SetAsLastSibling` passes 3, which is clamped to 2.
    parent->m_children.insert(parent->m_children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    m_parent = parent;
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(m_parent->ChildCount());
}

Ref<Node> Node::Find(std::string_view path) const {
    const auto [name, rest] = SplitFirstName(path);
    for (const auto& child : m_children) {
        if (child->m_name == name) {
            // The first child of that name decides; a later namesake isn't tried, even if the rest
            // of the path fails here.
            return rest.empty() ? child.get() : child->Find(rest);
        }
    }
    return {};
}

Ref<Node> Node::Search(std::string_view path) const {
    // Breadth first, so a match nearer to this node wins over a deeper one.
    for (std::deque<const Node*> waiting{this}; !waiting.empty(); waiting.pop_front()) {
        if (const Ref<Node> found = waiting.front()->Find(path)) {
            return found;
        }
        for (const auto& child : waiting.front()->m_children) {
            waiting.push_back(child.get());
        }
    }
    return {};
}

// Leaves `Awake` to the caller. The node is set after the constructor has run.
Component& Node::Attach(ComponentFactory factory) {
    Component& component = *m_components.emplace_back(factory());
    component.m_node = this;
    component.m_factory = factory;
    return component;
}

Component* Node::AddAndWake(ComponentFactory factory) {
    Component* component = &Attach(factory);
    World::Current().Wake({component});
    return component;
}

void Node::SetLocalPosition(Vec2 position) {
    m_position = position;
    MarkMoved();
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

void Node::SetAngle(float degrees) {
    m_angle = degrees;
    MarkMoved();
}

void Node::SetScale(Vec2 scale) {
    m_scale = scale;
    MarkMoved();
}

float Node::WorldAngle() const {
    return m_parent ? m_parent->WorldAngle() + m_angle * Handedness(m_parent->WorldScale()) : m_angle;
}

Vec2 Node::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

const Transform& Node::WorldTransform() const {
    // Worked out on demand. The parent's transform is brought up to date first, so an up-to-date
    // node has no outdated ancestor.
    if (m_moved) {
        const Transform local = Transform::Of(m_position, m_angle, m_scale);
        m_world = m_parent ? m_parent->WorldTransform() * local : local;
        m_moved = false;
    }
    return m_world;
}

void Node::MarkMoved() {
    // If this node is already marked, so is everything below it, and the walk can stop.
    if (!std::exchange(m_moved, true)) {
        for (const auto& child : m_children) {
            child->MarkMoved();
        }
    }
}

void Node::SetSize(Vec2 size) {
    const Vec2 growth = size - std::exchange(m_size, size);
    for (const auto& child : m_children) {
        if (child->m_anchor) {
            // When the width grows from 100 to 140 with the pivot at 0.5, a child anchored at 1
            // moves by 40 * 0.5 = 20 and keeps its distance from the right edge.
            child->SetLocalPosition(child->m_position + growth * (*child->m_anchor - m_pivot));
        }
        if (child->m_stretch != Vec2{}) {
            child->SetSize(child->m_size + growth * child->m_stretch);
        }
    }
}

Vec2 Node::AnchorPoint() const {
    return m_anchor && m_parent ? m_parent->m_size * (*m_anchor - m_parent->m_pivot) : Vec2{};
}

float Node::AlphaInTree() const {
    return m_parent ? m_alpha * m_parent->AlphaInTree() : m_alpha;
}

bool Node::IsInteractableInTree() const {
    return m_interactable && (!m_parent || m_parent->IsInteractableInTree());
}

bool Node::BlocksPointerInTree() const {
    return m_blocksPointer && (!m_parent || m_parent->BlocksPointerInTree());
}

void Node::MakeSolid() {
    if (!std::exchange(m_solid, true)) {
        World::Current().pointer().AddSolid(this);
    }
}

void Node::SetSorting(std::string_view layer, int order) {
    m_sorting.layer = World::Current().SortingLayerIndex(layer);
    SetSortingOrder(order);
}

void Node::SetSortingOrder(int order) {
    m_sorting.order = order;
    // From here on the node stops inheriting, and its own layer counts too, even if just the order
    // was set.
    m_ownSorting = true;
}

const std::string& Node::SortingLayer() const {
    return World::Current().SortingLayerName(m_sorting.layer);
}

Node::Sorting Node::SortingInTree() const {
    return m_ownSorting || !m_parent ? m_sorting : m_parent->SortingInTree();
}

bool Node::IsDrawnAbove(const Node& other) const {
    const auto rank = [](const Node& node) {
        std::vector<int> places;
        for (const Node* step = &node; step; step = step->m_parent) {
            places.insert(places.begin(), step->SiblingIndex());
        }
        const Sorting sorting = node.SortingInTree();
        // Compared from left to right, with places listed from the top down: {0, 1} ranks below
        // {0, 1, 0}, which ranks below {0, 2}. So children lie above their parent, and later
        // siblings above earlier branches.
        return std::tuple(sorting.layer, sorting.order, places);
    };
    return rank(*this) > rank(other);
}

}  // namespace engine
