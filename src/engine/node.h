#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One object of the scene tree: a name, a place, a rectangle, and how it and its children are drawn and hit.
///
/// A node owns its children and components. Everything else holds a `Ref`. Lists that a node gives out are copies, so
/// adding and destroying while walking one is safe. World space has its origin at the canvas's centre, with y up.
class Node final : public Object {
public:
    /// An empty node, as the last child of `parent` or at the top of the scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});

    /// A deep copy, named like this one plus "(Clone)", as the last child of the same parent. Engine components keep
    /// their state; game components start again from their template.
    Ref<Node> Clone() const;
    /// Takes effect at the end of the frame, and may be repeated. Until then the node still counts as a child.
    void Destroy();
    /// Takes it out of the tree and turns its `Ref`s false at once. Its memory lasts to the end of the frame.
    void DestroyNow();
    /// It, or an ancestor, has been told to go.
    bool IsDoomed() const;
    /// Moves it to the top of the scene, and keeps it there through scene loads until it gets a parent again.
    void KeepAcrossScenes();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    /// The layer that collider point tests ask for; it has nothing to do with drawing.
    const std::string& Layer() const { return m_layer; }
    void SetLayer(std::string_view layer) { m_layer = layer; }
    /// The names from the top of the scene down to it, joined by "/".
    std::string Path() const;

    bool IsActive() const { return m_active; }
    bool IsActiveInTree() const { return m_activeInTree; }
    void SetActive(bool active);

    // The tree

    /// None at the top of the scene.
    Ref<Node> Parent() const;
    /// Makes it the last child, keeping its world position, angle and scale. None means the top of the scene. Nothing
    /// changes when `parent` is its parent already.
    void SetParent(Ref<Node> parent);
    bool IsBelow(Ref<Node> ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// None when there is no such child.
    Ref<Node> Child(int index) const;
    Ref<Node> LastChild() const { return Child(ChildCount() - 1); }
    std::vector<Ref<Node>> Children() const;
    /// Everything below it, each child before its own children.
    std::vector<Ref<Node>> Descendants() const;
    int SiblingIndex() const;
    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The child of that name, or the node at a path such as "root/light"; inactive ones too. None when it is missing.
    Ref<Node> Find(std::string_view path) const;
    /// Like `Find`, but the path's first name may lie at any depth; the nearest wins.
    Ref<Node> Search(std::string_view path) const;

    // Components

    /// Adds a component and wakes it.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(AddAndWake(&MakeComponent<T>));
    }
    /// The first component that is a `T`, or none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return {};
    }
    /// The `T` on the node that `Find` gives, or none.
    template <class T>
    Ref<T> Get(std::string_view path) const {
        const Ref<Node> found = Find(path);
        return found ? found->Get<T>() : Ref<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> matches;
        Collect(matches, false);
        return matches;
    }
    /// Every `T` on it and below it, in the order of `Descendants`.
    template <class T>
    std::vector<Ref<T>> GetInTree() const {
        std::vector<Ref<T>> matches;
        Collect(matches, true);
        return matches;
    }

    // Place

    /// Its pivot, from its parent's pivot.
    Vec2 LocalPosition() const { return m_position; }
    void SetLocalPosition(Vec2 position);
    void SetLocalX(float x) { SetLocalPosition({x, m_position.y}); }
    void SetLocalY(float y) { SetLocalPosition({m_position.x, y}); }
    /// Its pivot, in the world.
    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 position);
    /// Local, in degrees counterclockwise, as they were set: never folded into a range.
    float Angle() const { return m_angle; }
    void SetAngle(float degrees);
    Vec2 Scale() const { return m_scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2{scale, scale}); }
    float WorldAngle() const;
    Vec2 WorldScale() const;
    const Transform& WorldTransform() const;
    Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldTransform().Unapply(world); }

    // Rectangle

    Vec2 Size() const { return m_size; }
    /// Children that are anchored or stretched follow.
    void SetSize(Vec2 size);
    /// In its own coordinates.
    Rect LocalRect() const { return {-m_size * m_pivot, m_size - m_size * m_pivot}; }
    Box WorldBox() const { return Box::Of(WorldTransform(), LocalRect()); }
    Rect WorldBounds() const { return WorldTransform().Bounds(LocalRect()); }
    /// Places its pivot from its anchor in the parent's rectangle; sets the local position when it has no anchor.
    void SetAnchoredPosition(Vec2 position) { SetLocalPosition(position + AnchorPoint()); }

    // As a group: these reach everything below it

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    float AlphaInTree() const;
    /// Off: buttons don't react, but still cover what lies under them.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool IsInteractableInTree() const;
    /// Off: the pointer goes through buttons and solid nodes. Colliders don't mind it.
    void SetBlocksPointer(bool blocks) { m_blocksPointer = blocks; }
    bool BlocksPointerInTree() const;
    /// Its rectangle takes pointer events from here on.
    void MakeSolid();

    // Drawing order: by sorting layer, then order, then place in the tree

    /// Gives it sorting of its own. Without, it draws with its parent.
    void SetSorting(std::string_view layer, int order);
    void SetSortingLayer(std::string_view layer) { SetSorting(layer, m_sorting.order); }
    void SetSortingOrder(int order);
    /// Its own layer and order, which it remembers while its own sorting is off.
    const std::string& SortingLayer() const;
    int SortingOrder() const { return m_sorting.order; }
    bool HasOwnSorting() const { return m_ownSorting; }
    void SetOwnSorting(bool own) { m_ownSorting = own; }
    bool IsDrawnAbove(const Node& other) const;

private:
    friend class Animator;
    friend class Button;
    friend class PointerRouter;
    friend class Renderer;
    friend class TemplateLibrary;
    friend class World;

    struct Sorting {
        int layer = 0;
        int order = 0;
    };

    Node() = default;

    Node& AddChild(std::string name);
    std::unique_ptr<Node> Detach();
    Node& CloneInto(Node& parent, std::vector<std::pair<const Component*, Component*>>& copies) const;
    Component& Attach(ComponentFactory factory);
    Component* AddAndWake(ComponentFactory factory);
    Vec2 AnchorPoint() const;
    Sorting SortingInTree() const;
    void RefreshActiveInTree();
    void MarkMoved();

    template <class T>
    void Collect(std::vector<Ref<T>>& matches, bool deep) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                matches.push_back(match);
            }
        }
        if (deep) {
            for (const auto& child : m_children) {
                child->Collect(matches, true);
            }
        }
    }

    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec2 m_position;
    Vec2 m_scale{1, 1};
    float m_angle = 0;
    mutable Transform m_world;
    mutable bool m_moved = true;  // `m_world` is stale, and so is that of everything below

    Vec2 m_size;
    Vec2 m_pivot{0.5f, 0.5f};
    std::optional<Vec2> m_anchor;
    Vec2 m_stretch;  // 1 on the axes that follow the parent's size

    float m_alpha = 1;
    float m_drawScale = 1;  // how far a held button has sunk; the rules never see it
    Sorting m_sorting;
    bool m_ownSorting = false;
    bool m_active = true;
    bool m_activeInTree = true;
    bool m_interactable = true;
    bool m_blocksPointer = true;
    bool m_solid = false;
    bool m_masks = false;
    bool m_doomed = false;
    bool m_keepAcrossScenes = false;

    std::string m_name;
    std::string m_tag;
    std::string m_layer;

    friend class Mask;
};

}  // namespace engine
