#pragma once

#include "core/dialogs/dialog.h"
#include "story/lifted_objects.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CharacterPhraseController;

/// One figure's turn to speak.
struct CharactersDialogPhrase {
    bool m_isLeftPerson = false;
    XmlElement m_phraseNode;  // its children are the phrases
};

/// A story: two figures step in from the sides, talk in turns while the table waits, and leave again.
///
/// Its script is a file of "data/characters_dialog_phrase/". A turn whose figure is missing is passed over, and a
/// missing file is an empty story, so the dialog always closes.
class CharactersDialog final : public Dialog {
public:
    void Init(std::string_view xmlName);
    /// Sends one of the two figures off.
    void HideCharacter(Ref<Node> character, float delay);

    const std::string& StoryName() const { return m_xml; }
    /// The bubbles of the running turn, or none.
    Ref<CharacterPhraseController> Speech() const { return m_speech; }

    std::function<void()> m_onClosed;  // may be empty

private:
    void Awake() override;
    void Update() override;

    void ParseXml();
    Ref<Node> AddCharacter(std::string_view charName, bool isLeft);
    void InitOverFadeObj(std::string_view objName);

    void ShowCharacters();
    void ShowPhrase();
    void UpdateNeedNextPhrase();
    void CloseDialog();
    void Leave();

    Tween SlideIn(Ref<Node> character) const;
    Tween SlideOut(Ref<Node> character) const;
    void FadeMusicDown(std::function<void()> onComplete = {}) const;
    void PlayMusic(std::string_view musicName) const;

    std::string m_xml;
    Ref<Node> m_leftCharacter;
    Ref<Node> m_rightCharacter;
    std::vector<CharactersDialogPhrase> m_phraseNodes;
    std::size_t m_currentPhraseId = 0;
    Ref<CharacterPhraseController> m_speech;
    LiftedObjects m_overFadeObjInfo;

    bool m_needShowCharacters = true;
    bool m_needUpdateSwitchPhrases = false;
    bool m_needHidedLeftChar = false;  // the left figure comes only after the first turn
    bool m_needMusic = false;
    std::string m_playedMusicName;  // the theme to go back to
};
