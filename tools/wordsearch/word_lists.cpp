/*
 * Holds the word lists as tables built on first use and merges them into one sorted dictionary
 * without repeats, against which the bonus lists of levels are checked. Dictionary() calls the
 * other two functions itself, so callers need no set order of calls. Editing a list affects level
 * files already written: if a new word happens to lie in a stored grid, the recomputed bonus list
 * contains it and the stored one does not, so CheckShippedLevel reports the level.
 */
#include "wordsearch/word_lists.h"

#include <algorithm>

namespace zv::wordsearch {

// A word may stand under several themes, as TURTLE does under Animals and Ocean; Dictionary()
// folds such repeats into one. Words must be spelled in capitals A to Z, because CheckShippedLevel
// accepts no other letters in a grid. A word also fits only a grid with a line of at least its
// length: VOLLEYBALL needs 10 cells in a row.
const std::vector<Theme>& Themes() {
  // A function-local static is built once, on the first call, even when several threads arrive
  // together, and lives until the program exits, so callers may keep the returned reference.
  static const std::vector<Theme> kThemes = {
      {"Animals", {"CAT", "DOG", "COW", "PIG", "HEN", "FOX", "OWL", "BEAR", "LION", "WOLF", "DEER", "FROG", "GOAT",
                   "DUCK", "SEAL", "MOLE", "HARE", "LAMB", "TIGER", "ZEBRA", "HORSE", "MOUSE", "SHEEP", "CAMEL",
                   "KOALA", "PANDA", "OTTER", "MONKEY", "RABBIT", "TURTLE", "DONKEY", "BEAVER", "BADGER",
                   "GIRAFFE", "PENGUIN", "DOLPHIN", "HAMSTER", "SQUIRREL", "ELEPHANT", "KANGAROO"}},
      {"Food", {"EGG", "PIE", "JAM", "TEA", "BUN", "RICE", "CAKE", "SOUP", "MILK", "CORN", "BEAN", "PEAR", "PLUM",
                "LIME", "BREAD", "APPLE", "GRAPE", "LEMON", "MANGO", "PASTA", "PIZZA", "HONEY", "SALAD", "TOAST",
                "BUTTER", "CHEESE", "CARROT", "BANANA", "CHERRY", "POTATO", "TOMATO", "COOKIE", "MUFFIN", "NOODLE",
                "PEANUT", "ORANGE", "PANCAKE", "SANDWICH", "BROCCOLI", "PINEAPPLE"}},
      {"Nature", {"SUN", "SKY", "SEA", "OAK", "BAY", "TREE", "LEAF", "ROCK", "HILL", "LAKE", "RAIN", "SNOW", "WIND",
                  "MOSS", "FERN", "SAND", "POND", "CLOUD", "RIVER", "STONE", "GRASS", "OCEAN", "STORM", "FLOWER",
                  "FOREST", "VALLEY", "BREEZE", "MEADOW", "CANYON", "ISLAND", "SPRING", "GARDEN", "DESERT",
                  "SUNSET", "RAINBOW", "THUNDER", "MOUNTAIN", "WATERFALL"}},
      {"Sports", {"RUN", "SKI", "BAT", "NET", "GOLF", "SWIM", "GOAL", "RACE", "KICK", "TEAM", "JUMP", "BALL", "DIVE",
                  "POLO", "RUGBY", "TENNIS", "HOCKEY", "SOCCER", "ROWING", "BOXING", "SKATING", "CYCLING",
                  "KARATE", "SURFING", "ARCHERY", "FENCING", "SAILING", "CRICKET", "BASEBALL", "FOOTBALL",
                  "MARATHON", "VOLLEYBALL", "SPRINT", "RELAY", "MEDAL", "COACH", "PLAYER", "REFEREE"}},
      {"Science", {"ATOM", "CELL", "GENE", "MASS", "HEAT", "WAVE", "LENS", "ACID", "BASE", "ORBIT", "FORCE",
                   "LIGHT", "SOUND", "SPACE", "METAL", "LASER", "ENERGY", "MAGNET", "OXYGEN", "CARBON", "PLANET",
                   "COMET", "FOSSIL", "GRAVITY", "PROTON", "NEUTRON", "MOLECULE", "ELECTRON", "CRYSTAL", "ROCKET",
                   "ROBOT", "SCIENCE", "BIOLOGY", "PHYSICS", "GALAXY", "CIRCUIT", "MICROSCOPE", "TELESCOPE"}},
      {"Travel", {"MAP", "BUS", "CAR", "VAN", "JET", "TRIP", "SHIP", "TRAIN", "PLANE", "HOTEL", "TICKET", "CAMERA",
                  "BEACH", "TOUR", "ROUTE", "GUIDE", "CABIN", "FERRY", "TAXI", "PASSPORT", "SUITCASE", "LUGGAGE",
                  "AIRPORT", "STATION", "JOURNEY", "HOLIDAY", "COMPASS", "VOYAGE", "TOURIST", "BACKPACK",
                  "SOUVENIR", "POSTCARD", "HARBOR", "BRIDGE", "CRUISE", "SUBWAY", "SCOOTER", "BICYCLE"}},
      {"Home", {"BED", "CUP", "MUG", "POT", "PAN", "RUG", "MAT", "LAMP", "SOFA", "DOOR", "DESK", "SINK", "BATH",
                "OVEN", "FORK", "BOWL", "CHAIR", "TABLE", "CLOCK", "SHELF", "SPOON", "TOWEL", "PLATE", "WINDOW",
                "MIRROR", "PILLOW", "CARPET", "KETTLE", "CURTAIN", "BLANKET", "KITCHEN", "BEDROOM", "CUSHION",
                "CUPBOARD", "STAIRS", "GARAGE", "BASKET", "BUCKET"}},
      {"Music", {"BAND", "DRUM", "HARP", "HORN", "NOTE", "SONG", "TUNE", "BEAT", "BASS", "FLUTE", "PIANO", "CELLO",
                 "BANJO", "CHOIR", "TEMPO", "RADIO", "GUITAR", "VIOLIN", "TRUMPET", "RHYTHM", "MELODY", "CONCERT",
                 "SINGER", "ORGAN", "OBOE", "TUBA", "LYRICS", "CHORUS", "HARMONY", "DANCE", "STAGE", "RECORD",
                 "ORCHESTRA", "CLARINET", "TROMBONE", "SAXOPHONE", "XYLOPHONE"}},
      {"Ocean", {"FISH", "CRAB", "REEF", "TIDE", "WAVE", "SHELL", "WHALE", "SHARK", "CORAL", "SQUID", "PEARL",
                 "OCTOPUS", "LOBSTER", "JELLYFISH", "STARFISH", "SEAWEED", "SEAHORSE", "SALMON", "TUNA", "DIVER",
                 "ANCHOR", "BOAT", "SAILOR", "CURRENT", "LAGOON", "OYSTER", "PELICAN", "WALRUS", "PLANKTON",
                 "SHRIMP", "TURTLE", "DOLPHIN", "GULL", "KELP", "OTTER", "BEACH", "HARBOR"}},
      {"Weather", {"SUN", "FOG", "ICE", "RAIN", "SNOW", "HAIL", "WIND", "MIST", "GALE", "WARM", "COLD", "CLOUD",
                   "STORM", "FROST", "SUNNY", "RAINY", "WINDY", "FOGGY", "CHILL", "FLOOD", "BREEZE", "DRIZZLE",
                   "THUNDER", "TORNADO", "RAINBOW", "CLIMATE", "SNOWFLAKE", "LIGHTNING", "FORECAST", "HURRICANE",
                   "WEATHER", "SEASON", "SUMMER", "WINTER", "AUTUMN", "SPRING", "HUMID", "SHOWER"}},
      {"School", {"PEN", "INK", "ART", "MAP", "BOOK", "DESK", "BELL", "TEST", "QUIZ", "MATH", "CLASS", "CHALK",
                  "RULER", "PAPER", "PAINT", "GLOBE", "LUNCH", "PENCIL", "ERASER", "TEACHER", "LIBRARY", "HISTORY",
                  "SPELLING", "READING", "LESSON", "SCHOOL", "STUDENT", "FRIEND", "RECESS", "CRAYON", "NOTEBOOK",
                  "HOMEWORK", "BACKPACK", "SCISSORS", "ALPHABET", "DICTIONARY", "COMPUTER"}},
      {"Garden", {"BEE", "ANT", "BUD", "HOE", "ROSE", "SEED", "SOIL", "TULIP", "DAISY", "LILY", "WEED", "RAKE",
                  "POT", "HEDGE", "FENCE", "SHOVEL", "BLOOM", "PETAL", "THORN", "LAWN", "PATH", "BENCH", "SPADE",
                  "TROWEL", "ORCHID", "VIOLET", "SUNFLOWER", "LAVENDER", "BUTTERFLY", "LADYBUG", "SPROUT",
                  "COMPOST", "GREENHOUSE", "WORM", "SNAIL", "BERRY", "PUMPKIN", "CABBAGE"}},
  };
  return kThemes;
}

// Words of 3 to 5 letters that enlarge the dictionary beyond the themes, which gives a grid more
// chances to hold bonus words. Overlap with a theme is harmless: BALL is also under Sports and
// LION under Animals, and each ends up in the dictionary once.
const std::vector<std::string>& EverydayWords() {
  static const std::vector<std::string> kWords = {
      "ACE", "ADD", "AGE", "AIR", "ARM", "ASK", "BAG", "BIG", "BOX", "BOY", "CAN", "DAY", "DEW", "DIG", "EAR",
      "EAT", "END", "EYE", "FAN", "FAR", "FEW", "FIT", "FLY", "FUN", "GAS", "GEM", "GET", "GUM", "HAT", "HIT",
      "HOP", "HOT", "HUG", "ICY", "JOY", "KEY", "KID", "KIT", "LAP", "LEG", "LID", "LOG", "LOT", "MIX", "NAP",
      "NEW", "NOD", "NUT", "OAR", "ODD", "OLD", "ONE", "OWN", "PAD", "PAL", "PAW", "PEA", "PET", "PIN", "POP",
      "RAY", "RED", "RIB", "ROD", "ROW", "RUB", "SAD", "SAT", "SAW", "SET", "SEW", "SIT", "SIX", "SPY", "TAG",
      "TAN", "TAP", "TEN", "TIE", "TIN", "TIP", "TOE", "TON", "TOP", "TOY", "TUB", "TWO", "USE", "WAX", "WAY",
      "WEB", "WET", "WIG", "WIN", "YAK", "YES", "ZIP", "ZOO", "ARCH", "AREA", "ARMY", "BALL", "BARN", "BELL",
      "BIRD", "BOAT", "CAMP", "CARD", "COAT", "CODE", "COIN", "DART", "DISH", "EAST", "EDGE", "FACE", "FARM",
      "GATE", "GIFT", "GOLD", "HAND", "HOME", "IDEA", "IRON", "KITE", "KNOT", "LAND", "LINE", "LION", "MOON",
      "NEST", "NOON", "OPEN", "PARK", "PINE", "RING", "ROAD", "ROOF", "ROPE", "SAFE", "SALT", "SHOE", "STAR",
      "TENT", "TIME", "TOWN", "WALL", "WEST", "WING", "WOOD", "YARD", "ZERO", "SMILE", "HAPPY", "HEART"};
  return kWords;
}

const std::vector<std::string>& Dictionary() {
  // The trailing parentheses call the lambda on the spot, so the merging, sorting and removal of
  // repeats happen once and later calls only return the finished list.
  static const std::vector<std::string> kDictionary = [] {
    std::vector<std::string> all = EverydayWords();
    for (const Theme& theme : Themes()) all.insert(all.end(), theme.words.begin(), theme.words.end());
    // Sorting has to precede unique, which drops only neighbouring equals: BOAT comes from both
    // the everyday words and Ocean, far apart until sorted. The order also matters to the level
    // files, as BonusWordsIn lists its finds in dictionary order and the checker compares that
    // sequence exactly. With capitals only, byte order is alphabetical, and a shorter word
    // precedes its extensions: SUN, SUNFLOWER, SUNNY, SUNSET.
    std::sort(all.begin(), all.end());
    // unique moves the kept words to the front without shrinking the vector and returns their new
    // end; erase then cuts off the leftover tail, whose contents are unspecified.
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
  }();
  return kDictionary;
}

}  // namespace zv::wordsearch
