#pragma once

#include "engine/prelude.h"

/// The row of debug buttons under the top bar. A debug build makes it once, and it moves on from scene to scene.
class EditorButtons final : public Component {
private:
    void Load(const Properties& properties) override;
    void Awake() override;

    static void CheckClickOnEditorButtons(Ref<Button> currentClickedObj);
};
