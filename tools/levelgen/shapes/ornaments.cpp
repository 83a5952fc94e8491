// Fans, rings, waves and spirals.

#include "shapes/families.h"

namespace levelgen {

namespace {

Shape GrandFan(Dice& dice) {
    const int ribs = dice.Count(5, 8);
    const float radius = dice.Real(560, 800);
    // The dice give the distance between ribs along the rim, and dividing by the radius turns it
    // into an angle: 190 units at a radius of 700 are about 15.6 degrees.
    const float step = engine::Degrees(dice.Real(182, 200) / radius);
    const int rows = dice.Count(2, 4);
    const float drop = dice.Real(70, 125);
    Shape fan;
    for (int row = 0; row < rows; ++row) {
        // The radius shrinks by as much as the row moves down, which keeps one pivot for all rows.
        // With one rib fewer at the same step, the cards of each row stand in the gaps of the row
        // before.
        fan += Fan(ribs - row, step, radius - drop * row).At(0, -drop * row);
    }
    return fan.Reversed(dice.Chance(0.7f));
}

Shape Hands(Dice& dice) {
    const int cards = dice.Count(3, 7);
    const Shape held = Fan(cards, dice.Real(36, 56) / cards, dice.Real(150, 210));
    const Shape middle = Fan(cards | 1, dice.Real(36, 56) / cards, 170).MiddleOnTop();
    const float x = dice.Real(420, 480);
    switch (dice.Count(0, 2)) {
    case 0:
        return held.Turned(dice.Real(0, 14)).At(x, -60).Paired() + middle.At(0, 110);
    case 1:
        return (held.At(x, 180) + held.At(x / 2, -140)).Paired() + middle.At(0, 180);
    default:
        const Shape upper = (held.At(x, 0).Paired() + middle).At(0, dice.Real(170, 215));
        return upper + upper.UpsideDown();
    }
}

Shape Sunrise(Dice& dice) {
    const int rays = dice.Count(5, 7);
    const float half = dice.Real(74, 96);
    const float radius = dice.Real(330, 400);
    const int depth = dice.Count(2, 6);
    const float trail = dice.Real(24, 56);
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
    // Only a bow of 15 cards gets the extra arc, which is laid first. Its 14 gaps are each a
    // seventh of `half`, so 7 cards over six sevenths of the spread stand at the angles of every
    // other card: with `half` 70, at -60, -40 and so on up to 60.
    return (outer > 13 ? Arc(outer / 2, radius + 45, -half * 6 / 7, half * 6 / 7) + bow : bow);
}

Shape Wreath(Dice& dice) {
    const int leaves = dice.Count(5, 8) * 2;
    const float width = dice.Real(240, leaves * 33.f);
    const Shape ring = Ring(leaves, {width, dice.Real(228, 240)}).Woven();
    const int heart = dice.Count(0, 2);
    // Rings of 10 or 12 leaves stay narrower than 400 (12 * 33 = 396), so they get a single card
    // at the heart.
    return ring + (width < 400 ? Pillar(1, 0) : heart == 2 ? Row(5, 84).Woven() : Row(3, 90).EndsOnTop());
}

Shape TwinRings(Dice& dice) {
    const int cards = dice.Count(3, 5) * 2;
    const float radius = dice.Real(150, 215);
    // A phase of one whole step leaves the cards in the same places; only the laying begins one
    // place further on.
    const Shape ring = Ring(cards, {radius, radius}, dice.Chance() ? 0 : 360.f / cards).Woven();
    const Shape full = dice.Count(0, 1) == 1 ? ring + One(0, 0) : ring;
    const Shape clasp = Pillar(dice.Count(1, 5), dice.Real(78, 120));
    return full.At(radius + dice.Real(130, 215), 0).Paired() + clasp.EndsOnTop();
}

Shape Whirlpool(Dice& dice) {
    const int length = dice.Count(3, 7);
    const float eye = dice.Real(90, 98);
    const float turn = dice.Real(315, 345);
    const float reach = dice.Real(550, 585);
    const Shape inner = Curve(length, {dice.Real(0, 60), eye}, {turn + 20, eye}, {turn, -100});
    const Shape bend = Curve(length - 1, {turn - 45, -185}, {turn - 130, -265}, {20, -266});
    const Shape outer = Curve(length + 2, {-80, -266}, {-reach - 10, -262}, {-reach, dice.Real(20, 200)});
    const Shape whirl = (inner.Reversed() + bend.Reversed() + outer).Around(2);
    return dice.Chance() ? whirl : whirl.Mirrored();
}

Shape Moths(Dice& dice) {
    const int layers = dice.Count(1, 2);
    // The last layer ends up 40 to 48 from the axis, however many there are. With two, the first
    // is laid 22 further out, beneath it.
    const Shape wings = Line(layers, {-22, 0}, dice.Real(16, 24), -9).At(22.f * layers + dice.Real(18, 26), 0);
    const Shape moth = wings.Paired() + One(0, 0).Piled(dice.Count(1, 2), {0, -30});
    const int across = dice.Count(3, 4);
    const float pitch = across == 4 ? dice.Real(325, 345) : dice.Real(350, 480);
    const float y = dice.Real(150, 200);
    const Shape places = Row(across, pitch).At(0, y) + Row(across - dice.Int(0, 1), pitch).At(0, -y);
    Shape swarm;
    for (const Pose& place : places.Poses()) {
        swarm += moth.At(place.at.x, place.at.y);
    }
    return swarm.UpsideDown(dice.Chance());
}

Shape Scrolls(Dice& dice) {
    const int cards = dice.Count(6, 18);
    const float turn = dice.Real(250, 330);
    const float inner = dice.Real(110, 150);
    Shape scroll;
    for (int i = 0; i < cards; ++i) {
        const float share = static_cast<float>(i) / (cards - 1);
        // An arc of one card, with its own radius and bearing each time, makes the spiral. With
        // `turn` 290 it winds from a radius of 245 at -130 degrees to `inner` at 160.
        scroll += Arc(1, engine::Lerp(245, inner, share), -130 + turn * share, -130 + turn * share);
    }
    const int clasp = dice.Count(1, 5);
    const Shape pair = (dice.Chance() ? scroll.EndsOnTop() : scroll.Woven()).At(dice.Real(340, 400), 0).Paired();
    return (pair + Pillar(clasp, 118).EndsOnTop()).UpsideDown(dice.Chance());
}

Shape Waves(Dice& dice) {
    const int period = dice.Count(2, 4) * 2;
    const int half = period == 4 ? 2 * dice.Count(2, 3) : period * 3 / 2;
    const float step = dice.Real(470, 588) / half;
    const float height = dice.Real(35, 62);
    Shape wave;
    // From the crests down into the troughs.
    for (int down = 0; down <= period / 2; ++down) {
        for (int i = -half; i <= half; ++i) {
            // Picks the cards that are `down` places from the nearest crest. With a period of 4,
            // places 0 and 4 come in round 0, places 1 and 3 in round 1 and place 2 in round 2, so
            // each card is laid exactly once.
            if (std::abs(std::remainder(i, period)) == down) {
                wave += One(step * i, height * std::cos(2 * engine::kPi * i / period));
            }
        }
    }
    const Shape sea = wave.At(0, 235 - height);
    // The second wave either mirrors the first or repeats it in step. Both reach down to -235, as
    // far from the middle as the crests of `sea` reach up.
    return (sea + (dice.Chance() ? sea.UpsideDown() : wave.At(0, height - 235))).UpsideDown(dice.Chance());
}

Shape Garland(Dice& dice) {
    const int beads = dice.Count(2, 4) * 2 + 1;
    const float width = dice.Real(430, 560);
    const float sag = dice.Real(180, 300);
    const Shape swag = Curve(beads, {140, 200}, {width / 2 + 70, 200 - sag}, {width, 200}, 90).Woven();
    const int drops = dice.Count(2, 5);
    const Shape pendant = Fan(dice.Count(1, 5), 16, 150).UpsideDown();
    // A longer tassel starts higher, so that its lowest card stays near -300: at a spacing of 70
    // it is exactly there, with two drops as with five.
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
    const int reach = dice.Count(2, 7);
    const float step = dice.Real(44, 82);
    const int corner = dice.Count(1, 5);
    const float bearing = dice.Real(48, 58);
    const Shape east = Line(reach, {step, 0}, 90).At(dice.Real(200, 240), 0);
    // `At` has to come before `Turned`: the cards are placed above the middle and then swung round
    // it by `bearing`. The other way round, they would lean but stay above the middle.
    const Shape diagonal = Line(corner, {0, dice.Real(26, 42)}).At(0, dice.Real(250, 290)).Turned(bearing);
    const Shape north = Line(dice.Count(1, 2), {0, -110}).At(0, 240).Reversed();
    const Shape upper = diagonal.Paired() + north;
    // `east` is kept out of `upper` because it lies on the horizontal axis, where the upside-down
    // copy would lay it a second time in the same places.
    return One(0, 0) + upper + upper.UpsideDown() + east.Paired();
}

Shape Shells(Dice& dice) {
    const int ribs = dice.Count(2, 7) * 2 + 1;
    const Shape lip = Fan(ribs, dice.Real(75, 115) / ribs, dice.Real(190, 240)).MiddleOnTop();
    const Shape shell = lip + One(0, -dice.Real(215, 250));
    const Shape pearls = Pillar(dice.Count(1, 3) * 2 + 1, dice.Real(58, 80)).EndsOnTop();
    return shell.Turned(90).At(dice.Real(480, 555), 0).Paired() + pearls;
}

Shape Braid(Dice& dice) {
    const int links = dice.Int(2, 3);
    const float lean = dice.Real(14, 32);
    // Dividing by the cosine keeps leaning neighbours 170 apart, measured across their width. At
    // 32 degrees the step comes to about 200.
    const float step = 170 / std::cos(engine::Radians(lean));
    const int depth = dice.Count(2, 4);
    const Shape strand = Line(links, {step, 0}, lean).Piled(depth, {0, -dice.Real(110, 150) / depth});
    const Shape upper = strand.At(dice.Real(140, links == 2 ? 250 : 180), dice.Real(212, 225)).Paired();
    return upper + upper.UpsideDown();
}

}  // namespace

std::vector<Family> OrnamentFamilies() {
    return {{"grand fan", GrandFan}, {"hands", Hands},          {"sunrise", Sunrise},     {"rainbow", Rainbow},
            {"wreath", Wreath},      {"twin rings", TwinRings}, {"whirlpool", Whirlpool}, {"moths", Moths},
            {"scrolls", Scrolls},    {"waves", Waves},          {"garland", Garland},     {"eye", Eye},
            {"compass", Compass},    {"shells", Shells},        {"braid", Braid}};
}

// Draws the right-hand side alone. `WithFlanks` centres it, moves it out to the table's edge,
// slides it back in and adds the mirror image, so seven cards here make fourteen in the level.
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
        return Fan(cards, drop / 5, 130);
    case 5:  // a bracket round the figure
        return Fan(cards | 1, drop * 60 / bow, bow).EndsOnTop().Turned(90);
    case 6:  // a horn
        // Neighbours are `drop` * 56 / `bow` degrees apart. A radian is about 57.3 degrees, so
        // along the arc that is a little less than `drop`, whatever the radius.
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
