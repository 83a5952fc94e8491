/*
 * Checks the text helpers, the XML round trip, and how a text component fits and draws its words.
 * The helper and XML tests need no engine; the Texts tests build labels on the engine fixture,
 * because fitting and vertices come from a live component.
 */
#include "engine/engine_fixture.h"

namespace {

using namespace engine;
using ::testing::ElementsAre;

TEST(TextUtils, CountAndRecaseCharactersNotBytes) {
    // The five are Ё, ж, the space, é and the stray byte, which counts as one character.
    EXPECT_EQ(CharacterCount("Ёж é\xFF"), 5);
    // ß becomes two letters, so recasing can change the number of characters.
    EXPECT_EQ(ToUpper("ёлка, été, Straße"), "ЁЛКА, ÉTÉ, STRASSE");
    EXPECT_EQ(ToLower("ЁЛКА É"), "ёлка é");
    // Three separators give four pieces; empty ones are kept, including the last.
    EXPECT_THAT(Split("a^^b^", '^'), ElementsAre("a", "", "b", ""));
    // An inserted argument is not scanned again, and a placeholder without an argument or a lone
    // brace stays as written.
    EXPECT_EQ(Format("{1}/{0} {2} {", 3, "{0}"), "{0}/3 {2} {");
}

TEST(TextUtils, ReadAndWriteNumbersOneWay) {
    EXPECT_EQ(ParseFloat(" +1,234.5 "), 1234.5f);
    EXPECT_EQ(ParseInt("-7"), -7);
    for (const char* bad : {"", "1e5", "nan", "inf", "1.2.3", "+-1", "4x"}) {
        EXPECT_EQ(ParseFloat(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(ParseInt("99999999999"), std::nullopt);
    // Numbers are written without an exponent, a form that ParseFloat refuses.
    EXPECT_EQ(ToString(0.00001f), "0.00001");
    EXPECT_EQ(ToString(1e10f), "10000000000");
}

TEST(Xml, KeepsOrderAndAwkwardValuesThroughWriting) {
    XmlElement root{.name = "root"};
    root.Set("z", "<\"a\" & \n ё>").Set("a", "").AddChild("flag");

    const std::optional<XmlElement> read = ParseXml(WriteXml(root));

    ASSERT_TRUE(read);
    EXPECT_EQ(read->attributes.at(0).value, root.attributes[0].value);
    EXPECT_EQ(read->attributes.at(1).name, "a");
    EXPECT_TRUE(read->Child("flag"));
}

using Texts = EngineTest;

TEST_F(Texts, WrapThenShrinkThenOverflow) {
    const Ref<Text> label = Make(R"(<text size="300 100" font-size="40" min-size="30"/>)")->Get<Text>();

    label->SetText("Долина ждёт своего героя");
    EXPECT_EQ(label->FittedSize(), 40);
    // More than 80 means over two lines' worth of the 40-unit font: the text wrapped and did not
    // shrink.
    EXPECT_GT(label->MeasuredSize().y, 80);

    // A single word has nowhere to wrap, so the font shrinks instead.
    label->SetText("Kartenspielerinnen");
    EXPECT_LT(label->FittedSize(), 40);
    EXPECT_LE(label->MeasuredSize().x, 300);
    EXPECT_FALSE(label->Overflows());

    label->SetText("Far too many words for so small a box, however small they are set");
    EXPECT_TRUE(label->Overflows());
}

TEST_F(Texts, TransparentGlyphsKeepTheirPlace) {
    const Ref<Text> label = Make(R"(<text text="Hello there"/>)")->Get<Text>();
    // Held by value, so that the next BuildDrawList cannot alter it.
    const platform::DrawList whole = m_engine->BuildDrawList();

    label->SetText("He<color=#FFFFFF00>llo there</color>");
    const platform::DrawList& begun = m_engine->BuildDrawList();

    EXPECT_EQ(label->PlainText(), "Hello there");
    // Just "H" and "e" produce vertices, four each. An unchanged first x shows that the hidden
    // letters still take part in the layout.
    ASSERT_EQ(begun.vertices.size(), 2 * 4);
    EXPECT_EQ(begun.vertices.front().x, whole.vertices.front().x);
}

}  // namespace
