// The magic-key host's set-up, compiled once for the feature's test files (see magic_weapon_host.h).
#include "magic_weapon_host.h"

#include <gtest/gtest.h>

#include "config/server/magic_key_tables.h"
#include "game/common/common_data_manager.h"
#include "runtime/time_service.h"

namespace {

// Each pair becomes one entry, in the given order, with the entry's third member left empty.
AttrList Attrs(std::initializer_list<std::pair<int, int>> list) {
  AttrList out;
  for (auto [type, value] : list) out.push_back(AttrEntry{type, value, {}});
  return out;
}

ConsumeEntry Cost(int id, int count) {
  ConsumeEntry c;
  c.id = id;
  c.count = count;
  return c;
}

// Level 1 costs nothing on a new day and levels 2 and 3 cost 20. The level and day gates here are
// the ones the reminder and offer cases step across.
MagicKeySysTable Tower() {
  MagicKeySysTable t;
  t.openLv = {1, 60};
  t.needOpenSerDay = MagicWeaponHost::kOpenDay;
  t.needConsume = {Cost(MagicWeaponHost::kActItem, 1)};
  t.upgadeNeedItem = MagicWeaponHost::kTowerItem;
  for (int lv = 1; lv <= 3; ++lv) {
    MagicTowerLevelRow r;
    r.attr = Attrs({{5, 100 * lv}, {GAME_ATTRIBUTE_TYPE::DOUBLE_DROP_RATE, 1000 * lv}});
    r.maxExp = 100 * lv;
    r.newDayCostExp = lv == 1 ? 0 : 20;
    // Level 1 asks for 2 and level 2 for 4. Level 3 keeps no list at all, which is how the table
    // marks a top level with nothing to pay.
    if (lv < 3) r.consumes = ConsumeList{Cost(MagicWeaponHost::kTowerItem, 2 * lv)};
    t.LevelAttrs.push_back(r);
  }
  t.needMoney = 98;
  return t;
}

IceLampSysTable Light() {
  IceLampSysTable t;
  t.openLv = {0, 70};
  t.magickeyLevel = 2;
  t.upgadeNeedItem = MagicWeaponHost::kLightItem;
  t.ClientShow = 2;
  // In hundredths of a percent: 1250 reads as 12.50%, and 5 as 0.05%, which needs its zeros
  // padded.
  const int probs[] = {1250, 5, 300};
  for (int lv = 1; lv <= 3; ++lv) t.LevelAttrs.push_back(MagicLightLevelRow{Attrs({{21, 10 * lv}}), 40 + 10 * lv, probs[lv - 1], 4 + lv});
  return t;
}

MagicThreeSysTable Three() {
  MagicThreeSysTable t;
  t.openLv = {0, 80};
  t.magickeyLevel = 1;
  t.upgadeNeedItem = MagicWeaponHost::kThreeItem;
  // The type 184 value stands second in this row and first in the next, so a reader has to look it
  // up by type, not by position.
  t.LevelAttrs.push_back(MagicThreeLevelRow{Attrs({{9, 5}, {MAGICTHREETYPE2, 1234}}), 40});
  t.LevelAttrs.push_back(MagicThreeLevelRow{Attrs({{MAGICTHREETYPE2, 2000}}), 80});
  return t;
}

}  // namespace

// The order matters: the tables and the clock are in place before the controller, and the
// recorders come after it so that they take over the window names. With probe false, treasure_
// stays null, and OpenTreasure and treasure() must not be used.
MagicWeaponHost::MagicWeaponHost(bool probe) {
  BagHost::Tables t = BagHost::Current();
  for (int id : {kActItem, kTowerItem, kLightItem, kThreeItem}) t.items[id] = Row(id, ItemType::itFunctionItem, "法宝材料", 3);
  BagHost::InstallTables(std::move(t));
  MagicKeySysConfig = std::make_shared<const MagicKeySysTable>(Tower());
  IceLampSysConfig = std::make_shared<const IceLampSysTable>(Light());
  MagicThreeSysConfig = std::make_shared<const MagicThreeSysTable>(Three());
  net_.Connect();
  Step(0);
  SetStageSize(1136, 640);
  stage_ = std::make_unique<RenderUnit>();
  stage_->InitAsMainStage();
  HandleRenderUnit = stage_.get();
  TimeService::Instance->SyncServerTime(kNow);
  other_ = std::make_unique<OtherCtrl>();
  // Needs other_, which holds the opening time.
  SetOpenServerDay(1);
  SetCircleLevel(0, 1);
  ctrl_ = std::make_unique<MagicWeaponCtrl>();
  buy_ = std::make_unique<RecordingView>(ViewName::MagicWeaponBuy, flushes_);
  hud_ = std::make_unique<RecordingView>(ViewName::MainUi, flushes_);
  if (probe) {
    // The controller's own window gives up the name before the probe is built under it.
    ViewManager::Instance->UnRegisterView(ViewName::MagicWeapon, ctrl_->GetView());
    treasure_ = std::make_unique<ProbeTreasureView>();
  }
}

// Windows go before the controller and the tables go last, so nothing is torn down over a table
// already dropped. The global stage pointer is cleared before its owner, so it never dangles.
MagicWeaponHost::~MagicWeaponHost() {
  treasure_.reset();
  hud_.reset();
  buy_.reset();
  ctrl_.reset();
  other_.reset();
  HandleRenderUnit = nullptr;
  stage_.reset();
  MagicThreeSysConfig.reset();
  IceLampSysConfig.reset();
  MagicKeySysConfig.reset();
}

// Moves the opening, not the clock. Day 1 puts it 10 seconds before kNow, day 3 two days and 10
// seconds before.
void MagicWeaponHost::SetOpenServerDay(int day) {
  other_->data()->SetOpenServerTime(static_cast<double>(kNow - static_cast<int64_t>(day - 1) * 86400 - 10));
}

// The level write can itself open the purchase offer while the tower is unbought, so tests that
// watch the offer reset it afterwards.
void MagicWeaponHost::SetCircleLevel(int circle, int level) {
  role_->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, circle);
  role_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
}

void MagicWeaponHost::OpenTreasure() {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::MagicWeapon));
  ASSERT_TRUE(RunUntil([&] { return treasure_->IsOpen() && treasure_->IsLoadedIndex(treasure_->GetShowIndex()); }, 5));
  Step(0);
  Step(0);
  // Drops what the opening itself flushed, so that tests can expect exact lists afterwards.
  treasure_->flushes.clear();
}

// Both recorders write into one list, hence the check on the window name. The count is cumulative,
// so callers compare it with an earlier reading.
int MagicWeaponHost::IconPosFlushes() const {
  int n = 0;
  for (const FlushEntry& f : flushes_) n += std::get<0>(f) == ViewName::MainUi && std::get<2>(f) == "icon_pos";
  return n;
}
