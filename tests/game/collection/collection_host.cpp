// The collection host's set-up, compiled once for the feature's test files (see collection_host.h).
#include "collection_host.h"

#include <gtest/gtest.h>

#include "config/server/artifact_tables.h"
#include "config/server/dragon_equip_tables.h"
#include "config/server/suit_tables.h"
#include "config/tables/item_tables.h"
#include "game/role/role_rule_tips_view.h"
#include "runtime/models/skill_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/tabbar.h"

namespace {

// Builds attribute entries from (type, value) pairs in the order given; the third member of each
// entry stays empty.
AttrList Attrs(std::initializer_list<std::pair<int, int>> list) {
  AttrList out;
  for (auto [type, value] : list) out.push_back(AttrEntry{type, value, {}});
  return out;
}

// Only the item and the amount are set; the other members of the entry keep their defaults.
ConsumeEntry Cost(int id, int count) {
  ConsumeEntry c;
  c.id = id;
  c.count = count;
  return c;
}

// Six souls, k = 0 to 5, each with ten steps. Soul k uses item 5301 + k to begin and material 5307
// + k to rise, so the two id ranges meet without overlapping.
DragonSoulEquipTable Dragon() {
  DragonSoulEquipTable t;
  t.DragonEquip[5301] = 1;
  t.DragonEquip[5302] = 2;
  for (int k = 0; k < 6; ++k) {
    t.MaterialsItemID.push_back(5307 + k);
    t.ItemIDList[5301 + k] = 1;
    std::vector<DragonCostStep> steps;
    std::vector<DragonAttrRow> attrs;
    for (int s = 1; s <= 10; ++s) {
      // Step 1 takes one soul item, later steps 50 * (s - 1) of the material: 50 for step 2 and
      // 450 for step 10.
      steps.push_back(DragonCostStep{{s == 1 ? Cost(5301 + k, 1) : Cost(5307 + k, 50 * (s - 1))}});
      DragonAttrRow a;
      a.attr = Attrs({{5, 100 * s}});
      // Only the first step of the first two souls has values by sex, 800 and 900 for the first,
      // 801 and 901 for the second. The other rows keep the defaults, so both kinds of row are
      // present.
      if (s == 1 && k < 2) {
        a.male = 800 + k;
        a.fmale = 900 + k;
      }
      attrs.push_back(a);
    }
    t.Consume.push_back(steps);
    t.AttrCfg.push_back(attrs);
  }
  // The first two rows differ in their last number only, 500 and 700; the third row differs in its
  // first number as well.
  t.SkillInfo = {DragonSkillRow{1, 2, 500}, DragonSkillRow{1, 2, 700}, DragonSkillRow{2, 2, 300}};
  return t;
}

// Offer p gives item 5302 + p for 30 of item 5308 + p, at most twice. Offer 1 thus gives 5303 for
// 30 of 5309.
DragonShopTable Shop() {
  DragonShopTable t;
  t.materialsItemID = {5309, 5310};
  for (int p = 1; p <= 3; ++p) {
    DragonShopOffer o;
    o.posIdx = p;
    o.maxCount = 2;
    o.awards = {AwardEntry{0, 5302 + p, 1, {}, {}, {}}};
    o.consumes = {Cost(5308 + p, 30)};
    t.itemList.push_back(o);
  }
  return t;
}

// Three treasures with six positions of five levels each. Costs and attributes are nested as
// treasure, position, level, and the code that fills them keeps the same order in both.
IdentyTreasureTable Treasures() {
  IdentyTreasureTable t;
  for (int tr = 1; tr <= 3; ++tr) {
    std::vector<std::vector<IdentyTreasureConsumeRow>> cost;
    std::vector<std::vector<std::vector<IdentyTreasureAttr>>> attr;
    std::vector<int32_t> items;
    for (int p = 1; p <= 6; ++p) {
      // The last position of treasure 3 costs the kShared item instead of one from its own series.
      const int item = tr == 3 && p == 6 ? CollectionHost::kShared : CollectionHost::kTreasureItem(tr, p);
      items.push_back(item);
      std::vector<IdentyTreasureConsumeRow> rows;
      std::vector<std::vector<IdentyTreasureAttr>> levels;
      for (int lv = 1; lv <= 5; ++lv) {
        rows.push_back(IdentyTreasureConsumeRow{{IdentyTreasureCost{0, item, lv}}});
        // The value depends on treasure, level and position, so a mixed-up index shows: treasure
        // 2, level 3, position 4 gives 10 * 2 * 3 + 4 = 64.
        levels.push_back({IdentyTreasureAttr{5, 10.0 * tr * lv + p, {}}});
      }
      cost.push_back(rows);
      attr.push_back(levels);
    }
    t.Consume.push_back(cost);
    t.AttrCfg.push_back(attr);
    t.ModelIDList.push_back(4100 + tr);
    t.MaterialItemIDList.push_back(items);
    // Each treasure gets a suit list, if only an empty one, so the lists stay aligned by treasure.
    // Only the first is filled below.
    t.SuitAttrCfg.push_back({});
  }
  // 2, 4 and 6 pieces give 200, 400 and 600.
  for (int n : {2, 4, 6}) t.SuitAttrCfg[0].push_back(IdentyTreasureSuitRow{n, {IdentyTreasureAttr{5, 100.0 * n, {}}}});
  return t;
}

// One suit for each level from 1 to 10, with consecutive ids from SuitStart. A suit consists of
// the eight pieces of its own level, so pieces of different levels belong to different suits.
SuitConfigTable Suits() {
  SuitConfigTable t;
  for (int lv = 1; lv <= 10; ++lv) {
    SuitRow r;
    r.suitId = CollectionData::SuitStart + lv - 1;
    r.suitType = RoleRuleTipsView::Collection;
    for (int s = 1; s <= 8; ++s) r.items.push_back(CollectionHost::kPiece(lv, s));
    r.skillInfo = SuitSkillInfo{CollectionData::kSuitSkillId, 100 * lv};
    t.Suit.push_back(r);
  }
  return t;
}

// One skill, the one the suits name, with ten levels. Every level has two act ranges and the last
// range has two acts, so reading the wrong entry gives a different number.
SkillTableData Skills() {
  SkillTableData t;
  SkillCfg s;
  s.id = CollectionData::kSuitSkillId;
  for (int lv = 1; lv <= 10; ++lv) {
    SkillLvCfg l;
    l.level = lv;
    // The first entry's result must not count: the last entry's first act carries the value.
    l.actRange = {SkillActRange{{SkillAct{{SkillActResult{4, 1}}}}},
                  SkillActRange{{SkillAct{{SkillActResult{4, 100 * lv}, SkillActResult{1, 7}, SkillActResult{4, 300 * lv}}},
                                 SkillAct{{SkillActResult{4, 9}}}}}};
    s.levels.push_back(l);
  }
  t.skills.push_back(s);
  return t;
}

// One artifact for each way of being activated: 1 by VIP, 2 by login days, 3 by needYb, 4 by
// nothing at all, 5 by two VIP rows.
ArtifactTable Artifacts() {
  ArtifactTable t;
  // Values are derived from the index: artifact 2 has attribute 200, welfare 20 and resource 722.
  auto row = [](int index, std::vector<ArtifactCondition> cond, int need_yb) {
    ArtifactRow r;
    r.index = index;
    r.condition = std::move(cond);
    r.needYb = need_yb;
    r.attr = Attrs({{9, 100 * index}});
    r.hurtNum = 10 * index;
    r.limitTip = "条件" + std::to_string(index);
    r.resId = 720 + index;
    return r;
  };
  t.artifact.push_back(row(1, {{kArtifactCondVip, 2}}, 0));
  t.artifact.push_back(row(2, {{kArtifactCondLoginDays, 5}}, 0));
  t.artifact.push_back(row(3, {}, 1000));
  t.artifact.push_back(row(4, {}, 0));
  // The lower VIP row comes first, so a level between the two, such as 2, tells whether the later
  // row is the one that counts.
  t.artifact.push_back(row(5, {{kArtifactCondVip, 1}, {kArtifactCondVip, 6}}, 0));
  // Artifact 4 shows two percentage kinds; a kind without a name is left out.
  t.artifact[3].attr = Attrs({{9, 400}, {73, 5}, {179, 12}, {999, 7}});
  t.activable = "可激活";
  // Only artifact 1, at position 0 of the list, gets the online award's settings.
  t.artifact[0].getAwardCount = 100;
  t.artifact[0].intervalTime = 300;
  t.artifact[0].onlineDes = "在线奖励";
  return t;
}

ThreeCountriesFabaoTable Fabao() {
  ThreeCountriesFabaoTable t;
  // Four page tables are named, but only the first two receive rows, so treasures on pages 3 and 4
  // have no level to reach.
  t.indexToFb = {"fabaoCfg1", "fabaoCfg2", "fabaoCfg3", "fabaoCfg4"};
  for (int lv = 1; lv <= 3; ++lv) {
    FabaoLevelRow r;
    r.index = FabaoKey(1, lv);
    // Level 1 is reached by score and has no cost; levels 2 and 3 cost one kFabaoItem each and
    // have no score.
    if (lv == 1) r.value = 15000;
    else r.consume = ConsumeList{Cost(CollectionHost::kFabaoItem, 1)};
    r.attr = Attrs({{5, 1000 * lv}, {9, 10 * lv}});
    t.fabaoCfg1[r.index] = r;
    t.fabaoCfg2[r.index] = r;
  }
  return t;
}

}  // namespace

// The order matters: tables first, then the connection, the stage, the role and the clock, then
// the models and controllers that work on them, and last the recorders that take the window names.
CollectionHost::CollectionHost() {
  // Starts from the tables already installed and adds to the copy, so the base host's items remain
  // available after the install below.
  BagHost::Tables t = BagHost::Current();
  auto add = [&](ItemConfigRecord r) { t.items[r.id] = r; };
  for (int lv = 1; lv <= 10; ++lv)
    for (int s = 1; s <= 8; ++s) {
      ItemConfigRecord r = Row(kPiece(lv, s), ItemType::itCollectionEquip, "收藏件", 3);
      // The piece's slot, 1 to 8, is stored in this field; the attribute below grows by 10 with
      // each level.
      r.nGodDemonType = s;
      r.staitcAttrs = {ItemStaticAttr{5, 10 * lv}};
      add(r);
    }
  for (int k = 0; k < 6; ++k) {
    add(Row(5301 + k, ItemType::itFunctionItem, "龙魂", 4));
    add(Row(5307 + k, ItemType::itFunctionItem, "龙魂精魄", 3));
  }
  for (int tr = 1; tr <= 3; ++tr)
    for (int p = 1; p <= 6; ++p) add(Row(kTreasureItem(tr, p), 136, "鉴宝", 3));
  add(Row(kFabaoItem, ItemType::itFunctionItem, "法宝精华", 4));
  BagHost::InstallTables(std::move(t));
  DragonSoulEquipCfg = std::make_shared<const DragonSoulEquipTable>(Dragon());
  DragonShopCfg = std::make_shared<const DragonShopTable>(Shop());
  IdentyTreasureCfg = std::make_shared<const IdentyTreasureTable>(Treasures());
  SuitConfig = std::make_shared<const SuitConfigTable>(Suits());
  SkillData::SetConfig(std::make_shared<const SkillTableData>(Skills()));
  ArtifactConfig = std::make_shared<const ArtifactTable>(Artifacts());
  ThreeCountriesFabaoCfg = std::make_shared<const ThreeCountriesFabaoTable>(Fabao());
  net_.Connect();
  Step(0);
  SetStageSize(1136, 640);
  stage_ = std::make_unique<RenderUnit>();
  stage_->InitAsMainStage();
  // A plain pointer to the stage that stage_ owns. The destructor clears it before the stage is
  // freed.
  HandleRenderUnit = stage_.get();
  role_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
  role_->SetAttr(OBJ_ATTR::ACTOR_SEX, GameEnum::MALE);
  // The service may already have a time from an earlier test; in that case it is kept, so tests
  // should reckon from the current server time and not from this number.
  if (!TimeService::Instance->HasServerTime()) TimeService::Instance->SyncServerTime(1767268800);
  vip_free_ = std::make_unique<VipFreeCtrl>();
  mars_ = std::make_unique<MarsData>();
  countries_ = std::make_unique<ThreeCountriesData>();
  ctrl_ = std::make_unique<CollectionCtrl>();
  artifact_ = std::make_unique<ArtifactCtrl>();
  // The three recorders stand under the names of windows and write the flushes they get into one
  // shared list. A test that needs the real window resets its recorder first.
  compose_ = std::make_unique<RecordingView>(ViewName::EquipmentCompose, flushes_);
  rule_ = std::make_unique<RecordingView>(ViewName::RoleRule, flushes_);
  artifact_view_ = std::make_unique<RecordingView>(ViewName::ArtifactView, flushes_);
}

// Takes things down in the reverse order of the constructor: the views go while their controllers
// and the stage still exist, and the tables go last, after everything that may read them.
CollectionHost::~CollectionHost() {
  artifact_view_.reset();
  rule_.reset();
  compose_.reset();
  artifact_.reset();
  ctrl_.reset();
  countries_.reset();
  mars_.reset();
  vip_free_.reset();
  HandleRenderUnit = nullptr;
  stage_.reset();
  // The tables are globals, so they are emptied here and do not carry over into tests with other
  // hosts.
  SkillData::SetConfig(nullptr);
  ThreeCountriesFabaoCfg.reset();
  ArtifactConfig.reset();
  SuitConfig.reset();
  IdentyTreasureCfg.reset();
  DragonShopCfg.reset();
  DragonSoulEquipCfg.reset();
}

// Puts a piece straight into the worn grid; the bag itself is not changed.
void CollectionHost::PutOn(int slot, int level) {
  ItemRecord r;
  r.item_id = kPiece(level, slot);
  r.num = 1;
  // Distinct for each pair of level and slot, since slots stay below 10: level 3 in slot 2 gives
  // 9032.
  r.series = 9000 + 10 * level + slot;
  equip_->ChangeDataInGrid(r, EquipIndex::itCollectionWeaponPos + slot - 1);
  // Sent after the grid has changed, so whoever reacts to it finds the piece already worn. DEL is
  // what the bag would report when a piece leaves it to be put on.
  items_->NoticeItemChange(ITEM_CHANGE_TYPE::DEL, r.item_id);
  Step(0);
  Step(0);
}

void CollectionHost::TakeOff(int slot) {
  const ItemRecord* worn = equip_->GetGridData(EquipIndex::itCollectionWeaponPos + slot - 1);
  // The id is copied before the slot is emptied, because worn points into the grid. An empty slot
  // gives 0, and the notice is sent all the same.
  const int id = worn ? worn->item_id : 0;
  equip_->RemoveDataInGrid(EquipIndex::itCollectionWeaponPos + slot - 1);
  items_->NoticeItemChange(ITEM_CHANGE_TYPE::ADD, id);
  Step(0);
  Step(0);
}

// Hands over a whole set at once. levels[i] is the level for slot i + 1 and 0 leaves that slot
// out: {3, 0, 5} wears level 3 in slot 1 and level 5 in slot 3.
void CollectionHost::Wear(const std::vector<int>& levels) {
  std::map<int, ItemRecord> worn;
  int last = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] == 0) continue;
    ItemRecord r;
    r.item_id = kPiece(levels[i], static_cast<int>(i) + 1);
    r.num = 1;
    r.series = 8000 + static_cast<int64_t>(i);
    worn[EquipIndex::itCollectionWeaponPos + static_cast<int>(i)] = r;
    last = r.item_id;
  }
  equip_->SetDataList(std::move(worn));
  // One notice, naming the last piece, is enough for the whole set. If every level is 0 there is
  // no piece to name and no notice is sent.
  if (last) items_->NoticeItemChange(ITEM_CHANGE_TYPE::DEL, last);
  Step(0);
  Step(0);
}

// A failed ASSERT returns from this helper only; the calling test goes on unless it checks for the
// failure.
void CollectionHost::Open(std::optional<int> tab) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CollectionView, tab));
  // Waits for the tab the view actually shows, as tab may be empty and the view then picks one
  // itself.
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
  Step(0);
  Step(0);
}

void CollectionHost::ChooseTab(int tab) {
  // Without a tab bar nothing is selected, and the wait below then passes only if that tab is
  // already loaded.
  if (Tabbar* bar = view().GetTabbar()) bar->SelectIndex(tab);
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(tab); }, 5));
  Step(0);
  Step(0);
}

void CollectionHost::Close() {
  view().Close();
  Step(0);
  Step(0);
}
