// The official post host's set-up, compiled once for the feature's test files (see guan_wei_host.h).
#include "guan_wei_host.h"

#include <gtest/gtest.h>

namespace {

AttrList Attrs(std::initializer_list<std::pair<int, int>> list) {
  AttrList out;
  for (auto [type, value] : list) out.push_back(AttrEntry{type, value, {}});
  return out;
}
// A cost paid in a currency leaves id at 0. One paid in items uses type 0 and names the item in
// id.
ConsumeEntry Cost(int type, int count, int id = 0) {
  ConsumeEntry c;
  c.type = type;
  c.id = id;
  c.count = count;
  return c;
}
// The slot a piece belongs to is stored in nGodDemonType and its stage in diamondlv. Attack is ten
// times the stage, so a stage 2 piece gives 20.
ItemConfigRecord Piece(int id, int type, int slot, int stage) {
  ItemConfigRecord r = Row(id, type, "印", 3);
  r.nGodDemonType = slot;
  r.diamondlv = stage;
  r.staitcAttrs = {ItemStaticAttr{GuanWeiHost::kAttack, 10 * stage}};
  return r;
}

}  // namespace

// Many expected numbers in the tests are worked out from this table, so changing a value here
// means working them out again.
OfficialPostTable GuanWeiHost::Post() {
  OfficialPostTable t;
  // Level n sits at index n - 1. Level 2, for example, has attack 20, drop 500 and a price of 200.
  for (int n = 1; n <= 3; ++n)
    t.LevelAttr.push_back(OfficialPostLevelRow{Attrs({{kAttack, 10 * n}, {kDrop, 250 * n}}),
                                               {Cost(tagAwardType::qatOfficialPostValue, 100 * n)}});
  t.Desc = {"县令", "知府", "巡抚"};
  t.NameDesc = {"甲组", "乙组"};
  OfficialPostQuickBuy sold, unsold;
  sold.materials.push_back(AwardEntry{0, kMaterial, 2, {}, {}, {}});
  // This item has an item record but no row in the mall shop set up in the constructor, so it
  // covers a material that cannot be bought.
  unsold.materials.push_back(AwardEntry{0, kNoRow, 0, {}, {}, {}});
  t.QuicklyBuy = {sold, unsold};
  for (int slot = 35; slot <= 39; ++slot) t.EquipLimit[slot] = OfficialPostSlotLimit{{1, 2}};
  // Stops at 43 on purpose for the tests: slot 44 belongs to group 2 but has no range.
  for (int slot = 40; slot <= 43; ++slot) t.EquipLimit[slot] = OfficialPostSlotLimit{{3, 4}};
  t.LevelLimit = {1, 3};
  t.FightCount = 2;
  // These are the types of the suit rows installed in the constructor, one for each seal group.
  t.SuitCfg = {6, 7};
  t.tiaozhan = {OfficialPostJumpRow{1, "野外首领", "击杀首领"}, OfficialPostJumpRow{2, "装备回收", "回收装备"},
                OfficialPostJumpRow{3, "敬请期待", "暂无"}};
  t.ApperanceId = 77;
  return t;
}

FourImagesTable GuanWeiHost::Four() {
  FourImagesTable t;
  for (int s = 1; s <= 4; ++s) {
    std::vector<FourImagesLevelRow> rows;
    // The first level takes one cost and a condition of grade 0, the second two costs and grade 2.
    // The window tests rely on this difference for the cost shift and the condition's colour.
    rows.push_back(FourImagesLevelRow{Attrs({{kAttack, 5 * s}, {5, 100}}), {1, 0}, {Cost(0, 2, kFourMat)}, "一重"});
    rows.push_back(FourImagesLevelRow{Attrs({{kAttack, 9 * s}, {5, 200}}), {1, 2},
                                      {Cost(0, 3, kFourMat), Cost(0, 1, kFourStone)}, "二重"});
    t.LevelCfg.push_back(rows);
  }
  t.MaterialsItemID = {kFourMat, kFourStone};
  return t;
}

GuanWeiHost::GuanWeiHost() {
  // Starts from the tables already installed by the base host, so its items stay available. A row
  // added with an existing id replaces the old one.
  BagHost::Tables t = BagHost::Current();
  auto add = [&](ItemConfigRecord r) { t.items[r.id] = r; };
  add(Piece(kSeal1, ItemType::itGuanYinEquip, 35, 1));
  add(Piece(kSeal2, ItemType::itGuanYinEquip, 35, 2));
  add(Piece(kSealOut, ItemType::itGuanYinEquip, 35, 3));
  add(Piece(kSeal40, ItemType::itGuanYinEquip, 40, 3));
  add(Piece(kSeal44, ItemType::itGuanYinEquip, 44, 1));
  for (int slot = 36; slot <= 39; ++slot) add(Piece(SealFor(slot), ItemType::itGuanYinEquip, slot, 1));
  add(Row(kMaterial, ItemType::itFunctionItem, "官威令", 2));
  add(Row(kNoRow, ItemType::itFunctionItem, "官印匣", 3));
  add(Piece(kPieceLow, ItemType::itFourInages, kBlueDragonSlot1, 1));
  add(Piece(kPieceHigh, ItemType::itFourInages, kBlueDragonSlot1, 2));
  add(Row(kFourMat, ItemType::itFunctionItem, "青龙精魄", 3));
  add(Row(kFourStone, ItemType::itFunctionItem, "四象灵石", 3));
  add(Row(65512, ItemType::itVirtualItem, "官职值", 4));
  // Links the post value's award type to the virtual item added above, so both must use the same
  // id.
  t.awards[tagAwardType::qatOfficialPostValue] = 65512;
  BagHost::InstallTables(std::move(t));
  OfficialPostConfig = std::make_shared<const OfficialPostTable>(Post());
  FourImagesConfig = std::make_shared<const FourImagesTable>(Four());
  SuitConfigTable suits;
  suits.Suit = {SuitRow{100, 3, "其他", {}, Attrs({{5, 1}})}, SuitRow{600, 6, "甲组套装", {}, Attrs({{5, 300}, {kAttack, 20}})},
                SuitRow{700, 7, "乙组套装", {}, Attrs({{5, 600}})}};
  SuitConfig = std::make_shared<const SuitConfigTable>(suits);
  // Attack alone has a weight, so the other attributes add nothing to the power.
  EquipValuation = std::make_shared<const EquipValuationTable>(EquipValuationTable{{EquipValuationRow{kAttack, 1.5}}});
  net_.Connect();
  Step(0);
  SetStageSize(1136, 640);
  stage_ = std::make_unique<RenderUnit>();
  stage_->InitAsMainStage();
  // A plain pointer to a stage that stage_ owns.
  HandleRenderUnit = stage_.get();
  shop_ = std::make_unique<ShopData>();
  ShopCfgRow row;
  row.id = 216;
  row.item = kMaterial;
  row.prices = {ShopPrice{4, 20, 0}};
  row.price = 20;
  shop_->SetShopCfg(ShopData::kMallShop, {row});
  // The two neighbours are built before the post's controller and destroyed after it, as it passes
  // equip changes on to them.
  xinfa_ = std::make_unique<XinfaCtrl>();
  te_jie_ = std::make_unique<TeJieFiveTaoCtrl>();
  ctrl_ = std::make_unique<GuanWeiCtrl>();
  four_ = std::make_unique<FourInagesCtrl>();
}

GuanWeiHost::~GuanWeiHost() {
  four_.reset();
  ctrl_.reset();
  te_jie_.reset();
  xinfa_.reset();
  shop_.reset();
  // Cleared before the stage is destroyed, so the global does not point at freed memory.
  HandleRenderUnit = nullptr;
  stage_.reset();
  EquipValuation.reset();
  SuitConfig.reset();
  FourImagesConfig.reset();
  OfficialPostConfig.reset();
}

// Slots not named in entries are 0, meaning empty. A slot must be from 0 to size - 1, since the
// index is not checked.
void GuanWeiHost::WholeList(const std::vector<std::pair<int, int>>& entries, size_t size) {
  SCAllItemEquipList msg;
  msg.equip_list.assign(size, 0);
  for (auto [slot, id] : entries) msg.equip_list[static_cast<size_t>(slot)] = id;
  Inject(msg);
}

// Replaces everything worn, so slots left out become empty. Each piece gets a series of 900 plus
// its slot, which keeps them distinct and nonzero.
void GuanWeiHost::Wear(const std::vector<std::pair<int, int>>& worn) {
  std::map<int, ItemRecord> list;
  for (auto [slot, id] : worn) list[slot] = Rec(id, 1, 0, 900 + slot);
  equip_->SetDataList(std::move(list));
}

void GuanWeiHost::Open() {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::GuanWeiView));
  // The shown index is read again on each poll, so the wait follows the window if its tab changes
  // while loading.
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
  Step(0);
  Step(0);
}

void GuanWeiHost::Close() {
  view().Close();
  Step(0);
  Step(0);
}
