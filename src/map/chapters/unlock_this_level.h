#pragma once

#include "core/dialogs/dialog.h"

#include <optional>

class TurnIcon;

/// A level and its best result.
struct TurnInfo {
    int m_turn = 0;
    int m_hand = 0;
    int m_star = 0;
};

/// Stands before a star lock, and offers two ways on: to buy the missing stars, or to go back for them.
///
/// Bought stars are kept for good, and count towards every later lock too.
class UnlockThisLevel final : public Dialog {
public:
    /// In coins.
    static int PriceOfStars(int count);
    /// The earliest of the passed levels before that turn that have the most stars left to win.
    static std::optional<TurnInfo> FindLevelToImprove(int lockedTurnId);

    void Init(Ref<TurnIcon> turnIcon);

private:
    void Load(const Properties& properties) override;
    void Awake() override;

    void Buy();
    void Search();

    Ref<Button> m_closeButton;
    Ref<Button> m_buy;
    Ref<Button> m_search;
    Ref<Text> m_labelBody;
    Ref<Text> m_labelCount;
    int m_turnId = -1;
    int m_neededCountStars = 0;
    int m_neededPrice = 0;
};
