#pragma once
// The bag family's windows on a headless stage: the shipped layouts and texts, the message
// layer over a sink, the role model with a bag of 42 cells, small item, storage, store,
// recycle and price tables, the VIP stand-ins and the bag controller with all its windows.
// Storage: 3 pages of 5 rows × 7 columns, pages 2 and 3 for VIP 2 and 4, 60 cells open; storage
// caps 1000 coin and 500 gold; recycle settings: one area of four grade boxes (1-10 ... 31-40).
#include <memory>
#include <string>
#include <vector>

#include "bag_host.h"
#include "base/settings.h"
#include "config/core/config_global.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/bag_tables.h"
#include "config/server/castle_treasure_tables.h"
#include "config/server/equip_recycle_tables.h"
#include "config/server/item_show_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_view.h"
#include "game/bag/bag_views.h"
#include "game/bag/item_data.h"
#include "game/common/ui_layout_modules.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/super_lucky_star/super_lucky_star_data.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "platform/scene/widgets.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "platform/device/device_store.h"
#include "support/net_temp_dir.h"
#include "support/text_tables_host.h"
#include "support/ui_test_host.h"
#include "support/sink_net.h"

inline MsgItemRecord MsgItem(int item_id, int64_t num, int64_t series, int index = -1) {
  MsgItemRecord m;
  m.item_id = item_id;
  m.num = num;
  m.series = series;
  m.index = index;
  return m;
}

class BagWindowHost : public UiTestHost {
 public:
  static constexpr int kBagCells = 42;
  static constexpr int64_t kOpenCells = 60;

  BagWindowHost() : registry_(Settings::AssetsDir()) {
    RegisterUiLayoutModules(registry_);
    config_ = std::make_unique<ConfigManager>();
    wire_ = std::make_unique<SinkNet>();
    sink_ = &wire_->sink();
    wire_->Connect();
    Step(kFrameSeconds);
    role_ = std::make_unique<RoleData>();
    role_->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, kBagCells);
    role_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);
    role_->SetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT, kOpenCells << 16);
    other_ = std::make_unique<OtherData>();
    cross_ = std::make_unique<CrossKingBattleCtrl>();
    vip_free_ = std::make_unique<VipFreeCtrl>();
    lucky_ = std::make_unique<SuperLuckyStarData>();
    saved_need_delete_ = Config.NeedDeleteBagItem;
    saved_treasure_ = Config.treasureId;
    Config.NeedDeleteBagItem = {};
    InstallTables();
    ctrl_ = std::make_unique<BagCtrl>();
  }
  ~BagWindowHost() override {
    ctrl_.reset();
    lucky_.reset();
    vip_free_.reset();
    cross_.reset();
    other_.reset();
    role_.reset();
    Config.NeedDeleteBagItem = saved_need_delete_;
    Config.treasureId = saved_treasure_;
    BagConfig.reset();
    NPCStore.reset();
    UserDepotCfg.reset();
    EquipRecycleSetConfig.reset();
    EquipRecycleConfig.reset();
    ItemGiftConfig.reset();
    StdItems.reset();
    StdItems2.reset();
    StdItems3.reset();
    tagAwardItemIdDef.reset();
    wire_.reset();
    config_.reset();
  }

  static void InstallTables() {
    BagHost::Tables items = BagHost::Fixture();
    // Recyclable equipment of grades 10, 20, 30, 30.
    for (auto [id, grade] : {std::pair{12001, 10}, {12002, 20}, {12003, 30}, {12004, 30}}) {
      ItemConfigRecord e = Row(id, ItemType::itBaseEquip, "回收装备", 2);
      e.nGodDemonType = 1;
      e.grade = grade;
      items.items[id] = e;
    }
    BagHost::InstallTables(std::move(items));
    BagConfigTable bag;
    bag.nDepotPages = 3;
    bag.nDepotRow = 5;
    bag.nDepotCol = 7;
    bag.nDepotCoinMax = 1000;
    bag.nDepotYbMax = 500;
    bag.DepotOpenCondition = {0, 2, 4};
    BagConfig = std::make_shared<const BagConfigTable>(bag);
    UserDepotTable depot;
    for (int n = 1; n <= 75; ++n) depot.ActivateGridsNeedYb.push_back(n <= 12 ? 25 : n <= 25 ? 50 : 75);
    UserDepotCfg = std::make_shared<const UserDepotTable>(depot);
    NPCStoreTable store(1);
    store[0].items = {NPCStoreItemRow{561, std::nullopt, 3, 10, 0, true, true}, NPCStoreItemRow{630, 5, 3, 150, 3, true, false},
                      NPCStoreItemRow{1001, std::nullopt, 3, 20, 0, true, false}, NPCStoreItemRow{700, std::nullopt, 3, 60, 2, false, false}};
    NPCStore = std::make_shared<const NPCStoreTable>(store);
    EquipRecycleSetTable set;
    RecycleAreaRow area;
    area.page = 1;
    area.area = 1;
    area.areaName = "普通装备";
    area.itemTypeList = std::vector<int32_t>{ItemType::itBaseEquip};
    set.SettingAreaCfg = {area};
    set.SettingListCfg = {RecycleBoxRow{10101, "1-10阶", {1, 10}, 0, {}}, RecycleBoxRow{10102, "11-20阶", {11, 20}, 0, {}},
                          RecycleBoxRow{10103, "21-30阶", {21, 30}, 0, {}}, RecycleBoxRow{10104, "31-40阶", {31, 40}, 0, {}}};
    EquipRecycleSetConfig = std::make_shared<const EquipRecycleSetTable>(set);
    EquipRecycleTable rec;
    rec.maxRecycleCount = 999;
    rec.RecycleList = {RecycleListRow{{ItemType::itBaseEquip}, "NorEquipGradeList"}};
    // Grades 10 and 20 give coin (award type 4), grade 30 two of item 700.
    rec.grade_lists["NorEquipGradeList"][10] = RecycleGradeRow{10, 4, 50, 0};
    rec.grade_lists["NorEquipGradeList"][20] = RecycleGradeRow{20, 4, 100, 0};
    rec.grade_lists["NorEquipGradeList"][30] = RecycleGradeRow{30, 0, 2, 700};
    rec.family_of_type[ItemType::itBaseEquip] = "NorEquipGradeList";
    rec.TaskList = {RecycleTaskRow{5, 10, 1}, RecycleTaskRow{10, 20, 2}};
    EquipRecycleConfig = std::make_shared<const EquipRecycleTable>(rec);
  }

  template <class SC>
  void In(SC msg) {
    sink_->Inject(std::move(msg));
    Step(kFrameSeconds);
  }
  template <class CS>
  std::vector<CS> Sent() {
    return sink_->Sent<CS>();
  }
  void Settle(int frames = 12) { RunFrames(frames); }
  void Bag(std::vector<MsgItemRecord> items) { In(SCRoleBagItemList{1, 1, std::move(items)}); }

  // The client restarts: the controller, its models and windows are made again.
  void RestartCtrl() {
    ctrl_.reset();
    ctrl_ = std::make_unique<BagCtrl>();
  }
  BagCtrl& ctrl() { return *ctrl_; }
  BagData& data() { return ctrl_->bag_data(); }
  ItemData& items() { return ctrl_->item_data(); }
  BagView& view() { return *ctrl_->bag_view(); }
  RoleData& role() { return *role_; }
  OtherData& other() { return *other_; }
  CrossKingBattleCtrl& cross() { return *cross_; }
  MessageSink& sink() { return *sink_; }

  void OpenBag(std::optional<int> tab = std::nullopt) {
    ViewManager::Instance->Open(ViewName::Bag, tab);
    Settle();
  }
  // A text of a label of a window.
  static std::string TextOf(Node* n) {
    if (auto* l = dynamic_cast<Label*>(n)) return l->getString();
    return "<no label>";
  }
  // The item ids the bag grid shows, position by position (0 for an empty slot).
  std::vector<int> GridIds() {
    std::vector<int> out;
    for (BaseRender* cell : view().bag_grid()->GetAllCell()) {
      auto* bc = dynamic_cast<BaseCell*>(cell);
      out.push_back(bc ? bc->GetCellItem().item_id : -1);
    }
    while (!out.empty() && out.back() == 0) out.pop_back();
    return out;
  }
  const std::vector<std::string>& Notices() const { return SysMsgService::Instance->GetShownTexts(); }
  bool HintShown(const std::string& text) const {
    for (const auto& [kind, t] : SystemHint::Instance->GetHistory())
      if (t == text) return true;
    return false;
  }

 private:
  TempDir dir_;
  DeviceStore store_{dir_.path()};
  ModuleRegistry registry_;
  std::unique_ptr<ConfigManager> config_;
  TextTablesHost texts_;
  std::unique_ptr<SinkNet> wire_;
  MessageSink* sink_ = nullptr;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<OtherData> other_;
  std::unique_ptr<CrossKingBattleCtrl> cross_;
  std::unique_ptr<VipFreeCtrl> vip_free_;
  std::unique_ptr<SuperLuckyStarData> lucky_;
  std::unique_ptr<BagCtrl> ctrl_;
  ConfigOther::Flags saved_need_delete_;
  int32_t saved_treasure_ = 0;
};
