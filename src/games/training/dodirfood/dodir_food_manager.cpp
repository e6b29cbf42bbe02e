/*
 * Judges and draws the letter cards of the sliding-card round it extends. Judging goes by the
 * current card's name, drawing by its symbol number in the card table.
 */
#include "games/training/dodirfood/dodir_food_manager.h"

#include "app/theme.h"
#include "games/training/dodirfood/dodir_food_descriptor.h"
#include "games/training/dodirfood/rules/dodir_food_cards.h"
#include "platform/ui/ui_factory.h"

namespace zv::DodirFood {

int Manager::TableOrder() const { return kDodirFoodGame.tableRow; }

// Passing true asks whether "yes" would be right: "Apple" gives A, which is in VowelLetters, so it
// is; "Banana" gives B, so it is not.
bool Manager::YesIsRight() const { return VowelAnswerIsRight(true, CurrentName(), VowelLetters); }

void Manager::BuildCardFace(GameObject& card, int symbol) {
  const auto cards = LetterCards();
  // A number outside the table leaves the card without letter and picture instead of reading past
  // the end.
  if (symbol < 0 || symbol >= static_cast<int>(cards.size())) return;
  const LetterCard& face = cards[static_cast<size_t>(symbol)];
  Text* letter = CreateText(&card, "Letter", LetterOf(face.name), 260, theme::CategoryColor(theme::kSpeed),
                            {0.5f, 1}, {0, -40}, {460, 300});
  letter->bold = true;
  letter->richText = false;
  letter->raycastTarget = false;
  Image* art = CreateImage(&card, "Food", Visual::MakeEmoji(face.emoji), {0.5f, 0}, {0, 50}, {210, 210});
  art->raycastTarget = false;
}

}  // namespace zv::DodirFood
