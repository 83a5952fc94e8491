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
    return Peak(1, rows, rows > 5 ? CloseDrop(dice) : WideDrop(dice));
}

Shape Valley(Dice& dice) {
    const float drop = WideDrop(dice);
    const int steps = dice.Count(3, 5);
    const Shape slope = Line(steps, {-kPitch / 2, -drop}).At(kPitch / 2 * (steps + 1), drop * 2);
    Shape valley = (slope.At(kPitch, 0) + slope).Paired().Reversed(dice.Chance(0.3f));
    const int rows = dice.Count(1, steps - 1);
    return valley + Peak(rows, 1, drop).At(0, drop * (2.5f - rows / 2.f)).Reversed();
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
    return towers + keep.At(0, wall < 3 ? drop / 2 : drop);
}

Shape Bridge(Dice& dice) {
    const int span = dice.Count(3, 5) * 2 + 1;
    const float radius = dice.Real(520, 700);
    const float half = dice.Real(33, 42);
    const Shape arch = Arc(span, radius, -half, half).At(0, 170 - radius).Woven();
    const int depth = dice.Count(1, 2);
    const int height = dice.Count(2, 5);
    const float x = dice.Real(540, 590);
    const Shape boats = Tiles({dice.Count(1, 2), 3}, 60).At(0, -190);
    return arch.Piled(depth, {0, 50}) + Line(height, {0, -80}).At(x, 80 * height - 310).Paired() + boats;
}

Shape Chevrons(Dice& dice) {
    const int arm = dice.Count(3, 6);
    const int rows = dice.Count(2, 3);
    const float step = dice.Real(84, 118);
    const float rise = dice.Real(20, 60);
    const Shape chevron = Line(arm, {step, rise}).Reversed(dice.Chance(0.25f)).Paired();
    const float drop = rows == 2 ? 232 + rise : dice.Real(120, 150);
    Shape all;
    for (int row = 0; row < rows; ++row) {
        all += chevron.At(0, -drop * row);
    }
    return all.UpsideDown(dice.Chance());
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

Shape Pagoda(Dice& dice) {
    const int floors = dice.Count(2, 3);
    const float drop = floors == 2 ? dice.Real(150, 190) : dice.Real(125, 140);
    const float lift = dice.Real(14, 24);
    const int first = dice.Count(2, 3);
    Shape all = One(0, dice.Real(70, 110));
    for (int floor = 0; floor < floors; ++floor) {
        const int eave = first + floor;
        all += Curve(eave, {56, 0}, {56.f * eave, -30}, {112.f * eave - 56, lift}, 0)
                   .Upright()
                   .At(0, -drop * floor)
                   .Paired();
        all += One(112.f * eave + 40, 55 - drop * floor, -lift).Paired();
    }
    return all;
}

Shape Stairs(Dice& dice) {
    const int flights = dice.Count(3, 5);
    const int steps = dice.Count(4, 7);
    const float run = dice.Real(30, 62);
    const float rise = 470.f / (steps - 1) * dice.Real(0.8f, 1);
    const float pitch = dice.Real(kPitch + run * 2, kPitch + run * 3.2f);
    Shape all;
    for (int flight = 0; flight < flights; ++flight) {
        all += Line(steps, {run, rise}).Reversed(flight % 2 == 0).At(pitch * flight, 0);
    }
    return dice.Chance() ? all : all.Mirrored();
}

}  // namespace

std::vector<Family> BuildingFamilies() {
    return {{"peaks", Peaks},         {"pyramid", Pyramid},   {"valley", Valley},   {"diamonds", Diamonds},
            {"hourglass", Hourglass}, {"rampart", Rampart},   {"organ", Organ},     {"castle", Castle},
            {"bridge", Bridge},       {"chevrons", Chevrons}, {"lattice", Lattice}, {"pagoda", Pagoda},
            {"stairs", Stairs}};
}

}  // namespace levelgen
