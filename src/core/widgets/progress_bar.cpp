/*
 * Shows progress as the fill of an image. `SetProgress` scales the value and passes it to
 * `UpdateClipRect`, at once or through a tween, and `GetProgress` reads it back from the image,
 * which holds the only copy. `Awake` has to find both images before they are used.
 */
#include "core/widgets/progress_bar.h"

#include "core/assertion.h"

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Awake() {
    m_progressImage = node()->Get<Image>("imageProgress");
    m_progressImageBack = node()->Get<Image>("imageBack");
    myassert(bool(m_progressImage), "ImageProgress object not found");
    myassert(bool(m_progressImageBack), "ImageProgressBack object not found");
}

void ProgressBar::SetType(ProgressBarType type) {
    m_type = type;
    if (type == ProgressBarType::HORIZONTAL_REVERS) {
        m_progressImageSize = m_progressImage->node()->Size().x;
        m_startPos = m_progressImage->node()->LocalPosition();
    }
}

void ProgressBar::SetProgress(float progress, Options options) {
    const float target = progress * options.progressCoeff;
    const Ref<Node> fill = m_progressImage->node();
    // Needed without a tween too, as a running one would go on and overwrite the new fill.
    Tween::CancelAllOf(fill);
    if (options.needTween) {
        Tween::Value(fill, GetProgress(), target, options.time, [this](float value) { UpdateClipRect(value); })
            .Delay(options.delay)
            .While(this);
    } else {
        UpdateClipRect(target);
    }
}

void ProgressBar::UpdateClipRect(float valueTo) {
    if (m_type == ProgressBarType::HORIZONTAL_REVERS) {
        // At width 200 and fill 0.25 the image stands 150 to the left of its start; at fill 1 it
        // is back there.
        m_progressImage->node()->SetLocalPosition(m_startPos - Vec2{m_progressImageSize * (1 - valueTo), 0});
    }
    m_progressImage->SetFill(valueTo);
}

float ProgressBar::GetProgressImageCurrentWidth() const {
    return m_progressImage->node()->Size().x * GetProgress();
}

float ProgressBar::GetProgressImageCurrentHeight() const {
    return m_progressImage->node()->Size().y * GetProgress();
}

void ProgressBar::SetProgressImage(Sprite sprite) {
    m_progressImage->SetSprite(sprite);
    m_progressImage->SetNativeSize();
}

void ProgressBar::SetProgressImageBack(Sprite sprite) {
    m_progressImageBack->SetSprite(sprite);
    m_progressImageBack->SetNativeSize();
}
