// Birds, beasts and insects.

#include "shapes/families.h"

namespace levelgen {

namespace {

Shape Butterfly(Dice& dice) {
    const int veins = dice.Count(3, 5);
    const float radius = dice.Real(300, 400);
    const int depth = dice.Count(1, 2);
    const float top = dice.Real(42, 56);
    const Shape fore = Arc(veins, radius, top, dice.Real(80, 90)).Woven();
    const Shape hind = Arc(dice.Count(2, 4), radius * 0.75f, 118, dice.Real(138, 150));
    const Shape root = depth == 2 ? Arc(2, radius - 130, top + 6, 82) : Arc(1, radius - 140, 66, 66);
    const Shape tips = depth == 2 ? Arc(veins - 1, radius + 95, top + 12, 82) : Shape();
    return (root + tips + hind + fore).Paired() + Pillar(dice.Count(3, 5), dice.Real(76, 90)).EndsOnTop();
}

Shape Eagle(Dice& dice) {
    const int feathers = dice.Count(4, 8);
    const float reach = dice.Real(430, 545);
    const float lift = dice.Real(120, 220);
    const Shape wing = Curve(feathers, {130, 40}, {reach * 0.6f, lift * 0.4f}, {reach, lift}, dice.Real(75, 100));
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
    const float step = 2 * half / (plumes - 1);
    Shape tail = Arc(plumes - 1, radius - 115, step / 2 - half, half - step / 2).EndsOnTop();
    if (dice.Count(0, 1) == 1) {
        tail += Arc(plumes - 1, radius + 40, step / 2 - half, half - step / 2);
    }
    tail += Arc(plumes, radius, -half, half);
    return tail + One(55, -5, 24).Paired() + Line(2, {0, 95}).At(0, 0);
}

Shape Owl(Dice& dice) {
    const float eye = dice.Real(92, 110);
    const Shape ears = One(eye + 85, 225, dice.Real(25, 40));
    const Shape eyes = One(eye, 170).Piled(dice.Count(1, 2), {0, 40});
    const int feathers = dice.Count(2, 5);
    const float spread = dice.Real(250, 190 + 70.f * feathers);
    const Shape wing = Curve(feathers, {215, 0}, {spread, -20}, {spread + 20, -190}, dice.Real(0, 20));
    const Shape breast = Tiles(dice.Count(0, 1) == 1 ? std::vector{2, 3, 2} : std::vector{1, 2, 1}, 80).At(0, -155);
    return (wing + ears).Paired() + breast + One(0, 70) + eyes.Paired();
}

Shape Crab(Dice& dice) {
    const int joints = dice.Count(1, 3);
    const float reach = dice.Real(400, 490);
    const Shape arm = Curve(joints, {250, 0}, {reach, -10}, {reach, 100});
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
    const float root = step * (girth - 1);
    const Shape tail = Fan(dice.Count(3, 7), dice.Real(14, 22), 240).EndsOnTop().Turned(90).At(root + 205, 0);
    const Shape bubbles = Line(dice.Count(0, 3), {-12, 60}).At(-root - 130, 215 - 60.f * 2 + 110).Reversed();
    const Shape fish = tail + body + (girth == 3 ? bubbles.At(-110, -150) : Shape());
    return dice.Chance() ? fish : fish.Mirrored();
}

Shape Turtle(Dice& dice) {
    const Shape flipper = Line(dice.Count(1, 3), {0, 50}).At(0, dice.Real(270, 300)).Turned(dice.Real(52, 62));
    const Shape shell = dice.Count(0, 1) == 1 ? Pattern({".1", "0.1", ".1"}, 116) + Pattern({"2", "", "2"}, 60)
                                              : Pattern({".1", "0.1", ".1"}, 116);
    return flipper.Paired() + flipper.Paired().UpsideDown() + One(0, -235) + shell + One(0, 240);
}

Shape Spider(Dice& dice) {
    const int joints = dice.Count(2, 5);
    const float reach = 230 + joints * dice.Real(52, 66);
    const Shape front = Curve(joints, {170, 120}, {reach * 0.65f, dice.Real(240, 300)}, {reach - 30, 235});
    const Shape middle = Curve(joints, {200, 0}, {reach * 0.7f, 0}, {reach, 0});
    const Shape body = Pillar(dice.Count(3, 5), dice.Real(78, 118)).EndsOnTop();
    return (middle + front + front.UpsideDown()).Paired() + body;
}

Shape Stag(Dice& dice) {
    const int beam = dice.Count(3, 6);
    const float reach = 250 + beam * dice.Real(42, 54);
    const Shape antler = Curve(beam, {130, 20}, {reach, dice.Real(-10, 50)}, {reach, 225});
    const Shape tines = Line(dice.Count(1, 3), {0, 40}).Turned(-8).At(reach * 0.46f, 150);
    const Shape ears = Line(dice.Count(1, 3), {48, -14}, 106).At(185, -155);
    const Shape head = Tiles({2, 1, 1}, dice.Real(76, 84), 110).At(0, -150);
    return (ears + antler + tines).Paired() + head;
}

Shape Swans(Dice& dice) {
    const int neck = dice.Count(3, 5);
    const float x = dice.Real(215, 260);
    const Shape throat = Curve(neck, {x - 70, -140}, {x + 70, 90}, {x - 10, 205});
    const Shape head = One(x - 105, 215, dice.Real(40, 60));
    const int plumes = dice.Count(3, 7);
    const Shape wing = Arc(plumes, dice.Real(170, 200), 28, dice.Real(84, 96)).EndsOnTop().At(x + 110, -225);
    const Shape belly = Line(dice.Count(1, 3), {70, 0}, 90).At(x - 50, -255);
    return (belly + wing + throat + head).Paired();
}

Shape Serpent(Dice& dice) {
    const int coil = dice.Count(5, 11);
    const float radius = dice.Real(170, 215);
    const Shape hump = Arc(coil, radius, -78, 78).Woven();
    const float shift = radius * 2 + dice.Real(-5, 25);
    const float y = dice.Real(0, 25);
    const Shape snake = hump.At(shift, y).Paired() + hump.UpsideDown().At(0, -y);
    const Shape eggs = Line(dice.Count(1, 4), {0, -42}).At(shift, -110).Paired();
    return (snake + eggs + Line(dice.Count(1, 3), {0, -45}).At(0, 230)).UpsideDown(dice.Chance());
}

Shape Dragonfly(Dice& dice) {
    const int length = dice.Count(2, 7);
    const float step = dice.Real(58, 84);
    const Shape wing = Line(length, {0, step}).At(0, dice.Real(150, 210));
    const Shape fore = wing.Turned(dice.Real(76, 84)).At(0, 130);
    const Shape hind = wing.Turned(dice.Real(98, 112)).At(0, -10);
    const int rings = dice.Count(4, 7);
    return (hind + fore).Paired() + Pillar(rings, 470.f / (rings - 1)).EndsOnTop();
}

Shape Jellyfish(Dice& dice) {
    const int dome = dice.Count(2, 4) * 2 + 1;
    const float radius = 60.f * dome + dice.Real(0, 120);
    const Shape bell = Fan(dome, engine::Degrees(dice.Real(84, 112) / radius), radius).Woven().At(0, 235);
    const int length = dice.Count(2, 4);
    const float drop = dice.Real(56, 82);
    const float sway = dice.Real(3, 8);
    Shape arms;
    for (int arm = 0; arm <= dome / 4; ++arm) {
        arms += Line(length, {arm * sway * 2.4f, -drop}, 0, -sway * arm).At(arm * 178.f, 70.f * length - 300);
    }
    return arms.Paired() + bell;
}

}  // namespace

std::vector<Family> AnimalFamilies() {
    return {{"butterfly", Butterfly}, {"eagle", Eagle}, {"peacock", Peacock}, {"owl", Owl},
            {"crab", Crab},           {"fish", Fish},   {"turtle", Turtle},   {"spider", Spider},
            {"stag", Stag},           {"swans", Swans}, {"serpent", Serpent}, {"dragonfly", Dragonfly},
            {"jellyfish", Jellyfish}};
}

}  // namespace levelgen
