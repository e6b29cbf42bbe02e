/*
 * Builds the vowel game's screen by handing the shared yes/no template its labels and a callback.
 * The callback adds the question line to the panel and fills in the manager's cards, vowels,
 * layout and delays.
 */
#include "games/training/dodirfood/dodir_food_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/yes_no_screen.h"
#include "games/training/dodirfood/dodir_food_manager.h"
#include "games/training/dodirfood/rules/dodir_food_cards.h"
#include "localization/change_text.h"
#include "platform/ui/ui_factory.h"

namespace zv {

GameObject* BuildDodirFoodGame(GameObject* parent) {
  return BuildYesNoGame<DodirFood::Manager>(
      parent,
      {.key = "DodirFood",
       .gameName = static_cast<int>(CurrentGame::DodirFood),
       .category = theme::kSpeed,
       .controllerName = "DodirFoodManager",
       .tagline = "Is the letter a vowel?",
       .yesLabel = "Yes",
       .noLabel = "No"},
      [](YesNoGame& game, DodirFood::Manager& manager) {
        Text* question = CreateLabel(game.panel, "Question", "Is the letter a vowel?", theme::kBodySize, theme::kInk,
                                     {0.5f, 0.5f}, {0, 590}, {940, 130});
        question->bold = true;
        question->bestFit = true;
        question->minFontSize = theme::kMinTextSize;
        // The names go in table order, because BuildCardFace uses a symbol number as an index into
        // LetterCards; sorting or filtering the list here would pair a name with another card's
        // face.
        manager.CardSymbols = DodirFood::LetterCardNames();
        manager.VowelLetters = DodirFood::VowelLetters();
        // Centre 170 and height 600 put the card between y -130 and 470, below the question line
        // at 590.
        manager.cardCentre = {0, 170};
        manager.cardSize = {500, 600};
        manager.vibratesOnWrong = true;
        manager.firstQuestionDelay = 0;
        manager.nextQuestionDelay = 0;
      });
}

}  // namespace zv
