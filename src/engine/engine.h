#pragma once

#include "engine/math.h"
#include "engine/node.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
struct Device;
struct DrawList;
}  // namespace platform

namespace engine {

class Renderer;
class World;

/// One run of the engine on a device, as a main loop or a test drives it.
///
/// There is one at a time; the game reaches it through "engine/scene.h". Destroying it destroys every node, after each
/// component's `OnDestroy`, which is when the game saves.
class Engine {
public:
    struct Options {
        std::uint64_t seed = 0;
        /// For showing templates with no game running: only the engine's own components are made, and animation
        /// events go nowhere.
        bool engineComponentsOnly = false;
    };

    /// Fixes the canvas by the screen's shape, and clears the error count.
    Engine(platform::Device& device, Options options);
    ~Engine();

    /// Runs one frame of logic: the device's services, input and pointer events, pending `Start`s, fixed steps,
    /// `Update`, tweens, animators, `LateUpdate`, destruction, scene load. It draws nothing.
    void Frame(float seconds);
    /// What the scene looks like now. Logic never depends on whether this is called.
    const platform::DrawList& BuildDrawList();
    /// Builds the draw list and shows it.
    void Draw();

    std::uint64_t Seed() const;
    bool HasFocus() const;
    bool QuitRequested() const;
    std::size_t TextureBytes() const;

    /// The button or solid node that a press at this world point would go to, or none.
    Ref<Node> WidgetAt(Vec2 worldPoint) const;

private:
    std::unique_ptr<World> m_world;
    std::unique_ptr<Renderer> m_renderer;
};

}  // namespace engine
