/*
 * Plays a list of phrases in a character's speech bubble. Init reads the list and builds the
 * bubble, and ShowBubble opens it. From then on Update reveals the text, counts down its life time
 * and moves on to the next phrase or to the list named in m_nextXml. Steps that a phrase has to
 * wait for are kept in m_plannedSteps, so that its end can cancel them. m_onChangePhrase holds off
 * clicks and further advances between two phrases, and m_onClose stops everything once the bubble
 * is closing.
 */
#include "story/character_phrase_controller.h"

#include "core/core.h"

#include <algorithm>
#include <utility>

using namespace CommonFunctions;

namespace {

constexpr float kCharactersPerSecond = 25;
// How long a phrase stays, as a multiple of the time its reveal takes.
constexpr float kFirstLifeTimeFactor = 2;
constexpr float kLaterLifeTimeFactor = 3.5f;
// Counted down like any other life time, but nearly three hours long.
constexpr float kEndlessLifeTime = 10000;
constexpr float kTextFadeTime = 0.3f;
constexpr float kHiddenBubbleWait = 0.1f;

}  // namespace

// Setting up

void CharacterPhraseController::Init(Vec2 pos, const std::optional<XmlElement>& phraseNode, Ref<Animator> characterAnim,
                                     int xScale, int textSize) {
    m_characterAnimator = characterAnim;
    ParsePhraseXml(phraseNode);
    BuildBack(pos);
    InitTextLabel(xScale, textSize);
}

void CharacterPhraseController::ParsePhraseXml(const std::optional<XmlElement>& phraseNode) {
    if (!myassert(phraseNode.has_value())) {
        return;
    }
    for (const XmlElement& element : phraseNode->children) {
        m_phrases.push_back(ReadPhrase(element));
    }
    if (HasPhrase()) {
        PreparePhrase(kFirstLifeTimeFactor);
    }
}

// The life time starts after the reveal. Fifty characters take 2 s to appear and then stay for 4 s
// as the first phrase, or 7 s as a later one.
void CharacterPhraseController::PreparePhrase(float lifeTimeFactor) {
    m_currentShowTime = 0;
    m_timeToShowFullText = static_cast<float>(engine::CharacterCount(Phrase().m_phraseText)) / kCharactersPerSecond;
    m_phraseLifeTime = Phrase().m_needLifeTime ? lifeTimeFactor * m_timeToShowFullText : kEndlessLifeTime;
    InitNeedFade();
}

void CharacterPhraseController::BuildBack(Vec2 pos) {
    m_bubbleObj = Instantiate("game/characters/bubble", node());
    m_bubbleObj->SetLocalPosition(pos);
    m_bubbleAnim = m_bubbleObj->Get<Animator>();
}

void CharacterPhraseController::InitTextLabel(int xScale, int fontSize) {
    m_phraseTextObj = m_bubbleObj->Get<Text>("bubble_root/label_text");
    m_phraseTextObj->SetFontSize(static_cast<float>(fontSize));
    const Ref<Node> label = m_phraseTextObj->node();
    label->SetScale(label->Scale() * Vec2{static_cast<float>(xScale), 1});
    m_textColor = m_phraseTextObj->GetColor();
}

// A phrase begins

void CharacterPhraseController::ShowBubble(float addDelay) {
    if (m_onClose) {
        return;
    }
    // The bubble stays open from phrase to phrase, so a later call has only the start marker to
    // run.
    if (m_bubbleWasShown) {
        UnicalActionOnStartPhrase();
        return;
    }
    if (!HasPhrase()) {
        HideBubble(true);
        return;
    }
    m_onShowPhrase = true;
    // A phrase without text leaves the bubble shut and switches off the reveal, and with it the
    // life time. The flag stays false, so the first phrase with text can still open the bubble.
    m_needShowText = m_bubbleWasShown = !Phrase().m_phraseText.empty();
    if (m_bubbleWasShown && addDelay <= 0) {
        m_bubbleAnim->SetTrigger("show");
    } else if (m_bubbleWasShown) {
        Tween::Delayed(m_bubbleObj, addDelay, [anim = m_bubbleAnim] { anim->SetTrigger("show"); });
    }
    m_plannedSteps.push_back(After(GetAnimLength(m_bubbleAnim, "show"), [this] {
        UnicalActionOnStartPhrase();
        // The reveal goes on during the animation, so a short phrase may be complete by now and
        // need no talking.
        if (m_needShowText) {
            StartTalk();
        }
    }));
    InitOverFadeObj();
    InitBlinkObj();
}

void CharacterPhraseController::StartPhrase(bool needTalk) {
    if (!HasPhrase()) {  // a list that replaced this one is too short
        HideBubble();
        return;
    }
    m_onChangePhrase = false;
    m_wasUnicalActionOnStart = false;
    m_needShowText = true;
    InitOverFadeObj();
    InitBlinkObj();
    PreparePhrase(kLaterLifeTimeFactor);
    if (needTalk && !Phrase().m_phraseText.empty()) {
        StartTalk();
    }
    m_arrows.Clear();
    if (Phrase().m_needArrow) {
        m_arrows.PointAt(Phrase().m_indicatedObj, Phrase().m_arrowAngle, node());
    }
    ShowBubble();  // last, because its marker may go straight on to the next phrase
}

void CharacterPhraseController::StartTalk() {
    // StartPhrase and the step planned in ShowBubble can both ask for the same phrase. The flag
    // lets one through until DropPlannedSteps clears it.
    if (m_characterAnimator && !std::exchange(m_talkStarted, true)) {
        m_characterAnimator->SetTrigger("talk");
        m_characterAnimator->SetTrigger("mimic");
    }
}

// While it shows

void CharacterPhraseController::Update() {
    if (m_onClose || !m_onShowPhrase) {
        return;
    }
    CheckMouseClick();
    UpdateBlinkObj();
    if (m_needShowText) {
        UpdateReveal();
    }
    // A reveal that has just ended sets m_lifeMode, so the countdown begins in the same frame.
    if (m_lifeMode) {
        UpdateLifeTime();
    }
}

void CharacterPhraseController::CheckMouseClick() {
    if (!Input::WentDown() || m_onChangePhrase) {
        return;
    }
    UnicalActionOnClick();
    // A click only moves a clock to its end, and Update then finishes as usual. The first click
    // completes the text; the next ends the phrase if clicks may skip it.
    if (m_needShowText) {
        m_currentShowTime = m_timeToShowFullText;
    } else if (m_lifeMode && Phrase().m_needSkipByClick) {
        m_phraseLifeTime = 0;
    }
}

void CharacterPhraseController::UpdateReveal() {
    const std::string& text = Phrase().m_phraseText;
    m_currentShowTime = std::min(m_currentShowTime + Time::Delta(), m_timeToShowFullText);
    // An empty text has a reveal time of 0, which must not become a divisor. For fifty characters,
    // 1 s of 2 s gives a share of 0.5 and shows 25.
    const float share = text.empty() ? 0 : m_currentShowTime / m_timeToShowFullText;
    const int shown = static_cast<int>(share * static_cast<float>(engine::CharacterCount(text)));
    m_phraseTextObj->SetText(CreateRichTextString(text, shown, m_textColor));

    // The exact comparison holds because std::min returns the limit itself once it is reached.
    if (m_currentShowTime == m_timeToShowFullText) {
        m_needShowText = false;
        m_lifeMode = true;
        if (m_characterAnimator) {
            m_characterAnimator->SetTrigger("stay_from_talk");
            m_characterAnimator->SetTrigger("stay_from_mimic");
        }
    }
}

void CharacterPhraseController::UpdateLifeTime() {
    m_phraseLifeTime = std::max(m_phraseLifeTime - Time::Delta(), 0.0f);
    if (m_phraseLifeTime > 0) {
        return;
    }
    // A phrase that clicks cannot skip stays at zero unless another list is waiting. The name is
    // moved out of m_nextXml first, because ChangePhraseXml overwrites that member before it reads
    // the name.
    if (Phrase().m_needSkipByClick) {
        StartNextPhrase();
    } else if (!m_nextXml.empty()) {
        ChangePhraseXml(std::exchange(m_nextXml, ""), "", "phrases/");
    }
}

// A phrase ends

void CharacterPhraseController::StartNextPhrase() {
    if (m_onClose || m_onChangePhrase) {
        return;
    }
    if (m_currentPhraseId + 1 >= m_phrases.size()) {
        HideBubble();
        return;
    }
    // The markers and m_needChangeText belong to the phrase that ends, so both are dealt with
    // before the index moves on.
    EndPhrase();
    const bool needChangeText = Phrase().m_needChangeText;
    ++m_currentPhraseId;
    if (Phrase().m_phraseText.empty() && Phrase().m_needHideBubble && m_bubbleWasShown &&
        !std::exchange(m_bubbleWasHide, true)) {
        m_bubbleAnim->SetTrigger("hide");
    }
    if (needChangeText) {
        HidePhrase();
    } else {
        StartPhrase(false);
    }
}

/// Both markers of a phrase run exactly once, however soon it ends.
void CharacterPhraseController::EndPhrase() {
    if (!std::exchange(m_onChangePhrase, true) && HasPhrase()) {
        UnicalActionOnStartPhrase();
        UnicalActionOnEndPhrase();
    }
    // This is outside the condition so that closing during a fade also cancels the fade, which
    // would start the next phrase.
    DropPlannedSteps();
}

void CharacterPhraseController::DropPlannedSteps() {
    for (const Tween& step : std::exchange(m_plannedSteps, {})) {
        step.Cancel();
    }
    m_needShowText = false;
    m_lifeMode = false;
    m_talkStarted = false;
}

void CharacterPhraseController::HidePhrase() {
    // EndPhrase has already set this on the way from StartNextPhrase, but ChangePhraseXml comes
    // here without it.
    m_onChangePhrase = true;
    const Ref<Node> label = m_phraseTextObj->node();
    m_plannedSteps.push_back(Tween::Alpha(label, 0, kTextFadeTime).While(this).OnComplete([this, label] {
        // The old text goes before the label becomes opaque again, or it would flash up.
        m_phraseTextObj->SetText("");
        label->SetAlpha(1);
        StartPhrase(true);
    }));
}

// m_currentPhraseId is left alone, so the new list goes on at the same index, and StartPhrase
// closes the bubble if the list is too short for it.
void CharacterPhraseController::ChangePhraseXml(std::string_view newXml, std::string nextXml,
                                                std::string_view folderPath) {
    DropPlannedSteps();
    m_phrases.clear();
    m_nextXml = std::move(nextXml);
    ParsePhraseXml(GetPhraseNode(newXml, folderPath));
    HidePhrase();
}

// The list ends

void CharacterPhraseController::HideBubble(bool needDestroyImmediate, float animSpeed) {
    // The flag is set before EndPhrase, so a marker that asks for the next phrase from in there is
    // turned away.
    if (std::exchange(m_onClose, true)) {
        return;
    }
    EndPhrase();
    m_arrows.Clear();
    m_blinkObj.clear();
    m_overFadeObjInfo.PutBack();
    if (needDestroyImmediate) {
        RemoveBubble();
        return;
    }
    float wait = kHiddenBubbleWait;
    if (m_bubbleWasShown && !m_bubbleWasHide) {
        wait = GetAnimLength(m_bubbleAnim, "hide");
        m_bubbleAnim->SetSpeed(animSpeed);
        m_bubbleAnim->SetTrigger("hide");
    }
    // The speed shortens the wait too: at 2, a hide animation of 0.6 s is over after 0.3 s. This
    // step is not put in m_plannedSteps, so DropPlannedSteps cannot cancel the removal.
    After(wait / animSpeed, [this] { RemoveBubble(); });
}

void CharacterPhraseController::RemoveBubble() {
    m_onShowPhrase = false;
    m_bubbleObj->Destroy();
    UnicalActionOnEnd();
    m_needDestroyController = true;
}
