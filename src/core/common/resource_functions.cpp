/*
 * Finds sprites, documents, files and tagged nodes. Sprites are kept by name in maps, and the card
 * set in use picks which map is searched. A missing sprite, template or document gives an
 * assertion and an empty result, so callers must cope with that.
 */
#include "core/common/resource_functions.h"

#include "core/assertion.h"
#include "core/globals.h"
#include "core/widgets/atlased_images_set.h"

#include <iterator>

namespace CommonFunctions {

SpritesByName gSpritesSet1;
SpritesByName gSpritesSet2;
SpritesByName gSpritesSet3;

Sprite GetSpriteByName(std::string_view sprName) {
    const SpritesByName* const sets[] = {&gSpritesSet1, &gSpritesSet2, &gSpritesSet3};
    // Set ids count from 1, so id 2 reads the second map. An id out of range ends in the same
    // assertion as an unknown face.
    if (Globals.gCardSetId >= 1 && Globals.gCardSetId <= std::ssize(sets)) {
        const SpritesByName& set = *sets[Globals.gCardSetId - 1];
        if (const auto face = set.find(sprName); face != set.end()) {
            return face->second;
        }
    }
    myassert(false, sprName);
    return {};
}

SpritesByName GetAtlasedImageSetByName(std::string_view setName) {
    SpritesByName sprites;
    const Ref<AtlasedImagesSet> set = Instantiate<AtlasedImagesSet>(Format("atlased_images/{0}", setName));
    if (myassert(bool(set))) {
        for (const Sprite& sprite : set->m_sprites) {
            sprites[sprite.Name()] = sprite;
        }
        // The template is instantiated just to read its list, and goes as soon as the sprites are
        // copied out.
        set->node()->DestroyNow();
    }
    return sprites;
}

std::optional<XmlElement> GetPhraseNode(std::string_view xmlName, std::string_view folderPath) {
    const std::optional<XmlElement> root = Resources::LoadXml(Format("data/{0}{1}", folderPath, xmlName));
    // An unreadable document and one without "phrases" both end as null here, and so in the same
    // assertion.
    const XmlElement* phrases = root ? root->Child("phrases") : nullptr;
    if (!myassert(phrases != nullptr, kNoRootElement)) {
        return std::nullopt;
    }
    return *phrases;
}

bool IsFileExistInResources(std::string_view fileName) {
    // `emplace` adds the name only if it is new, so the resources are asked once for each name.
    // The answer is kept, even if it is no.
    const auto [answer, isNew] = Globals.gFileExistInResources.emplace(fileName, false);
    if (isNew) {
        answer->second = Resources::Exists(fileName);
    }
    return answer->second;
}

std::vector<Ref<Node>> GetObjectsWithTag(Ref<Node> parent, std::string_view tag) {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& child : parent->Children()) {
        // A tagged child ends the search in its branch; an untagged one is searched in its turn.
        // `parent` itself isn't tested.
        const std::vector<Ref<Node>> here = child->Tag() == tag ? std::vector{child} : GetObjectsWithTag(child, tag);
        found.insert(found.end(), here.begin(), here.end());
    }
    return found;
}

}  // namespace CommonFunctions
