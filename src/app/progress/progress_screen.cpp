/*
 * Creates the progress panel once and refills it each time it is shown. BuildProgressPanel makes
 * the header, the close button and the scroll view and leaves the panel hidden; Show fetches the
 * rows and hands them to Build, which replaces the old page with one laid out from a fresh
 * summary. The section builders work with distances from the page's top, and BuildSkill and
 * BuildGames return where the next section may start, so their order decides the layout and the
 * final height. Build needs the scroll reference and returns without it.
 */
#include "app/progress/progress_screen.h"

#include <cmath>
#include <ctime>

#include "app/game_descriptor.h"
#include "app/game_manager.h"
#include "app/progress/progress_charts.h"
#include "app/progress/progress_summary.h"
#include "app/progress/progress_texts.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "app/theme.h"
#include "localization/change_text.h"
#include "localization/composed_text.h"
#include "localization/localization_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/services/services.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr float kHeaderHeight = 200;
constexpr float kCardWidth = 1000;
constexpr float kGap = 36;
constexpr float kTileHeight = 270;
constexpr float kSkillCardHeight = 470;
constexpr float kGameCardHeight = 420;
constexpr std::size_t kSkillDays = 30;  // the skill line's days played, the latest ones
const Color kInk = Color::Hex(0x1F2430);
const Color kInkSoft = Color::Hex(0x6B7385);

// Tells Summarize how to read a game's rows. An unknown key gives nullopt, which keeps the game
// out of the skill lines and the game cards. A descriptor whose currentGame is 0 is read as a
// puzzle, so its results are times and the lowest is best.
std::optional<GameKind> KindOf(std::string_view key) {
  const GameDescriptor* game = FindGameByKey(key);
  if (!game) return std::nullopt;
  return GameKind{static_cast<int>(game->card.category), game->card.currentGame == 0};
}

std::string Shaped(const std::string& text) { return ShapeForDisplay(text); }

// "Label: value" in the current language.
std::string Labelled(const char* label, const std::string& value) {
  // The label is fetched unshaped and the joined text is shaped in one go, because letter forms
  // and right-to-left order depend on the whole line; shaping the parts separately could put the
  // value on the wrong side.
  return Shaped(Punctuated(LocalizeUnshaped(label), ":") + " " + value);
}

// Halves round away from zero, so 72.5 becomes 73.
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::lround(value))); }

// m:ss for a puzzle's time.
std::string Clock(float seconds) {
  // Rounding comes before the split into minutes and seconds, so 119.6 becomes 120 and reads 2:00
  // rather than 1:60. Negative times read 0:00, and 65 seconds read 1:05.
  const long long whole = std::lround(std::max(seconds, 0.0f));
  const long long s = whole % 60;
  return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

// "YYYY-MM-DD" of a day number.
std::string DateOf(int day) {
  // A day number carries no time zone, so it is expanded as UTC midnight. Local time would show
  // the previous date west of Greenwich. Day 0 gives 1970-01-01.
  const std::time_t t = static_cast<std::time_t>(day) * 86400;
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
  return text;
}

// `top` counts downwards from the page's top edge while y grows upwards, hence the minus sign here
// and in the builders below.
Text* Heading(GameObject* parent, std::string name, const char* text, float top, float size = theme::kHeadingSize) {
  Text* heading = CreateLabel(parent, std::move(name), text, size, kInk, {0.5f, 1}, {0, -top}, {kCardWidth - 40, 80});
  heading->alignment = TextAlign::MiddleLeft;
  heading->bold = true;
  heading->bestFit = true;
  heading->minFontSize = theme::kMinTextSize;
  return heading;
}

// Takes text that is ready to display: callers pass composed or translated strings through Shaped
// first, and plain numbers as they are. Best fit lets long translations shrink down to the minimum
// size.
Text* Line(GameObject* parent, std::string name, const std::string& text, float size, Color color, Vec2 anchor,
           Vec2 pos, Vec2 box, TextAlign align) {
  Text* line = CreateText(parent, std::move(name), text, size, color, anchor, pos, box);
  line->alignment = align;
  line->bestFit = true;
  line->minFontSize = theme::kMinTextSize;
  line->raycastTarget = false;
  return line;
}

void BuildTotals(GameObject* content, const ProgressSummary& summary, float top) {
  struct Tile {
    const char* name;
    const char* label;
    std::string value;
    const char* icon;
  };
  const Tile tiles[] = {
      {"Streak", progress_texts::kDayStreak, std::to_string(summary.currentStreak), "\xF0\x9F\x94\xA5"},
      {"Rounds", progress_texts::kRounds, std::to_string(summary.rounds), "\xF0\x9F\x8E\xAF"},
      {"Minutes", progress_texts::kMinutesPlayed, Whole(summary.totalSeconds / 60), "\xE2\x8F\xB1\xEF\xB8\x8F"},
  };
  // Three tiles and two gaps of 24 fill the card width: (1000 - 48) / 3 is about 317.3, which puts
  // the tile centres at about -341.3, 0 and 341.3.
  const float width = (kCardWidth - 2 * 24) / 3;
  for (int i = 0; i < 3; ++i) {
    const Tile& tile = tiles[i];
    Image* card = theme::CreateCard(content, std::string("Total") + tile.name, {0.5f, 1},
                                    {(width + 24) * static_cast<float>(i - 1), -top - kTileHeight / 2},
                                    {width, kTileHeight}, 36);
    // The position given above is the tile's centre (top plus half the height), so the pivot has
    // to be in the middle as well. The skill and game cards follow the same rule.
    card->Object().Rect()->SetPivot({0.5f, 0.5f});
    GameObject* o = &card->Object();
    CreateImage(o, "Icon", Visual::MakeEmoji(tile.icon), {0.5f, 1}, {0, -24}, {60, 60})->raycastTarget = false;
    Line(o, "Value", tile.value, theme::kTitleSize, kInk, {0.5f, 0.5f}, {0, -5}, {width - 24, 86}, TextAlign::MiddleCenter)
        ->bold = true;
    Text* label = CreateLabel(o, "Label", tile.label, theme::kSmallSize, kInkSoft, {0.5f, 0}, {0, 20}, {width - 24, 56});
    label->bestFit = true;
    label->minFontSize = theme::kMinTextSize;
  }
  const std::string best = Labelled(progress_texts::kBestStreak, std::to_string(summary.bestStreak));
  Line(content, "BestStreak", best, theme::kSmallSize, kInkSoft, {0.5f, 1}, {0, -top - kTileHeight - 20},
       {kCardWidth - 40, 50}, TextAlign::MiddleLeft);
}

// Adds one card per category and returns the distance from the page's top at which the next
// section can start, with a gap after the last card included.
float BuildSkill(GameObject* content, const ProgressSummary& summary, float top, bool rtl) {
  Heading(content, "SkillHeading", progress_texts::kSkillByCategory, top);
  top += 100;
  const auto categories = HubCategories();
  // The index c joins the two lists, so HubCategories must stay in the order of the category
  // numbers that KindOf hands to the summary. The double bound stops at the shorter list.
  for (std::size_t c = 0; c < categories.size() && c < summary.skill.size(); ++c) {
    const HubCategoryInfo& info = categories[c];
    const Color color = theme::CategoryColor(info.colorIndex);
    const auto& points = summary.skill[c];
    // A category without rounds gets a low card, with a line of text in place of the chart.
    const float height = points.empty() ? 170 : kSkillCardHeight;
    Image* card = theme::CreateCard(content, std::string("Skill") + info.key, {0.5f, 1}, {0, -top - height / 2},
                                    {kCardWidth, height}, 36);
    card->Object().Rect()->SetPivot({0.5f, 0.5f});
    GameObject* o = &card->Object();
    CreateImage(o, "Swatch", Visual::MakeShape(ShapeKind::Circle, color), {0, 1}, {40, -42}, {28, 28})->raycastTarget = false;
    Text* title = CreateLabel(o, "Title", info.title, theme::kBodySize, kInk, {0, 1}, {88, -24}, {560, 64});
    title->alignment = TextAlign::MiddleLeft;
    title->bold = true;
    if (points.empty()) {
      Text* none = CreateLabel(o, "NoRounds", progress_texts::kNoRoundsYet, theme::kSmallSize, kInkSoft, {0, 0},
                               {88, 22}, {800, 50});
      none->alignment = TextAlign::MiddleLeft;
    } else {
      const std::string latest = Shaped(PercentText(Whole(points.back().accuracy)));
      Line(o, "Latest", latest, theme::kBodySize, color, {1, 1}, {-36, -24}, {220, 64}, TextAlign::MiddleRight)->bold = true;
      LineChartData data;
      // Keeps the latest kSkillDays entries: with 45 points, first is 15 and the indices 15 to 44
      // are drawn. These are days played, so the line may span more than thirty calendar days.
      const std::size_t first = points.size() > kSkillDays ? points.size() - kSkillDays : 0;
      for (std::size_t i = first; i < points.size(); ++i) data.values.push_back(points[i].accuracy);
      // Both labels read existing points, since this branch runs only when the list is not empty.
      // They are the dates of the drawn range, not of the full history.
      data.firstLabel = DateOf(points[first].day);
      data.lastLabel = DateOf(points.back().day);
      // The chart starts 100 below the card's top and is 346 high, which leaves 24 free beneath it
      // in the 470-high card.
      CreateLineChart(o, {0, -100}, {kCardWidth - 48, height - 124}, data, color, rtl);
    }
    top += height + kGap;
  }
  return top;
}

// Adds one card per game in the order the summary lists them, and returns the distance from the
// top below the last card.
float BuildGames(GameObject* content, const ProgressSummary& summary, float top, bool rtl) {
  Heading(content, "GamesHeading", progress_texts::kYourGames, top + 20);
  top += 120;
  for (const GameProgress& game : summary.games) {
    const GameDescriptor* descriptor = FindGameByKey(game.game);
    // The descriptor is dereferenced below. Skipping before `top` moves on leaves no hole in the
    // page.
    if (!descriptor) continue;
    // The category is used as an index without a check, so it must be a valid position in
    // HubCategories.
    const Color color = theme::CategoryColor(HubCategories()[static_cast<std::size_t>(game.category)].colorIndex);
    Image* card = theme::CreateCard(content, std::string("Game") + game.game, {0.5f, 1}, {0, -top - kGameCardHeight / 2},
                                    {kCardWidth, kGameCardHeight}, 36);
    card->Object().Rect()->SetPivot({0.5f, 0.5f});
    GameObject* o = &card->Object();
    CreateImage(o, "Emoji", Visual::MakeEmoji(descriptor->card.emoji), {0, 1}, {36, -30}, {80, 80})->raycastTarget = false;
    Text* title = CreateLabel(o, "Title", descriptor->card.title, theme::kBodySize, kInk, {0, 1}, {136, -26},
                              {640, 60});
    title->alignment = TextAlign::MiddleLeft;
    title->bold = true;
    title->bestFit = true;
    title->minFontSize = theme::kMinTextSize;
    // `best` holds seconds for a puzzle and a score for other games, so the label and the format
    // have to change together.
    const std::string best = game.puzzle ? Labelled(progress_texts::kBestTime, Clock(game.best))
                                         : Labelled(progress_texts::kBest, Whole(game.best));
    Line(o, "Best", best, theme::kSmallSize, color, {0, 1}, {136, -88}, {420, 48}, TextAlign::MiddleLeft)->bold = true;
    Line(o, "RoundCount", Labelled(progress_texts::kRounds, std::to_string(game.rounds)), theme::kSmallSize, kInkSoft,
         {1, 1}, {-36, -88}, {320, 48}, TextAlign::MiddleRight);
    Line(o, "LastTen", Shaped(LocalizeUnshaped(progress_texts::kLastTenResults)), theme::kSmallSize - 4, kInkSoft,
         {0, 1}, {36, -146}, {600, 44}, TextAlign::MiddleLeft);
    float largest = 0;
    // The bar chart scales to its own largest value but prints the label it is given, so both must
    // come from the same lastResults. Starting at 0 labels a run of only negative scores as 0.
    for (float v : game.lastResults) largest = std::max(largest, v);
    CreateBarChart(o, {0, -196}, {kCardWidth - 48, kGameCardHeight - 220}, game.lastResults,
                   game.puzzle ? Clock(largest) : Whole(largest), color, rtl);
    top += kGameCardHeight + kGap;
  }
  return top;
}

// The fixed offsets rely on the page height of 1000 that Build keeps when there are no rounds.
void BuildEmpty(GameObject* content) {
  Image* bubble = CreateImage(content, "EmptyArt", Visual::MakeShape(ShapeKind::Circle, Color::Hex(0xE6EEFF)),
                              {0.5f, 1}, {0, -360}, {280, 280});
  bubble->raycastTarget = false;
  CreateImage(&bubble->Object(), "Art", Visual::MakeEmoji("\xF0\x9F\x93\x88"), {0.5f, 0.5f}, {}, {170, 170})
      ->raycastTarget = false;
  Text* title = CreateLabel(content, "EmptyTitle", progress_texts::kNoRoundsYet, theme::kHeadingSize, kInk, {0.5f, 1},
                            {0, -680}, {kCardWidth - 80, 90});
  title->bold = true;
  Text* body = CreateLabel(content, "EmptyBody", progress_texts::kEmptyHint, theme::kBodySize, kInkSoft, {0.5f, 1},
                           {0, -790}, {kCardWidth - 120, 180});
  body->wrap = true;
}

}  // namespace

// Formats the local calendar date and reads it back with DayNumber, so today is counted in the
// same way as the dates of the rows. Dividing the clock time by 86400 would give the UTC day,
// which differs from the local one for part of the day in most time zones.
int LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return DayNumber(text).value_or(0);
}

void ProgressScreen::Show() {
  PlayClickSound();
  IRoundHistory* history = GetScene().GetServices().history;
  // A missing history service leads to the empty state. The page is built before the panel is
  // activated, so the previous page does not show first.
  Build(history ? history->Rows() : std::vector<RoundHistoryRow>{}, LocalToday());
  Object().SetActive(true);
}

void ProgressScreen::Hide() {
  PlayClickSound();
  Object().SetActive(false);
}

// Can be called again at will: each call replaces the page held in `content` and scrolls back to
// the top.
void ProgressScreen::Build(const std::vector<RoundHistoryRow>& rows, int today) {
  ScrollRect* view = scroll.Get();
  if (!view) return;
  if (GameObject* old = content.Get()) {
    // Hidden first, so the old page is out of sight however soon Destroy removes it.
    old->SetActive(false);
    Destroy(old);
  }
  GameObject* page = GetScene().CreateObject("Page", view->content.Get());
  // The height of 100 is provisional; the real one is known only after the sections are laid out
  // and is set below.
  RectTransform* rect = AddRect(page, {0.5f, 1}, {0, 0}, {kCardWidth, 100});
  content = page;
  const bool rtl = GetScene().RightToLeft();
  const ProgressSummary summary = Summarize(rows, today, KindOf);
  float height = 1000;
  if (summary.rounds == 0) {
    BuildEmpty(page);
  } else {
    BuildTotals(page, summary, 40);
    // Skill cards start below the totals: 40 for the margin, the tile height, and 100 that hold
    // the best-streak line.
    float top = BuildSkill(page, summary, 40 + kTileHeight + 100, rtl);
    height = BuildGames(page, summary, top, rtl) + 40;
  }
  rect->SetSize({kCardWidth, height});
  if (RectTransform* inner = view->content ? view->content->Rect() : nullptr) {
    // The scroll content takes the page's height, which sets how far the view can scroll, and
    // keeps its own width.
    inner->SetSize({inner->LocalRect().w, height});
  }
  // A fling left over from the last visit would otherwise carry the new page along. The position
  // is set after the sizes because it is relative to the scrollable range; y = 1 is the top.
  view->StopMovement();
  view->SetNormalizedPosition({0, 1});
}

ProgressScreen* BuildProgressPanel(GameObject* parent, GameManager& gm) {
  Image* backdrop = CreatePanel(parent, "ProgressPanel", theme::kBackground);
  // The backdrop takes pointer hits, so taps beside the content do not reach the screen behind the
  // panel.
  backdrop->raycastTarget = true;
  GameObject* panel = &backdrop->Object();
  auto* screen = panel->AddComponent<ProgressScreen>();

  Image* header = CreateImage(panel, "Header", Visual::MakeShape(ShapeKind::Rect, theme::CategoryColor(theme::kHub)),
                              {0.5f, 1}, {0, 0}, {1080, kHeaderHeight});
  header->raycastTarget = true;
  Text* title = CreateLabel(&header->Object(), "Title", progress_texts::kProgress, theme::kTitleSize, Color::White(),
                            {0.5f, 0.5f}, {0, -10}, {700, 110});
  title->bold = true;
  Button* close = theme::CreateIconButton(&header->Object(), "btnProgressHide", theme::kIconClose, {1, 0.5f},
                                          {-96, -10}, 112, Color::White().WithAlpha(0.2f), Color::White());
  AddWeakListener(close, *screen, &ProgressScreen::Hide);

  ScrollRect* view = CreateScrollView(panel, "Scroll", {0.5f, 0.5f}, {}, {1080, 1000});
  view->horizontal = false;
  if (RectTransform* rect = view->Object().Rect()) {
    // Stretches the view over the whole panel and lowers its top edge by the header's height,
    // which replaces the 1080 by 1000 size given at creation.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsets({0, 0}, {0, -kHeaderHeight});
  }
  screen->scroll = view;
  gm.ProgressPanel = panel;
  panel->SetActive(false);
  return screen;
}

}  // namespace zv
