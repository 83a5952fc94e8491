#pragma once

#include "engine/ref.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class Component;
class Node;
class Painter;
class Properties;
class Tween;
struct ComponentRecipe;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// A piece of behaviour, owned by a node.
///
/// Override the hooks you need. The engine stops calling a per-frame hook that isn't overridden, so a component that
/// only reacts costs nothing. Per-frame hooks run in creation order, and only while the component is enabled and its
/// node is active.
class Component : public Object {
public:
    /// The node it is on. Not yet set in a constructor.
    Ref<Node> node() const { return m_node; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    /// Enabled, on a node that is active up to the root.
    bool IsRunning() const;

    /// Takes this component, not its node, away at the end of the frame.
    void Remove();

    /// A delayed call that is dropped when this component goes, so it may capture `this`.
    Tween After(float seconds, std::function<void()> call);

private:
    friend class Animator;
    friend class Node;
    friend class PointerRouter;
    friend class Renderer;
    friend class TemplateLibrary;
    friend class World;

    /// Reads its attributes in a template. The whole template's nodes and components exist by then.
    virtual void Load(const Properties&) {}
    /// Takes over what changed in `source` since it was loaded, when its node is cloned.
    virtual void CopyFrom(const Component& /*source*/) {}
    /// Runs inside instantiation, parents before children, also on inactive nodes.
    virtual void Awake() {}
    /// Runs once, before the first `Update`.
    virtual void Start() {}
    /// Runs 50 times for each second of game time.
    virtual void FixedUpdate() { m_wantsFixedUpdate = false; }
    virtual void Update() { m_wantsUpdate = false; }
    /// Runs after the frame's tweens and animators.
    virtual void LateUpdate() { m_wantsLateUpdate = false; }
    /// Runs while it and its node's whole tree can still be used. At the end of a run it runs for everything.
    virtual void OnDestroy() {}
    virtual void OnActiveChanged(bool /*active*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}

    /// Pointer events come to the components of a button, a solid node or a clickable collider, before any `Update`.
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    /// Comes to whatever took the press; `inside` tells whether the pointer is still on it.
    virtual void OnPointerUp(bool /*inside*/) {}

    /// Gives true when it knows the event.
    virtual bool OnAnimationEvent(std::string_view /*call*/, std::string_view /*argument*/) { return false; }

    virtual void Draw(Painter&) {}

    Ref<Node> m_node;
    ComponentFactory m_factory = nullptr;
    const ComponentRecipe* m_recipe = nullptr;
    bool m_enabled = true;
    bool m_started = false;
    bool m_farewellSaid = false;
    bool m_wantsFixedUpdate = true;
    bool m_wantsUpdate = true;
    bool m_wantsLateUpdate = true;
};

bool RegisterComponent(std::string_view name, ComponentFactory factory);

/// Lets templates hold `<Type/>`. Write it once, in the class's source file.
#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool k##Type##Registered =                                                           \
        ::engine::RegisterComponent(#Type, &::engine::MakeComponent<Type>)

}  // namespace engine
