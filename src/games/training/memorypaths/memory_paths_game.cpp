/*
 * Builds the village game: the shared shell, the controller, the village with its ten houses, and
 * the templates for the ball and the answer marks. The templates are passed as functions, and the
 * controller makes a ball for each path and a mark for each judged tap. The results screen and the
 * wiring check come after the controller has been given its parts.
 */
#include "games/training/memorypaths/memory_paths_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/answer_feedback.h"
#include "games/common/answer_game_screen.h"
#include "games/training/memorypaths/memory_paths_manager.h"
#include "games/training/memorypaths/village_view.h"
#include "platform/core/rect_transform.h"

namespace zv {

namespace {

// Used for both the shell and the wiring check, so the two name the same game.
constexpr const char* kKey = "MemoryPaths";
// The village's centre on the canvas, below the HUD.
constexpr Vec2 kVillageCentre{0, -130};
// The houses of the village, around the village's centre.
const std::vector<Vec2> kHouses = {{-300, 470}, {20, 560},   {320, 420},  {-190, 200},  {230, 190},
                                   {-320, -120}, {90, -150}, {330, -330}, {-200, -430}, {130, -560}};

}  // namespace

GameObject* BuildMemoryPathsGame(GameObject* parent) {
  AnswerGame game = BeginAnswerGame(parent, {.key = kKey,
                                             .gameName = static_cast<int>(CurrentGame::MemoryPath),
                                             .category = theme::kMemory,
                                             .controllerName = "MemoryPathsManager",
                                             .tagline = "Follow the ball from house to house!",
                                             .statLabel = "Paths completed"});
  auto* manager = game.controller->AddComponent<MemoryPaths::Manager>();
  manager->GameplayPanel = game.panel;
  GameObject* village = game.panel->GetScene().CreateObject("Village", game.panel);
  // The house positions run from -320 to 330 across and from -560 to 560 up and down, so they lie
  // at least 180 and 160 inside the edges of this area.
  village->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, kVillageCentre, {1020, 1440});
  village->Rect()->SetKeepsDirection(true);  // the village is a map, the same in every language
  manager->village = village;
  // A house's index in Homes is the number that the drawn paths and the taps use, so the list must
  // not be reordered during a round.
  for (MemoryPaths::HouseSelect* house : MemoryPaths::BuildVillage(village, kHouses)) manager->Homes.emplace_back(house);
  manager->ball = MemoryPaths::BuildBall;
  manager->RightAnimation = [](GameObject* p) { return BuildAnswerMark(p, true); };
  manager->WrongAnimation = [](GameObject* p) { return BuildAnswerMark(p, false); };
  BuildResultsScreen(game.root, *game.selection, game.look);
  RequireAnswerGameWiring(kKey, *game.selection);
  return game.root;
}

}  // namespace zv
