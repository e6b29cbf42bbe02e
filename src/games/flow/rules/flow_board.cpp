/*
 * Keeps the drawn paths of one level and applies press, enter and release to them. A path is
 * stored as an ordered cell list at the dot it started from, and each held cell points back to
 * that dot through mainCell_, so the two must change together. Press picks the path and its end,
 * MakePathEnd and NeighbourSearch work out which cells may follow, and Enter accepts only those or
 * the starting dot. prevCell_ is the end being drawn and is kNoCell between strokes, which is why
 * Enter does nothing before a Press.
 */
#include "games/flow/rules/flow_board.h"

#include <algorithm>

namespace zv::ZuRoboticFlow {

Board::Board(Level level) : level_(std::move(level)) {
  // Counted from level_, since `level` has already been moved from.
  const std::size_t n = level_.cells.size();
  mainCell_.assign(n, kNoCell);
  connectedCells_.assign(n, {});
  connected_.assign(n, 0);
  options_.assign(n, {});
  tint_.assign(n, kWhite);
  node_.assign(n, 0);
}

bool Board::IsDot(int cell) const { return level_.cells[Idx(cell)].kind == CellKind::Dot; }
bool Board::IsObstacle(int cell) const { return level_.cells[Idx(cell)].kind == CellKind::Obstacle; }
int Board::DotColour(int cell) const { return IsDot(cell) ? level_.cells[Idx(cell)].colour : -1; }

int Board::PairOf(int dot) const {
  const auto [a, b] = level_.Dots(DotColour(dot));
  return dot == a ? b : a;
}

// The result has four entries, with kNoCell kept in place off the board. In a 5 by 5 level cell 7
// gives 2, 12, 6, 8.
std::vector<int> Board::Neighbours(int cell) const {
  const int r = cell / level_.width, c = cell % level_.width;
  const int dr[4] = {-1, 1, 0, 0}, dc[4] = {0, 0, -1, 1};
  std::vector<int> out;
  for (int d = 0; d < 4; ++d)
    out.push_back(level_.Inside(r + dr[d], c + dc[d]) ? level_.Index(r + dr[d], c + dc[d]) : kNoCell);
  return out;
}

// At most one dot of a colour holds a path, because WipeColour clears both before a new one
// starts.
int Board::PathStartOf(int colour) const {
  const auto [a, b] = level_.Dots(colour);
  if (!connectedCells_[Idx(a)].empty()) return a;
  if (!connectedCells_[Idx(b)].empty()) return b;
  return kNoCell;
}

bool Board::InPath(int start, int cell) const {
  const std::vector<int>& path = connectedCells_[Idx(start)];
  return std::find(path.begin(), path.end(), cell) != path.end();
}

// Resets the cell's own marks only; taking it out of the path's list is left to the caller.
void Board::FreeCell(int cell) {
  tint_[Idx(cell)] = kWhite;
  mainCell_[Idx(cell)] = kNoCell;
  node_[Idx(cell)] = 0;
}

void Board::RemoveNodes(int start) {
  for (int cell : connectedCells_[Idx(start)]) node_[Idx(cell)] = 0;
}

void Board::ErasePath(int start) {
  std::vector<int>& path = connectedCells_[Idx(start)];
  if (path.empty()) return;
  for (int cell : path) FreeCell(cell);
  path.clear();
  connected_[Idx(start)] = 0;
}

// Needs a colour with both dots on the board, as Dots gives -1 for a missing one and that would be
// used as an index.
void Board::WipeColour(int colour) {
  const auto [a, b] = level_.Dots(colour);
  ErasePath(a);
  ErasePath(b);
  // ErasePath returns early for a dot without a list, so the partner of a joined path would
  // otherwise stay marked as joined.
  connected_[Idx(a)] = connected_[Idx(b)] = 0;
}

// For a path 0, 1, 2, 3 cut at 1, the list becomes 0, 1, or just 0 when `inclusive`. A cell not in
// the path changes nothing.
void Board::CutPath(int start, int cell, bool inclusive) {
  std::vector<int>& path = connectedCells_[Idx(start)];
  auto it = std::find(path.begin(), path.end(), cell);
  if (it == path.end()) return;
  if (!inclusive) ++it;
  for (auto later = it; later != path.end(); ++later) FreeCell(*later);
  path.erase(it, path.end());
}

// The path of `start` loses its end markers and every cell after `cell` (and `cell` too when
// `inclusive`); a path left with only its dot goes entirely, and the pair is no longer joined.
void Board::CutAndUnjoin(int start, int cell, bool inclusive) {
  RemoveNodes(start);
  CutPath(start, cell, inclusive);
  connected_[Idx(start)] = 0;
  if (connectedCells_[Idx(start)].size() <= 1) ErasePath(start);
  // The colour is read from the level, not from the drawing, so it is still known after the path
  // was erased.
  const auto [a, b] = level_.Dots(PathColour(start));
  connected_[Idx(a)] = connected_[Idx(b)] = 0;
}

// Options are found afresh for every new end: a cell that once ended another colour's path
// must not keep that colour's dot as an option.
void Board::NeighbourSearch(int cell) {
  // Plain cells count even when a path holds them: Enter turns an own cell into a step back and a
  // foreign one into a cut. The starting dot is left out because Enter handles it before looking
  // at the options.
  std::vector<int>& options = options_[Idx(cell)];
  options.clear();
  const int start = mainCell_[Idx(cell)];
  for (int n : Neighbours(cell)) {
    if (n == kNoCell || std::find(options.begin(), options.end(), n) != options.end()) continue;
    const LevelCell& c = level_.cells[Idx(n)];
    const bool plain = c.kind == CellKind::Plain;
    const bool matchingDot = c.kind == CellKind::Dot && start != kNoCell && c.colour == DotColour(start) && n != start;
    if (plain || matchingDot) options.push_back(n);
  }
}

// mainCell_ of `cell` must already name its starting dot, since colour and list are both found
// through it.
void Board::MakePathEnd(int cell) {
  if (prevCell_ != kNoCell) options_[Idx(prevCell_)].clear();
  const int start = mainCell_[Idx(cell)];
  tint_[Idx(cell)] = PathColour(start);
  prevCell_ = cell;
  // A pressed cell in the middle of a path is already listed and must not be added twice.
  if (!InPath(start, cell)) connectedCells_[Idx(start)].push_back(cell);
  NeighbourSearch(cell);
}

BoardEffect Board::Press(int cell) {
  BoardEffect effect;
  if (cell < 0 || cell >= CellCount() || IsObstacle(cell)) return effect;
  if (IsDot(cell)) {
    effect.accepted = effect.popDots = true;
    effect.popColour = DotColour(cell);
    WipeColour(DotColour(cell));
    // Set after the wipe, which would reset it if the dot was part of the old path.
    mainCell_[Idx(cell)] = cell;
    MakePathEnd(cell);
    return effect;
  }
  const int start = mainCell_[Idx(cell)];
  if (start == kNoCell) return effect;  // a free plain cell
  effect.accepted = effect.mediumHaptic = true;
  const std::vector<int>& path = connectedCells_[Idx(start)];
  // The open end is picked up again: nothing is cut, and its end marker goes because the path is
  // moving once more.
  if (!path.empty() && path.back() == cell) {
    MakePathEnd(cell);
    node_[Idx(cell)] = 0;
    return effect;
  }
  // Pressing 2 in a joined path 0, 1, 2, 3 leaves 0, 1, 2 and reopens the pair.
  CutAndUnjoin(start, cell, false);
  MakePathEnd(cell);
  return effect;
}

BoardEffect Board::Enter(int cell) {
  BoardEffect effect;
  if (prevCell_ == kNoCell || cell < 0 || cell >= CellCount()) return effect;
  const int start = mainCell_[Idx(prevCell_)];
  if (start == kNoCell) return effect;
  // Tested before the options, so it needs no adjacency and works even after the pair was joined.
  if (cell == start) {  // back on the starting dot: the path begins again
    WipeColour(DotColour(start));
    mainCell_[Idx(start)] = start;
    MakePathEnd(start);
    effect.accepted = true;
    return effect;
  }
  std::vector<int>& options = options_[Idx(prevCell_)];
  if (std::find(options.begin(), options.end(), cell) == options.end() || connected_[Idx(start)]) return effect;
  effect.accepted = effect.selectionTick = true;
  options.clear();
  const int colour = PathColour(start);
  const int tint = tint_[Idx(cell)];
  if (tint == kWhite) {
    tint_[Idx(cell)] = colour;
  } else if (tint != colour) {
    // The crossed path loses this cell and all after it. Its start has to be read before mainCell_
    // is overwritten, and the cut frees the cell, so the tint is set again afterwards.
    CutAndUnjoin(mainCell_[Idx(cell)], cell, true);
    tint_[Idx(cell)] = colour;
  }
  mainCell_[Idx(cell)] = start;
  prevCell_ = cell;
  // Moving back: with path 0, 1, 2, entering 1 leaves 0, 1 and frees 2.
  if (InPath(start, cell)) {
    CutPath(start, cell, false);
  } else {
    connectedCells_[Idx(start)].push_back(cell);
    // A dot reached here is the partner, as NeighbourSearch offers no other. Completion is tested
    // only now because it requires the current pair to be joined.
    if (IsDot(cell)) {
      connected_[Idx(start)] = connected_[Idx(cell)] = 1;
      effect.joined = effect.popDots = true;
      effect.popColour = colour;
      effect.completion = CheckComplete();
    }
  }
  NeighbourSearch(cell);
  return effect;
}

// Marks an open end on a plain cell, then drops paths that never left their dot, so a mere tap on
// a dot leaves no tint behind.
void Board::Release() {
  if (prevCell_ != kNoCell && !IsDot(prevCell_) && !node_[Idx(prevCell_)]) node_[Idx(prevCell_)] = 1;
  prevCell_ = kNoCell;
  for (int cell = 0; cell < CellCount(); ++cell) {
    if (!IsDot(cell) || connected_[Idx(cell)] || connectedCells_[Idx(cell)].size() > 1) continue;
    connectedCells_[Idx(cell)].clear();
    if (mainCell_[Idx(cell)] == cell) FreeCell(cell);
  }
}

bool Board::AllJoined() const {
  for (int cell = 0; cell < CellCount(); ++cell)
    if (IsDot(cell) && !connected_[Idx(cell)]) return false;
  return true;
}

bool Board::CellsFilled() const {
  for (int cell = 0; cell < CellCount(); ++cell)
    if (level_.cells[Idx(cell)].kind == CellKind::Plain && tint_[Idx(cell)] == kWhite) return false;
  return true;
}

// CellsLeft means that the pairs are all joined but some plain cell is still free; obstacles do
// not count.
Completion Board::CheckComplete() const {
  if (!AllJoined()) return Completion::None;
  return CellsFilled() ? Completion::Complete : Completion::CellsLeft;
}

}  // namespace zv::ZuRoboticFlow
