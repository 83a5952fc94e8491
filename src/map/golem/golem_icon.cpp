#include "map/golem/golem_icon.h"

#include "core/core.h"
#include "map/effects.h"
#include "map/golem/golem.h"
#include "map/golem/select_golem_level_dialog.h"
#include "map/map_board.h"

REGISTER_COMPONENT(GolemIcon);

namespace {

constexpr float kFadeSeconds = 0.3f;

void CheckNeedUpdateOpenDialog() {
    if (const auto dialog = App().dialogs().GetDialog(DialogTypes::GOLEM_DIALOG).As<SelectGolemLevelDialog>()) {
        dialog->UpdateDialog();
    }
}

}  // namespace

void CheckNeedCreateGolemIcon(MapBoard& map) {
    Golem& golem = *App().m_golem;
    golem.TryInitGolemInfo();
    if (golem.HasRecord()) {
        map.CreateFeatureIcon(golem, Format("map/golemIcons/{0}Icon", golem.Info()->m_boss), 1,
                              [](Ref<Node> icon) { icon->Get<GolemIcon>()->Init(); });
    }
}

void GolemIcon::Load(const Properties& properties) {
    properties.Read("time", m_timeLabe);
    properties.Read("time-out", m_timeOutObj);
}

void GolemIcon::Awake() {
    m_timeOutObj->SetAlpha(0);
}

void GolemIcon::Init() {
    CommonFunctions::WireButton(node()->Get<Button>(), [this] { OnClick(); });
}

void GolemIcon::Update() {
    const Golem& golem = *App().m_golem;
    if (!golem.HasRecord()) {
        return;
    }
    if (golem.IsTimeOut() != m_timeOut) {
        ShowTimeOut(golem.IsTimeOut());
    }
    m_timeLabe->SetText(CommonFunctions::GetTimeHoursAndMinutes(static_cast<int>(golem.GetTimeActivGolem())));
}

void GolemIcon::ShowTimeOut(bool timeOut) {
    m_timeOut = timeOut;
    Tween::Alpha(m_timeOutObj, timeOut ? 1 : 0, kFadeSeconds);
    if (timeOut) {
        CheckNeedUpdateOpenDialog();
    }
}

void GolemIcon::OnClick() {
    const Ref<BaseBoard> board = CurrentBoard();
    if (board->m_hudOnFade || board->m_sceneLoading) {
        return;
    }
    PlaySound(kButtonClickSound);
    Dip(node());
    board->StartSelectLevelDialog(0, true, 0.1f, true, false);
}

void GolemIcon::DestroyIcon() {
    node()->SetInteractable(false);
    Tween::Alpha(node(), 0, kFadeSeconds).OnComplete([this] { node()->Destroy(); });
}
