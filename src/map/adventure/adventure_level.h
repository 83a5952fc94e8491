#pragma once

#include "map/adventure/adventure_info.h"
#include "map/adventure/adventure_stop.h"

/// The button of one of the adventure's levels, which is open once the one before it is passed.
///
/// It is set up once, from the profile and from the record of the last level: the stars just won appear one by one and
/// send copies flying to the chest, and the star slots of a level that was just reached pop in.
class AdventureLevel final : public AdventureStop {
public:
    /// `numberLevel` is its place on the trail, from 1.
    void Init(Ref<AdventureDialog> dialog, int numberLevel, AdventureInfoLevel levelInfo);

private:
    void Load(const Properties& properties) override;
    void OnTapped() override;

    void CheckAvalibleLevels(AdventureInfoLevel previous);
    void InitEmptyStar(AdventureInfoLevel previous);
    void InitStars();
    bool IsNeedUnlockAction(AdventureInfoLevel previous) const;
    void StartFlyStartParticle(Ref<Node> starObj);

    Ref<Image> m_icoLevel;
    Sprite m_levelSprite;        // while it is shut
    Sprite m_levelCurentSprite;  // once it is open
    Ref<Text> m_numberLevelLabel;
    Ref<Node> m_stars;  // its children are the slots

    AdventureInfoLevel m_levelInfo;
    bool m_avalible = false;
};
