// Every shipped text table loads and keeps what its readers rely on: the keys they name, the
// texts quoted to the letter, and templates with exactly the conversions their readers fill.
#include <gtest/gtest.h>

#include "base/strings.h"
#include "base/text.h"
#include "base/log.h"
#include "config/core/module_registry.h"
#include "config/text/filter_words.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "support/text_tables_host.h"

namespace {

// The conversions of a template in order, e.g. "%d%02d%s".
std::string Conversions(std::string_view t) {
  // Literal text between conversions is dropped, so "%02d:%02d" comes out as "%02d%02d". Callers
  // can then compare the kind, width and order of the values without repeating the wording.
  std::string out;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '%') continue;
    // A doubled percent sign is a literal one. Both characters are passed over, or the second
    // would look like the start of a conversion: "%%d" must yield nothing.
    if (i + 1 < t.size() && t[i + 1] == '%') { ++i; continue; }
    // j moves over the width digits to the conversion letter. For "%02d" at i = 0 it stops at 3,
    // and the four characters from i to j are copied.
    size_t j = i + 1;
    while (j < t.size() && (t[j] == '0' || (t[j] >= '1' && t[j] <= '9'))) ++j;
    // A percent sign followed by anything but d or s, or standing at the end, adds nothing, so a
    // text holding "20%，" counts as free of conversions. The bounds check covers a text that ends
    // in the middle of a conversion.
    if (j < t.size() && (t[j] == 'd' || t[j] == 's')) {
      out.append(t.substr(i, j + 1 - i));
      // Leaves i on the letter; the loop's own increment then steps past it.
      i = j;
    }
  }
  return out;
}

// Loads the text tables once for the whole suite instead of once per test. The tests share that
// one host, so they should only read from it. L() reaches the texts through the global
// Language::Instance and not through host_, so it may be used only while the suite is set up.
class ShippedText : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { host_ = new TextTablesHost(); }
  static void TearDownTestSuite() {
    delete host_;
    // The suite can be set up again in the same process, for instance with --gtest_repeat, so the
    // pointer must not keep pointing at the deleted host.
    host_ = nullptr;
  }
  static TextTablesHost* host_;
  const Language& L() const { return *Language::Instance; }
};
TextTablesHost* ShippedText::host_ = nullptr;

TEST_F(ShippedText, EveryModuleLoads) {
  EXPECT_TRUE(host_->loaded());
  std::vector<std::string> modules = ShippedTextModules();
  // The seven fixed modules and the server sections.
  // The seven fixed modules and the forty-one server sections.
  EXPECT_EQ(modules.size(), 7u + 41u);
  // Ties the list of modules to the predicate: a name added to one and unknown to the other fails
  // here.
  for (const std::string& m : modules) EXPECT_TRUE(IsTextModule(m)) << m;
}

TEST_F(ShippedText, CommonHasEveryKey) {
  const char* keys[] = {
      "ActivityOpenLab", "AgeTipsDesc", "AgeTipsTitle", "AlreadyTopLv", "BeidongSkillNotPerform", "BindCoin",
      "BtnRechargeText", "Cancel", "CanNotFly", "Capacity", "Capacity2", "Cell_Lock_Tip", "ChangeCamp", "ChangeProf",
      "ChangeProfSuccess", "ChongXinShuRu", "ChuanSongDian", "ClickGoon", "Confirm", "DangerArea", "Disconnect",
      "Disconnect2", "EnoughCost", "FirstChargeRich1", "FirstChargeRich2", "Free", "FubenTopTitle", "FunMergeDayLimit",
      "FunOpenDayLimit", "FunOpenRoleCircleAndLevelLimit", "FunOpenRoleCircleLimit", "FunOpenRoleLevelLimit",
      "FunOpenTip", "GameName", "Gathering", "GetAwardByDay", "Gold", "HasInGuild", "HasNoCount", "IllegalContent",
      "InputGoldNum", "IsEndGame", "Ji", "Jie", "JoinEventActLevelLimit", "LeftFirstCharge", "LingQuJiangLi",
      "LockServer", "LoginRoleLvLab", "LoginRoleLvLab2", "LowHpToPerform", "Man", "MapLoading", "MapLoading2",
      "MaxGrade", "MaxGradeText", "MaxLevel", "MaxValue", "MemberCard", "MinValue", "MysteryMen", "No", "NoActivate",
      "NoEnoughCai", "NoEnoughGold", "NoPost", "NoRewardTips", "NotBagRoom", "NotMarry", "NotOpenTips",
      "OnCrossServerTip", "PleaseJoinCamp", "PleaseJoinGuild", "ProfDif", "ProfName", "QuickUppLevel",
      "RechargeAlertText", "RedCost", "ResLoading", "ResLoadingFail", "RoleNameExist", "RoleNameInFilter", "SaftArea",
      "SayLimit", "SexName", "Shen", "SkillCD", "StartHangup", "Stuff", "SwitchWashAttrTips", "SysNoOpenTips",
      "TestServer",
      "TodayFullBuyTimes", "TreasureNotEnough", "Txt_qxb", "Txt_wbz", "Up", "UppGradeText", "UppLevelText",
      "UseLevelLimit", "VIP_POWER_LIMIT", "VIPNotEnough", "Wan", "WEIDACHENG", "WoYaoChongZhi",
      "XinshouModeChangeTips", "Yi", "YiJianLingQu", "YiLingQu"};
  // Pins the length of the list above, so that a key dropped or added by accident stops the build.
  // It has to change together with the size checked at the end of the test.
  static_assert(std::size(keys) == 109);
  for (const char* k : keys) {
    auto e = L().Get("Common", k);
    // Has to be an ASSERT, since the next line dereferences e.
    ASSERT_NE(e, nullptr) << k;
    // Only plain texts are checked for content. Entries of another form, such as the GameName list
    // or the MemberCard number, pass here by being present.
    EXPECT_TRUE(e->IsText() ? !e->text().empty() : true) << k;
  }
  // Together with the loop this works in both directions: each listed key is found, and a group of
  // the same size as the list has no room for an unlisted one. A new key in the table therefore
  // needs a new line above and both counts raised.
  EXPECT_EQ(L().FindAt({"Common"})->Size(), 109u);
}

TEST_F(ShippedText, QuotedTextsAreExact) {
  struct Case {
    const char* group;
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {"Common", "NoPost", "虚位以待"},
      {"Common", "Man", "满"},
      {"Common", "ResLoading", "正在下载文件："},
      {"Common", "ResLoadingFail", "读取文件出错！"},
      {"Common", "ClickGoon", "请点击继续"},
      {"Common", "Free", "免费"},
      {"Common", "IsEndGame", "是否退出游戏"},
      {"Common", "CanNotFly", "当前状态不能传送"},
      {"Common", "PleaseJoinGuild", "请先加入帮会！"},
      {"Common", "LeftFirstCharge", "%02d:%02d"},
      {"Common", "NotBagRoom", "背包空间不足"},
      {"MartialConvention", "MatchEndTips", "已结束"},
      {"MartialConvention", "ServerName", "Rennick%d服"},
      {"MartialConvention", "OpenTime", "%d日%d时"},
      {"MartialConvention", "MatchTime", "比赛时间：{wordcolor;36FF00;今日%d点-%d点%d分}"},
      {"MartialConvention", "WaitTime", "等待倒计时：%s"},
      {"MartialConvention", "NoOpenToday", "今日不开启"},
      {"MartialConvention", "WaitTips", "等待玩家匹配中，倒计时结束若对手未匹配则判负"},
      {"MartialConvention", "RewardTips", "(奖励将在周五晚21.30结算，奖励统一邮件发放)"},
  };
  // Text returns the template unfilled, so conversions and colour markup are compared as they
  // stand. A full-width colon swapped for a plain one is a failure too.
  for (const Case& c : cases) EXPECT_EQ(L().Text(c.group, c.key), c.text) << c.group << "." << c.key;
  using V = std::vector<std::string>;
  // Comparing whole vectors checks length and order along with the wording. Order matters for
  // lists read by position: in RankNameList 冠军 has to come first and 三十二强 last.
  EXPECT_EQ(L().List("MartialConvention", "TabbarGroup"), (V{"武道大会", "武道商店"}));
  EXPECT_EQ(L().List("MartialConvention", "RoundTips"), (V{"32进16", "16进8", "8进4", "4进2", "2进1"}));
  EXPECT_EQ(L().List("MartialConvention", "RankNameList"), (V{"冠军", "亚军", "四强", "八强", "十六强", "三十二强"}));
  // The eight texts quoted above and these three lists make up the 11 entries, so an entry added
  // to the group shows up here.
  EXPECT_EQ(L().FindAt({"MartialConvention"})->Size(), 11u);
  EXPECT_EQ(SystemNotice::Instance->Title(), "更新公告");
  // The notice must span more than one line.
  EXPECT_NE(SystemNotice::Instance->Content().find('\n'), std::string::npos);
}

TEST_F(ShippedText, TemplatesHoldTheConversionsTheirReadersFill) {
  struct Case {
    const char* group;
    const char* key;
    const char* conversions;
  };
  // The third column is what Conversions returns, all conversions joined in order. "%d%d" thus
  // stands for two numbers anywhere in the text, and "" for a text that takes no value. Since
  // width and letter are compared as well, "%d" changed to "%02d" or "%s" fails just as a missing
  // value does.
  const Case cases[] = {
      {"Common", "MinValue", "%d"},
      {"Common", "LeftFirstCharge", "%02d%02d"},
      {"Common", "MapLoading", "%s"},
      {"Common", "VIP_POWER_LIMIT", "%d"},
      {"Common", "ChangeCamp", "%s"},
      {"Common", "ChangeProf", "%s"},
      {"Common", "ChangeProfSuccess", "%s%s%s"},
      {"Common", "JoinEventActLevelLimit", "%d"},
      {"Common", "FunOpenRoleLevelLimit", "%d"},
      {"Common", "FunOpenRoleCircleLimit", "%d"},
      {"Common", "FunOpenRoleCircleAndLevelLimit", "%d%d"},
      {"Common", "FunOpenDayLimit", "%d"},
      {"Common", "FunMergeDayLimit", "%d"},
      {"Common", "ActivityOpenLab", "%d%d%d%d"},
      {"Common", "EnoughCost", "%d"},
      {"Common", "RedCost", "%d"},
      {"Common", "LoginRoleLvLab", "%d"},
      {"Common", "LoginRoleLvLab2", "%s%d"},
      {"Common", "GetAwardByDay", "%d"},
      {"Mainui", "IconClickTips", "%d"},
      {"MartialConvention", "MatchTime", "%d%d%d"},
      // The boss area conditions, each with its number (the day's recharge: the sum, then the need).
      {"Boss", "RoleLevelLimit", "%d"},
      {"Boss", "MaxLevelLimit", "%d"},
      {"Boss", "EquipStar", "%d"},
      {"Boss", "OfficialPosLv", "%d"},
      {"Boss", "VipLevel", "%d"},
      {"Boss", "WingLevel", "%d"},
      {"Boss", "BHSuitLv", "%d"},
      {"Boss", "XWSuitLv", "%d"},
      {"Boss", "DailyRecharge", "%d%d"},
      {"Boss", "cannotEnter", "%d"},
      // The festival target pages.
      {"OpenServiceAcitivity", "ActTotalChargeCountLab", "%d"},
      {"OpenServiceAcitivity", "ActTotalChargeNeedCountLab", "%d"},
      {"OpenServiceAcitivity", "ActivityNeedConsume", "%d"},
      {"OpenServiceAcitivity", "ActivityNeedRecharge", "%d"},
      {"CommonActivityTab", "DailyRecharge", "%d"},
      {"CommonActivityTab", "ChargeProg", "%d"},
      {"CommonActivityTab", "ChargeTips1", "%d"},
      {"CommonActivityTab", "ChargeTips2", "%d"},
      {"CommonActivityTab", "BlessGetTimes", "%d"},
      {"CommonActivityTab", "BlessRechargeNum", "%d"},
      {"CommonActivityTab", "NoBlessTime", ""},
      {"CommonActivityTab", "TotalRechargeTips", "%d"},
      {"CommonActivityTab", "ContinueLoginNeedCount", "%d"},
      {"CommonActivityTab", "TotalConsumeTips", "%d"},
      {"Fiesta", "ActTotalConsumeCountLab", "%d"},
      {"Fiesta", "ActTotalConsumeNeedCountLab", "%d"},
      {"GoldFeastTwoAct", "ReceiveCount", "%d"},
      {"CarnivalCelebration", "TodayOnlineTime", "%d%d%d"},
      // The rankings and the treasure competition.
      {"OpenServiceAcitivity", "ConsumeRankUserName", ""},
      {"CommonActivityTab", "PresentExpend", "%d"},
      {"GiftSend", "RankHint", "%d"},
      {"GiftSend", "RechargeRankHint", "%d"},
      {"GiftSend", "Rankingfour", ""},
      {"IntegralAct", "RankFirstName", "%s"},
      {"IntegralAct", "RankHaveIntegralNum", "%d"},
      {"RankingList", "MyRanking", ""},
      {"OpenLink", "Pay", ""},
      {"ChargeEveryDay", "ContinueCharge", "%d"},
      {"ChargeEveryDay", "Money", "%d"},
      // The fireworks pages, the ceremony's and the river lamp's rankings.
      {"CommonActivityTab", "FireworksNum", "%d%d"},
      {"CommonActivityTab", "FireworksCeremonyTips", ""},
      {"CommonActivityTab", "CheckFireworksRank", ""},
      {"CommonActivityTab", "chyhb", ""},
      {"CommonActivityTab", "fhdcsT", ""},
      {"CommonActivityTab", "ranktj", "%d"},
      {"Yuandan", "myBuyCount", ""},
      {"Yuandan", "fireWorkRankIndex", "%d"},
      {"Yuandan", "fireWorkRankLimit", "%d"},
  };
  for (const Case& c : cases) {
    auto e = L().Get(c.group, c.key);
    // e may be null when the group or key is absent, so it is tested before IsText is called, and
    // the ASSERT ends the test before the text is read.
    ASSERT_TRUE(e && e->IsText()) << c.group << "." << c.key;
    EXPECT_EQ(Conversions(e->text()), c.conversions) << c.group << "." << c.key;
  }
  // The competition texts by host view and page type: the row tips and the target title.
  for (const char* type : {"JingJi_sp", "JingJi_sp_tz", "JingJi_mj", "JingJi_mj_tz"}) {
    // Four types with three keys each give twelve lookups. ReChargeMaterials2 is the one of the
    // three that must take no value.
    const struct {
      const char* key;
      const char* conversions;
    } keys[] = {{"ReChargeMaterials", "%d"}, {"ReChargeMaterials2", ""}, {"HappyBuyConsumeGiftTitle", "%d"}};
    for (const auto& k : keys) {
      // These texts lie five levels deep, so they are found by a full path instead of the group
      // and key pair used above. The assertion guards the e->text() that follows.
      auto e = L().FindAt({"CommonActivityTab", "sbjjxh", "CommonNewActivityView27", type, k.key});
      ASSERT_TRUE(e && e->IsText()) << type << "." << k.key;
      EXPECT_EQ(Conversions(e->text()), k.conversions) << type << "." << k.key;
    }
  }
  // Plain texts that readers show as they are hold no conversion at all.
  for (const char* k : {"NoPost", "MaxValue", "MaxGrade", "MaxLevel", "LowHpToPerform", "IllegalContent", "IsEndGame"})
    EXPECT_EQ(Conversions(L().Text("Common", k)), "") << k;
}

// The festival pages' texts and lists: each key their pages read, with the values they fill in
// order ("%s" for a colour text, "%d" for numbers); every entry of a list carries the same ones.
TEST_F(ShippedText, FestivalPageTextsCarryTheirValues) {
  struct Case {
    const char* group;
    const char* key;
    const char* conversions;
  };
  // Order counts here: "%s%d%d" expects the colour first and then two numbers, so a reworded text
  // that moves the colour behind a number no longer matches.
  const Case texts[] = {
      {"CommonActivityTab", "HuaShenCurLevel", "%d"},
      {"CommonActivityTab", "babyzizhiLevel", "%d"},
      {"CommonActivityTab", "HuaShenTargetLvl", "%d"},
      {"CommonActivityTab", "babyzizhiMbLevel", "%d"},
      {"CommonActivityTab", "CharmPoint", "%d"},
      {"CommonActivityTab", "XunbaoTimes1", "%d"},
      {"CommonActivityTab", "babyhjSkillAll", "%d"},
      {"CommonActivityTab", "babyhjSkill", "%d"},
      {"CommonActivityTab", "CharmReward", ""},
      {"CommonActivityTab", "HappyGoTo", ""},
      {"CommonActivityTab", "HappyFinish", ""},
      {"CommonActivityTab", "DailyTaskTips", ""},
      {"CommonActivityTab", "HappyAchieveTips", ""},
      {"CommonActivityTab", "DailyTask", ""},
      {"CommonActivityTab", "HappyAchieveProg", "%d%d"},
      {"CommonActivityTab", "TaskDesc", "%s%d%d%d%d"},
      {"CommonActivityTab", "MyBossExchangeCount", "%d"},
      {"CommonActivityTab", "MyYunJinCount", "%d"},
      {"CommonActivityTab", "MyLanternCount", "%d"},
      {"CommonActivityTab", "ShopConsume", "%d"},
      {"CommonActivityTab", "LimitBuy", "%d%d"},
      {"CommonActivityTab", "levelCountTwo2", "%d%d"},
      {"CommonActivityTab", "levelCountTwo3", "%d%d"},
      {"CommonActivityTab", "HasRefreshCount", "%d"},
      {"CommonActivityTab", "GiveFlowerTips", "%d%d"},
      {"CommonActivityTab", "GiveFlowerTipsCom", ""},
      {"CommonActivityTab", "GiftOldPrice", "%d"},
      {"CommonActivityTab", "GiftNewPrice", "%d"},
      {"CommonActivityTab", "XuehuaCount", "%d%d"},
      {"CommonActivityTab", "XuehuaPro", "%d%d"},
      {"CommonActivityTab", "XuehuaProTips", ""},
      {"CommonActivityTab", "RuneMonsterTips", "%d%d"},
      {"CommonActivityTab", "RuneMonsterTips2", "%d"},
      {"CommonActivityTab", "RuneMonsterNoTimes", ""},
      {"CommonActivityTab", "RuneMonsterNoMons", ""},
      {"CommonActivityTab", "MonsterNotGoto", ""},
      {"CommonActivityTab", "consumesTip", "%d%s%s%d%d"},
      {"CommonActivityTab", "SlmbDes1", "%d"},
      {"CommonActivityTab", "SlmbDes2", "%s%d%d"},
      {"CommonActivityTab", "SlmbDes3", "%d"},
      {"CommonActivityTab", "gqygdes", ""},
      {"CommonActivityTab", "qwtip", ""},
      {"CommonActivityTab", "ThankMotherTips1", "%d%d"},
      {"CommonActivityTab", "ThankMotherTips1Com", ""},
      {"CommonActivityTab", "ThankMotherTips2", "%d%d"},
      {"CommonActivityTab", "ThankMotherTips2Com", ""},
      {"CommonActivityTab", "LanternConsume", "%d%d"},
      {"CommonActivityTab", "LanternTitle1", "%d%d%d%d%d%d"},
      {"CommonActivityTab", "LanternCountTips", ""},
      {"CommonActivityTab", "AwardTitle", ""},
      {"MergeServer", "ActivityOpenLab", "%d%d%d%d"},
      {"MergeServer", "NewPrice", "%d"},
      {"MergeServer", "levelCount", "%d"},
      {"MergeServer", "levelCount0", ""},
      {"MergeServer", "DustNum", "%d"},
      {"MergeServer", "DustNum1", "%d%d"},
      {"MergeServer", "DustNum2", "%d"},
      {"SevenChallenge", "Consume", "%s%d%d"},
      {"GiftSend2", "DiscountsTime", "%d%d%d%d"},
      {"OTActivity", "limitRefreshTip", "%d"},
      {"Richtext", "Enough", "%d%d"},
      {"Richtext", "NotEnough", "%d%d"},
      {"LaBorDayLanInfo", "MoneyTreeNotGoto", ""},
      {"Map", "TransmitFail", ""},
      {"BeGodCloth", "leftTime", ""},
      {"BrightFire", "TipsTitle", ""},
      {"CelebrateLantern", "ActTotalChargeNeedCountLab", "%d"},
      {"CelebrateLantern", "MidAutumnDesc", ""},
      {"CelebrateLantern", "MidAutumnTytle", ""},
      {"CelebrateLantern", "XunBaoTime", "%d%d%d%d"},
  };
  for (const Case& c : texts) {
    auto e = L().Get(c.group, c.key);
    ASSERT_TRUE(e && e->IsText()) << c.group << "." << c.key;
    EXPECT_EQ(Conversions(e->text()), c.conversions) << c.group << "." << c.key;
  }
  // Lists by aim position or tab: at least the entries their pages index.
  struct List {
    std::vector<std::string> path;
    // A lower bound and not an exact size: a list may grow, but must not become shorter than the
    // positions its page reads.
    size_t least;
    // Null and "" mean different things: null skips the comparison, while "" demands that no entry
    // holds a conversion.
    const char* conversions;  // null: the entries' values differ (an aim name holds its target or not)
  };
  const List lists[] = {
      {{"CommonActivityTab", "ActivityAmis"}, 2, nullptr},
      {{"CommonActivityTab", "HuaShenTask"}, 2, "%s%d%d"},
      {{"CommonActivityTab", "HappyConsume"}, 3, "%s%d%d"},
      {{"CommonActivityTab", "Deliverys"}, 2, ""},
      {{"CommonActivityTab", "HuaShenDeliverys"}, 2, ""},
      {{"CommonActivityTab", "HappyDeliverys"}, 3, ""},
      {{"CommonActivityTab", "TeacherDayTask", "CommonNewActivityView23"}, 2, "%d"},
      {{"CommonActivityTab", "BtnTxt"}, 2, ""},
      {{"BeGodCloth", "TabName"}, 5, nullptr},
      {{"CelebrateLantern", "TabGroup"}, 7, ""},
      {{"CelebrateLantern", "ActivTips"}, 7, nullptr},
  };
  for (const List& l : lists) {
    // Looks up the first key from the root and then goes down one child per remaining key, so
    // paths of two and three keys share this code. The loop stops as soon as a step finds nothing,
    // and the null n is reported by the assertion below.
    TextNode::Ptr n = L().FindAt({l.path[0]});
    for (size_t i = 1; n && i < l.path.size(); ++i) n = n->Child(l.path[i]);
    ASSERT_TRUE(n && n->IsMap()) << l.path.back();
    // The size is checked first because the loop over the items would pass without a single check
    // on an empty list.
    ASSERT_GE(n->Count(), l.least) << l.path.back();
    size_t i = 0;
    for (const TextNode::Ptr& e : n->Items()) {
      // Raised before the first message, so failures name entries by positions counted from 1.
      ++i;
      ASSERT_TRUE(e && e->IsText()) << l.path.back() << "[" << i << "]";
      if (l.conversions) EXPECT_EQ(Conversions(e->text()), l.conversions) << l.path.back() << "[" << i << "]";
    }
  }
  // This list was given null above because its entries differ. Here each name may hold one number
  // or none, but nothing else.
  for (const std::string& name : L().List("CommonActivityTab", "ActivityAmis"))
    EXPECT_TRUE(Conversions(name).empty() || Conversions(name) == "%d") << name;
  EXPECT_FALSE(L().Text("CommonActivityTab", "DailyTaskDelivery").empty());
}

TEST_F(ShippedText, CommonEntriesWithAForm) {
  // The group gives MinValue twice; the later one, the template, holds.
  EXPECT_EQ(L().Format("Common", "MinValue", 5), "{wordcolor;ff2828;最少为5}");
  EXPECT_NE(L().Text("Common", "MaxValue").find("{wordcolor;ff2828;"), std::string::npos);
  for (const char* k : {"MaxGrade", "MaxLevel"}) {
    const std::string text = L().Text("Common", k);
    // chars holds views and not copies, so the string they point into is kept in a local that
    // outlives them.
    std::vector<std::string_view> chars = Utf8Chars(text);
    ASSERT_EQ(chars.size(), 3u) << k;
    // The middle character must be the ideographic space, U+3000, which sets the two outer
    // characters apart. It takes three bytes in UTF-8, so the text is split into characters first;
    // text[1] would be a byte inside the first one. The size check above makes chars[1] valid.
    EXPECT_EQ(Utf8CodePoint(chars[1]), 0x3000u) << k;
  }
  // This percent sign stands single because the text is shown as it is and not passed through
  // Format, where a literal percent sign is written double.
  EXPECT_NE(L().Text("Common", "LowHpToPerform").find("20%，"), std::string::npos);
  // Both numbers are padded to two digits, so 5 and 7 do not come out as 5:7.
  EXPECT_EQ(L().Format("Common", "LeftFirstCharge", 5, 7), "05:07");
  EXPECT_EQ(L().IntAt({"Common", "MemberCard"}), 200);
  EXPECT_EQ(L().Count("Common", "GameName"), 2u);
  EXPECT_EQ(L().Count("Common", "ProfName"), 3u);
  EXPECT_EQ(L().Count("Common", "SexName"), 2u);
  EXPECT_GE(L().Count("Common", "FubenTopTitle"), 1u);
}

TEST_F(ShippedText, ListsWithDefaultsAndFarIndexes) {
  // Channel names by channel id: private chat at 0 and the far entry at 10000 are there but not
  // counted.
  EXPECT_FALSE(L().TextAt({"Chat", "Channel", 10000}).empty());
  EXPECT_FALSE(L().TextAt({"Chat", "Channel", 0}).empty());
  // Size takes in each entry while Count leaves out the two outside the run from 1, hence the
  // difference of 2. Code that loops up to Count will not meet them and has to ask for them by
  // index.
  EXPECT_EQ(L().Count("Chat", "Channel"), L().FindAt({"Chat", "Channel"})->Size() - 2);
  for (const char* k : {"TitleName", "Quality"}) {
    EXPECT_FALSE(L().TextAt({"BossIllustrated", k, 0}).empty()) << k;
    // Only the default at 0 lies outside the run here, so the two numbers differ by 1.
    EXPECT_EQ(L().CountAt({"BossIllustrated", k}), L().FindAt({"BossIllustrated", k})->Size() - 1) << k;
  }
  // A path may mix numbers and names; a number is an index in a list, a name a key in a group.
  EXPECT_FALSE(L().TextAt({"BossIllustrated", "SuitTips", 1, "suit", "no_enough"}).empty());
  EXPECT_GE(L().Count("Chat", "Phrase"), 1u);
  EXPECT_GE(L().Count("FeiShengInfo", "JingJieNames"), 1u);
  EXPECT_EQ(L().IntAt({"MountOffSize", 2, 2}), 18);
  // EquipTypeName: a type's own text, or a list by kind.
  EXPECT_FALSE(L().Text("EquipTypeName", 1).empty());
  // Type 101 holds a list of two where type 1 holds a text, so a reader has to find out which form
  // it has before using it.
  EXPECT_EQ(L().Count("EquipTypeName", 101), 2u);
  // The texts of this group sit under the numbers 1 to 4, and asking for a count under the string
  // "1" gives 0 and not an error.
  EXPECT_EQ(L().Count("Push", "1"), 0u);
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(L().Text("Push", i).empty()) << i;
}

TEST_F(ShippedText, KeysNamedByTheFeaturesExist) {
  struct Case {
    const char* group;
    const char* key;
  };
  const Case cases[] = {
      {"Chat", "NilContent"}, {"Chat", "DefaultRandomContent"}, {"Chat", "Language1"}, {"Chat", "Language2"},
      {"Chat", "Language3"}, {"Chat", "CreatePrivateSucess"}, {"Chat", "SendFail"}, {"Chat", "FaceText"},
      {"CoolChat", "EmojiUnActiveTip"}, {"Mainui", "IconClickTips"}, {"Login", "IdErro"}, {"Tip", "ProfErr"},
      {"Tip", "SkillBook"}, {"Fuben", "PerseonBossTips"}, {"RankingList", "MyRanking"}, {"Bag", "TaskDesc1"},
      {"Bag", "TaskDesc2"}, {"Activity", "IsDouble"}, {"Activity", "IsNotDouble"}, {"Activity", "IsBuyInSure"},
      {"Activity", "IsNotBuyInSure"}, {"Guild", "GuildDonateTips1"}, {"Liveness", "ExpCmd1"},
      {"Collection", "GragonSoulJob1"},
  };
  // Keys are matched letter by letter, so spellings such as PerseonBossTips or GragonSoulJob1 have
  // to stay the same in the table, in the code that reads them and here. An entry that is there
  // but empty fails as well.
  for (const Case& c : cases) EXPECT_FALSE(L().Text(c.group, c.key).empty()) << c.group << "." << c.key;
  EXPECT_FALSE(L().TextAt({"Task", "TpyeImgList", 3}).empty());
  EXPECT_FALSE(L().TextAt({"CommonRecycle", 1, "Recycle4"}).empty());
  EXPECT_EQ(L().TextAt({"OTActivity", "act_gz", "OpenServiceAcitivityView", 1, 1}), "活动规则");
}

TEST_F(ShippedText, ItemTables) {
  const ItemDesc& d = *ItemDesc::Instance;
  const ItemGetWay& g = *ItemGetWay::Instance;
  // Record whether the loop has met each kind of entry. Without them the test would pass on a
  // table that has no such entries, with the checks inside the branches left unrun.
  bool has_profession_list = false, has_percent = false;
  d.root()->ForEachIndex([&](int64_t id, const TextNode::Ptr& e) {
    EXPECT_GE(id, 1);
    if (e->IsMap()) {
      has_profession_list = true;
      // A description given as a list needs one text per profession, which ProfName sets at three.
      EXPECT_EQ(e->Count(), L().Count("Common", "ProfName")) << id;
      // Professions 1 and 2 must get different texts, which shows that the second argument really
      // selects. Without a profession the first text is used.
      EXPECT_NE(d.Desc(id, 2), d.Desc(id, 1)) << id;
      EXPECT_EQ(d.Desc(id, std::nullopt), d.Desc(id, 1)) << id;
    } else {
      // Inside the lambda a failed ASSERT returns from this one call only; the walk goes on with
      // the next id.
      ASSERT_TRUE(e->IsText()) << id;
      if (e->text().find('%') != std::string::npos) {
        has_percent = true;
        // A percent sign in a description is ordinary text: Desc must hand it back unchanged and
        // not treat it as a template.
        EXPECT_EQ(d.Desc(id, 1), e->text());
      }
    }
  });
  EXPECT_TRUE(has_profession_list);
  EXPECT_TRUE(has_percent);
  g.root()->ForEachIndex([&](int64_t id, const TextNode::Ptr& e) {
    // The two spaces after the bracket are part of the prefix and are compared too.
    EXPECT_TRUE(StartsWith(e->text(), "[获取途径]  ")) << id;
  });
  // An id without an entry gives this fixed text and not an empty string.
  EXPECT_EQ(g.GetWay(999999), "空！！");
}

TEST_F(ShippedText, ErrorTexts) {
  const ErrorInfo& e = *ErrorInfo::Instance;
  struct Case {
    int64_t number;
    const char* text;
  };
  const Case cases[] = {{110, "背包空间不足"}, {119, "物品冷却中"}, {131, "二级锁未解开"}, {10000, "申请仙盟成功"},
                        {10700, "暂无用"}, {10702, "坐骑强化失败"}, {11962, "土豪金未激活"}};
  for (const Case& c : cases) EXPECT_EQ(e.Text(c.number), c.text) << c.number;
  // The same message is kept in two tables, and this makes sure that they are changed together.
  EXPECT_EQ(e.Text(110), L().Text("Common", "NotBagRoom"));
  struct Block {
    int64_t first, last;
  };
  // Both ends belong to a block, so 100 to 139 stands for forty numbers, and a gap inside a block
  // fails with the number that is missing. Numbers between the blocks are not required to exist.
  for (Block b : {Block{100, 139}, Block{200, 203}, Block{400, 403}, Block{10000, 10006}, Block{10500, 10501},
                  Block{10600, 10621}, Block{10700, 10721}})
    for (int64_t n = b.first; n <= b.last; ++n) EXPECT_FALSE(e.Text(n).empty()) << n;
  int64_t last = 0;
  e.root()->ForEachIndex([&](int64_t n, const TextNode::Ptr& t) {
    // Holds the number visited last. The comparison with 11962 after the walk relies on
    // ForEachIndex going upwards, and fails when a row with a higher number is added.
    last = n;
    EXPECT_GE(n, 100);
    EXPECT_TRUE(t->IsText() && !t->text().empty()) << n;
    // Error texts are looked up by number alone, with no values to fill in, so a conversion would
    // reach the player as raw text.
    EXPECT_EQ(Conversions(t->text()), "") << n;
  });
  EXPECT_EQ(last, 11962);
  // Every row is keyed by its number.
  e.root()->ForEachName([&](const std::string& k, const TextNode::Ptr&) { ADD_FAILURE() << "row not numbered: " << k; });
}

TEST_F(ShippedText, ServerSections) {
  const Lang& l = *Lang::Instance;
  for (const char* s : {"Buff", "FubenName", "GuildLang", "MailTitle", "MapTips", "MiscConfig", "NewZoneActivity",
                        "NoticeStr", "SceneName", "Skill", "Store", "XiaoMiShu", "Item", "MailDesc", "Script",
                        "EntityName"})
    EXPECT_TRUE(l.HasSection(s)) << s;
  // The module Guild defines GuildLang; there is no section Guild.
  EXPECT_FALSE(l.HasSection("Guild"));
  EXPECT_EQ(l.FindAt({"MailTitle"})->Count(), 11u);
  EXPECT_EQ(l.MailTitle(7), "合服活动");
  EXPECT_EQ(l.MailTitle(8), "新功能预告");
  EXPECT_FALSE(l.TextAt({"MailDesc", 10}).empty());
  EXPECT_FALSE(l.TextAt({"MailDesc", 11}).empty());
  // The fragments of this notice are numbered from 30 and not from 1. Collecting the keys shows
  // that the walk reaches such a run and visits it in ascending order.
  std::vector<int64_t> fragments;
  l.FindAt({"NoticeStr", "n082"})->ForEachIndex([&](int64_t k, const TextNode::Ptr&) { fragments.push_back(k); });
  EXPECT_EQ(fragments, (std::vector<int64_t>{30, 31, 32, 33}));
  EXPECT_EQ(l.FindAt({"Buff"})->Size(), 90u);
  size_t coloured = 0;
  l.FindAt({"Buff"})->ForEachName([&](const std::string&, const TextNode::Ptr& t) {
    if (StartsWith(t->text(), "<(c0xFFfec157)")) ++coloured;
  });
  // Of the 90 entries 84 open with the colour tag. The exact number makes the test notice a tag
  // that is lost as well as one that is added.
  EXPECT_EQ(coloured, 84u);
  EXPECT_EQ(l.FindAt({"MapTips"})->Size(), 17u);
  EXPECT_EQ(l.FindAt({"NewZoneActivity"})->Size(), 56u);
  EXPECT_EQ(l.FindAt({"Store"})->Size(), 11u);
  EXPECT_EQ(l.FindAt({"XiaoMiShu"})->Size(), 132u);
  for (int i = 101; i <= 108; ++i) {
    // The key is the prefix with the number joined on, so 101 looks up a00101. Each of these eight
    // scene names must show its level.
    std::string name = l.Text("SceneName", Str("a00", i));
    EXPECT_NE(name.find("(LV."), std::string::npos) << i;
  }
  // The names run without a gap from u1 to u15 and, below, from v1 to v10.
  for (int i = 1; i <= 15; ++i) EXPECT_FALSE(l.Text("Item", Str("u", i)).empty()) << i;
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(l.Text("Item", Str("v", i)).empty()) << i;
  EXPECT_FALSE(l.Text("Script", "EquipRecyName001").empty());
  EXPECT_FALSE(l.Text("Script", "EquipRecyName002").empty());
}

TEST_F(ShippedText, WordLists) {
  const TextTables& t = host_->tables();
  // Both lists are dereferenced below, so a missing one has to end the test here.
  ASSERT_TRUE(t.config_chatfilter_list && t.config_usernamefilter_list);
  for (const auto* list : {t.config_chatfilter_list.get(), t.config_usernamefilter_list.get()}) {
    EXPECT_GT(list->size(), 0u);
    for (const std::string& e : list->entries()) {
      EXPECT_FALSE(e.empty());
      // find_first_of looks for single bytes. The ideographic space is three bytes long and would
      // match any character sharing one of them, so it gets its own search for the whole sequence
      // on the next line.
      EXPECT_EQ(e.find_first_of(" \t\n"), std::string::npos) << e;
      EXPECT_EQ(e.find("\u3000"), std::string::npos) << e;
    }
  }
  const auto& chat = t.config_chatfilter_list->entries();
  // Compares whole entries with the letter case as written, so a word that is merely part of a
  // longer entry does not count.
  auto has = [&](std::string_view w) { return std::find(chat.begin(), chat.end(), w) != chat.end(); };
  EXPECT_TRUE(has("*"));
  // Latin words stand in each banned letter case.
  EXPECT_TRUE(has("fuck") && has("FUCK") && has("Fuck"));
}

}  // namespace

namespace {

TEST(ShippedTextThroughRegistry, EveryModuleIsRecordedAsLoaded) {
  // Capture starts before the registry and the tables are built, so that messages from their
  // construction are covered by the check for "failed" as well.
  logging::StartCapture();
  ModuleRegistry registry;
  TextTables tables;
  // The call takes no arguments, yet its result is read back from the local registry and from
  // Lang::Instance. Both locals must therefore exist before it runs and stay alive until the last
  // check.
  EXPECT_TRUE(LoadAllTextModules());
  for (const std::string& m : ShippedTextModules()) EXPECT_TRUE(registry.IsLoaded(m)) << m;
  EXPECT_EQ(Lang::Instance->MailTitle(7), "合服活动");
  EXPECT_FALSE(logging::CapturedContains("failed"));
  logging::StopCapture();
}

}  // namespace
