#pragma once
// FunOpen: the function-opening gate. Every window and tab of the client passes it: the window
// manager asks CheckFunOpen on every open and every CanShowUi, the HUD shows a function icon only
// while it allows the icon's window, and tab bars hide the tabs it refuses.
//
// It answers from the opening rows of `funopen_list` (the row rules live with the table) and
// then from the per-window table that feature models register (fun_open_checks.h); it includes
// no feature. It is made by GuideCtrl and reached only through the window manager's checker and
// GuideCtrl::CheckFunOpenByKey: there is no Instance.
//
// It also tells the window manager when a tab may have opened and asks the HUD to re-lay its
// icons ("icon_pos") when one of its inputs changes: level and circle, gold, the ride level, the
// server's icon flags and the main role's arrival.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "config/tables/funopen_table.h"
#include "config/text/text_node.h"
#include "game/guide/fun_open_checks.h"
#include "runtime/event_system.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"

// The role's and the server's facts the row rules read, as they stand now: level and circle,
// the open-server and merged-server days, the total charge and the weekday in the server's zone.
FunOpenState CurrentFunOpenState();
// The ready-to-show text of a refusal; "" for a refusal without one.
std::string FunOpenRefusalText(const FunOpenRefusal& refusal);

class FunOpen {
 public:
  FunOpen();
  ~FunOpen();
  FunOpen(const FunOpen&) = delete;
  FunOpen& operator=(const FunOpen&) = delete;

  // (allowed, reason): the window's rows (the click level only when is_open), then its entry of
  // the per-window table. Unknown windows are allowed.
  CanShowResult CheckFunOpen(const std::string& view_name, std::optional<int> tab_index, bool is_open) const;
  // The level, open-day and merged-day rules of one row; nothing when no row has the key.
  std::optional<bool> CheckFunOpenByKey(std::string_view row_key) const;

  void OnRoleAttrChange(OBJ_ATTR key, int64_t value, int64_t old_value);
  void OnOtherAttrChange(OTHER_OBJ_ATTR key, int64_t value, int64_t old_value);

 private:
  struct IndexedRow {
    const FunOpenRow* row = nullptr;
    std::optional<int> tab;  // tab rows: the number of their TabIndex member
    // A refusal's numbers are the row's own thresholds, so each of its texts is made once, for
    // the text tree of template_root_.
    struct Text {
      std::string key;
      std::vector<int32_t> args;
      std::string text;
    };
    mutable std::vector<Text> texts;
  };
  // The table is read and indexed at the first check that needs it, so the boot does not read it.
  void EnsureRows() const {
    if (rows_pending_) LoadRows();
  }
  void LoadRows() const;
  // FunOpenRefusalText with the text templates kept: a HUD relayout refuses many rows, and the
  // same few templates would be looked up again for each.
  std::string RefusalText(const FunOpenRefusal& refusal) const;
  const std::string& RowRefusalText(const IndexedRow& row, const FunOpenRefusal& refusal) const;
  void OnLevelOrCircle();
  void SetMountTabVisible(const char* row_key);
  static void FlushIconPos();

  mutable bool rows_pending_ = true;
  mutable std::shared_ptr<const FunOpenTable> table_;
  // The rows of each window, tab rows with their tab resolved once at load, in key order.
  mutable std::unordered_map<std::string, std::vector<IndexedRow>> rows_by_view_;
  std::unordered_set<std::string> remind_once_;
  struct CachedTemplate {
    std::string group, key, text;
  };
  // Valid for this text tree: an edited or reloaded Language has another root.
  mutable TextNode::Ptr template_root_;
  mutable std::vector<CachedTemplate> templates_;
  AttrNotifyHandle attr_handle_ = 0;
  AttrNotifyHandle other_handle_ = 0;
  ScopedEvent main_role_event_;
  // The gate's own entries: the NPC dialog always opens, the old open-server gift never does.
  FunOpenCheck npc_dialog_check_;
  FunOpenCheck open_server_gift_check_;
};
