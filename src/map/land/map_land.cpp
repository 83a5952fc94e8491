/*
 * Keeps a strip of equal background pictures under the view, creating and destroying them as the
 * container moves. Each move ends in FollowView, which clamps the container and then works out
 * from its position which numbers to drop and which to add. A new part is taken from the copies
 * saved in Globals, or else made from a picture cached in m_pictures. The constructor has to
 * measure part 0 first, because the clouds, the limits and the numbering all depend on that size.
 */
#include "map/land/map_land.h"

#include "core/core.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float kViewMargin = 10;
constexpr int kPartsAhead = 2;
constexpr float kCloudsAfterLastTurn = 400;
constexpr Vec2 kSignFromLastTurn = {100, -100};

float ViewWidth() {
    return static_cast<float>(Globals.gGameWidth);
}

std::string PartName(int partId) {
    return Format("part_{0}", partId);
}

}  // namespace

MapLand::MapLand(Ref<Node> backContainer, Vec2 lastTurnPosition)
    : m_backContainer(backContainer), m_backObject(backContainer->Find("Back")) {
    m_backPartSize = PictureOf(0).Size() * Globals.gBackCoeffFromClassic;
    CreateCloud(lastTurnPosition);
    CreateComingSoon(lastTurnPosition);
}

void MapLand::CreateCloud(Vec2 lastTurnPosition) {
    m_cloudsObj = Instantiate("map/clouds", m_backContainer);
    m_cloudsObj->SetSorting("Background", 1);
    m_cloudsObj->SetSize(m_backPartSize);
    m_cloudsObj->SetPosition({lastTurnPosition.x + kCloudsAfterLastTurn, 0});
}

void MapLand::CreateComingSoon(Vec2 lastTurnPosition) {
    Instantiate("map/comingSoon", m_backContainer)->SetPosition(lastTurnPosition + kSignFromLastTurn);
}

void MapLand::BuildBackground(Vec2 focus) {
    m_backContainer->SetPosition(m_backContainer->Position() - focus);
    FollowView();
    // Last, because FollowView has by now taken the saved copies it can use; the rest would
    // otherwise stay alive across scenes.
    ClearSaveBackPart();
}

void MapLand::FollowView() {
    // The limits come first, so that the parts are chosen for the clamped position and not for one
    // beyond the map's end.
    CheckUpDownLimits();
    CheckBackLimits();
    UnloadUnusedBackParts();
    LoadNeededBackParts();
}

void MapLand::CheckUpDownLimits() {
    // Half of what the picture has over the screen's height: 1000 against 800 lets the container
    // move 100 up or down.
    const float slack = (m_backPartSize.y - static_cast<float>(Globals.gDefaultGameHeight)) / 2;
    m_backContainer->SetLocalY(CommonFunctions::Clamp(m_backContainer->LocalPosition().y, -slack, slack));
}

void MapLand::CheckBackLimits() {
    const float cloudsEnd = m_cloudsObj->LocalPosition().x + m_backPartSize.x / 2;
    const float x = m_backContainer->LocalPosition().x;
    // At 0 the left edge of part 0 meets the screen's left edge. At the lower limit the right edge
    // of the clouds meets the screen's right edge: with a view of 800 and clouds that end at 5000,
    // that is -4600.
    m_backContainer->SetLocalX(CommonFunctions::Clamp(x, ViewWidth() / 2 - cloudsEnd, 0.0f));
}

MapLand::Span MapLand::PartsInView() const {
    // With parts 1000 wide and a view of 800, a left edge at 950 gives parts 0 to 1. At the map's
    // left end the margin makes the number -1, for which no part is made.
    const auto partAt = [this](float x) { return static_cast<int>(std::floor(x / m_backPartSize.x)); };
    const float left = -m_backContainer->LocalPosition().x;
    return {.first = partAt(left - kViewMargin), .last = partAt(left + ViewWidth() + kViewMargin)};
}

void MapLand::UnloadUnusedBackParts() {
    const Span view = PartsInView();
    std::erase_if(m_parts, [view](const auto& entry) {
        const bool unused = entry.first < view.first || entry.first > view.last;
        if (unused) {
            entry.second->DestroyNow();
        }
        return unused;
    });
}

void MapLand::LoadNeededBackParts() {
    const Span view = PartsInView();
    for (int number = view.first; number <= view.last; ++number) {
        if (m_parts.contains(number)) {
            continue;
        }
        // A number without a picture never enters m_parts, so it is tried again at each call; the
        // cache in PictureOf keeps that cheap.
        const Ref<Node> kept = TryLoadDontDestroyBackPartByNumber(number);
        if (const Ref<Node> part = kept ? kept : LoadBackPart(number)) {
            part->SetParent(m_backObject);
            part->SetSize(m_backPartSize);
            // Parts are placed by their centre, and the container's origin is half a view from the
            // strip's left end: part 2 of width 1000 in a view of 800 stands at 2100.
            part->SetLocalPosition({m_backPartSize.x * (static_cast<float>(number) + 0.5f) - ViewWidth() / 2, 0});
            m_parts[number] = part;
        }
    }
}

Ref<Node> MapLand::LoadBackPart(int partId) {
    const Sprite picture = PictureOf(partId);
    if (!picture) {
        return {};
    }
    const Ref<Node> part = Node::Create(PartName(partId));
    part->Add<Image>()->SetSprite(picture);
    return part;
}

Sprite MapLand::PictureOf(int partId) {
    // A missing picture is stored as an empty sprite too, so each number is looked up in the
    // resources just once.
    const auto [entry, isNew] = m_pictures.try_emplace(partId);
    if (isNew) {
        const std::string path = Format("map/MapBack/back_part_{0}", partId);
        if (Resources::TemplateExists(path)) {
            const Ref<Image> sample = Instantiate<Image>(path);
            entry->second = sample->GetSprite();
            sample->node()->DestroyNow();
        }
    }
    return entry->second;
}

/// Always the same number of parts, at the map's ends too: each that comes then takes over the texture of one that
/// goes.
void MapLand::PrefetchNeighbours() {
    const auto partsOver = [this](float width) { return static_cast<int>(std::ceil(width / m_backPartSize.x)); };
    const int count = partsOver(ViewWidth() + 2 * kViewMargin) + 1 + 2 * kPartsAhead;
    // The clouds' place is measured from the container's origin, so half a view is added to count
    // from the strip's left end, and half a part to reach the clouds' far edge.
    const int allParts = partsOver(m_cloudsObj->LocalPosition().x + (m_backPartSize.x + ViewWidth()) / 2);
    // With 11 parts in all and a count of 6, a view that starts at part 4 prefetches 2 to 7, and
    // one that starts at 9 prefetches 5 to 10.
    const int first = std::max(0, std::min(PartsInView().first - kPartsAhead, allParts - count));
    for (int number = first; number < first + count; ++number) {
        if (const Sprite picture = PictureOf(number)) {
            picture.Prefetch();
        }
    }
    m_cloudsObj->Get<Image>()->GetSprite().Prefetch();
}

void MapLand::SaveMapParts() {
    ClearSaveBackPart();
    for (const auto& [number, part] : m_parts) {
        const Ref<Node> copy = part->Clone();
        // The name is the key by which TryLoadDontDestroyBackPartByNumber finds the copy again.
        copy->SetName(PartName(number));
        copy->SetActive(false);
        copy->KeepAcrossScenes();
        Globals.gSavedMapParts.push_back(copy);
    }
}

Ref<Node> MapLand::TryLoadDontDestroyBackPartByNumber(int number) {
    auto& saved = Globals.gSavedMapParts;
    const auto found = std::ranges::find(saved, PartName(number), [](Ref<Node> part) { return part->Name(); });
    if (found == saved.end()) {
        return {};
    }
    const Ref<Node> part = *found;
    // A part in use must leave the list, or ClearSaveBackPart would destroy it.
    saved.erase(found);
    part->SetActive(true);
    return part;
}

void MapLand::ClearSaveBackPart() {
    for (const Ref<Node>& part : Globals.gSavedMapParts) {
        part->Destroy();
    }
    Globals.gSavedMapParts.clear();
}
