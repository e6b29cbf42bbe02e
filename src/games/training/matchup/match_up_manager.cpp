/*
 * Runs the opening of a round, draws the card faces and judges a "yes" against the previous card.
 * BeginPlay starts a coroutine that deals the first card, waits, then deals the second. Its handle
 * stays in opening_ while it waits, so that ClearCards can stop it. isSpatial switches the
 * wording, the table row and the kind of face.
 */
#include "games/training/matchup/match_up_manager.h"

#include "app/theme.h"
#include "games/training/matchup/match_up_descriptor.h"
#include "games/training/matchup/rules/match_up_cards.h"
#include "hub/fitness/fitness_round_end.h"
#include "localization/localization_manager.h"
#include "platform/ui/ui_factory.h"

namespace zv::MatchUp {

namespace {

constexpr float kPlaceSpacing = 150;
constexpr float kDotSize = 54;
constexpr float kCircleSize = 118;

}  // namespace

int Manager::TableOrder() const { return (isSpatial ? kSpatialMatchUpGame : kMatchUpGame).tableRow; }

void Manager::ShowInfo(const char* sourceText) {
  if (infoText) infoText->SetText(Localize(sourceText));
}

void Manager::BeginPlay() {
  // Without this, a second start during the wait would leave two openings running, each dealing
  // cards and adding to TotalQuestions.
  if (opening_) StopSequence(opening_);
  opening_ = StartSequence(OpeningSequence());
}

Sequence Manager::OpeningSequence() {
  canClick = false;
  ShowInfo(isSpatial ? "Memorize the position of the circle" : "Remember this card");
  ++TotalQuestions;
  GenCard();
  UpdateScoreData();
  co_await Wait(kOpeningSeconds);
  // Cleared once the wait is over, so Opening() turns false before the second card is dealt and
  // ClearCards has no old handle to stop.
  opening_ = 0;
  ShowInfo(isSpatial ? "Is the circle on the same position?" : "Does this symbol match the previous symbol?");
  GenLevel(0);  // the second card; answers open
}

void Manager::ClearCards() {
  if (opening_) {
    StopSequence(opening_);
    opening_ = 0;
  }
  if (infoText) infoText->SetText(" ");
}

bool Manager::YesIsRight() const { return OneBackAnswerIsRight(true, CurrentName(), PreviousName()); }

void Manager::EndRound() {
  SlidingCardRound::EndRound();
  EndFitnessRound(*this, FitnessStep::MatchUp);
  gameover = true;
}

void Manager::BuildCardFace(GameObject& card, int symbol) {
  if (!isSpatial) {
    const auto symbols = SymbolCards();
    // An index outside the table leaves the card without a symbol instead of reading past the end.
    if (symbol < 0 || symbol >= static_cast<int>(symbols.size())) return;
    Image* art = CreateImage(&card, "Symbol", Visual::MakeEmoji(symbols[static_cast<size_t>(symbol)].emoji),
                             {0.5f, 0.5f}, {0, 0}, {300, 300});
    art->raycastTarget = false;
    return;
  }
  const std::vector<CirclePlace> places = CirclePlaces();
  const Color accent = theme::CategoryColor(theme::kSpeed);
  for (size_t i = 0; i < places.size(); ++i) {
    // Offsets from the card's middle, with the middle place at (0, 0). Column 2, row 0 gives (150,
    // 150), the top right; column 0, row 2 gives (-150, -150), the bottom left.
    const Vec2 at{(places[i].column - 1) * kPlaceSpacing, (1 - places[i].row) * kPlaceSpacing};
    const bool shown = static_cast<int>(i) == symbol;
    Image* dot = CreateImage(&card, shown ? "Circle" : "Place",
                             Visual::MakeShape(ShapeKind::Circle, shown ? accent : theme::kLine), {0.5f, 0.5f}, at,
                             shown ? Vec2{kCircleSize, kCircleSize} : Vec2{kDotSize, kDotSize});
    dot->raycastTarget = false;
  }
}

}  // namespace zv::MatchUp
