#pragma once

#include "engine/prelude.h"
#include "story/arrows.h"
#include "story/lifted_objects.h"
#include "story/phrase_info.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Makes a figure speak a list of phrases in a bubble. Add it to the figure, then call `Init` and `ShowBubble`.
///
/// Each phrase is revealed letter by letter, stays for a while, and ends by its time, a press or its marker. Whatever
/// an ended phrase still had planned is dropped, so quick taps can neither repeat a marker nor skip a phrase. After the
/// last one the bubble goes and the controller is spent: it stays on the figure only so that its owner can still ask
/// how the list ended. The markers are in "phrase_markers.cpp".
class CharacterPhraseController final : public Component {
public:
    static constexpr int kFontSize = 24;

    /// `pos` is local to the figure. `xScale` is -1 on a mirrored figure, so that its words read the right way round.
    void Init(Vec2 pos, const std::optional<XmlElement>& phraseNode, Ref<Animator> characterAnim, int xScale = 1,
              int textSize = kFontSize);
    void ShowBubble(float addDelay = 0);
    void StartNextPhrase();
    void HideBubble(bool needDestroyImmediate = false, float animSpeed = 1);
    /// Goes on, at the same index, in the list of "data/" + `folderPath` + `newXml`.
    void ChangePhraseXml(std::string_view newXml, std::string nextXml, std::string_view folderPath);

    /// From the first `ShowBubble` until the bubble has gone.
    bool OnShowPhrase() const { return m_onShowPhrase; }
    /// The bubble has gone, and the last phrase's marker lets the list count as told.
    bool AllPhraseComplete() const { return m_allPhraseComplete; }
    bool NeedDestroyController() const { return m_needDestroyController; }
    /// The whole text is there to be read.
    bool IsPhraseRevealed() const { return m_lifeMode; }

    std::string m_nextXml;  // the phrase file that takes over when a phrase that can't be skipped has had its time

private:
    void Update() override;

    const CharacterPharseInfo& Phrase() const { return m_phrases.at(m_currentPhraseId); }
    bool HasPhrase() const { return m_currentPhraseId < m_phrases.size(); }
    void ParsePhraseXml(const std::optional<XmlElement>& phraseNode);
    void PreparePhrase(float lifeTimeFactor);
    void BuildBack(Vec2 pos);
    void InitTextLabel(int xScale, int fontSize);

    void StartPhrase(bool needTalk);
    void EndPhrase();
    void HidePhrase();
    void StartTalk();
    void DropPlannedSteps();
    void RemoveBubble();

    void CheckMouseClick();
    void UpdateReveal();
    void UpdateLifeTime();

    void UnicalActionOnStartPhrase();
    void UnicalActionOnEndPhrase();
    void UnicalActionOnClick();
    void UnicalActionOnEnd();
    void GoOnAfterAction();
    void InitBlinkObj();
    void UpdateBlinkObj();
    void InitOverFadeObj();
    void InitNeedFade() const;

    std::vector<CharacterPharseInfo> m_phrases;
    std::size_t m_currentPhraseId = 0;

    Ref<Animator> m_characterAnimator;  // may be none
    Ref<Node> m_bubbleObj;
    Ref<Animator> m_bubbleAnim;
    Ref<Text> m_phraseTextObj;
    Color m_textColor;
    Arrows m_arrows;
    LiftedObjects m_overFadeObjInfo;
    std::vector<Ref<Node>> m_blinkObj;
    float m_timeToBlink = 0;

    // The current phrase
    std::vector<Tween> m_plannedSteps;
    float m_timeToShowFullText = 0;
    float m_currentShowTime = 0;
    float m_phraseLifeTime = 0;
    bool m_needShowText = false;
    bool m_lifeMode = false;
    bool m_talkStarted = false;
    bool m_wasUnicalActionOnStart = false;
    bool m_onChangePhrase = false;  // it has ended, and the next has not begun

    // The list
    bool m_onShowPhrase = false;
    bool m_bubbleWasShown = false;
    bool m_bubbleWasHide = false;
    bool m_onClose = false;
    bool m_allPhraseComplete = false;
    bool m_needDestroyController = false;
};
