// The boss-scene side panels end to end on the devserver: the world-boss ranking and the way
// back, the divine-beast panel's requests and their answers with a tab following an attack, the
// rebirth layer's next-layer button, and the activity world boss's ranking, countdown and leave.
#include <gtest/gtest.h>

#include "game/boss/boss_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/fuben_views.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "runtime/ui/list_view.h"
#include "support/world/world_fixture.h"

namespace {

// The floor that follows scene 60 is scene 52, so the next-layer target cannot be worked out by
// adding to the id and both ends are spelled out.
constexpr int kWorldBossScene = 143, kBeastScene = 100, kLayer1 = 60, kLayer2 = 52, kActScene = 35;

// Each test enters with its own account name, notes the scene it landed in and is then moved by a
// devserver command. The helpers return null or an empty string for what is not built yet, so they
// can be polled inside RunUntil.
class BossPanelsWorld : public WorldFixture {
 protected:
  static FubenCtrl& Ctrl() { return *FubenCtrl::Instance; }
  // dynamic_cast of a null pointer yields null, so an absent widget, a widget of another kind and
  // an empty label all read as "".
  static std::string LabelOf(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : std::string();
  }
  // Joins the text of every element and leaves out colours, so a search also finds text that runs
  // across two differently coloured pieces.
  static std::string RichOf(Node* node) {
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(node))
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }
  // Rows count from 1: with three rows, index 3 is the last one. The result is null while the
  // list, the row or the named widget is absent, which lets a wait cover the row's construction as
  // well as the list's count.
  static Node* RowW(ListView* list, int i, const char* name) {
    BaseRender* r = list ? list->GetItemAt(i) : nullptr;
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
  void Click(XuiBaseView& v, const char* name) {
    ASSERT_TRUE(RunUntil([&] { return v.GetWidget(name) != nullptr; }));
    dynamic_cast<Widget*>(v.GetWidget(name))->simulateClick();
    Step();
  }
  // home_ has to be read before any GoTo, because the tests that leave a boss scene compare the
  // final scene with it.
  void Enter(const char* account) {
    ASSERT_TRUE(EnterWorld({.account = account})) << failure();
    ASSERT_TRUE(PassWelcome());
    home_ = Scene::Instance->GetSceneId();
  }
  void GoTo(int scene) {
    // rfind with position 0 matches only at the start of the reply: a reply beginning with "ok"
    // gives 0, any other gives npos.
    ASSERT_EQ(Control("/dev/scene?account=" + account() + "&scene=" + std::to_string(scene)).rfind("ok", 0), 0u);
    // The command's reply is not taken as arrival; the client's own scene id has to change before
    // a test looks at a panel.
    ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == scene; }));
  }
  int home_ = 0;
};

TEST_F(BossPanelsWorld, TheWorldBossPanelShowsTheScenesRankingAndClosesOnTheWayBack) {
  Enter("bosspanel1");
  GoTo(kWorldBossScene);
  CommonBossLeftView& panel = *Ctrl().common_boss_left_view;
  ASSERT_TRUE(RunUntil([&] { return panel.IsOpen() && panel.GetRankList() != nullptr; }));
  // The devserver sends the scene's ranking (three rows, the role second at 1200) every 3 s while
  // the role stays; a pushed ranking would be overwritten by the next one.
  ASSERT_TRUE(RunUntil([&] { return panel.GetRankList()->GetCount() == 3 && RowW(panel.GetRankList(), 3, "text_name"); }));
  EXPECT_EQ(LabelOf(panel.GetWidget("text_myhurt")), "1200");
  EXPECT_EQ(LabelOf(RowW(panel.GetRankList(), 1, "text_name")), "战神");

  BossCtrl::ReqWorldBossBack();
  // The scene change and the panel's closing are awaited separately, since the panel may still be
  // open when the scene id changes.
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == home_; }));
  ASSERT_TRUE(RunUntil([&] { return !panel.IsOpen(); }));
}

TEST_F(BossPanelsWorld, TheDivineBeastPanelAsksItsRankingFirstAndFollowsAnAttackToAnotherKind) {
  Enter("bosspanel2");
  // The login request must be in before the count is taken. If it came later it would sit at
  // asks[before] and shift the two requests checked below.
  ASSERT_TRUE(RunUntil([&] { return !Received("CSShenShouBossReq").empty(); })) << "the boss data asked at login";
  const size_t before = Received("CSShenShouBossReq").size();
  GoTo(kBeastScene);
  ShenShouBossLeftView& panel = *Ctrl().shen_shou_boss_left_view;
  ASSERT_TRUE(RunUntil([&] { return Received("CSShenShouBossReq").size() >= before + 2; }));
  const nlohmann::json asks = Received("CSShenShouBossReq");
  // Order matters here: opType 4 for kind 1 must be the first request after the scene change, and
  // opType 2 the second.
  EXPECT_EQ(asks[before]["fields"]["opType"], 4);
  EXPECT_EQ(asks[before]["fields"]["param1"], 1);
  EXPECT_EQ(asks[before + 1]["fields"]["opType"], 2);
  ASSERT_TRUE(RunUntil([&] { return panel.GetRankList() && panel.GetRankList()->GetCount() == 3 && RowW(panel.GetRankList(), 1, "text_value"); }));
  EXPECT_EQ(LabelOf(panel.GetWidget("text_myhurt")), "5000");
  EXPECT_TRUE(panel.GetWidget("btn_go")->isVisible()) << "the devserver's bosses are all up";

  GlobalEventSystem::Fire(OtherEventType::ATTACK_OBJ_MONSTER_ID, 302);
  // Read with no step in between, so the event handler itself has to switch the tab.
  EXPECT_EQ(panel.GetTabIndex(), 2);
  // Kind 1 showed 5000, so 10000 can only come from a refill after the switch. Waiting for it also
  // ensures that the last recorded request is the one for kind 2.
  ASSERT_TRUE(RunUntil([&] { return LabelOf(panel.GetWidget("text_myhurt")) == "10000"; }));
  EXPECT_EQ(Received("CSShenShouBossReq").back()["fields"]["param1"], 2);
}

TEST_F(BossPanelsWorld, TheRebirthNextLayerButtonMovesTheRoleToTheNextFloor) {
  Enter("bosspanel3");
  GoTo(kLayer1);
  ZhuanShengLeftView& panel = *Ctrl().zhuan_sheng_left_view;
  ASSERT_TRUE(RunUntil([&] { return panel.IsOpen() && panel.GetBossList() && panel.GetBossList()->GetCount() == 4; }));
  Click(panel, "btn_zs_left_1");
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == kLayer2; }));
  EXPECT_EQ(Received("CSZhuanShengBossReq").back()["fields"]["param1"], 8);
  ASSERT_TRUE(RunUntil([&] { return panel.IsOpen() && panel.GetBossList()->GetCount() == 4 && RowW(panel.GetBossList(), 1, "rich_zs_left_refresh"); }));
  // Both floors list four bosses, so the count cannot tell the old content from the new. The title
  // matching the current scene's name can.
  ASSERT_TRUE(RunUntil([&] { return LabelOf(panel.GetWidget("text_zs_left_2")) == Scene::Instance->GetSceneName(); }))
      << LabelOf(panel.GetWidget("text_zs_left_2")) << " / " << Scene::Instance->GetSceneName();
}

TEST_F(BossPanelsWorld, TheActivityWorldBossShowsTheRankingAndItsCountdownAndLeaves) {
  Enter("bosspanel4");
  GoTo(kActScene);
  ActBossLeftView& panel = *Ctrl().act_boss_left_view;
  ASSERT_TRUE(RunUntil([&] { return panel.IsOpen() && panel.GetRankList() != nullptr; }));
  ASSERT_TRUE(SendMsg("SCWorldBossHurtInfo", {{"myIndex", 1}, {"myHurt", 4321}, {"remainTime", 125},
                                              {"hurt_info", {{{"txt_rank_1", 1}, {"txt_rank_2", "你"}, {"txt_rank_3", 4321}}}}}));
  ASSERT_TRUE(RunUntil([&] { return panel.GetRankList()->GetCount() == 1 && RowW(panel.GetRankList(), 1, "txt_rank_2"); }));
  EXPECT_EQ(LabelOf(RowW(panel.GetRankList(), 1, "txt_rank_2")), "你");
  EXPECT_NE(RichOf(panel.GetWidget("rich_dec")).find("4321"), std::string::npos);
  // 125 seconds is 02:05. Matching only "02:0" accepts 02:00 to 02:09, so the check survives a few
  // seconds passing before the text is read.
  EXPECT_NE(RichOf(panel.GetWidget("rich_dec")).find("02:0"), std::string::npos) << RichOf(panel.GetWidget("rich_dec"));
  EXPECT_TRUE(panel.IsTimeTickRunning());

  Click(panel, "btn_exit");
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == home_; }));
  // Leaving goes through the left panel's common button message, not the request used by the
  // world-boss panel's way back.
  EXPECT_EQ(Received("CSComLeftViewOnClkBtn").back()["fields"]["viewType"], 43);
  ASSERT_TRUE(RunUntil([&] { return !panel.IsOpen(); }));
}

}  // namespace
