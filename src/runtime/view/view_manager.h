#pragma once
// ViewManager: the windows by view name. Features open, close and flush windows by name; the
// function-opening gate registers one checker that decides whether a window or one of its tabs
// may be shown; tab bars registered here hide the tabs the gate refuses; windows that hide the
// HUD raise a count while they are open.
//
// Contracts:
// - Open (view, tab, param) asks the checker with is_open = true and opens nothing when it
//   refuses; a refusal that carries a reason hands it to the refusal notice (the player's
//   common error notice, installed by whoever owns it). Otherwise SetOpenName (view),
//   SetViewParam (param), then Open (tab). Unknown names log and return false.
// - One window may be registered under several names (one window serves several views) and
//   shows under one of them at a time: IsOpen (name), Close (name), the open list and the
//   guide lookups answer and act for a name only while the window shows under that name, so a
//   feature that closes "its" view never closes the window while it shows another.
// - CanShowUi asks the checker with is_open = false. With no checker, or for the empty view
//   name (a model without a window of its own), the answer is allowed with no reason.
// - FlushView of a name that is not registered does nothing: features flush windows whether or
//   not they were ever built.
// - The HUD-hide count never goes below 0; the last window that raised it is excludeViewName
//   (it stays visible). When the count rises above 0 every other open window's root is hidden
//   (but for IsAllwaysShowUI windows); when it falls back to 0 every open window is shown again.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "runtime/event_system.h"
#include "runtime/view/base_view.h"
#include "runtime/view/fun_open_tab_type.h"

class Node;

// A tab bar as the gate sees it: the tab indexes it shows and a way to hide one.
// Destroying it removes its registration.
class FunTabbar {
 public:
  FunTabbar() = default;
  FunTabbar(const FunTabbar&) = delete;
  FunTabbar& operator=(const FunTabbar&) = delete;
  virtual ~FunTabbar();
  virtual std::vector<int> GetFunTabIndexes() const = 0;
  virtual void SetToggleVisible(int tab_index, bool visible) = 0;
};

struct CanShowResult {
  bool allowed = true;
  std::string reason;  // a ready-to-show text, often empty
};

class ViewManager : public Singleton<ViewManager> {
 public:
  // (view_name, tab_index or nothing, is_open) -> (allowed, reason)
  using CheckFunOpen = std::function<CanShowResult(const std::string&, std::optional<int>, bool)>;

  ViewManager();
  ~ViewManager();
  ViewManager(const ViewManager&) = delete;
  ViewManager& operator=(const ViewManager&) = delete;

  void RegisterView(BaseView* view, const std::string& view_name);
  // With a window given, the name is removed only while it still points at that window.
  void UnRegisterView(const std::string& view_name, const BaseView* view = nullptr);
  BaseView* GetView(const std::string& view_name) const;
  // Every registered name, sorted.
  std::vector<std::string> GetViewNames() const;

  bool Open(const std::string& view_name, std::optional<int> tab_index = std::nullopt,
            const ViewValue& param = ViewValue());
  void Close(const std::string& view_name);
  bool IsOpen(const std::string& view_name) const;
  // Windows by the view ids that item rows name (`openId`): the features register their ids,
  // each naming a window and, when given, its tab; an id nobody registered opens nothing and is
  // logged.
  void RegisterViewId(int view_id, const std::string& view_name, std::optional<int> tab_index = std::nullopt);
  bool OpenViewByViewId(int view_id);
  // The same road, then the opened window flushed with the key and the value.
  bool OpenViewByViewId(int view_id, const std::string& key, const ViewValue& value);
  void FlushView(const std::string& view_name, int tab_index = 0, const std::string& key = "all",
                 const ViewValue& value = ViewValue::List({"all"}));
  void FlushView(const std::string& view_name, const std::vector<int>& tab_indexes, const std::string& key = "all",
                 const ViewValue& value = ViewValue::List({"all"}));
  // Closes every open window but those listed and those that keep open on CloseAllView.
  void CloseAllView(const std::vector<std::string>& except = {});
  // For a guide: closes every open window but keep_view_name (and the kept ones).
  void CloseAllViewInGuide(const std::string& keep_view_name = "");
  // Open windows' names, the most recently opened last.
  std::vector<std::string> GetOpenViewList() const;

  // The function-opening gate.
  void RegisterCheckFunOpen(CheckFunOpen checker);
  // Where Open shows the reason of a refusal; none installed: the refusal is silent.
  void SetRefusalNotice(std::function<void(const std::string&)> notice);
  CanShowResult CanShowUi(const std::string& view_name, std::optional<int> tab_index = std::nullopt) const;
  void RegsiterTabFunUi(const std::string& view_name, FunTabbar* tabbar);
  // The bar registered under the window's name; null when none is.
  FunTabbar* GetTabFunUi(const std::string& view_name) const;
  void UnRegsiterTabFunUi(const std::string& view_name);
  // The gate's word that a tab's function may have opened: re-applies it to a registered bar.
  void SetFunOpenTabVisible(const std::string& view_name, int tab_index, int tab_param);

  // Guide lookups; (null, false) when the window is unknown or not open.
  std::pair<Node*, bool> GetUiNode(const std::string& view_name, const std::string& node_name) const;
  std::pair<Node*, bool> GetUiListNode(const std::string& view_name, const std::string& node_name,
                                       const ViewValue& param) const;

  // The HUD-hide count.
  void IncHideMainuiCount(const std::string& view_name);
  void DecHideMainuiCount();
  int hideMainUICount() const { return hide_main_ui_count_; }
  const std::string& excludeViewName() const { return exclude_view_name_; }

  // Called by ~BaseView / ~FunTabbar.
  void ForgetView(const BaseView* view);
  void ForgetTabbar(const FunTabbar* tabbar);

 private:
  bool CheckOpen(const std::string& view_name, std::optional<int> tab_index) const;
  void ApplyTabbar(const std::string& view_name, FunTabbar* bar, std::optional<int> only_tab, int tab_param) const;
  void ApplyHideToOpenViews(bool hide);

  std::unordered_map<std::string, BaseView*> views_;
  std::unordered_map<std::string, FunTabbar*> tabbars_;
  struct ViewIdTarget {
    std::string view_name;
    std::optional<int> tab_index;
  };
  std::unordered_map<int, ViewIdTarget> view_ids_;
  CheckFunOpen check_fun_open_;
  std::function<void(const std::string&)> refusal_notice_;
  int hide_main_ui_count_ = 0;
  std::string exclude_view_name_;
  std::vector<std::string> hide_stack_;  // names that raised the count, last on top
  std::unordered_map<std::string, uint64_t> open_order_;
  uint64_t open_seq_ = 0;
  ScopedEvent view_off_event_;
};
