/*
 * Joins the world, which runs the logic, to the renderer, which turns the node tree into a draw
 * list. `Frame` touches the world alone, so frames can run without drawing.
 */
#include "engine/engine.h"

#include "engine/render/renderer.h"
#include "engine/world.h"
#include "platform/screen.h"

namespace engine {

Engine::Engine(platform::Device& device, Options options)
    : m_world(std::make_unique<World>(device, options)),
      m_renderer(std::make_unique<Renderer>(device, m_world->textures())) {}

Engine::~Engine() = default;

void Engine::Frame(float seconds) {
    m_world->Frame(seconds);
}

const platform::DrawList& Engine::BuildDrawList() {
    return m_renderer->Build(m_world->root());
}

void Engine::Draw() {
    m_world->device().screen.Present(BuildDrawList());
    m_world->textures().EndFrame();
}

std::uint64_t Engine::Seed() const {
    return m_world->options().seed;
}

bool Engine::HasFocus() const {
    return m_world->HasFocus();
}

bool Engine::QuitRequested() const {
    return m_world->QuitRequested();
}

std::size_t Engine::TextureBytes() const {
    return m_world->textures().BytesInUse() + m_renderer->GlyphBytes();
}

Ref<Node> Engine::WidgetAt(Vec2 worldPoint) const {
    return m_world->pointer().WidgetAt(worldPoint);
}

}  // namespace engine
