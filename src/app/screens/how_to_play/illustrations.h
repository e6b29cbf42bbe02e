// The illustrations of the how-to-play panels of the games not built yet, one function per
// training game: each adds its props to the stage and records their motion (the games'
// descriptors name them). Built games keep their illustration in their own folder.
#pragma once

namespace zv::howto {

class TutorialStage;

// Memory games.
void IllustrateCoffeeMaker(TutorialStage& stage);
void IllustrateMemoryPath(TutorialStage& stage);
void IllustrateRemindMatrix(TutorialStage& stage);
void IllustrateRecallTheBall(TutorialStage& stage);
void IllustrateShapeJudgement(TutorialStage& stage);
void IllustrateQuickThinking(TutorialStage& stage);
// Speed games.
void IllustrateNumberSequence(TutorialStage& stage);
void IllustratePackUp(TutorialStage& stage);
void IllustrateMatchUp(TutorialStage& stage);
void IllustrateSpatialMatchUp(TutorialStage& stage);
void IllustrateDodirFood(TutorialStage& stage);
// Focus games.
void IllustrateRationalCar(TutorialStage& stage);
void IllustrateTwistHoles(TutorialStage& stage);
void IllustratePlaneDirection(TutorialStage& stage);
void IllustrateLaserBalls(TutorialStage& stage);
void IllustrateColorHarmony(TutorialStage& stage);
void IllustrateIdenticalCards(TutorialStage& stage);
// Maths games.
void IllustrateBilling(TutorialStage& stage);
void IllustrateMCQ(TutorialStage& stage);
void IllustrateInsectSmasher(TutorialStage& stage);
void IllustrateSpaceShapes(TutorialStage& stage);
// The one-stroke drawing game.
void IllustrateDrawOneLine(TutorialStage& stage);

}  // namespace zv::howto
