// Birds, beasts and insects.

#include "shapes/families.h"

namespace levelgen {

namespace {

// Both upper rows share their count and reach, so they end almost one above the other: at 400 and
// 390 for a reach of 400. The body is added after Paired(), so it isn't doubled.
Shape Butterfly(Dice& dice) {
    const int veins = dice.Count(2, 6);
    const float reach = dice.Real(400, 560);
    const Shape edge = Curve(veins, {150, 130}, {reach * 0.6f, 250}, {reach, 235});
    const Shape fore = Curve(veins, {165, 30}, {reach * 0.7f, 20}, {reach - 10, 55});
    const Shape hind = Arc(dice.Count(2, 6), dice.Real(170, 210), 105, dice.Real(140, 165)).At(170, -70).Reversed();
    return (hind + fore + edge).Paired() + Pillar(dice.Count(3, 7), dice.Real(58, 82)).EndsOnTop();
}

Shape Eagle(Dice& dice) {
    const int feathers = dice.Count(4, 10);
    const float reach = dice.Real(430, 545);
    const float lift = dice.Real(120, 220);
    const Shape wing = Curve(feathers, {130, 40}, {reach * 0.6f, lift * 0.4f}, {reach, lift}, dice.Real(75, 100));
    // This row is two feathers shorter; as the wing has at least 4, it still gets 2.
    const Shape under = dice.Count(0, 1) == 1
                            ? Curve(feathers - 2, {170, -65}, {reach * 0.6f, -70}, {reach - 20, lift - 125}, 80)
                            : Shape();
    const Shape tail = Fan(dice.Count(1, 2) * 2 + 1, 17, 170).EndsOnTop().UpsideDown().At(0, -235);
    return tail + (under + wing).Paired() + Line(3, {0, dice.Real(115, 135)}).At(0, -60);
}

Shape Peacock(Dice& dice) {
    const int plumes = dice.Count(5, 9);
    const float radius = dice.Real(370, 440);
    const float half = dice.Real(62, 88);
    // The angle from one plume to the next. Five plumes with a half of 80 give 40, so the inner
    // row of four runs from -60 to 60 and fills the gaps. At least 5 plumes keep the divisor above
    // zero.
    const float step = 2 * half / (plumes - 1);
    Shape tail = Arc(plumes - 1, radius - 115, step / 2 - half, half - step / 2).EndsOnTop();
    if (dice.Count(0, 1) == 1) {
        tail += Arc(plumes - 1, radius + 40, step / 2 - half, half - step / 2);
    }
    tail += Arc(plumes, radius, -half, half);
    return tail + One(55, -5, 24).Paired() + Line(2, {0, 95}).At(0, 0);
}

Shape Owl(Dice& dice) {
    const float eye = dice.Real(88, 100);
    // Placed from the eye, so the two keep their distance: an eye at 88 puts the ear at 163.
    const Shape ear = One(eye + 75, 215, dice.Real(25, 40));
    const int feathers = dice.Count(3, 13);
    const float reach = dice.Real(420, 560);
    const Shape wing = Curve(feathers, {300, -170}, {reach - 30, -150}, {reach, dice.Real(60, 200)}, 70);
    const Shape breast = Tiles({2, 1, 2, 1}, dice.Real(76, 80)).At(0, -120);
    return wing.Paired() + breast + (ear + One(eye, 195)).Paired();
}

Shape Crab(Dice& dice) {
    const int joints = dice.Count(1, 3);
    const float reach = dice.Real(400, 490);
    const Shape arm = Curve(joints, {250, 0}, {reach, -10}, {reach, 100});
    // Sits 122 above the arm's end, and so follows it as the reach changes.
    const Shape claw = (One(-55, 0, -22) + One(55, 0, 22)).Piled(dice.Count(1, 2), {0, -40}).At(reach, 222);
    const int legs = dice.Count(2, 4);
    const Shape feet = Arc(legs, dice.Real(300, 350), 112, 145).At(60, 40);
    const Shape shell = Tiles(dice.Count(0, 1) == 1 ? std::vector{2, 3, 2} : std::vector{1, 2, 1}, dice.Real(76, 120));
    return (feet + arm + claw).Paired() + shell.Reversed().At(0, -20);
}

Shape Fish(Dice& dice) {
    const int girth = dice.Count(3, 4);
    const float step = dice.Real(113, 135);
    const std::vector<int> scales = girth == 3 ? std::vector{1, 2, 3, 2, 1} : std::vector{1, 2, 3, 4, 3, 2, 1};
    const Shape body = Tiles(scales, step).Turned(90).EndsOnTop();
    // How far the outer rows of the body lie from its middle. The five rows for a girth of 3 reach
    // two steps either way: a step of 120 gives 240, and the tail goes to 445.
    const float root = step * (girth - 1);
    const Shape tail = Fan(dice.Count(3, 7), dice.Real(14, 22), 240).EndsOnTop().Turned(90).At(root + 205, 0);
    const Shape bubbles = Line(dice.Count(0, 3), {-12, 60}).At(-root - 130, 215 - 60.f * 2 + 110).Reversed();
    // Only the slimmer body gets bubbles, and their count may still be 0.
    const Shape fish = tail + body + (girth == 3 ? bubbles.At(-110, -150) : Shape());
    return dice.Chance() ? fish : fish.Mirrored();
}

Shape Turtle(Dice& dice) {
    // The offset comes before the turn, so the line swings round the middle instead of tilting on
    // the spot.
    const Shape flipper = Line(dice.Count(1, 3), {0, 50}).At(0, dice.Real(270, 300)).Turned(dice.Real(52, 62));
    const Shape shell = dice.Count(0, 1) == 1 ? Pattern({".1", "0.1", ".1"}, 116) + Pattern({"2", "", "2"}, 60)
                                              : Pattern({".1", "0.1", ".1"}, 116);
    return flipper.Paired() + flipper.Paired().UpsideDown() + One(0, -235) + shell + One(0, 240);
}

Shape Spider(Dice& dice) {
    const int joints = dice.Count(2, 7);
    // Grows with the joints, so that longer legs don't crowd their cards: 2 joints give 314 to
    // 362, 7 give 524 to 692.
    const float reach = 230 + joints * dice.Real(42, 66);
    const Shape front = Curve(joints, {170, 120}, {reach * 0.65f, dice.Real(240, 300)}, {reach - 30, 235});
    const Shape middle = Curve(joints, {200, 0}, {reach * 0.7f, 0}, {reach, 0});
    const Shape body = Pillar(dice.Count(3, 5), dice.Real(78, 118)).EndsOnTop();
    return (middle + front + front.UpsideDown()).Paired() + body;
}

Shape Stag(Dice& dice) {
    const int beam = dice.Count(3, 10);
    const float reach = dice.Real(470, 570);
    const Shape antler = Curve(beam, {150, 0}, {reach, dice.Real(-30, 10)}, {reach, 235});
    const Shape tines = Line(dice.Count(1, 4), {0, 36}).Turned(dice.Real(0, 12)).At(reach * 0.42f, 120);
    const Shape ears = Line(dice.Count(1, 4), {48, -8}, 100).At(150, -195);
    const int head = dice.Count(3, 5);
    // The head spans 260 whatever its count: 3 cards stand 130 apart, 5 stand 65. A count of 1
    // would divide by zero.
    return (ears + antler + tines).Paired() + Line(head, {0, -260.f / (head - 1)}).At(0, 25);
}

Shape Swans(Dice& dice) {
    const int neck = dice.Count(3, 8);
    // All parts are placed from x, so a swan shifts as a whole: at 230 the neck ends at 220 and
    // the head sits at 145.
    const float x = dice.Real(230, 270);
    const Shape throat = Curve(neck, {x - 70, -140}, {x + 70, 90}, {x - 10, 205});
    const Shape head = One(x - 85, 215, dice.Real(40, 60));
    const int plumes = dice.Count(3, 8);
    const Shape wing = Arc(plumes, dice.Real(170, 200), 28, dice.Real(84, 96)).EndsOnTop().At(x + 110, -225);
    const Shape belly = Line(dice.Count(1, 3), {70, 0}, 90).At(x - 50, -255);
    return (belly + wing + throat + head).Paired();
}

Shape Serpent(Dice& dice) {
    const int coil = dice.Count(5, 9);
    const float tail = dice.Real(540, 580);
    // Integer division: an inner coil of 5 gives 3 here, one of 9 gives 5.
    const Shape outer = Curve(coil / 2 + 1, {tail - 130, 235}, {tail, 170}, {tail, -dice.Real(90, 220)});
    const Shape inner = Curve(coil, {tail - 230, 255}, {165, 220}, {135, -190}).Reversed();
    const Shape eggs = Line(dice.Count(1, 5), {0, -42}).At(tail * 0.63f, -60);
    return ((inner + outer + eggs).Paired() + One(0, -265, 90)).UpsideDown(dice.Chance());
}

Shape Dragonfly(Dice& dice) {
    const int length = dice.Count(2, 9);
    const float step = dice.Real(44, 84);
    const Shape wing = Line(length, {0, step}).At(0, dice.Real(150, 210));
    const Shape fore = wing.Turned(dice.Real(76, 84)).At(0, 130);
    const Shape hind = wing.Turned(dice.Real(98, 112)).At(0, -10);
    const int rings = dice.Count(4, 7);
    // The rings share a length of 470, so 4 of them stand about 157 apart and 7 about 78.
    return (hind + fore).Paired() + Pillar(rings, 470.f / (rings - 1)).EndsOnTop();
}

Shape Jellyfish(Dice& dice) {
    const int dome = dice.Count(2, 4) * 2 + 1;
    const float radius = 60.f * dome + dice.Real(0, 120);
    // A length divided by the radius is an angle in radians: 100 on a radius of 500 is 0.2, or
    // about 11.5 degrees. The cards thus stay 84 to 112 apart along the arc, however wide the bell
    // is.
    const Shape bell = Fan(dome, engine::Degrees(dice.Real(84, 112) / radius), radius).Woven().At(0, 235);
    const int length = dice.Count(2, 4);
    const float drop = dice.Real(56, 82);
    const float sway = dice.Real(3, 8);
    Shape arms;
    // A dome of 5 or 7 gets arms 0 and 1, one of 9 also arm 2. Arm 0 has no sway.
    for (int arm = 0; arm <= dome / 4; ++arm) {
        arms += Line(length, {arm * sway * 2.4f, -drop}, 0, -sway * arm).At(arm * 178.f, 70.f * length - 300);
    }
    return arms.Paired() + bell;
}

}  // namespace

// The functions above can't be named from other files, so a shape is on offer only through its row
// here.
std::vector<Family> AnimalFamilies() {
    return {{"butterfly", Butterfly}, {"eagle", Eagle}, {"peacock", Peacock}, {"owl", Owl},
            {"crab", Crab},           {"fish", Fish},   {"turtle", Turtle},   {"spider", Spider},
            {"stag", Stag},           {"swans", Swans}, {"serpent", Serpent}, {"dragonfly", Dragonfly},
            {"jellyfish", Jellyfish}};
}

}  // namespace levelgen
