#pragma once

#include "engine/prelude.h"

#include <vector>

/// A list of pictures on a template in "prefabs/atlased_images/": `<AtlasedImagesSet sprites="a b folder/..."/>`.
class AtlasedImagesSet final : public Component {
public:
    std::vector<Sprite> m_sprites;

private:
    void Load(const Properties& properties) override { properties.Read("sprites", m_sprites); }
};
