/*
 * Turns a press and release on a node into a click, and shows the held and disabled looks on an
 * Image. OnPointerDown sets m_held, OnPointerUp asks it before clicking, and SetHeld ends in
 * ShowState, which writes scale, sprite and tint.
 */
#include "engine/widgets/button.h"

#include "engine/log.h"
#include "engine/templates/properties.h"
#include "engine/widgets/image.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr float kHeldScale = 0.95f;
constexpr Color kHeldTint = Color::Grey(0.85f);  // for buttons without a pressed picture

}  // namespace

void Button::OnClick(std::function<void()> listener) {
    m_listeners.push_back(std::move(listener));
}

void Button::SetInteractable(bool interactable) {
    m_interactable = interactable;
    // Switching off ends a hold in progress, so its release does not click, even if the button is
    // on again by then.
    SetHeld(m_held && interactable);
}

bool Button::CanClick() const {
    return m_interactable && IsRunning() && node()->IsInteractableInTree();
}

void Button::SetDisabledTint(Color tint) {
    m_disabledTint = tint;
    ShowState();
}

void Button::Click() {
    World::Current().pointer().Select(node());
    // A copy: a listener may change the list.
    for (const auto& listener : std::vector(m_listeners)) {
        Guarded(listener);
    }
}

void Button::Load(const Properties& properties) {
    properties.Read("image", m_image);
    properties.Read("pressed", m_pressedSprite);
    properties.Read("enabled", m_interactable);
}

void Button::Awake() {
    if (!m_image) {
        m_image = node()->Get<Image>();
    }
    node()->MakeSolid();
    ShowState();
}

void Button::OnActiveChanged(bool /*active*/) {
    SetHeld(false);
}

void Button::OnPointerDown() {
    SetHeld(CanClick());
}

void Button::OnPointerUp(bool inside) {
    // Worked out before SetHeld clears m_held. CanClick is asked again because a switch can change
    // during the hold.
    const bool clicked = m_held && inside && CanClick();
    SetHeld(false);
    if (clicked) {
        Click();
    }
}

void Button::SetHeld(bool held) {
    m_held = held;
    ShowState();
}

void Button::ShowState() {
    node()->m_drawScale = m_held ? kHeldScale : 1;
    if (m_image) {
        const Color tint = m_held && !m_pressedSprite ? kHeldTint : Color();
        // An empty sprite makes Image::Draw fall back to the image's own.
        m_image->m_buttonSprite = m_held ? m_pressedSprite : Sprite();
        m_image->m_buttonTint = m_interactable ? tint : m_disabledTint;
    }
}

}  // namespace engine
