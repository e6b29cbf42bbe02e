/*
 * Builds a grid of flip cards and plays the pair search on it. BuildCardBoard makes the cards face
 * down and blank, and Deal later gives them pictures. A click goes from the card to its parent's
 * Manager, whose board state decides whether the tap counts; the views only follow that state. The
 * second card of a try starts a delayed check that reports a pair or turns both cards back.
 */
#include "games/training/identicalcards/card_board_view.h"

#include <algorithm>

#include "app/theme.h"
#include "games/common/flip_card.h"
#include "hub/pop_in.h"
#include "hub/round_clock.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace zv::IdenticalCards {

namespace {

// Applies to the grid cell; the card is a little slimmer, since the same gap comes off both sides.
constexpr float kCardAspect = 0.78f;  // width / height
constexpr float kMaxCardWidth = 300;
constexpr float kGap = 22;

}  // namespace

void Manager::Deal(std::vector<int> pictures) {
  board = CardBoard(std::move(pictures));
  for (const Ref<CardManager>& card : allCards) {
    CardManager* c = card.Get();
    // Cards beyond the dealt count are skipped and keep their look.
    if (!c || c->index >= board.Count()) continue;
    const int picture = board.PictureOf(c->index);
    // A picture number outside allIcons gives an empty icon rather than a read past the end.
    c->Icon = picture >= 0 && picture < static_cast<int>(allIcons.size()) ? allIcons[static_cast<size_t>(picture)] : "";
    if (GameObject* face = c->picture.Get()) {
      face->SetName("Picture" + std::to_string(picture));  // names the pair in tree dumps
      if (auto* image = face->GetComponent<Image>()) image->SetVisual(Visual::MakeEmoji(c->Icon));
    }
    if (FlipCard* f = c->flip.Get()) f->Show(false);
  }
}

void Manager::Tap(int index) {
  // The rules state changes first and decides alone; an ignored tap causes no flip, no onTurn and
  // no new check.
  const TurnResult turn = board.Turn(index);
  if (turn == TurnResult::Ignored) return;
  if (index < static_cast<int>(allCards.size()))
    if (CardManager* card = allCards[static_cast<size_t>(index)].Get())
      if (FlipCard* f = card->flip.Get()) f->Turn(true);
  if (onTurn) onTurn();
  // The delay lets the player see the second card before it turns back. StopPending cancels this
  // call when the board is replaced.
  if (turn == TurnResult::Second) Invoke("callCheckResult", kJudgeDelay, [this] { callCheckResult(); });
}

void Manager::callCheckResult() {
  // Copied before Judge runs, so both indices are still at hand for turning the cards back,
  // whatever Judge does to the try.
  const PairTry judged = board.Try();
  // A call that finds no complete try does nothing.
  if (!judged.Full()) return;
  if (board.Judge()) {
    if (onPair) onPair();
    return;
  }
  // The indices go straight into allCards, so a deal must not hold more pictures than cards were
  // built.
  for (const int index : {judged.first, judged.second})
    if (CardManager* card = allCards[static_cast<size_t>(index)].Get())
      if (FlipCard* f = card->flip.Get()) f->Turn(false);
}

bool CardManager::selected() const {
  // The manager is looked up on the parent, so a card must stay a direct child of the board root;
  // without one it reads as not selected.
  const Manager* manager = Object().Parent() ? Object().Parent()->GetComponent<Manager>() : nullptr;
  return manager && index < manager->board.Count() && manager->board.FaceUp(index);
}

void CardManager::OnClick() {
  // A tap refused here is dropped, not kept for later.
  if (!HubAcceptsPlayTaps()) return;
  if (Manager* manager = Object().Parent() ? Object().Parent()->GetComponent<Manager>() : nullptr) manager->Tap(index);
}

Manager* BuildCardBoard(GameObject* parent, const BoardSpec& spec, const std::vector<std::string>& pictures,
                        Vec2 centre, Vec2 area, Color back) {
  // The tightest of three limits wins: the column's share of the width, the row's share of the
  // height turned into a width, and the largest card plus its gap. For 4 x 4 cards in 900 x 1000
  // these are 225, 195 and 322, so cells are 195 x 250 and cards 173 x 228.
  const float cellW = std::min({area.x / static_cast<float>(spec.columns),
                                area.y * kCardAspect / static_cast<float>(spec.rows), kMaxCardWidth + kGap});
  const float cellH = cellW / kCardAspect;
  const Vec2 cardSize{cellW - kGap, cellH - kGap};

  GameObject* root = parent->GetScene().CreateObject("Board" + std::to_string(spec.columns) + "x" + std::to_string(spec.rows), parent);
  root->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, centre,
                                             {cellW * static_cast<float>(spec.columns), cellH * static_cast<float>(spec.rows)});
  root->Rect()->SetKeepsDirection(true);  // card positions are the same in every language
  auto* manager = root->AddComponent<Manager>();
  manager->allIcons = pictures;
  const float radius = cardSize.x * 0.12f;
  for (int i = 0; i < spec.Cards(); ++i) {
    const int column = i % spec.columns;
    const int row = i / spec.columns;
    // Centres the grid on the root, with row 0 on top. With 4 columns and cells 195 wide, columns
    // 0 and 3 lie at -292.5 and 292.5; card 5 is in column 1, row 1.
    const Vec2 at{(static_cast<float>(column) - (static_cast<float>(spec.columns) - 1) * 0.5f) * cellW,
                  ((static_cast<float>(spec.rows) - 1) * 0.5f - static_cast<float>(row)) * cellH};
    ButtonStyle style;
    // The button is an invisible tap area; the back and face drawn on it ignore raycasts so that
    // taps reach it.
    style.background = Color{0, 0, 0, 0};
    Button* button = CreateButton(root, "Card" + std::to_string(i), "", {0.5f, 0.5f}, at, cardSize, style);
    button->playClickSound = false;
    GameObject* cardObject = &button->Object();

    Image* backSide = theme::CreateCard(cardObject, "Back", {0.5f, 0.5f}, {}, cardSize, radius);
    backSide->color = back;
    backSide->raycastTarget = false;
    Image* inner = CreateImage(&backSide->Object(), "Pattern",
                               Visual::MakeShape(ShapeKind::RoundedRect, Color::White().WithAlpha(0.22f), radius * 0.7f),
                               {0.5f, 0.5f}, {}, {cardSize.x - 30, cardSize.y - 30});
    inner->raycastTarget = false;
    Text* mark = CreateText(&backSide->Object(), "Mark", "?", cardSize.x * 0.42f, Color::White(), {0.5f, 0.5f}, {}, cardSize);
    mark->bold = true;
    mark->richText = false;
    mark->raycastTarget = false;

    Image* faceSide = theme::CreateCard(cardObject, "Face", {0.5f, 0.5f}, {}, cardSize, radius);
    faceSide->raycastTarget = false;
    // Sized from the shorter side so that the picture fits in both directions: 173 x 228 gives
    // about 107.
    const float emoji = std::min(cardSize.x, cardSize.y) * 0.62f;
    Image* picture = CreateImage(&faceSide->Object(), "Picture", Visual::MakeEmoji(""), {0.5f, 0.5f}, {}, {emoji, emoji});
    picture->raycastTarget = false;

    auto* card = cardObject->AddComponent<CardManager>();
    card->index = i;
    card->picture = &picture->Object();
    auto* flip = cardObject->AddComponent<FlipCard>();
    flip->back = &backSide->Object();
    flip->face = &faceSide->Object();
    flip->Show(false);
    card->flip = flip;
    AddWeakListener(button, *card, &CardManager::OnClick);
    // Appended in index order, so allCards[i] is the card with index i, which Tap and
    // callCheckResult rely on.
    manager->allCards.emplace_back(card);
  }
  AddPopIn(root, 0.92f, 0.3f);
  return manager;
}

}  // namespace zv::IdenticalCards
