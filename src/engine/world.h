#pragma once

#include "engine/animation/tween_runner.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/pointer_router.h"
#include "engine/random.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/texture_cache.h"
#include "engine/templates/template_library.h"
#include "platform/device.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Animator;
class BoxCollider;

/// The inside of the engine: it owns the scene tree and runs the frame. Only the engine's own files include this.
class World {
public:
    static World& Current();

    World(platform::Device& device, Engine::Options options);
    ~World();

    void Frame(float seconds);

    platform::Device& device() { return m_device; }
    const Engine::Options& options() const { return m_options; }
    const SpriteCatalog& sprites() const { return m_sprites; }
    TextureCache& textures() { return m_textures; }
    TemplateLibrary& templates() { return m_templates; }
    TweenRunner& tweens() { return m_tweens; }
    PointerRouter& pointer() { return m_pointer; }
    Random& random() { return m_random; }
    Node& root() { return *m_root; }

    /// Game time, which obeys the time scale, and the time that doesn't.
    double Now() const { return m_now; }
    double UnscaledNow() const { return m_unscaledNow; }
    float Delta() const { return m_delta; }
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale);

    bool HasFocus() const { return m_focus; }
    bool QuitRequested() const { return m_quitRequested; }

    void RequestScene(std::string_view path) { m_nextScene = path; }
    const std::string& SceneName() const { return m_sceneName; }

    /// An empty handle means the top of the scene; one whose node is gone throws.
    Node& ParentOrRoot(Ref<Node> parent) { return parent || parent.IsExpired() ? *parent : *m_root; }
    int SortingLayerIndex(std::string_view name) const;
    bool HasSortingLayer(std::string_view name) const;
    const std::string& SortingLayerName(int index) const { return m_sortingLayers[index]; }

    /// Enters new components into the frame, and runs their `Awake`.
    void Wake(const std::vector<Ref<Component>>& components);
    static void Copy(const Component& source, Component& copy);
    void AddAnimator(Ref<Animator> animator) { m_animators.push_back(animator); }
    void AddCollider(Ref<BoxCollider> collider) { m_colliders.push_back(collider); }
    /// May hold some that are gone.
    const std::vector<Ref<BoxCollider>>& Colliders() const { return m_colliders; }

    void DestroyLater(Ref<Node> node) { m_doomedNodes.push_back(node); }
    void RemoveLater(Ref<Component> component) { m_doomedComponents.push_back(component); }
    /// All of them say farewell before any of them goes.
    void DestroyNow(const std::vector<Ref<Node>>& nodes);

    void SetCursor(std::string_view picturePath, Vec2 hotSpot);
    std::function<std::string(int)>& textSource() { return m_textSource; }

private:
    void ReadSortingLayers();
    void ReadInput();
    void ChangeFocus(bool focused);
    void RunStarts();
    void RunFixedSteps();
    static void RunHook(std::vector<Ref<Component>>& components, void (Component::*hook)(), bool Component::*wanted);
    void AdvanceAnimators(bool pose);
    static void SayFarewell(Component& component);
    void RemoveNow(Component& component);
    static void RetireTree(Node& node);
    void FinishDestruction();
    void LoadNextScene();

    platform::Device& m_device;
    Engine::Options m_options;
    SpriteCatalog m_sprites;
    TextureCache m_textures;
    TemplateLibrary m_templates;
    TweenRunner m_tweens;
    PointerRouter m_pointer;
    Random m_random;
    std::vector<std::string> m_sortingLayers{"Default"};
    std::function<std::string(int)> m_textSource;
    std::string m_cursor;
    std::map<std::string, platform::Image> m_cursorPictures;

    std::unique_ptr<Node> m_root;
    std::string m_sceneName;
    std::optional<std::string> m_nextScene;

    std::vector<Ref<Component>> m_unstarted;
    std::vector<Ref<Component>> m_fixedUpdating;
    std::vector<Ref<Component>> m_updating;
    std::vector<Ref<Component>> m_lateUpdating;
    std::vector<Ref<Animator>> m_animators;
    std::vector<Ref<BoxCollider>> m_colliders;

    std::vector<Ref<Node>> m_doomedNodes;
    std::vector<Ref<Component>> m_doomedComponents;
    std::vector<std::unique_ptr<Object>> m_graveyard;  // retired, but code of theirs may still be running

    double m_now = 0;
    double m_unscaledNow = 0;
    float m_delta = 0;
    float m_timeScale = 1;
    float m_timeSinceFixedStep = 0;
    bool m_focus = true;
    bool m_quitRequested = false;
};

/// Drops the handles whose objects are gone.
template <class T>
void EraseDead(std::vector<Ref<T>>& refs) {
    std::erase_if(refs, [](const Ref<T>& ref) { return !ref; });
}

}  // namespace engine
