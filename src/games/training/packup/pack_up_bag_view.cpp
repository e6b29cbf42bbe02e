#include "games/training/packup/pack_up_bag_view.h"

#include <string>

#include "app/theme.h"
#include "platform/anim/tween.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"

namespace zv::PackUp {

namespace {

constexpr float kPitch = 140;       // pocket to pocket
constexpr float kEdge = 90;         // fold line to the first pocket column
constexpr int kColumns = 2;         // pocket columns per panel
constexpr float kPanelWidth = 320;  // kEdge + kPitch + half a pocket + margin
constexpr float kPanelHeight = 470;
const Color kCloth = Color::Hex(0xE9A15B);
const Color kLeather = Color::Hex(0x9A5B2E);
const Color kPocketCloth = Color::Hex(0xF6D3A8);
const Color kStitch = Color::Hex(0xB86E35);
const char* const kCamera = "\xF0\x9F\x93\xB7";

int Rows(const Bag& bag) { return (bag.shape.pockets + kColumns - 1) / kColumns; }

// x of panel `panel`'s centre relative to the bag centre.
float PanelX(int panels, int panel) {
  if (panels == 2) return panel == 0 ? -kPanelWidth / 2 : kPanelWidth / 2;
  return (panel - 1) * kPanelWidth;
}

// The panel that stays put while the others fold onto it.
int StillPanel(int panels) { return panels == 2 ? 0 : 1; }

// The x of the fold line a folding panel turns on, relative to its own centre.
float HingeX(int panels, int panel) { return PanelX(panels, StillPanel(panels)) > PanelX(panels, panel) ? 0.5f : -0.5f; }

// Where pocket `name` sits inside its panel (relative to the panel centre). Pockets are counted
// by their distance from the fold line they meet across; a folding panel mirrors the still one.
Vec2 PocketAt(const Bag& bag, int panel, int name) {
  const int column = name % kColumns;
  const int row = name / kColumns;
  const float y = (Rows(bag) - 1) * kPitch / 2 - row * kPitch;
  const float fromFold = kEdge + column * kPitch;
  const float half = kPanelWidth / 2;
  // Panel 2 counts from its left edge (the middle fold line of a two-panel bag, the left one of
  // a three-panel bag); panels 1 and 3 mirror it from their right and left edges.
  return {panel == 1 ? fromFold - half : half - fromFold, y};
}

Image* StitchedRect(GameObject* parent, const std::string& name, Color fill, Vec2 pos, Vec2 size, float radius) {
  Image* stitch = CreateImage(parent, name, Visual::MakeShape(ShapeKind::RoundedRect, kStitch, radius + 4), {0.5f, 0.5f}, pos,
                              {size.x + 8, size.y + 8});
  Image* face = CreateImage(&stitch->Object(), "Face", Visual::MakeShape(ShapeKind::RoundedRect, fill, radius), {0.5f, 0.5f},
                            {}, size);
  face->raycastTarget = false;
  return stitch;
}

}  // namespace

const std::vector<const char*>& ItemGlyphs() {
  static const std::vector<const char*> glyphs = {
      "",                                  // empty pocket
      "\xF0\x9F\x91\x95",                  // t-shirt
      "\xF0\x9F\x91\x9F",                  // running shoe
      "\xF0\x9F\x93\x9A",                  // books
      "\xF0\x9F\x95\xB6\xEF\xB8\x8F",      // sunglasses
      "\xF0\x9F\xA7\xA6",                  // socks
      "\xF0\x9F\xAA\xA5",                  // toothbrush
      "\xF0\x9F\x8E\xA7",                  // headphones
  };
  return glyphs;
}

bool SelectItem::OnPointerUp(PointerEvent&) {
  if (PlaceItems* owner = bag.Get()) owner->TapPocket(panel, name);
  return true;
}

bool PlaceItems::TapPocket(int panel, int name) {
  if (folding || finished || (acceptsTaps && !acceptsTaps())) return false;
  if (!CanPlaceCamera(bag, panel, name)) return false;
  if (panel >= static_cast<int>(panels.size()) || !panels[static_cast<size_t>(panel)]) return false;
  GameObject* pocket = panels[static_cast<size_t>(panel)]->Find("Pocket" + std::to_string(name));
  if (!pocket) return false;
  if (GameObject* picture = pocket->Find("Picture")) {
    if (auto* image = picture->GetComponent<Image>()) image->SetVisual(Visual::MakeEmoji(kCamera));
    picture->SetName("Cam");
    picture->SetActive(true);
  }
  folding = true;
  cameraPanel = panel;
  cameraName = name;
  Fold();
  Invoke("Judge", kFoldSeconds, [this] { Judge(); });
  return true;
}

void PlaceItems::Fold() {
  const int count = bag.shape.panels;
  const int still = StillPanel(count);
  const float step = kFoldSeconds / (2.0f * static_cast<float>(count - 1));
  TweenChain chain = TweenChain::Create(this);
  for (int panel = 0; panel < count; ++panel) {
    if (panel == still) continue;
    GameObject* flat = panels[static_cast<size_t>(panel)].Get();
    GameObject* back = backs[static_cast<size_t>(panel)].Get();
    if (!flat || !back) continue;
    chain.Append(Tween::ScaleTo(flat, Vec2{0, 1}, step).SetEase(Ease::InQuad).OnComplete([flat] { flat->SetActive(false); }))
        .Append(Tween::ScaleTo(back, Vec2{1, 1}, step).SetEase(Ease::OutQuad).OnStart([back] { back->SetActive(true); }));
  }
  chain.OnComplete([this] {
    if (GameObject* h = handle.Get()) h->SetActive(true);
  });
}

void PlaceItems::Judge() {
  if (finished) return;
  finished = true;
  const bool right = FoldIsRight(bag, cameraPanel, cameraName);
  if (onJudged) onJudged(right, MeetingPoint(cameraName));
}

Vec2 PlaceItems::MeetingPoint(int name) const {
  const int still = StillPanel(bag.shape.panels);
  const Vec2 centre = Object().Rect() ? Object().Rect()->AnchoredPosition() : Vec2{};
  return centre + Vec2{PanelX(bag.shape.panels, still), 0} + PocketAt(bag, still, name);
}

GameObject* BuildBag(GameObject* parent, const Bag& bag, Vec2 centre) {
  Scene& scene = parent->GetScene();
  GameObject* root = scene.CreateObject("Bag", parent);
  RectTransform* rect = root->AddComponent<RectTransform>();
  rect->SetKeepsDirection(true);
  rect->SetSizeDelta({kPanelWidth * static_cast<float>(bag.shape.panels), kPanelHeight});
  rect->SetAnchoredPosition(centre);
  auto* items = root->AddComponent<PlaceItems>();
  items->bag = bag;
  items->is3Side = bag.shape.panels == 3;
  const int count = bag.shape.panels;
  const int still = StillPanel(count);
  const Vec2 panelSize{kPanelWidth - 6, kPanelHeight};
  const auto& glyphs = ItemGlyphs();

  items->panels.resize(static_cast<size_t>(count));
  items->backs.resize(static_cast<size_t>(count));
  for (int panel = 0; panel < count; ++panel) {
    const float hinge = panel == still ? 0 : HingeX(count, panel);
    Image* flat = StitchedRect(root, "Panel" + std::to_string(panel + 1), kCloth,
                               {PanelX(count, panel) + hinge * kPanelWidth, 0}, panelSize, 26);
    flat->raycastTarget = false;
    flat->Object().Rect()->SetPivot({0.5f + hinge, 0.5f});
    items->panels[static_cast<size_t>(panel)] = &flat->Object();
    for (int name = 0; name < bag.shape.pockets; ++name) {
      const Vec2 at = PocketAt(bag, panel, name);
      Image* pocket = StitchedRect(&flat->Object(), "Pocket" + std::to_string(name), kPocketCloth, at,
                                   {kPocketSize, kPocketSize}, 22);
      auto* select = pocket->Object().AddComponent<SelectItem>();
      select->bag = items;
      select->panel = panel;
      select->name = name;
      const int picture = bag.PictureAt(panel, name);
      const char* glyph = picture > 0 && picture < static_cast<int>(glyphs.size()) ? glyphs[static_cast<size_t>(picture)] : "";
      Image* art = CreateImage(&pocket->Object(), "Picture", Visual::MakeEmoji(glyph), {0.5f, 0.5f}, {},
                               {kPocketSize * 0.72f, kPocketSize * 0.72f});
      art->raycastTarget = false;
      art->Object().SetActive(picture != kEmpty);
    }
  }
  // The backs open over the still panel, each from its own fold line.
  for (int panel = 0; panel < count; ++panel) {
    if (panel == still) continue;
    const float hinge = HingeX(count, panel);
    const float foldLine = PanelX(count, panel) + hinge * kPanelWidth;
    Image* back = StitchedRect(root, "Back" + std::to_string(panel + 1), kLeather, {foldLine, 0}, panelSize, 26);
    back->raycastTarget = false;
    back->Object().Rect()->SetPivot({0.5f - hinge, 0.5f});
    back->Object().SetLocalScale(Vec3{0, 1, 1});
    back->Object().SetActive(false);
    items->backs[static_cast<size_t>(panel)] = &back->Object();
  }
  Image* handle = CreateImage(root, "Handle", Visual::MakeShape(ShapeKind::Ring, kLeather), {0.5f, 0.5f},
                              {PanelX(count, still), kPanelHeight / 2 + 10}, {170, 120});
  handle->visual.ringThickness = 22;
  handle->raycastTarget = false;
  handle->Object().SetActive(false);
  handle->Object().SetSiblingIndex(0);  // behind the bag, so only its arch shows
  items->handle = &handle->Object();
  return root;
}

}  // namespace zv::PackUp
