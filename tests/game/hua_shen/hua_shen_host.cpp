// The element avatar host's set-up, compiled once for the feature's test files (see
// hua_shen_host.h).
#include "hua_shen_host.h"

#include <gtest/gtest.h>

#include "runtime/ui/ui_services.h"

namespace {

ItemConfigRecord PieceRow(int id, int sub_type, const char* name) {
  // The sub type lands in nGodDemonType, the kind that picks a worn piece's slot when hand_pos is
  // 0.
  ItemConfigRecord r = Row(id, ItemType::itBaseEquip, name, 3);
  r.nGodDemonType = sub_type;
  return r;
}

}  // namespace

ElementAvatarTable HuaShenHost::Table() {
  ElementAvatarTable t;
  t.avatarMonId = 1001;
  t.maxAvatarLevel = 3;
  for (int n = 1; n <= 3; ++n) {
    t.avatarActorAttr.push_back(AttrList{AttrEntry{5, 100 * n, {}}});
    t.avatarSelfAttr.push_back(AttrList{AttrEntry{5, 1000 * n, {}}, AttrEntry{21, 10 * n, {}}});
  }
  // Each row holds up to its level, so level 1 falls to the first row and costs 2 stones, and
  // level 3 costs 5.
  t.upLevelCfg = {{2, {{kStone, 2}}}, {3, {{kStone, 5}}}};
  // Both rows are for level 2 and the first one decides, so the kStone cost is there to be passed
  // over.
  t.breakthCfg = {{2, {{kBreakStone, 4}}}, {2, {{kStone, 1}}}};
  // Rates are in ten-thousandths: level 2 is past the first row and takes 2500, that is 0.25.
  t.InherPropInfo = {{1, 1000}, {3, 2500}};
  return t;
}

HuaShenHost::HuaShenHost() {
  // Starts from a copy of the installed tables, so the base host's items stay beside the ones
  // added here.
  BagHost::Tables t = BagHost::Current();
  auto add = [&](ItemConfigRecord r) { t.items[r.id] = r; };
  add(PieceRow(kWeapon, 1, "化身剑"));
  add(PieceRow(kHelmet, 3, "化身盔"));
  add(PieceRow(kRing, 6, "化身戒"));
  add(Row(kStone, 102, "化身石", 2));
  add(Row(kBreakStone, 102, "突破石", 3));
  BagHost::InstallTables(std::move(t));
  ElementAvatarConfig = std::make_shared<const ElementAvatarTable>(Table());
  WordrobeConfig = std::make_shared<const WordrobeTable>(WordrobeTable{{{1, 0}, {2, 3}, {4, 0}}});
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 0);
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  net_.Connect();
  Step(0);
  SetStageSize(1136, 640);
  stage_ = std::make_unique<RenderUnit>();
  stage_->InitAsMainStage();
  HandleRenderUnit = stage_.get();
  if (ItemTipService::Instance)
    ItemTipService::Instance->SetOpener([this](const ViewValue& item, int from, const ViewValue& param, bool dbl) {
      const ItemRecord* r = item.AsObject<ItemRecord>();
      tip_opens_.push_back({r ? r->item_id : 0, from, static_cast<int>(param["fromIndex"].AsInt()), dbl});
    });
  golden_ = std::make_unique<GoldenBodyData>();
  cloth_ctrl_ = std::make_unique<ClothCtrl>();
  mars_ = std::make_unique<MarsData>();
  ctrl_ = std::make_unique<HuaShenCtrl>();
}

// The controller goes before the models it was built after, and HandleRenderUnit is cleared before
// the stage it points to is freed.
HuaShenHost::~HuaShenHost() {
  ctrl_.reset();
  mars_.reset();
  cloth_ctrl_.reset();
  golden_.reset();
  if (ItemTipService::Instance) ItemTipService::Instance->SetOpener(nullptr);
  HandleRenderUnit = nullptr;
  stage_.reset();
  ElementAvatarConfig.reset();
  WordrobeConfig.reset();
}

void HuaShenHost::SetLevel(int level, int state) {
  SCHuaShenBaseInfo m;
  m.hua_shen_level = level;
  m.hua_shen_state = state;
  Inject(m);
}

void HuaShenHost::Open(int tab) {
  // A failed assertion leaves only this function; the calling test runs on.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::HuanShenView, tab));
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(tab) && view().GetShowIndex() == tab; }, 5));
  Frame();
}

MsgItemRecord HuaShenHost::Piece(int item_id, int hand_pos) {
  MsgItemRecord r;
  r.item_id = item_id;
  r.num = 1;
  // Derived from the item id, so two pieces of one item share a series: 9701 gives 10501.
  r.series = 800 + item_id;
  r.hand_pos = hand_pos;
  return r;
}
