// The chop-kill host's set-up, compiled once for the feature's test files (see chop_kill_host.h).
#include "chop_kill_host.h"

#include <gtest/gtest.h>

#include "runtime/time_service.h"
#include "runtime/ui/tabbar.h"

namespace {

// Keeps the pairs in the order given, so a list built attack first and defence second is read back
// in that order by the tests. The third member of each entry stays empty.
AttrList Attrs(std::initializer_list<std::pair<int, int>> list) {
  AttrList out;
  for (auto [type, value] : list) out.push_back(AttrEntry{type, value, {}});
  return out;
}
// A currency cost needs only its kind and count. An item cost passes kind 0 and names the item
// through id, as the star palace skills do with kStone.
ConsumeEntry Cost(int type, int count, int id = 0) {
  ConsumeEntry c;
  c.type = type;
  c.id = id;
  c.count = count;
  return c;
}

}  // namespace

EliminateTable ChopKillHost::Eliminate() {
  EliminateTable t;
  for (int n = 1; n <= 30; ++n) {
    EliminateLevelRow r;
    r.level = n;
    r.attr = Attrs({{kAttack, 10 * n}, {kDefence, n}});
    r.consume = Cost(tagAwardType::qatMoney, 100 * n);
    t.LevelAttr.push_back(r);
  }
  EliminateQuickBuy q;
  q.materials.id = kMaterial;
  q.materials.count = 2;
  t.QuicklyBuy = {q};
  // Tid 1 is the ordinary boss row and tid 7 one that the names call unknown, so the jump list
  // also holds a row outside the usual numbering.
  t.tiaozhan = {EliminateLink{1, "挑战BOSS", "击杀BOSS", 1}, EliminateLink{7, "未知", "未知的行", 1}};
  return t;
}

StarPalaceTable ChopKillHost::StarPalace() {
  StarPalaceTable t;
  for (int c = 1; c <= 2; ++c) {
    std::vector<AttrList> attrs;
    std::vector<ConsumeList> costs;
    // The level p restarts in each chapter, and so does the price: chapter 2's first level costs
    // 10 again, although it is level 31 overall. The attack scales with the chapter, so level 3
    // grants 3 in chapter 1 and 6 in chapter 2.
    for (int p = 1; p <= (c == 1 ? 30 : 50); ++p) {
      attrs.push_back(Attrs({{kAttack, c * p}}));
      costs.push_back({Cost(tagAwardType::qatBabyPracticeVal, 10 * p)});
    }
    t.LevelAttrLib.push_back(attrs);
    t.LevelConsumeLib.push_back(costs);
  }
  for (int s = 1; s <= 4; ++s) {
    std::vector<AttrList> attrs;
    std::vector<ConsumeList> costs;
    for (int l = 1; l <= (s == 4 ? 1 : 3); ++l) {
      attrs.push_back(Attrs({{kAttack, 5 * l}, {kDefence, l}, {kLife, 100 * l}}));
      costs.push_back({Cost(0, l, kStone)});
    }
    t.SkillAttrLib.push_back(attrs);
    t.SkillConsumeLib.push_back(costs);
  }
  for (int s = 1; s <= 3; ++s)
    for (int l = 1; l <= 3; ++l)
      t.Show.push_back(StarPalaceShowRow{s, l, "星技" + std::to_string(s) + "·" + std::to_string(l), "描述" + std::to_string(l)});
  StarPalaceQuickBuy q;
  q.materials.push_back(AwardEntry{0, kMaterial, 3, {}, {}, {}});
  // A quick-buy row without materials. The popup leaves it out while the tab's inline list keeps
  // it, so the two show 1 and 2 rows.
  StarPalaceQuickBuy none;
  t.QuicklyBuy = {q, none};
  t.Tiaozhuan = {StarPalaceJumpRow{"商城-星宫", "可在商城中购买"}};
  return t;
}

DemonTable ChopKillHost::Demon() {
  DemonTable t;
  for (int n = 1; n <= 5; ++n) {
    DemonLevelRow r;
    r.level = n;
    r.attrs = Attrs({{kAttack, 7 * n}});
    r.consume = {Cost(tagAwardType::qatMoney, 1000 * n)};
    if (n < 5) r.consume.push_back(Cost(tagAwardType::qatBabySkillPoint, 10 * n));
    t.LevelLib.push_back(r);
  }
  for (int s = 1; s <= 4; ++s) t.SkillLib.push_back(DemonSkillRow{s, s + 1, {AttrEntryF{kAttack, 1.5 * s, {}}}});
  return t;
}

ChopKillHost::ChopKillHost() {
  RegisterFunOpenTables(registry_);
  RegisterEffectTables(registry_);
  // Starts from the tables the base host installed and adds to them, so the rows already there
  // stay available.
  BagHost::Tables t = BagHost::Current();
  auto add = [&](ItemConfigRecord r) { t.items[r.id] = r; };
  add(Row(65509, ItemType::itVirtualItem, "星宫值", 4));
  add(Row(65510, ItemType::itVirtualItem, "心魔值", 4));
  add(Row(kStone, ItemType::itFunctionItem, "星宫石", 3));
  add(Row(kMaterial, ItemType::itFunctionItem, "斩杀石", 2));
  add(Row(kNoRow, ItemType::itFunctionItem, "心魔石", 2));
  // Links each currency kind to the item row that displays it. Without the link a cost of that
  // kind has no display item.
  t.awards[tagAwardType::qatBabyPracticeVal] = 65509;
  t.awards[tagAwardType::qatBabySkillPoint] = 65510;
  BagHost::InstallTables(std::move(t));
  EliminateConfig = std::make_shared<const EliminateTable>(Eliminate());
  StarPalaceCfg = std::make_shared<const StarPalaceTable>(StarPalace());
  DemonCfg = std::make_shared<const DemonTable>(Demon());
  EquipValuation = std::make_shared<const EquipValuationTable>(
      EquipValuationTable{{EquipValuationRow{kAttack, 1.5}, EquipValuationRow{kDefence, 2}}});
  net_.Connect();
  Step(0);
  SetStageSize(1136, 640);
  stage_ = std::make_unique<RenderUnit>();
  stage_->InitAsMainStage();
  HandleRenderUnit = stage_.get();
  other_ = std::make_unique<OtherData>();
  shop_ = std::make_unique<ShopData>();
  ShopCfgRow row;
  row.id = 209;
  row.item = kMaterial;
  row.prices = {ShopPrice{2, 20, 0}};
  row.price = 20;
  shop_->SetShopCfg(ShopData::kMallShop, {row});
  role_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
  role_->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 3);
  // The server time is set only when none is known yet. The opening time below is derived from it,
  // so the server always counts as opened ten days ago.
  if (!TimeService::Instance->HasServerTime()) TimeService::Instance->SyncServerTime(1767268800);  // a noon
  other_->SetOpenServerTime(TimeService::Instance->GetServerTime() - 10 * 86400);
  ctrl_ = std::make_unique<ChopKillCtrl>();
}

// Takes things down in reverse: the controller goes first, while its models, the stage and the
// tables still exist. After DestroyCtrl the first reset does nothing.
ChopKillHost::~ChopKillHost() {
  ctrl_.reset();
  shop_.reset();
  other_.reset();
  HandleRenderUnit = nullptr;
  stage_.reset();
  EquipValuation.reset();
  DemonCfg.reset();
  StarPalaceCfg.reset();
  EliminateConfig.reset();
}

// A failed ASSERT here leaves only this helper, not the test that called it. The wait reads the
// shown index afresh, so it also works when no tab is passed.
void ChopKillHost::Open(std::optional<int> tab) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ChopKillView, tab));
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
  Step(0);
  Step(0);
}

void ChopKillHost::ChooseTab(int tab) {
  if (Tabbar* bar = view().GetTabbar()) bar->SelectIndex(tab);
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(tab); }, 5));
  Step(0);
  Step(0);
}

// Closing does not release the window. A test that needs the release must also advance past
// kReleaseDelay.
void ChopKillHost::Close() {
  view().Close();
  Step(0);
  Step(0);
}
