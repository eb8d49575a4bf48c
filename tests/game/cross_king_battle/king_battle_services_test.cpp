// The framework services the cross-server screens draw with: the image folders they read, the
// interface effect sheets and the colour texts.
#include <gtest/gtest.h>

#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "support/test_host.h"

namespace {

// Each row holds a label, the path built and the path wanted. The folder cannot be derived from
// the method's name: GetCrossExpedition reads cross_activity, and GetFTitle has no f_ in its
// folder while GetFMilitary has. The two painting methods choose jpg or png by their flag, and
// GetPainting without it gives png.
TEST(KingBattleServices, ImageFoldersOfTheCrossServerScreens) {
  const struct {
    const char* what;
    std::string got;
    const char* want;
  } cases[] = {
      {"arena", ResPath::GetFCrossKingBattle("num_1"), "res/xui/cross_king_battle/num_1.png"},
      {"expedition", ResPath::GetCrossExpedition("bg"), "res/xui/cross_activity/bg.png"},
      {"demon boss", ResPath::GetCrossKillBoss("bg"), "res/xui/cross_kill_boss/bg.png"},
      {"tournament", ResPath::GetMartialConvention("bg"), "res/xui/martial_convention/bg.png"},
      {"military", ResPath::GetFMilitary("bg"), "res/xui/f_military/bg.png"},
      {"f_common", ResPath::GetFCommon("remind"), "res/xui/f_common/remind.png"},
      {"common", ResPath::GetCommon("btn_004"), "res/xui/common/btn_004.png"},
      {"tab picture", ResPath::GetFTabbar("cross_king_battle_tab_1_normal"), "res/xui/tabbar/cross_king_battle_tab_1_normal.png"},
      {"tab button", ResPath::GetTabbarBtn("btn_001"), "res/xui/tabbarBtn/btn_001.png"},
      {"big painting, jpg", ResPath::GetFBigPainting("bg", true), "res/xui/f_painting/bg.jpg"},
      {"big painting, png", ResPath::GetFBigPainting("bg", false), "res/xui/f_painting/bg.png"},
      {"painting, jpg", ResPath::GetPainting("loading_bg_first", true), "res/xui/painting/loading_bg_first.jpg"},
      {"painting, png", ResPath::GetPainting("loading_bg_first"), "res/xui/painting/loading_bg_first.png"},
      {"login", ResPath::GetLogin("loading_progress"), "res/xui/login/loading_progress.png"},
      {"digits", ResPath::GetFUINumber("zhuansheng_3"), "res/xui/ui_number/zhuansheng_3.png"},
      {"ranking", ResPath::GetFRankingList("rank_1"), "res/xui/f_rankinglist/rank_1.png"},
      {"title", ResPath::GetFTitle("t"), "res/xui/title/t.png"},
      {"button picture", ResPath::GetFButtonImg("b"), "res/xui/button_img/b.png"},
      {"item", ResPath::GetItem(7539), "res/xui/item/7539.png"},
  };
  // The label is printed on a mismatch, and the loop goes on to the remaining rows.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  // One id yields both the image path and the animation name; without an id both are empty.
  EXPECT_EQ(ResPath::GetEffectUiAnimPath(990), (AnimRes{"res/effect_ui/990.png", "effect_ui_990"}));
  EXPECT_EQ(ResPath::GetEffectUiAnimPath(), (AnimRes{"", ""}));
}

using KingBattleColours = TestHost;

// The two inputs differ in what they leave in the log. A text of the wrong length gives white and
// is logged. One of six characters is read pair by pair without a log entry: zz gives 255, 10
// gives 16 and 00 gives 0. The log is cleared in between, or the entry of the first call would
// fail the last check.
TEST_F(KingBattleColours, ColourTextsOfOtherShapes) {
  EXPECT_EQ(Str2C3b("fff"), COLOR3B.WHITE) << "three digits";
  EXPECT_TRUE(LogHas("Str2C3b"));
  ClearLog();
  EXPECT_EQ(Str2C3b("zz1000"), (C3b{255, 16, 0})) << "a pair that is no hex reads as 255";
  EXPECT_FALSE(LogHas("Str2C3b"));
}

}  // namespace
