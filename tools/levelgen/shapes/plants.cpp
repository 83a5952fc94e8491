// Flowers, trees and what else grows.

#include "shapes/families.h"

namespace levelgen {

namespace {

Shape Sunflower(Dice& dice) {
    const int petals = dice.Count(3, 4) * 2;
    const float radius = dice.Real(205, 240);
    const Shape outer = Ring(petals, {radius, radius}, 180.f / petals);
    const Shape inner = Ring(petals, {radius - 25, radius - 25});
    const int seeds = dice.Count(1, 2);
    return (seeds == 2 ? One(0, 0, 90) : Shape()) + One(0, 0) + outer +
           (petals == 6 ? Ring(6, {radius, radius}) : inner);
}

Shape Daisies(Dice& dice) {
    const int petals = dice.Count(4, 6);
    const float radius = dice.Real(105, 135);
    const Shape daisy = One(0, 0) + Ring(petals, {radius, radius}, petals == 4 ? 45 : 0);
    const Shape bloom = dice.Chance() ? daisy.Reversed() : daisy;
    const float y = dice.Real(-105, 105);
    const float x = dice.Real(420, 455);
    const int stem = dice.Count(0, 2);
    const Shape stalk = Line(stem, {0, 60}).At(0, y > 0 ? -340 : 280);
    return (stalk + bloom).At(x, y).Paired() + (stalk.UpsideDown() + bloom).At(0, -y);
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
    const Shape cup = Fan(petals, dice.Real(15, 24), 150).EndsOnTop(dice.Chance());
    const int stem = dice.Count(1, 3);
    const Shape leaves = dice.Count(0, 1) == 1 ? One(95, -410, 42).Paired() : Shape();
    const Shape tulip = Line(stem, {0, dice.Real(75, 120)}).At(0, -140 - 85.f * stem) + cup;
    const float lean = dice.Real(4, 20);
    const float x = dice.Real(400, 480);
    return tulip.Turned(lean).At(x, -dice.Real(0, 60)).Paired() + tulip + leaves;
}

Shape Oak(Dice& dice) {
    const int boughs = dice.Count(3, 5) * 2 + 1;
    const float radius = dice.Real(330, 480);
    const float half = dice.Real(46, 66);
    const Shape crown = Arc(boughs, radius, -half, half).Woven().At(0, 235 - radius);
    const Shape under = Fan(dice.Count(1, 3) * 2, 22, radius - 130).EndsOnTop().At(0, 110);
    const Shape roots = Line(dice.Count(1, 3), {85, 0}, 90).At(130, -268).Paired();
    return roots + under + Line(dice.Count(2, 4), {0, 78}).At(0, -235).Reversed() + crown;
}

Shape Firs(Dice& dice) {
    const float lean = dice.Real(18, 32);
    const float drop = dice.Real(85, 118);
    const float spread = dice.Real(8, 22);
    const auto fir = [&](int tiers) {
        Shape tree = One(0, -drop * (tiers + 0.9f));
        for (int tier = tiers; tier >= 1; --tier) {
            tree += One(42 + spread * tier, -drop * tier, -lean).Paired();
        }
        return (tree + One(0, 0)).At(0, drop * tiers);
    };
    const int tiers = dice.Count(2, 4);
    const int beside = dice.Count(1, 3);
    return fir(tiers) + fir(beside).At(dice.Real(400, 470), 0).Paired();
}

Shape Palm(Dice& dice) {
    const int length = dice.Count(2, 5);
    const float reach = 170 + length * dice.Real(55, 75);
    const float rise = dice.Real(250, 300);
    const Shape upper = Curve(length, {120, 175}, {reach * 0.6f, rise}, {reach, 205});
    const Shape lower = Curve(length, {140, 45}, {reach * 0.7f, 70}, {reach - 30, -dice.Real(20, 110)});
    const Shape trunk = Line(dice.Count(3, 6), {0, -dice.Real(76, 84)}).At(0, 160);
    const Shape sand = Line(dice.Count(0, 3), {60, 0}, 90).At(200, -270);
    return (lower + upper + sand).Paired() + trunk + One(0, 240);
}

Shape Mushrooms(Dice& dice) {
    const auto mushroom = [&](int cap, int stem) {
        const float drop = dice.Real(76, 84);
        const Shape head = Fan(cap, dice.Real(17, 24), 45.f * cap + 60);
        return Line(stem, {0, -drop}).At(0, drop * (stem - 1)) + head.Woven().At(0, drop * (stem - 1) + 150);
    };
    const int cap = dice.Count(2, 3) * 2 + 1;
    const Shape large = mushroom(cap, dice.Count(3, 5));
    const Shape small = mushroom(dice.Count(1, 2) * 2 + 1, dice.Count(1, 2));
    const float lean = dice.Real(0, 12);
    return large + small.Turned(lean).At(dice.Real(400, 480), 0).Paired();
}

Shape Laurel(Dice& dice) {
    const int leaves = dice.Count(3, 6);
    const float width = dice.Real(380, 490);
    const float splay = dice.Real(22, 38);
    const Shape outer = Curve(leaves, {170, -215}, {width + 90, -190}, {width + 30, 170}, splay);
    const Shape inner = Curve(leaves, {120, -170}, {width - 30, -130}, {width - 70, 205}, -splay);
    const int prize = dice.Count(0, 2);
    const Shape heart = prize == 0 ? Pillar(2, 80) : prize == 1 ? Tiles({1, 2, 1}, 78) : Fan(7, 13, 170).EndsOnTop();
    return (outer + (leaves > 3 ? inner : Shape())).Paired() + heart.At(0, dice.Real(110, 160));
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
    const Shape bunch = Peak(width, 1, drop).Reversed(dice.Chance(0.7f)).At(0, 80 - drop * (width - 1) / 2);
    const int length = dice.Count(2, 6);
    const float reach = 240 + length * dice.Real(45, 55);
    const Shape vine = Curve(length, {110, 235}, {reach, 300}, {reach, 290 - 62.f * length});
    return vine.Paired() + bunch;
}

}  // namespace

std::vector<Family> PlantFamilies() {
    return {{"sunflower", Sunflower},
            {"daisies", Daisies},
            {"lotus", Lotus},
            {"tulips", Tulips},
            {"oak", Oak},
            {"firs", Firs},
            {"palm", Palm},
            {"mushrooms", Mushrooms},
            {"laurel", Laurel},
            {"clover", Clover},
            {"grapes", Grapes}};
}

}  // namespace levelgen
