/*
 * Reads a phrase from its script element, and builds the tagged label text for each stage of its
 * reveal. The two meet in the phrase's text, which is drawn and broken into lines once, when the
 * phrase is read.
 */
#include "story/phrase_info.h"

#include "core/core.h"
#include "story/line_breaking.h"
#include "story/script_attributes.h"

#include <algorithm>

namespace {

constexpr int kLinesInBubble = 3;
constexpr int kShortestLine = 20;
constexpr std::size_t kTrailLength = 10;
constexpr float kTrailAlphaStep = 0.08f;

std::string DrawText(const std::vector<int>& ids) {
    if (ids.empty()) {
        return "";
    }
    // A single id is taken without drawing a random number, so it leaves the generator's sequence
    // alone.
    const int index = ids.size() > 1 ? Globals.gRand.Next(static_cast<int>(ids.size())) : 0;
    // The line breaks become part of the text, so the reveal counts them as characters too.
    return CommonFunctions::AddSpacesForJapanesLangStr(GameText(ids[index]), kLinesInBubble, kShortestLine);
}

std::string Colored(std::u32string_view characters, Color color) {
    return "<color=" + CommonFunctions::ConvertColorToHex(color) + ">" + engine::Encode(characters) + "</color>";
}

}  // namespace

CharacterPharseInfo ReadPhrase(const XmlElement& element) {
    CharacterPharseInfo phrase;
    phrase.m_phraseText = DrawText(ReadNumbers(element, "text"));
    phrase.m_specialMarker = element.AttributeOr("special_marker");
    ReadFlag(element, "cast_lockers", phrase.m_needCastLockers);
    ReadFlag(element, "skip_by_click", phrase.m_needSkipByClick);
    ReadFlag(element, "need_lifetime", phrase.m_needLifeTime);
    ReadFlag(element, "need_change_text", phrase.m_needChangeText);
    ReadFlag(element, "need_hide_bubble", phrase.m_needHideBubble);
    ReadFlag(element, "need_fade", phrase.m_needFade);
    phrase.m_overFadeObj = element.AttributeOr("over_fade_obj");
    phrase.m_blinkObj = element.AttributeOr("blink_obj");
    ReadFlag(element, "need_arrow", phrase.m_needArrow);
    phrase.m_indicatedObj = element.AttributeOr("indicated_obj");
    phrase.m_arrowAngle = ReadNumbers(element, "arrow_angle");
    return phrase;
}

std::string CreateRichTextString(std::string_view text, int needShowSymbolIdx, Color color) {
    const std::u32string decoded = engine::Decode(text);
    const std::u32string_view characters = decoded;
    // For 30 characters and an index of 5, 5 are plain, 10 trail off and 15 are transparent. The
    // clamp keeps substr from throwing when the index runs past the end.
    const std::size_t shown = std::min<std::size_t>(needShowSymbolIdx, characters.size());
    const std::u32string_view trail = characters.substr(shown, kTrailLength);
    const std::u32string_view rest = characters.substr(shown + trail.size());

    std::string label = engine::Encode(characters.substr(0, shown));
    for (std::size_t i = 0; i < trail.size(); ++i) {
        // Each character gets a tag of its own, as its alpha differs: from 1 for the first down to
        // 1 - 0.08 * 9 = 0.28 for the tenth.
        label += Colored(trail.substr(i, 1), color.WithAlpha(1 - kTrailAlphaStep * static_cast<float>(i)));
    }
    if (!rest.empty()) {
        label += Colored(rest, Color{}.WithAlpha(0));
    }
    return label;
}
