// Flowers, trees and what else grows.

#include "shapes/families.h"

namespace levelgen {

namespace {

Shape Sunflower(Dice& dice) {
    const int petals = dice.Count(3, 5) * 2;
    const Vec2 radii{dice.Real(40, 54) * petals, dice.Real(228, 241)};
    const float phase = dice.Chance() ? 0 : 180.f / petals;
    // This ring is half a step on from the upper one, so its petals show in the gaps: with 8
    // petals the step is 45 degrees and the shift 22.5.
    const Shape under = dice.Count(0, 1) == 1 ? Ring(petals, radii, phase + 180.f / petals) : Shape();
    const Shape seeds = Row(petals > 6 ? dice.Count(0, 2) * 2 + 1 : 1, dice.Real(40, 60)).MiddleOnTop();
    return under + Ring(petals, radii, phase) + seeds;
}

Shape Daisies(Dice& dice) {
    const int petals = dice.Count(4, 6);
    const float radius = dice.Real(105, 135);
    const Shape daisy = Ring(petals, {radius, radius}, petals == 4 ? 45 : 0) + One(0, 0);
    const float y = dice.Real(-125, 125);
    const Shape bud = Fan(dice.Count(0, 2) * 2 + 1, 14, 150).MiddleOnTop();
    // Buds appear only when `y` is more than 105 from the middle, on the side that the daisy has
    // left free: at `y` 115 the middle daisy goes to -115 and its bud to 235.
    const Shape buds = std::abs(y) > 105 ? bud.At(0, y > 0 ? 235 : -235) : Shape();
    return (daisy.At(0, y) + buds.UpsideDown()).At(dice.Real(420, 455), 0).Paired() + daisy.At(0, -y) + buds;
}

Shape Lotus(Dice& dice) {
    const int petals = dice.Count(2, 3) * 2 + 1;
    const float half = dice.Real(58, 78);
    const float radius = dice.Real(230, 290);
    const int depth = dice.Count(1, 3);
    const Shape outer = Arc(petals, radius, -half, half).Piled(depth, {0, dice.Real(38, 52)});
    const Shape heart = Fan(3, 32, 110).MiddleOnTop().At(0, 110);
    const int pads = dice.Count(1, 4);
    return heart + outer +
           Line(pads, {dice.Real(70, 110), 0}, 90).At(dice.Real(115, 200), -dice.Real(105, 140)).Paired();
}

Shape Tulips(Dice& dice) {
    const int petals = dice.Count(1, 2) * 2 + 1;
    const Shape cup = Fan(petals, dice.Real(40, 60) / petals, 150).MiddleOnTop();
    const int stem = dice.Count(2, 5);
    const Shape stalk = Line(stem, {0, -dice.Real(230, 290) / (stem - 1)}).At(0, -165);
    const Shape tulip = stalk + cup;
    const Shape leaves = dice.Count(0, 1) == 1 ? One(185, -420, 24).Paired() : Shape();
    return tulip.Turned(dice.Real(0, 10)).At(dice.Real(420, 490), -dice.Real(0, 20)).Paired() + leaves + tulip;
}

Shape Oak(Dice& dice) {
    const int boughs = dice.Count(3, 5) * 2 + 1;
    const float radius = dice.Real(330, 480);
    const float half = dice.Real(46, 66);
    // Taking off the radius keeps the top of the crown at 235, however wide its curve is.
    const Shape crown = Arc(boughs, radius, -half, half).Woven().At(0, 235 - radius);
    const Shape under = Fan(dice.Count(1, 3) * 2, 22, radius - 130).EndsOnTop().At(0, 110);
    const Shape roots = Line(dice.Count(1, 3), {85, 0}, 90).At(130, -268).Paired();
    return roots + under + Line(dice.Count(2, 4), {0, 78}).At(0, -235).Reversed() + crown;
}

Shape Firs(Dice& dice) {
    const float lean = dice.Real(18, 30);
    const float drop = dice.Real(72, 100);
    const float spread = dice.Real(6, 16);
    const auto fir = [&](int tiers) {
        Shape tree;
        // The lowest and widest tier is laid first, each higher one over it, and the tip last.
        for (int tier = tiers; tier >= 1; --tier) {
            tree += One(42 + spread * tier, -drop * tier, -lean).Paired();
        }
        // Lifts the tree so that its lowest tier is at height 0 and its foot at -110, however many
        // tiers it has. Firs of different heights therefore share one ground.
        return (tree + One(0, -drop * tiers - 110) + One(0, 0)).At(0, drop * tiers);
    };
    const int tiers = dice.Count(2, 5);
    const int beside = dice.Count(2, 4);
    return fir(tiers) + fir(beside).At(dice.Real(400, 470), 0).Paired();
}

Shape Palm(Dice& dice) {
    const int length = dice.Count(3, 8);
    // More cards get a longer leaf: 3 reach out to between 338 and 440, and 8 to between 518 and
    // 790. `Compose` turns down the throws that are too wide.
    const float reach = 230 + length * dice.Real(36, 70);
    const float rise = dice.Real(250, 300);
    const Shape upper = Curve(length, {120, 175}, {reach * 0.6f, rise}, {reach, 205});
    const Shape lower = Curve(length, {140, 45}, {reach * 0.7f, 70}, {reach - 30, -dice.Real(20, 110)});
    const Shape trunk = Line(dice.Count(3, 6), {0, -dice.Real(76, 84)}).At(0, 160);
    const Shape sand = Line(dice.Count(0, 3), {60, 0}, 90).At(200, -270);
    return (lower + upper + sand).Paired() + trunk + One(0, 240);
}

Shape Mushrooms(Dice& dice) {
    const auto mushroom = [&](int cap, int stem, float height) {
        const Shape head = Fan(cap, dice.Real(55, 75) / cap, 30.f * cap + 110).MiddleOnTop();
        // The stem starts 130 below the cap and ends at height 0: with a height of 450, five cards
        // go down from 320 in steps of 80. It needs at least two cards, or the step divides by
        // zero.
        return Line(stem, {0, (130 - height) / (stem - 1)}).At(0, height - 130) + head.At(0, height);
    };
    const Shape large = mushroom(dice.Count(2, 4) * 2 + 1, dice.Count(3, 6), dice.Real(420, 470));
    const Shape small = mushroom(dice.Count(1, 3) * 2 + 1, dice.Count(2, 4), dice.Real(240, 330));
    // The foot of the stem is at the origin, so turning before moving leans the mushroom without
    // shifting its foot.
    return large + small.Turned(dice.Real(0, 8)).At(dice.Real(400, 460), 0).Paired();
}

Shape Reeds(Dice& dice) {
    const int side = dice.Count(2, 3);
    const int length = dice.Count(3, 7);
    const float bend = dice.Real(1.f, 2.4f);
    const float pitch = side == 2 ? dice.Real(195, 225) : dice.Real(kPitch, 172);
    const float rise = dice.Real(55, 78);
    Shape half;
    for (int reed = 0; reed <= side; ++reed) {
        const float sway = bend * reed * (side == 2 ? 1 : 0.35f);
        // Reed 0 stands straight, and `sway` grows with each reed outwards: with `side` 2 and
        // `bend` 2, reed 2 drifts 16 sideways per card. The comparison counts as 1 when true,
        // which makes the outermost reed one card shorter.
        half += Line(length - (reed == side), {sway * 4, rise}, 0, sway).At(pitch * reed, 0);
    }
    return half.Paired();
}

Shape Clover(Dice& dice) {
    const int cards = dice.Count(1, 3) * 2 + 1;
    const Shape leaf = Fan(cards, dice.Real(44, 70) / cards, dice.Real(110, 170)).EndsOnTop(dice.Chance());
    const float bearing = dice.Real(48, 64);
    const Shape upper = leaf.At(0, dice.Real(250, 330)).Turned(bearing).Paired();
    return upper + upper.UpsideDown() + Pillar(dice.Count(0, 2) * 2 + 1, dice.Real(78, 120)).EndsOnTop();
}

Shape Grapes(Dice& dice) {
    const int width = dice.Count(3, 5);
    const float drop = dice.Real(76, 84);
    // Keeps the widest row at height 80: with five rows at a drop of 80, the bunch moves down by
    // 80 and spans 80 to -240.
    const Shape bunch = Peak(width, 1, drop).Reversed(dice.Chance(0.7f)).At(0, 80 - drop * (width - 1) / 2);
    const int length = dice.Count(2, 6);
    const float reach = 240 + length * dice.Real(45, 55);
    // The tip hangs 62 lower for each card, so longer vines droop further: two cards end at 166
    // and six at -82.
    const Shape vine = Curve(length, {110, 235}, {reach, 300}, {reach, 290 - 62.f * length});
    return vine.Paired() + bunch;
}

}  // namespace

// This list is shorter than those of the buildings and ornaments. `AllFamilies` passes over a
// subject that has run out, so the lengths need not match.
std::vector<Family> PlantFamilies() {
    return {{"sunflower", Sunflower},
            {"daisies", Daisies},
            {"lotus", Lotus},
            {"tulips", Tulips},
            {"oak", Oak},
            {"firs", Firs},
            {"palm", Palm},
            {"mushrooms", Mushrooms},
            {"reeds", Reeds},
            {"clover", Clover},
            {"grapes", Grapes}};
}

}  // namespace levelgen
