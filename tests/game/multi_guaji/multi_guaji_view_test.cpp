// The idle map window and its two dialogs on the real HUD: the liveness check, the default map,
// the map list's locks and level gate, the monster points' marks, the enter confirmation, the
// current point after the point information, the guide nodes, the scene change, and the two
// stale drawings the window and the go-to-liveness dialog would otherwise show.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "multi_guaji_host.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/system_hint.h"

namespace {

// The idle map window recording the flush keys it is handed.
class RecordingIdleMapView : public MultiGuaJiView {
 public:
  std::vector<std::string> keys;

 protected:
  void OnFlush(const XuiFlushParam& param_t, int index) override {
    for (const auto& [key, value] : param_t) keys.push_back(key);
    MultiGuaJiView::OnFlush(param_t, index);
  }
};

// Maps 1 to 5 ask 40, 45, 60, 70 and 90; the role stands at 50.
class IdleMapWindow : public MultiGuaJiHost {
 protected:
  IdleMapWindow() { model().SetConfigForTest(SevenPoints({40, 45, 60, 70, 90, 95, 100, 110})); }
  BaseRender* MapRow(int map) { return window().map_list()->GetItemAt(map); }
  BaseRender* PointCell(int point) { return window().monster_list()->GetItemAt(point); }
  static Node* Child(BaseRender* r, const char* name) {
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
  static bool Shown(Node* n) { return n && n->isVisible(); }
  void OpenMapList() {
    window().ToggleMapList(true);
    RunFrames(2);
  }
  // The floating texts since the last call.
  std::vector<std::string> Hints() {
    std::vector<std::string> out;
    const auto& h = SystemHint::Instance->GetHistory();
    for (size_t i = seen_hints_; i < h.size(); ++i) out.push_back(h[i].second);
    seen_hints_ = h.size();
    return out;
  }
  size_t seen_hints_ = 0;
};

TEST_F(IdleMapWindow, WithoutLivenessTheGoToLivenessDialogOpensInstead) {
  SetAttr(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY, 0);
  OpenWindow();
  EXPECT_FALSE(window().IsOpen());
  EXPECT_FALSE(window().IsBuilt()) << "nothing is built";
  ASSERT_TRUE(RunUntil([&] { return liveness_dialog().IsOpen() && liveness_dialog().GetWidget("rich_liveness_num"); }, 5));
  RunFrames(2);
  EXPECT_EQ(GuaJiRich(liveness_dialog().GetWidget("rich_liveness_num")), "0");
  // Reopened before its release it shows the liveness now, not that of its last load.
  liveness_dialog().Close();
  RunFrames(2);
  SetAttr(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY, -3);
  liveness_dialog().Open();
  RunFrames(3);
  EXPECT_EQ(GuaJiRich(liveness_dialog().GetWidget("rich_liveness_num")), "-3");
  // Its button leads to the liveness window's liveness tab.
  HudTestWindow* liveness = AddWindow(ViewName::Liveness);
  TapNode(liveness_dialog().GetWidget("btn_goto_liveness"));
  RunFrames(3);
  ASSERT_FALSE(liveness->opened_tabs.empty());
  EXPECT_EQ(liveness->opened_tabs.back(), TabIndex::liveness_view);
  EXPECT_FALSE(liveness_dialog().IsOpen());
}

TEST_F(IdleMapWindow, TheDefaultMapAndTheMapListsLocks) {
  OpenWindow();
  ASSERT_TRUE(window().IsBuilt());
  EXPECT_EQ(window().cur_map_index, 2) << "the last map whose level the role has";
  EXPECT_EQ(window().map_level_number()->GetText(), "45");
  EXPECT_EQ(GuaJiRich(window().GetWidget("rich_map_name")), "45级地图");
  OpenMapList();
  struct Case {
    int map;
    bool locked;
    const char* text;
  };
  for (const Case& c : {Case{1, false, "40级可进入"}, Case{2, false, "45级可进入"}, Case{3, true, "需要60级"}, Case{4, true, "需要70级"}}) {
    EXPECT_EQ(Shown(Child(MapRow(c.map), "img_lock")), c.locked) << c.map;
    EXPECT_EQ(GuaJiRich(Child(MapRow(c.map), "rich_map_info")), c.text) << c.map;
    // Odd rows keep the dark background, even ones the light.
    EXPECT_EQ(Shown(Child(MapRow(c.map), "img_cell_black")), c.map % 2 == 1) << c.map;
  }
  // A locked map up to 30 levels above the role can be looked at.
  TapNode(MapRow(3)->GetView());
  RunFrames(2);
  EXPECT_EQ(window().cur_map_index, 3);
  EXPECT_FALSE(window().isMapListViewShow) << "a pick hides the list";
  OpenMapList();
  Hints();
  TapNode(MapRow(5)->GetView());
  RunFrames(2);
  EXPECT_EQ(window().cur_map_index, 3) << "90 is above 50 + 30";
  EXPECT_EQ(Hints(), std::vector<std::string>{"等级不足，无法查看该地图"});
}

TEST_F(IdleMapWindow, ALevelUpRedrawsTheLocksWhileNotIdling) {
  OpenWindow();
  OpenMapList();
  ASSERT_TRUE(Shown(Child(MapRow(3), "img_lock")));
  ASSERT_EQ(ctrl().isGuaJi, 0);
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 65);
  RunFrames(3);
  EXPECT_FALSE(Shown(Child(MapRow(3), "img_lock")));
  EXPECT_TRUE(Shown(Child(MapRow(4), "img_lock")));
}

TEST_F(IdleMapWindow, ALevelChangeReachesTheWindowOnlyWhileItIsOpen) {
  ctrl().view->DeleteMe();
  ctrl().view = std::make_unique<RecordingIdleMapView>();
  auto& rec = static_cast<RecordingIdleMapView&>(window());
  OpenWindow();
  rec.keys.clear();
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 51);
  RunFrames(2);
  EXPECT_EQ(std::count(rec.keys.begin(), rec.keys.end(), "onLevelChange"), 1);
  rec.Close();
  RunFrames(2);
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 52);
  rec.Open();
  RunFrames(3);
  EXPECT_EQ(std::count(rec.keys.begin(), rec.keys.end(), "onLevelChange"), 1) << "nothing was sent while it was closed";
}

TEST_F(IdleMapWindow, APointAboveTheRolesLevelIsMarkedAndTakesNoTap) {
  model().SetConfigForTest(SevenPoints());  // points 4 to 7 of map 4: monsters of 30, 40, 50, 60
  OpenWindow();
  window().changeShowMap(4);
  window().showCurMonsterView(4);
  RunFrames(3);
  EXPECT_EQ(GuaJiLabel(Child(PointCell(1), "text_award")), "400/分钟");
  EXPECT_EQ(GuaJiRich(Child(PointCell(1), "rich_boss_name")), "头目稻草人");
  EXPECT_FALSE(Shown(Child(PointCell(3), "img_Lv_not_enough")));
  EXPECT_TRUE(Shown(Child(PointCell(4), "img_Lv_not_enough")));
  auto* img = dynamic_cast<Widget*>(Child(PointCell(4), "img_1"));
  ASSERT_NE(img, nullptr);
  EXPECT_FALSE(img->isTouchEnabled());
  TapNode(img);
  RunFrames(2);
  EXPECT_EQ(window().enter_alert(), nullptr) << "no confirmation";
}

TEST_F(IdleMapWindow, TheConfirmationsOkEntersThePoint) {
  OpenWindow();
  // Map 2 holds points 2 to 5; its first point is row 2 (index 12, monsterIndex 22).
  TapNode(Child(PointCell(1), "img_1"));
  ASSERT_NE(window().enter_alert(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return window().enter_alert()->IsOpen() && window().enter_alert()->GetWidget("btn_alert_ok"); }, 5));
  RunFrames(2);
  EXPECT_EQ(window().enter_alert()->GetLableString(), "进入该地图需要45级，是否进入？");
  EXPECT_EQ(window().OnGetUiNode(NodeName::MultiGuaJiEnter).first, window().enter_alert()->GetWidget("btn_alert_ok"));
  TapNode(window().enter_alert()->GetWidget("btn_alert_ok"));
  RunFrames(2);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent().back().opType, 1);
  EXPECT_EQ(Sent().back().sceneIndex, 12);
  EXPECT_EQ(Sent().back().bossIndex, 22);
  EXPECT_EQ(ctrl().isGuaJi, 1);
  // The idle period's start closes the window.
  Info(1, 1, static_cast<int64_t>(TimeService::Instance->GetServerMiniTime()) + 60);
  EXPECT_FALSE(window().IsOpen());
}

TEST_F(IdleMapWindow, ThePointInformationOpensTheWindowOnTheCurrentPoint) {
  model().SetConfigForTest(SevenPoints());
  // Idling: map 3, the point of monster 365 (row 4, the second point of map 3) marked.
  Point(1, 3, 365);
  ASSERT_TRUE(RunUntil([&] { return window().IsBuilt(); }, 5));
  RunFrames(4);
  EXPECT_EQ(window().cur_map_index, 3);
  EXPECT_FALSE(Shown(Child(PointCell(1), "img_GuaJiIng")));
  EXPECT_TRUE(Shown(Child(PointCell(2), "img_GuaJiIng")));
  window().Close();
  Advance(XuiBaseView::kReleaseDelay + 1);  // released: the next opening builds it afresh
  // Not idling: the window opens on its default map, no point marked.
  Point(0, 3, 365);
  RunFrames(4);
  EXPECT_TRUE(window().IsOpen());
  EXPECT_EQ(window().cur_map_index, 4) << "the default map at level 50";
  for (int p = 1; p <= 4; ++p) EXPECT_FALSE(Shown(Child(PointCell(p), "img_GuaJiIng"))) << p;
}

TEST_F(IdleMapWindow, GuideNodesAndTheSceneChange) {
  model().SetConfigForTest(SevenPoints());
  EXPECT_EQ(window().OnGetUiNode(NodeName::MultiGuaJiTab25).first, nullptr) << "before the list exists";
  OpenWindow();
  struct Case {
    const char* node;
    int map, point;
  };
  for (const Case& c : {Case{NodeName::MultiGuaJiTab25, 1, 1}, Case{NodeName::MultiGuaJiTab29, 2, 1}, Case{NodeName::MultiGuaJiTab42, 2, 3}}) {
    auto [node, found] = window().OnGetUiNode(c.node);
    EXPECT_TRUE(found) << c.node;
    EXPECT_EQ(window().cur_map_index, c.map) << c.node;
    EXPECT_EQ(node, Child(PointCell(c.point), "img_1")) << c.node;
  }
  EXPECT_FALSE(window().OnGetUiNode(NodeName::MultiGuaJiEnter).second) << "no confirmation yet";
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 0, 0, 1);
  RunFrames(2);
  EXPECT_FALSE(window().IsOpen());
}

TEST_F(IdleMapWindow, TheLivenessFollowsTheRole) {
  OpenWindow();
  EXPECT_EQ(window().liveness_number()->GetText(), "120");
  SetAttr(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY, 77);
  EXPECT_EQ(window().liveness_number()->GetText(), "77");
  EXPECT_EQ(HudText("MultiGuaJi_cur_liveness_num"), "77");
}

TEST_F(IdleMapWindow, TooFewPointsGiveAnEmptyMapList) {
  model().SetConfigForTest(SevenPoints({1, 2, 3}));
  OpenWindow();
  ASSERT_TRUE(window().IsBuilt());
  EXPECT_EQ(window().map_list()->GetCount(), 0);
  EXPECT_EQ(window().monster_list()->GetCount(), 0);
}

}  // namespace
