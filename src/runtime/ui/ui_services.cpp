/*
 * Routes notices and tips from features to whichever window or handler has been installed. An
 * error number goes to its claimer or else becomes a floating label. An item goes to the action of
 * its origin, on a double click to a button's action, or else to the tip window; rules text goes
 * to its own opener. Handlers may change the tables they are called from, so stored functions are
 * copied before they run. Without an installed opener a request is still recorded, and a debug
 * line is logged.
 */
#include "runtime/ui/ui_services.h"

#include "base/log.h"
#include "runtime/ui/system_hint.h"

namespace {
constexpr size_t kKeptTexts = 50;
}

SysMsgService::SysMsgService() : Singleton(this, "[SysMsgService] Attemp to create a singleton twice !") {}
SysMsgService::~SysMsgService() = default;

void SysMsgService::ErrorRemind(const std::string& text) {
  if (text.empty()) return;
  shown_.push_back(text);
  // The list stays at 50: the 51st text pushes out the oldest.
  if (shown_.size() > kKeptTexts) shown_.erase(shown_.begin());
  if (SystemHint::Instance) SystemHint::Instance->FloatingLabel(text);
}

void SysMsgService::RegisterErrNumCallback(int err_num, ErrNumHandler handler, const std::string& handler_name) {
  if (auto it = claims_.find(err_num); it != claims_.end())
    Log("SysMsgService: error number ", err_num, " claimed by ", it->second.first, " is now claimed by ", handler_name);
  claims_[err_num] = {handler_name, std::move(handler)};
}

void SysMsgService::UnRegisterErrNumCallback(int err_num) { claims_.erase(err_num); }

bool SysMsgService::ShowErrNum(int err_num, const std::string& text) {
  // A claim registered with an empty handler does not count as handled; the text is shown instead.
  if (auto it = claims_.find(err_num); it != claims_.end() && it->second.second) {
    // Copied: the handler may unregister itself.
    auto fn = it->second.second;
    fn(err_num);
    return true;
  }
  ErrorRemind(text);
  return false;
}

ItemTipService::ItemTipService() : Singleton(this, "[ItemTipService] Attemp to create a singleton twice !") {}
ItemTipService::~ItemTipService() = default;

void ItemTipService::SetFromAction(int from, FromAction action) {
  if (action) from_actions_[from] = std::move(action);
  else from_actions_.erase(from);
}

void ItemTipService::SetFromButtons(int from, std::vector<TipButton> buttons) {
  if (buttons.empty()) from_buttons_.erase(from);
  else from_buttons_[from] = std::move(buttons);
}

const std::vector<ItemTipService::TipButton>& ItemTipService::GetFromButtons(int from) const {
  // A static empty list, so the returned reference stays valid for an origin without buttons.
  static const std::vector<TipButton> kNone;
  auto it = from_buttons_.find(from);
  return it == from_buttons_.end() ? kNone : it->second;
}

void ItemTipService::RunAfterAction(const ViewValue& param) {
  if (!param.IsTable()) return;
  // Copied: the closure may close the window that holds the parameter.
  if (const auto* func = param["func"].AsObject<AfterAction>()) {
    AfterAction f = *func;
    if (f) f();
  }
}

void ItemTipService::RunAction(const FromAction& action, const ViewValue& item, const ViewValue& param) {
  if (!action) return;
  // `param` is read again after the action for its `func`, so the caller's value has to outlive
  // the action.
  action(item, param);
  RunAfterAction(param);
}

void ItemTipService::OpenItem(const ViewValue& item, int from, const ViewValue& param, bool is_double_click) {
  ++open_count_;
  last_item_ = item;
  last_from_ = from;
  last_double_click_ = is_double_click;
  // An origin's own action goes before everything else, for single and double clicks alike, and
  // the tip window stays closed.
  if (auto it = from_actions_.find(from); it != from_actions_.end()) {
    // Copied: the action may replace itself.
    FromAction action = it->second;
    RunAction(action, item, param);
    return;
  }
  if (is_double_click) {
    if (auto it = from_buttons_.find(from); it != from_buttons_.end() && !it->second.empty()) {
      for (const TipButton& b : it->second) {
        // Picks the first button offered for this parameter: if the first is not offered and the
        // second is, the second runs. If none is offered, the tip window opens as for a single
        // click.
        if (!b.OfferedFor(param)) continue;
        FromAction action = b.action;  // copied, as above
        RunAction(action, item, param);
        return;
      }
    }
  }
  if (opener_)
    opener_(item, from, param, is_double_click);
  else
    DebugLog("ItemTipService: no tip window installed");
}

DescTipService::DescTipService() : Singleton(this, "[DescTipService] Attemp to create a singleton twice !") {}
DescTipService::~DescTipService() = default;

void DescTipService::SetContent(const std::string& content, const std::string& title) {
  content_ = content;
  title_ = title;
  if (opener_)
    opener_(content, title);
  else
    DebugLog("DescTipService: no rules window installed");
}

void DescTipService::Close() {
  // The texts are cleared before the closer runs, so a closer that asks for them finds them empty.
  content_.clear();
  title_.clear();
  if (closer_) closer_();
}

void ItemTipService::SetFromCloseAction(int from, std::function<void()> action) {
  if (action) close_actions_[from] = std::move(action);
  else close_actions_.erase(from);
}

void ItemTipService::RunCloseAction(int from) const {
  auto it = close_actions_.find(from);
  if (it == close_actions_.end()) return;
  const std::function<void()> action = it->second;  // copied: the action may remove itself
  action();
}

void ItemTipService::RunAllCloseActions() const {
  // Collected first because an action may add or remove entries while the map would be iterated.
  // An action that an earlier one removes in the same pass still runs.
  std::vector<std::function<void()>> actions;
  for (const auto& [from, action] : close_actions_) actions.push_back(action);
  for (const auto& action : actions) action();
}
