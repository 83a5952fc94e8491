#pragma once

#include "core/board/base_board.h"
#include "core/common/resource_functions.h"

#include <memory>
#include <string_view>

class AdvertisingControler;
class Chapters;
class MapAvatar;
class MapDragging;
class MapLand;
class StarFlights;
class TimedFeature;

/// The board of the world map. It builds the map when the scene opens, opens the dialogs that are due on arrival, and
/// sends the player off into a level. Each topic of the map is a small class that it owns.
///
/// After a level the map tells the news in a fixed order: the chapter's level selection opens, the new stars fly to the
/// top bar, a level-up shows, the selection closes if the chapter is done, the avatar walks on, and the next lock opens
/// or asks for stars.
class MapBoard final : public BaseBoard {
public:
    MapBoard();
    ~MapBoard() override;

    /// None in any other scene.
    static Ref<MapBoard> Current();

    Chapters& chapters() const { return *m_chapters; }
    MapLand& land() const { return *m_land; }
    MapDragging& dragging() const { return *m_dragging; }
    MapAvatar& avatar() const { return *m_avatar; }
    StarFlights& starFlights() const { return *m_starFlights; }
    AdvertisingControler& adverts() const;

    /// Opens nothing while another dialog is open.
    void StartSelectLevelDialog(int turnId, bool needFullShow, float delay, bool fromGolemIcon,
                                bool fromAdventureIcon) override;
    /// The usual way to a chapter's levels.
    void OpenChapter(int turnId, float delay = 0.1f) { StartSelectLevelDialog(turnId, true, delay, false, false); }
    /// Whether the player came back from a level that has no stars yet. Asking forgets it.
    bool IsNeedOpenNullStarsDialogInfo();

    /// Whether a level can be chosen in that dialog: it is alone and staying, and the scene isn't changing.
    bool TakesTapsIn(Ref<Dialog> dialog) const;
    /// Takes a heart and leaves for the table. Without hearts it gives false, and `dialog`, where the player chose the
    /// level, makes way for the hearts store.
    bool TryStartLevel(Ref<Dialog> dialog);
    void StartDecHeart();

    /// These start the event if one is due, and put the icon of the running one on the map.
    void CheckNeedCreateGolemIcon();
    void CheckNeedCreateAdventureIcon();

    void DisableClickOnTurnIcons() override;
    void EnableClickOnTurnIcons() override;
    Sprite GetImageByName(std::string_view sprName) override;

    Ref<Node> m_overDialogLayer;

private:
    void Load(const Properties& properties) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void TakeOverLastLevel();
    void BuildMap();
    void BecomeCurrent();
    void CheckNeedOpenSelectHandDialog();
    void CheckNeedShowDialogs();
    void CheckNeedCreateXCoins();
    void CheckNeedCreateRouletteIcon();
    /// Fades a timed feature's icon in, at the place that its template gives.
    void CreateFeatureIcon(TimedFeature& feature, std::string_view templatePath, float scale);

    std::unique_ptr<Chapters> m_chapters;
    std::unique_ptr<MapLand> m_land;
    std::unique_ptr<MapDragging> m_dragging;
    std::unique_ptr<MapAvatar> m_avatar;
    std::unique_ptr<StarFlights> m_starFlights;

    Ref<AdvertisingControler> m_advertisingManager;
    Ref<Node> m_backContainer;
    Ref<Node> m_iconPanel;
    Ref<Node> m_TestVersionTextObj;
    SpritesByName m_mapAtlasedImages;
    bool m_needOpenNullStarsInfo = false;
};
