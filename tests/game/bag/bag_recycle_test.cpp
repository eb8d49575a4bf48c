// Recycle judging against the shipped settings and recycle tables: a three-countries piece by
// its faction and grade, a zodiac piece by its sign and grade, the profession boxes, the pet
// boxes; the preselection a faction box makes; automatic recycling's passes and its gates.
#include <gtest/gtest.h>

#include "bag_host.h"
#include "config/core/module_registry.h"
#include "config/server/equip_recycle_tables.h"
#include "config/server/server_paths.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/vip/vip_ctrl.h"
#include "support/net_host.h"
#include "support/test_paths.h"

namespace {

constexpr int kWu3 = 7001;      // three-countries, faction 2 (2105), grade 3
constexpr int kQun3 = 7002;     // three-countries, faction 1 (1105), grade 3
constexpr int kWu4 = 7003;      // three-countries, faction 2, grade 4
constexpr int kTiger4 = 7004;   // zodiac, sign 302, grade 4
constexpr int kMage = 7005;     // three-countries for the second profession, grade 9
constexpr int kWarrior = 7006;  // three-countries for the first profession, grade 9
const int kPets[] = {1780, 1781, 1760, 1761, 1764, 1765};

// The word of a page with these box positions ticked.
uint64_t Word(std::initializer_list<int> positions) {
  uint64_t w = 0;
  for (int p : positions) w |= RecycleBoxMask(p);
  return w;
}

class BagRecycleTest : public NetHost {
 protected:
  BagRecycleTest() : registry_(test_paths::AssetsDir()) {
    ConnectSink();
    views_ = std::make_unique<ViewManager>();
    role_ = std::make_unique<RoleData>();
    role_->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 200);
    role_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
    BagHost::Tables t = BagHost::Fixture();
    auto add = [&](int id, int type, int grade, int demon, std::optional<int> job = std::nullopt) {
      ItemConfigRecord r = Row(id, type, "回收件");
      r.grade = grade;
      r.nGodDemonType = demon;
      if (job) r.conds = std::vector<ItemUseCond>{{UseCondition::ucTransferJob, *job}};
      t.items[id] = r;
    };
    add(kWu3, ItemType::itThreeCountries, 3, 2105);
    add(kQun3, ItemType::itThreeCountries, 3, 1105);
    add(kWu4, ItemType::itThreeCountries, 4, 2105);
    add(kTiger4, ItemType::itShenXiaoEquipItem, 4, 302);
    add(kMage, ItemType::itThreeCountries, 9, 3105, 2);
    add(kWarrior, ItemType::itThreeCountries, 9, 3105, 1);
    for (int id : kPets) add(id, ItemType::itBaseEquip, 1, 1);
    BagHost::InstallTables(std::move(t));
    RegisterEquipRecycleTables(registry_);
    for (std::string_view m : {server_path::kEquipRecycleConfig, server_path::kEquipRecycleSetConfig})
      EXPECT_TRUE(registry_.Require(ServerModule(m)).is_loaded_mark()) << m;
    vip_.vip_data->SetBuyPrivilege(true);
    ctrl_ = std::make_unique<BagCtrl>();
    // A copy of each piece is worn, so the bag's pieces are not better than what is worn.
    int64_t series = 9000;
    for (int id : {kWu3, kQun3, kWu4, kTiger4, kMage, kWarrior}) ctrl_->equip_data().ChangeDataInGrid(Rec(id, 1, 0, ++series));
  }
  ~BagRecycleTest() override {
    ctrl_.reset();
    role_.reset();
    views_.reset();
    EquipRecycleConfig.reset();
    EquipRecycleSetConfig.reset();
    StdItems.reset();
    StdItems2.reset();
    StdItems3.reset();
    tagAwardItemIdDef.reset();
  }
  BagData& data() { return ctrl_->bag_data(); }
  template <class SC>
  void In(SC msg) {
    sink().Inject(std::move(msg));
    Step(0);
  }
  // Settings words by page (1 to 6); pages not given are 0.
  void Settings(std::map<int, uint64_t> words) {
    std::vector<uint64_t> list(6, 0);
    for (const auto& [page, w] : words) list[static_cast<size_t>(page - 1)] = w;
    data().SetRecycleSettingList(list);
  }

  TextTablesHost texts_;
  ModuleRegistry registry_;
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<RoleData> role_;
  VipCtrl vip_;
  std::unique_ptr<BagCtrl> ctrl_;
};

TEST_F(BagRecycleTest, JudgingAgainstTheShippedBoxes) {
  struct Case {
    const char* name;
    std::map<int, uint64_t> words;
    std::vector<int> yes, no;
  };
  const std::vector<Case> cases = {
      {"grade 3 of the Wu faction (page 3, box 10)", {{3, Word({10})}}, {kWu3}, {kQun3, kWu4}},
      {"a zodiac sign alone", {{6, Word({3})}}, {}, {kTiger4}},
      {"a zodiac grade alone", {{6, Word({16})}}, {}, {kTiger4}},
      {"sign and grade", {{6, Word({3, 16})}}, {kTiger4}, {}},
      {"sign and another grade", {{6, Word({3, 15})}}, {}, {kTiger4}},
      {"another sign and the grade", {{6, Word({4, 16})}}, {}, {kTiger4}},
      {"the mage box", {{3, Word({2})}}, {kMage}, {kWarrior, kWu3}},
      // Both pet boxes name the same six ids: either one ticked marks them, also when the other
      // one, cleared, comes after it.
      {"the first pet box", {{1, Word({23})}}, std::vector<int>(std::begin(kPets), std::end(kPets)), {kWu3}},
      {"the second pet box", {{1, Word({24})}}, std::vector<int>(std::begin(kPets), std::end(kPets)), {}},
      {"nothing ticked", {}, {}, {kWu3, kTiger4, kMage, 1780}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings(c.words);
    for (int id : c.yes) EXPECT_TRUE(data().IntegrationJudge(id)) << id;
    for (int id : c.no) EXPECT_FALSE(data().IntegrationJudge(id)) << id;
  }
}

// Ticking and clearing the pet boxes one by one: the ids stay marked while either is ticked.
TEST_F(BagRecycleTest, ThePetIdsStayMarkedWhileEitherPetBoxIsTicked) {
  Settings({});
  ctrl_->equip_data().ChangeDataInGrid(Rec(1780, 1, 0, 9100));
  ctrl_->item_data().SetDataList({Rec(1780, 1, 0, 1)});
  ASSERT_EQ(data().GetRecycleBagListData().bag_list.size(), 1u);
  data().ChangeRecycleSetting(1, 23, 1);
  for (int id : kPets) EXPECT_TRUE(data().IntegrationJudge(id)) << id;
  EXPECT_EQ(data().GetRecycleSelectFlag(1), 1);
  data().ChangeRecycleSetting(1, 24, 1);
  data().ChangeRecycleSetting(1, 24, 0);
  for (int id : kPets) EXPECT_TRUE(data().IntegrationJudge(id)) << id;
  EXPECT_EQ(data().GetRecycleSelectFlag(1), 1);
  data().ChangeRecycleSetting(1, 23, 0);
  for (int id : kPets) EXPECT_FALSE(data().IntegrationJudge(id)) << id;
  EXPECT_FALSE(data().GetRecycleSelectFlag(1).has_value());
  // And what is sent back loads the same way.
  data().ChangeRecycleSetting(1, 23, 1);
  const std::vector<uint64_t> words = data().GetRecycleSettingData();
  data().SetRecycleSettingList(words);
  for (int id : kPets) EXPECT_TRUE(data().IntegrationJudge(id)) << id;
}

TEST_F(BagRecycleTest, AFactionBoxPreselectsOnlyItsOwnFaction) {
  Settings({});
  ctrl_->item_data().SetDataList({Rec(kWu3, 1, 0, 1), Rec(kQun3, 1, 0, 2)});
  const BagData::RecycleLists lists = data().GetRecycleBagListData();
  ASSERT_EQ(lists.bag_list.size(), 2u);
  EXPECT_TRUE(lists.select_list.empty());
  int wu = 0, qun = 0;
  for (size_t i = 0; i < lists.bag_list.size(); ++i)
    (lists.bag_list[i].item_id == kWu3 ? wu : qun) = static_cast<int>(i) + 1;
  // Grade 3 of the Wu faction: the Wu piece is selected, the piece of the heroes' faction with
  // the same grade is not.
  data().ChangeRecycleSetting(3, 10, 1);
  EXPECT_EQ(data().GetRecycleSelectFlag(wu), 1);
  EXPECT_FALSE(data().GetRecycleSelectFlag(qun).has_value());
  data().ChangeRecycleSetting(3, 5, 1);  // grade 3 of the heroes
  EXPECT_EQ(data().GetRecycleSelectFlag(qun), 1);
  data().ChangeRecycleSetting(3, 10, 0);
  EXPECT_FALSE(data().GetRecycleSelectFlag(wu).has_value());
  EXPECT_EQ(data().GetRecycleSelectFlag(qun), 1);
}

TEST_F(BagRecycleTest, AutomaticPassesOfFiftyAndTheirGates) {
  Settings({{3, Word({10})}});
  role_->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_MS_AUTORECOVER_FLAG, int64_t{1} << BagData::OpenAutoRecycleBit);
  data().GetAutoRecycleBoxIndex();
  ASSERT_TRUE(data().IsOpenAutoRecycle());
  for (int i = 0; i < 120; ++i) data().AutoRecycleItem(100 + i, kWu3);
  auto sent = [&] { return sink().Sent<CSEquipRecycle>().size(); };
  // Passes at 1 s after the first entry, then every 0.3 s (the frames are 1/60 s).
  Advance(0.95);
  EXPECT_EQ(sent(), 0u);
  Advance(0.1);  // 1.05
  EXPECT_EQ(sent(), 50u);
  Advance(0.23);  // 1.28
  EXPECT_EQ(sent(), 50u);
  Advance(0.08);  // 1.36
  EXPECT_EQ(sent(), 100u);
  Advance(0.22);  // 1.58
  EXPECT_EQ(sent(), 100u);
  Advance(0.12);  // 1.7
  EXPECT_EQ(sent(), 120u);
  for (const CSEquipRecycle& r : sink().Sent<CSEquipRecycle>()) {
    EXPECT_EQ(r.recycle_count, 1);
    EXPECT_EQ(r.equip_t.size(), 1u);
  }
  // Without the privilege a queued entry is dropped when its pass comes, and an addition is not
  // queued at all.
  vip_.vip_data->SetBuyPrivilege(false);
  data().AutoRecycleItem(500, kWu3);
  In(SCAddOneItemToBag{[] {
    MsgItemRecord m;
    m.item_id = kWu3;
    m.num = 1;
    m.series = 501;
    return m;
  }(), 0});
  Advance(1.1);
  EXPECT_EQ(sent(), 120u);
  EXPECT_EQ(data().AutoRecycleQueueSize(), 0u);
}

}  // namespace
