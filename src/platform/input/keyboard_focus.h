// Keyboard play (a SceneSystem; KeyboardFocus::Of(scene)), active only while the scene's
// Accessibility().keyboardPlay is set; otherwise it reads no key and draws nothing.
//
// Buttons: Tab / Shift+Tab move the focus through the focusable buttons of the screen in reading
// order (rows top to bottom; in a row left to right, right to left under a right-to-left layout).
// A button is focusable while it is interactable, visible (not faded out, on screen, under an
// enabled canvas) and the pointer would hit it at its centre: buttons under a panel's backdrop are
// covered, so a panel over the hub takes the focus. Buttons scrolled out of a scroll view that
// shows are focusable too: a scroll view's buttons are read together in its place, and the focus
// scrolls the view to the button it moves to. Tab keeps to the page a pager shows; the arrows
// cross to the next page and turn the pager. Without a board the arrow keys move over the buttons
// by screen position. Enter or Space presses the focused button as a tap does (TapObject): at
// most one press a frame, and key repeats never reach here (the front end drops them), so a held
// key acts once.
//
// Boards: a KeyboardBoard that is enabled and not covered takes the arrow keys: they move the
// focus over its pieces by screen position (no wrap at the edges; left and right keep their
// screen meaning under right-to-left layouts), Enter or Space acts on the focused piece, and
// Backspace presses the board's undo button when it can be pressed. The latest enabled board wins.
//
// The ring: drawn over everything on a canvas of its own (created the first time it shows) around
// the focused button or piece, following its outline (FocusShape), in `ringLook`; under reduced
// motion it fades in where it moved to. A pointer press hides it until the next key. Escape stays
// the back key (input.h). Main thread.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace zv {

// Colours and sizes of the focus ring (design pixels): a band in `ring` over a wider band in
// `halo`, `gap` outside the focused outline, so it shows on light and dark backgrounds alike.
struct FocusRingLook {
  Color ring = Color::Hex(0x3D7BF7);
  Color halo = Color::White();
  float ringWidth = 7;
  float haloWidth = 15;
  float gap = 8;
  float fadeSeconds = 0.15f;  // the fade in under reduced motion (unscaled time)
};

// The outline of a focused button or piece, which the ring follows: an ellipse inside its rect
// (round), else a rect with `cornerRadius` (canvas design pixels; 0 square).
struct FocusShape {
  bool round = false;
  float cornerRadius = 0;
};

// The closed centre line of a ring `offset` outside `rect` around `shape` (canvas, counter-
// clockwise): an ellipse for round shapes, else a rect whose corners are arcs of the shape's
// radius plus `offset` (sharp corners for a square shape).
std::vector<Vec2> FocusRingPath(Rect rect, FocusShape shape, float offset);

// A board whose pieces take the arrow keys. The pieces are given as rects in canvas design pixels
// (y up, centre origin); see CanvasRectOfWorldBox for world boards.
class KeyboardBoard : public Component {
 public:
  // True where the game reads the space key itself: Space then does nothing here.
  bool gameUsesSpace = false;

  // The pieces now, in a fixed order; empty while the board cannot be played.
  virtual std::vector<Rect> FocusRects() const = 0;
  // Enter (or Space) on piece `piece` (an index into FocusRects()).
  virtual void ActOn(int piece) = 0;
  // An arrow key from piece `from`: the piece that takes the focus (`from` to stay). By default
  // the nearest piece in that direction (NearestInDirection).
  virtual int Step(int from, NavKey arrow);
  // The outline of piece `piece` for the ring (square by default).
  virtual FocusShape PieceShape(int) const { return {}; }
  // The button Backspace presses (the game's own undo), null where the game has no undo.
  virtual Button* UndoButton() const { return nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class KeyboardFocus : public SceneSystem {
 public:
  explicit KeyboardFocus(Scene& scene) : SceneSystem(scene) {}
  static KeyboardFocus& Of(Scene& scene) { return scene.System<KeyboardFocus>(); }

  FocusRingLook ringLook;

  // The focusable buttons of the screen in Tab order (a pager's shown page only).
  std::vector<Button*> FocusableButtons() const;
  Button* FocusedButton() const;
  // The board holding the focus and its piece (null / -1 when a button or nothing has it).
  KeyboardBoard* FocusedBoard() const;
  int FocusedPiece() const { return FocusedBoard() ? piece_ : -1; }
  // The ring's rect (canvas design pixels), when it shows.
  std::optional<Rect> RingRect() const;
  // The outline the ring follows (that of the focused button's graphic or the board's piece).
  FocusShape RingShape() const { return shownShape_; }

  void AddBoard(KeyboardBoard& board);
  void RemoveBoard(KeyboardBoard& board);

  void AfterUpdate() override;
  void LateFrame() override;
  bool NeedsFrames() const override;

 private:
  KeyboardBoard* ActiveBoard() const;
  // The focusable buttons in Tab order, with those on the pages a pager does not show or not.
  std::vector<Button*> Candidates(bool otherPages) const;
  bool Focusable(const Button& button) const;
  void HandleKey(NavKey key, bool& acted);
  void Activate(bool space, bool& acted);
  void MoveOverButtons(int step);
  void MoveOverButtonsByArrow(NavKey arrow);
  void FocusButton(Button* button);  // and scrolls it into view
  void MoveOnBoard(KeyboardBoard& board, NavKey arrow);
  std::optional<Rect> TargetRect() const;
  FocusShape TargetShape() const;
  void ShowRing(std::optional<Rect> rect, FocusShape shape);
  void BuildRing();

  std::vector<Ref<KeyboardBoard>> boards_;
  Ref<Button> button_;
  Ref<KeyboardBoard> board_;       // holds the focus
  Ref<KeyboardBoard> pieceBoard_;  // the board piece_ belongs to (kept while a button has the focus)
  int piece_ = 0;
  bool tapQueued_ = false;         // our own tap reaches the pointer next frame
  bool visible_ = false;       // hidden until a key, and again after a pointer press
  std::optional<Rect> shownRect_;
  FocusShape shownShape_;
  double fadeStart_ = -1;      // unscaled time the fade in began; < 0 when not fading
  Ref<GameObject> ring_;
  std::vector<Ref<class LineRenderer>> bands_;  // the halo, then the ring over it
};

// The piece whose centre lies nearest in the arrow's direction from piece `from` (distance along
// the arrow plus twice the sideways offset), or `from` when none lies that way. Canvas rects (y up).
int NearestInDirection(const std::vector<Rect>& rects, int from, NavKey arrow);
// The indices of `rects` (canvas, y up) in reading order: rows top to bottom (a rect whose centre
// lies within half the smaller height of a row's first rect joins that row), each row left to
// right, or right to left when `rightToLeft`.
std::vector<int> ReadingOrder(const std::vector<Rect>& rects, bool rightToLeft);
// The canvas rect (design pixels) of a world box as `camera` shows it.
Rect CanvasRectOfWorldBox(Scene& scene, const class Camera& camera, Rect world);
// The canvas rect of a UI object on an overlay canvas (its rect's corners through its transform);
// empty for objects without a rect.
std::optional<Rect> CanvasRectOf(const GameObject& object);

}  // namespace zv
