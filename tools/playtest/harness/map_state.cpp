/*
 * Describes the visible top bar and the map's chapters as JSON, read from the live scene at the
 * moment of the call. Both describers are registered under a name when the program starts, and
 * give a JSON null while their board doesn't exist. Keys keep the order in which they are
 * inserted.
 */
#include "core/core.h"
#include "harness/state.h"
#include "map/chapters/chapters.h"
#include "map/chapters/map_avatar.h"
#include "map/chapters/turn_icon.h"
#include "map/map_board.h"

#include <cmath>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

/// As its labels read; a part that is still hidden is left out.
Json DescribeTopBar(Harness& /*game*/) {
    const Ref<BaseBoard> board = Globals.gGameApp ? CurrentBoard() : Ref<BaseBoard>();
    if (!board || !board->m_hudObject) {
        return nullptr;
    }
    Json values = Json::object();
    for (const auto& [key, path] : {std::pair{"hearts", "hearts/count"},
                                    {"heartsTimer", "hearts/timer"},
                                    {"coins", "coins/count"},
                                    {"level", "level/number"},
                                    {"stars", "stars/count"},
                                    {"stamina", "stamina/count"}}) {
        // The values are the labels' texts, so even counts are strings here.
        if (const Ref<Node> label = board->m_hudObject->Search(path); label->IsActiveInTree()) {
            values[key] = label->Get<Text>()->PlainText();
        }
    }
    return values;
}

// The lock is asked about first, so a chapter that is both current and locked reads as locked.
const char* LookOf(const TurnIcon& icon) {
    if (icon.IsLockActive()) {
        return icon.ShowsStarLock() ? "star-locked" : "padlocked";
    }
    return icon.IsCurrent() ? "current" : "passed";
}

Json DescribeChapter(const TurnIcon& icon) {
    const Vec2 position = icon.node()->Position();
    Json chapter = {
        {"turn", icon.ID()}, {"look", LookOf(icon)}, {"x", std::lround(position.x)}, {"y", std::lround(position.y)}};
    // A star lock tells how many stars it still wants, an available chapter how many it has. A
    // chapter that is neither gets no such key.
    if (icon.ShowsStarLock()) {
        chapter["missing"] = icon.MissingStars();
    } else if (icon.Available()) {
        chapter["stars"] = CommonFunctions::GetStarCountString(icon.ID());
    }
    return chapter;
}

Json DescribeMap(Harness& /*game*/) {
    const Ref<MapBoard> map = Globals.gGameApp ? MapBoard::Current() : Ref<MapBoard>();
    if (!map) {
        return nullptr;
    }
    Json chapters = Json::array();
    for (const Ref<TurnIcon>& icon : map->chapters().Icons()) {
        // Chapters off the screen are left out, so the list changes as the map is scrolled and may
        // be empty.
        if (icon->IsIconInScreenBounds()) {
            chapters.push_back(DescribeChapter(*icon));
        }
    }
    return {{"avatarTurn", map->avatar().GetAvatarTurnId()}, {"chapters", chapters}};
}

// Initialising this constant does the registering, so nothing needs to call into here. Because of
// the `&&`, "map" is registered only if the first call returns true.
const bool kRegistered = RegisterState("topBar", &DescribeTopBar) && RegisterState("map", &DescribeMap);

}  // namespace
