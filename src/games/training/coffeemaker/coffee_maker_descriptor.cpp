/*
 * Gathers what describes this game (its card, the how-to-play text and picture, the builder) in
 * one constant record with no logic of its own.
 */
#include "games/training/coffeemaker/coffee_maker_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/coffeemaker/coffee_maker_game.h"

namespace zv {

// The fields are designated initialisers, so they must keep the order of the struct's declaration.
// The "CoffeeMaker" key and the CurrentGame value are also passed to BuildLevelListGame, so change
// them together.
const GameDescriptor kCoffeeMakerGame = {
    .card = {"CoffeeMaker", "Coffee Maker", "☕", HubCategory::Memory,
             static_cast<int>(CurrentGame::CoffeeMaker), "CoffeeMaker", false},
    .howToPlayPanel = "CoffeeGameTutorial",
    .howToPlay = {"Customers order one or two portions of an ingredient.",
                  "Tap an ingredient to put it in the selected cup (twice for a double order), then tap the fill button of its machine.",
                  "Tap the cup when its machine's light turns green: a cup that matches an order earns 1000 points.",
                  "Tap an empty cup to select it, or a cup with an ingredient to throw it away. Each level lasts a set time."},
    .illustrate = howto::IllustrateCoffeeMaker,
    .keyScheme = KeyScheme::Suffixed,
    .build = BuildCoffeeMakerGame,
};

}  // namespace zv
