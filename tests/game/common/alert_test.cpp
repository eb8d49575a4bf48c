// The confirm dialog as a window: opened, flushed, closed and released through the window
// manager on the manual clock, and drawn with a framed window behind it.
#include <filesystem>

#include "game/common/alert.h"
#include "game/common/money_type.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "runtime/ui/xui.h"
#include "window_fixture.h"
#include "runtime/view/view_manager.h"
#include "support/net_temp_dir.h"

namespace {

// Adds a flush counter to the real dialog, to show how many flush requests reach it as calls.
class CountingAlert : public Alert {
 public:
  using Alert::Alert;
  int flushes = 0;
  void OnFlush(const XuiFlushParam& p, int i) override {
    ++flushes;
    Alert::OnFlush(p, i);
  }
  // While this destructor runs the object is still a CountingAlert, so virtual calls made during
  // DeleteMe reach its overrides. In the base destructor they no longer would.
  ~CountingAlert() override { DeleteMe(); }
};

// A framed window with a title and a money bar.
class SampleView : public XuiBaseView {
 public:
  SampleView() : XuiBaseView("SampleView") {
    config_tab = {{"common_new_ui_cfg", 1, {0}}};
    titlePath = "res/xui/title/title_sample.png";
    // Three entries, which the drawing test expects back as three money cells.
    showMoneyList = {EMONEYTYPE::MTYUANBAO, EMONEYTYPE::MTCOIN, EMONEYTYPE::SCORE};
    goldListOffsetPos = Vec2(0, -8);
  }
};

}  // namespace

class AlertTest : public WindowTest {
 protected:
  Node* GetWidget(Alert& a, const char* name) {
    auto it = a.node_t_list.find(name);
    return it == a.node_t_list.end() ? nullptr : it->second.get();
  }
  // Open toggles, so this must be called on a closed alert; on an open one it would close it. The
  // frames after it give the window time to load.
  void OpenLoaded(Alert& a) {
    a.Open();
    RunFrames(5);
  }
};

TEST_F(AlertTest, ButtonsCloseThenCallBackAndOpenToggles) {
  Alert alert;
  int ok = 0, cancel = 0;
  alert.SetLableString("确定要花费{wordcolor;ff2828;100元宝}吗？");
  alert.SetOkFunc([&] {
    ++ok;
    // A callback may open another window or delete the alert, so the dialog has to be closed by
    // the time it runs.
    EXPECT_FALSE(alert.IsOpen()) << "the callback ran before the dialog closed";
  });
  alert.SetCancelFunc([&] { ++cancel; });
  OpenLoaded(alert);
  ASSERT_TRUE(alert.IsOpen());
  ASSERT_NE(GetWidget(alert, "btn_alert_ok"), nullptr);
  // The coloured markup splits the sentence into the text before it, the amount and the text after
  // it, hence more than one child.
  EXPECT_GT(GetWidget(alert, "rich_alert_content")->getChildrenCount(), 1u);
  TapNode(GetWidget(alert, "btn_alert_ok"));
  EXPECT_EQ(ok, 1);
  OpenLoaded(alert);
  TapNode(GetWidget(alert, "btn_alert_cancel"));
  EXPECT_EQ(cancel, 1);
  OpenLoaded(alert);
  alert.Open();  // toggles closed
  EXPECT_FALSE(alert.IsOpen());

  // Both options are set while the dialog is closed and have to show at the next opening.
  alert.SetShowCheckBox(true, "今日不再提示");
  alert.SetShowCancelBtn(false);
  OpenLoaded(alert);
  EXPECT_FALSE(GetWidget(alert, "btn_alert_cancel")->isVisible());
  EXPECT_TRUE(GetWidget(alert, "layout_alert_check")->isVisible());
  // One tap must change both the flag that callers read and the mark that the player sees.
  TapNode(GetWidget(alert, "img_check_box"));
  EXPECT_TRUE(alert.GetIsNolongerTips());
  EXPECT_TRUE(GetWidget(alert, "img_check_mark")->isVisible());
}

TEST_F(AlertTest, ACallbackMayDeleteItsAlert) {
  auto alert = std::make_unique<Alert>();
  // The callback destroys the object that is calling it, so after running it the button handler
  // must not touch any member of the alert.
  alert->SetOkFunc([&] { alert.reset(); });
  OpenLoaded(*alert);
  // Taken while the alert lives. It does not keep the node alive: it reads false once the node
  // tree has gone, which is checked two frames later.
  NodeRef root(alert->GetRealRootNode());
  TapNode(GetWidget(*alert, "btn_alert_ok"));
  EXPECT_EQ(alert, nullptr);
  RunFrames(2);
  EXPECT_FALSE(root);
}

TEST_F(AlertTest, OpensFlushesClosesAndReleasesThroughTheManager) {
  // The name passed here is the one the manager opens, flushes and queries it by.
  CountingAlert alert("Alert");
  alert.SetLableString("确定要退出吗？");
  ASSERT_TRUE(ViewManager::Instance->Open("Alert"));
  EXPECT_TRUE(ViewManager::Instance->IsOpen("Alert"));
  RunFrames(5);
  ASSERT_TRUE(alert.IsLoaded());
  EXPECT_EQ(alert.GetLocalZOrder(), Alert::kDefaultZOrder);
  alert.SetZOrder(800);
  EXPECT_EQ(alert.GetLocalZOrder(), 800);

  // Two requests before the next frame merge into one call. The total of 1 also shows that the
  // opening itself had not called OnFlush.
  ViewManager::Instance->FlushView("Alert");
  ViewManager::Instance->FlushView("Alert");
  RunFrames(1);
  EXPECT_EQ(alert.flushes, 1);

  // Its buttons close it before they run their callbacks.
  int ok = 0;
  // Adds 100 if the dialog is still open and 1 if it is closed, so a result of 1 means exactly one
  // call, made after closing.
  alert.SetOkFunc([&] { ok += alert.IsOpen() ? 100 : 1; });
  Node* btn = alert.node_t_list.at("btn_alert_ok").get();
  // Tap takes world coordinates, so the button's centre is converted from its own space.
  const Vec2 at = btn->convertToWorldSpace(Vec2(btn->getContentSize().width / 2, btn->getContentSize().height / 2));
  Tap(at.x, at.y);
  EXPECT_EQ(ok, 1);
  EXPECT_FALSE(ViewManager::Instance->IsOpen("Alert"));

  // Toggle: a second open closes it.
  ViewManager::Instance->Open("Alert");
  ViewManager::Instance->Open("Alert");
  EXPECT_FALSE(alert.IsOpen());
  // Past the release delay the node tree is dropped while the alert object lives on; the opening
  // below has to build it again.
  Advance(5.1);
  EXPECT_EQ(alert.GetRootNode(), nullptr);
  RunFrames(2);
  ViewManager::Instance->Open("Alert");
  RunFrames(5);
  EXPECT_TRUE(alert.IsLoaded()) << "built again after the release";
}

TEST_F(AlertTest, DrawsAFramedWindowWithTitleAndMoneyBar) {
  auto renderer = std::make_unique<SoftwareRenderer>();
  // The director takes ownership of the renderer, so a plain pointer is kept for saving the
  // picture and reading pixels.
  SoftwareRenderer* soft = renderer.get();
  director().SetRenderer(std::move(renderer));
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 8888);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_COIN, 123456);
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ACTIVITY_SCORE, 77);

  SampleView sample;
  Alert alert("Alert");
  alert.SetLableString("{wordcolor;ff2828;背包已满}，是否前往整理？");
  // The framed window is opened first, so the dialog and its backdrop lie over it.
  ViewManager::Instance->Open("SampleView");
  ViewManager::Instance->Open("Alert");
  RunFrames(6);
  ASSERT_TRUE(sample.IsLoaded() && alert.IsLoaded());
  ASSERT_TRUE(sample.titleImg) << "the common frame's title";
  ASSERT_TRUE(sample.moneyCellList && sample.moneyCellList->size() == 3);
  EXPECT_TRUE(sample.titleImg->isVisibleInTree());
  EXPECT_TRUE(sample.moneyCellList->at(1).txt->isVisibleInTree());

  // A folder of its own: the same test of another checkout may run beside it.
  const TempDir pictures;
  const std::string file = (std::filesystem::path(pictures.path()) / "window_alert.png").string();
  ASSERT_TRUE(soft->SavePng(file));
  // A rough floor on the file size: it shows that a picture was written, not what is in it.
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  // The modal backdrop darkens the frame behind the dialog; the dialog itself is not dark.
  const uint32_t corner = soft->PixelAt(5, 5);
  EXPECT_LT((corner >> 24) & 0xff, 200u);
}
