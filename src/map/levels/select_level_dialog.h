#pragma once

#include "core/board/base_board.h"
#include "core/dialogs/dialog.h"

/// A chapter's levels, on an arc round the picture of its land. It can't be closed while new stars are appearing.
class SelectLevelDialog final : public Dialog {
public:
    static void Open(BaseBoard& board, int turnId, DialogOptions options);

    int TurnId() const { return m_turnId; }
    /// Also sends the avatar on when the star lock ahead has got all it asks for.
    void CloseDialog();

private:
    void Load(const Properties& properties) override;
    void Awake() override;

    void Init(int turnId);
    void InitLocation();
    void InitHandIcons();
    void InitButtons();

    Ref<Button> m_closeButton;
    Ref<Node> m_locDummyIcon;
    Ref<Text> m_locationLabel;
    int m_turnId = -1;
};
