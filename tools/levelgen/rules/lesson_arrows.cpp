/*
 * Checks the arrows and notes of an obstacle's tutorial against a finished table. For each
 * scripted step with an arrow it gathers the pieces meant, lets the ObstaclePlace work out where
 * the arrow stands, and walks from the tip along its direction until a wanted piece is seen for
 * long enough. The first fault found ends the search and is returned as a sentence. The scripts
 * are read once and shared by all threads; everything else is worked out anew for each table.
 */
#include "rules/lesson_arrows.h"

#include "story/tutorial_script.h"
#include "table/cards/level_layout.h"
#include "table/obstacles/locker_names.h"
#include "table/tutorials/obstacle_lessons.h"

#include <map>
#include <mutex>
#include <optional>

namespace levelgen {

namespace {

// The walk starts this far from the arrow's centre, which is at its tip.
constexpr float kArrowHalfLength = 65;
/// Orrin's note with his portrait and its button.
constexpr Vec2 kNoteSize{1140, 230};
/// Half the width of a 4:3 screen.
constexpr float kNarrowestScreenEdge = 720;

// The eye follows an arrow from its tip: far over bare table, but only a little way over other things.
constexpr float kStride = 10;
constexpr float kLongestSight = 320;
constexpr float kLongestSightOverOthers = 100;
/// So much of the obstacle must be on that line.
constexpr float kLeastGlimpse = 30;

const std::vector<TutorialInfo>& StepsOf(std::string_view script) {
    // The lock covers both the lookup and the filling. The returned reference stays good after it
    // is released, because a std::map doesn't move its entries and a filled one isn't changed
    // again.
    static std::mutex mutex;  // levels are designed side by side
    // The keys are views, so the text of a script's name must outlive the map.
    static std::map<std::string_view, std::vector<TutorialInfo>> scripts;
    const std::scoped_lock lock(mutex);
    if (!scripts.contains(script)) {
        scripts[script] = ReadTutorialScript(script);
    }
    return scripts[script];
}

Set PiecesOf(const Table& table, const ObstaclePlace& place) {
    return table.Where([&place](const Piece& piece) {
        const std::string_view image = piece.kind->image;
        // A place means either a type of card or a type of locker; a locker must also start with
        // enough health.
        if (const auto* cards = std::get_if<CardTypes>(&place.kind)) {
            return GetCardTypeByName(image) == *cards;
        }
        return CommonFunctions::GetCardLockerTypeByName(image) == std::get<CardLockerType>(place.kind) &&
               place.IsHealthyEnough(StartingHealth(image));
    });
}

std::optional<Vec2> ArrowPosition(const Table& table, const ObstaclePlace& place, Set pieces) {
    std::vector<Vec2> positions;
    for (const int piece : Members(pieces)) {
        positions.push_back(table[piece].box.center);
    }
    return place.Among(positions, table.CenterOf(pieces));
}

/// The one piece that is seen at that point, or none.
Set SeenAt(const Table& table, Vec2 point) {
    // Keeps only the highest bit, that is, the last of the pieces there: 0b0110 becomes 0b0100. An
    // empty set stays empty.
    return std::bit_floor(table.Where([point](const Piece& piece) { return piece.box.Contains(point); }));
}

/// Where the arrow's line meets one of `pieces`.
std::optional<Vec2> FollowArrow(const Table& table, Vec2 arrow, int angle, Set pieces) {
    const Vec2 direction = Vec2{1, 0}.Rotated(static_cast<float>(angle));
    float overOthers = 0;
    float glimpse = 0;
    for (float way = 0; way <= kLongestSight && overOthers <= kLongestSightOverOthers; way += kStride) {
        const Vec2 point = arrow + direction * (kArrowHalfLength + way);
        const Set seen = SeenAt(table, point);
        // Any gap resets the glimpse, so three steps of 10 in a row must fall on wanted pieces.
        glimpse = seen & pieces ? glimpse + kStride : 0;
        // This sum is never reset: stretches over other pieces add up along the whole way, and the
        // walk ends once they exceed 100.
        overOthers += seen & ~pieces ? kStride : 0;
        if (glimpse >= kLeastGlimpse) {
            return point;
        }
    }
    return std::nullopt;
}

std::string_view FaultOf(const TutorialInfo& step, const ObstaclePlace& place, const Table& table, Set fitted) {
    const Set pieces = PiecesOf(table, place);
    const std::optional<Vec2> arrow = ArrowPosition(table, place, pieces);
    if (!arrow) {
        return "has too little to point at";
    }
    // With a half length of 65, the arrow's centre may be at most 655 from the middle. Only the
    // sides are tested.
    if (std::abs(arrow->x) + kArrowHalfLength > kNarrowestScreenEdge) {
        return "leaves the screen";
    }
    // If the fitted piece is among those meant, the arrow must reach that very one; otherwise any
    // of them will do. Taking the first angle relies on the caller skipping steps that have none.
    const std::optional<Vec2> target =
        FollowArrow(table, *arrow, step.m_angles.front(), pieces & fitted ? fitted : pieces);
    if (!target) {
        return "misses";
    }
    // Widens the note by half an arrow on each side, to 635 across and 180 up and down from its
    // centre.
    const Vec2 clearance = kNoteSize / 2 + Vec2{kArrowHalfLength, kArrowHalfLength};
    const engine::Rect nearNote{step.m_pos - clearance, step.m_pos + clearance};
    const Set underNote = table.Where([&nearNote](const Piece& piece) { return nearNote.Contains(piece.box.center); });
    return nearNote.Contains(*arrow) || nearNote.Contains(*target) || pieces & underNote ? "is too near the note" : "";
}

}  // namespace

std::string FindArrowFault(const Table& table, int turnId, Set fitted) {
    for (const TutorialInfo& step : StepsOf(ObstacleLessonOf(turnId))) {
        // Steps without an arrow, or whose object has no known place, are passed over.
        const ObstaclePlace* place = step.m_angles.empty() ? nullptr : FindObstaclePlace(step.m_indicatedObj);
        if (const std::string_view fault = place ? FaultOf(step, *place, table, fitted) : ""; !fault.empty()) {
            return Format("the tutorial's arrow for {0} {1}", step.m_indicatedObj, fault);
        }
    }
    return "";
}

}  // namespace levelgen
