// Fans, rings, waves and spirals.

#include "shapes/families.h"

namespace levelgen {

namespace {

Shape GrandFan(Dice& dice) {
    const int ribs = dice.Count(5, 8);
    const float radius = dice.Real(560, 800);
    const float step = engine::Degrees(dice.Real(182, 200) / radius);
    const int rows = dice.Count(2, 4);
    const float drop = dice.Real(70, 125);
    Shape fan;
    for (int row = 0; row < rows; ++row) {
        fan += Fan(ribs - row, step, radius - drop * row).At(0, -drop * row);
    }
    return fan.Reversed(dice.Chance(0.7f));
}

Shape Hands(Dice& dice) {
    const int cards = dice.Count(3, 7);
    const float step = dice.Real(11, 20);
    const Shape hand = Fan(cards, step, dice.Real(150, 230)).EndsOnTop();
    const float x = dice.Real(400, 470);
    const float lean = dice.Real(0, 14);
    switch (dice.Count(0, 2)) {
    case 0:
        return hand.Turned(lean).At(x, -60).Paired() + hand.At(0, 110);
    case 1:
        return hand.At(x, 180).Paired() + hand.At(0, 180) + hand.At(x / 2, -140).Paired();
    default:
        return (hand.At(x, 200) + hand.UpsideDown().At(x, -200)).Paired() + hand.At(0, 200) +
               hand.UpsideDown().At(0, -200);
    }
}

Shape Sunrise(Dice& dice) {
    const int rays = dice.Count(5, 7);
    const float half = dice.Real(68, 90);
    const float radius = dice.Real(330, 400);
    const int depth = dice.Count(2, 4);
    const float trail = dice.Real(36, 56);
    const Shape sun = Fan(dice.Count(1, 2) * 2 + 1, 28, 70).MiddleOnTop().At(0, 40);
    return Arc(rays, radius - depth * 10, -half, half).Piled(depth, {0, trail}) + sun;
}

Shape Rainbow(Dice& dice) {
    const int outer = dice.Count(4, 7) * 2 + 1;
    const float radius = dice.Real(480, 560);
    const float half = dice.Real(56, 76);
    Shape bow = Arc(outer, radius, -half, half).Woven();
    if (const int inner = dice.Count(1, 4) * 2 + 1; inner > 3) {
        bow += Arc(inner, radius - 240, -half, half).EndsOnTop(dice.Chance());
    } else {
        bow += Tiles({1, 2}, 100).At(0, radius - 330);
    }
    return (outer > 13 ? Arc(outer / 2, radius + 45, -half * 6 / 7, half * 6 / 7) + bow : bow);
}

Shape Wreath(Dice& dice) {
    const int leaves = dice.Count(5, 8) * 2;
    const float width = dice.Real(240, leaves * 33.f);
    const Shape ring = Ring(leaves, {width, dice.Real(228, 240)}).Woven();
    const int heart = dice.Count(0, 2);
    return ring + (width < 400 ? Pillar(1, 0) : heart == 2 ? Row(5, 84).Woven() : Row(3, 90).EndsOnTop());
}

Shape TwinRings(Dice& dice) {
    const int cards = dice.Count(3, 5) * 2;
    const float radius = dice.Real(150, 215);
    const Shape ring = Ring(cards, {radius, radius}, dice.Chance() ? 0 : 360.f / cards).Woven();
    const Shape full = dice.Count(0, 1) == 1 ? ring + One(0, 0) : ring;
    const Shape clasp = Pillar(dice.Count(1, 5), dice.Real(78, 120));
    return full.At(radius + dice.Real(130, 215), 0).Paired() + clasp.EndsOnTop();
}

Shape Pinwheel(Dice& dice) {
    const int blades = dice.Count(4, 6);
    const int length = dice.Count(2, 4);
    const float radius = dice.Real(195, 232);
    const float sweep = dice.Real(10, 20) * (length - 1);
    const Shape wheel = Arc(length, radius, 0, sweep, dice.Real(0, 25)).Around(blades) + One(0, 0);
    return dice.Count(0, 2) == 2 ? wheel.At(dice.Real(335, 345), 0).Paired() : wheel;
}

Shape Scrolls(Dice& dice) {
    const int cards = dice.Count(6, 13);
    const float turn = dice.Real(250, 330);
    const float inner = dice.Real(110, 150);
    Shape scroll;
    for (int i = 0; i < cards; ++i) {
        const float share = static_cast<float>(i) / (cards - 1);
        scroll += Arc(1, engine::Lerp(245, inner, share), -130 + turn * share, -130 + turn * share);
    }
    const int clasp = dice.Count(1, 5);
    const Shape pair = (dice.Chance() ? scroll.EndsOnTop() : scroll.Woven()).At(dice.Real(340, 400), 0).Paired();
    return (pair + Pillar(clasp, 118).EndsOnTop()).UpsideDown(dice.Chance());
}

Shape Waves(Dice& dice) {
    const int half = dice.Count(4, 6);
    const float step = dice.Real(85, 98);
    const int rows = dice.Count(2, 3);
    const float height = dice.Real(35, 70);
    const float period = dice.Chance() ? 4 : 6;
    Shape wave;
    for (int i = -half; i <= half; ++i) {
        const float phase = 2 * engine::kPi * i / period;
        wave += One(step * i, height * std::cos(phase));
    }
    Shape sea;
    for (int row = 0; row < rows; ++row) {
        sea += wave.Woven().At(0, rows == 2 ? -(235 + height * 1.3f) * row : -165.f * row);
    }
    return sea;
}

Shape Garland(Dice& dice) {
    const int beads = dice.Count(2, 4) * 2 + 1;
    const float width = dice.Real(430, 560);
    const float sag = dice.Real(180, 300);
    const Shape swag = Curve(beads, {95, 200}, {width / 2 + 48, 200 - sag}, {width, 200}, 90).Woven();
    const int drops = dice.Count(2, 5);
    const Shape pendant = Fan(dice.Count(1, 5), 20, 150).EndsOnTop().UpsideDown();
    const Shape tassel = Line(drops, {0, -dice.Real(58, 80)}).At(0, 70 * drops - 370);
    return (swag + pendant.At(width / 2 + 100, -225)).Paired() + tassel;
}

Shape Eye(Dice& dice) {
    const int lashes = dice.Count(3, 6) * 2 + 1;
    const float width = dice.Real(330, 540);
    const float corner = dice.Real(95, 140);
    const Shape lid = Curve(lashes, {-width, corner}, {0, 480 - corner}, {width, corner}, 90).Woven();
    const int iris = dice.Count(0, 2) * 2 + 1;
    return lid + lid.UpsideDown() + Row(iris, dice.Real(45, 58)).MiddleOnTop();
}

Shape Compass(Dice& dice) {
    const int reach = dice.Count(2, 6);
    const float step = dice.Real(58, 82);
    const int corner = dice.Count(1, 4);
    const float bearing = dice.Real(48, 58);
    const Shape east = Line(reach, {step, 0}, 90).At(dice.Real(200, 240), 0);
    const Shape diagonal = Line(corner, {0, 42}).At(0, dice.Real(250, 290)).Turned(bearing);
    const Shape north = Line(dice.Count(1, 2), {0, -110}).At(0, 240).Reversed();
    const Shape upper = diagonal.Paired() + north;
    return One(0, 0) + upper + upper.UpsideDown() + east.Paired();
}

Shape Shells(Dice& dice) {
    const int ribs = dice.Count(3, 7);
    const float step = dice.Real(100, 130) / ribs;
    const float radius = dice.Real(170, 215);
    const Shape lip = Fan(ribs, step, radius).Woven();
    const Shape hinge = Fan(dice.Count(1, 3), 26, 90).MiddleOnTop().At(0, -dice.Real(100, 135));
    const Shape shell = hinge + lip;
    if (dice.Chance()) {
        return shell.Turned(90).At(dice.Real(430, 540), 0).Paired() + Tiles({1, 2, 1}, 130);
    }
    return shell.At(dice.Real(390, 440), 200).Paired() + shell.UpsideDown().At(0, -200);
}

Shape Braid(Dice& dice) {
    const int links = dice.Count(3, 7);
    const float step = dice.Real(150, 200);
    const float lean = dice.Real(22, 45);
    const int depth = dice.Count(2, 3);
    const float y = dice.Real(125, 150);
    const Shape strand = Line(links, {step, 0}, lean).Piled(depth, {0, -dice.Real(38, 55)}).At(0, y + 25 * depth);
    return strand + strand.UpsideDown();
}

}  // namespace

std::vector<Family> OrnamentFamilies() {
    return {{"grand fan", GrandFan}, {"hands", Hands},          {"sunrise", Sunrise},   {"rainbow", Rainbow},
            {"wreath", Wreath},      {"twin rings", TwinRings}, {"pinwheel", Pinwheel}, {"scrolls", Scrolls},
            {"waves", Waves},        {"garland", Garland},      {"eye", Eye},           {"compass", Compass},
            {"shells", Shells},      {"braid", Braid}};
}

Shape DrawFlank(Dice& dice) {
    const int cards = dice.Count(2, 7);
    const float drop = dice.Real(50, 82);
    const float bow = dice.Real(380, 700);
    switch (dice.Int(0, 9)) {
    case 0:
        return Pillar(cards, drop);
    case 1:
        return Pillar(cards | 1, drop).EndsOnTop();
    case 2:
        return Tiles({1, 2, 1}, drop + 65);
    case 3:
        return Tiles(cards < 5 ? std::vector{1, 2} : std::vector{2, 1, 2}, drop + 65);
    case 4:
        return Fan(cards, drop / 4, 130).EndsOnTop();
    case 5:  // a bracket round the figure
        return Fan(cards | 1, drop * 60 / bow, bow).EndsOnTop().Turned(90);
    case 6:  // a horn
        return Arc(cards, bow, 90 - drop * 28 * (cards - 1) / bow, 90 + drop * 28 * (cards - 1) / bow, 90);
    case 7:  // a pile in either corner
        return Line(cards / 2 + 1, {drop / 2, 0}, 0, 7).At(0, 170) +
               Line(cards / 2 + 1, {drop / 2, 0}, 0, -7).At(0, -170);
    case 8:
        return Line(cards, {drop / 4, -drop}, -14);
    default:
        return Tiles({1, 2, 1, 2, 1}, 118).Reversed(dice.Chance());
    }
}

}  // namespace levelgen
