#include "app/screens/how_to_play/how_to_play_content.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/illustrations.h"

namespace zv::howto {

namespace {

constexpr const char* kClock = "Keep going until the 90-second clock runs out.";
constexpr const char* kYesNo = "Tap yes or no: each right answer scores 50 points.";
constexpr const char* kFifty = "Each right answer scores 50 points.";

constexpr int G(CurrentGame g) { return static_cast<int>(g); }

const HowToPlayContent kContents[] = {
    {G(CurrentGame::CoffeeMaker),
     {"Customers order one or two portions of an ingredient.",
      "Tap an ingredient to put it in the selected cup, then tap its fill button.",
      "A cup that matches an open order earns 1000 points.",
      "Tap a cup to throw it away. Each level lasts a set time."},
     IllustrateCoffeeMaker},
    {G(CurrentGame::MemoryPath),
     {"Watch the ball travel from house to house.", "Then tap the houses in the order the ball visited them.",
      "Each right house scores 50 points, and every path is followed by a longer one.",
      "The first wrong house ends the game."},
     IllustrateMemoryPath},
    {G(CurrentGame::RemindMatrix),
     {"Some cells of the grid flash: remember them.",
      "Then tap the cells that flashed: each right cell scores 50 points.",
      "A grid done right brings a harder one; a mistake brings an easier one.", "The game lasts 12 trials."},
     IllustrateRemindMatrix},
    {G(CurrentGame::RecallTheBall),
     {"Mirrors appear on the board for 2 seconds, then hide.",
      "A light switches on: a ball leaves from it and bounces off the mirrors.",
      "Tap the light where the ball will leave the board: 90 points when right.", "The game lasts 15 trials."},
     IllustrateRecallTheBall},
    {G(CurrentGame::ShapeJudgement),
     {"Cards move along the row, one place at a time.",
      "Do the two marked cards, two places apart, show the same shape?", kYesNo, kClock},
     IllustrateShapeJudgement},
    {G(CurrentGame::QuickThinking),
     {"One button at a time lights up.", "Tap it before it goes out: each hit scores 50 points.",
      "The lights stay on for less and less time.", kClock},
     IllustrateQuickThinking},
    {G(CurrentGame::NumberSequence),
     {"Pick a grid size to start.", "Tap a tile next to the empty slot to slide it there.",
      "Put the numbers back in order: 1, 2, 3...",
      "Every move lowers your score, so use as few moves as you can."},
     IllustrateNumberSequence},
    {G(CurrentGame::PackUp),
     {"The bag lies open with its sides laid flat.",
      "Tap an empty pocket to put the camera in it; the bag then folds shut.",
      "Right when the pocket that folds onto the camera is empty too: 50 points.", kClock},
     IllustratePackUp},
    {G(CurrentGame::MatchUp),
     {"Cards appear one at a time.", "Does the new card show the same symbol as the card before it?", kYesNo,
      kClock},
     IllustrateMatchUp},
    {G(CurrentGame::SpatialMatchUp),
     {"Cards appear one at a time, each with a circle on it.",
      "Is the circle in the same position as on the card before?", kYesNo, kClock},
     IllustrateSpatialMatchUp},
    {G(CurrentGame::DodirFood),
     {"Cards with letters are dealt one at a time.", "Tap yes when the letter is a vowel and no when it is not.",
      kFifty, kClock},
     IllustrateDodirFood},
    {G(CurrentGame::RationalCar),
     {"Cars of different colours drive onto the roads one after another.",
      "Tap the switches to change the tracks.", "Guide each car to the station of its own colour: 50 points.",
      "Each level lasts a set time; finishing it unlocks the next one."},
     IllustrateRationalCar},
    {G(CurrentGame::TwistHoles),
     {"Stack the five disks on the sticks as the target picture shows.",
      "Tap a stick to lift its top disk, then tap the stick to put it on.",
      "Any disk may go on any stick. Each solved puzzle scores 50 points.", kClock},
     IllustrateTwistHoles},
    {G(CurrentGame::PlaneDirection),
     {"A group of planes appears: one of them flies another way.", "Swipe in the direction that plane is flying.",
      "Each right swipe scores 50 points.", kClock},
     IllustratePlaneDirection},
    {G(CurrentGame::LaserBalls),
     {"Balls are launched from the sides and fall.",
      "Slide the platform along the bottom to bounce each ball back up.",
      "Each ball that flies up through the scoring zone scores 50 points.", kClock},
     IllustrateLaserBalls},
    {G(CurrentGame::ColorHarmony),
     {"Two colour words are shown.",
      "Does the meaning of the first word match the ink colour of the second word?",
      "Ignore what the second word says. Each right answer scores 50 points.", kClock},
     IllustrateColorHarmony},
    {G(CurrentGame::IdenticalCards),
     {"Tap two cards to turn them over.", "Equal pictures stay face up; others turn back.",
      "Each pair scores 50 points. Clear the board to get a bigger one.", kClock},
     IllustrateIdenticalCards},
    {G(CurrentGame::Billing),
     {"The bill shows what each person owes and the total.",
      "Your amount is missing: it is the total minus the others.", "Tap the right amount: 50 points.", kClock},
     IllustrateBilling},
    {G(CurrentGame::DodirTwist),
     {"A code like K47 appears in the number box or in the letter box.",
      "Number box: is the number divisible by 3? Letter box: is the letter a vowel?", kYesNo, kClock},
     IllustrateDodirTwist},
    {G(CurrentGame::MCQ),
     {"One part of the equation is hidden by a question mark.", "Tap the number or sign that belongs there.",
      kFifty, kClock},
     IllustrateMCQ},
    {G(CurrentGame::TrueFalse),
     {"An equation is shown with a result.", "Tap the check if the result is right, the cross if it is wrong.",
      kFifty, kClock},
     IllustrateTrueFalse},
    {G(CurrentGame::InsectSmasher),
     {"Insects crawl towards the plate of food in the middle.", "Touch them to smash them: 50 points each.",
      "They come faster and faster: the eighth insect that reaches the plate ends the game."},
     IllustrateInsectSmasher},
    {G(CurrentGame::SpaceShapes),
     {"Many shapes are scattered over the screen.", "Exactly one is different: tap it to score 50 points.",
      "Every answer brings a new, harder board.", kClock},
     IllustrateSpaceShapes},
    {G(CurrentGame::DrawOneLine),
     {"Draw every line of the figure in one stroke.",
      "Press on a dot and drag along the lines without lifting your finger.",
      "Each line can be drawn only once; lifting your finger ends the try.",
      "Draw all the lines to finish the level and unlock the next."},
     IllustrateDrawOneLine},
};

static_assert(std::size(kContents) == kTrainingGameCount);

}  // namespace

std::span<const HowToPlayContent> HowToPlayContents() { return kContents; }

const HowToPlayContent* FindHowToPlayContent(int game) {
  if (game < 1 || game > kTrainingGameCount) return nullptr;
  const HowToPlayContent& entry = kContents[game - 1];
  return entry.game == game ? &entry : nullptr;
}

}  // namespace zv::howto
