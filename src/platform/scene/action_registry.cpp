/*
 * Keeps named factories in a list searched from the front and builds a new action on each request.
 * The stock entries are added when Get is first called. Registering a name again swaps its factory
 * in place, so names stay unique and keep their order.
 */
#include "platform/scene/action_registry.h"

ActionRegistry& ActionRegistry::Get() {
  static ActionRegistry r;
  return r;
}

ActionRegistry::ActionRegistry() {
  Register("fade_in", [] { return FadeIn::create(0.3); });
  Register("fade_out", [] { return FadeOut::create(0.3); });
  // The zero-length first step snaps the scale to 0, then it grows to 1 with an overshoot,
  // whatever scale the node had before.
  Register("pop_in", [] {
    return Sequence::make(ScaleTo::create(0, 0.f), Ease::create(ScaleTo::create(0.25, 1.f), EaseKind::BackOut));
  });
  Register("pulse", [] {
    return RepeatForever::create(Sequence::make(ScaleTo::create(0.5, 1.1f), ScaleTo::create(0.5, 1.f)));
  });
  Register("float_up", [] { return Spawn::make(MoveBy::create(1.0, {0, 60}), FadeOut::create(1.0)); });
  Register("spin", [] { return RepeatForever::create(RotateBy::create(1.0, 360)); });
  Register("blink", [] { return RepeatForever::create(Sequence::make(FadeTo::create(0.4, 80), FadeTo::create(0.4, 255))); });
}

void ActionRegistry::Register(std::string name, Factory f) {
  for (auto& [n, fn] : items_) {
    if (n == name) {
      fn = std::move(f);
      return;
    }
  }
  items_.emplace_back(std::move(name), std::move(f));
}

bool ActionRegistry::Has(std::string_view name) const {
  for (auto& [n, fn] : items_)
    if (n == name) return true;
  return false;
}

std::unique_ptr<Action> ActionRegistry::Create(std::string_view name) const {
  // An entry with an empty factory counts for Has but yields nothing here.
  for (auto& [n, fn] : items_)
    if (n == name) return fn ? fn() : nullptr;
  return nullptr;
}

std::vector<std::string> ActionRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [n, fn] : items_) out.push_back(n);
  return out;
}
