#pragma once

#include "engine/prelude.h"

#include <string>
#include <string_view>
#include <vector>

/// One phrase of a story or of a phrase file: what a figure says, and what happens on the table meanwhile.
struct CharacterPharseInfo {
    std::string m_phraseText;  // without one, the phrase ends only through its marker
    std::string m_specialMarker;
    bool m_needCastLockers = false;  // "show_lockers" plays the figure's action instead

    bool m_needSkipByClick = false;  // it ends when its time runs out, and a press cuts that short
    bool m_needLifeTime = true;
    bool m_needChangeText = true;  // its text fades out before the next phrase
    bool m_needHideBubble = true;  // minded only without a text
    bool m_needFade = true;        // the story dims the table

    std::string m_overFadeObj;  // what is lifted above the dimming
    std::string m_blinkObj;     // what pulses
    bool m_needArrow = false;
    std::string m_indicatedObj;
    std::vector<int> m_arrowAngle;
};

/// Of several text ids, one is drawn.
CharacterPharseInfo ReadPhrase(const XmlElement& element);

/// A label's text while it is being revealed: `needShowSymbolIdx` characters as they are, ten more trailing off, and
/// the rest transparent, so that the lines never move.
std::string CreateRichTextString(std::string_view text, int needShowSymbolIdx, Color color);
