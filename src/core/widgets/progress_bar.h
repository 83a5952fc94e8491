#pragma once

#include "engine/prelude.h"

enum class ProgressBarType { HORIZONTAL, VERTICAL, HORIZONTAL_REVERS };

/// A bar made of the children "imageBack" and "imageProgress". The template says from which side the latter fills.
class ProgressBar final : public Component {
public:
    struct Options {
        bool needTween = false;
        float progressCoeff = 1;
        float time = 0.4f;
        float delay = 0;
    };

    ProgressBarType Type() const { return m_type; }
    /// A `HORIZONTAL_REVERS` fill also slides left by its empty share, from where it stands now.
    void SetType(ProgressBarType type);

    /// Starts from the fill that shows now, and cancels a running change.
    void SetProgress(float progress, Options options);
    void SetProgress(float progress) { SetProgress(progress, {}); }
    void UpdateClipRect(float valueTo);
    float GetProgress() const { return m_progressImage->Fill(); }

    /// The size of the filled part.
    float GetProgressImageCurrentWidth() const;
    float GetProgressImageCurrentHeight() const;

    void SetProgressImage(Sprite sprite);
    void SetProgressImageBack(Sprite sprite);

private:
    void Awake() override;

    ProgressBarType m_type = ProgressBarType::HORIZONTAL;
    Ref<Image> m_progressImage;
    Ref<Image> m_progressImageBack;
    float m_progressImageSize = 0;
    Vec2 m_startPos;
};
