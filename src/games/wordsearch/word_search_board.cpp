/*
 * Turns pointer positions into a straight run of letter cells, compares that run's text with the
 * level as it grows, and draws bands, badges and hint boxes as UI objects. The pointer handlers
 * feed PressAt, DragTo and Release; a press or a drag updates the selection, then SelectionChanged
 * redraws and reports it, then Compare asks the level play for a match. EndSelection is the common
 * exit: on a bank word, on release, on disable and before a level is swapped. Hit testing, letters
 * and bands share CellPitch and LocalOfCell, so they agree on where a cell lies.
 */
#include "games/wordsearch/word_search_board.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/game_host.h"
#include "app/theme.h"
#include "games/common/colour_marks.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/services/random.h"
#include "platform/services/services.h"
#include "platform/ui/ui_factory.h"

namespace zv {

using namespace wordsearch;

namespace {

constexpr float kHitRadius = 0.42f;     // of the pitch: a cell counts this close to its centre
constexpr float kBandAlpha = 0.45f;     // the band under the finger
constexpr float kFoundAlpha = static_cast<float>(colour_palettes::kWordSearchBandAlpha);  // a found word's band
constexpr float kLetterSize = 0.56f;    // of the pitch
const Color kHintColour = Color::Hex(0xF5B700);
constexpr float kHintRing = 7;  // the hint box is a gold outline over the board's face

}  // namespace

Color ToColor(const Rgba& c) { return Color(c.r, c.g, c.b, c.a); }

// The longer side of the grid decides, so cells stay square: 10 columns by 8 rows on a 1000 board
// give a pitch of 100 and a grid of 1000 by 800. An empty record gives the whole board size
// instead of dividing by zero.
float WordSearchBoard::CellPitch() const {
  const int side = std::max(record_.column, record_.rows);
  return side > 0 ? boardSize / static_cast<float>(side) : boardSize;
}

// CellCentre answers in board units; the scale turns them into canvas pixels of the current pitch.
// ShowHint uses the same scale, which keeps its boxes on the letters.
Vec2 WordSearchBoard::LocalOfCell(int cell) const {
  const Point p = CellCentre({record_.column, record_.rows}, cell);
  const float scale = CellPitch() / kBoardUnitsPerCell;
  return {p.x * scale, p.y * scale};
}

Vec2 WordSearchBoard::CellCanvasPosition(int cell) const { return Object().TransformPoint(LocalOfCell(cell)); }

std::optional<int> WordSearchBoard::CellAt(Vec2 canvas) const {
  if (!hasLevel_) return std::nullopt;
  const Vec2 local = Object().InverseTransformPoint(canvas);
  const float pitch = CellPitch();
  const float w = pitch * static_cast<float>(record_.column), h = pitch * static_cast<float>(record_.rows);
  // The origin is the middle of the grid, with y pointing up and row 0 at the top. On a 10 by 10
  // grid of pitch 100, the point (-430, 430) gives column floor(0.7) = 0 and row 0. The floor
  // matters left of or above the grid: -0.3 becomes -1 and is refused, where a plain cast would
  // give 0.
  const int col = static_cast<int>(std::floor((local.x + w / 2) / pitch));
  const int row = static_cast<int>(std::floor((h / 2 - local.y) / pitch));
  if (col < 0 || row < 0 || col >= record_.column || row >= record_.rows) return std::nullopt;
  const int cell = row * record_.column + col;
  // The circle leaves the cell corners dead, so a diagonal drag can pass between two neighbours
  // without catching either. At pitch 100 a corner is about 71 from the centre, well outside the
  // 42 that count.
  const Vec2 d = local - LocalOfCell(cell);
  if (std::hypot(d.x, d.y) > pitch * kHitRadius) return std::nullopt;
  return cell;
}

void WordSearchBoard::ClearLayer(const Ref<GameObject>& layer) const {
  if (!layer) return;
  for (GameObject* child : layer->Children()) GetScene().Destroy(child);
}

// Positions come from record_ through LocalOfCell and not from the parameter, so record_ must be
// assigned before this is called.
void WordSearchBoard::LayOut(const LevelRecord& record) {
  ClearLayer(cellLayer);
  if (!cellLayer) return;
  const float pitch = CellPitch();
  for (int i = 0; i < record.CellCount(); ++i) {
    Text* letter = CreateText(cellLayer.Get(), "Cell" + std::to_string(i), record.Letter(i), pitch * kLetterSize,
                              theme::kInk, {0.5f, 0.5f}, LocalOfCell(i), {pitch, pitch});
    letter->bold = true;
    letter->raycastTarget = false;
  }
}

void WordSearchBoard::Build(const LevelRecord& record, const std::vector<std::string>& bonusFoundBefore) {
  // Must come before selection_ is replaced: a selection still in progress is then reported as
  // ended, and the listener can drop its text.
  EndSelection();
  record_ = record;
  play_ = LevelPlay(record_, bonusFoundBefore);
  selection_ = Selection({record_.column, record_.rows});
  hasLevel_ = true;
  ClearLayer(foundLayer);
  ClearLayer(hintLayer);
  LayOut(record_);
}

// The letters are not laid out again, so the record must have the grid and letters that are
// already on the board.
void WordSearchBoard::Restart(const LevelRecord& record) {
  EndSelection();
  record_ = record;
  play_ = LevelPlay(record_);
  selection_ = Selection({record_.column, record_.rows});
  hasLevel_ = true;
  ClearLayer(foundLayer);
  ClearLayer(hintLayer);
}

void WordSearchBoard::Clear() {
  EndSelection();
  // From here CellAt and PressAt refuse every point until the next Build or Restart, so the
  // emptied record is not used for hit testing.
  hasLevel_ = false;
  play_ = {};
  record_ = {};
  ClearLayer(foundLayer);
  ClearLayer(hintLayer);
  ClearLayer(cellLayer);
}

int WordSearchBoard::HintBoxCount() const {
  if (!hintLayer) return 0;
  int n = 0;
  for (GameObject* child : hintLayer->Children()) n += !child->IsPendingDestroy();
  return n;
}

// An index of -1 means no selection and gives the theme's colour. The upper check covers a palette
// too short for the index, such as an empty one with index 0.
Color WordSearchBoard::Colour() const {
  const std::vector<Rgba>& palette = play_.Palette();
  if (colourIndex_ < 0 || colourIndex_ >= static_cast<int>(palette.size())) return theme::kPrimary;
  return ToColor(palette[static_cast<std::size_t>(colourIndex_)]);
}

// Only the first and last cell are used, so the cells must lie in a straight line in order. The
// length is the distance between the two centres plus one thickness: cells 300 apart with a
// thickness of 60 give 360 by 60. A single cell has distance 0 and becomes a round dot. An empty
// list leaves the band as it was.
void WordSearchBoard::PlaceBand(Image& band, const std::vector<int>& cells) const {
  RectTransform* rect = band.Object().Rect();
  if (!rect || cells.empty()) return;
  // The clamp is in board units, before scaling, so a record with a line width of 0 still gets a
  // visible band.
  const float thickness = std::clamp(record_.lineWidth, 20.f, 100.f) / kBoardUnitsPerCell * CellPitch();
  const Vec2 a = LocalOfCell(cells.front()), b = LocalOfCell(cells.back());
  const Vec2 d = b - a;
  rect->SetAnchoredPosition((a + b) * 0.5f);
  rect->SetSizeDelta({std::hypot(d.x, d.y) + thickness, thickness});
  band.Object().SetLocalRotation(std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>);
  band.visual.cornerRadius = thickness / 2;
}

// A word that is in the bank twice gives the first place.
int WordSearchBoard::BankIndex(const std::string& word) const {
  const auto found = std::find(record_.words.begin(), record_.words.end(), word);
  return found == record_.words.end() ? -1 : static_cast<int>(found - record_.words.begin());
}

Color WordSearchBoard::FoundColour(const Match& match) const {
  const int index = BankIndex(match.word);
  return ColourBlindMode(GetScene()) && index >= 0 ? ColourBlindColour(index) : ToColor(match.colour);
}

// A badge on the band's outline at its first letter's corner, clear of that letter and of the
// letters around: the word's colour, opaque, with its mark upright on it and a white rim.
void WordSearchBoard::AddBandMark(Image& band, const std::vector<int>& cells, int bankIndex) const {
  if (cells.empty() || bankIndex < 0) return;
  // PlaceBand must have run on this band first, because its thickness and rotation are read back
  // here.
  const RectTransform* rect = band.Object().Rect();
  const float pitch = CellPitch(), size = pitch * 0.32f, thickness = rect ? rect->SizeDelta().y : pitch * 0.8f;
  const Vec2 d = LocalOfCell(cells.back()) - LocalOfCell(cells.front());
  // In the band's own frame the word runs along x from its first letter, so that letter is at the
  // negative end whatever the direction on screen. With centres 300 apart and a thickness of 60
  // this is -150 - 15 = -165, and the badge sits 30 off the axis.
  const float along = -std::hypot(d.x, d.y) * 0.5f - thickness * 0.25f;
  Image* badge = CreateImage(&band.Object(), "BandMark", Visual::MakeShape(ShapeKind::Circle, Color::White()),
                             {0.5f, 0.5f}, {along, thickness * 0.5f}, {size, size});
  badge->raycastTarget = false;
  // The badge inherits the band's turn; the opposite angle cancels it, so a band at 45 degrees
  // gets a badge at -45.
  badge->Object().SetLocalRotation(-band.Object().LocalRotation());
  Image* face = CreateImage(&badge->Object(), "Face", Visual::MakeShape(ShapeKind::Circle, ColourBlindColour(bankIndex)));
  face->Object().Rect()->Stretch(size * 0.09f);
  face->raycastTarget = false;
  AddColourMarkImage(&face->Object(), bankIndex, ColourMarkInk(bankIndex), {0.5f, 0.5f}, {}, size * 0.56f);
}

void WordSearchBoard::SelectionChanged() {
  Image* band = selectionBand.Get();
  if (band) {
    band->Object().SetActive(selection_.Active());
    band->color = Colour().WithAlpha(kBandAlpha);
    PlaceBand(*band, selection_.Cells());
  }
  if (onSelectionChanged) onSelectionChanged(selection_.Text(record_), Colour());
}

void WordSearchBoard::PressAt(Vec2 canvas) {
  if (!inputEnabled || !hasLevel_ || play_.Complete() || selection_.Active()) return;
  const std::optional<int> cell = CellAt(canvas);
  if (!cell || !selection_.Press(*cell)) return;
  Random* random = GetScene().HasServices() ? GetScene().GetServices().random : nullptr;
  const int colours = static_cast<int>(play_.Palette().size());
  // Chosen before SelectionChanged, which already paints the band with it, and kept for the whole
  // selection. Without a random service it is the first colour.
  colourIndex_ = random ? random->Range(0, colours) : 0;
  SelectionChanged();
  Compare();
}

// A point between letters or off the grid leaves the selection as it is, so a finger may stray and
// come back. A point that changes nothing returns before the vibration and the compare.
void WordSearchBoard::DragTo(Vec2 canvas) {
  if (!selection_.Active()) return;
  const std::optional<int> cell = CellAt(canvas);
  if (!cell) return;
  if (selection_.Over(*cell) == Selection::Change::None) return;
  if (GameHost* host = Host()) host->LightVibration();  // only when vibration is switched on
  SelectionChanged();
  Compare();
}

void WordSearchBoard::Release() {
  if (!selection_.Active()) return;
  // This may already end the selection on a bank word; the EndSelection that follows then reports
  // nothing.
  Compare();
  EndSelection();
}

// The mark is placed before EndSelection, which clears the cells it needs, and the listener is
// called last, when the board is settled. A bonus word does not end the selection, so the finger
// can go on to a longer word.
void WordSearchBoard::Compare() {
  if (!selection_.Active()) return;
  const Match match = play_.Compare(selection_.Text(record_), colourIndex_);
  if (match.kind == Match::Kind::BankWord && foundLayer) {
    Image* mark = CreateImage(foundLayer.Get(), "Found" + match.word,
                              Visual::MakeShape(ShapeKind::RoundedRect, FoundColour(match).WithAlpha(kFoundAlpha)));
    mark->raycastTarget = false;
    PlaceBand(*mark, selection_.Cells());
    if (ColourBlindMode(GetScene())) AddBandMark(*mark, selection_.Cells(), BankIndex(match.word));
    EndSelection();
  }
  if (match.kind != Match::Kind::None && onMatch) onMatch(match);
}

// Quiet when nothing was selected, so callers need not check first. Resetting pointer_ also makes
// the board ignore the rest of a gesture: after a bank word is found in mid-drag, the same finger
// must be lifted and pressed again.
void WordSearchBoard::EndSelection() {
  const bool had = selection_.Active();
  selection_.Clear();
  colourIndex_ = -1;
  pointer_ = -1;
  if (Image* band = selectionBand.Get()) band->Object().SetActive(false);
  if (had && onSelectionChanged) onSelectionChanged({}, theme::kPrimary);
}

bool WordSearchBoard::ShowHint(int pick) {
  const std::optional<HintRecord> hint = play_.TakeHint(pick);
  if (!hint || !hintLayer) return false;
  const float scale = CellPitch() / kBoardUnitsPerCell;
  Image* box = CreateImage(hintLayer.Get(), "Hint" + hint->name,
                           Visual::MakeShape(ShapeKind::RoundedRect, kHintColour, hint->height * scale / 2),
                           {0.5f, 0.5f}, {hint->xVal * scale, hint->yVal * scale},
                           {hint->width * scale, hint->height * scale});
  box->raycastTarget = false;
  box->Object().SetLocalRotation(hint->rotationZ);
  // Inset and corner radius shrink by the same 7, which keeps the ring even around the ends: an
  // outer radius of 40 gets an inner one of 33.
  Image* inner = CreateImage(&box->Object(), "Inside",
                             Visual::MakeShape(ShapeKind::RoundedRect, Color::Hex(0xFFF8E1),
                                               hint->height * scale / 2 - kHintRing));
  inner->Object().Rect()->Stretch(kHintRing);
  inner->raycastTarget = false;
  return true;
}

bool WordSearchBoard::OnPointerDown(PointerEvent& e) {
  if (pointer_ >= 0 || e.pointerId != 0) return true;  // one finger draws
  PressAt(e.canvasPosition);
  // The finger is taken only if the press started a selection, so a press off the letters does not
  // block the next one.
  if (selection_.Active()) pointer_ = e.pointerId;
  return true;
}

bool WordSearchBoard::OnBeginDrag(PointerEvent& e) { return e.pointerId == pointer_; }

bool WordSearchBoard::OnDrag(PointerEvent& e) {
  if (e.pointerId == pointer_) DragTo(e.canvasPosition);
  return true;
}

bool WordSearchBoard::OnPointerUp(PointerEvent& e) {
  if (e.pointerId == pointer_) Release();
  return true;
}

// Pointer up and end of drag can both arrive for one gesture. The first one resets pointer_, so
// the second no longer matches and does nothing.
bool WordSearchBoard::OnEndDrag(PointerEvent& e) {
  if (e.pointerId == pointer_) Release();
  return true;
}

// A selection cut off by hiding the board would stay active, and PressAt refuses every press while
// one is.
void WordSearchBoard::OnDisable() { EndSelection(); }

}  // namespace zv
