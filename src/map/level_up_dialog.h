#pragma once

#include "core/dialogs/dialog.h"

#include <string_view>
#include <vector>

class BaseBoard;

/// Celebrates a new player level: it names the companion that the level brings or upgrades and the new stamina cap,
/// and refills hearts and stamina as it opens. The map and the table both show it.
class LevelUpDialog final : public Dialog {
public:
    /// Also marks the profile's pending level-up as shown.
    static Ref<LevelUpDialog> Open(BaseBoard& board, float delay = 0.1f);

private:
    void Load(const Properties& properties) override;
    void Awake() override;
    void Start() override;

    void InitButtons();
    void InitTextFieds(int level);
    void InitIcons(int level);
    Sprite GetCurrentCompanionSprite(std::string_view name) const;
    void Celebrate();

    Ref<Image> m_headerIconImg;
    Ref<Image> m_companionIconImg;
    Ref<Button> m_buttonContinue;
    Ref<Text> m_levelLabel;
    Ref<Text> m_textField1;  // the refill
    Ref<Text> m_textField2;  // the stamina cap
    Ref<Text> m_textField3;  // the companion
    Ref<Node> m_confetti;
    std::vector<Sprite> m_headerIconSprites;  // from level 1; the last serves all further levels
    std::vector<Sprite> m_companionIconSprites;
};
