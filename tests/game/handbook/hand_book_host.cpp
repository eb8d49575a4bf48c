// The card book host's set-up, compiled once for the feature's test files (see hand_book_host.h).
#include "hand_book_host.h"

#include <gtest/gtest.h>

namespace {

// The price of reaching the given level: that many of the card's own item and 100 coin per level,
// so level 3 asks for 3 items and 300 coin.
ConsumeList Cost(int item, int level) {
  return {ConsumeEntry{tagAwardType::qatEquipment, item, level, std::nullopt},
          ConsumeEntry{HandBookHost::kCoin, 0, 100 * level, std::nullopt}};
}

}  // namespace

BossImageCardTable HandBookHost::Table() {
  BossImageCardTable t;
  BossImageCardRows one;
  for (int c = 1; c <= 5; ++c)
    for (int level = 1; level <= 3; ++level) {
      BossImageCardRow r;
      r.consume = Cost(Card(1, c), level);
      r.attr = {AttrEntry{kLife, c == 4 ? 200 : 100 * level, {}}, AttrEntry{kAttack, 10 * level, {}}};
      if (level >= 2) r.attrAdd = AttrList{AttrEntry{kLife, 5, {}}};
      // The level 2 line above has already filled the optional list, so it can be appended to
      // here; moving that threshold past 3 would dereference an empty optional.
      if (level >= 3) r.attrAdd->push_back(AttrEntry{kAttack, 5, {}});
      r.suitIndex = c <= 3 ? 1 : 2;
      r.indexList = c <= 3 ? std::vector<int32_t>{1, 2, 3} : std::vector<int32_t>{4, 5};
      // One flat map holds the rows of all five cards, keyed by card index times kLevelKey plus
      // level. There is no row for level 0 or level 4, and the tests of both ends rely on that.
      one[c * BossImageCardTable::kLevelKey + level] = r;
    }
  t.imageCard1 = one;
  t.suitCfg1 = BossImageCardSuits{
      BossImageCardSuit{{1, 2, 3}, AttrList{AttrEntry{kLife, 100, {}}, AttrEntry{kAttack, 50, {}}}, std::nullopt, 1},
      BossImageCardSuit{{4, 5}, std::nullopt, AttrList{AttrEntry{kLife, 10, {}}}, 2}};
  BossImageCardRow two;
  two.consume = Cost(Card(2, 1), 1);
  two.attr = {AttrEntry{kLife, 1, {}}};
  two.suitIndex = 1;
  two.indexList = {1};
  t.imageCard2 = BossImageCardRows{{1 * BossImageCardTable::kLevelKey + 1, two}};
  t.suitCfg2 = BossImageCardSuits{BossImageCardSuit{{1}, AttrList{}, std::nullopt, 1}};
  BossImageCardRow three;
  three.consume = Cost(Card(3, 1), 1);
  three.attr = {AttrEntry{kLife, 10, {}}};
  three.attrAdd = AttrList{AttrEntry{kLife, 27, {}}};
  three.suitIndex = 1;
  three.indexList = {1};
  t.imageCard3 = BossImageCardRows{{1 * BossImageCardTable::kLevelKey + 1, three}};
  t.suitCfg3 = BossImageCardSuits{BossImageCardSuit{{1}, std::nullopt, std::nullopt, 1}};
  t.lockLevel = std::vector<int32_t>{2, 3};
  t.indexToCard = std::vector<int32_t>{1, 2, 3};
  return t;
}

HandBookHost::HandBookHost() {
  BagHost::Tables t = BagHost::Current();
  // Each type gets item records for five cards, though the table gives types 2 and 3 only card 1.
  // Card 5 has quality 5, the others 2.
  for (int type = 1; type <= 3; ++type)
    for (int c = 1; c <= 5; ++c) {
      ItemConfigRecord r = Row(Card(type, c), 0, "卡牌", c == 5 ? 5 : 2);
      t.items[r.id] = r;
    }
  BagHost::InstallTables(std::move(t));
  // The controller is not made here, so a test can still replace either table before it calls
  // MakeCtrl.
  BossImageCardConfig = std::make_shared<const BossImageCardTable>(Table());
  BossImageCardConfig2.reset();
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  net_.Connect();
  Step(0);
  SetStageSize(1136, 640);
  stage_ = std::make_unique<RenderUnit>();
  stage_->InitAsMainStage();
  HandleRenderUnit = stage_.get();
  desc_attr_ = std::make_unique<DescAttr>();
}

// The controller goes first, while the stage and the attribute window still exist. The global
// stage pointer is cleared before the stage it points to is freed, and both table globals are
// emptied so that the next test inherits neither.
HandBookHost::~HandBookHost() {
  ctrl_.reset();
  desc_attr_.reset();
  HandleRenderUnit = nullptr;
  stage_.reset();
  BossImageCardConfig.reset();
  BossImageCardConfig2.reset();
}

void HandBookHost::MakeCtrl() { ctrl_ = std::make_unique<HandBookCtrl>(); }

// A failed ASSERT returns from this function only, so the calling test would carry on with a book
// that isn't built.
void HandBookHost::OpenBook() {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::HandBookView));
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::hand_book) && view().GetSuitList(); }, 5));
  Frame();
}
