#pragma once

#include "engine/prelude.h"

#include <map>

/// The land under the chapters: a strip far wider than the screen, which ends in a bank of clouds.
///
/// The strip is cut into equal parts, numbered from its left end, and only those in view exist. Which ones those are
/// follows from the container's position alone, so no step is too long for it. The parts in view can be kept for the
/// return from a level.
class MapLand {
public:
    /// `backContainer` holds all that scrolls, and still stands at the map's left end.
    MapLand(Ref<Node> backContainer, Vec2 lastTurnPosition);

    Ref<Node> Container() const { return m_backContainer; }

    /// Brings that point of the world as near the screen's centre as the map's ends allow.
    void BuildBackground(Vec2 focus);
    /// To be called after each move of the container: keeps the view inside the map, and the parts under the view.
    void FollowView();
    /// Has the pictures just outside the view decoded before they are needed.
    void PrefetchNeighbours();
    /// Keeps copies of the parts in view through the next scene loads.
    void SaveMapParts();

private:
    struct Span {
        int first = 0;
        int last = 0;
    };

    void CreateCloud(Vec2 lastTurnPosition);
    void CreateComingSoon(Vec2 lastTurnPosition);
    void CheckUpDownLimits();
    void CheckBackLimits();

    Span PartsInView() const;
    void UnloadUnusedBackParts();
    void LoadNeededBackParts();
    /// These two give none beyond the map's ends, and when no such part was kept.
    Ref<Node> LoadBackPart(int partId);
    static Ref<Node> TryLoadDontDestroyBackPartByNumber(int number);
    static void ClearSaveBackPart();
    Sprite PictureOf(int partId);

    Ref<Node> m_backContainer;
    Ref<Node> m_backObject;
    Ref<Node> m_cloudsObj;
    Vec2 m_backPartSize;
    std::map<int, Ref<Node>> m_parts;  // by number
    std::map<int, Sprite> m_pictures;  // those looked up so far
};
