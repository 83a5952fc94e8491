/*
 * Pins down the shared helpers: numbers and times as text, curves for flying things, and small
 * effects that run over time. The text and curve cases are tables of calls beside the result each
 * must give. The effects are looked at once halfway and once after their end, which tests both
 * pace and final value.
 */
#include "core/widgets/progress_bar.h"
#include "support/game_test.h"

namespace {

using namespace CommonFunctions;
using CommonFunctionsTest = GameTest;

TEST_F(CommonFunctionsTest, TimesAndNumbersAsText) {
    Launch();
    constexpr int kHour = 3600, kDay = 24 * kHour;
    // The odd results come from limits and rounding. 8e15 seconds are held to the largest int,
    // 2147483647, which is 24855 days and 3 hours. Half of 255 is cut to 127, or 7F. Saved numbers
    // keep seven significant digits and never use an exponent, so 123456789 becomes 123456800.
    const std::pair<std::string, const char*> cases[] = {
        {GetTimeStr(59), "00:59"},
        {GetTimeStr(kDay + kHour + 61), "25:01:01"},
        {GetTimeHoursAndMinutes(kDay + kHour + 61), "01 d 01 h"},
        {GetTimeHoursAndMinutes(kDay + 30), "01 d 00 m"},
        {GetTimeHoursAndMinutes(kHour + 125), "01 h 02 m"},
        {GetTimeHoursAndMinutes(45), "00 m 45 s"},
        {GetTimeHoursAndMinutes(-10), "00 m 00 s"},
        {GetTimeHoursAndMinutes(8e15), "24855 d 03 h"},
        {GetUnlimitedHeartsTimeStr(kDay + kHour), "1 d 01 h"},
        {GetUnlimitedHeartsTimeStr(2 * kHour + 300), "2 h 05 min"},
        {GetUnlimitedHeartsTimeStr(125), "02:05"},
        {SeparteDigitsStr("123"), "123"},
        {SeparteDigitsStr("1234567"), "1,234,567"},
        {ConvertColorToHex({1, 0.5f, 0, 1}), "#FF7F00FF"},
        {ToSavedNumber(0.4f), "0.4"},
        {ToSavedNumber(172799.98333), "172800"},
        {ToSavedNumber(123456789.0), "123456800"},
        {ToSavedNumber(-0.00001234), "-0.00001234"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(FlightPaths, BendToTheSideAsked) {
    const Vec2 start{0, 0}, end{100, 0};
    // A bend of 0.3 on a path of 100 puts the control point 30 to the side, halfway along, or a
    // quarter along when 4 is passed. The last path has no length and so no direction; its control
    // point must stay at the end.
    const std::pair<Bezier, Vec2> cases[] = {
        {BuildFlyCurve(start, end, 90, 0.3f), {50, 30}},  {BuildFlyCurve(start, end, -90, 0.3f, 4), {25, -30}},
        {CalcBezierPath(start, end, 20, 0), {50, 20}},    {CalcBezierPath(start, end, 20, -1), {50, -20}},
        {CalcLocalBezierPath(start, end, -20), {50, 20}}, {CalcBezierPath(end, end, 20, 1), end},
    };
    for (const auto& [path, control] : cases) {
        EXPECT_LT(engine::Distance(path.control1, control), 0.001f) << control.x << " " << control.y;
    }
}

TEST_F(CommonFunctionsTest, EffectsEndWhereTheyShould) {
    Launch();
    const Ref<Node> node = Node::Create("counter");
    node->Add<Text>()->SetText("1,200");
    ChangeDigitsTextVal(node, 1500, 1, 0, true);
    BlinkTutorObj(node, {1, 1}, 0.5f, 0.3f);

    game().Wait(0.5f);
    // Half of the way from 1200 to 1500 is 1350. Only the start is compared, as the exact number
    // depends on the frames.
    EXPECT_THAT(Label("counter"), testing::StartsWith("1,3"));
    EXPECT_NEAR(node->Scale().x, 1.5f, 0.05f);
    game().Wait(0.7f);
    EXPECT_EQ(Label("counter"), "1,500");
    EXPECT_EQ(node->Scale(), (Vec2{1, 1}));
}

TEST_F(CommonFunctionsTest, AProgressBarTakesOverFromItsRunningChangeAndCanSlide) {
    Launch();
    const Ref<ProgressBar> bar = Instantiate<ProgressBar>("ui/progress_bar");
    const Ref<Node> fill = bar->node()->Find("imageProgress");
    bar->SetType(ProgressBarType::HORIZONTAL_REVERS);
    bar->SetProgress(1, {.needTween = true, .time = 2});
    game().Wait(1);
    bar->SetProgress(0.125f, {.needTween = true, .progressCoeff = 2});
    game().Frame();
    // The second change must start from the 0.5 the first had reached, not from 0 or 1.
    EXPECT_NEAR(bar->GetProgress(), 0.5f, 0.03f);

    game().Wait(2);
    // The target is 0.125 times the coefficient 2. This type of bar slides its fill instead of
    // cutting it, so at 0.25 it lies three quarters of its width to the left.
    EXPECT_EQ(bar->GetProgress(), 0.25f);
    EXPECT_FLOAT_EQ(fill->LocalPosition().x, -0.75f * fill->Size().x);
}

}  // namespace
