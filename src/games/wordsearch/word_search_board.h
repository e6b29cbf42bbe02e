// WordSearchBoard: the letter grid of the running level on the play screen. Build() lays the
// cells out in a square of `boardSize` canvas pixels (letters of the record, cells named
// "Cell<index>"), and the board turns the primary pointer into a straight-line selection: a press
// on a letter starts it (a dot in a random colour of the palette left), dragging grows it along
// one of the eight directions under a translucent rounded band, and the selection is compared
// with the bank and the bonus words each time it changes and on release. A bank word found keeps
// its band in the selection's colour; an unmatched selection's band goes on release. A press
// while a selection is in progress, a second finger, a press off the letters and every press
// once the level is complete (or before input is enabled) do nothing. Hint boxes are drawn under
// the letters from hint records (board units scaled to the cells). The layout keeps its
// direction under right-to-left languages. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/wordsearch/rules/word_search_play.h"
#include "games/wordsearch/rules/word_search_selection.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zv {

class WordSearchBoard : public Component {
 public:
  float boardSize = 1000;
  bool inputEnabled = false;
  Ref<GameObject> hintLayer, foundLayer, cellLayer;
  Ref<Image> selectionBand;
  // Told of every match (bank word found, bonus word spelled) and of each change of the
  // selection's text (empty once it ends), with its colour.
  std::function<void(const wordsearch::Match&)> onMatch;
  std::function<void(const std::string& text, Color colour)> onSelectionChanged;

  // A fresh level from `record`; bonus words of `bonusFoundBefore` are not offered.
  void Build(const wordsearch::LevelRecord& record, const std::vector<std::string>& bonusFoundBefore);
  // The same level again: found marks and hint boxes go, the letters stay.
  void Restart(const wordsearch::LevelRecord& record);
  // Everything off the board.
  void Clear();

  const wordsearch::LevelPlay& Play() const { return play_; }
  // The place of `word` in the level's bank (-1 for none), and the colour a found bank word is
  // shown in: its selection's colour, or in colour-blind mode its place's colour (with the place's
  // mark on the band and the bank label).
  int BankIndex(const std::string& word) const;
  Color FoundColour(const wordsearch::Match& match) const;
  const wordsearch::Selection& CurrentSelection() const { return selection_; }
  bool HasLevel() const { return hasLevel_; }
  int HintBoxCount() const;
  float CellPitch() const;
  // The canvas position of a cell's centre, and the cell under a canvas point (none off the
  // letters: a cell counts within 0.42 of its pitch from its centre).
  Vec2 CellCanvasPosition(int cell) const;
  std::optional<int> CellAt(Vec2 canvas) const;

  void PressAt(Vec2 canvas);
  void DragTo(Vec2 canvas);
  void Release();
  // Outlines the place of a random unfound word; false (nothing shown or spent) when there is none.
  bool ShowHint(int pick);

 protected:
  bool OnPointerDown(PointerEvent& e) override;
  bool OnBeginDrag(PointerEvent& e) override;
  bool OnDrag(PointerEvent& e) override;
  bool OnPointerUp(PointerEvent& e) override;
  bool OnEndDrag(PointerEvent& e) override;
  void OnDisable() override;

 private:
  void LayOut(const wordsearch::LevelRecord& record);
  void ClearLayer(const Ref<GameObject>& layer) const;
  Vec2 LocalOfCell(int cell) const;
  void PlaceBand(Image& band, const std::vector<int>& cells) const;
  void AddBandMark(Image& band, const std::vector<int>& cells, int bankIndex) const;
  void SelectionChanged();
  void Compare();
  void EndSelection();
  Color Colour() const;

  wordsearch::LevelRecord record_;
  wordsearch::LevelPlay play_;
  wordsearch::Selection selection_;
  bool hasLevel_ = false;
  int colourIndex_ = -1;
  int pointer_ = -1;
};

Color ToColor(const wordsearch::Rgba& c);

}  // namespace zv
