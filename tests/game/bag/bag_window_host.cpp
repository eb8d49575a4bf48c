// The bag windows host's set-up and tables, compiled once for every test file that uses them
// (see bag_window_host.h).
#include "bag_window_host.h"

// Builds the headless stage for the bag windows and takes it down again. The constructor raises
// the services and models first, installs the global tables next and creates the controller last,
// over all of them. The destructor starts with the controller and then releases the models, the
// tables and the message sink. Tests send server messages through the sink, let frames run and
// read the result from the view, for which GridIds gives the grid's content as plain ids.
BagWindowHost::BagWindowHost() : registry_(Settings::AssetsDir()) {
  RegisterUiLayoutModules(registry_);
  config_ = std::make_unique<ConfigManager>();
  wire_ = std::make_unique<SinkNet>();
  sink_ = &wire_->sink();
  wire_->Connect();
  Step(kFrameSeconds);
  role_ = std::make_unique<RoleData>();
  role_->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, kBagCells);
  role_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);
  // The number of open storage cells sits above the low 16 bits, so 60 is stored as 60 << 16 =
  // 3932160.
  role_->SetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT, kOpenCells << 16);
  other_ = std::make_unique<OtherData>();
  cross_ = std::make_unique<CrossKingBattleCtrl>();
  vip_free_ = std::make_unique<VipFreeCtrl>();
  lucky_ = std::make_unique<SuperLuckyStarData>();
  // Config is global and tests overwrite these two values, so they are kept here and put back by
  // the destructor.
  saved_need_delete_ = Config.NeedDeleteBagItem;
  saved_treasure_ = Config.treasureId;
  // Starts empty, so the first opening of the bag sends no delete requests unless a test adds
  // entries.
  Config.NeedDeleteBagItem = {};
  InstallTables();
  ctrl_ = std::make_unique<BagCtrl>();
}
BagWindowHost::~BagWindowHost() {
  ctrl_.reset();
  lucky_.reset();
  vip_free_.reset();
  cross_.reset();
  other_.reset();
  role_.reset();
  Config.NeedDeleteBagItem = saved_need_delete_;
  Config.treasureId = saved_treasure_;
  // The tables are global pointers; left set, they would still be there for the next fixture.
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

// Each table is filled as a local and then published as a const copy, so edits must come before
// its make_shared line.
void BagWindowHost::InstallTables() {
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
  // Cells 1 to 12 cost 25, 13 to 25 cost 50 and 26 to 75 cost 75.
  for (int n = 1; n <= 75; ++n) depot.ActivateGridsNeedYb.push_back(n <= 12 ? 25 : n <= 25 ? 50 : 75);
  UserDepotCfg = std::make_shared<const UserDepotTable>(depot);
  // One store with four entries. The fifth value is the server day from which an entry is shown:
  // 630 waits for day 3, 700 for day 2.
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
  // Grade 10 ends the first range, 20 the second, and both pieces of grade 30 end the third; none
  // of the four pieces added above reaches the last box.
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
  // The type leads to a list name, and name and grade lead to the reward: itBaseEquip with grade
  // 20 gives 100 of award type 4. The name must match the key used in grade_lists.
  rec.family_of_type[ItemType::itBaseEquip] = "NorEquipGradeList";
  rec.TaskList = {RecycleTaskRow{5, 10, 1}, RecycleTaskRow{10, 20, 2}};
  EquipRecycleConfig = std::make_shared<const EquipRecycleTable>(rec);
}

std::vector<int> BagWindowHost::GridIds() {
  std::vector<int> out;
  for (BaseRender* cell : view().bag_grid()->GetAllCell()) {
    auto* bc = dynamic_cast<BaseCell*>(cell);
    // A cell that is no BaseCell gives -1, which the trimming below does not remove. Only trailing
    // zeros go, so 630, 0, 561, 0 becomes 630, 0, 561 and an index still equals the grid position.
    out.push_back(bc ? bc->GetCellItem().item_id : -1);
  }
  while (!out.empty() && out.back() == 0) out.pop_back();
  return out;
}
