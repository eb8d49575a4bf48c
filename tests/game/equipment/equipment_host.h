#pragma once
// The workshop on the headless stage: the shipped layouts and texts, the role model, the bag
// item model over the bag fixture's tables plus a soul item and a bracelet, the worn model, the
// reminder manager, and recording windows under the names the workshop flushes. The workshop
// model is fed directly; the controller is made by the test (or by EquipSysCtrl for the model).
// Its set-up is compiled once, in equipment_host.cpp.
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../bag/bag_host.h"
#include "recording_view.h"
#include "base/settings.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/ui_layout_modules.h"
#include "game/common/view_def.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/base_view.h"
#include "runtime/view/view_manager.h"
#include "support/text_tables_host.h"
#include "support/ui_test_host.h"

class EquipmentHost : public UiTestHost {
 public:
  static constexpr int kSoulItem = 12701;
  static constexpr int kBracelet = 11051;
  static constexpr int kRebirthRing = 16201;

  EquipmentHost();
  ~EquipmentHost() override;

  ItemData& items() { return *items_; }
  // The bag: these (item, count) entries, one record each, series 501 on.
  void SetBag(const std::vector<std::pair<int, int>>& entries);
  EquipData& equip() { return *equip_; }
  RoleData& role() { return *role_; }
  RemindManager& reminds() { return *reminds_; }

 protected:
  TextTablesHost texts_;
  ModuleRegistry registry_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<EquipData> equip_;
  std::unique_ptr<RemindManager> reminds_;
};
