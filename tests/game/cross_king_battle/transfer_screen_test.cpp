// The transfer screen of the hop to and from a cross server: its background, its tip, the
// windows it closes, that it takes every touch, and that it is destroyed on close.
#include <gtest/gtest.h>

#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/common/window_fixture.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_enter_exit_view.h"
#include "game/login/agent_adapter.h"
#include "game/login/global_config.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/progress_bar.h"
#include "support/text_tables_host.h"

namespace {

class TransferScreen : public WindowTest {
 protected:
  TransferScreen() {
    GLOBAL_CONFIG.package_version = "3";
    GLOBAL_CONFIG.assets_version = "12";
  }
  ~TransferScreen() override {
    AgentAdapter::Install(AgentAdapter::MakeDevAdapter());
    GLOBAL_CONFIG = GlobalConfigData();
  }
  CrossKingBattleEnterExitCrossView& screen() { return *king.GetEnterExitCrossView(); }
  std::string Background() {
    auto* bg = dynamic_cast<ImageView*>(screen().GetWidget("img_bg"));
    return bg ? bg->getTexturePath() : "";
  }
  std::string Tip() {
    auto* tip = dynamic_cast<Label*>(screen().GetWidget("lbl_tip"));
    return tip ? tip->getString() : "";
  }

  TextTablesHost texts;
  CrossKingBattleCtrl king;
};

TEST_F(TransferScreen, EachDirectionShowsItsTipOverTheChosenBackground) {
  struct Case {
    int type;
    std::optional<std::string> channel_bg;  // what the adapter's hook gives (no hook: nothing)
    const char* background;
    const char* tip_key;
    bool result_closed;
  } cases[] = {
      {1, std::nullopt, "res/xui/login/loading_bg_first.jpg", "EnterCenterServer", false},
      {2, std::string("res/channel/transfer_bg.jpg"), "res/channel/transfer_bg.jpg", "ExitCenterServer", true},
      {1, std::string(""), "res/xui/login/loading_bg_first.jpg", "EnterCenterServer", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto adapter = AgentAdapter::MakeDevAdapter();
    if (c.channel_bg) adapter->GetLoadingbgName = [bg = *c.channel_bg]() -> std::optional<std::string> { return bg; };
    AgentAdapter::Install(std::move(adapter));
    RecView result(ViewName::CrossKingBattleResult);
    result.Open();
    ASSERT_TRUE(result.IsOpen());

    king.OpenEnterExitCrossView(c.type);
    ASSERT_TRUE(screen().IsOpen());
    EXPECT_EQ(screen().GetShowType(), c.type);
    EXPECT_EQ(Background(), c.background);
    EXPECT_EQ(Tip(), Language::Instance->Text("CrossKingBattle", c.tip_key));
    EXPECT_FALSE(Tip().empty());
    auto* version = dynamic_cast<Label*>(screen().GetWidget("lbl_version"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getString(), "v.1.3.12");
    // The bar is set full at once and fills in a second.
    auto* bar = dynamic_cast<LoadingBar*>(screen().GetWidget("loading_bar"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(screen().GetBar(), nullptr);
    EXPECT_FLOAT_EQ(screen().GetBar()->GetTargetPercent(), 100);
    EXPECT_LT(bar->getPercent(), 100);
    Advance(CrossKingBattleEnterExitCrossView::kBarSeconds + 0.1);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    EXPECT_EQ(!result.IsOpen(), c.result_closed);

    // Destroyed on close: nothing of it is left once the release has run.
    king.CloseEnterExitCrossView();
    EXPECT_FALSE(screen().IsOpen());
    Advance(XuiBaseView::kReleaseDelay + 0.5);
    EXPECT_EQ(screen().GetRootNode(), nullptr);
  }
}

TEST_F(TransferScreen, TheLogoTheVersionAndNodesThatWentAreMadeOnOpening) {
  auto image = [&](const char* name) {
    auto* img = dynamic_cast<ImageView*>(screen().GetWidget(name));
    return img ? img->getTexturePath() : std::string();
  };
  GLOBAL_CONFIG.assets_version.clear();
  king.OpenEnterExitCrossView(1);
  EXPECT_EQ(image("img_logo"), "res/xui/painting/loading_bg_first.png");
  EXPECT_EQ(image("img_loading_frame"), "res/xui/login/loading.png");
  auto* version = dynamic_cast<Label*>(screen().GetWidget("lbl_version"));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->getString(), "") << "no assets version, no label text";
  // A node gone while the screen stood is made again by the next opening.
  screen().GetWidget("img_logo")->removeFromParent();
  king.CloseEnterExitCrossView();
  auto adapter = AgentAdapter::MakeDevAdapter();
  adapter->GetLogoResName = []() -> std::optional<std::string> { return std::string("res/channel/logo.png"); };
  AgentAdapter::Install(std::move(adapter));
  king.OpenEnterExitCrossView(2);
  EXPECT_EQ(image("img_logo"), "res/channel/logo.png");
  EXPECT_EQ(Tip(), Language::Instance->Text("CrossKingBattle", "ExitCenterServer"));
  // A type of neither direction shows no tip.
  screen().SetType(3);
  EXPECT_EQ(Tip(), "");
}

TEST_F(TransferScreen, ItIsModalAndTakesEveryTouch) {
  RecView under("Under");
  under.is_async_load = false;
  under.config_tab = {{"test_ui_cfg", 1, {0}}};
  under.Open();
  RunFrames(1);
  // Without the screen, its close button closes it.
  TapNode(under.node_t_list.at("btn_close_window").get());
  RunFrames(1);
  ASSERT_FALSE(under.IsOpen());
  under.Open();
  RunFrames(1);
  Node* close = under.node_t_list.at("btn_close_window").get();
  ASSERT_NE(close, nullptr);
  king.OpenEnterExitCrossView(1);
  EXPECT_TRUE(screen().IsModal());
  // A tap on a button of the window under the screen reaches neither it nor the screen.
  TapNode(close);
  RunFrames(1);
  EXPECT_TRUE(under.IsOpen());
  EXPECT_TRUE(screen().IsOpen());
  // Opening it again while it shows turns it to the other direction.
  king.OpenEnterExitCrossView(2);
  EXPECT_EQ(Tip(), Language::Instance->Text("CrossKingBattle", "ExitCenterServer"));
}

}  // namespace

// The cross-server state tests that chat and the map read.
#include "config/server/cross_totem_table.h"
#include "game/cross_expedition/cross_expedition_data.h"
#include "support/test_host.h"

using CrossState = TestHost;

TEST_F(CrossState, TheBattlefieldAndTheTotems) {
  const struct {
    CrossServerState state;
    bool in_battlefield;
  } states[] = {{CrossServerState::None, false}, {CrossServerState::KingBattle, false},
                {CrossServerState::Battlefield, true}, {CrossServerState::CrossTower, true}};
  for (const auto& s : states) {
    CrossKingBattleCtrl ctrl;
    ctrl.GetData()->SetCrossServerState(s.state);
    EXPECT_EQ(ctrl.IsInBattlefieldScene(), s.in_battlefield) << static_cast<int>(s.state);
  }
  TableGlobal<CrossTotemTable> saved = CrossTotemConfig;
  CrossTotemConfig = nullptr;
  EXPECT_FALSE(CrossExpeditionData::IsTotem(7)) << "before the table loaded";
  CrossTotemConfig = std::make_shared<const CrossTotemTable>(CrossTotemTable{7, 9});
  for (int id : {7, 9}) EXPECT_TRUE(CrossExpeditionData::IsTotem(id));
  for (int id : {0, 8}) EXPECT_FALSE(CrossExpeditionData::IsTotem(id));
  CrossTotemConfig = saved;
}
