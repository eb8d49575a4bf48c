// The soul gear host's set-up, compiled once for the feature's test files (see holy_clothes_host.h).
#include "holy_clothes_host.h"

#include <gtest/gtest.h>

// Builds the small world the soul gear tests run in. The constructor installs the item rows and
// soul tables first, then sets up the role, connection and stage, and creates the controller last,
// when all it may look up is in place. Table() returns a fresh value, so a test can change its
// copy and install that instead. The destructor takes the controller down before the bag model and
// the stage, then clears the two soul tables so they don't reach the next test.
GodSoulAwakeTable HolyClothesHost::Table() {
  auto chain = [](int first) {
    GodSoulChain c;
    for (int k = 0; k < 4; ++k) {
      GodSoulStep s;
      if (k == 0) s.firstID = first;
      s.nowId = first + k;
      // Step 3 leaves nextLevelId unset, which ends the chain: for kAttack the ids run 9680, 9681,
      // 9682, 9683.
      if (k < 3) s.nextLevelId = first + k + 1;
      s.order = k / 2;
      s.star = k;
      if (k == 0) s.consume = {GodSoulConsume{LooseValue(200)}};
      if (k == 1) s.consume = {GodSoulConsume{LooseValue("200")}};
      c.push_back(s);
    }
    return c;
  };
  GodSoulAwakeTable t;
  for (int prof = 0; prof < 3; ++prof) {
    t.WuSoul.push_back({chain(kAttack), chain(kAttack)});
    t.DefenseSoul.push_back({chain(kDefence), chain(kDefence)});
  }
  // Items 1464 and 1325 get item rows in the constructor but no activation row here, so tests can
  // hold an item that activates nothing.
  t.activationConfig = {GodSoulActivation{1463, 1}, GodSoulActivation{1326, 5}};
  auto task = [](int index, std::vector<int32_t> level, std::vector<LooseValue> types, int num, std::optional<int64_t> award) {
    GodSoulTask k;
    k.index = index;
    k.desc = "上交装备" + std::to_string(index);
    k.consumeLevel = std::move(level);
    k.consumeType = std::move(types);
    k.consumeNum = num;
    // Without a count the award stays unset, which is how task 3 comes to have none.
    if (award) {
      AwardEntry e;
      e.count = static_cast<int32_t>(*award);
      k.award = AwardList{e};
    }
    return k;
  };
  t.TaskInfo = {task(1, {0, 20}, {LooseValue(1)}, kTaskNeed, 100), task(2, {0, 20}, {LooseValue("1")}, kTaskNeed, 200),
                task(3, {0, 20}, {LooseValue(1), LooseValue("x")}, kTaskNeed, std::nullopt),
                task(4, {2, 0}, {LooseValue(1)}, 1, 50), task(5, {0, 60}, {LooseValue(1)}, 1, 50)};
  return t;
}

HolyClothesHost::HolyClothesHost() {
  BagHost::Tables t = BagHost::Current();
  auto add = [&](ItemConfigRecord r) { t.items[r.id] = r; };
  for (int id : {1463, 1464, 1325, 1326}) add(Row(id, 0, "心法石", 2));
  for (int k = 0; k < 4; ++k) {
    ItemConfigRecord a = Row(kAttack + k, ItemType::itMindAtack, "攻击心法", 3);
    a.staitcAttrs = {ItemStaticAttr{9, 10 * (k + 1)}};
    add(a);
    ItemConfigRecord d = Row(kDefence + k, ItemType::itMindDefense, "防御心法", 3);
    d.staitcAttrs = {ItemStaticAttr{5, 100 * (k + 1)}};
    add(d);
  }
  ItemConfigRecord l20 = Row(kLevel20, ItemType::itBaseEquip, "二十级装备", 2);
  l20.conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, 20}};
  add(l20);
  ItemConfigRecord c2 = Row(kCircle2, ItemType::itBaseEquip, "二转装备", 2);
  // This piece also asks for level 30, yet the level-20 tasks must not count it.
  c2.conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, 30}, {UseCondition::ucMinCircle, 2}};
  add(c2);
  ItemConfigRecord l60 = Row(kLevel60, ItemType::itBaseEquip, "六十级装备", 2);
  l60.conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, 60}};
  add(l60);
  BagHost::InstallTables(std::move(t));
  GodSoulAwakeCfg = std::make_shared<const GodSoulAwakeTable>(Table());
  EquipRecoveryTaskConfig = std::make_shared<const EquipRecoveryTaskTable>(EquipRecoveryTaskTable{kOpenLevel, kNpc, kScene});
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 0);
  net_.Connect();
  Step(0);
  SetStageSize(1136, 640);
  stage_ = std::make_unique<RenderUnit>();
  stage_->InitAsMainStage();
  HandleRenderUnit = stage_.get();
  bag_ = std::make_unique<BagData>();
  // An existing hint instance is reused and own_hints_ stays null, so the destructor frees only an
  // instance made here.
  if (!SystemHint::Instance) own_hints_ = std::make_unique<SystemHint>();
  hints_ = SystemHint::Instance;
  ctrl_ = std::make_unique<HolyClothesCtrl>();
}

HolyClothesHost::~HolyClothesHost() {
  ctrl_.reset();
  own_hints_.reset();
  bag_.reset();
  // The global pointer is cleared before the stage it points to is destroyed.
  HandleRenderUnit = nullptr;
  stage_.reset();
  GodSoulAwakeCfg.reset();
  EquipRecoveryTaskConfig.reset();
}

void HolyClothesHost::Wear(int kind, int item_id) {
  // Writes straight into the equipment model, as a server update would, without sending a request.
  equip().ChangeDataInGrid(Rec(item_id, 1, 0, 950 + kind), HolyClothesData::SlotOf(kind));
}

void HolyClothesHost::Open(int tab) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::HolyClothesView, tab));
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(tab) && view().GetTabbar(); }, 5));
  Frame();
}
