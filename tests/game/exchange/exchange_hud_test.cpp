// What the trade and its neighbours take from the HUD, on the real HUD before and after it is
// built: the invitation icon of a kind with its badge and its cross-server refusal, the parts'
// getters, the idle block's two flush keys and the boss head lookup.
#include <gtest/gtest.h>

#include <functional>

#include "../mainui/chat_bar_host.h"
#include "config/server/advance_monster_equip_table.h"
#include "game/login/login_controller.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_small_parts.h"

namespace {

static_assert(MAINUI_TIP_TYPE::EXCHANGE == 3, "the trade's invitation kind is the server's number 3");

class HudServices : public ChatBarHost {
 protected:
  ~HudServices() override { IS_ON_CROSSSERVER = false; }
};

TEST_F(HudServices, WhatTheHudOffersBeforeAndAfterItIsBuilt) {
  auto saved = AdvanceMonsterEquipCfg;
  AdvanceMonsterEquipCfg = std::make_shared<std::vector<AdvanceMonsterEquipRow>>(
      std::vector<AdvanceMonsterEquipRow>{{1201, "牛魔", {}}});
  int taps = 0;
  auto tip = [&](int count) {
    return ctrl().InvateTip(MAINUI_TIP_TYPE::EXCHANGE, count, [&](MainUiIcon*) { ++taps; });
  };
  struct Case {
    const char* what;
    std::function<bool()> holds;
    bool before, after;
  };
  const Case cases[] = {
      {"InvateTip shows an icon", [&] { return tip(2) != nullptr; }, false, true},
      {"GetView is the controller's view", [&] { return ctrl().GetView() == &view(); }, true, true},
      {"GetSmallparts", [&] { return view().GetSmallparts() != nullptr; }, false, true},
      {"GetSkillbar", [&] { return view().GetSkillbar() != nullptr; }, false, true},
      {"mainui_headbar", [&] { return view().GetHeadbar() != nullptr; }, false, true},
      {"GetMonsterHeadCfg of a listed monster", [&] { return data().GetMonsterHeadCfg(1201) != nullptr; }, true, true},
      {"GetMonsterHeadCfg of another", [&] { return data().GetMonsterHeadCfg(9) != nullptr; }, false, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.holds(), c.before) << "before the HUD: " << c.what;
  BuildHud();
  for (const Case& c : cases) EXPECT_EQ(c.holds(), c.after) << "after the HUD: " << c.what;
  EXPECT_EQ(data().GetMonsterHeadCfg(1201)->name, "牛魔");
  AdvanceMonsterEquipCfg = saved;

  // One icon of the kind, with the count as its badge; 0 removes it.
  MainUiIcon* icon = tip(3);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(tip(3), icon);
  EXPECT_EQ(Badge(icon), "3");
  bar().ClickTipIconHandler(icon);
  EXPECT_EQ(taps, 1);
  IS_ON_CROSSSERVER = true;
  bar().ClickTipIconHandler(icon);
  EXPECT_EQ(taps, 1) << "a cross server refuses the tap";
  EXPECT_TRUE(Noticed(Language::Instance->Text("Common", "OnCrossServerTip")));
  tip(0);
  EXPECT_FALSE(icon->IsVisible());

  // Both flush keys make the small parts decide the idle block again (off an idle map: hidden).
  for (const char* key : {"smallparts_MultiGuaJiIcon", "smallparts_MultiGuaJiIcon2"}) {
    view().GetSmallparts()->SetMultiGuajiIconState(MainuiSmallParts::MultiGuajiIconState::AllShow);
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, key);
    RunFrames(2);
    EXPECT_EQ(view().GetSmallparts()->GetMultiGuajiIconState(), MainuiSmallParts::MultiGuajiIconState::AllHide) << key;
  }
}

}  // namespace
