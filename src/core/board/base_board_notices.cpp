/// The short texts that float up over a board and fade away.

#include "core/core.h"

namespace {

constexpr int kNoticeOrder = 150;
constexpr float kFadeTime = 0.6f;
constexpr float kRiseTime = 1.2f;
constexpr int kFreeSpinTextId = 44;
constexpr int kFreeSpinHoursTextId = 45;

// Times are for a speed of 1. A speed of 2 halves both fades and the rise, to 0.3 and 0.6 seconds,
// but leaves `fadeOutDelay` as it is.
struct Flight {
    Vec2 from;
    float rise = 0;
    float fadeOutDelay = 0;
    float speed = 1;
};

Ref<Node> FloatNotice(std::string_view templatePath, Ref<Node> layer, const Flight& flight) {
    const Ref<Node> notice = Instantiate(templatePath, layer);
    notice->SetLocalPosition(flight.from);
    notice->SetSorting("DialogLayer", kNoticeOrder);
    notice->SetAlpha(0);
    Tween::Alpha(notice, 1, kFadeTime / flight.speed);
    // Waits beside the first fade, then ends the notice's life. At speed 1 with a delay of 1, the
    // text is solid from 0.6 to 1 second and destroyed at 1.6, when the 1.2-second rise is over.
    Tween::Alpha(notice, 0, kFadeTime / flight.speed).Delay(flight.fadeOutDelay).OnComplete([notice] {
        notice->Destroy();
    });
    Tween::MoveLocalY(notice, flight.from.y + flight.rise, kRiseTime / flight.speed).Ease(Ease::InOutCubic);
    return notice;
}

}  // namespace

void BaseBoard::SpawnNextFreeSpinText(Vec2 position) {
    // The point is in the world, while `FloatNotice` sets a local position. The text starts 160
    // below the point and stops 100 below it.
    const Flight flight{.from = m_dialogLayer->ToLocal(position) - Vec2{0, 160}, .rise = 60, .fadeOutDelay = 1.6f};
    const Ref<Node> notice = FloatNotice("effects/free_spin_text", m_dialogLayer, flight);
    notice->Get<Text>("text")->SetText(GameText(kFreeSpinTextId));
    // Seconds to hours: 7200 gives 2.
    notice->Get<Text>("text2")->SetText(Format(GameText(kFreeSpinHoursTextId), Globals.gFreeSpinChargeTime / 3600));
}

void BaseBoard::SpawnNotEnoughtText(int textId, const NoticeOptions& options) {
    const Flight flight{.from = m_dialogLayer->ToLocal(options.startPosition),
                        .rise = Screen::Size().y / 5,
                        .fadeOutDelay = 1,
                        .speed = options.speedMult};
    const Ref<Node> notice = FloatNotice("effects/not_enought_text", m_dialogLayer, flight);
    notice->SetScale(options.scale);
    notice->Get<Text>("text")->SetText(options.text ? *options.text : GameText(textId));
}
