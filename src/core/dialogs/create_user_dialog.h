#pragma once

#include "core/dialogs/dialog.h"

#include <vector>

/// The first-run dialog, in which the player chooses an avatar. It cannot be dismissed without choosing.
class CreateUserDialog final : public Dialog {
    void Load(const Properties& properties) override;
    void Awake() override;
    void Start() override;

    void InitButtons();
    void InitLabels();
    void SetPersonIcon(bool isMale);
    void SetChecker(bool isMale);
    void ChooseSex(bool isMale);
    void ChangePersonIcon(int deltaIdx);
    void CreateUser();

    Ref<Button> m_buttonCreate;
    Ref<Button> m_buttonUp;
    Ref<Button> m_buttonDown;
    Ref<Button> m_buttonMale;
    Ref<Button> m_buttonFemale;
    Ref<Text> m_labelMale;
    Ref<Text> m_labelFemale;
    Ref<Image> m_imageIcon;
    Ref<Node> m_checkerMale;
    Ref<Node> m_checkerFemale;
    std::vector<Sprite> m_maleSprites;
    std::vector<Sprite> m_femaleSprites;  // as many as the male ones: one index serves both
    int m_personIdx = 0;
    bool m_maleSelected = true;
};
