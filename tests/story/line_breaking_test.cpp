/*
 * Checks where long Japanese text is broken into lines, and that text stays whole until the
 * language is switched. The cases are compared by the length of each line.
 */
#include "story/line_breaking.h"

#include "support/game_test.h"

namespace {

using testing::ElementsAreArray;

using LineBreaking = GameTest;

std::u32string Kana(std::size_t count) {
    return std::u32string(count, U'あ');
}

// Counts characters, not bytes, because the broken text is encoded and one kana takes several
// bytes.
std::vector<int> LineLengths(const std::u32string& text) {
    const std::string broken = CommonFunctions::AddSpacesForJapanesLangStr(engine::Encode(text), 3, 20);
    std::vector<int> lengths;
    for (const std::string& line : engine::Split(broken, '\n')) {
        lengths.push_back(static_cast<int>(engine::CharacterCount(line)));
    }
    return lengths;
}

TEST_F(LineBreaking, FollowsTheTypesettersRulesAndOnlyInJapaneseAndChinese) {
    Launch();
    EXPECT_THAT(LineLengths(Kana(60)), ElementsAreArray({60}));

    Globals.gCurrentLangPostfix = "_jp";
    // A closing mark or small kana may not begin a line, so it joins the first one: 20 + 1 = 21.
    // An opening bracket may not end a line and takes a kana with it. A number stays whole: 18 + 4
    // = 22.
    const std::pair<std::u32string, std::vector<int>> cases[] = {
        {Kana(10), {10}},
        {Kana(24), {24}},  // no stub of a last line
        {Kana(61), {20, 20, 21}},
        {Kana(90), {30, 30, 30}},
        {Kana(20) + U"。" + Kana(19), {21, 19}},
        {Kana(20) + U"っ" + Kana(19), {21, 19}},
        {Kana(18) + U"2015" + Kana(18), {22, 18}},
        {Kana(19) + U"……" + Kana(19), {21, 19}},
        {Kana(19) + U"「" + Kana(20), {21, 19}},
    };
    for (const auto& [text, lengths] : cases) {
        EXPECT_THAT(LineLengths(text), ElementsAreArray(lengths)) << engine::Encode(text);
    }
}

}  // namespace
