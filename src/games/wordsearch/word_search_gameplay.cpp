/*
 * Carries a level from stored progress to the complete panel and on to the next one. Start
 * connects the board's callbacks and either resumes the stored level or leaves the menu up;
 * OnMatch then adds points or a hint until CompleteLevel closes the round. What must outlive a
 * rebuild of the sub-app goes through WordSearchPrefs. During a level `score` runs ahead of the
 * stored score and is written back only on completion, so leaving or restarting earlier drops the
 * points gained since.
 */
#include "games/wordsearch/word_search_gameplay.h"

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "app/theme.h"
#include "games/common/colour_marks.h"
#include "games/wordsearch/rules/word_search_progress.h"
#include "games/wordsearch/word_search_descriptor.h"
#include "games/wordsearch/word_search_level_file.h"
#include "games/wordsearch/word_search_prefs.h"
#include "localization/localization_manager.h"
#include "platform/anim/tween.h"
#include "platform/core/scene.h"
#include "platform/services/random.h"
#include "platform/services/services.h"

namespace zv {

using namespace wordsearch;

Ref<WordSearchGameplay> WordSearchGameplay::Instance;

namespace {

constexpr int kPointsPerWord = 10;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.25f;
constexpr float kToastSeconds = 1.4f;
const Color kBankInk = Color(0.1960784f, 0.1960784f, 0.1960784f, 1);

void SetShown(const Ref<GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// Null when the label, its "Text" child or the component is missing, so callers test one result.
Text* LabelText(GameObject* label) {
  GameObject* t = label ? label->FindChild("Text") : nullptr;
  return t ? t->GetComponent<Text>() : nullptr;
}

// A bank label back to its unfound look, or ticked off in `colour`; in colour-blind mode (`mark`
// at 0 or above) the found label shows the band's mark and its texts take the mark's ink.
void ShowLabel(GameObject* label, bool found, Color colour, int mark = -1) {
  if (!label) return;
  const Color ink = found && mark >= 0 ? ColourMarkInk(mark) : Color::White();
  if (auto* face = label->GetComponent<Image>()) face->color = found ? colour : theme::kSurface;
  if (Text* t = LabelText(label)) t->color = found ? ink : kBankInk;
  if (GameObject* tick = label->FindChild("Tick")) {
    tick->SetActive(found);
    if (auto* glyph = tick->GetComponent<Text>()) glyph->color = ink;
  }
  // Removed before a new mark is added, so repeated calls do not stack marks; this is also how a
  // restart takes them off.
  if (GameObject* old = label->FindChild(kColourMarkName)) Destroy(old);
  if (found && mark >= 0) AddColourMarkImage(label, mark, ink, {0, 1}, {22, -22}, 28);
}

}  // namespace

void WordSearchGameplay::Awake() {
  Instance = this;
  if (GameHost* host = Host()) host->SetBackHandler(*this, [this] { OnBack(); });
}

void WordSearchGameplay::OnDestroy() {
  // If another instance has taken the slot meanwhile, destroying this one must not empty it.
  if (Instance.Get() == this) Instance.Reset();
}

void WordSearchGameplay::Start() {
  WordSearchPrefs prefs(GetScene());
  ShowHints(prefs.GetHintCount());
  if (WordSearchBoard* b = board.Get()) {
    // Both callbacks hold a Ref and test it, so a board that outlives this component calls into
    // nothing.
    b->onMatch = [self = Ref<WordSearchGameplay>(this)](const Match& m) {
      if (self) self->OnMatch(m);
    };
    b->onSelectionChanged = [self = Ref<WordSearchGameplay>(this)](const std::string& letters, Color c) {
      if (self) self->OnSelection(letters, c);
    };
  }
  if (prefs.GetGameLastSavedState() == kStateCompleted) {
    SetShown(menuScreen, false);
    InstantiateCurrentLevel();
    if (!board || !board->HasLevel()) SetShown(menuScreen, true);  // that level is gone: the menu
  }
  // NextLevel stores this flag as true before the rebuild, so a resumed level takes input without
  // a press on the start button.
  gameStart = prefs.GetGameStartState();
  if (WordSearchBoard* b = board.Get()) b->inputEnabled = gameStart;
}

// Without a record it returns with the screens and the board untouched. Callers have to handle
// that themselves: Start looks at HasLevel afterwards, StartGame checks the record beforehand.
void WordSearchGameplay::InstantiateCurrentLevel() {
  WordSearchPrefs prefs(GetScene());
  levelIndex = prefs.GetLevelNumber();
  const LevelRecord* record = LevelFile::Record(levelIndex);
  if (!record) return;
  // The stored index counts from 0, so index 4 is shown as 5. Word and number are joined first and
  // shaped as one string.
  if (levelText) levelText->SetText(ShapeForDisplay(LocalizeUnshaped("Level") + " " + std::to_string(levelIndex + 1)));
  if (WordSearchBoard* b = board.Get()) b->Build(*record, prefs.FoundBefore(record->wordNotInMatchList, levelIndex));
  SetShown(levelCompleteScreen, false);
  SetShown(playScreen, true);
  BuildBank(*record);
  score = prefs.GetScore();
  ShowScore();
  // Uses up the resume request: a later Start shows the menu unless NextLevel has stored the
  // completed state again.
  prefs.SetGamePlayState(kStateMainMenu);
}

// Labels of the level before go first, so `text` holds just this bank. Without a parent or a label
// builder the bank stays empty, yet matches still score, since OnMatch adds the points outside its
// label loop.
void WordSearchGameplay::BuildBank(const LevelRecord& record) {
  for (const Ref<GameObject>& label : text)
    if (label) GetScene().Destroy(label.Get());
  text.clear();
  if (!bankParent || !bankLabel) return;
  for (const std::string& word : record.words) {
    GameObject* label = bankLabel(bankParent.Get(), word);
    ShowLabel(label, false, {});
    text.emplace_back(label);
  }
}

void WordSearchGameplay::StartGame() {
  GameHost* host = Host();
  if (host) host->ChangefadeColor(1);
  WordSearchPrefs prefs(GetScene());
  // Checked before anything is stored or hidden, so a level that cannot be loaded leaves the
  // player on the menu with a message.
  if (!LevelFile::Record(prefs.GetLevelNumber())) {
    if (host) host->ShowMessage("This level could not be loaded.");
    return;
  }
  PlayClickSound();
  prefs.SetGamePlayState(kStateGameplayStarted);
  SetShown(menuScreen, false);
  InstantiateCurrentLevel();
  gameStart = true;
  prefs.SetGameStartState(true);
  if (WordSearchBoard* b = board.Get()) b->inputEnabled = true;
}

void WordSearchGameplay::OnSelection(const std::string& letters, Color colour) {
  SetShown(bubble, !letters.empty());
  // A change of colour alone does not set the same text again.
  if (bubbleText && bubbleText->GetText() != letters) bubbleText->SetText(letters);
  if (bubbleImage) bubbleImage->color = colour;
}

void WordSearchGameplay::OnMatch(const Match& match) {
  WordSearchPrefs prefs(GetScene());
  if (match.kind == Match::Kind::BonusWord) {
    // Hint and word are stored at once and not at the end of the level, so both survive leaving it
    // halfway.
    const int hints = prefs.GetHintCount() + 1;
    prefs.SetHintCountForNextLevel(hints);
    prefs.SetFoundHitWordsString(match.word, prefs.GetLevelNumber());
    ShowHints(hints);
    if (GameHost* host = Host()) host->LightVibration();
    SetShown(bonusToast, true);
    // Restarts the countdown. If a second bonus word came 1 second after the first, the first
    // timer would otherwise hide its toast after only 0.4 seconds.
    CancelInvoke("HideToast");
    Invoke("HideToast", kToastSeconds, [this] { SetShown(bonusToast, false); });
    return;
  }
  if (match.kind != Match::Kind::BankWord) return;
  for (const Ref<GameObject>& label : text) {
    Text* t = LabelText(label.Get());
    // Labels are found by their text, so it must equal the bank word exactly. If two labels carry
    // the same word, both are ticked, but the points are added once.
    if (!t || t->GetText() != match.word) continue;
    const bool colourBlind = ColourBlindMode(GetScene()) && board;
    ShowLabel(label.Get(), true, board ? board->FoundColour(match) : ToColor(match.colour),
              colourBlind ? board->BankIndex(match.word) : -1);
    // Up to 1.2 in a quarter of a second and back in another. The label can be destroyed in
    // between, when the level is cleared, hence the test before the second tween.
    Tween::ScaleTo(label.Get(), kPulseScale, kPulseSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([ref = label] {
          if (ref) Tween::ScaleTo(ref.Get(), 1.0f, kPulseSeconds).SetEase(Ease::Linear);
        });
  }
  score += kPointsPerWord;
  ShowScore();
  if (board && board->Play().Complete()) CompleteLevel();
}

// The stored level number does not move here; NextLevel does that. Leaving from the complete panel
// by Home therefore brings the same level up again.
void WordSearchGameplay::CompleteLevel() {
  WordSearchPrefs prefs(GetScene());
  if (WordSearchBoard* b = board.Get()) b->inputEnabled = false;
  gameStart = false;
  prefs.SetGameStartState(false);
  prefs.SetScore(score);
  if (completeScoreText) completeScoreText->SetText(std::to_string(score));
  if (GameHost* host = Host()) host->RecordRound({.score = score, .stat = 0, .accuracy = 100});
  SetShown(levelCompleteScreen, true);
  // Last among its siblings, it is drawn over the play screen, which stays active beneath it.
  if (levelCompleteScreen) levelCompleteScreen->SetAsLastSibling();
}

void WordSearchGameplay::ShowHints(int hints) {
  if (hintText) hintText->SetText(std::to_string(hints));
  SetShown(hintButton, hints > 0);
}

void WordSearchGameplay::ShowScore() {
  if (scoreText) scoreText->SetText(std::to_string(score));
}

void WordSearchGameplay::Hint() {
  WordSearchBoard* b = board.Get();
  WordSearchPrefs prefs(GetScene());
  int hints = prefs.GetHintCount();
  if (!b || hints <= 0) return;
  const int unfound = static_cast<int>(b->Play().UnfoundWords().size());
  if (unfound == 0) return;  // nothing left to point at: the hint is kept
  PlayClickSound();
  Random* random = GetScene().HasServices() ? GetScene().GetServices().random : nullptr;
  const int pick = random ? random->Range(0, unfound) : 0;
  // A hint is spent only if the board drew a box: with 3 in stock, success stores 2 and a refusal
  // stores 3.
  if (b->ShowHint(pick)) --hints;
  prefs.SetHintCountForNextLevel(hints);
  ShowHints(hints);
}

void WordSearchGameplay::Restart() {
  const LevelRecord* record = LevelFile::Record(levelIndex);
  WordSearchBoard* b = board.Get();
  if (!record || !b || !b->HasLevel()) return;
  PlayClickSound();
  b->Restart(*record);
  for (const Ref<GameObject>& label : text) ShowLabel(label.Get(), false, {});
  WordSearchPrefs prefs(GetScene());
  prefs.SetGameStartState(true);
  gameStart = true;
  b->inputEnabled = true;
  SetShown(levelCompleteScreen, false);
  // Drops the points of the unfinished attempt: with 120 stored and two words found, 140 goes back
  // to 120.
  score = prefs.GetScore();
  ShowScore();
}

// Clearing the board also ends a running selection. The toast's timer is cancelled as well, so it
// cannot fire into a later level.
void WordSearchGameplay::ClearLevel() {
  if (WordSearchBoard* b = board.Get()) b->Clear();
  for (const Ref<GameObject>& label : text)
    if (label) GetScene().Destroy(label.Get());
  text.clear();
  SetShown(bubble, false);
  CancelInvoke("HideToast");
  SetShown(bonusToast, false);
}

void WordSearchGameplay::NextLevel() {
  WordSearchPrefs prefs(GetScene());
  GameHost* host = Host();
  const NextLevelStep step =
      NextLevelAfter(prefs.GetLevelNumber(), LevelFile::Count(), prefs.GetCompletedLevelsCount());
  if (step.askForRating && host) host->ShowReviewOnLevelCompleteNewGame();
  prefs.SetLevelNumber(step.level);
  prefs.SetLevelNumberForCompletedOne(step.completedMark);
  if (step.hasNext) {
    prefs.SetGamePlayState(kStateCompleted);
    prefs.SetGameStartState(true);
    // Set before Home(), which asks for a review on exit only when no rebuild is pending.
    if (host) host->SetRebuildPending(true);
    Home();
    // Home() has just stored the main menu state; without this second write the rebuilt sub-app
    // would open on the menu instead of the next level.
    prefs.SetGamePlayState(kStateCompleted);
    // Last: the hub destroys this sub-app at the end of the frame and builds it anew.
    if (host) host->RebuildGame(kWordSearchGame);
    return;
  }
  // No level is left: the sub-app stays as it is and returns to its own menu, without a rebuild.
  prefs.SetGamePlayState(kStateMainMenu);
  SetShown(menuScreen, true);
  SetShown(levelCompleteScreen, false);
  SetShown(playScreen, false);
  prefs.SetGameStartState(false);
  gameStart = false;
  ClearLevel();
  PlayClickSound();
}

void WordSearchGameplay::Home() {
  WordSearchPrefs prefs(GetScene());
  prefs.SetGamePlayState(kStateMainMenu);
  ClearLevel();
  GameHost* host = Host();
  if (host && !host->RebuildPending()) host->ShowReviewOnGameExitNewGame();
  if (host) host->btnBackToMainMenu();
  PlayClickSound();
}

void WordSearchGameplay::BackToMainScreen() {
  if (GameHost* host = Host()) host->btnBackToMainMenu();
  PlayClickSound();
}

// A level in play, or its complete panel, is left through Home, which clears it. A missing menu
// reference counts as hidden. With the menu up there is nothing to clear, so only the hub is
// called.
void WordSearchGameplay::OnBack() {
  if (playScreen && playScreen->ActiveSelf() && (!menuScreen || !menuScreen->ActiveSelf())) {
    Home();
    return;
  }
  BackToMainScreen();
}

}  // namespace zv
