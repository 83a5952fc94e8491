#pragma once

#include "engine/prelude.h"
#include "table/companions/companion_kinds.h"
#include "table/companions/cooldowns.h"

#include <memory>
#include <string_view>
#include <vector>

class Archer;
class Beduin;
class CompanionButton;
class GameBoard;
class NewcomerShow;

/// The six companions' buttons, and the road from a press to an ability.
///
/// A press sends stamina flying from the top bar to the button. There the ability object appears, and an event of its
/// animation sets the ability off, which then takes its price and starts its cooldown. One use runs at a time: it holds
/// the lock `m_actionAb` from the press until the ability calls `EndAbility`. A use that the level's end overtakes is
/// dropped, and costs nothing.
class Companions {
public:
    explicit Companions(GameBoard& board);
    ~Companions();
    void Load(const Properties& properties);
    void InitButtons();
    void Reset();

    Archer& archer() const { return *m_archer; }
    Beduin& beduin() const { return *m_beduin; }
    NewcomerShow& newcomer() const { return *m_newcomer; }
    const Cooldowns& cooldowns() const { return m_cooldowns; }

    // The buttons

    Ref<CompanionButton> ButtonOf(NameAb name) const;
    /// By character name; none, after an assertion, for any other.
    Ref<Node> GetAbButton(std::string_view character) const;
    /// Brings the covers and the curtains up to date with the stamina, the cooldowns and the undo history.
    void UpdateStateAb();
    /// One played card's step off every cooldown.
    void ReduceAbCooldown();
    void ClearCooldowns();

    // A use

    /// The press itself. It minds neither dialogs nor cooldowns, so a tutorial can make it for the player.
    void ShowAbCharacterAction(NameAb name);
    /// The same by character name, with the scene's other buttons dead and the cooldown running from the press on.
    void TutorialClickOnAb(std::string_view abName);
    /// The ability object's animation has reached its moment.
    void StartAbilitiAction(NameAb name);

    // For the abilities

    /// None outside a use, and for the wizard.
    Ref<Node> AbilityObject() const { return m_companionAbObj; }
    /// Takes the price of a use, unless it is the free one after a tutorial.
    void ChangeStaminaAfterUsedAb(NameAb name);
    /// Gives back what the running use took, once.
    void RefundStamina();
    /// Starts the cooldown, and hangs the curtain with its number.
    void SetAbButtonCooldownLabel(NameAb name);
    /// Lets go of the table.
    void EndAbility();

    // Tutorials

    /// Opens the newest companion's tutorial when the player is stuck.
    void CheckNeedStartAbTutorial();
    /// Opens the tutorial that points at the button. The use that follows is free.
    void StartAbTutorial(NameAb name);
    bool IsAbTutorialShow() const { return m_isAbTutorialShow; }

private:
    void ButtonPress(NameAb name);
    void WithdrawArcher();
    void WizardButtonClick();
    bool ClickOnAbButton(NameAb name);
    bool IsFree(NameAb name) const;
    bool CheckEnoughStanina(NameAb name) const;
    void CheckNeedShowNewAb();
    void UpdateButtons(float curtainTime);

    void CreateParticlesActionAb(NameAb name);
    void CreateAbObject(NameAb name);
    static void PlayAbilityClip(Ref<Node> abilityObject);
    /// Ends the use if play has stopped since the press, and tells whether it did.
    bool DropUseOutsidePlay();

    GameBoard& m_board;
    std::vector<Ref<CompanionButton>> m_buttons;
    Cooldowns m_cooldowns;
    Ref<Node> m_companionAbObj;
    int m_countSpentStaminaForAb = 0;
    bool m_isAbTutorialShow = false;

    std::unique_ptr<Archer> m_archer;
    std::unique_ptr<Beduin> m_beduin;
    std::unique_ptr<NewcomerShow> m_newcomer;
};
