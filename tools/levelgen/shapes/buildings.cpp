// Figures of mostly upright cards: hills, walls and what is built of them.

#include "shapes/families.h"

namespace levelgen {

namespace {

/// A distance between rows at which the next but one is clear of the first.
float WideDrop(Dice& dice) {
    return dice.Real(113, 121);
}

/// A distance between rows at which three of them overlap.
float CloseDrop(Dice& dice) {
    return dice.Real(76, 80);
}

Shape Peaks(Dice& dice) {
    const float drop = WideDrop(dice);
    switch (dice.Count(0, 4)) {
    case 0:
        return Pattern({"...0", "..1.1", ".2.2.2"}, drop, dice.Real(kPitch, 200));
    case 1:
        return Pattern({"0", ".1...1", "2.2.2.2", ".3.3.3.3"}, drop);
    case 2:
        return dice.Chance() ? Pattern({"....0", "...1.1", "2.2.2.2", ".3.3.3.3"}, drop)
                             : Pattern({"0", ".1...1", "2.2.2.2", ".3.3.3.3", "..4...4"}, drop);
    case 3:
        return Pattern({"0...0", ".1.1.1", "2.2.2.2", ".3.3.3.3", "4.4.4.4"}, drop);
    default:
        return Pattern({"0", ".1...1", "2.2.2.2", ".3.3.3.3", "4.4.4.4", ".5.5.5.5"}, CloseDrop(dice) + 8);
    }
}

Shape Pyramid(Dice& dice) {
    const int rows = dice.Count(3, 7);
    // The closer drop keeps tall pyramids at much the same height: five rows span 452 to 484 units
    // between the outer centres, and seven span 456 to 480.
    return Peak(1, rows, rows > 5 ? CloseDrop(dice) : WideDrop(dice));
}

Shape Valley(Dice& dice) {
    const int steps = dice.Count(4, 7);
    const float drop = steps > 5 ? CloseDrop(dice) : WideDrop(dice);
    // The dice set the width of the whole slope, which its gaps then share, so more steps don't
    // make it wider. A single step would divide by zero.
    const float run = dice.Real(230, 320) / (steps - 1);
    const Shape slope = Line(steps, {run, drop}).Reversed(dice.Chance()).At(0, -drop * (steps - 1) / 2);
    const Shape bank = slope.At(dice.Real(255, 270), 0);
    const Shape foothill = Line(dice.Count(1, 4), {0, -55}).Reversed().At(585, -75);
    const Shape lake = Tiles(dice.Count(0, 1) == 1 ? std::vector{3, 2, 1} : std::vector{2, 1}, drop).Reversed();
    const Shape river = Line(dice.Count(1, 4), {0, -42}).At(0, -115);
    return (bank + foothill).Paired() + lake.At(0, 150) + river;
}

Shape Diamonds(Dice& dice) {
    const float drop = WideDrop(dice);
    const Shape small = Tiles({1, 2, 1}, dice.Real(115, 150));
    const Shape large = Tiles({1, 2, 3, 2, 1}, drop);
    const Shape cut = Pattern({"2", ".1", "0.2", ".1", "2"}, drop);
    const float apart = dice.Real(430, 490);
    switch (dice.Count(0, 3)) {
    case 0:
        return small.At(apart, -60).Paired() + small.At(0, 60);
    case 1:
        return dice.Chance() ? large : cut;
    case 2:
        return (dice.Chance() ? large : cut).At(apart - 90, 0).Paired() + Pillar(dice.Int(1, 4), drop);
    default:
        return Pattern({"0...0", ".1.1.1", "2.2.2.2", ".3.3.3", "4...4"}, drop, dice.Real(kPitch, 195));
    }
}

Shape Hourglass(Dice& dice) {
    const int width = dice.Count(3, 5);
    const float drop = width > 3 ? CloseDrop(dice) : WideDrop(dice);
    const int waist = width > 4 ? 2 : 1;
    // Lifts the rows so that the narrowest lands one drop above the waist. With a width of 4 and a
    // waist of 1, the rows of 4, 3 and 2 move up by two drops and come to lie three, two and one
    // drops up.
    const Shape upper = Peak(width, waist + 1, drop).At(0, drop * (width - waist + 1) / 2).Reversed();
    return (Row(waist) + upper + upper.UpsideDown()).Reversed(waist == 2 && dice.Chance(0.3f));
}

Shape Rampart(Dice& dice) {
    const int width = dice.Count(4, 8);
    const int rows = dice.Count(2, 4);
    const float drop = WideDrop(dice);
    std::vector<int> counts;
    for (int row = 0; row < rows; ++row) {
        counts.push_back(width - row % 2);
    }
    const int merlons = width % 2 == 0 ? width / 2 : (width - 1) / 2;
    // The merlons span one `kPitch` less than the wall's full rows, so the outer ones stand half a
    // pitch in from its ends. The least width of 4 gives two merlons; with one, this would divide
    // by zero.
    const float pitch = kPitch * (width - 2) / (merlons - 1);
    return Row(merlons, pitch).At(0, drop * (rows + 1) / 2) + Tiles(counts, drop);
}

Shape Organ(Dice& dice) {
    const int pipes = dice.Count(2, 3);
    const int tallest = dice.Count(4, 7);
    const float drop = dice.Real(58, 82);
    const float pitch = dice.Real(kPitch, 190);
    const bool hollow = dice.Chance(0.4f);
    Shape half;
    for (int pipe = 0; pipe <= pipes; ++pipe) {
        // Solid organs get shorter away from the middle and hollow ones towards it: with `tallest`
        // 6 and `pipes` 2, the lengths from the middle outwards are 6, 5, 4 or 4, 5, 6. The least
        // `tallest` has to stay above the most `pipes`, or the shortest pipe has no card left.
        half += Line(tallest - (hollow ? pipes - pipe : pipe), {0, drop}).Reversed().At(pipe * pitch, 0);
    }
    return half.Paired().UpsideDown(dice.Chance(0.3f));
}

Shape Castle(Dice& dice) {
    const float drop = WideDrop(dice);
    const int height = dice.Count(2, 4);
    const int wall = dice.Count(2, 4);
    const float x = kPitch * (wall + 1) / 2 + 45;
    const Shape shaft = Line(height, {0, -drop}).At(0, drop * (height - 1));
    const Shape tower = Row(2, dice.Real(kPitch, 172)).At(0, drop * height) + shaft;
    const Shape keep = wall < 3 ? Tiles({1, 2}, drop) : Tiles({wall - 2, wall - 1, wall}, drop);
    const Shape towers = tower.At(x + (height < 3 ? kPitch / 2 : 0), 0).Paired();
    // The keep moves up by half the span of its rows, which puts its lowest row at height 0, level
    // with the feet of the towers.
    return towers + keep.At(0, wall < 3 ? drop / 2 : drop);
}

Shape Bridge(Dice& dice) {
    const int span = dice.Count(3, 5) * 2 + 1;
    const float radius = dice.Real(520, 700);
    const float half = dice.Real(33, 42);
    const Shape arch = Arc(span, radius, -half, half).At(0, 190 - radius).Woven();
    const int depth = dice.Count(1, 2);
    const int height = dice.Count(2, 5);
    const float x = dice.Real(540, 590);
    const Shape boats = Tiles({dice.Count(1, 2), 3}, 60).At(0, -190);
    // The piers grow upwards from a fixed foot: five cards start at 90 and two at -150, and both
    // end at -230.
    return arch.Piled(depth, {0, 50}) + Line(height, {0, -80}).At(x, 80 * height - 310).Paired() + boats;
}

Shape Chevrons(Dice& dice) {
    const int arm = dice.Count(4, 11);
    const float step = dice.Real(400, 580) / (arm - 1);
    const float rise = dice.Real(90, 200) / (arm - 1);
    const Shape line = Line(arm, {step, rise});
    // This card lies on the axis and is laid after both arms. `StackedEvenly` gives up a figure
    // whose mirrored cards touch, unless a card on the axis lies over the join.
    const Shape chevron = line.Paired() + One(0, -45);
    return (chevron + chevron.At(0, -dice.Real(275, 300) - rise * 2)).UpsideDown(dice.Chance());
}

Shape Lattice(Dice& dice) {
    const float drop = WideDrop(dice);
    const float pitch = dice.Real(180, 196);
    switch (dice.Count(0, 3)) {
    case 0:
        return Pattern({"..2", ".1.1", "0...2", ".1.1", "..2"}, drop, pitch + 20);
    case 1:
        return Pattern({"2...2", ".1.1.1", "..0...0", ".1.1.1", "2...2"}, drop, pitch);
    case 2:
        return Pattern({"2.2.2", ".1.1.1", "2.0.0.2", ".1.1.1", "2.2.2"}, drop, pitch);
    default:
        return Pattern({".3.3.3.3", "2.2.2.2", ".1.0.1", "2.2.2.2", ".3.3.3.3"}, drop);
    }
}

Shape Temple(Dice& dice) {
    const int columns = dice.Count(3, 6);
    // Six columns get a lower limit, so that the widest temples stay about equal: 5 gaps of 225
    // make 1125, and 4 gaps of 280 make 1120.
    const float pitch = dice.Real(190, columns < 6 ? 280 : 225);
    const float eaves = pitch * (columns - 1) / 2;
    const int beams = dice.Count(2, 6);
    // The roof runs from 95 beside the axis to 5 beyond the outer column and falls by 62 on the
    // way, however many beams share it.
    const Shape roof = Line(beams, {(eaves - 90) / (beams - 1), -62.f / (beams - 1)}, 98).At(95, 255);
    const Shape colonnade = Row(columns, pitch).Piled(dice.Count(2, 5), {0, dice.Real(48, 58)});
    return roof.Paired() + One(0, 240) + colonnade.At(0, -240);
}

Shape Towers(Dice& dice) {
    const int floors = dice.Count(3, 7);
    const float drop = floors > 5 ? CloseDrop(dice) : WideDrop(dice);
    const int top = dice.Int(0, 1);
    const auto tower = [&](int height) {
        std::vector<int> counts;
        for (int floor = height; floor > 0; --floor) {
            // `top` settles the ground floor: 0 gives it two cards and 1 gives it one. The towers
            // share it, so they match at the foot even when their heights differ: with 0, four
            // floors are 1, 2, 1, 2 and three are 2, 1, 2.
            counts.push_back(1 + (floor + top) % 2);
        }
        return Tiles(counts, drop).At(0, drop * height / 2);
    };
    const Shape outer = tower(floors - dice.Int(0, floors / 3));
    if (dice.Chance()) {
        return outer.At(dice.Real(380, 480), 0).Paired() + tower(floors);
    }
    return (outer.At(502, 0) + tower(floors).At(167, 0)).Paired();
}

Shape Stairs(Dice& dice) {
    const int flights = dice.Count(3, 5);
    const int steps = dice.Count(4, 7);
    const float run = dice.Real(30, 62);
    const float rise = 470.f / (steps - 1) * dice.Real(0.8f, 1);
    const float pitch = dice.Real(kPitch + run * 2, kPitch + run * 3.2f);
    Shape all;
    for (int flight = 0; flight < flights; ++flight) {
        // Slanting rows have no mirror image, so `StackedEvenly` returns them as they were laid,
        // and the alternating order of the flights survives.
        all += Line(steps, {run, rise}).Reversed(flight % 2 == 0).At(pitch * flight, 0);
    }
    return dice.Chance() ? all : all.Mirrored();
}

}  // namespace

// `AllFamilies` takes one entry from each subject in turn, so a family's place in this table
// decides its place in the mix. The names are only views and that list lasts as long as the
// program, so use string literals.
std::vector<Family> BuildingFamilies() {
    return {{"peaks", Peaks},         {"pyramid", Pyramid},   {"valley", Valley},   {"diamonds", Diamonds},
            {"hourglass", Hourglass}, {"rampart", Rampart},   {"organ", Organ},     {"castle", Castle},
            {"bridge", Bridge},       {"chevrons", Chevrons}, {"lattice", Lattice}, {"temple", Temple},
            {"towers", Towers},       {"stairs", Stairs}};
}

}  // namespace levelgen
