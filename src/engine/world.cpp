/*
 * Runs the game frame by frame and owns the node tree and the lists that drive it. `Wake` queues
 * new components, `RunStarts` moves those that are running into the three update lists, and
 * `RunHook` calls them and drops the ones that are gone or no longer want the call. Removed
 * objects stay allocated in `m_graveyard` until `FinishDestruction`. The lists hold `Ref` handles,
 * tested before use, since a callback may destroy what a later entry refers to.
 */
#include "engine/world.h"

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/text_utils.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/service_pump.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// A stall counts as this much at most, so with a time scale of 1 a frame runs no more than 13
// fixed steps, leftover time included.
constexpr float kLongestFrame = 0.25f;
constexpr float kFixedStep = 0.02f;
constexpr float kMaxTimeScale = 100;

World* gCurrent = nullptr;

}  // namespace

World& World::Current() {
    if (!gCurrent) {
        throw std::logic_error("no engine is running");
    }
    return *gCurrent;
}

World::World(platform::Device& device, Engine::Options options)
    : m_device(device), m_options(options), m_sprites(device.assets), m_textures(device, m_sprites),
      m_random(~options.seed), m_root(new Node) {
    if (gCurrent) {
        throw std::logic_error("an engine is running already");
    }
    gCurrent = this;
    ClearErrors();

    const platform::PixelSize pixels = device.screen.Size();
    // Keeps the screen's proportions at a fixed height: one twice as wide as tall gets a canvas
    // twice `kCanvasHeight` wide. The `max` avoids dividing by a height of 0.
    const int width = pixels.width * platform::kCanvasHeight / std::max(pixels.height, 1);
    device.screen.SetCanvasWidth(width);
    m_root->SetSize({static_cast<float>(width), platform::kCanvasHeight});
    ReadSortingLayers();
}

World::~World() {
    // The farewells come first, while `OnDestroy` can still use the tree, the tweens and
    // `Current`.
    DestroyNow(m_root->Children());
    m_tweens.Clear();
    m_graveyard.clear();
    m_root.reset();
    gCurrent = nullptr;
}

void World::ReadSortingLayers() {
    if (const std::optional<XmlElement> layers = Resources::LoadXml("scenes/layers")) {
        for (const XmlElement& layer : layers->children) {
            // "Default" already holds index 0, so a file that lists Back, Default, Front gives
            // Back 1 and Front 2.
            if (!HasSortingLayer(layer.name)) {
                m_sortingLayers.push_back(layer.name);
            }
        }
    }
}

bool World::HasSortingLayer(std::string_view name) const {
    return std::ranges::find(m_sortingLayers, name) != m_sortingLayers.end();
}

int World::SortingLayerIndex(std::string_view name) const {
    const auto found = std::ranges::find(m_sortingLayers, name);
    if (found == m_sortingLayers.end()) {
        ReportError(Format("there is no sorting layer \"{0}\"", name));
        return 0;
    }
    return static_cast<int>(found - m_sortingLayers.begin());
}

void World::SetTimeScale(float scale) {
    m_timeScale = std::clamp(scale, 0.0f, kMaxTimeScale);
}

void World::Frame(float seconds) {
    seconds = std::clamp(seconds, 0.0f, kLongestFrame);
    // Both clocks advance by the clamped time, so after a stall even the unscaled one lags behind
    // real time.
    m_delta = seconds * m_timeScale;
    m_now += static_cast<double>(m_delta);
    m_unscaledNow += static_cast<double>(seconds);

    Guarded([&] { m_device.services.Pump(seconds); });
    ReadInput();
    RunStarts();
    RunFixedSteps();
    RunHook(m_updating, &Component::Update, &Component::m_wantsUpdate);
    AdvanceAnimators(false);  // a clip's events come before a delayed call that was timed by its length
    m_tweens.Run(m_now);
    AdvanceAnimators(true);
    RunHook(m_lateUpdating, &Component::LateUpdate, &Component::m_wantsLateUpdate);
    FinishDestruction();
    LoadNextScene();
}

void World::ReadInput() {
    using Type = platform::InputEvent::Type;
    while (const std::optional<platform::InputEvent> event = m_device.input.Poll()) {
        switch (event->type) {
        case Type::POINTER_MOVE:
        case Type::POINTER_DOWN:
        case Type::POINTER_UP:
            m_pointer.Queue(*event);
            break;
        case Type::FOCUS_GAINED:
        case Type::FOCUS_LOST:
            ChangeFocus(event->type == Type::FOCUS_GAINED);
            break;
        case Type::QUIT:
            m_quitRequested = true;
            break;
        default:
            break;
        }
    }
    m_pointer.Route();
}

void World::ChangeFocus(bool focused) {
    if (std::exchange(m_focus, focused) == focused) {
        return;
    }
    for (const Ref<Component>& component : m_root->GetInTree<Component>()) {
        if (component) {
            Guarded([&] { component->OnFocusChanged(focused); });
        }
    }
}

void World::Wake(const std::vector<Ref<Component>>& components) {
    m_unstarted.insert(m_unstarted.end(), components.begin(), components.end());
    for (const Ref<Component>& component : components) {
        if (component) {
            Guarded([&] { component->Awake(); });
        }
    }
}

void World::Copy(const Component& source, Component& copy) {
    copy.m_enabled = source.m_enabled;
    copy.CopyFrom(source);
}

void World::RunStarts() {
    // By index: what a `Start` makes is started in the same pass.
    for (std::size_t i = 0; i < m_unstarted.size(); ++i) {
        // A component that isn't running stays in the queue, and its `Start` waits for a later
        // frame. The raw pointer is needed because `Start` may grow `m_unstarted` and move its
        // elements.
        Component* component = m_unstarted[i].OrNull();
        if (component && component->IsRunning()) {
            component->m_started = true;
            m_fixedUpdating.emplace_back(component);
            m_updating.emplace_back(component);
            m_lateUpdating.emplace_back(component);
            Guarded([&] { component->Start(); });
        }
    }
    std::erase_if(m_unstarted, [](const Ref<Component>& component) { return !component || component->m_started; });
}

void World::RunFixedSteps() {
    // The remainder carries over: 0.05 s gives two steps and leaves about 0.01, so a next frame of
    // 0.015 s gives one more.
    for (m_timeSinceFixedStep += m_delta; m_timeSinceFixedStep >= kFixedStep; m_timeSinceFixedStep -= kFixedStep) {
        RunHook(m_fixedUpdating, &Component::FixedUpdate, &Component::m_wantsFixedUpdate);
    }
}

void World::RunHook(std::vector<Ref<Component>>& components, void (Component::*hook)(), bool Component::*wanted) {
    // Only `RunStarts` adds to these lists, so they hold still while the hooks run.
    std::erase_if(components, [&](const Ref<Component>& ref) {
        Component* component = ref.OrNull();
        if (component && component->IsRunning()) {
            Guarded([&] { (component->*hook)(); });
        }
        // `component` can still be read here if its own hook destroyed it, as `m_graveyard` frees
        // nothing before `FinishDestruction`.
        return !component || !(component->*wanted);
    });
}

void World::AdvanceAnimators(bool pose) {
    // By index: an event may make further animators.
    for (std::size_t i = 0; i < m_animators.size(); ++i) {
        if (Animator* animator = m_animators[i].OrNull()) {
            animator->Advance(pose);
        }
    }
}

void World::SayFarewell(Component& component) {
    // The flag is set before the call, so an `OnDestroy` that leads back here doesn't run twice.
    if (!std::exchange(component.m_farewellSaid, true)) {
        Guarded([&] { component.OnDestroy(); });
    }
}

void World::DestroyNow(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) {
        for (const Ref<Component>& component : node ? node->GetInTree<Component>() : std::vector<Ref<Component>>()) {
            if (component) {
                SayFarewell(*component);
            }
        }
    }
    for (const Ref<Node>& ref : nodes) {
        // Looked up again, because a farewell may have removed the node meanwhile. One without a
        // parent is skipped.
        if (Node* node = ref.OrNull(); node && node->m_parent) {
            RetireTree(*node);
            m_graveyard.push_back(node->Detach());
        }
    }
}

void World::RetireTree(Node& node) {
    node.Retire();
    for (const auto& component : node.m_components) {
        component->Retire();
    }
    for (const auto& child : node.m_children) {
        RetireTree(*child);
    }
}

void World::RemoveNow(Component& component) {
    SayFarewell(component);
    if (Node* node = component.m_node.OrNull()) {
        component.Retire();
        const auto place = std::ranges::find(node->m_components, &component, &std::unique_ptr<Component>::get);
        // Ownership moves out first, so `erase` destroys an empty pointer and not the component,
        // whose code may be on the call stack.
        m_graveyard.push_back(std::move(*place));
        node->m_components.erase(place);
    }
}

void World::FinishDestruction() {
    // A farewell may doom more.
    while (!m_doomedNodes.empty() || !m_doomedComponents.empty()) {
        // Each list is swapped for an empty one before it is walked, so requests made by a
        // farewell go to the next round and not into the vector being looped over.
        for (const Ref<Component>& component : std::exchange(m_doomedComponents, {})) {
            if (component) {
                RemoveNow(*component);
            }
        }
        DestroyNow(std::exchange(m_doomedNodes, {}));
    }
    if (!m_graveyard.empty()) {
        // Swapped out for the same reason: anything a destructor retires waits for the next call.
        // The update lists need no sweep here, since `RunHook` drops dead entries itself.
        std::exchange(m_graveyard, {}).clear();
        EraseDead(m_animators);
        EraseDead(m_colliders);
        m_pointer.ForgetDead();
    }
}

void World::LoadNextScene() {
    if (!m_nextScene) {
        return;
    }
    // Cleared before anything is destroyed or built, so a scene requested by a callback along the
    // way is loaded in the next frame.
    const std::string path = *std::exchange(m_nextScene, std::nullopt);
    m_tweens.CancelOwnerless();
    std::vector<Ref<Node>> leaving = m_root->Children();
    // Only the top nodes are asked; the flag on a deeper node doesn't save it from leaving with
    // its parent.
    std::erase_if(leaving, [](const Ref<Node>& node) { return node->m_keepAcrossScenes; });
    DestroyNow(leaving);
    FinishDestruction();

    m_textures.OnSceneChanged();
    m_sceneName = path;
    m_templates.BuildScene(path, *m_root);
}

void World::SetCursor(std::string_view picturePath, Vec2 hotSpot) {
    if (picturePath == m_cursor) {
        return;
    }
    m_cursor = picturePath;
    if (const Sprite picture = picturePath.empty() ? Sprite() : Sprite::Load(picturePath)) {
        // The pixels are fetched once for each path and reused when the cursor returns to it.
        auto [entry, isNew] = m_cursorPictures.try_emplace(m_cursor);
        if (isNew) {
            entry->second = m_textures.Pixels(*picture.Data());
        }
        m_device.screen.SetCursor(entry->second, static_cast<int>(hotSpot.x), static_cast<int>(hotSpot.y));
    } else {
        m_device.screen.SetDefaultCursor();
    }
}

}  // namespace engine
