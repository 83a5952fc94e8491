/*
 * Plays a scripted conversation. The script is read into up to two figures parked outside the
 * screen and a list of turns; once the dialog is fully shown, the figures slide in and the turns
 * run one at a time. Each turn puts a new phrase controller on its speaker, and Update polls it
 * until its bubble is gone, then moves to the next index. Past the last turn the figures slide
 * out, the former theme returns, the lifted objects are put back after a delay and the close
 * callback runs. Init must come before the dialog is fully shown, because the slide-in is started
 * just once.
 */
#include "story/characters_dialog.h"

#include "core/audio/music_manager.h"
#include "core/core.h"
#include "story/character_phrase_controller.h"
#include "story/script_attributes.h"
#include "table/cards/card.h"
#include "table/game_board.h"
#include "table/tutorials/tutorial_presses.h"

#include <optional>
#include <utility>

REGISTER_COMPONENT(CharactersDialog);

namespace {

constexpr float kSlideTime = 1;
constexpr float kMusicFadeTime = 1;
constexpr float kPutBackDelay = 0.6f;  // until the dimming has cleared
constexpr float kExitMargin = 40;
constexpr float kWizardScale = 1.4f;
constexpr int kFigureOrder = 200;  // above whatever is lifted from the table

/// The world x at which a figure touches its edge of the screen: from inside at -1, from outside at 1.
float BesideEdge(const Node& figure, float side, float margin = 0) {
    // With a game width of 1000 and a half width of 100, an unmirrored figure gets -(500 + 100) =
    // -600 for side 1 and -(500 - 100) = -400 for side -1. A mirrored one gets 600 and 400.
    const float halfWidth = (figure.Size().x + margin) * Globals.gNoneWideScaleCoeff / 2;
    const float outwards = figure.Scale().x > 0 ? -1 : 1;  // each faces the middle
    return outwards * (static_cast<float>(Globals.gGameWidth) / 2 + side * halfWidth);
}

// The children are scaled instead of the figure, because AddCharacter sets the figure's own scale
// afterwards. The bubble's anchor is left out and keeps its scale.
void EnlargeWizard(const Node& figure) {
    for (const Ref<Node>& child : figure.Children()) {
        if (!engine::Contains(child->Name(), "bubble")) {
            child->SetScale(kWizardScale);
        }
    }
}

// The offset is added to each part's own order, so the parts keep their order among themselves: 3
// and 5 become 203 and 205.
void SetCharacterRenderQ(Ref<Node> figure) {
    for (const Ref<Node>& part : CommonFunctions::GetAllMeshes(figure)) {
        part->SetSorting("DialogLayer", part->SortingOrder() + kFigureOrder);
    }
}

void ClearOverFadeObj(LiftedObjects lifted) {
    // This has to come before PutBack, which empties the records. An object may have been
    // destroyed since it was lifted.
    for (const OverFadeObjInfo& record : lifted.OverFadeObjs()) {
        if (record.m_obj) {
            CommonFunctions::SetParticleLayer(record.m_obj, kCardsLayer);
        }
    }
    lifted.PutBack();
}

}  // namespace

// Reading the story

void CharactersDialog::Awake() {
    m_dialogType = DialogTypes::CHARACTERS_DIALOG;
    m_needCloseByClickOut = false;
}

void CharactersDialog::Init(std::string_view xmlName) {
    m_xml = xmlName;
    ParseXml();
}

void CharactersDialog::ParseXml() {
    const std::optional<XmlElement> root = Resources::LoadXml("data/characters_dialog_phrase/" + m_xml);
    if (!myassert(root.has_value(), kNoRootElement)) {
        return;
    }
    if (const std::string* name = root->Attribute("right_person")) {
        m_rightCharacter = AddCharacter(*name, false);
    }
    if (const std::string* name = root->Attribute("left_person")) {
        m_leftCharacter = AddCharacter(*name, true);
    }
    ReadFlag(*root, "need_hided_left", m_needHidedLeftChar);
    ReadFlag(*root, "need_fade", m_needDarkAlpha);
    ReadFlag(*root, "need_music", m_needMusic);
    InitOverFadeObj(root->AttributeOr("over_fade_obj"));
    // A turn belongs to the right figure unless its person is exactly "left".
    for (const XmlElement& turn : root->children) {
        m_phraseNodes.push_back({turn.AttributeOr("person") == "left", turn});
    }
}

Ref<Node> CharactersDialog::AddCharacter(std::string_view charName, bool isLeft) {
    const Ref<Node> figure = Instantiate(Format("game/characters/{0}", charName), node());
    if (!figure) {
        return {};
    }
    if (charName == "wizard") {
        EnlargeWizard(*figure);
    }
    // The scale must be set before the position, since BesideEdge reads its sign to choose the
    // side.
    figure->SetScale(Vec2{isLeft ? 1.0f : -1.0f, 1});
    figure->SetPosition({BesideEdge(*figure, 1), -static_cast<float>(Globals.gGameHeight) / 2});
    SetCharacterRenderQ(figure);
    return figure;
}

void CharactersDialog::InitOverFadeObj(std::string_view objName) {
    const Ref<GameBoard> board = GameBoard::Current();
    if (!board || objName != "card_lockers") {
        return;
    }
    m_overFadeObjInfo.Lift(GetAllCardLockersForTutor(*board));
    for (const OverFadeObjInfo& record : m_overFadeObjInfo.OverFadeObjs()) {
        // The records hold no particle layer, so ClearOverFadeObj later sets the cards' layer
        // instead of a remembered one.
        CommonFunctions::SetParticleLayer(record.m_obj, "DialogLayer");
    }
}

// Telling it

void CharactersDialog::Update() {
    Dialog::Update();
    if (m_isFullShown) {
        ShowCharacters();
        UpdateNeedNextPhrase();
    }
}

void CharactersDialog::ShowCharacters() {
    if (!std::exchange(m_needShowCharacters, false)) {
        return;
    }
    if (MusicManager::m_instance) {
        // The name has to be taken before the story starts music of its own, or Leave would go
        // back to the wrong theme.
        m_playedMusicName = MusicManager::m_instance->m_playedMusicFileName;
    }
    FadeMusicDown();
    if (m_leftCharacter && !m_needHidedLeftChar) {
        SlideIn(m_leftCharacter);
    }
    if (m_rightCharacter) {
        SlideIn(m_rightCharacter).OnComplete([this] { PlayMusic("music/dark_mage"); });
    }
    // A timer starts the talk, not the end of a slide, so the story also goes on when there is no
    // figure to slide in.
    After(kSlideTime, [this] { ShowPhrase(); });
}

void CharactersDialog::ShowPhrase() {
    if (m_currentPhraseId >= m_phraseNodes.size()) {
        CloseDialog();
        return;
    }
    // Set even when the speaker is missing: m_speech is then empty, and the next Update passes the
    // turn over.
    m_needUpdateSwitchPhrases = true;
    const CharactersDialogPhrase& turn = m_phraseNodes[m_currentPhraseId];
    if (const Ref<Node> speaker = turn.m_isLeftPerson ? m_leftCharacter : m_rightCharacter) {
        m_speech = speaker->Add<CharacterPhraseController>();
        m_speech->Init(speaker->Find("bubble_dummy_pos")->LocalPosition(), turn.m_phraseNode, speaker->Get<Animator>(),
                       turn.m_isLeftPerson ? 1 : -1);
        m_speech->ShowBubble();
    }
}

void CharactersDialog::UpdateNeedNextPhrase() {
    if (!m_needUpdateSwitchPhrases || (m_speech && m_speech->OnShowPhrase())) {
        return;
    }
    if (const Ref<CharacterPhraseController> spent = std::exchange(m_speech, {})) {
        spent->Remove();
    }
    // Cleared before anything else starts, so Update can't count another turn while the left
    // figure slides in, nor close the dialog again after the last turn. ShowPhrase sets it again
    // for a turn that exists.
    m_needUpdateSwitchPhrases = false;
    ++m_currentPhraseId;
    if (m_leftCharacter && std::exchange(m_needHidedLeftChar, false)) {
        SlideIn(m_leftCharacter).OnComplete([this] {
            PlayMusic("music/mage");
            ShowPhrase();
        });
    } else {
        ShowPhrase();
    }
}

// Leaving

void CharactersDialog::HideCharacter(Ref<Node> character, float delay) {
    if (character == m_leftCharacter || character == m_rightCharacter) {
        FadeMusicDown();
        SlideOut(character).Delay(delay);
    }
}

void CharactersDialog::CloseDialog() {
    FadeMusicDown([] { MusicManager::m_instance->StopMusic(); });
    for (const Ref<Node>& figure : {m_leftCharacter, m_rightCharacter}) {
        if (figure) {
            SlideOut(figure);
        }
    }
    After(kSlideTime, [this] { Leave(); });
}

void CharactersDialog::Leave() {
    if (Globals.gNeedPlayMusic && !m_playedMusicName.empty()) {
        PlayMusic(m_playedMusicName);
    }
    m_needDarkAlpha = false;
    // The board runs this timer and the lambda owns a copy of the records, so putting back doesn't
    // depend on the dialog, which is hidden on the next line.
    CurrentBoard()->After(kPutBackDelay, [lifted = m_overFadeObjInfo] { ClearOverFadeObj(lifted); });
    HideDialog({.delay = 0, .needFullClose = false});
    if (m_onClosed) {
        m_onClosed();
    }
}

// Motion and music

Tween CharactersDialog::SlideIn(Ref<Node> character) const {
    return Tween::MoveX(character, BesideEdge(*character, -1), kSlideTime).Ease(Ease::OutCubic);
}

Tween CharactersDialog::SlideOut(Ref<Node> character) const {
    // BesideEdge halves the margin, so 40 moves the figure 20 further out, times the scale
    // coefficient.
    return Tween::MoveX(character, BesideEdge(*character, 1, kExitMargin), kSlideTime).Ease(Ease::OutCubic);
}

void CharactersDialog::FadeMusicDown(std::function<void()> onComplete) const {
    // Without music the callback is dropped, not called, so nothing the story needs to go on may
    // be placed in it.
    if (m_needMusic && MusicManager::m_instance) {
        MusicManager::m_instance->FadeDownMusicVolume(std::move(onComplete), kMusicFadeTime);
    }
}

void CharactersDialog::PlayMusic(std::string_view musicName) const {
    if (m_needMusic && MusicManager::m_instance) {
        MusicManager::m_instance->PlayMusicByName(musicName);
    }
}
