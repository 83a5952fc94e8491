#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sprite.h"

#include <functional>
#include <vector>

namespace engine {

class Image;

/// Makes its node's rectangle clickable. It clicks when the press and the release both fall on it.
class Button final : public Component {
public:
    /// Listeners run in the order they were added, with the node as `Input::Selected`.
    void OnClick(std::function<void()> listener);

    /// Its own switch. A button that is off still covers what lies under it.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Its own switch and those of all the nodes above it are on.
    bool CanClick() const;
    /// What its picture is multiplied by while its own switch is off.
    void SetDisabledTint(Color tint);

    /// The picture that shows its state, or none.
    Ref<Image> GetImage() const { return m_image; }

    /// Selects it and runs its listeners, whatever its switches say.
    void Click();

private:
    void Load(const Properties& properties) override;
    void Awake() override;
    void OnActiveChanged(bool active) override;
    void OnPointerDown() override;
    void OnPointerUp(bool inside) override;
    void SetHeld(bool held);
    void ShowState();

    std::vector<std::function<void()>> m_listeners;
    Ref<Image> m_image;
    Sprite m_pressedSprite;
    Color m_disabledTint = Color::Grey(0.7f);
    bool m_interactable = true;
    bool m_held = false;
};

}  // namespace engine
