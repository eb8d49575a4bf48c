// What the trading, card and idle features read of the rest of the client: the image paths, the
// palette, the texts with their placeholders, the HUD rows and the item services the auction
// house leans on.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "auction_host.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_data.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "nlohmann/json.hpp"
#include "support/test_paths.h"

namespace auction_test {
namespace {

using AuctionNeighboursTest = AuctionHost;

// Each row pairs a built path with the path wanted, so a new builder needs one more row.
TEST_F(AuctionNeighboursTest, ImagePathBuilders) {
  struct Case {
    std::string got, want;
  };
  // The F variants do not follow one rule. GetFCommon, GetFBossIllustrated and GetFMind have
  // folders of their own, while GetFTabbar, GetFTitle and GetFUINumber share the folder of the
  // plain builder, so a folder cannot be worked out from the builder's name. GetItem takes the
  // icon's number instead of a file name.
  const Case cases[] = {
      {ResPath::GetAuctionCompany("a"), "res/xui/auction_company/a.png"},
      {ResPath::GetCommon("a"), "res/xui/common/a.png"},
      {ResPath::GetFCommon("a"), "res/xui/f_common/a.png"},
      {ResPath::GetTabbarBtn("a"), "res/xui/tabbarBtn/a.png"},
      {ResPath::GetTabbar("a"), "res/xui/tabbar/a.png"},
      {ResPath::GetFTabbar("a"), "res/xui/tabbar/a.png"},
      {ResPath::GetTitle("a"), "res/xui/title/a.png"},
      {ResPath::GetFTitle("a"), "res/xui/title/a.png"},
      {ResPath::GetFButtonImg("a"), "res/xui/button_img/a.png"},
      {ResPath::GetRole("a"), "res/xui/role/a.png"},
      {ResPath::GetItem(12), "res/xui/item/12.png"},
      {ResPath::GetUINumber("a"), "res/xui/ui_number/a.png"},
      {ResPath::GetFUINumber("a"), "res/xui/ui_number/a.png"},
      {ResPath::GetFBossIllustrated("a"), "res/xui/f_bossillustrate/a.png"},
      {ResPath::GetMedal("a"), "res/xui/medal/a.png"},
      {ResPath::GetHandBook("a"), "res/xui/handbook/a.png"},
      {ResPath::GetFMind("a"), "res/xui/f_mind/a.png"},
      {ResPath::GetFMindTask("a"), "res/xui/mind_task/a.png"},
      {ResPath::GetLilian("a"), "res/xui/lilian/a.png"},
      {ResPath::GetMultiGuaJi("a"), "res/xui/multiGuaJi/a.png"},
      {ResPath::GetMyth("a"), "res/xui/myth/a.png"},
      {ResPath::GetStrengthPath("a"), "res/xui/newStrength/a.png"},
      {ResPath::GetYueLing("a"), "res/xui/yue_ling/a.png"},
      {ResPath::GetBoss("a"), "res/xui/boss/a.png"},
  };
  // A non-fatal check, so one wrong path does not hide the rows after it.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(AuctionNeighboursTest, PaletteAndColourTexts) {
  struct Case {
    const char* key;
    C3b want;
  };
  // The wanted values are decimal channels in red, green, blue order: COLOR_FFF7D8 is ff, f7, d8
  // and so 255, 247, 216.
  const Case cases[] = {{"GREEN", {30, 255, 0}},          {"RED", {255, 40, 40}},         {"BLACK", {0, 0, 0}},
                        {"GRAY", {166, 166, 166}},        {"OLIVE", {237, 217, 178}},     {"G_W", {176, 166, 148}},
                        {"COLOR_FFF7D8", {255, 247, 216}}, {"COLOR_FFDF3C", {255, 223, 60}}, {"COLOR_27EE18", {39, 238, 24}},
                        {"COLOR_9A7F5B", {154, 127, 91}}, {"COLOR_FFBE5C", {255, 190, 92}}, {"COLOR_FFE9B9", {255, 233, 185}},
                        {"COLOR_FF0000", {255, 0, 0}},    {"COLOR_36FF00", {54, 250, 0}},   {"COLOR_E4C1A0", {228, 193, 160}},
                        {"COLOR_FFE199", {255, 225, 153}}, {"COLOR_1CF21C", {28, 242, 28}}};
  for (const Case& c : cases) {
    // An unknown key gives an empty optional, and the assertion ends the test before it is
    // dereferenced. Only the three colour channels are compared; the alpha is left out.
    const std::optional<C4b> got = FindPaletteColor(c.key);
    ASSERT_TRUE(got) << c.key;
    EXPECT_EQ((C3b{got->r, got->g, got->b}), c.want) << c.key;
  }
  // These are read as members, not looked up by key, and their alpha counts: the outline is black
  // at 150 of 255, the others are opaque.
  EXPECT_EQ(COLOR4B.OUTLINE, (C4b{0, 0, 0, 150}));
  EXPECT_EQ(COLOR4B.COLOR_0CFF00, (C4b{12, 255, 0, 255}));
  EXPECT_EQ(COLOR4B.COLOR_00FF06, (C4b{0, 255, 6, 255}));
  EXPECT_EQ(COLOR4B.COLOR_FE1414, (C4b{254, 20, 20, 255}));
  EXPECT_EQ(Str2C3b("1cf21c"), (C3b{28, 242, 28}));
  // Three digits are not accepted as a short form: the result falls back to white, and the log
  // line checked next names the function.
  EXPECT_EQ(Str2C3b("abc"), (C3b{255, 255, 255}));
  EXPECT_TRUE(LogHas("Str2C3b"));
  // The way back writes lower-case digits and pads each channel to two: 255, 0, 171 becomes ff,
  // 00, ab.
  EXPECT_EQ(C3b2Str(C3b{255, 0, 171}), "ff00ab");
}

// The number of format placeholders of a text ("%%" is none).
int Placeholders(const std::string& text) {
  // The pattern takes "%%" as one match, so its second sign cannot begin a placeholder. In "%d%%"
  // the matches are "%d" and "%%", and only the first counts, giving 1. Flags, width and precision
  // may stand before the letter, as in "%02d", but only s and d end a placeholder; another letter
  // such as f is not counted.
  static const std::regex placeholder("%(%|[-0-9.]*[sd])");
  int n = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
    if ((*it)[1] != "%") ++n;
  return n;
}

// Checks the texts by their number of placeholders, not by their wording, so a text may be
// reworded freely as long as it still takes the same number of arguments.
TEST_F(AuctionNeighboursTest, EveryTextOfTheTradingCardAndIdleFeatures) {
  ASSERT_NE(Language::Instance, nullptr);
  // -1: a text whose placeholders no feature fixes, or a structured entry (checked below).
  struct Case {
    const char* section;
    // Several keys separated by spaces; they share the section and the expected count of their
    // row.
    const char* keys;
    int placeholders;
  };
  const Case cases[] = {
      {"AuctionCompany", "NumTxt", 1},
      {"AuctionCompany", "OnePriceTxt MaxConsignNumTips NoOnePriceTxt bidding_tips", 0},
      {"AuctionCompany", "OpTime", 1},
      {"Exchange", "Desc", 1},
      {"Exchange", "TitleInfo", 2},
      {"Exchange", "ConfirmContent ExchangeCanceled ExchangCompleted", 0},
      {"Consign", "SellDetail SellTitle ConsignDataNil PriceIsZero TimeOut", 0},
      {"Consign", "ConsignMax ContentToLong", 1},
      {"Consign", "ItemLevelZhuan", 2},
      {"Consign", "TimeTips", 3},
      {"Browse", "DenyClick", 0},
      {"MultiGuaJi", "RemainTime", 3},
      {"MultiGuaJi", "isEnterMap curShowMapInfo curShowMapInfo1 curShowMapInfo2", 1},
      {"MultiGuaJi", "choose goTo maxliveness TipsDesc TipsTitle selectBoss levelNotEnough backCity roleExp curliveness", -1},
      {"BossIllustrated", "Attr Attr_Two PrePrecent TodayEat Max_Level Max_Exp EatContent EatTitle PreviewContent PreviewTitle", -1},
      {"HuaShen", "LimitSkillLv", 1},
      {"HuaShen", "HuaShenConsume", 5},
      {"HuaShen", "HuaShenRoleMagicTips", 2},
      {"HuaShen", "HuaShenAttPro", 1},
      {"HuaShen", "HuaShenComContent HuaShenComTitle UpgradeLabel ElementLabel HuaShenEquiTips", 0},
      {"Wing", "NotActiveLabel", 0},
      {"Mars", "Active", 0},
      {"Medal", "LevelTitle LevelTitle2", 2},
      {"Medal", "Consume", -1},
      {"HandBook", "attrAddActive", 2},
      {"HandBook", "attrAddLock", 3},
      {"HandBook", "tips1Active tips1NActive TipsDesc TipsTitle", 0},
      {"Mind", "Mind001 mind_value", 1},
      {"Mind", "GetMind MindAlret MindTipContent MindTipTitle", 0},
      {"HangUp", "HangUpTime BuyItem1 BuyItem2 Fight Level", 1},
      {"HangUp", "hasItems NohasItems addExp addPower", -1},
      {"HangUp", "BuyBuff FightNotEnough LevelNotEnough GoBack StopHangUpAndGetReward danName HungUpDetail HungUpTipsTitle", 0},
      {"LiLian", "String1 String2 String3 String4 String5 String6 String7 String10 String11 BuffTime NoBuffTime", -1},
      {"LiLian", "TipsLilianContent TipsLilianTitle", 0},
      {"MoonElf", "TowerSuccess", -1},
      {"Myth", "TowerDetail TowerSuccess MoHuaTipsDesc MoHuaTipsTitle", -1},
      {"Myth", "EquipSuitActiveNum", 2},
      {"Myth", "EquipSuitName", 3},
      {"EquipSys", "MoHuaLevel", -1},
      {"Boss", "ConfirmperMythTips BossLv", -1},
      {"Common", "InputGoldNum Jie Up Confirm Cancel Stuff OnCrossServerTip", -1},
  };
  for (const Case& c : cases) {
    // Stream extraction splits the key string at the spaces, and the inner loop ends when no key
    // is left.
    std::istringstream keys(c.keys);
    for (std::string key; keys >> key;) {
      TextNode::Ptr n = Language::Instance->Get(c.section, key);
      // A missing key or a structured entry ends the whole test here, before text() is called on
      // it. A wrong count below is only recorded, and the loop goes on to the next key.
      ASSERT_TRUE(n && n->IsText()) << c.section << "." << key;
      if (c.placeholders >= 0) EXPECT_EQ(Placeholders(n->text()), c.placeholders) << c.section << "." << key;
    }
  }
  // The structured entries.
  auto count = [](std::initializer_list<TextKey> path) { return Language::Instance->CountAt(path); };
  // A path may mix names and numbers. TraceRecord holds three lists under 1 to 3, and each is
  // counted by adding its number to the path.
  EXPECT_EQ(count({"AuctionCompany", "TraceRecord"}), 3u);
  EXPECT_EQ(count({"AuctionCompany", "TraceRecord", 1}), 3u);  // personal
  EXPECT_EQ(count({"AuctionCompany", "TraceRecord", 2}), 2u);  // guild
  EXPECT_EQ(count({"AuctionCompany", "TraceRecord", 3}), 1u);  // world
  // For these lists it matters only that they exist and are not empty; their lengths are left
  // open.
  for (const char* lists : {"Consign.TabGroup", "Browse.SpecialEquipGroup", "RoleView.ZhuanShengBrowseEquipType",
                            "RoleView.BaiHuSlot", "RoleView.XuanWuSlot", "Medal.NameList", "Medal.ChannelList",
                            "HandBook.suitNameList", "HandBook.TabGroup", "Myth.EquipJueXingTypeGroup"}) {
    const std::string path(lists);
    // Splits at the first dot: "Consign.TabGroup" becomes the section "Consign" and the key
    // "TabGroup".
    const std::string section = path.substr(0, path.find('.')), key = path.substr(path.find('.') + 1);
    EXPECT_GT(count({section, key}), 0u) << path;
  }
  EXPECT_EQ(count({"HandBook", "suitNameList", 1}), 3u);
  // Two kinds with three keys each make six texts, and none of them may be empty. The kind is the
  // last step of the path and is given as a string.
  for (const char* kind : {"1", "2"})
    for (const char* key : {"MindTitle", "MindLink", "MindCostName"})
      EXPECT_FALSE(Language::Instance->TextAt({"Mind", key, kind}).empty()) << key << " " << kind;
  EXPECT_FALSE(Language::Instance->TextAt({"Myth", "BossTips1", "1"}).empty());
  EXPECT_FALSE(Language::Instance->TextAt({"Myth", "BossTips2", "1"}).empty());
  EXPECT_FALSE(Language::Instance->TextAt({"Myth", "EquipSuitPosName", "1"}).empty());
  // The card manual's suit tips: the level suit a name and two numbers, the quality suit a name,
  // a quality name and two numbers.
  EXPECT_EQ(Language::Instance->TextAt({"BossIllustrated", "SuitTips", "1", "suit", "enough"}),
            "{wordcolor;1cf21c;%s %d/%d}");
  // The level suit's text above is compared whole, its colour markup included, while here only the
  // count is fixed: two names and two numbers make 4.
  EXPECT_EQ(Placeholders(Language::Instance->TextAt({"BossIllustrated", "SuitTips", "2", "suit", "no_enough"})), 4);
  EXPECT_FALSE(Language::Instance->TextAt({"BossIllustrated", "TitleName", "0"}).empty());
  EXPECT_FALSE(Language::Instance->TextAt({"BossIllustrated", "Quality", "0"}).empty());
  EXPECT_FALSE(Language::Instance->TextAt({"Tip", "ButtonLabel", "1"}).empty());
  // The myth ticket is an item id kept as a text.
  const std::string cost = Language::Instance->Text("Myth", "CostId");
  // The emptiness test is needed because an empty string also has no character outside the digits
  // and would pass the second half alone.
  EXPECT_TRUE(!cost.empty() && cost.find_first_not_of("0123456789") == std::string::npos) << cost;
}

// Looks the rows up by their "res" value wherever they stand in the icon config, so regrouping the
// file does not disturb the test.
TEST_F(AuctionNeighboursTest, HudRowsOfTheseFeatures) {
  std::ifstream in(std::string(test_paths::AssetsDir()) + "/scripts/config/config_mainui_icon.json");
  // With exceptions switched off, a parse failure gives a discarded value instead of a throw. A
  // file that cannot be opened reads as empty input and ends at the same assertion.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(doc.is_discarded());
  std::map<std::string, nlohmann::json> by_res;
  // A std::function, because the lambda has to call itself by name. A row is any object with both
  // keys; if two rows share a "res", the one visited later replaces the earlier. Matched rows are
  // searched further too, as rows may nest.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
    if (j.is_object() && j.contains("res") && j.contains("view_name")) by_res[j["res"].get<std::string>()] = j;
    // Only containers are descended into. Iterating over a JSON number or string yields that value
    // itself once, so without this check the recursion would never end.
    if (j.is_object() || j.is_array())
      for (const auto& c : j) walk(c);
  };
  walk(doc);
  struct Case {
    const char* res;
    const char* view;
    const char* group;
    const char* tab;
  };
  for (const Case& c : {Case{"302", "MedalView", "MedalGroup", nullptr}, Case{"307", "MythView", "MythGroup", nullptr},
                        Case{"38", "AuctionCompanyView", "AuctionCompany", "auction_company_world"}}) {
    // Must come before the subscript: operator[] on the map would insert a null value for a
    // missing row, and value() throws on null.
    ASSERT_TRUE(by_res.count(c.res)) << c.res;
    const nlohmann::json& row = by_res[c.res];
    EXPECT_EQ(row.value("view_name", ""), c.view) << c.res;
    EXPECT_EQ(row.value("remind_group", ""), c.group) << c.res;
    // A null `tab` expects no opening tab. The default of value() makes an absent "view_index"
    // read as an empty string, so a row without the key and one with an empty value both pass.
    EXPECT_EQ(row.value("view_index", ""), c.tab ? c.tab : "") << c.res;
  }
}

// Runs on the fixture's item table and then on a bag list set below, so the numbers expected here
// change with either of them.
TEST_F(AuctionNeighboursTest, ItemServicesTheAuctionReads) {
  // The config fields, as the item model completes them.
  const ItemConfigRecord* box = ItemData::Config(kBox);
  ASSERT_NE(box, nullptr);
  // These four values are the ones the fixture gives kBox: deal type 4, start price 100, fixed
  // price 300 and step 10.
  EXPECT_EQ(box->dealType, MoneyType::mtActivityScore);
  EXPECT_EQ(box->dealPrice, 100);
  EXPECT_EQ(box->dealMaxPrice, 300);
  EXPECT_EQ(box->onceAddPrice, 10);
  // An id without a config yields the literal name "error", not an empty string, so a caller
  // cannot detect it by emptiness.
  EXPECT_EQ(ItemData::Instance->GetItemName(77777), "error");
  EXPECT_EQ(ItemData::Instance->GetItemName(kBox), "拍卖宝箱");
  // Item 0 with the activity score: the role's secondary attribute.
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ACTIVITY_SCORE, 345);
  EXPECT_EQ(ItemData::Instance->GetItemNumInBagById(0, tagAwardType::qatActivityScore), 345);
  struct Enum {
    int got, want;
  };
  // Pins enumerators to the plain numbers that data uses for them. The fixture itself relies on
  // this: it writes its deal types as bare 3 and 4.
  for (const Enum e : {Enum{ItemType::itBaseEquip, 1}, Enum{ItemType::itFastMedicaments, 104}, Enum{ItemType::itIllstrated, 128},
                       Enum{ItemType::itSeasonTokenEquipItem1, 166}, Enum{ItemType::itSeasonTokenEquipItem5, 170},
                       Enum{UseCondition::ucLevel, 1}, Enum{UseCondition::ucGender, 2}, Enum{UseCondition::ucJob, 3},
                       Enum{UseCondition::ucMinCircle, 7}, Enum{MoneyType::Yuanbao, 3}, Enum{MoneyType::mtActivityScore, 4},
                       Enum{MoneyType::GodFieldScore, 9}})
    EXPECT_EQ(e.got, e.want);
  // The bag's lists and counts the auction's listing dialog reads.
  auto rec = [](int id, int64_t series, int bind, int washed = 0) {
    ItemRecord r;
    r.item_id = id;
    r.num = 2;
    r.series = series;
    r.is_bind = bind;
    r.smith_count = washed;
    r.smith_1 = washed ? (1 << 16) | 5 : 0;
    return r;
  };
  // The series run from 1 to 6 in list order. The two boxes differ only in binding. The three
  // kEquipHigh records are a plain one, a washed one (5) and a bound one (6), which the equipment
  // counts below tell apart.
  ItemData::Instance->SetDataList({rec(kBox, 1, 0), rec(kBox, 2, 1), rec(kEquipLow, 3, 0), rec(kEquipHigh, 4, 0),
                                   rec(kEquipHigh, 5, 0, 1), rec(kEquipHigh, 6, 1)});
  // Without a bind argument both box stacks add up, 2 + 2 = 4. Passing 0 counts only the unbound
  // stack and 1 only the bound one, 2 pieces each.
  EXPECT_EQ(ItemData::Instance->GetItemNumInBagById(kBox), 4);
  EXPECT_EQ(ItemData::Instance->GetItemNumInBagById(kBox, 0), 2);
  EXPECT_EQ(ItemData::Instance->GetItemNumInBagById(kBox, 1), 2);
  EXPECT_EQ(ItemData::Instance->GetItemNumInBagById(kGold), 0);
  ASSERT_NE(ItemData::Instance->GetItemInBagBySeries(4), nullptr);
  EXPECT_EQ(ItemData::Instance->GetItemInBagBySeries(4)->item_id, kEquipHigh);
  // An unknown series gives null, so callers have to test the result before using it.
  EXPECT_EQ(ItemData::Instance->GetItemInBagBySeries(99), nullptr);
  ASSERT_NE(ItemData::Instance->GetOneItem(kEquipLow), nullptr);
  EXPECT_EQ(ItemData::Instance->GetOneItem(kEquipLow)->series, 3);
  // Compares pointers: both calls must return the very same record, not an equal copy.
  EXPECT_EQ(ItemData::Instance->GetItem(kEquipLow), ItemData::Instance->GetOneItem(kEquipLow));
  EXPECT_EQ(ItemData::Instance->GetOneItem(kGold), nullptr);
  // These are records, not pieces: the two box stacks on one side, the four equipment records on
  // the other.
  EXPECT_EQ(ItemData::Instance->GetBagOtherList().size(), 2u);
  EXPECT_EQ(ItemData::Instance->GetBagAllEquipList().size(), 4u);
  {
    // Nothing is handed to this object; its counts come from the item list set above.
    BagData bag;
    struct Count {
      int circle, level, type, want;
    };
    // Unwashed pieces of the type (0: any), by circle when one is given, else by level.
    for (const Count c : {Count{0, 60, 0, 1}, Count{0, 60, 1, 1}, Count{0, 60, 2, 0}, Count{2, 0, 0, 2},
                          Count{2, 60, 0, 2}, Count{2, 0, 1, 0}, Count{3, 0, 0, 0}})
      EXPECT_EQ(bag.getEQCountByLevelAndType({c.circle, c.level}, c.type), c.want)
          << c.circle << "/" << c.level << " type " << c.type;
  }
  // The item kinds' auction groups, once loaded.
  EXPECT_EQ(ItemData::GetConsignmentTypeName(120), "材料");
  // The new table puts the item types 1 and 2 into the group "装备", so 2 finds that name, while 9,
  // which no group lists, gives an empty one.
  ConsignmentType = std::make_shared<const ConsignmentTypeTable>(ConsignmentTypeTable{{{"装备", {1, 2}, 1}}, {}, {}, {}});
  EXPECT_EQ(ItemData::GetConsignmentTypeName(2), "装备");
  EXPECT_EQ(ItemData::GetConsignmentTypeName(9), "");
  // The table is a global, so it is dropped before the next test can see it. The checks since it
  // was set are non-fatal, so a failing one still reaches this line.
  ConsignmentType.reset();
}

}  // namespace
}  // namespace auction_test
