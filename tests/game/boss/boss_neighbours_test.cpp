// What the boss rules read of the neighbouring models: the bag's lookups and counts, the item
// kinds' numbers, the four-symbol and official post levels, and the myth season.
#include <gtest/gtest.h>

#include "game/four_inages/four_inages_data.h"
#include "boss_model_host.h"

namespace {

using BossNeighboursTest = BossModelHost;

// Item 23 is held twice, unbound with series 11 and bound with series 12, so that a lookup
// returning one record can be told from a count that adds up their num.
TEST_F(BossNeighboursTest, TheBagAsTheBossTabsReadIt) {
  ItemRowTable rows;
  ItemConfigRecord ticket;
  ticket.id = 23;
  ticket.name = "世界首领令";
  rows[23] = ticket;
  StdItems = std::make_shared<const ItemRowTable>(rows);
  auto rec = [](int id, int64_t num, int bind, int64_t series) {
    ItemRecord r;
    r.item_id = id;
    r.num = num;
    r.is_bind = bind;
    r.series = series;
    return r;
  };
  // The order matters here: GetOneItem must answer with the record put first, series 11, while the
  // count gives 2 + 3 = 5 whichever way round the records stand.
  items_->SetDataList({rec(23, 2, 0, 11), rec(23, 3, 1, 12)});
  ASSERT_NE(items_->GetOneItem(23), nullptr);
  EXPECT_EQ(items_->GetOneItem(23)->series, 11) << "the first record of the per-id list";
  EXPECT_EQ(items_->GetItem(23), items_->GetOneItem(23));
  EXPECT_EQ(items_->GetOneItem(24), nullptr);
  EXPECT_EQ(items_->GetItemNumInBagById(23), 5) << "bound and unbound together";
  // With qatMoney the count comes from the role's ACTOR_COIN attribute and not from the records
  // above, so it is 0 until the attribute is set and 77 right after.
  EXPECT_EQ(items_->GetItemNumInBagById(0, tagAwardType::qatMoney), 0) << "coin unset";
  role_->SetAttr(OBJ_ATTR::ACTOR_COIN, 77);
  EXPECT_EQ(items_->GetItemNumInBagById(0, tagAwardType::qatMoney), 77);
  // Neither 0 nor 99999 has a row. The config lookup answers null, which a caller must test, but
  // the name lookup still gives a text that can be shown.
  EXPECT_EQ(items_->GetItemConfig(0), nullptr);
  EXPECT_EQ(items_->GetItemConfig(99999), nullptr);
  EXPECT_EQ(items_->GetItemName(99999), "error");
  EXPECT_EQ(items_->GetItemName(23), "世界首领令");
  StdItems.reset();

  // The expected values are literal numbers, so renumbering an enumerator fails here even if the
  // C++ code still agrees with itself.
  const std::pair<int, int> numbers[] = {
      {ItemType::itGodFieldEquip1, 21}, {ItemType::itGodFieldEquip2, 22}, {ItemType::itGodFieldEquip3, 23},
      {UseCondition::ucLevel, 1},       {UseCondition::ucJob, 3},         {UseCondition::ucMinCircle, 7}};
  for (const auto& [value, expect] : numbers) EXPECT_EQ(value, expect);
}

// Reads each model before anything is set as well as after, because the boss rules may ask while a
// model is still at its empty state.
TEST_F(BossNeighboursTest, StandInsAnswerFromTheirStateAndZeroBeforeIt) {
  FourInagesData four;
  EXPECT_EQ(four.GetFourInagesLevel(FourInagesData::SystemIndex::BaiHu), 0);
  four.SetFourInagesLevelList({0, 0, 6});  // by system index from 1
  EXPECT_EQ(four.GetFourInagesLevel(3), 6);
  EXPECT_EQ(four.GetFourInagesLevel(FourInagesData::SystemIndex::ZhuQue), 0);
  // The indices must run from 1 without a gap, because the level list is addressed by them: its
  // third entry, 6, is the level of index 3, BaiHu.
  EXPECT_EQ((std::vector<int>{FourInagesData::SystemIndex::ZhuQue, FourInagesData::SystemIndex::QingLong,
                              FourInagesData::SystemIndex::BaiHu, FourInagesData::SystemIndex::XuanWu}),
            (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(guan_wei_->getGuanWeiLevel(), 0);

  struct Season {
    int stage, season;
  };
  // Three seasons (the season equipment item types); a stage of 0 or less counts as 1.
  for (const Season& s : {Season{0, 1}, Season{1, 1}, Season{4, 1}, Season{8, 2}, Season{6, 3}, Season{-2, 1}}) {
    // The stage is written on one controller and read as a season through the other. Stages wrap
    // round in threes: 4 gives (4 - 1) % 3 + 1 = 1, 8 gives 2 and 6 gives 3.
    zhan_ling_->data->saiji_count = s.stage;
    EXPECT_EQ(myth_->data->GetActSeason(), s.season) << s.stage;
  }
  // Tab 0 stands for no requirement, so it is complete and unlocked with nothing set, while tab 1
  // has to be earned.
  EXPECT_TRUE(awaken_->data->IsTaskTabComplete(0));
  EXPECT_TRUE(awaken_->data->GetTabIsUnlock(0));
  EXPECT_FALSE(awaken_->data->IsTaskTabComplete(1));
  // Ten wing levels make one stage, rounded up: 10 is still stage 1 and 11 begins stage 2.
  EXPECT_EQ(WingNewData::translateToJie(10), 1);
  EXPECT_EQ(WingNewData::translateToJie(11), 2);
}

}  // namespace

// The framework pieces the boss window draws with: its image folders, the monster sheet of its
// display and the palette entries of its rows.
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"

namespace {

// The folder does not follow from the helper's name: GetFButtonImg drops the f_ that GetFCommon
// keeps, and tabbarBtn has a capital letter that matters on a case-sensitive file system. The big
// painting asked with true ends in .jpg, unlike the others.
TEST(BossFramework, FoldersSheetsAndColours) {
  const std::pair<std::string, std::string> paths[] = {
      {ResPath::GetBoss("a"), "res/xui/boss/a.png"},
      {ResPath::GetBossOffer("a"), "res/xui/boss_offer/a.png"},
      {ResPath::GetCommon("a"), "res/xui/common/a.png"},
      {ResPath::GetFButtonImg("a"), "res/xui/button_img/a.png"},
      {ResPath::GetFCommon("a"), "res/xui/f_common/a.png"},
      {ResPath::GetFGuild("a"), "res/xui/f_guild/a.png"},
      {ResPath::GetMoHuaIcon("a"), "res/xui/mo_hua_icon/a.png"},
      {ResPath::GetOpenServerGrowUpGift("a"), "res/xui/f_openservice_grow_up_gift/a.png"},
      {ResPath::GetTabbar("a"), "res/xui/tabbar/a.png"},
      {ResPath::GetTabbarBtn("a"), "res/xui/tabbarBtn/a.png"},
      {ResPath::GetUINumber("a"), "res/xui/ui_number/a.png"},
      {ResPath::GetWaBao("a"), "res/xui/wabao/a.png"},
      {ResPath::GetFBigPainting("a", true), "res/xui/f_painting/a.jpg"},
  };
  for (const auto& [got, want] : paths) EXPECT_EQ(got, want);
  // Path and name are built from the same three arguments, but the id is a folder in the path and
  // a part of the name itself.
  const AnimRes sheet = ResPath::GetMonsterAnimPath(120, "stand", 4);
  EXPECT_EQ(sheet.path, "res/monster/120/stand_4.png");
  EXPECT_EQ(sheet.name, "monster_120_stand_4");
  // The entries the wild tab's rows use spell their digits.
  EXPECT_EQ(COLOR3B.COLOR_FFF7D8, (C3b{0xFF, 0xF7, 0xD8}));
  EXPECT_EQ(COLOR3B.COLOR_9A7F5B, (C3b{0x9A, 0x7F, 0x5B}));
  // The text form is lower-case hex without a prefix, two digits for each channel.
  EXPECT_EQ(C3b2Str(COLOR3B.COLOR_9A7F5B), "9a7f5b");
}

}  // namespace
