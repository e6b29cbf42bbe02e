// The app's look in one place: palette, category colours, type sizes and a few builders for the
// recurring pieces (cards, pill buttons, round icon buttons), so every screen shares one style.
// Icons are Font Awesome 4.7 code points (the front end draws them from its icon font).
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zv::theme {

// Palette.
inline const Color kBackground = Color::Hex(0xF3F5FB);
inline const Color kSurface = Color::White();
inline const Color kInk = Color::Hex(0x1F2430);        // main text
inline const Color kInkSoft = Color::Hex(0x5B6275);    // secondary text
inline const Color kLine = Color::Hex(0xE2E6F0);
inline const Color kPrimary = Color::Hex(0x3D7BF7);
inline const Color kGood = Color::Hex(0x27AE60);
inline const Color kBad = Color::Hex(0xEB5757);
inline const Color kGold = Color::Hex(0xF5B700);
inline const Color kScrim{0.08f, 0.10f, 0.18f, 0.55f};  // behind modal panels

// Category colours, index = LevelSelection::category / GameManager::ChangefadeColor argument.
// 0 the hub, 1 new games (ball sort uses it), 2 memory, 3 speed, 4 focus, 5 maths.
enum Category : int { kHub = 0, kNewGames = 1, kMemory = 2, kSpeed = 3, kFocus = 4, kMaths = 5 };
Color CategoryColor(int category);
inline constexpr int kCategoryCount = 6;

// Type sizes (design pixels).
inline constexpr float kTitleSize = 72;
inline constexpr float kHeadingSize = 54;
inline constexpr float kBodySize = 42;
inline constexpr float kSmallSize = 34;
inline constexpr float kMinTextSize = 28;  // the smallest size best fit may shrink a text to

// Font Awesome 4.7 icons used across screens.
inline constexpr const char* kIconCog = "\xEF\x80\x93";           // f013
inline constexpr const char* kIconPause = "\xEF\x81\x8C";         // f04c
inline constexpr const char* kIconPlay = "\xEF\x81\x8B";          // f04b
inline constexpr const char* kIconQuestion = "\xEF\x84\xA8";      // f128
inline constexpr const char* kIconBack = "\xEF\x81\x93";          // f053 chevron-left
inline constexpr const char* kIconChevronRight = "\xEF\x81\x94";  // f054
inline constexpr const char* kIconSkip = "\xEF\x81\x91";          // f051 step-forward
inline constexpr const char* kIconUndo = "\xEF\x83\xA2";          // f0e2
inline constexpr const char* kIconClose = "\xEF\x80\x8D";         // f00d
inline constexpr const char* kIconCheck = "\xEF\x80\x8C";         // f00c
inline constexpr const char* kIconRedo = "\xEF\x80\x9E";          // f01e
inline constexpr const char* kIconHome = "\xEF\x80\x95";          // f015
inline constexpr const char* kIconVolumeUp = "\xEF\x80\xA8";      // f028
inline constexpr const char* kIconVolumeOff = "\xEF\x80\xA6";     // f026
inline constexpr const char* kIconMobile = "\xEF\x84\x8B";        // f10b
inline constexpr const char* kIconBan = "\xEF\x81\x9E";           // f05e
inline constexpr const char* kIconGlobe = "\xEF\x82\xAC";         // f0ac
inline constexpr const char* kIconUser = "\xEF\x80\x87";          // f007
inline constexpr const char* kIconStar = "\xEF\x80\x85";          // f005
inline constexpr const char* kIconStarEmpty = "\xEF\x80\x86";     // f006
inline constexpr const char* kIconTrophy = "\xEF\x82\x91";        // f091
inline constexpr const char* kIconBullseye = "\xEF\x85\x80";      // f140
inline constexpr const char* kIconEnvelope = "\xEF\x83\xA0";      // f0e0
inline constexpr const char* kIconLock = "\xEF\x80\xA3";          // f023
inline constexpr const char* kIconClock = "\xEF\x80\x97";         // f017

// A white rounded card with a soft shadow.
Image* CreateCard(GameObject* parent, std::string name, Vec2 anchor, Vec2 pos, Vec2 size, float radius = 40);

// A pill button in `color` with a label translated by ChangeText ("Text" child).
Button* CreatePillButton(GameObject* parent, std::string name, std::string sourceLabel, Vec2 anchor, Vec2 pos,
                         Vec2 size, Color color = kPrimary);

// Icons that point along the reading direction (back, chevrons, skip, undo and redo): drawn
// mirrored in right-to-left layouts.
bool IsDirectionalIcon(std::string_view icon);
// Marks `glyph` as such an icon when its text is one.
void MirrorIfDirectional(Text& glyph);

// A round button showing one Font Awesome icon (child "Icon").
Button* CreateIconButton(GameObject* parent, std::string name, const char* icon, Vec2 anchor, Vec2 pos,
                         float diameter = 120, Color background = kSurface, Color iconColor = kInk);

// A full-screen modal: a scrim over the whole parent (the root, named `name`, hidden by the caller
// as needed) holding a centred card "Card" of `cardSize`. Returns the card.
Image* CreateModal(GameObject* parent, std::string name, Vec2 cardSize, GameObject** root = nullptr);

}  // namespace zv::theme
