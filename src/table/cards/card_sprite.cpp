#include "core/common/resource_functions.h"
#include "engine/prelude.h"

/// Makes the pictures that its template lists known by name, as the first card set.
class CardSprite final : public Component {
    void Load(const Properties& properties) override { properties.Read("sprites", m_cardSet1List); }
    void Awake() override {
        for (const Sprite sprite : m_cardSet1List) {
            CommonFunctions::gSpritesSet1[sprite.Name()] = sprite;
        }
    }

    std::vector<Sprite> m_cardSet1List;
};

REGISTER_COMPONENT(CardSprite);
