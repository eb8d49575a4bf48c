// The current mount feature headless: the model over the shipped mount tables (and a small
// fixture where it shows a fault), the controller over a message sink with the real window, and
// the window's shell and upgrade tab read by widget name.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../mainui/mainui_host.h"
#include "config/core/config_global.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/mount_tables.h"
#include "config/server/server_tables.h"
#include "config/server/xianjian_table.h"
#include "config/tables/client_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/ui_layout_modules.h"
#include "game/common_road/common_road_view.h"
#include "game/other/other_ctrl.h"
#include "game/xianjian/xianjian_ctrl.h"
#include "game/xianjian/xianjian_data.h"
#include "game/zq_mount/zq_mount_renders.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/zq_mount/zq_mount_ctrl.h"
#include "game/zq_mount/zq_mount_data.h"
#include "game/zq_mount/zq_mount_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equip_set_msg.h"
#include "protocol/mainui_msg.h"
#include "protocol/mounts_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/other_data.h"
#include "runtime/status.h"
#include "runtime/time_service.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "support/bag_stack.h"
#include "support/test_paths.h"
#include "base/log.h"

namespace {

constexpr double kDay = 86400;
constexpr double kNow = 1'700'000'000;

std::string RichOf(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

ItemConfigRecord Item(int id, const char* name) {
  ItemConfigRecord r;
  r.id = id;
  r.name = name;
  r.icon = id;
  r.type = 129;
  return r;
}

MagicMountInfo Rec(int id, int level, double time = -1) { return MagicMountInfo{id, level, time}; }

std::vector<std::pair<int, int>> Pairs(const AttrList& list) {
  std::vector<std::pair<int, int>> out;
  for (const AttrEntry& e : list) out.emplace_back(e.type, static_cast<int>(e.value));
  return out;
}

class ZQMountHost : public MainuiHost {
 protected:
  ZQMountHost() : registry_(std::make_unique<ModuleRegistry>(std::string(test_paths::AssetsDir()))) {
    RegisterClientTables(*registry_);
    RegisterServerTables(*registry_);
    RegisterUiLayoutModules(*registry_);
    config_ = std::make_unique<ConfigManager>();
    for (std::string_view p : kMountModules) registry_->Require(ServerModule(p));
    registry_->Require(std::string(table_path::kClientRide));
    ItemRowTable items;
    for (int id = 3401; id <= 3413; ++id) items[id] = Item(id, "幻化丹");
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
    // The shipped limit: every skin's item exempt but skin 22's (item 3402), from the open day 3.
    kept_limit_ = Config.ItemOpenLimit.Mounts;
    Config.ItemOpenLimit.Mounts.openDay = 3;
    Config.ItemOpenLimit.Mounts.exclude = {};
    for (int id : {3401, 3403, 3404, 3405, 3406, 3407, 3408, 3411, 3412, 3413}) Config.ItemOpenLimit.Mounts.exclude[id] = true;
    ConnectSink();
    items_ = std::make_unique<ItemData>();
    SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    if (!OtherData::Instance) other_ = std::make_unique<OtherData>();
    SetOpenDay(5);
    ViewManager::Instance->RegisterCheckFunOpen([this](const std::string& view, std::optional<int> tab, bool) {
      const bool refused = refused_.contains({view, tab.value_or(0)}) || refused_.contains({view, -1});
      return CanShowResult{!refused, ""};
    });
  }
  ~ZQMountHost() override {
    ViewManager::Instance->RegisterCheckFunOpen(nullptr);
    other_.reset();
    items_.reset();
    config_.reset();
    Config.ItemOpenLimit.Mounts = kept_limit_;
    StdItems.reset();
    RideGameConfig.reset();
    RideConfig.reset();
    NeedShowRideAppear.reset();
    RideHoleConfig.reset();
    RideSoulConfig.reset();
    ClientRideConfig.reset();
  }
  void SetOpenDay(int day) {
    TimeService::Instance->SyncServerTime(kNow);
    OtherData::Instance->SetOpenServerTime(kNow - (day - 1) * kDay - 10);
    ASSERT_EQ(OtherData::Instance->GetOpenServerDays(), day);
  }
  // The bag holds `num` of the item (one stack).
  void Bag(int item_id, int64_t num) {
    SetBagStack(item_id, num);
    RunFrames(2);
  }
  // Refused (view, tab) pairs of the function gate; tab -1: the whole window.
  std::set<std::pair<std::string, int>> refused_;
  std::unique_ptr<ModuleRegistry> registry_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<OtherData> other_;
  config_other::OpenLimit kept_limit_;
};

// ---------------------------------------------------------------------------------- model

class ZQMountModelTest : public ZQMountHost {
 protected:
  ZQMountModelTest() : model_(&store_) {}
  const MagicRideRecord* Whole(int id) {
    whole_ = model_.GetMagicTotalData(true);
    for (const MagicRideRecord& r : whole_)
      if (r.magicid == id) return &r;
    return nullptr;
  }
  void Info(std::vector<MagicMountInfo> list) { model_.SetMagicMountsInfo(SCMagicMountsInfo{std::move(list)}); }
  std::vector<int> ShownIds() {
    std::vector<int> out;
    for (const MagicRideRecord& r : model_.GetMagicTotalData()) out.push_back(r.magicid);
    return out;
  }
  MagicMountRecords store_;
  ZQMountData model_;
  std::vector<MagicRideRecord> whole_;
};

TEST_F(ZQMountModelTest, ListsTheSkinsInDisplayOrderByGroupAndOpenDay) {
  // Group 1 shows (21 to 24); group 2 never does; the double-ride rows are not skins.
  EXPECT_EQ(ShownIds(), (std::vector<int>{21, 22, 23, 24}));
  EXPECT_EQ(model_.GetMagicTotalData(true).size(), 8u);
  // Before the open day, skin 22 (its item not exempt) is missing from the shown list: no
  // position, no attributes, but the whole list still counts it for the dot.
  SetOpenDay(2);
  EXPECT_EQ(ShownIds(), (std::vector<int>{21, 23, 24}));
  EXPECT_EQ(model_.GetMagicIndexByID(22), 0);
  EXPECT_EQ(model_.GetMagicIDByIndex(2), 23);
  MagicRideRecord hidden = *Whole(22);
  hidden.magiclevel = 1;
  EXPECT_TRUE(model_.GetCurMagicAttrCfg(hidden).empty());
  EXPECT_TRUE(model_.GetNextMagicAttrCfg(hidden).empty());
  EXPECT_EQ(model_.GetMountsMagicRemindNum(), 0);
  Bag(3402, 1);
  EXPECT_EQ(model_.GetMountsMagicRemindNum(), 1) << "a hidden skin the bag pays still lights the dot";
  Bag(3402, 0);
  // A group-2 skin the bag pays counts too.
  Bag(3406, 1);
  EXPECT_EQ(model_.GetMountsMagicRemindNum(), 1);
  EXPECT_EQ(model_.GetMagicIndexByID(26), 0);
}

TEST_F(ZQMountModelTest, RecordsFromTheTwoMessages) {
  Info({Rec(21, 3), Rec(23, 2, kNow + 3600)});
  EXPECT_EQ(Whole(21)->magiclevel, 3);
  EXPECT_EQ(Whole(21)->isActive, 1);
  ASSERT_TRUE(Whole(23)->magictime.has_value());
  EXPECT_NEAR(*Whole(23)->magictime - Status::NowTime, 3600, 1e-6) << "on the frame clock";
  // A full list without skin 21: level 0 again, and the dot asks the level-1 cost.
  Info({Rec(23, 2, kNow + 3600)});
  EXPECT_EQ(Whole(21)->magiclevel, 0);
  EXPECT_EQ(Whole(21)->isActive, 0);
  Bag(3401, 1);
  EXPECT_TRUE(ZQMountData::IsNeedRemindItem(Whole(21)));
  Bag(3401, 0);
  // A message without the field changes nothing; an empty list clears.
  model_.SetMagicMountsInfo(SCMagicMountsInfo{});
  EXPECT_EQ(Whole(23)->magiclevel, 2);
  model_.SetMagicMountsUpgradeInfo(SCMagicMountsUpgrade{});
  EXPECT_EQ(Whole(23)->magiclevel, 2);
  // An upgrade keeps the time limit; one for a skin without a record appends it.
  model_.SetMagicMountsUpgradeInfo(SCMagicMountsUpgrade{Rec(23, 3, -1)});
  EXPECT_EQ(Whole(23)->magiclevel, 3);
  ASSERT_TRUE(Whole(23)->magictime.has_value()) << "the limit stays";
  model_.SetMagicMountsUpgradeInfo(SCMagicMountsUpgrade{Rec(24, 1)});
  EXPECT_EQ(Whole(24)->magiclevel, 1);
  EXPECT_EQ(store_.All().size(), 2u);
  // A skin id without a row is kept and shown nowhere.
  model_.SetMagicMountsUpgradeInfo(SCMagicMountsUpgrade{Rec(999, 1)});
  EXPECT_EQ(store_.All().size(), 3u);
  EXPECT_EQ(model_.GetMagicTotalData(true).size(), 8u);
  model_.SetMagicMountsInfo(SCMagicMountsInfo{std::vector<MagicMountInfo>{}});
  EXPECT_TRUE(store_.All().empty());
}

TEST_F(ZQMountModelTest, TheTopLevelAndTheAttributeRows) {
  struct Case {
    const char* what;
    int level;
    bool top;
    int cur_level;   // the Level row of the current attributes (0: none)
    int next_level;  // the Level row of the next attributes (0: none)
  } cases[] = {
      {"not active: no current, level 1 next", 0, false, 0, 1},
      {"level 3", 3, false, 3, 4},
      {"the last row: next equals current", 10, true, 10, 10},
      {"a level above the rows counts as the top", 12, true, 10, 10},
  };
  const RideConfigRow* row = Whole(21)->row;
  ASSERT_EQ(row->Level.size(), 10u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Info({Rec(21, c.level)});
    const MagicRideRecord rec = *Whole(21);
    EXPECT_EQ(model_.IsMagicMaxLevel(rec), c.top);
    EXPECT_EQ(ZQMountData::GetMagicConsumeCfg(21, c.level + 1).has_value(), c.level + 1 <= 10);
    auto attr_of = [&](int level) { return level ? row->Level[static_cast<size_t>(level) - 1].attr : AttrList{}; };
    EXPECT_EQ(Pairs(model_.GetCurMagicAttrCfg(rec)), Pairs(attr_of(c.cur_level)));
    EXPECT_EQ(Pairs(model_.GetNextMagicAttrCfg(rec)), Pairs(attr_of(c.next_level)));
    // At the top the skin shows whatever the open day, and the bag lights no dot.
    Bag(3401, 5);
    EXPECT_EQ(ZQMountData::IsNeedRemindItem(&rec), !c.top);
    Bag(3401, 0);
  }
  // Level 0 reads as level 1 in the cost lookup; an unknown skin has none.
  EXPECT_EQ(ZQMountData::GetMagicConsumeCfg(21, 0)->id, 3401);
  EXPECT_FALSE(ZQMountData::GetMagicConsumeCfg(999, 1).has_value());
}

TEST_F(ZQMountModelTest, TheSharedRulesOfTheOlderModel) {
  AttrShowRow speed{49, -50, "移动速度", "-50"};
  AttrShowRow other{5, 100, "生命", "100"};
  EXPECT_EQ(ZQMountData::ParseAttrData(&speed).second, "12.50%");
  EXPECT_EQ(ZQMountData::ParseAttrData(&other), (std::pair<std::string, std::string>{"生命", "100"}));
  EXPECT_EQ(ZQMountData::ParseAttrData(nullptr).first, "");
  // The look of a shape: the one definition of the older model.
  ClientRideTable rides;
  rides[40] = ClientRideRow{400, true, true, true};
  rides[41] = ClientRideRow{410, false, std::nullopt, std::nullopt};
  ClientRideConfig = std::make_shared<const ClientRideTable>(rides);
  struct Case {
    int shape;
    std::optional<int> sex;
    int64_t role_sex;
    std::tuple<int, bool, bool> want;
  } cases[] = {{40, std::nullopt, GameEnum::FEMALE, {401, true, true}},
               {40, std::nullopt, 0, {400, true, true}},
               {40, 0, GameEnum::FEMALE, {400, true, true}},
               {41, std::nullopt, GameEnum::FEMALE, {41, false, false}},
               {77, std::nullopt, 0, {77, false, false}}};
  for (const Case& c : cases) {
    SetAttr(OBJ_ATTR::ACTOR_SEX, c.role_sex);
    EXPECT_EQ(ZQMountData::GetIsMountChangeByJob(c.shape, c.sex), c.want) << c.shape;
    EXPECT_EQ(ZQMountData::GetIsMountChangeByJob(c.shape, c.sex), MountsData::GetIsMountChangeByJob(c.shape, c.sex));
  }
}

TEST(ZQMountFixtureTest, TheWatchListKeepsDuplicatesAndDropsUnnamedSkins) {
  // A small table: two rows paying with the same item, a skin the display list does not name,
  // a double-ride skin, and a stage row without levels.
  auto row = [](int id, bool illusion, bool dbl, int item) {
    RideConfigRow r;
    r.id = id;
    r.isIllusion = illusion;
    r.isDouble = dbl;
    r.belongToLevel = 1;
    r.showIcon = item;
    if (item) r.Level.push_back(RideLevelRow{{ConsumeEntry{0, item, 1}}, {}});
    return r;
  };
  RideConfig = std::make_shared<const RideConfigTable>(
      RideConfigTable{row(1, false, false, 0), row(50, true, false, 7001), row(51, true, false, 7001),
                      row(52, true, false, 7002), row(53, true, true, 7003)});
  NeedShowRideAppear = std::make_shared<const NeedShowRideAppearTable>(NeedShowRideAppearTable{51, 50, 53});
  MagicMountRecords store;
  ZQMountData model(&store);
  EXPECT_EQ(model.GetMountItemConsumesList(), (std::vector<int32_t>{7001, 7001, 7002, 7003}));
  std::vector<int> ids;
  for (const MagicRideRecord& r : model.GetMagicTotalData(true)) ids.push_back(r.magicid);
  EXPECT_EQ(ids, (std::vector<int>{51, 50})) << "display order; 52 unnamed, 53 double-ride";
  EXPECT_EQ(model.IsActive(7001), 0);
  store.Set({Rec(50, 1)});
  EXPECT_EQ(model.IsActive(7001), 1);
  RideConfig.reset();
  NeedShowRideAppear.reset();
}

// ---------------------------------------------------------------------------------- controller

class ZQMountCtrlTest : public ZQMountHost {
 protected:
  ZQMountCtrlTest() {
    mounts_ = std::make_unique<MountsCtrl>();
    zq_ = std::make_unique<ZQMountCtrl>();
  }
  ~ZQMountCtrlTest() override {
    zq_.reset();
    mounts_.reset();
  }
  ZQMountData& model() { return *zq_->GetData(); }
  ZQMountView& view() { return *zq_->GetView(); }
  int Remind() { return reminds().DoRemind(RemindName::ZQMount); }
  // Opens the window and shows `tab` (the first load shows the default tab first).
  bool OpenAt(int tab) {
    if (!ViewManager::Instance->Open(ViewName::ZQMountView, tab)) return false;
    if (!RunUntil([&] { return view().IsOpen() && view().GetTabbar(); }, 5)) return false;
    view().ChangeToIndex(tab);
    if (!RunUntil([&] { return view().IsLoadedIndex(tab) && view().GetShowIndex() == tab; }, 5)) return false;
    RunFrames(2);
    return true;
  }
  Node* W(const std::string& name) { return view().GetWidget(name); }
  bool Shown(const std::string& name) { return W(name) && W(name)->isVisible(); }
  std::string LabelOf(const std::string& name) {
    auto* l = dynamic_cast<Label*>(W(name));
    return l ? l->getString() : "";
  }
  std::unique_ptr<MountsCtrl> mounts_;
  std::unique_ptr<ZQMountCtrl> zq_;
};

TEST_F(ZQMountCtrlTest, TheFourSendersAndTheirFields) {
  sink().ClearSent();
  ZQMountCtrl::ReqMagicInfo();
  ZQMountCtrl::ReqMagicMountsUpgrade(23);
  ZQMountCtrl::ReqMagicMountsUpgrade();
  ZQMountCtrl::ReqChangeMountsSkin(24);
  ZQMountCtrl::ReqChangeMountsSkin();
  ZQMountCtrl::ReqMountsUpgrade(1);
  ZQMountCtrl::ReqMountsUpgrade();
  EXPECT_EQ(sink().Sent<CSMagicMountsInfo>().size(), 1u);
  const auto up = sink().Sent<CSMagicMountsUpgrade>();
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0].skinid, 23);
  EXPECT_EQ(up[1].skinid, 0);
  const auto appear = sink().Sent<CSRideMountChangeAppear>();
  ASSERT_EQ(appear.size(), 2u);
  EXPECT_EQ(appear[0].nRideAppearId, 24);
  EXPECT_EQ(appear[1].nRideAppearId, 0);
  const auto general = sink().Sent<CSUpgradeGeneralMounts>();
  ASSERT_EQ(general.size(), 2u);
  EXPECT_EQ(general[0].type, 1);
  EXPECT_EQ(general[1].type, 0);
}

TEST_F(ZQMountCtrlTest, TheDotByGateRecordsAndBag) {
  struct Case {
    const char* what;
    bool gate_open;
    std::vector<MagicMountInfo> records;
    int item;
    int64_t count;
    int want;
  } cases[] = {
      {"nothing in the bag", true, {}, 0, 0, 0},
      {"an activation paid", true, {}, 3401, 1, 1},
      {"the gate refuses the window", false, {}, 3401, 1, 0},
      {"a level-up paid", true, {Rec(21, 4)}, 3401, 1, 1},
      {"the top level pays nothing", true, {Rec(21, 10)}, 3401, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    refused_.clear();
    if (!c.gate_open) refused_.insert({ViewName::ZQMountView, -1});
    Inject(SCMagicMountsInfo{c.records});
    for (int id = 3401; id <= 3408; ++id) Bag(id, 0);
    if (c.item) Bag(c.item, c.count);
    EXPECT_EQ(Remind(), c.want);
    EXPECT_EQ(zq_->MountsRemindNum("NotZQMount"), 0);
  }
}

TEST_F(ZQMountCtrlTest, AskedAtEveryMainRoleInformation) {
  sink().ClearSent();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  RunFrames(2);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  RunFrames(2);
  EXPECT_EQ(sink().Sent<CSMagicMountsInfo>().size(), 2u);
}

TEST_F(ZQMountCtrlTest, UpgradeEffectsAndTheOlderWindowsLists) {
  // Never loaded: the base says so and nothing plays.
  Inject(SCMagicMountsUpgrade{Rec(22, 1)});
  EXPECT_EQ(zq_->last_play_effect(), 0);
  // The older model reads the same store.
  Inject(SCMagicMountsInfo{std::vector<MagicMountInfo>{Rec(21, 2)}});
  bool seen = false;
  for (const MagicRideRecord& r : mounts_->GetData()->GetMagicTotalData(true))
    if (r.row && r.magicid == 21) seen = r.magiclevel == 2;
  EXPECT_TRUE(seen);
  ASSERT_TRUE(OpenAt(TabIndex::zq_mount));
  const struct {
    int level;
    int effect;
  } cases[] = {{1, ZQMountCtrl::kActiveSuccEffect}, {2, ZQMountCtrl::kUpLevelSucc2Effect}, {0, ZQMountCtrl::kActiveSuccEffect}};
  for (const auto& c : cases) {
    Inject(SCMagicMountsUpgrade{Rec(23, c.level)});
    EXPECT_EQ(zq_->last_play_effect(), c.effect) << c.level;
  }
}

TEST_F(ZQMountCtrlTest, WatchedItemsRecountOnceAndOthersOnlyRedraw) {
  ASSERT_TRUE(OpenAt(TabIndex::zq_mount));
  int recounts = 0;
  ScopedEvent counter(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [&](const std::string& name, int) {
    if (name == RemindName::ZQMount) ++recounts;
  }));
  int draws = 0;
  BaseGrid* grid = view().GetMountGrid();
  ASSERT_NE(grid, nullptr);
  grid->SetSelectCallBack([&](BaseRender*, int index) {
    ++draws;
    view().SelectMagicMountsCallback(index);
  });
  // 2489 is paid by no skin: the open window redraws and nothing recounts.
  zq_->OnItemChange(2489);
  RunFrames(2);
  EXPECT_EQ(draws, 1);
  recounts = 0;
  Bag(3401, 1);
  EXPECT_GE(recounts, 1);
  // The double flush of an attribute change (its own and the recount's) draws once a frame.
  draws = 0;
  SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, 21);
  RunFrames(2);
  EXPECT_EQ(draws, 1);
}

// ---------------------------------------------------------------------------------- window

TEST_F(ZQMountCtrlTest, TheSwordTabRefusedAtTheFirstLoadLeavesTheUpgradeTabTheDefault) {
  refused_.insert({ViewName::ZQMountView, TabIndex::zq_xianjian});
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ZQMountView));
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::zq_mount); }, 5));
  RunFrames(2);
  EXPECT_EQ(view().GetDefIndex(), TabIndex::zq_mount);
  EXPECT_EQ(view().GetTabbar()->GetCurSelectIndex(), TabIndex::zq_mount);
  view().Close();
  view().Release();
  refused_.clear();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ZQMountView));
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::zq_mount); }, 5));
  EXPECT_EQ(view().GetDefIndex(), TabIndex::zq_mount) << "for the rest of the run";
}

TEST_F(ZQMountCtrlTest, OpenedOnTheUpgradeTabTheBarSwitchesToTheDefault) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ZQMountView, TabIndex::zq_mount));
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::zq_xianjian); }, 5));
  RunFrames(2);
  EXPECT_EQ(view().GetTabbar()->GetCurSelectIndex(), TabIndex::zq_xianjian);
  EXPECT_TRUE(Shown("layout_xianjian"));
  // The bar's press opens the upgrade tab; a guide asking for the old window's button gets none.
  view().SelectTabCallback(TabIndex::zq_mount);
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::zq_mount); }, 5));
  EXPECT_EQ(view().OnGetUiNode(NodeName::MountsActbtn), (std::pair<Node*, bool>{nullptr, true}));
  EXPECT_EQ(view().OnGetUiNode("NoSuchNode"), (std::pair<Node*, bool>{nullptr, false}));
}

TEST_F(ZQMountCtrlTest, ACountReceivedWhileClosedShowsOnTheUpgradeTab) {
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::ZQMount), 1);
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("MountsMagic"), 1);
  EXPECT_EQ(view().GetRemindTemp(), (std::map<int, int>{{TabIndex::zq_mount, 1}}));
  ASSERT_TRUE(OpenAt(TabIndex::zq_xianjian));
  Tabbar* bar = view().GetTabbar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->GetRemindByIndex(TabIndex::zq_mount));
  EXPECT_FALSE(bar->GetRemindByIndex(TabIndex::zq_xianjian));
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::ZQMount), 0);
  RunFrames(2);
  EXPECT_FALSE(bar->GetRemindByIndex(TabIndex::zq_mount));
}

// ---------------------------------------------------------------------------------- upgrade tab

class ZQMountUpgradeTest : public ZQMountCtrlTest {
 protected:
  // Opens the upgrade tab on the skin at that shown position.
  void Select(int position) {
    model().SetMagicListIndex(position);
    ViewManager::Instance->FlushView(ViewName::ZQMountView, TabIndex::zq_mount, "all");
    RunFrames(2);
  }
  int StarsShown() {
    int n = 0;
    for (int i = 1; i <= ZQMountView::kStars; ++i) n += Shown("img_skill_star_" + std::to_string(i));
    return n;
  }
  std::string UseImage() {
    Node* used = W("btn_mount_active_used");
    auto* img = dynamic_cast<ImageView*>(used ? used->getChildByName("btn_img_used") : nullptr);
    return img ? img->getTexturePath() : "";
  }
};

TEST_F(ZQMountUpgradeTest, TheRightPanelAndTheButtons) {
  ASSERT_TRUE(OpenAt(TabIndex::zq_mount));
  EXPECT_EQ(sink().Sent<CSMagicMountsInfo>().size(), 1u) << "the tab asks when it is built";
  struct Case {
    const char* what;
    std::vector<MagicMountInfo> records;
    int64_t worn, riding;
    int position;  // of the skin in the shown list (21, 22, 23, 24)
    int64_t bag;   // of the skin's item
    bool active_group, top;
    int stars;
    const char* use_image;
    std::string count_text;
    const char* colour;
    int request;  // 0 upgrade, 1 or 2 ride mode, 3 appearance
  } cases[] = {
      {"not active", {}, 0, 0, 1, 0, false, false, 0, "", "0/1", "FF0000", 0},
      {"top level", {Rec(21, 10)}, 0, 0, 1, 0, true, true, 10, "mount_use_zi", "", "", 3},
      {"level 12 shows ten stars", {Rec(21, 12)}, 0, 0, 1, 0, true, true, 10, "mount_use_zi", "", "", 3},
      {"the current mount riding", {Rec(21, 3)}, 21, 1, 1, 0, true, false, 3, "mount_xiexia", "0/1", "FF0000", 2},
      {"the current mount on foot", {Rec(21, 3)}, 21, 0, 1, 1, true, false, 3, "mount_use_zi", "1/1", "00FF00", 1},
      {"another active skin", {Rec(21, 3), Rec(23, 2)}, 21, 1, 3, 3, true, false, 2, "mount_use_zi", "3/1", "00FF00", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, c.worn);
    RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_RIDE_CLIENT_STATE, c.riding);
    Inject(SCMagicMountsInfo{c.records});
    const int id = model().GetMagicIDByIndex(c.position);
    for (int item = 3401; item <= 3404; ++item) Bag(item, 0);
    Bag(3400 + (id - 20), c.bag);
    Select(c.position);
    EXPECT_EQ(view().GetChooseID(), id);
    EXPECT_EQ(Shown("layout_mount_not_active"), !c.active_group);
    EXPECT_EQ(Shown("text_mount_0_lv"), !c.active_group);
    EXPECT_EQ(Shown("layout_mount_active_btn"), c.active_group);
    EXPECT_EQ(Shown("layout_star"), c.active_group);
    if (c.active_group) {
      EXPECT_EQ(StarsShown(), c.stars);
    }
    if (*c.use_image) {
      EXPECT_EQ(UseImage(), ResPath::GetMountRes(c.use_image));
    }
    EXPECT_EQ(Shown("rich_max_mount_level"), c.top);
    EXPECT_EQ(Shown("text_reach_top_mount"), c.top);
    EXPECT_EQ(Shown("rich_mount_consume"), !c.top);
    EXPECT_EQ(Shown("text_comusenumber"), !c.top);
    auto* levelup = dynamic_cast<Button*>(W("btn_mount_levelup"));
    ASSERT_NE(levelup, nullptr);
    EXPECT_EQ(levelup->isTouchEnabled(), !c.top);
    EXPECT_EQ(levelup->isGray(), c.top);
    if (!c.top) {
      EXPECT_EQ(LabelOf("text_comusenumber"), c.count_text);
      auto* l = dynamic_cast<Label*>(W("text_comusenumber"));
      const Color4B want = *c.colour == 'F' ? Color4B{255, 0, 0, 255} : Color4B{0, 255, 0, 255};
      EXPECT_EQ(l->getTextColor().r, want.r);
      EXPECT_EQ(l->getTextColor().g, want.g);
    }
    // The lists: the current one empty before activation, the next one empty at the top.
    EXPECT_EQ(view().GetCurAttrList()->GetCount() == 0, !c.active_group);
    EXPECT_EQ(view().GetNextAttrList()->GetCount() == 0, c.top);
    sink().ClearSent();
    if (c.request == 0) {
      ASSERT_TRUE(XUI::SimulateClick(W("btn_mount_active")));
      ASSERT_EQ(sink().Sent<CSMagicMountsUpgrade>().size(), 1u);
      EXPECT_EQ(sink().Sent<CSMagicMountsUpgrade>()[0].skinid, id);
    } else {
      ASSERT_TRUE(XUI::SimulateClick(W("btn_mount_active_used")));
      if (c.request == 3) {
        ASSERT_EQ(sink().Sent<CSRideMountChangeAppear>().size(), 1u);
        EXPECT_EQ(sink().Sent<CSRideMountChangeAppear>()[0].nRideAppearId, id);
      } else {
        ASSERT_EQ(sink().Sent<CSRideMountReq>().size(), 1u);
        EXPECT_EQ(sink().Sent<CSRideMountReq>()[0].nOpType, c.request);
      }
    }
    // The level-up button at the top takes no touch.
    if (c.top) {
      EXPECT_TRUE(sink().Sent<CSMagicMountsUpgrade>().empty());
    }
  }
}

TEST_F(ZQMountUpgradeTest, TheGridCellsAndTheAttributeRows) {
  SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, 23);
  Inject(SCMagicMountsInfo{std::vector<MagicMountInfo>{Rec(23, 2)}});
  Bag(3401, 1);
  ASSERT_TRUE(OpenAt(TabIndex::zq_mount));
  BaseGrid* grid = view().GetMountGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetCellCount(), ZQMountView::kGridCells);
  auto node = [&](int cell, const char* name) { return grid->GetCell(cell)->node_t_list[name].get(); };
  // Cell 0 is skin 21 (paid, not active), cell 2 skin 23 (worn, active), cell 4 is empty.
  EXPECT_TRUE(node(0, "img_red_mount")->isVisible());
  EXPECT_TRUE(node(0, "img_mount_name")->isGray());
  EXPECT_FALSE(node(0, "img_mount_wear")->isVisible());
  EXPECT_TRUE(node(2, "img_mount_wear")->isVisible());
  EXPECT_FALSE(node(2, "img_mount_name")->isGray());
  EXPECT_EQ(dynamic_cast<ImageView*>(node(2, "img_mount_name"))->getTexturePath(), ResPath::GetItem(3403));
  EXPECT_FALSE(node(4, "img_mount_name")->isVisible());
  EXPECT_NE(grid->GetCell(0)->GetView()->getChildByName("select_effect"), nullptr) << "the first cell is selected";
  // The next list's values carry the level-up colour below the top.
  Select(3);
  ListView* next = view().GetNextAttrList();
  ASSERT_GT(next->GetCount(), 0);
  BaseRender* row = next->GetItemAt(1);
  auto* name = dynamic_cast<Label*>(row->node_t_list["lbl_next_attr_name_mount"].get());
  ASSERT_NE(name, nullptr);
  EXPECT_NE(name->getString().find("："), std::string::npos);
  EXPECT_FALSE(RichOf(row->node_t_list["rich_next_attr_name_mount"].get()).empty());
}

TEST_F(ZQMountUpgradeTest, TheCountdownOfATimeLimit) {
  ASSERT_TRUE(OpenAt(TabIndex::zq_mount));
  // 2 days, 3 hours and 4 minutes left.
  const double left = 2 * kDay + 3 * 3600 + 4 * 60 + 30;
  Inject(SCMagicMountsInfo{std::vector<MagicMountInfo>{Rec(21, 1, kNow + left), Rec(23, 1, kNow - 5), Rec(24, 1)}});
  Select(1);
  EXPECT_EQ(RichOf(W("rich_max_mount_time")), Language::Instance->Format("Mounts", "Txt_syTime", 2, 3, 4));
  EXPECT_TRUE(view().IsCountdownRunning());
  // A past limit clears the text at once and runs no timer; one countdown at a time.
  Select(3);
  EXPECT_EQ(RichOf(W("rich_max_mount_time")), "");
  EXPECT_FALSE(view().IsCountdownRunning());
  Select(4);
  EXPECT_EQ(RichOf(W("rich_max_mount_time")), "");
  EXPECT_FALSE(view().IsCountdownRunning());
  Select(1);
  EXPECT_TRUE(view().IsCountdownRunning());
  view().Close();
  view().Release();
  EXPECT_FALSE(view().IsCountdownRunning()) << "the release cancels it";
}

// ---------------------------------------------------------------------------------- sword tab

// The shipped sword table: three grades (rides 10, 11, 12), grade 1 needs 8 pieces for its whole
// suit's attributes, grade 2 names no count (4), grade 3 has no piece record for slot 8.
class ZQMountXianjianTest : public ZQMountCtrlTest {
 protected:
  ZQMountXianjianTest() {
    registry_->Require(ServerModule(server_path::kXianJianConfig));
    other_.reset();  // the item source feature brings its own
    road_ = std::make_unique<OtherCtrl>();
    SetOpenDay(5);
    xianjian_ = std::make_unique<XianjianCtrl>();
    if (!DescTipService::Instance) tips_ = std::make_unique<DescTipService>();
    ItemRowTable items = StdItems ? *StdItems : ItemRowTable{};
    for (int id = 3451; id <= 3474; ++id) items[id] = Item(id, "仙剑");
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
  }
  ~ZQMountXianjianTest() override {
    tips_.reset();
    xianjian_.reset();
    road_.reset();
    XianJianConfig.reset();
  }
  static int Piece(int grade, int slot) { return 3451 + (grade - 1) * 8 + slot - 1; }
  // The worn set: per grade the slots worn.
  void Wear(std::map<int, std::vector<int>> by_grade) {
    SCXianjianEquipInfo msg;
    for (const auto& [grade, slots] : by_grade)
      for (int slot : slots) msg.tEquipList.push_back(XianjianEquipRecord{grade, slot, Piece(grade, slot)});
    Inject(msg);
    RunFrames(2);
  }
  void Arrow(int direction) {
    view().OnClickSuit(direction);
    RunFrames(2);
  }
  bool Grey(const std::string& name) { return W(name) && W(name)->isGray(); }
  bool Touchable(const std::string& name) {
    auto* w = dynamic_cast<Widget*>(W(name));
    return w && w->isTouchEnabled();
  }
  std::vector<std::string> AttrTypes() {
    std::vector<std::string> out;
    ListView* list = view().GetSuitAttrList();
    for (int i = 1; list && i <= list->GetCount(); ++i)
      if (BaseRender* row = list->GetItemAt(i))
        if (auto* l = dynamic_cast<Label*>(row->node_t_list["label_type"].get())) out.push_back(l->getString());
    return out;
  }
  std::vector<bool> SkillIconsGrey() {
    std::vector<bool> out;
    ListView* list = view().GetSkillList();
    for (int i = 1; list && i <= list->GetCount(); ++i)
      if (BaseRender* row = list->GetItemAt(i)) out.push_back(row->node_t_list["skill_icon"]->isGray());
    return out;
  }
  // The plain text of a rich text, a line break as "\n".
  static std::string Plain(Node* n) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const auto& e : r->getElements()) out += e.type == RichElement::Type::NewLine ? "\n" : e.text;
    return out;
  }
  // The title's text as the rich text draws it.
  static std::string Title(const char* key, int grade, int worn) {
    auto probe = XUI::CreateRichText(0, 0, 300, 30);
    RichTextUtil::ParseRichText(probe.get(), Language::Instance->Format("Xianjian", key, grade, worn), 18);
    return Plain(probe.get());
  }
  std::unique_ptr<OtherCtrl> road_;
  std::unique_ptr<XianjianCtrl> xianjian_;
  std::unique_ptr<DescTipService> tips_;
};

TEST_F(ZQMountXianjianTest, TheGradeShownByWornCount) {
  ASSERT_TRUE(OpenAt(TabIndex::zq_xianjian));
  EXPECT_EQ(view().GetSuitIndex(), 1);
  ASSERT_NE(view().GetXianjianCell(8), nullptr);
  // Grade 1: the left arrow off, the right one on.
  EXPECT_TRUE(Grey("arrows_left"));
  EXPECT_FALSE(Touchable("arrows_left"));
  EXPECT_FALSE(Grey("arrows_right"));
  EXPECT_TRUE(Touchable("arrows_right"));
  struct Case {
    const char* what;
    int grade;
    std::vector<int> slots;
    bool whole;  // the whole suit's attributes (attr, jieName)
  } cases[] = {
      {"three of grade 2 (no count: 4)", 2, {1, 2, 3}, false},
      {"four of grade 2", 2, {1, 2, 3, 4}, true},
      {"seven of grade 1 (count 8)", 1, {1, 2, 3, 4, 5, 6, 7}, false},
      {"eight of grade 1", 1, {1, 2, 3, 4, 5, 6, 7, 8}, true},
      {"six of grade 3 (count 6)", 3, {1, 2, 3, 4, 5, 6}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Wear({{c.grade, c.slots}});
    while (view().GetSuitIndex() < c.grade) Arrow(2);
    while (view().GetSuitIndex() > c.grade) Arrow(1);
    const int worn = static_cast<int>(c.slots.size());
    const XianJianSuitRow* suit = XianjianData::SuitAttrCfg(c.grade);
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(Plain(W("rich_suit_name")), Title(c.whole ? "jieName" : "jieName2", c.grade, worn));
    EXPECT_EQ(view().GetSuitAttrList()->GetCount(), static_cast<int>((c.whole ? suit->attr : suit->attr2).size()));
    for (const std::string& t : AttrTypes()) EXPECT_TRUE(t.ends_with(":")) << t;
    const bool full = worn == 8;
    EXPECT_EQ(Shown("layout_box"), full);
    EXPECT_EQ(Shown("img_xj_lock"), !full);
    EXPECT_EQ(XianjianData::Instance->getActNum(), worn);
    const std::vector<bool> grey = SkillIconsGrey();
    EXPECT_EQ(grey.size(), suit->activeSkillList.size());
    for (bool g : grey) EXPECT_EQ(g, !full);
    // The right arrow only at the top grade.
    EXPECT_EQ(Grey("arrows_right"), c.grade == 3);
    EXPECT_EQ(Touchable("arrows_right"), c.grade != 3);
    EXPECT_EQ(dynamic_cast<ImageView*>(W("img_jie"))->getTexturePath(),
              ResPath::GetXianjian("img_jie_" + std::to_string(c.grade)));
  }
  // The grade never leaves 1 to maxGrade.
  Arrow(2);
  EXPECT_EQ(view().GetSuitIndex(), 3);
  for (int i = 0; i < 4; ++i) Arrow(1);
  EXPECT_EQ(view().GetSuitIndex(), 1);
}

TEST_F(ZQMountXianjianTest, SlotCellsAndTheirLine) {
  Wear({{1, {1, 2, 5}}});
  ASSERT_TRUE(OpenAt(TabIndex::zq_xianjian));
  for (int slot = 1; slot <= 8; ++slot) {
    SCOPED_TRACE(slot);
    XianjianEquipItem* cell = view().GetXianjianCell(slot);
    ASSERT_NE(cell, nullptr);
    const bool worn = slot == 1 || slot == 2 || slot == 5;
    EXPECT_EQ(cell->IsWorn(), worn);
    EXPECT_EQ(cell->GetCellItem().item_id, worn ? Piece(1, slot) : 0);
    EXPECT_EQ(cell->bg_path(), worn ? ResPath::GetCommon("img_icon_bg2")
                                    : ResPath::GetXianjian("item_bg_p" + std::to_string(slot)));
  }
  // The model's records are the server's: drawing gave the cells copies.
  const XianjianData::SlotPieces pieces = XianjianData::Instance->EquipAry(1);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces.at(5).activeItemId, Piece(1, 5));
  EXPECT_EQ(pieces.at(5).slot, 5);
  // The slot line: worn names green, empty ones grey, a break after the fourth, six spaces after
  // every other.
  auto* post = dynamic_cast<RichText*>(W("rich_suit_post"));
  ASSERT_NE(post, nullptr);
  const std::vector<std::string> names = Language::Instance->List("Xianjian", "eqName");
  ASSERT_EQ(names.size(), 8u);
  std::string want;
  for (int i = 1; i <= 8; ++i) want += names[static_cast<size_t>(i) - 1] + (i == 4 ? "\n" : "      ");
  EXPECT_EQ(Plain(post), want);
  std::map<std::string, Color3B> colour_of;
  for (const auto& e : post->getElements())
    if (e.type == RichElement::Type::Text && e.text.find_first_not_of(' ') != std::string::npos) colour_of[e.text] = e.color;
  const Color3B green = *ParseColor3B("36ff00"), grey = *ParseColor3B("a6a6a6");
  for (int i = 1; i <= 8; ++i) {
    const bool worn = i == 1 || i == 2 || i == 5;
    const Color3B c = colour_of[names[static_cast<size_t>(i) - 1]];
    const Color3B w = worn ? green : grey;
    EXPECT_TRUE(c.r == w.r && c.g == w.g && c.b == w.b) << i;
  }
}

TEST_F(ZQMountXianjianTest, TheBoxTickAndItsRequest) {
  Wear({{1, {1, 2, 3, 4, 5, 6, 7, 8}}});
  ASSERT_TRUE(OpenAt(TabIndex::zq_xianjian));
  ASSERT_TRUE(Shown("layout_box"));
  // The tick follows the role's current mount (grade 1 rides 10), redrawn by the feature.
  const struct {
    int64_t ride;
    bool tick;
  } rides[] = {{0, false}, {10, true}, {11, false}, {10, true}};
  for (const auto& r : rides) {
    SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, r.ride);
    RunFrames(2);
    EXPECT_EQ(Shown("hook_tick"), r.tick) << r.ride;
  }
  sink().ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(W("hook_bg")));
  const auto sent = sink().Sent<CSXianjianEquipOn>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].op_type, 0);
  EXPECT_EQ(sent[0].series, 1);
  // A new worn set redraws the open tab: grade 1 short of a piece hides the box.
  Wear({{1, {1, 2, 3, 4, 5, 6, 7}}});
  EXPECT_FALSE(Shown("layout_box"));
  // The rules text.
  ASSERT_TRUE(XUI::SimulateClick(W("xj_tip")));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Language::Instance->Text("Xianjian", "xjTip_t"));
  EXPECT_EQ(DescTipService::Instance->GetContent(), Language::Instance->Text("Xianjian", "xjTip_d"));
}

TEST_F(ZQMountXianjianTest, AnEmptySlotLeadsToItsPiecesSource) {
  Wear({{2, {1, 2}}});
  ASSERT_TRUE(OpenAt(TabIndex::zq_xianjian));
  Arrow(2);
  const XianJianPieceRow* piece = XianjianData::GetXianJianItemCfgData(2003);
  ASSERT_NE(piece, nullptr);
  ASSERT_TRUE(XUI::SimulateClick(view().GetXianjianCell(3)->GetView()));
  CommonRoadView* road = road_->GetCommonRoadView();
  ASSERT_TRUE(RunUntil([&] { return road->IsOpen(); }, 5));
  EXPECT_EQ(road->dataType, piece->openLoadId);
  EXPECT_EQ(road->showItemIndex, 1);
  EXPECT_EQ(road->showItemId, Piece(2, 3));
  road_->CloseCommonRoadView();
  RunFrames(2);
  // A tap on a worn slot opens neither the source nor the item tip.
  std::unique_ptr<ItemTipService> item_tips;
  if (!ItemTipService::Instance) item_tips = std::make_unique<ItemTipService>();
  const int tips_before = ItemTipService::Instance->GetOpenCount();
  ASSERT_TRUE(view().GetXianjianCell(1)->IsWorn());
  ASSERT_TRUE(XUI::SimulateClick(view().GetXianjianCell(1)->GetView()));
  RunFrames(2);
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), tips_before);
  EXPECT_FALSE(road->IsOpen());
  // A worn slot, and an empty slot without a piece record (grade 3, slot 8), open nothing.
  view().SelectEquipCellHandler(view().GetXianjianCell(1));
  Arrow(2);
  ASSERT_EQ(XianjianData::GetXianJianItemCfgData(3008), nullptr);
  view().SelectEquipCellHandler(view().GetXianjianCell(8));
  RunFrames(2);
  EXPECT_FALSE(road->IsOpen());
}

TEST_F(ZQMountXianjianTest, ReopenedOnGradeOne) {
  ASSERT_TRUE(OpenAt(TabIndex::zq_xianjian));
  Arrow(2);
  Arrow(2);
  ASSERT_EQ(view().GetSuitIndex(), 3);
  view().Close();
  RunFrames(2);
  ASSERT_TRUE(OpenAt(TabIndex::zq_xianjian));
  EXPECT_EQ(view().GetSuitIndex(), 1);
  EXPECT_EQ(dynamic_cast<ImageView*>(W("img_jie"))->getTexturePath(), ResPath::GetXianjian("img_jie_1"));
  EXPECT_TRUE(Grey("arrows_left"));
}

TEST_F(ZQMountXianjianTest, TheGradesMountAndARowWithoutShape) {
  // Ride 11 (grade 2's mount) without a shape keeps what the display showed.
  RideConfigTable rides;
  rides.push_back(RideConfigRow{.id = 10, .name = "a", .shape = 10});
  rides.push_back(RideConfigRow{.id = 11, .name = "b", .shape = std::nullopt});
  rides.push_back(RideConfigRow{.id = 12, .name = "c", .shape = 12});
  RideConfig = std::make_shared<const RideConfigTable>(std::move(rides));
  ASSERT_TRUE(OpenAt(TabIndex::zq_xianjian));
  ModelAnimate* display = view().GetXianjianDisplay();
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->GetModelId(), 10);
  const XianJianSuitRow* one = XianjianData::SuitAttrCfg(1);
  ASSERT_NE(display->GetAnimNode(), nullptr);
  EXPECT_EQ(display->GetAnimNode()->getPositionX(), one->ridePos.x);
  EXPECT_EQ(display->GetAnimNode()->getPositionY(), one->ridePos.y);
  Arrow(2);
  EXPECT_EQ(display->GetModelId(), 10);
  EXPECT_EQ(display->GetAnimNode()->getPositionX(), one->ridePos.x);
  Arrow(2);
  EXPECT_EQ(display->GetModelId(), 12);
}

TEST_F(ZQMountXianjianTest, RecordsOutOfRangeAreLeftOut) {
  logging::StartCapture();
  SCXianjianEquipInfo msg;
  msg.tEquipList = {XianjianEquipRecord{0, 1, Piece(1, 1)}, XianjianEquipRecord{4, 1, 1},
                    XianjianEquipRecord{1, 9, 1}, XianjianEquipRecord{1, 0, 1}, XianjianEquipRecord{1, 2, Piece(1, 2)}};
  Inject(msg);
  RunFrames(2);
  EXPECT_EQ(logging::CapturedCount("SCXianjianEquipInfo: tEquipList record"), 1u);
  logging::StopCapture();
  const XianjianData::SlotPieces one = XianjianData::Instance->EquipAry(1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one.begin()->first, 2);
  EXPECT_TRUE(XianjianData::Instance->EquipAry(0).empty());
  EXPECT_TRUE(XianjianData::Instance->EquipAry(4).empty());
  // Each message is the whole set.
  Inject(SCXianjianEquipInfo{});
  RunFrames(2);
  EXPECT_TRUE(XianjianData::Instance->EquipAry(1).empty());
}

}  // namespace
