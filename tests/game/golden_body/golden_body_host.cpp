// The golden body host's set-up, compiled once for the feature's test files (see
// golden_body_host.h).
#include "golden_body_host.h"

#include <gtest/gtest.h>

#include "runtime/ui/ui_services.h"

namespace {

// Sets up and takes down the golden body's test world. The constructor installs the item rows and
// the level table first, then brings up the network sink and the stage, and builds the attribute
// window and the controller last; the destructor starts from the controller and works back. Wear,
// Open and SeriesOf then act on that world for the tests.
ItemConfigRecord Piece(int id, int pos, int attack, std::vector<ItemUseCond> conds = {}) {
  ItemConfigRecord r = Row(id, ItemType::itBaseEquip, "金身装备", 3);
  r.nGodDemonType = pos;
  r.staitcAttrs = {ItemStaticAttr{GoldenBodyHost::kAttack, attack}};
  if (!conds.empty()) r.conds = std::move(conds);
  return r;
}

}  // namespace

GoldBodySysTable GoldenBodyHost::Table() {
  GoldBodySysTable t;
  // The three lists run in parallel by level: level 3 needs 400, allows up to 3050, counts 40
  // percent and gives attack 300.
  const int need[] = {200, 300, 400, 500}, max_level[] = {1000, 2000, 3050, 4000}, ratio[] = {20, 33, 40, 50};
  for (int n = 1; n <= 4; ++n)
    t.upgrade.push_back(GoldBodyUpgradeRow{need[n - 1], max_level[n - 1], ratio[n - 1], AttrList{AttrEntry{kAttack, 100 * n, {}}}});
  t.openLevel = {2};
  return t;
}

GoldenBodyHost::GoldenBodyHost() {
  // Starts from a copy of the current tables, so the rows already there survive the install below.
  BagHost::Tables t = BagHost::Current();
  auto add = [&](ItemConfigRecord r) { t.items[r.id] = r; };
  add(Piece(kWeapon, 1, 50));
  add(Piece(kHelmetLow, 3, 10));
  add(Piece(kHelmetHigh, 3, 20));
  add(Piece(kHelmetHighToo, 3, 20));
  add(Piece(kRing1, 6, 10));
  add(Piece(kRing2, 6, 30));
  add(Piece(kRing3, 6, 20));
  add(Piece(kNecklace4, 4, 40, {{UseCondition::ucMinCircle, 4}}));
  add(Piece(kGirdleOtherSex, 7, 40, {{UseCondition::ucGender, 1}}));
  add(Piece(kShoesJob0, 8, 100, {{UseCondition::ucJob, 0}}));
  BagHost::InstallTables(std::move(t));
  GoldBodySysConfig = std::make_shared<const GoldBodySysTable>(Table());
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 0);
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  net_.Connect();
  Step(0);
  SetStageSize(1136, 640);
  stage_ = std::make_unique<RenderUnit>();
  stage_->InitAsMainStage();
  // A plain pointer to the stage owned here, which is why the destructor clears it before the
  // stage goes.
  HandleRenderUnit = stage_.get();
  if (ItemTipService::Instance)
    ItemTipService::Instance->SetOpener([this](const ViewValue& item, int from, const ViewValue& param, bool dbl) {
      // A tip without an item record is kept as item 0.
      const ItemRecord* r = item.AsObject<ItemRecord>();
      tip_opens_.push_back({r ? r->item_id : 0, from, static_cast<int>(param["fromIndex"].AsInt()), dbl});
    });
  desc_attr_ = std::make_unique<DescAttr>();
  ctrl_ = std::make_unique<GoldenBodyCtrl>();
}

GoldenBodyHost::~GoldenBodyHost() {
  ctrl_.reset();
  desc_attr_.reset();
  // The opener holds this host, so it must not outlive it.
  if (ItemTipService::Instance) ItemTipService::Instance->SetOpener(nullptr);
  HandleRenderUnit = nullptr;
  stage_.reset();
  GoldBodySysConfig.reset();
}

void GoldenBodyHost::Wear(int position, int item_id) {
  equip().ChangeDataInGrid(Rec(item_id, 1, 0, 900 + position), position);
}

void GoldenBodyHost::Open(int tab) {
  // A failed assertion leaves this helper but not the calling test, which runs on.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::GoldenBody, tab));
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(tab) && view().GetShowIndex() == tab; }, 5));
  Frame();
}

int64_t GoldenBodyHost::SeriesOf(int item_id) const {
  for (const auto& [cell, record] : items_->GetBagItemDataList()) {
    (void)cell;
    if (record && record->item_id == item_id) return record->series;
  }
  return 0;
}
