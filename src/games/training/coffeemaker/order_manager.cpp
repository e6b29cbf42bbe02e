/*
 * Builds one order slot and drives its ticket through a cycle: hidden, shown with a pop, shrunk
 * away, hidden again. BuildOrderSlot makes the slot's objects once and hands back the component;
 * ShowOrder then refills the same ticket for every later order. Leaving takes two calls, PlayHide
 * for the shrink and Hide once it has run, since the shrink alone leaves the ticket active.
 */
#include "games/training/coffeemaker/order_manager.h"

#include <iterator>

#include "app/theme.h"
#include "hub/pop_in.h"
#include "platform/anim/tween.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv::CoffeeMaker {

namespace {

const char* const kCustomers[] = {"\xF0\x9F\xA7\x91", "\xF0\x9F\x91\xA9", "\xF0\x9F\x91\xA8", "\xF0\x9F\x91\xB5",
                                  "\xF0\x9F\xA7\x94", "\xF0\x9F\x91\xA7"};
constexpr float kTicketHeight = 250;

Image* Decor(GameObject* parent, std::string name, const Visual& visual, Vec2 pos, Vec2 size) {
  Image* image = CreateImage(parent, std::move(name), visual, {0.5f, 0.5f}, pos, size);
  image->raycastTarget = false;
  return image;
}

}  // namespace

void OrderManager::ShowOrder(const char* glyph, int portions) {
  if (!ticket) return;
  const bool two = portions == 2;
  for (const Ref<Image>& picture : {Ingredient1, Ingredient2})
    if (picture) picture->SetVisual(Visual::MakeEmoji(glyph));
  // The second picture stays at x = 44, so a double order moves the first to -44: centres 88 apart
  // with pictures 84 wide leave a gap of 4. A single order centres it again, undoing an earlier
  // double.
  if (Ingredient1) Ingredient1->Object().Rect()->SetAnchoredPosition({two ? -44.0f : 0.0f, -36});
  if (Ingredient2) Ingredient2->Object().SetActive(two);
  if (GameObject* customer = ticket->FindChild("Customer"))
    if (auto* face = customer->GetComponent<Image>()) {
      // Faces rotate per slot: with six entries, the seventh order shows the first face again.
      face->SetVisual(Visual::MakeEmoji(kCustomers[customers_ % std::size(kCustomers)]));
      ++customers_;
    }
  // PlayHide leaves the scale at 0, so a reused ticket would come back invisible without this
  // reset.
  ticket->SetLocalScale(1.0f);
  ticket->SetActive(true);  // its PopIn plays the coming-in animation
}

void OrderManager::PlayHide() {
  if (ticket) Tween::ScaleTo(ticket.Get(), 0.0f, kOrderHideAnimSeconds).SetEase(Ease::InBack);
}

void OrderManager::Hide() {
  if (ticket) ticket->SetActive(false);
}

// Stays true while PlayHide shrinks the ticket, until Hide deactivates it.
bool OrderManager::Shown() const { return ticket && ticket->ActiveSelf(); }

OrderManager* BuildOrderSlot(GameObject* parent, int index, Vec2 pos, float width) {
  Scene& scene = parent->GetScene();
  GameObject* slot = scene.CreateObject("Order" + std::to_string(index), parent);
  slot->AddComponent<RectTransform>()->SetAnchoredPosition(pos);
  slot->Rect()->SetSizeDelta({width, kTicketHeight});
  auto* order = slot->AddComponent<OrderManager>();
  // The empty place at the counter, seen while no customer waits there.
  Decor(slot, "Place", Visual::MakeShape(ShapeKind::RoundedRect, Color::White().WithAlpha(0.45f), 32), {0, -20},
        {width, kTicketHeight - 40});

  GameObject* ticket = scene.CreateObject("Ticket", slot);
  ticket->AddComponent<RectTransform>()->SetSizeDelta({width, kTicketHeight});
  Decor(ticket, "Customer", Visual::MakeEmoji(kCustomers[0]), {0, 86}, {96, 96});
  Image* bubble = theme::CreateCard(ticket, "Bubble", {0.5f, 0.5f}, {0, -36}, {width, 150}, 34);
  bubble->raycastTarget = false;
  Image* tail = Decor(ticket, "Tail", Visual::MakeShape(ShapeKind::Polygon, Color::White()), {0, 48}, {36, 22});
  tail->visual.polygon = {{0, 0}, {1, 0}, {0.5f, 1}};
  order->Ingredient1 = Decor(ticket, "Ingredient1", Visual::MakeEmoji(""), {0, -36}, {84, 84});
  order->Ingredient2 = Decor(ticket, "Ingredient2", Visual::MakeEmoji(""), {44, -36}, {84, 84});
  AddPopIn(ticket, 0.3f, 0.3f);
  ticket->SetActive(false);
  order->ticket = ticket;
  return order;
}

}  // namespace zv::CoffeeMaker
