// The must-buy tip bubbles at the HUD's icon "283", over the real icon bar: the first-sight tip
// 2 s after the entry's last ask and at most once per role on a device, the scene-entry tip of a
// stage (never for a bought one, its model and its click), one timer for both kinds, and a
// missing icon that shows and stores nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "../mainui/iconbar_host.h"
#include "config/core/config_global.h"
#include "config/server/recharge_gift_tables.h"
#include "config/server/server_paths.h"
#include "game/common/function_icon_flag.h"
#include "game/god_rich/god_rich_ctrl.h"
#include "game/god_rich/god_rich_data.h"
#include "game/god_rich/kf_must_buy_view.h"
#include "platform/device/device_store.h"
#include "platform/device/platform_adapter.h"
#include "protocol/charge_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/model_animate.h"

namespace {

class MustBuyTips : public IconbarHost {
 protected:
  explicit MustBuyTips(bool with_icon = true)
      : dir_((std::filesystem::temp_directory_path() / ("must_buy_tips_" + std::to_string(::getpid()))).string()) {
    std::filesystem::remove_all(dir_);
    store_ = std::make_unique<DeviceStore>(dir_);
    RegisterRechargeGiftTables(registry());
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kOpenServerGiftCfg)).is_loaded_mark());
    // Task 7 offers stage 2 in scene 11 and stage 3 in scene 12 (its model that of stage 1); a
    // row naming a stage outside the table offers nothing.
    Config.GmMustBuyTip = {{7, {1, {{11, "2"}, {12, "3"}, {13, "9"}}}}};
    god_ = std::make_unique<GodRichCtrl>();
    // A recording window answers the window's name: what the bubbles open.
    ViewManager::Instance->UnRegisterView(ViewName::MustBuyView, god_->must_buy_view.get());
    FunIconCfg row = IconRow("top1", ViewName::MustBuyView);
    if (with_icon) row.res = KFMustBuyView::kTipIcon;
    Build(IconRows({row}));
    SetAttr(OBJ_ATTR::ENTITY_ID, 4321);
    RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG,
                                     int64_t{1} << static_cast<int>(FunctionIconFlag::GmGift));
  }
  ~MustBuyTips() override {
    god_.reset();
    OpenServerGiftCfg.reset();
    store_.reset();
    std::filesystem::remove_all(dir_);
  }
  KFMustBuyView& tips() { return *god_->must_buy_view; }
  KFMustBuyData& model() { return *god_->must_buy_data; }
  void Bought(int64_t word) {
    SCDirectorGiftInfo m;
    m.nType = 0;
    m.gift_info = {{DirectGiftType::OpenGift, word}};
    Inject(m);
  }
  static bool Shown(Node* n) { return n && n->isVisible(); }
  bool Stored() { return KFMustBuyData::FirstTipShown(); }

 private:
  std::string dir_;
  std::unique_ptr<DeviceStore> store_;
  std::unique_ptr<GodRichCtrl> god_;
};

class MustBuyTipsWithoutIcon : public MustBuyTips {
 protected:
  MustBuyTipsWithoutIcon() : MustBuyTips(false) {}
};

TEST_F(MustBuyTips, TheFirstSightTipShowsTwoSecondsAfterTheLastAskAndOnlyOnce) {
  EXPECT_TRUE(model().IsOpen());
  Step(1.5);
  EXPECT_TRUE(model().IsOpen()) << "a later ask moves the tip on";
  Step(1.5);
  EXPECT_EQ(tips().GetFirstTip(), nullptr) << "1.5 s after the last ask";
  Step(0.6);
  ASSERT_TRUE(Shown(tips().GetFirstTip()));
  EXPECT_EQ(tips().GetFirstTip()->getParent(), ctrl().GetUiIcon(KFMustBuyView::kTipIcon)->GetView()->TextureLayout())
      << "on the icon's texture layer";
  EXPECT_TRUE(Stored());

  // The bubble opens the window and hides itself; the entry never arms it again on this device.
  TapNode(tips().GetFirstTip());
  RunFrames(2);
  EXPECT_FALSE(Shown(tips().GetFirstTip()));
  EXPECT_EQ(Window(ViewName::MustBuyView)->opened_tabs.size(), 1u);
  EXPECT_TRUE(model().IsOpen());
  EXPECT_FALSE(tips().IsTipPending()) << "shown once for this role";

  // Another role on the same device has a key of its own.
  SetAttr(OBJ_ATTR::ENTITY_ID, 99);
  EXPECT_FALSE(Stored());
  model().IsOpen();
  EXPECT_TRUE(tips().IsTipPending());
}

TEST_F(MustBuyTips, AValueThatIsNotANumberCountsAsNotShown) {
  PlatformAdapter::SaveShareValue(KFMustBuyData::OpenFlagKey(), std::string("yes"));
  model().IsOpen();
  EXPECT_TRUE(tips().IsTipPending());
}

// The scene-entry tips of task 7: the stage each scene offers, what shows for it, and its click.
TEST_F(MustBuyTips, TheSceneTipOffersItsStageUnlessBought) {
  struct Case {
    const char* what;
    int64_t word;  // the OpenGift word: bit s-1 set when stage s is bought
    int scene;
    bool shown;
    int stage;      // the stage its images and click name
    float scale;    // of its model
    float higher;   // how much higher than stage 2's its model stands (the case after stage 2's)
  };
  const Case cases[] = {
      {"no word yet: every stage reads bought", -1, 11, false, 0, 0, 0},
      {"stage 2 for sale", 0b000, 11, true, 2, 0.8f, 0},
      {"stage 3 for sale: smaller and higher", 0b000, 12, true, 3, 0.8f, 30},
      {"stage 2 bought", 0b010, 11, false, 0, 0, 0},
      {"a scene the task does not list", 0b000, 14, false, 0, 0, 0},
      {"a stage outside the table", 0b000, 13, false, 0, 0, 0},
  };
  float stage2_y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.word >= 0) Bought(c.word);
    if (Node* old = tips().GetSceneTip()) old->setVisible(false);
    tips().OpenFirstGMTips(7, c.scene);
    Step(4.9);
    EXPECT_FALSE(Shown(tips().GetSceneTip())) << "5 s without a given delay";
    Step(0.2);
    ASSERT_EQ(Shown(tips().GetSceneTip()), c.shown);
    EXPECT_FALSE(Stored()) << "only the first-sight tip is remembered";
    if (!c.shown) continue;
    ModelAnimate* m = tips().GetSceneTipModel();
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->GetAnimNode()->getScale(), c.scale);
    EXPECT_GT(m->GetAnimNode()->getNumberOfRunningActions(), 0u) << "it bounces";
    if (c.stage == 2) stage2_y = m->GetAnimNode()->getPositionY();
    else EXPECT_NEAR(m->GetAnimNode()->getPositionY() - stage2_y, c.higher, 9) << "within one bounce";
    auto* bg = dynamic_cast<ImageView*>(tips().GetSceneTip()->getChildByName("img_tip_bg"));
    ASSERT_NE(bg, nullptr);
    EXPECT_NE(bg->getTexturePath().find("gm_must_buy_bbg" + std::to_string(c.stage)), std::string::npos);
    // Its click opens the window at the stage's tab with the stage as the parameter.
    HudTestWindow& w = *Window(ViewName::MustBuyView);
    w.opened_tabs.clear();
    TapNode(tips().GetSceneTip());
    RunFrames(2);
    EXPECT_FALSE(Shown(tips().GetSceneTip()));
    EXPECT_EQ(w.opened_tabs, std::vector<int>{c.stage});
    EXPECT_EQ(w.view_param.AsInt(), c.stage);
    w.Close();
    RunFrames(2);
  }
}

TEST_F(MustBuyTips, ASceneTipArmedWhileTheFirstSightTipWaitsCancelsIt) {
  Bought(0);
  model().IsOpen();
  Step(1);
  tips().OpenFirstGMTips(7, 11);
  Step(5.1);
  EXPECT_TRUE(Shown(tips().GetSceneTip()));
  EXPECT_EQ(tips().GetFirstTip(), nullptr) << "cancelled";
  EXPECT_FALSE(Stored());
  // The next ask arms it again.
  model().IsOpen();
  Step(2.1);
  EXPECT_TRUE(Shown(tips().GetFirstTip()));
  EXPECT_TRUE(Stored());
}

TEST_F(MustBuyTipsWithoutIcon, NoIconShowsAndStoresNothingAndTheNextAskArmsAgain) {
  ASSERT_EQ(ctrl().GetUiIcon(KFMustBuyView::kTipIcon), nullptr);
  Bought(0);
  model().IsOpen();
  Step(2.1);
  EXPECT_FALSE(tips().IsTipPending());
  EXPECT_EQ(tips().GetFirstTip(), nullptr);
  EXPECT_FALSE(Stored());
  tips().OpenFirstGMTips(7, 11);
  Step(5.1);
  EXPECT_EQ(tips().GetSceneTip(), nullptr);
  model().IsOpen();
  EXPECT_TRUE(tips().IsTipPending());
}

}  // namespace
