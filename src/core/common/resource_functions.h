#pragma once

#include "engine/prelude.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using SpritesByName = std::map<std::string, Sprite, std::less<>>;

/// The assertion of every reader whose document is missing.
inline constexpr std::string_view kNoRootElement = "Root element not found or xml doesn't load!";

/// Looking up resources and scene objects.
namespace CommonFunctions {

/// The card faces of each card set. Only the first is ever filled, by `GameApp::LoadCardSprite`.
extern SpritesByName gSpritesSet1;
extern SpritesByName gSpritesSet2;
extern SpritesByName gSpritesSet3;

/// A card face of the set in use; none, after an assertion, when there is no such face.
Sprite GetSpriteByName(std::string_view sprName);
/// The pictures that the template "atlased_images/" + `setName` lists.
SpritesByName GetAtlasedImageSetByName(std::string_view setName);

/// The element "phrases" of the document "data/" + `folderPath` + `xmlName`.
std::optional<XmlElement> GetPhraseNode(std::string_view xmlName, std::string_view folderPath);
bool IsFileExistInResources(std::string_view fileName);

/// The nodes below `parent` that have the tag, without looking inside those.
std::vector<Ref<Node>> GetObjectsWithTag(Ref<Node> parent, std::string_view tag);

}  // namespace CommonFunctions
