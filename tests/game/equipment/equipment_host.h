#pragma once
// The workshop on the headless stage: the shipped layouts and texts, the role model, the bag
// item model over the bag fixture's tables plus a soul item and a bracelet, the worn model, the
// reminder manager, and recording windows under the names the workshop flushes. The workshop
// model is fed directly; the controller is made by the test (or by EquipSysCtrl for the model).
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

  EquipmentHost() : registry_(Settings::AssetsDir()) {
    RegisterUiLayoutModules(registry_);
    config_ = std::make_unique<ConfigManager>();
    role_ = std::make_unique<RoleData>();
    role_->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
    role_->SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
    BagHost::Tables t = BagHost::Fixture();
    ItemConfigRecord soul = Row(kSoulItem, ItemType::itHorvruxes, "魂器", 3);
    t.items[soul.id] = soul;
    ItemConfigRecord bracelet = Row(kBracelet, ItemType::itBaseEquip, "手镯", 2);
    bracelet.nGodDemonType = 5;
    t.items[bracelet.id] = bracelet;
    ItemConfigRecord ring = Row(kRebirthRing, ItemType::itRebirthRing, "轮回戒指", 2);
    t.items[ring.id] = ring;
    BagHost::InstallTables(std::move(t));
    items_ = std::make_unique<ItemData>();
    equip_ = std::make_unique<EquipData>();
    reminds_ = std::make_unique<RemindManager>();
  }
  ~EquipmentHost() override {
    reminds_.reset();
    equip_.reset();
    items_.reset();
    role_.reset();
    config_.reset();
    StdItems.reset();
    StdItems2.reset();
    StdItems3.reset();
    tagAwardItemIdDef.reset();
  }

  ItemData& items() { return *items_; }
  // The bag: these (item, count) entries, one record each, series 501 on.
  void SetBag(const std::vector<std::pair<int, int>>& entries) {
    std::vector<ItemRecord> list;
    int64_t series = 500;
    for (auto [id, n] : entries) {
      ItemRecord r;
      r.item_id = id;
      r.num = n;
      r.series = ++series;
      list.push_back(r);
    }
    items_->SetDataList(list);
  }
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
