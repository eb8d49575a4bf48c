/*
 * Drives the download reward's controller without a real window. Progress events go in through
 * GlobalEventSystem, the view's text, bar and button image are read back, and claims are counted
 * as messages that reached the sink. The server's answer is injected into that same sink.
 * CompPackmanager and the platform flags are global, so the fixture renews the manager around each
 * test, and the test that sets the flags clears them again.
 */
#include <gtest/gtest.h>

#include "game/comp_pack/comp_pack_ctrl.h"
#include "game/comp_pack/comp_pack_manager.h"
#include "game/login/agent_adapter.h"
#include "platform/device/device_store.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "support/net_host.h"
#include "support/net_temp_dir.h"

namespace {

class CompPackTest : public NetHost {
 protected:
  CompPackTest() {
    ConnectSink();
    *CompPackmanager::Instance() = CompPackmanager();
    // Claims are stored per entity id and nothing is stored for id 0, so the role needs a nonzero
    // id before a test claims.
    vo.GetMainRoleVo().attrs.Set(OBJ_ATTR::ENTITY_ID, 4242);
  }
  ~CompPackTest() override { *CompPackmanager::Instance() = CompPackmanager(); }
  void Progress(int64_t done, int64_t total) { GlobalEventSystem::Fire(OtherEventType::COMP_PACK_DOWN_PROG, done, total); }
  size_t Claims() { return sink().Sent<CSCompPackGetAward>().size(); }
  // An answer of 1 grants the reward and 0 refuses it. The step delivers the injected message
  // before the caller checks anything.
  void Grant(int ret) {
    sink().Inject(SCCompPackGetAwardRet{ret});
    Step(0);
  }

  // Order matters: the store takes its path from `dir`, so the folder is made first and removed
  // last.
  TempDir dir;
  DeviceStore store{dir.path()};
  GameVoManager vo;
  CompPackCtrl ctrl;
};

TEST_F(CompPackTest, ProgressIsKeptWhileClosedAndShownWithTwoDecimals) {
  ctrl.view().Open();
  EXPECT_FALSE(ctrl.view().percent_visible());
  EXPECT_EQ(ctrl.view().bar_percent(), 0);
  // Puts the view back to the state without widgets. The progress that arrives next has to be kept
  // and shown by LoadCallBack: 5242880 of 10485760 is 50.00%.
  ctrl.view().ReleaseCallBack();
  Progress(5242880, 10485760);  // before the widgets exist
  ctrl.view().LoadCallBack();
  EXPECT_TRUE(ctrl.view().percent_visible());
  EXPECT_EQ(ctrl.view().percent_text(), "50.00%");
  EXPECT_DOUBLE_EQ(ctrl.view().bar_percent(), 50);
  EXPECT_EQ(CompPackView::PercentText(1, 3), "33.33%");
  // A total of zero gives 0.00% instead of a division by zero.
  EXPECT_EQ(CompPackView::PercentText(0, 0), "0.00%");
}

TEST_F(CompPackTest, ButtonPausesThenClaimsOnce) {
  ctrl.view().Open();
  Progress(10, 100);
  EXPECT_EQ(ctrl.view().button_image(), "res/xui/button_img/img_pause_download.png");
  // The same click handler pauses, resumes or claims, depending on the manager's state; while the
  // package is incomplete it sends no claim.
  ctrl.OnClickAward();  // pauses
  EXPECT_TRUE(CompPackmanager::Instance()->GetIsNeedPauseDown());
  Progress(20, 100);
  EXPECT_EQ(ctrl.view().button_image(), "res/xui/button_img/img_start_download.png");
  ctrl.OnClickAward();  // resumes
  EXPECT_FALSE(CompPackmanager::Instance()->GetIsNeedPauseDown());
  EXPECT_EQ(Claims(), 0u);

  // Set before the progress event, so that the refresh it causes finds the package complete and
  // turns the button into the claim.
  CompPackmanager::Instance()->SetDownCompPack(true);
  Progress(100, 100);
  EXPECT_EQ(ctrl.view().button_image(), "res/xui/button_img/lqjl_002.png");
  EXPECT_TRUE(ctrl.view().loading_finish_visible());
  ctrl.OnClickAward();
  Step(0);
  EXPECT_EQ(Claims(), 1u);
  Grant(0);  // refused: nothing changes
  EXPECT_FALSE(ctrl.data().IsGetAward());
  int flushed = 0;
  ctrl.SetHudFlush([&] { ++flushed; });
  Grant(1);
  EXPECT_TRUE(ctrl.data().IsGetAward());
  EXPECT_EQ(flushed, 1);
  EXPECT_FALSE(ctrl.view().IsOpen());
  ctrl.OnClickAward();
  Step(0);
  EXPECT_EQ(Claims(), 1u);  // a second claim sends nothing
}

TEST_F(CompPackTest, ClaimIsPerRoleAndGatesTheWindow) {
  // These flags outlive the test. The checks here are EXPECT, not ASSERT, so a failure doesn't
  // return early and skip the lines that clear them.
  IS_ANDROID = true;
  EXPECT_TRUE(CheckCompPackFunOpen());
  ctrl.data().SaveGetAward();
  EXPECT_FALSE(CheckCompPackFunOpen());
  // The claim was saved for role 4242, so role 7 doesn't see it.
  vo.GetMainRoleVo().attrs.Set(OBJ_ATTR::ENTITY_ID, 7);
  EXPECT_FALSE(ctrl.data().IsGetAward());
  vo.GetMainRoleVo().attrs.Set(OBJ_ATTR::ENTITY_ID, 0);  // without a main role: not claimed, nothing stored
  ctrl.data().SaveGetAward();
  EXPECT_FALSE(ctrl.data().IsGetAward());
  IS_ANDROID = false;
  // An iOS build from the full package never offers it; from a base package it does.
  IS_IOS = IS_IOS_OR_ANDROID = true;
  EXPECT_FALSE(CheckCompPackFunOpen());
  IS_USER_BASE_PACK = true;
  EXPECT_TRUE(CheckCompPackFunOpen());
  IS_USER_BASE_PACK = IS_IOS = IS_IOS_OR_ANDROID = false;
}

TEST(CompPackAwards, RowsBecomeSingleItems) {
  auto list = CompPackAwardList({{101, 1}, {202, 0}});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].num, 1);
  EXPECT_EQ(list[1].item_id, 202);
  EXPECT_EQ(list[0].is_bind, 1);
}

}  // namespace
