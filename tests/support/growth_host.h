#pragma once
// The models the growth screens read, on the headless host with the message sink: the shipped
// text, item and server tables, the window manager, the role, the bag controller with the bag and
// worn-equipment models, and the official post controller with the item-equipment list. One
// call puts a whole state in place:
//
//   Set({.attrs = {{OBJ_ATTR::CREATURE_LEVEL, 100}}, .other_attrs = {{OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE, 500}},
//        .worn = {{EquipIndex::itGodWeaponPos, 5311}}, .item_equip = {{35, 2549}}});
//
// Attributes are set one by one (each change notifies as the server's would); the worn list and
// the item-equipment list are replaced whole, as the server's full lists replace them (the
// item-equipment list through the official post's own handler, so it covers every slot of
// EquipGuanWeiTypeIndex). Header only: it is read by game tests alone, which link the features.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "config/core/module_registry.h"
#include "config/server/server_tables.h"
#include "config/tables/item_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/guan_wei/guan_wei_ctrl.h"
#include "protocol/equip_set_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"
#include "support/net_host.h"
#include "support/test_paths.h"
#include "support/text_tables_host.h"

class GrowthHost : public NetHost {
 public:
  struct State {
    std::map<OBJ_ATTR, int64_t> attrs;
    std::map<OTHER_OBJ_ATTR, int64_t> other_attrs;
    std::optional<std::map<int, int>> worn;              // worn position -> item id
    std::optional<std::map<int, int32_t>> item_equip;    // item-equipment slot -> item id
  };
  // The series of the record worn at `position` by Set.
  static int64_t WornSeries(int position) { return kWornSeriesBase + position; }

  GrowthHost() : registry_(std::string(test_paths::AssetsDir())) {
    ConnectSink();
    RegisterItemTables(registry_);
    RegisterServerTables(registry_);
    for (std::string_view m : {table_path::kStdItems, table_path::kStdItems2, table_path::kStdItems3,
                               table_path::kAwardItemIdDef})
      EXPECT_TRUE(registry_.Require(std::string(m))) << m;
    views_ = std::make_unique<ViewManager>();
    role_ = std::make_unique<RoleData>();
    role_->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
    role_->SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
    bag_ = std::make_unique<BagCtrl>();
    guan_wei_ = std::make_unique<GuanWeiCtrl>();
  }
  ~GrowthHost() override {
    guan_wei_.reset();
    bag_.reset();
    role_.reset();
    views_.reset();
    StdItems.reset();
    StdItems2.reset();
    StdItems3.reset();
    tagAwardItemIdDef.reset();
  }

  // Loads a shipped server module now (its globals stay set until the test resets them).
  bool RequireServer(std::string_view below_root) { return static_cast<bool>(registry_.Require(ServerModule(below_root))); }

  void Set(const State& s) {
    for (const auto& [key, value] : s.attrs) role_->SetAttr(key, value);
    for (const auto& [key, value] : s.other_attrs) role_->SetOtherAttr(key, value);
    if (s.worn) {
      std::map<int, ItemRecord> list;
      for (const auto& [position, item_id] : *s.worn) list[position] = Record(item_id, WornSeries(position));
      equip().SetDataList(std::move(list));
    }
    if (s.item_equip) {
      SCAllItemEquipList msg;
      msg.equip_list.assign(EquipGuanWeiTypeIndex::ItemEquipSlotMax + 1, 0);
      for (const auto& [slot, item_id] : *s.item_equip)
        if (slot >= 0 && slot <= EquipGuanWeiTypeIndex::ItemEquipSlotMax) msg.equip_list[static_cast<size_t>(slot)] = item_id;
      guan_wei_->OnAllItemEquipList(msg);
    }
  }
  // A record of one item, as the server's lists carry it.
  static ItemRecord Record(int item_id, int64_t series) {
    ItemRecord r;
    r.item_id = item_id;
    r.num = 1;
    r.series = series;
    return r;
  }

  RoleData& role() { return *role_; }
  ItemData& items() { return *ItemData::Instance; }
  EquipData& equip() { return *EquipData::Instance; }
  BagCtrl& bag() { return *bag_; }
  GuanWeiCtrl& guan_wei() { return *guan_wei_; }
  GuanWeiData& guan_wei_data() { return *guan_wei_->data; }

 private:
  static constexpr int64_t kWornSeriesBase = 7700000;
  TextTablesHost texts_;
  ModuleRegistry registry_;
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<BagCtrl> bag_;
  std::unique_ptr<GuanWeiCtrl> guan_wei_;
};
