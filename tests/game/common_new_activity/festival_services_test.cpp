// What the festival pages take from the framework and the text tables: resource paths, colours
// and their readers, the fireworks' layer, every festival text template with the values its
// caller passes, and the trailer period's check when the tuning values load.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "../../config/core/temp_assets.h"
#include "config/core/config_global.h"
#include "config/core/module_registry.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/common_struct.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_view.h"
#include "support/test_host.h"
#include "support/text_tables_host.h"

namespace {

// The suite adds no state of its own, so paths and colours are checked without the text tables
// that the suite below loads.
class FestivalServices : public TestHost {};

TEST_F(FestivalServices, ThePathsAndColoursThePagesUse) {
  // Each pair holds the getter's result and the path wanted. The getters differ in the folder they
  // put in front, though GetTabbar and GetFTabbar share one. A second argument of true turns the
  // ending from .png to .jpg, as the "bg" and "p" rows show.
  const std::pair<std::string, std::string> paths[] = {
      {ResPath::GetTabbar("tab_monster_normal"), "res/xui/tabbar/tab_monster_normal.png"},
      {ResPath::GetFTabbar("festival_tab_login_award_select"), "res/xui/tabbar/festival_tab_login_award_select.png"},
      {ResPath::GetTabbarBtn("btn_013"), "res/xui/tabbarBtn/btn_013.png"},
      {ResPath::GetFCommonNewActivity("img_flop_on"), "res/xui/common_new_activity/img_flop_on.png"},
      {ResPath::GetFCommonNewActivity("bg", true), "res/xui/common_new_activity/bg.jpg"},
      {ResPath::GetFCommon("fuit"), "res/xui/f_common/fuit.png"},
      {ResPath::GetFOpenServerActivity("activity_title_1"), "res/xui/f_openservice_activity/activity_title_1.png"},
      {ResPath::GetFBigPainting("spring_festival_gift_pack_bg"), "res/xui/f_painting/spring_festival_gift_pack_bg.png"},
      {ResPath::GetFBigPainting("p", true), "res/xui/f_painting/p.jpg"},
      {ResPath::GetFUINumber("integral_act_look_"), "res/xui/ui_number/integral_act_look_.png"},
      {ResPath::GetFcarnivalCelebration("treasure_icon_bg"), "res/xui/f_carnival_celebration/treasure_icon_bg.png"},
      {ResPath::GetFCelebrateLantern("rebate_2"), "res/xui/f_celebrate_lantern/rebate_2.png"},
      {ResPath::GetFubenLeft("dice_white_3"), "res/xui/fuben_left/dice_white_3.png"},
      {ResPath::GetFButtonImg("062"), "res/xui/button_img/062.png"},
      {ResPath::GetFYuandanSword("jindan2"), "res/xui/f_yuandan/jindan2.png"},
      {ResPath::GetItem(7065), "res/xui/item/7065.png"},
  };
  for (const auto& [got, want] : paths) EXPECT_EQ(got, want);
  // The result holds the image path first and the animation's name second, both built from the
  // same id, action and direction. Called with no id, both come back empty rather than as a path
  // to a file numbered 0.
  EXPECT_EQ(ResPath::GetEffectUiAnimPath(75), (AnimRes{"res/effect_ui/75.png", "effect_ui_75"}));
  EXPECT_EQ(ResPath::GetEffectUiAnimPath(), (AnimRes{"", ""}));
  EXPECT_EQ(ResPath::GetMonsterAnimPath(2004, "stand", 2), (AnimRes{"res/monster/2004/stand_2.png", "monster_2004_stand_2"}));
  EXPECT_EQ(ResPath::GetRoleAnimPath(1101, "run", 4), (AnimRes{"res/role/1101/run_4.png", "role_1101_run_4"}));

  const std::pair<C3b, C3b> colours[] = {
      {COLOR3B.COLOR_1CF21C, {28, 242, 28}},   {COLOR3B.COLOR_36FF00, {54, 250, 0}},
      {COLOR3B.COLOR_FFF7D8, {255, 247, 216}}, {COLOR3B.COLOR_FF3934, {255, 48, 44}},
      {COLOR3B.COLOR_FFE199, {255, 225, 153}}, {COLOR3B.COLOR_FFE9B9, {255, 233, 185}},
  };
  for (const auto& [got, want] : colours) EXPECT_EQ(got, want);
  EXPECT_EQ(COLOR4B.COLOR_FFE9B9, (C4b{255, 233, 185, 255}));
  // The digits come from the stored channels and not from the constant's name: 255, 48 and 44 are
  // ff, 30 and 2c. Changing the table's value changes this string too.
  EXPECT_EQ(C3b2Str(COLOR3B.COLOR_FF3934), "ff302c");
  EXPECT_EQ(ITEM_COLOR[GameEnum::ITEM_COLOR_WHITE], COLOR3B.COLOR_FFF7D8);

  // One row for both readers: `ex` picks Str2C3bEx over Str2C3b, and `logs` says whether the
  // reader must leave a log line naming itself.
  struct Reading {
    const char* text;
    bool ex;
    C3b colour;
    bool logs;
  };
  // "1cf21c" splits into 1c, f2 and 1c, which are 28, 242 and 28. A pair that is not hex, as "zz",
  // gives 255 for its channel and is not logged, while a wrong length or no text gives white and a
  // log line. The Ex reader wants eight digits and leaves out the first two, so six digits are a
  // wrong length for it.
  const Reading readings[] = {
      {"1cf21c", false, {28, 242, 28}, false}, {"zz1cf2", false, {255, 28, 242}, false},
      {"1cf21", false, COLOR3B.WHITE, true},   {nullptr, false, COLOR3B.WHITE, true},
      {"ff1cf21c", true, {28, 242, 28}, false}, {"1cf21c", true, COLOR3B.WHITE, true},
      {nullptr, true, COLOR3B.WHITE, true},
  };
  for (const Reading& r : readings) {
    SCOPED_TRACE(r.text ? r.text : "(none)");
    // Without clearing, a line logged for an earlier row would still be found and would fail the
    // rows that must log nothing.
    ClearLog();
    EXPECT_EQ(r.ex ? Str2C3bEx(r.text) : Str2C3b(r.text), r.colour);
    EXPECT_EQ(LogHas(r.ex ? "Str2C3bEx" : "Str2C3b"), r.logs);
  }
  // The fireworks play over the HUD and under every window.
  EXPECT_GT(COMMON_CONSTS::ZORDER_RECHARGE_UNDER, MainuiView::kZOrder);
  EXPECT_LT(COMMON_CONSTS::ZORDER_RECHARGE_UNDER, 0);
}

// The conversions a template holds ("%d", "%02d", "%s"; "%%" is none).
int Placeholders(std::string_view t) {
  int n = 0;
  // Stopping one short keeps t[i + 1] inside the text. It is written as i + 1 < size because
  // size() - 1 would wrap round for an empty text. A single "%" at the very end is therefore not
  // counted.
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i] != '%') continue;
    if (t[i + 1] == '%') {
      // Steps over the second sign of "%%", so that "%%d" counts 0 and is not read as "%" followed
      // by "%d".
      ++i;
      continue;
    }
    // Width and flags need no parsing: in "%02d" the characters after the sign are no "%", so the
    // loop passes them and the conversion counts once.
    ++n;
  }
  return n;
}

class FestivalTexts : public TestHost {
 protected:
  // The test asserts loaded() before its first lookup, since every check below reads these tables
  // through Language.
  TextTablesHost texts;
  // Checks one text in two ways: the number of conversions must equal the number of values, and
  // filling it must log nothing and leave no "%". Called with no values, it demands a text without
  // any conversion, which is how the plain texts further down are checked.
  template <class... A>
  void ExpectFills(std::initializer_list<TextKey> path, std::string_view where, const A&... args) {
    SCOPED_TRACE(where);
    TextNode::Ptr node = Language::Instance->FindAt(path);
    // A failed ASSERT leaves only this helper, so a missing text is reported under its own name
    // and the texts after it are still checked. It also keeps a null node from being read below.
    ASSERT_TRUE(node && node->IsText());
    EXPECT_EQ(Placeholders(node->text()), static_cast<int>(sizeof...(A)));
    ClearLog();
    const std::string out = FormatText(node->text(), args...);
    EXPECT_FALSE(LogHas("FormatText")) << node->text();
    // This also rules out a "%%" that prints as a percent sign, so a text meant to show one cannot
    // be checked through this helper.
    EXPECT_EQ(out.find('%'), std::string::npos) << out;
  }
};

TEST_F(FestivalTexts, EveryFestivalTemplateTakesTheValuesItsCallerPassesInThatOrder) {
  ASSERT_TRUE(texts.loaded());
  const char* tab = "CommonActivityTab";
  // Days, hours, minutes and seconds of a remaining time.
  for (const char* key : {"ActivityOpenLab", "ChristmasTime", "CloudPurchaseTime"})
    ExpectFills({tab, key}, key, 1, 2, 3, 4);
  // The section is part of the trace name because the key ActivityOpenLab is also in the tab's
  // section, and a failure must tell the two apart.
  ExpectFills({"MergeServer", "ActivityOpenLab"}, "MergeServer.ActivityOpenLab", 0, 5, 30, 59);
  ExpectFills({"GiftSend2", "DiscountsTime"}, "DiscountsTime", 0, 1, 2, 3);
  ExpectFills({tab, "FlopTime"}, "FlopTime", 5, 4, 3);
  ExpectFills({tab, "DragonBattleWaitOpen"}, "DragonBattleWaitOpen", 1, 2, 3);
  // The wheels' count text takes (count, "") or ("", 0).
  ExpectFills({tab, "Number"}, "Number", 9, "");
  // Across the two calls each place takes a number once and a string once, so both conversions
  // must accept either kind.
  ExpectFills({tab, "Number"}, "Number, none left", "", 0);
  // Log lines: a name, a colour, a reward.
  for (const char* key : {"ServerRecord", "ServerRecord1", "ServerRecord2", "FishLog"})
    ExpectFills({tab, key}, key, "张三", "ffe199", "元宝*10");
  ExpectFills({tab, "XunbaoRecord"}, "XunbaoRecord", "李四", "1cf21c", "强化石", 3);
  // This text and the one after it share a key but not their values: the Fiesta one takes a name,
  // a fraction, a colour and a reward, the tab's one a name and two whole numbers.
  ExpectFills({"Fiesta", "ActTwoTurnRecord"}, "Fiesta.ActTwoTurnRecord", "王五", 1.5, "ffe199", "元宝x150");
  ExpectFills({tab, "ActTwoTurnRecord"}, "ActTwoTurnRecord", "王五", 3, 300);
  ExpectFills({"XunBao", "Txt"}, "XunBao.Txt", "FFDF3C", "赵六", "ff00ff", "神兵");
  // One number each.
  for (const char* key : {"BuyNum", "BuyNum2", "ChristmasTotalCount", "FishLeftTimes", "FishTimes", "FlopTips",
                          "FoodNumber", "HalloweenConsumeNum", "HalloweenLeftTimes", "HalloweenTips2", "HappyLeftNum",
                          "QixiXunbao", "RebateLeftTimes", "RedEnvelopeTwoTips2", "XunbaoNum", "XunbaoTimes",
                          "hwetreetip2"})
    ExpectFills({tab, key}, key, 7);
  ExpectFills({tab, "FishOwner"}, "FishOwner", "钓鱼王");
  ExpectFills({tab, "DragonBattleProg"}, "DragonBattleProg", "青龙队");
  ExpectFills({tab, "DragonBattleInfo1"}, "DragonBattleInfo1", "赤龙队", 500);
  ExpectFills({tab, "EggConsumeTip"}, "EggConsumeTip", 10, 20, 30);
  // The record window's line of the egg log: a player's name and what the egg gave.
  ExpectFills({"ZaDan", "ActTwoTurnDishNotesLab"}, "ZaDan.ActTwoTurnDishNotesLab", "张三", "元宝*10");
  ExpectFills({tab, "HalloweenTips1"}, "HalloweenTips1", 3, 1, 3);
  ExpectFills({tab, "LanternConsume"}, "LanternConsume", 950, 100);
  ExpectFills({tab, "LanternTitle"}, "LanternTitle", 100, 10, 500, 60, 1000, 150);
  ExpectFills({tab, "LoveBentoTips"}, "LoveBentoTips", 60, 100);
  // Both values are strings here, even the "750" that looks like a number, so the template must
  // take text in both places.
  ExpectFills({tab, "RebateTips"}, "RebateTips", "1.5倍", "750");
  ExpectFills({tab, "RedEnvelopeTwoTips"}, "RedEnvelopeTwoTips", 300, 500);
  ExpectFills({tab, "XunbaoReset"}, "XunbaoReset", 2, 3);
  for (const char* key : {"OldPrice", "NewPrice"}) ExpectFills({"MergeServer", key}, key, 88);
  ExpectFills({"SixOne", "ConsumeDesc"}, "ConsumeDesc", 100);
  ExpectFills({"SixOne", "ResidueCount"}, "ResidueCount", 4);
  ExpectFills({"SixOne", "Surplus"}, "Surplus", "ff3c3c", 0, 20);
  ExpectFills({"Yuandan", "myredPacket"}, "myredPacket", 200, 300, 2, "30", "90");
  ExpectFills({"LaBorDayLanInfo", "XunCount"}, "XunCount", 10);
  ExpectFills({"Treasure", "TreasureCount"}, "TreasureCount", 10);

  // Plain texts and lists.
  for (const char* key : {"AwardTitle", "BeforeLucky", "ChristmasTitle02", "Content", "DragonBattleChooseTeam",
                          "DragonBattleDesc", "DragonBattleInfo2", "DragonBattleNotOpen", "DragonBattleNum",
                          "DragonBattleTitle", "DragonDesc", "DragonNoLeftNum", "DragonTitle", "FishLogLink",
                          "FlopContent", "FlopTitle", "Floping", "FullService", "HappyAchieveDesc", "HappyAchieveLink",
                          "HappyAchieveTitle", "HappyChessNoLeftNum", "HappyGoTo", "HappyGoToGet", "LanternCountTips",
                          "LookOverlLucky", "LoveBentoTipsCom", "MyNumber", "NotOpen", "NotesLab", "RebateContent",
                          "RebateDayTimes", "RebateNoTime", "RebateTitle", "Rebating", "RecordLog", "RedEnvelopeTwoTips3",
                          "TanBao", "TipContentCloudPurchase", "TipTitleCloudPurchase", "XunbaoContent", "XunbaoTitle",
                          "XunbaoTotal", "hwetree_d", "hwetree_t"})
    ExpectFills({tab, key}, key);
  // Only the number of entries is held, not their wording. Adding or dropping an entry in the
  // tables fails here.
  for (const auto& [key, n] : std::vector<std::pair<const char*, size_t>>{
           {"BtnTxt", 2}, {"FishBtnTxt", 2}, {"HammerName", 3}, {"DragonBattleTeam", 2}})
    EXPECT_EQ(Language::Instance->ListAt({tab, key}).size(), n) << key;
  for (const char* view : {"CommonNewActivityView1", "CommonNewActivityView4", "CommonNewActivityView22"}) {
    // TextAt answers a path without a text with an empty string, so "not empty" is the test for
    // being there.
    EXPECT_NE(Language::Instance->TextAt({tab, "TurnTable", view, "DescTitle"}), "") << view;
    EXPECT_NE(Language::Instance->TextAt({tab, "TurnTable", view, "Title"}), "") << view;
  }
  // The tiers' tab names are keyed by their daily amounts; an amount without a text has none.
  EXPECT_NE(Language::Instance->TextAt({tab, "ContinueRechargeTab", 300}), "");
  // The last step of the path is a whole number, not a string, so the amount must be passed as an
  // int to find its entry.
  EXPECT_NE(Language::Instance->TextAt({tab, "ContinueConsumeTab", 1000}), "");
  EXPECT_EQ(Language::Instance->TextAt({tab, "ContinueRechargeTab", 301}), "");
  for (auto [section, key] : std::vector<std::pair<const char*, const char*>>{
           {"Fiesta", "MaxGradeDesc"}, {"Fiesta", "RebateContent"}, {"Fiesta", "RebateTitle"},
           {"GoldDragon", "ActTwoTurnDishNotesLab"}, {"GoldDragon", "ActTwoTurnRecordLog"}, {"Yuandan", "myFinish"},
           {"TipsText", "Title01"}, {"Common", "Cancel"}, {"Common", "Confirm"},
           {"Common", "NoEnoughGold"}, {"Common", "VIPNotEnough"}})
    ExpectFills({section, key}, key);
}

// Loading the tuning values writes into the global Config, so the fixture copies that part before
// each test and puts it back after it. Without this, later tests in the same process would run
// with the trailer period set here.
class FestivalTuning : public TestHost {
 protected:
  FestivalTuning() : saved_(Config) {}
  // The cast limits the assignment to the ConfigOther part of Config. Being in the destructor, it
  // also runs when an ASSERT has ended the test early.
  ~FestivalTuning() override { static_cast<ConfigOther&>(Config) = saved_; }
  // The argument is pasted in as raw JSON, so it must be a complete object. Every call has its own
  // folder and registry, and the folder is declared first so that it outlives the registry reading
  // from it.
  bool Load(const std::string& trailer) {
    TempAssets assets;
    assets.Write("scripts/config/config_other", R"({"GqygTiem": )" + trailer + "}");
    ModuleRegistry registry(assets.root());
    RegisterConfigOtherModule(registry);
    return static_cast<bool>(registry.Require("scripts/config/config_other"));
  }
  ConfigOther saved_;
};

TEST_F(FestivalTuning, ATrailerPeriodThatNamesNoDateIsSaidOnceWhenTheTuningValuesLoad) {
  // 2024 is a leap year, so 29 February exists and this period must pass without a word in the
  // log.
  const std::string good = R"({"begin_t": {"year": 2024, "month": 2, "day": 29, "hour": 0, "min": 0, "sec": 0},
                               "end_t": {"year": 2024, "month": 3, "day": 1, "hour": 23, "min": 59, "sec": 59}})";
  ASSERT_TRUE(Load(good));
  EXPECT_FALSE(LogHas("GqygTiem"));
  EXPECT_EQ(Config.GqygTiem.begin_t.day, 29);
  // One end is wrong in each: month 13 in begin_t, then day 0 in end_t. A check that looked at
  // only one end would miss one of them.
  for (const char* bad : {R"({"begin_t": {"year": 2024, "month": 13, "day": 1}, "end_t": {"year": 2024, "month": 1, "day": 7}})",
                          R"({"begin_t": {"year": 2024, "month": 1, "day": 1}, "end_t": {"year": 2024, "month": 1, "day": 0}})"}) {
    ClearLog();
    // The load itself must still succeed: a bad period costs the trailer its dates, not the rest
    // of the tuning values.
    ASSERT_TRUE(Load(bad));
    EXPECT_EQ(LogCount("[config_other] GqygTiem names a date-time that does not exist"), 1u) << bad;
    EXPECT_TRUE(LogHas("the festival trailer has no period"));
  }
}

}  // namespace
