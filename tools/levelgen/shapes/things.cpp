// What the people of the valley make and carry.

#include "shapes/families.h"

namespace levelgen {

namespace {

Shape Heart(Dice& dice) {
    const float width = dice.Real(320, 470);
    const Shape lobe = Curve(dice.Count(3, 8), {110, 185}, {width * 0.8f, 335}, {width, 120});
    // Runs down to the tip but is laid tip first, so that its upper end comes to lie over the
    // lobe.
    const Shape cheek = Curve(dice.Count(3, 8), {width - 10, 30}, {width * 0.8f, -110}, {110, -215});
    const Shape core = Line(dice.Count(1, 3), {0, 36}).At(0, 70);
    return (lobe + cheek.Reversed()).Paired() + One(0, -240) + core.Reversed();
}

Shape Crown(Dice& dice) {
    const int points = dice.Count(1, 2);
    const int height = dice.Count(2, 6);
    const float splay = dice.Real(9, 16);
    const float pitch = dice.Real(150, 200);
    const float trail = dice.Real(44, 82);
    Shape half;
    for (int point = 0; point <= points; ++point) {
        // The middle point is a card taller and stands on the axis, where Paired leaves it single,
        // so 1 or 2 `points` make 3 or 5 in all. Turning before the last move leans each one from
        // its own foot.
        half += Line(height + (point == 0), {0, trail}).At(0, 140).Turned(splay * point).At(pitch * point, 0);
    }
    const Shape band = Row(points * 4 + 1, pitch * 0.56f).Woven();
    return half.Paired() + band.At(0, -10);
}

Shape Ship(Dice& dice) {
    const int planks = dice.Count(2, 5) * 2 + 1;
    const float width = 48.f * planks + dice.Real(-20, 20);
    // The twist sets the planks across the curve instead of along it. The curve only bends towards
    // -320; its middle is at -235.
    const Shape hull = Curve(planks, {-width, -150}, {0, -320}, {width, -150}, 90).Woven();
    const float drop = dice.Real(76, 84);
    // A hull of 9 or 11 planks gets a main sail of two rows, doubled, and smaller sails at 345 to
    // either side; a shorter one gets a single sail of three rows.
    const Shape main = Peak(1, planks > 7 ? 2 : 3, drop).Piled(planks > 7 ? 2 : 1, {0, 45}).At(0, 105);
    const Shape fore = planks > 7 ? Peak(1, 2, drop).Piled(dice.Count(1, 2), {0, 45}).At(345, 125).Paired() : Shape();
    return hull + main + fore;
}

Shape Anchor(Dice& dice) {
    const int arm = dice.Count(3, 6);
    const float width = 190 + arm * dice.Real(40, 52);
    const Shape fluke = Curve(arm, {110, -255}, {width * 0.85f, -250}, {width, -60});
    // The negative radius makes the cards converge upwards.
    const Shape barb = Fan(dice.Count(0, 1) * 2 + 1, 34, -60).MiddleOnTop().Turned(8).At(width + 10, 40);
    const Shape stock = Line(dice.Count(1, 3), {dice.Real(58, 82), 0}, 90).At(125, 175);
    const int shank = dice.Count(4, 7);
    // Sharing 476 among the gaps keeps the shank's ends at 238 and -238 for any count. It is laid
    // last, over the inner ends of the arms.
    return (fluke + barb + stock).Paired() + Pillar(shank, 476.f / (shank - 1)).EndsOnTop();
}

Shape Swords(Dice& dice) {
    const int length = dice.Count(2, 5);
    const float bearing = dice.Real(58, 68);
    const Shape blade = Line(length, {0, dice.Real(70, 90)}).At(0, dice.Real(150, 200));
    const Shape guard = Row(2, 130).At(0, 330);
    // With more than 3 blade cards a guard goes in at 330, so the end card moves out to 440.
    const Shape hilt =
        Line(dice.Count(1, 2), {0, 85}).At(0, 170) + (length > 3 ? guard : Shape()) + One(0, length > 3 ? 440 : 330);
    // Once mirrored, each hilt continues the blade of the other side: at a bearing of 60 the hilt
    // turns to 116 and its image to -116, 4 degrees off the blade's straight line.
    const Shape crossed = (blade.Turned(bearing) + hilt.Turned(180 - bearing - 4)).Paired();
    return crossed + Pillar(dice.Count(0, 2) * 2 + 1, dice.Real(113, 120)).EndsOnTop();
}

Shape Scales(Dice& dice) {
    const float x = dice.Real(370, 440);
    const int beam = dice.Count(2, 4);
    const Shape arm = Curve(beam, {130, 245}, {x / 2, 270}, {x, 235});
    // Upside down, the fan sags in the middle like a bowl. Flipping keeps the laying order, so the
    // middle card stays on top.
    const Shape pan = Fan(dice.Count(1, 3) * 2 + 1, dice.Real(13, 22), 190).MiddleOnTop().UpsideDown().At(x, -170);
    const Shape chain = Line(dice.Count(1, 2), {0, -80}).At(x, 90);
    const int post = dice.Count(4, 6);
    return (chain + arm + pan).Paired() + Pillar(post, 470.f / (post - 1)).EndsOnTop();
}

Shape Goblet(Dice& dice) {
    const int side = dice.Count(3, 9);
    const float width = dice.Real(270, 400);
    const Shape bowl = Curve(side, {110, 20}, {width, 50}, {width, 225});
    const Shape foot = Line(dice.Count(1, 4), {58, 0}, 90).At(115, -270);
    const Shape wine = Row(dice.Count(0, 1) * 2 + 1, 60).MiddleOnTop().At(0, 235);
    // The wine is already symmetric and is added after Paired, which would double its outer cards.
    return (foot + bowl).Paired() + Line(dice.Count(3, 4), {0, -78}).At(0, -5) + wine;
}

Shape Ribbon(Dice& dice) {
    const int folds = dice.Count(3, 7);
    const float radius = dice.Real(270, 420);
    const Shape loop = Arc(folds, radius, dice.Real(56, 68), dice.Real(96, 108)).EndsOnTop();
    const Shape pleats = Arc(dice.Count(1, 3), radius - 140, 66, 98).MiddleOnTop();
    const int length = dice.Count(1, 3);
    const Shape tail = Line(length, {0, 55}).At(0, 200).Turned(dice.Real(148, 156));
    // Tails go down first, then pleats and loops, and the knot last, over the place where both
    // sides meet.
    return (tail + pleats + loop).Paired() + One(0, 0).Piled(dice.Count(1, 3), {0, 45});
}

Shape Windmill(Dice& dice) {
    const int length = dice.Count(3, 7);
    // Dividing by the gaps keeps the sail between 110 and 150 long, first centre to last, however
    // many cards it has.
    const Shape sail = Line(length, {0, dice.Real(110, 150) / (length - 1)}).At(0, dice.Real(165, 195));
    return sail.Turned(45).Around(4) + One(0, 0);
}

Shape Lyre(Dice& dice) {
    const int arm = dice.Count(4, 11);
    const float width = dice.Real(370, 470);
    const Shape horn = Curve(arm, {115, -255}, {width + 140, -220}, {width, 160});
    const Shape curl = Line(dice.Count(1, 2), {55, 0}, 50, 25).At(width + 45, 222);
    // A pitch of at least kPitch keeps the three piles from overlapping sideways.
    const Shape strings = Row(3, dice.Real(kPitch, 185)).Piled(dice.Count(1, 4), {0, dice.Real(56, 66)});
    return (horn + curl).Paired() + One(0, -240) + strings.At(0, 30);
}

Shape Lanterns(Dice& dice) {
    const int lamps = dice.Count(3, 4);
    // Four lamps leave little play. A lamp's two-card row needs 332, and at 337 the outermost
    // centres are 1.5 * 337 + 83 = 588.5 from the figure's middle, just within the table's 590.
    const float pitch = lamps == 3 ? dice.Real(360, 470) : dice.Real(333, 337);
    const Shape lamp = Tiles({1, 2, 1}, dice.Real(76, 84));
    const int cord = dice.Count(1, 3);
    const bool highFirst = dice.Chance();
    Shape all;
    for (int i = 0; i < lamps; ++i) {
        // The outer lamps go one way and the inner ones the other; `highFirst` picks which.
        const bool high = (i == 0 || i == lamps - 1) == highFirst;
        const Shape chain = Line(cord, {0, -230.f / cord}).At(0, 235);
        const Shape hung = chain + lamp.At(0, -95);
        all += (high ? hung.UpsideDown() : hung).At(pitch * i, 0);
    }
    return all;
}

Shape Moon(Dice& dice) {
    const int cards = dice.Count(3, 6) * 2 + 1;
    const float radius = dice.Real(300, 420);
    const float half = dice.Real(70, 88);
    const Shape rim = Arc(cards, radius, -half, half).Woven();
    const Shape belly = Arc(dice.Count(1, 3) * 2 + 1, radius - 85, -half / 2, half / 2).MiddleOnTop();
    // A lean of 35 is no quarter turn, so Paired makes two crossed cards even at the origin.
    const Shape star = One(0, 0, 35).Paired() + One(0, 0);
    // Flipping the arcs and lifting them by `radius` puts the rim's lowest card at 0, and the
    // star's height is counted from there.
    return (belly + rim).UpsideDown().At(0, radius) + star.At(0, dice.Real(390, 450));
}

}  // namespace

// The functions above are local to this file, so a figure reaches callers only through its entry
// here.
std::vector<Family> ThingFamilies() {
    return {{"heart", Heart},       {"crown", Crown},   {"ship", Ship},         {"anchor", Anchor},
            {"swords", Swords},     {"scales", Scales}, {"goblet", Goblet},     {"ribbon", Ribbon},
            {"windmill", Windmill}, {"lyre", Lyre},     {"lanterns", Lanterns}, {"moon", Moon}};
}

}  // namespace levelgen
