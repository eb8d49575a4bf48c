// Reminders on the icon bar: red dots and effects by area, the second effect's rules, the
// groups with targets of their own, and the day's first-click marks from the server's mask.
#include <gtest/gtest.h>

#include "config/core/config_global.h"
#include "game/common/res_path.h"
#include "iconbar_host.h"
#include "platform/host/animate_sprite.h"
#include "game/be_god_cloth/be_god_cloth_ctrl.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "config/server/dmkj_table.h"
#include "game/explore/explore_ctrl.h"
#include "game/legend_road/legend_road_ctrl.h"
#include "platform/scene/widgets.h"
#include "protocol/explore_msg.h"
#include "support/scoped_table.h"
#include "protocol/charge_msg.h"

namespace {

// Turns a null sprite into "none", so a missing effect fails as a readable name mismatch instead
// of a crash.
std::string EffectOf(AnimateSprite* s) { return s ? s->GetAnimName() : "none"; }
// Expected names are looked up by effect id through ResPath, so the tests hold ids and not
// resource names.
std::string Effect(int id) { return ResPath::GetEffectUiAnimPath(id).name; }

// Every test builds a set of rows first and then fires counts at remind groups. What it checks is
// the state left on the icon: the dot, the main effect and the second effect, each of them null
// when not shown.
class IconbarRemindTest : public IconbarHost {
 protected:
  // Most rows get a group of their own, so a fired count reaches one icon. The exception is
  // "Shared", held by Old, New and UnderNew. Their order matters: New has to come after Old for
  // the rule that the later icon takes the count.
  void BuildRows() {
    FunIconCfg rune = IconRow("top2", "RuneHunt", 1);
    rune.remind_group = "RuneHuntGroup";
    rune.remind_group2 = "RuneView";
    FunIconCfg notice = WithGroup(IconRow("top3", "Notice"), "NoticeGroup");
    // With this flag the icon has an effect right after the build, before any count is fired.
    notice.remind = true;
    FunIconCfg child = WithGroup(IconRow("top1", "UnderNew"), "Shared");
    child.parent = "New";
    Build(IconRows({WithGroup(IconRow("top1", "F1"), "F1Group"), WithGroup(IconRow("top2", "A", 1), "AGroup"),
                    WithGroup(IconRow("top2", "ChargeFirst", 1), "ChargeFirstView"),
                    WithGroup(IconRow("top2", "BeGodCloth", 1), "BeGodClothGroup"), rune,
                    WithGroup(IconRow("top3", "Mail"), "MailGroup"), notice,
                    WithGroup(IconRow("top1", "Old"), "Shared"), WithGroup(IconRow("top1", "New"), "Shared"), child}));
  }
};

TEST_F(IconbarRemindTest, PlainAreasShowTheCountAsADot) {
  BuildRows();
  FireGroup("F1Group", 3);
  EXPECT_NE(Icon("F1")->GetRemindDot(), nullptr);
  // In top1 the count gives a dot and no effect; the top2 icons do the reverse.
  EXPECT_EQ(Icon("F1")->IsShowIconEffect(), nullptr);
  FireGroup("F1Group", 0);
  EXPECT_EQ(Icon("F1")->GetRemindDot(), nullptr);
  // Two rows of one group: the later icon shows it; an icon shown under another never takes it.
  FireGroup("Shared", 1);
  EXPECT_EQ(Icon("Old")->GetRemindDot(), nullptr);
  EXPECT_NE(Icon("New")->GetRemindDot(), nullptr);
  ASSERT_NE(Icon("UnderNew"), nullptr);
  EXPECT_EQ(Icon("UnderNew")->GetRemindDot(), nullptr);
  FireGroup("NoGroupAnywhere", 4);  // no icon: nothing happens
}

TEST_F(IconbarRemindTest, TopAreaIconsAnimateInsteadOfADot) {
  BuildRows();
  FireGroup("AGroup", 2);
  MainUiIcon* a = Icon("A");
  ASSERT_NE(a->IsShowIconEffect(), nullptr);
  EXPECT_EQ(EffectOf(a->IsShowIconEffect()), Effect(73));
  EXPECT_FLOAT_EQ(a->IsShowIconEffect()->getScale(), 0.8f);
  EXPECT_EQ(a->IsShowIconEffect()->getLocalZOrder(), 99);
  ASSERT_NE(a->GetIconEffect2(), nullptr) << "a group without a rule row always gets the second effect";
  EXPECT_EQ(EffectOf(a->GetIconEffect2()), Effect(36));
  EXPECT_EQ(a->GetIconEffect2()->getPosition(), Vec2(50, 50));
  EXPECT_EQ(a->GetRemindDot(), nullptr);
  // A count of zero takes away both effects, not just the main one.
  FireGroup("AGroup", 0);
  EXPECT_EQ(a->IsShowIconEffect(), nullptr);
  EXPECT_EQ(a->GetIconEffect2(), nullptr);
}

TEST_F(IconbarRemindTest, TheSecondEffectFollowsItsGroupsRule) {
  BuildRows();
  auto first = [] () -> ChargeFirstData& { return ChargeFirstCtrl::Instance->GetData(); };
  // Recharged today, the first day award not taken: the model counts it.
  auto first_award = [&] {
    // The case before this one marks the first login as seen, which is enough for the second
    // effect. Resetting first makes the award the only reason left for it.
    ChargeFirstCtrl::Instance->ReSetData();
    SetOpenDays(1);
    SCFirstChargeInformation info;
    info.nChargeFlags = 1;
    info.nChargeOpenDay = 1;
    first().SetChargeInfo(info);
  };
  BeGodClothData& cloth = *BeGodClothCtrl::Instance->data;
  // One step of the table: set brings the model into a state, then group is fired, and second
  // tells whether the icon of view must get the second effect.
  struct Case {
    const char* what;
    const char* group;
    const char* view;
    std::function<void()> set;
    bool second;
  };
  // The two groups combine their conditions differently. For the first charge either one is
  // enough, seen or an award to take; the cloth needs both. The cloth cases also build on each
  // other: the last one only changes the login mark and relies on the award state stored by the
  // case before it.
  const Case cases[] = {
      {"first charge, first login, nothing to take", "ChargeFirstView", "ChargeFirst",
       [&] { ChargeFirstCtrl::Instance->ReSetData(); }, false},
      {"first charge seen", "ChargeFirstView", "ChargeFirst", [&] { first().SetIsFirstLogin(0); }, true},
      {"first charge award", "ChargeFirstView", "ChargeFirst", first_award, true},
      {"cloth seen, nothing to take", "BeGodClothGroup", "BeGodCloth", [&] { cloth.SetIsFirstLogin(0); }, false},
      {"cloth awards, not seen", "BeGodClothGroup", "BeGodCloth",
       [&] {
         cloth.SetIsFirstLogin(1);
         cloth.storeFengShenAwardState(0b1111);  // the first four rewards claimed
       },
       false},
      {"cloth both", "BeGodClothGroup", "BeGodCloth", [&] { cloth.SetIsFirstLogin(0); }, true},
  };
  for (const Case& c : cases) {
    // A second effect that has started stays while the count stays, so the count goes to zero
    // before each case. Otherwise "first charge award" could pass on the effect left over from
    // "first charge seen".
    FireGroup(c.group, 0);
    c.set();
    FireGroup(c.group, 2);
    // The main effect does not depend on the rule: it plays in each case, also where the second
    // one is refused.
    EXPECT_EQ(EffectOf(Icon(c.view)->IsShowIconEffect()), Effect(73)) << c.what;
    EXPECT_EQ(Icon(c.view)->GetIconEffect2() != nullptr, c.second) << c.what;
  }
  // Once played it stays while the count stays, whatever the rule says now.
  cloth.SetIsFirstLogin(1);
  // The count goes from 2 to 3 without touching zero. The model is now in the state of "cloth
  // awards, not seen", which refused a new second effect above, yet the running one is kept.
  FireGroup("BeGodClothGroup", 3);
  EXPECT_NE(Icon("BeGodCloth")->GetIconEffect2(), nullptr);
}

TEST_F(IconbarRemindTest, ASecondGroupPlaysItsEffectAndRuneViewItsOwn) {
  BuildRows();
  MainUiIcon* rune = Icon("RuneHunt");
  // The icon gets a count of its own first, to show that the RuneView effect takes the place over:
  // id 90 with its own position and scale, not the 73 of other top2 icons.
  rune->SetRemindNum(1);
  FireGroup("RuneView", 1);
  ASSERT_NE(rune->IsShowIconEffect(), nullptr);
  EXPECT_EQ(EffectOf(rune->IsShowIconEffect()), Effect(90));
  EXPECT_EQ(rune->IsShowIconEffect()->getPosition(), Vec2(90, 50));
  EXPECT_FLOAT_EQ(rune->IsShowIconEffect()->getScale(), 1.0f);
  EXPECT_EQ(rune->GetRemindDot(), nullptr);
  // The icon's own count was never set back to zero, but clearing RuneView still leaves it without
  // an effect.
  FireGroup("RuneView", 0);
  EXPECT_EQ(rune->IsShowIconEffect(), nullptr);
}

TEST_F(IconbarRemindTest, MailCornerIconsKeepTheirBuildTimeEffectOrder) {
  BuildRows();
  MainUiIcon* notice = Icon("Notice");
  ASSERT_NE(notice->IsShowIconEffect(), nullptr) << "a reminding mail-corner row starts with effect 25";
  EXPECT_EQ(EffectOf(notice->IsShowIconEffect()), Effect(25));
  EXPECT_EQ(notice->IsShowIconEffect()->getLocalZOrder(), 500);
  // A count arriving later must not move the effect to the order 99 that top2 icons use.
  FireGroup("NoticeGroup", 1);
  EXPECT_EQ(notice->IsShowIconEffect()->getLocalZOrder(), 500);
  // Mail has no remind flag, so it starts without an effect and gets one only with its first
  // count, at the same order 500.
  EXPECT_EQ(Icon("Mail")->IsShowIconEffect(), nullptr);
  FireGroup("MailGroup", 2);
  ASSERT_NE(Icon("Mail")->IsShowIconEffect(), nullptr);
  EXPECT_EQ(Icon("Mail")->IsShowIconEffect()->getLocalZOrder(), 500);
  EXPECT_EQ(Icon("Mail")->GetRemindDot(), nullptr);
}

TEST_F(IconbarRemindTest, GroupsWithTargetsOfTheirOwn) {
  BuildRows();
  // No row built here names BossView; the dot belongs to the bar itself and not to an icon.
  FireGroup("BossView", 1);
  ASSERT_NE(bar().GetBossRedDot(), nullptr);
  EXPECT_TRUE(bar().GetBossRedDot()->isVisible());
  EXPECT_EQ(bar().GetBossRedDot()->getPosition(), Vec2(150, 150));
  FireGroup("BossView", 0);
  // The boss dot is hidden and not removed, so the pointer can still be used after a zero count.
  EXPECT_FALSE(bar().GetBossRedDot()->isVisible());
  FireGroup("LegendRoadGroup", 2);
  ASSERT_NE(bar().GetLegendRedDot(), nullptr);
  EXPECT_EQ(bar().GetLegendRedDot()->getPosition(), Vec2(70, 105));
  EXPECT_EQ(bar().GetLegendRedDot()->getLocalZOrder(), 999);
  FireGroup("SevenChallengeGroup", 4);
  // The task side is told 73 for a count of 4 and 0 for a count of 0, so the call does not carry
  // the count itself.
  FireGroup("SevenChallengeGroup", 0);
  EXPECT_EQ(log.With("task.SetSvenChallengeRedVisible"),
            (std::vector<std::string>{"task.SetSvenChallengeRedVisible(73)", "task.SetSvenChallengeRedVisible(0)"}));
}

TEST_F(IconbarRemindTest, AnOpenFirstClickRemindsUntilTheServersMaskHasIt) {
  // Each entry pairs a group with its bit in the day's mask and a flag that switches the entry off
  // when true. The table is filled before Build because the marks are checked straight after it,
  // with no message in between.
  Config.DailyDayShowEffect = {{"F1Group", {2, false}}, {"AGroup", {3, true}}, {"Far", {64, false}}};
  FunIconCfg far = WithGroup(IconRow("top1", "FarIcon"), "Far");
  Build(IconRows({WithGroup(IconRow("top1", "F1"), "F1Group"), WithGroup(IconRow("top2", "A", 1), "AGroup"), far}));
  EXPECT_EQ(Icon("F1")->first_num, 1);
  EXPECT_NE(Icon("F1")->GetRemindDot(), nullptr) << "count 0, but the day's first click is open";
  EXPECT_EQ(Icon("A")->IsShowIconEffect(), nullptr) << "an entry with its flag set is ignored";
  EXPECT_TRUE(LogHas("DailyDayShowEffect Far: bit 64 is outside the day's mask; ignored"));
  EXPECT_EQ(Icon("FarIcon")->GetRemindDot(), nullptr);
  SCDailyRecord rec;
  // 4 is 1 << 2, the bit given to F1Group, so this mask says that its first click of the day is
  // done.
  rec.data = 4;
  Inject(rec);
  EXPECT_EQ(Icon("F1")->first_num, 0);
  EXPECT_EQ(Icon("F1")->GetRemindDot(), nullptr);
  // The count of the group still counts with the mark gone.
  FireGroup("F1Group", 1);
  EXPECT_NE(Icon("F1")->GetRemindDot(), nullptr);
}

// The treasure hunt's library message gives the HUD's treasure-hunt icon the library's picture,
// from a plain name of the hunt table only.
TEST_F(IconbarRemindTest, TheHuntLibraryPicksTheTreasureHuntIconsPicture) {
  DmkjTable t;
  // The library index counts from 1: 1 and 2 name usable pictures, 3 names a path that must be
  // refused, and 4 lies past the end.
  t.showIconCfg = {"xunbao_1", "xunbao_2", "../x"};
  ScopedTable table(DmkjCfg, t);
  // Looks the icon up again on each call and gives "none" when the icon or its image is missing.
  auto picture = [&] {
    ImageView* img = Icon("Explore") ? Icon("Explore")->GetIconImg() : nullptr;
    return img ? img->getTexturePath() : std::string("none");
  };
  Build(IconRows({WithGroup(IconRow("top2", "Explore", 2), "Explore")}));
  const std::string before = picture();
  struct Case {
    int lib;
    std::string expected;
  };
  // The order carries the proof. Index 4 comes while the built picture is still there, so
  // "unchanged" means before. Index 3 follows 2, so the refused name must leave xunbao_2 in place.
  // Index 1 then shows that a refusal does not block later changes.
  const Case cases[] = {{4, before}, {2, "res/xui/mainui/icon_xunbao_2.png"}, {3, "res/xui/mainui/icon_xunbao_2.png"},
                        {1, "res/xui/mainui/icon_xunbao_1.png"}};
  for (const Case& c : cases) {
    ExploreCtrl::Instance->OnXunBaoConfigInfo(SCXunBaoConfigInfo{.lib_index = c.lib});
    EXPECT_EQ(picture(), c.expected) << c.lib;
  }
  EXPECT_TRUE(LogHas("is not a plain name: ../x"));
}

}  // namespace
