#pragma once

#include "engine/math.h"
#include "table/cards/card_info.h"

#include <string_view>

namespace levelgen {

inline constexpr std::string_view kPlainCard = "random_card";
inline constexpr std::string_view kFaceUpCard = "random_card_opened";

/// How a slot of a layout leaves the table, as far as planning a level needs to know.
enum class Role {
    kCard,      // it is played
    kFed,       // a card that is played after it has been fed
    kHeld,      // a card that is played after the keys have released it
    kBlocker,   // stays until the keys release it
    kLoose,     // leaves when no card lies on it
    kGathered,  // leaves when no card lies on any of its kind
};

/// One row for each image name that a layout may use.
struct PieceKind {
    std::string_view image;
    Role role = Role::kCard;
    engine::Vec2 size{140, 200};  // of its collider
    bool isKey = false;           // using it up works towards releasing what is held or blocked
    bool isHidden = false;        // it is unseen at the start, or may be cleared away as a spare
    int keys = 0;                 // how many it takes to release it; 0: the level's keys are shared out
    int feeds = 0;
    int takes = 0;  // about how many cards it takes off the table as it leaves; below zero, the plays that it adds

    bool HasCard() const { return role == Role::kCard || role == Role::kFed || role == Role::kHeld; }
    bool IsLock() const { return role == Role::kHeld || role == Role::kBlocker; }
    bool ActsWhenFreed() const { return role == Role::kLoose || role == Role::kGathered; }
};

/// Null for a name that no layout may use. A card with a face of its own is a plain card.
const PieceKind* PieceKindOf(std::string_view image);

/// The slot's collider. Its name must be known.
engine::Box BoxOf(const CardInfo& slot);

}  // namespace levelgen
