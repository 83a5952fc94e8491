/*
 * Builds the chapter icons at construction and then answers questions by turn number. Turn N is
 * read from slot N - 1, so the template's icons must stand in turn order from turn 1. The star
 * check looks icons up, and so has to follow the gathering.
 */
#include "map/chapters/chapters.h"

#include "core/core.h"
#include "map/chapters/turn_icon.h"

#include <iterator>

namespace {

constexpr int kIconsSortingOrder = 10;  // over the clouds and the signpost

}  // namespace

Chapters::Chapters(Ref<Node> backContainer) {
    AddMapLevels(backContainer);
    CheckNextTurnLockByStar();
}

void Chapters::AddMapLevels(Ref<Node> backContainer) {
    m_levelsObject = Instantiate("map/map_levels", backContainer);
    m_levelsObject->SetSorting("Background", kIconsSortingOrder);
    m_levelsObject->SetScale(m_levelsObject->Scale() * Globals.gLowResScale);
    const float width = m_levelsObject->Size().x * Globals.gLowResScale;
    // With a map 3000 wide on a screen of 1000, x is 1000, which puts the left end at 1000 - 1500
    // = -500, the screen's left edge.
    m_levelsObject->SetLocalPosition({(width - static_cast<float>(Globals.gGameWidth)) / 2, 0});

    for (const Ref<Node>& child : m_levelsObject->Children()) {
        // Once the last turn's icon is in, later children are destroyed whatever their tag.
        if (std::ssize(m_turnIcons) >= Globals.gLastTurnOnUpdate) {
            child->Destroy();
        } else if (child->Tag() == "level_icon") {
            m_turnIcons.push_back(child->Get<TurnIcon>());
            m_turnIcons.back()->Init();
        }
    }
}

void Chapters::CheckNextTurnLockByStar() {
    for (int turnId = CommonFunctions::GetLastAvailableTurn(); turnId <= std::ssize(m_turnIcons); ++turnId) {
        // The search stops at the first lock that lacks stars, so farther ones keep their rough
        // label.
        if (const Ref<TurnIcon> icon = GetTurnIcon(turnId); icon->IsLockByStars()) {
            icon->SetNeededCountStar(icon->MissingStars());
            icon->ShowNeededCountStar();
            return;
        }
    }
}

Ref<TurnIcon> Chapters::GetTurnIcon(int turnId) const {
    if (!myassert(turnId >= 1 && turnId <= std::ssize(m_turnIcons), "The map has no such turn")) {
        return {};
    }
    return m_turnIcons[static_cast<std::size_t>(turnId - 1)];
}

Ref<TurnIcon> Chapters::LastAvailableIcon() const {
    return GetTurnIcon(CommonFunctions::GetLastAvailableTurn());
}

Vec2 Chapters::PositionOf(int turnId) const {
    const Ref<TurnIcon> icon = GetTurnIcon(turnId);
    return icon ? icon->node()->Position() : Vec2{};
}

Vec2 Chapters::GetPositionLastTurn() const {
    return PositionOf(Globals.gLastTurnOnUpdate);
}

void Chapters::SetClickable(bool clickable) {
    for (const Ref<TurnIcon>& icon : m_turnIcons) {
        icon->node()->Get<BoxCollider>()->SetEnabled(clickable);
    }
}

void Chapters::UnlockLastTurn() {
    LastAvailableIcon()->UnlockLocker();
}

void Chapters::CheckNeedUnlockLevel() {
    const Ref<TurnIcon> icon = LastAvailableIcon();
    const int* neededStars = Globals.gLocksSettings.Find(icon->ID());
    // Bought stars are left out: with 40 needed, 38 won and 2 bought, the lock stays shut here and
    // opens when the avatar arrives.
    if (icon->IsLockActive() && neededStars && *neededStars <= Profile().GetStarsCount()) {
        icon->UnlockLocker();
    }
}
