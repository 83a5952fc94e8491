#pragma once

#include "core/app/global_fade.h"
#include "core/dialogs/open_dialogs.h"
#include "engine/prelude.h"

#include <memory>
#include <string>
#include <vector>

class Adventure;
class AdvertisingManager;
class BaseBoard;
class GameTextManager;
class Golem;
class Purchaser;
class Roulette;
class TimedFeature;
class User;
class XCoins;

/// The application object: it sits in the loading scene, and outlives every scene change.
///
/// It runs the start-up, owns the profile, the text table, the open dialogs, the fade and the timed features, and knows
/// the current board. Each focused frame it saves the profile if that changed, and passes the time on. Time spent
/// without focus is passed on in one piece: on the second frame after the return, or before a save if that comes first.
class GameApp final : public Component {
public:
    GameApp();
    ~GameApp() override;

    /// The whole start-up. The loading board calls it once.
    void Init();
    bool Inited() const { return m_inited; }

    OpenDialogs& dialogs() { return m_dialogs; }
    GlobalFade& fade() { return m_fade; }

    /// "no text", after an assertion, when the table lacks the id.
    std::string GetGameText(int textId) const;

    /// Passes time on to the timed features.
    void UpdateTime(double timeDelta);
    /// Gives all timers the time away that they are still owed, if any.
    void ApplyTimeAway();

    /// Once a run: makes the card faces known to `CommonFunctions::GetSpriteByName`.
    void LoadCardSprite();
    /// Writes the profile now and waits for the disk. False when the disk refused.
    bool SaveToDisk();

    /// Tells the player that the shop is out of reach, unless the purchase service has started.
    void StartNoInternetDialogIfNeed();
    void CloseWaitDialog();
    /// No advert is ever forced on the player or offered from here; the advert manager knows what is ready.
    bool IsAdAvailable(bool /*force*/) const { return false; }
    /// Only reports it; the advert manager does the showing.
    void StartShowAd(bool force);

    Ref<BaseBoard> m_board;  // each board writes itself here when it starts
    std::unique_ptr<User> m_user;

    std::vector<std::unique_ptr<TimedFeature>> m_timedFeatures;  // owns the next four
    Golem* m_golem = nullptr;
    XCoins* m_xCoins = nullptr;
    Roulette* m_roulette = nullptr;
    Adventure* m_adventure = nullptr;

    std::shared_ptr<AdvertisingManager> m_adsManager;  // none until the third frame
    Ref<Purchaser> m_purchaser;

private:
    void Load(const Properties& properties) override;
    void Update() override;
    void OnFocusChanged(bool focused) override;
    void OnDestroy() override;

    void MakeActionsAfterUserWasLoaded();
    void OnDestroySave();

    std::unique_ptr<GameTextManager> m_gameTextManager;
    OpenDialogs m_dialogs;
    GlobalFade m_fade;
    std::vector<Sprite> m_causticList;
    Ref<Node> m_cardSprites;
    bool m_inited = false;
    bool m_focus = true;
    bool m_timeAwayOwed = false;  // the timers stand at `Globals.gLostFocusTime`
    int m_updatesToHandleGetFocus = -1;
    int m_countUpdate = 0;
};

/// Short ways to what `Globals.gGameApp` holds.
GameApp& App();
User& Profile();
/// None between a scene's load and its board's start.
Ref<BaseBoard> CurrentBoard();
std::string GameText(int textId);
