// The dungeon progress panel and the material dungeons' entry window on a headless stage: kill
// lines, the pass with its claims and countdown, rebuilds after the pass, the VIP boss screens,
// and the entry window's list, selection, texts and buttons.
#include "fuben_stage_host.h"

#include "config/core/vip_boss_fail_icon.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/fuben/fuben_view/fuben_left_view.h"
#include "game/fuben/fuben_view/material_fb_view.h"
#include "game/primordial_gift/primordial_gift_data.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "game/vip_free/vip_free_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/view/view_manager.h"

namespace {

using namespace fuben_stage;

// kMaterial is both the main id of its material dungeon and the id of its first layer. kNoRow must
// stay out of kRows, because tests use it for a dungeon the table does not know.
constexpr int kMaterial = 21, kLayer2 = 22, kOther = 24, kBoss = 31, kVip = 88, kNoRow = 77, kQuick = 25;
constexpr int kMaterialScene = 44, kBossScene = 8, kVipScene = 23;

// Material 21 has layers 21 (level 30), 22 (45) and 23 (60); 24 and 25 are single-layer material
// dungeons (25 claims on the first tick, 24's gold claim costs nothing); 31 a personal boss and 88
// the VIP boss dungeon (300 s, one kill).
const char* kRows = R"({
  "21": {"name": "材料", "sceneID": 44, "fbType": 2, "minLevel": 30, "fbTime": 600, "fbCompleteAddTime": 30,
         "passCfg": {"awards": [{"type": 0, "id": 46001, "count": 1}, {"type": 0, "id": 46002, "count": 2},
                                {"type": 0, "id": 46003, "count": 3}],
                     "passConds": [{"count": 3}, {"count": 5}],
                     "getAwardsType": [{"type": 1, "consumes": []}, {"type": 2, "consumes": [{"type": 10, "count": 40}]}]}},
  "22": {"sceneID": 45, "fbType": 2, "minLevel": 45, "fbTime": 600,
         "passCfg": {"passConds": [{"count": 5}],
                     "getAwardsType": [{"type": 1, "consumes": []}, {"type": 2, "consumes": [{"type": 10, "count": 70}]}]}},
  "23": {"sceneID": 46, "fbType": 2, "minLevel": 60, "fbTime": 600, "passCfg": {"passConds": [{"count": 5}]}},
  "24": {"sceneID": 47, "fbType": 2, "minLevel": 1, "fbTime": 600, "passCfg": {"passConds": [{"count": 2}]}},
  "25": {"sceneID": 48, "fbType": 2, "minLevel": 1, "fbTime": 600, "fbCompleteAddTime": 0,
         "passCfg": {"passConds": [{"count": 1}]}},
  "31": {"sceneID": 8, "fbType": 3, "fbTime": 600, "passCfg": {"awards": [{"type": 0, "id": 46001, "count": 1}],
         "passConds": [{"count": 1}]}},
  "88": {"sceneID": 23, "fbTime": 300, "passCfg": {"passConds": [{"count": 1}]}}
})";

// Drives the progress panel through injected server messages and reads the outcome from its
// widgets and from the requests in the sink.
class ProgressPanel : public FubenStage {
 protected:
  ProgressPanel()
      : layers_(MaterialFbIdCfg, std::vector<MaterialFbIdRow>{{kMaterial, {21, 22, 23}}, {kOther, {24}}, {kQuick, {25}}}),
        vip_boss_(FreeVipBossCfg, FreeVipBossTable{{{1, 5, {{0, 46010, 1}}, {{0, 46011, 2}}}}}) {
    FuBen = std::make_shared<const FuBenTable>(FubenRows(kRows));
    vip_ = std::make_unique<VipFreeCtrl>();
    SetLevel(1);
  }
  // The body runs before the members and the base class are destroyed, so the VIP controller ends
  // while the scoped tables and the stage still exist.
  ~ProgressPanel() override { vip_.reset(); }

  FuBenLeftView& panel() { return *fuben_->fuben_left_view; }
  MaterialFbView& entry() { return *fuben_->material_fb_view; }
  void SetLevel(int level) { RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level); }
  Node* W(const char* name) { return panel().GetWidget(name); }
  static std::string TextOf(Node* node) {
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(node))
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }
  std::string Text(const char* name) { return TextOf(W(name)); }
  // Keeps the text of the parsed runs, so an expected line can be compared with what TextOf reads.
  // Colours drop out on the way, so a wrong colour does not fail such a comparison.
  static std::string Plain(const std::string& markup) {
    std::string out;
    for (const RichRun& r : RichTextUtil::Parse(markup, kWhite3B)) out += r.text;
    return out;
  }
  template <class... A>
  static std::string Lang(const char* section, const char* key, const A&... args) {
    return Plain(Language::Instance->Format(section, key, args...));
  }
  // A missing widget counts as hidden, so a false result proves something only once the layout has
  // loaded.
  bool Shown(const char* name) {
    Node* n = W(name);
    return n && n->isVisible();
  }
  // Into a material (2) or personal boss (3) dungeon as the server starts one.
  void Enter(int fuben_id, int scene, int kind) {
    GoTo(scene, fuben_id);
    sink().Inject(SCIntoMaterialFBDataInfo{fuben_id, kind, 600});
    ASSERT_TRUE(RunUntil([&] { return panel().IsOpen() && panel().GetFubenID() == fuben_id; }, 5));
  }
  void Kills(int count) {
    sink().Inject(SCFuBenKillMonsterInfo{count});
    RunFrames(3);
  }
  // Into the VIP boss dungeon: its side-panel record opens the panel.
  void EnterVip(int remain, LooseList params = {0}, LooseList other = {3, 0}) {
    GoTo(kVipScene, kVip);
    MsgCommonLeftViewInfo info;
    info.viewType = FuBenType::VipBoss;
    info.openState = CommonLeftViewStatusTable{}.openView;
    info.params = std::move(params);
    info.otherParam = std::move(other);
    info.remainTime = remain;
    sink().Inject(SCCommonLeftViewInfo{info});
    ASSERT_TRUE(RunUntil([&] { return panel().IsOpen() && panel().GetFubenID() == kVip; }, 5));
  }
  // The OK button of an open dialog, once its layout has loaded.
  void PressOk(Alert* a) {
    ASSERT_TRUE(a->IsOpen());
    ASSERT_TRUE(RunUntil([&] { return a->GetWidget("btn_alert_ok") != nullptr; }, 5));
    dynamic_cast<Widget*>(a->GetWidget("btn_alert_ok"))->simulateClick();
    RunFrames(2);
  }
  // Each pair is a dungeon id and its entries left. A material dungeon not named here gets no row
  // in the entry window's list.
  void EntryCounts(std::vector<std::pair<int, int>> rest) {
    SCFuBenEnterInfo info;
    for (auto [id, n] : rest) info.fuben_list.push_back({id, 2, n, 2});
    sink().Inject(info);
    RunFrames(3);
  }

  ScopedTable<TableGlobal<std::vector<MaterialFbIdRow>>, std::vector<MaterialFbIdRow>> layers_;
  ScopedTable<TableGlobal<FreeVipBossTable>, FreeVipBossTable> vip_boss_;
  std::unique_ptr<VipFreeCtrl> vip_;
};

TEST_F(ProgressPanel, KillLinesComeInPairsByKindAndTheFirstOnlyAtExactEquality) {
  struct Case {
    const char* what;
    int fuben_id, scene, kind, kills;
    const char* key;
    int need;
  };
  // Dungeon 21 has conditions of 3 and 5, and the need is 5: neither the first nor their sum of 8.
  // With 6 kills the line goes back to the second text, since the first asks for equality. Kind 7
  // gets the first text even at 1 of 2.
  const Case cases[] = {
      {"material below the need", kMaterial, kMaterialScene, 2, 4, "FubenNeedKillMonText2", 5},
      {"material at the need", kMaterial, kMaterialScene, 2, 5, "FubenNeedKillMonText1", 5},
      {"material above the need", kMaterial, kMaterialScene, 2, 6, "FubenNeedKillMonText2", 5},
      {"personal boss at the need", kBoss, kBossScene, 3, 1, "FubenNeedKillBossText1", 1},
      {"personal boss below", kBoss, kBossScene, 3, 0, "FubenNeedKillBossText2", 1},
      {"another kind always the first", kOther, 47, 7, 1, "FubenNeedKillMonText1", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(c.fuben_id, c.scene, c.kind);
    Kills(c.kills);
    EXPECT_EQ(Text("rich_tips"), Lang("MaterialFB", c.key, c.kills, c.need));
    // Without the exit and the wait, the pass and kill count of one case could reach the next,
    // since several use the same dungeon.
    sink().Inject(SCFuBenExit{});
    RunFrames(3);
    Advance(6);  // released
  }
}

TEST_F(ProgressPanel, AMaterialPassOffersBothClaimsAndARebuildKeepsThePass) {
  Enter(kMaterial, kMaterialScene, 2);
  EXPECT_EQ(Text("rich_tips"), Lang("MaterialFB", "FubenNeedKillMonText2", 0, 5));
  EXPECT_TRUE(Shown("btn_leave_fuben"));
  EXPECT_FALSE(Shown("btn_common_draw"));
  EXPECT_EQ(panel().SideRewardCount(), 3);
  EXPECT_NEAR(W("img_title")->getScale(), 0.8f, 1e-6);

  Kills(5);
  EXPECT_TRUE(Shown("btn_common_draw"));
  EXPECT_TRUE(Shown("btn_gold_draw"));
  EXPECT_FALSE(Shown("btn_leave_fuben"));
  EXPECT_NE(W("layout_info_view")->getChildByName("img_complete"), nullptr);
  EXPECT_TRUE(panel().IsExitCountdownRunning());
  // Two one-second ticks fall in 2.5 s, so 30 - 2 = 28. The half second keeps the check away from
  // a tick.
  Advance(2.5);
  EXPECT_EQ(panel().GetAutoExitTime(), 28);

  // An entry-count message after the pass rebuilds the panel: the pass and its countdown stay.
  EntryCounts({{kMaterial, 1}});
  EXPECT_TRUE(panel().IsPassed());
  EXPECT_TRUE(Shown("btn_common_draw"));
  EXPECT_FALSE(Shown("btn_leave_fuben"));
  EXPECT_TRUE(W("layout_info_view")->getChildByName("img_complete")->isVisible());
  EXPECT_EQ(panel().GetKillFubenMonsterNum(), 5);
  EXPECT_TRUE(panel().IsExitCountdownRunning());
  EXPECT_EQ(panel().GetAutoExitTime(), 28) << "neither stopped nor restarted";

  // The countdown claims the normal reward by itself, and the entry window follows 1 s later.
  sink().ClearSent();
  // At 2.5 + 28 = 30.5 s after the pass the 30 s countdown has run out, but the entry window, due
  // at about 31 s, has not opened. The further 1.1 s takes the clock past that.
  Advance(28);
  const auto claims = sink().Sent<CSDrawFubenAwardAsk>();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].fuben_id, kMaterial);
  EXPECT_EQ(claims[0].draw_type, FuBenDrawType::CommonDraw);
  EXPECT_FALSE(entry().IsOpen());
  Advance(1.1);
  EXPECT_TRUE(entry().IsOpen());
}

// The counterpart of the rebuild above: the dungeon id goes from 21 to 24, so the 5 kills, the
// pass and the countdown are dropped.
TEST_F(ProgressPanel, OnlyAnotherDungeonStartsTheRebuildOver) {
  Enter(kMaterial, kMaterialScene, 2);
  Kills(5);
  ASSERT_TRUE(panel().IsPassed());
  scene_.ChangeScene(47, kOther, "材料");  // the next dungeon's start flushes the open panel
  panel().Flush(0);
  RunFrames(3);
  EXPECT_FALSE(panel().IsPassed());
  EXPECT_EQ(panel().GetKillFubenMonsterNum(), 0);
  EXPECT_TRUE(Shown("btn_leave_fuben"));
  EXPECT_FALSE(panel().IsExitCountdownRunning());
}

// The time comes from fbCompleteAddTime. A field of 0 is taken as it stands and must not be
// treated as missing, which would give 60.
TEST_F(ProgressPanel, TheClaimCountdownFollowsTheRow) {
  EXPECT_EQ(FuBenLeftView::GetCompletFubenAddTimeByID(kMaterial), 30);
  EXPECT_EQ(FuBenLeftView::GetCompletFubenAddTimeByID(kLayer2), 60) << "a row without the field";
  EXPECT_EQ(FuBenLeftView::GetCompletFubenAddTimeByID(kNoRow), 60) << "no row";

  Enter(kQuick, 48, 2);
  sink().ClearSent();
  Kills(1);
  EXPECT_TRUE(sink().Sent<CSDrawFubenAwardAsk>().empty());
  // The three frames inside Kills end before the first tick; 1.05 s then covers exactly one, so
  // one claim is expected.
  Advance(1.05);
  ASSERT_EQ(sink().Sent<CSDrawFubenAwardAsk>().size(), 1u) << "0 claims on the first tick, 1 s after the pass";
}

TEST_F(ProgressPanel, APersonalBossPassShowsOnlyTheLeaveButtonAndLeavesWithoutAsking) {
  Enter(kBoss, kBossScene, 3);
  EXPECT_FALSE(Shown("img_reward_bg"));
  Kills(1);
  EXPECT_TRUE(Shown("btn_leave_fuben"));
  EXPECT_FALSE(Shown("btn_common_draw"));
  EXPECT_FALSE(Shown("btn_gold_draw"));
  sink().ClearSent();
  // After the pass, leaving needs no confirmation and the request goes out with the dialog closed;
  // in a dungeon not yet passed the leave button asks first.
  panel().OnLeave();
  ASSERT_EQ(sink().Sent<CSExitFubenAsk>().size(), 1u);
  EXPECT_FALSE(fuben_->GetExitFubenAlert()->IsOpen());
  // Row 31 has no fbCompleteAddTime, so its countdown is 60 s, and 61 s takes it past the end. The
  // leave request alone does not stop it, as no exit message has come back.
  Advance(61);
  EXPECT_EQ(sink().Sent<CSDrawFubenAwardAsk>().size(), 1u) << "the countdown still claims";
  Advance(1.1);
  EXPECT_FALSE(entry().IsOpen()) << "the material list reopens only after a material dungeon";
}

TEST_F(ProgressPanel, TheGoldClaimAsksItsPriceAndRefusesWithTooLittleGold) {
  Enter(kMaterial, kMaterialScene, 2);
  Kills(5);
  sink().ClearSent();
  panel().OnGoldDraw();
  Alert* alert = fuben_->GetFubenLeftViewAlret();
  ASSERT_TRUE(alert->IsOpen());
  // The price is the count of 40 in the type 2 entry of getAwardsType in row 21.
  EXPECT_EQ(alert->GetLableString(), Language::Instance->Format("Fuben", "AlertStr", 40));
  // The gold is set after the dialog opens, so the check has to happen when OK is pressed: 39 is
  // refused, and 40, exactly the price, is enough.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 39);
  PressOk(alert);
  EXPECT_TRUE(sink().Sent<CSDrawFubenAwardAsk>().empty()) << "too little gold sends nothing";
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 40);
  // Works whether or not the refusal closed the dialog.
  if (!alert->IsOpen()) panel().OnGoldDraw();
  PressOk(alert);
  ASSERT_EQ(sink().Sent<CSDrawFubenAwardAsk>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSDrawFubenAwardAsk>()[0].draw_type, FuBenDrawType::GoldDraw);
}

TEST_F(ProgressPanel, AGoldClaimWithoutAPriceClaimsAtOnceAndADungeonWithoutARowNeverPasses) {
  // Row 24 has no getAwardsType, so there is no price to confirm and the claim skips the dialog.
  Enter(kOther, 47, 2);
  Kills(2);
  sink().ClearSent();
  panel().OnGoldDraw();
  EXPECT_FALSE(fuben_->GetFubenLeftViewAlret()->IsOpen());
  ASSERT_EQ(sink().Sent<CSDrawFubenAwardAsk>().size(), 1u);
  sink().Inject(SCFuBenExit{});
  RunFrames(3);

  Enter(kNoRow, 60, 2);
  // Without a row the need is 0, which must not read as already reached: even 100 kills give no
  // pass and no claim button.
  EXPECT_EQ(panel().GetNeedKillNum(), 0);
  EXPECT_EQ(panel().SideRewardCount(), 0);
  Kills(100);
  EXPECT_FALSE(panel().IsPassed());
  EXPECT_FALSE(Shown("btn_common_draw"));
}

TEST_F(ProgressPanel, ALayoutLoadedOutsideADungeonStillWiresItsControls) {
  // Opened with dungeon id 0, the layout loads before there is a dungeon to show. The buttons must
  // be wired then, since the later flush finds the layout already loaded.
  panel().Open();
  ASSERT_TRUE(RunUntil([&] { return W("btn_leave_fuben") != nullptr; }, 5));
  EXPECT_EQ(panel().GetFubenID(), 0);
  panel().OnLeave();  // does nothing while the id is 0
  EXPECT_FALSE(fuben_->GetExitFubenAlert()->IsOpen());
  scene_.ChangeScene(kMaterialScene, kMaterial, "材料");
  panel().Flush(0);
  RunFrames(3);
  ASSERT_EQ(panel().GetFubenID(), kMaterial);
  // A real click, because calling OnLeave() directly would pass even with an unwired button.
  dynamic_cast<Widget*>(W("btn_leave_fuben"))->simulateClick();
  EXPECT_TRUE(fuben_->GetExitFubenAlert()->IsOpen()) << "the button was wired at the first load";
}

TEST_F(ProgressPanel, TheVipPerfectWindowEndsAtItsThresholdExactly) {
  vip_->vip_free_data->SetPrefectTime(60);  // perfect while more than 240 of 300 s are left
  // The threshold is 300 - 60 = 240. At 242 the text counts the 2 s down to it, 00:02; at 240 it
  // turns to the whole time left, 04:00.
  EnterVip(242);
  EXPECT_TRUE(Shown("img_score"));
  EXPECT_EQ(dynamic_cast<ImageView*>(W("img_score"))->getTexturePath(), ResPath::GetFubenLeft("img_perfret"));
  EXPECT_EQ(Text("rich_fuben_time"), Lang("MaterialFB", "FubenTimeText2", "00:02"));
  EXPECT_EQ(panel().GetPrefectFlag(), true);
  EXPECT_EQ(panel().SideRewardCount(), 2) << "perfect and normal rewards";
  Advance(2.5);  // two ticks: 240 s left, exactly the threshold
  EXPECT_EQ(dynamic_cast<ImageView*>(W("img_score"))->getTexturePath(), ResPath::GetFubenLeft("img_normal"));
  EXPECT_EQ(Text("rich_fuben_time"), Lang("MaterialFB", "FubenTimeText", "04:00"));
  EXPECT_EQ(panel().GetPrefectFlag(), false);
  EXPECT_EQ(panel().SideRewardCount(), 1) << "the perfect reward leaves with the window";
}

TEST_F(ProgressPanel, VipScreensByChallengesWindowAndWithheldRewards) {
  struct Case {
    const char* what;
    int challenges, remain;
    int withheld;
    bool pass;
    int rewards;
  };
  // The first and third cases both have 100 s left, past the 240 s threshold, and differ in the
  // earlier challenges: 0 still gives the pass screen, 2 the fail screen. With 299 s left the
  // perfect reward joins the normal one, making 2. The last case's flag of 1 takes the reward away
  // but keeps the pass screen.
  const Case cases[] = {
      {"first challenge after the window: the pass screen", 0, 100, 0, true, 1},
      {"later challenge inside the window: the pass screen", 2, 299, 0, true, 2},
      {"later challenge after the window: the fail screen", 2, 100, 0, false, 0},
      {"withheld rewards outside the window: none", 0, 100, 1, true, 0},
  };
  vip_->vip_free_data->SetPrefectTime(60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vip_->vip_free_data->SetCurVipBoss({c.challenges});
    EnterVip(c.remain, {0}, {3, c.withheld});
    // The panel was opened with params {0}; this second record, a flush, brings {1} with the same
    // time and flag before the kill is reported. The gift icon test opens with {1} and needs no
    // second record.
    MsgCommonLeftViewInfo info;
    info.viewType = FuBenType::VipBoss;
    info.openState = CommonLeftViewStatusTable{}.flushView;
    info.params = {1};
    info.otherParam = {3, c.withheld};
    info.remainTime = c.remain;
    sink().Inject(SCCommonLeftViewInfo{info});
    RunFrames(3);
    Kills(1);
    EXPECT_EQ(Shown("layout_pass"), c.pass);
    EXPECT_EQ(Shown("layout_fail"), !c.pass);
    if (c.pass) {
      EXPECT_EQ(panel().PassRewardCount(), c.rewards);
    }
    // 10 s later the panel leaves by itself and the VIP window follows 1 s after.
    sink().ClearSent();
    // 10.2 s is past the panel's own leave but short of the VIP window, due 1 s later; the next
    // 1.1 s reaches it.
    Advance(10.2);
    const auto exits = sink().Sent<CSComLeftViewOnClkBtn>();
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].viewType, FuBenType::VipBoss);
    EXPECT_EQ(exits[0].btnIndex, 1);
    Advance(1.1);
    EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::VipFree));
    ViewManager::Instance->Close(ViewName::VipFree);
    Close(FuBenType::VipBoss);
    RunFrames(3);
    Advance(6);
  }
}

TEST_F(ProgressPanel, AllThreeGiftsBoughtHideTheGiftIconAndShiftTheOthers) {
  PrimordialGiftData gifts;
  for (int tab : {TabIndex::primordial_gift_mabi, TabIndex::primordial_gift_gongsu, TabIndex::primordial_gift_zhenshang})
    gifts.SetBuyDataByIndex(tab, 1);
  vip_->vip_free_data->SetPrefectTime(60);
  // One earlier challenge and 100 s left, below the 240 s threshold, lead to the fail screen,
  // which holds the icons set next.
  vip_->vip_free_data->SetCurVipBoss({1});
  SetVipBossFailIcon({{"Explore", 1, "xunbao"}, {"LingLongExplore", 1, "linglong"},
                      {"PrimordialGiftView", 1, "gift"}, {"ChargeFirst", 1, "charge"}});
  EnterVip(100, {1});
  // Read before the kill, because the fail screen shifts the icon by 50 and the check needs the
  // place it had until then.
  const float x1 = W("img_fail_1")->getPositionX();
  Kills(1);
  ASSERT_TRUE(Shown("layout_fail"));
  // Without the library hunt open, the rows kept are Explore, PrimordialGiftView and ChargeFirst.
  EXPECT_TRUE(Shown("img_fail_1"));
  EXPECT_FALSE(Shown("img_fail_2")) << "the gift icon is hidden, its slot still counts";
  EXPECT_TRUE(Shown("img_fail_3"));
  EXPECT_FLOAT_EQ(W("img_fail_1")->getPositionX(), x1 + 50);
  EXPECT_EQ(dynamic_cast<ImageView*>(W("img_fail_1"))->getTexturePath(), "res/xui/mainui/icon_xunbao.png");
  // Empties the icon table this test filled, so later tests in the same process do not see its
  // rows.
  SetVipBossFailIcon({});
}

// ---- the material entry window

class MaterialEntry : public ProgressPanel {
 protected:
  // Waits for a main id besides the list, so it needs a material dungeon with a reported entry
  // count; with none the id stays 0 and the wait fails.
  void OpenEntry() {
    ViewManager::Instance->Open(ViewName::MaterialFbView);
    ASSERT_TRUE(RunUntil([&] { return entry().GetList() != nullptr && entry().GetMaterialFuBenID() != 0; }, 5));
  }
  std::string EntryText(const char* name) { return TextOf(entry().GetWidget(name)); }
  // The name must be that of a Button in a loaded layout, as the cast result is dereferenced
  // directly.
  const std::string& Image(const char* name) { return dynamic_cast<Button*>(entry().GetWidget(name))->getNormalTexturePath(); }
  std::vector<CSFastCompleteFuBenReq> Fast() { return sink().Sent<CSFastCompleteFuBenReq>(); }
};

TEST_F(MaterialEntry, ARoleBelowEveryLayerUsesTheMainIdAndAtTheTopShowsTheMaximum) {
  EntryCounts({{kMaterial, 2}, {kOther, 2}});
  struct Case {
    const char* what;
    int level;
    int enter_id;
    std::string level_line, layer_line;
  };
  // The layer is the highest whose minimum level the role reaches, and the second line names the
  // next one. Level 10 reaches none, so main id 21 is used, with 30 in red and layer 1 next; 50
  // reaches 45 and sees 60 for layer 3; 60 reaches the last, so no next is left.
  const Case cases[] = {
      {"below every layer", 10, kMaterial,
       Lang("MaterialFB", "MaterialFbRuleTitle", Language::Instance->Format("MaterialFB", "LevelRedTitle", 30), ""),
       Lang("MaterialFB", "MaterialLayer", 30, 1)},
      {"on the second layer", 50, kLayer2,
       Lang("MaterialFB", "MaterialFbRuleTitle", Language::Instance->Format("MaterialFB", "LevelGreenTitle", 45), ""),
       Lang("MaterialFB", "MaterialLayer", 60, 3)},
      {"at the top", 60, 23,
       Lang("MaterialFB", "MaterialFbRuleTitle", Language::Instance->Format("MaterialFB", "LevelGreenTitle", 60), ""),
       Lang("MaterialFB", "MaterialLayerMax")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetLevel(c.level);
    OpenEntry();
    EXPECT_EQ(entry().GetMaterialFuBenID(), kMaterial);
    EXPECT_EQ(EntryText("rich_remind_text"), c.level_line);
    EXPECT_EQ(EntryText("rich_enter_tips"), c.layer_line);
    EXPECT_EQ(Image("btn_into1"), ResPath::GetFButtonImg("material_fb_002"));
    EXPECT_EQ(Image("btn_into2"), ResPath::GetFButtonImg("material_fb_001"));
    EXPECT_FALSE(entry().GetWidget("rich_consume_tips")->isVisible());
    sink().ClearSent();
    // The request goes out at level 10 too, below the minimum of 30, so the window itself does not
    // hold it back.
    entry().OnClickInto2();
    ASSERT_EQ(sink().Sent<CSGEnterFubenReq>().size(), 1u);
    EXPECT_EQ(sink().Sent<CSGEnterFubenReq>()[0].fuben_id, c.enter_id);
    EXPECT_EQ(sink().Sent<CSGEnterFubenReq>()[0].index, 0);
    // In the normal state the first button asks for a fast completion and the second enters the
    // dungeon.
    entry().OnClickInto1();
    ASSERT_EQ(Fast().size(), 1u);
    EXPECT_EQ(Fast()[0].fuben_id, c.enter_id);
    EXPECT_EQ(Fast()[0].operatorType, MaterialFbView::OperatorType::FasTComplete);
    entry().Close();
    Advance(6);
  }
}

TEST_F(MaterialEntry, TheListShowsEntriesLeftAndTheLayerAndTheRewardsInTheirOrder) {
  SetLevel(50);
  EntryCounts({{kMaterial, 2}, {kOther, 0}});
  OpenEntry();
  ListView* list = entry().GetList();
  // kQuick is in the layer table but had no entry count, so the list has two rows, not three.
  ASSERT_EQ(list->GetCount(), 2);
  BaseRender* first = list->GetItemAt(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(TextOf(first->node_t_list["rich_info_text"].get()),
            Lang("MaterialFB", "MaterialFbInfoText", Language::Instance->Format("MaterialFB", "LevelGreenTitle", 2)));
  EXPECT_EQ(TextOf(first->node_t_list["rich_layer_text"].get()), Lang("MaterialFB", "MaterialFbLayerText", 2));
  EXPECT_EQ(TextOf(list->GetItemAt(2)->node_t_list["rich_info_text"].get()),
            Lang("MaterialFB", "MaterialFbInfoText", Language::Instance->Format("MaterialFB", "LevelRedTitle", 0)));
  ListView* rewards = entry().GetRewardRow();
  // At level 50 the role is on layer 22, whose row has no awards; the three cells come from main
  // row 21.
  ASSERT_EQ(rewards->GetCount(), 3);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(dynamic_cast<BaseCell*>(rewards->GetItemAt(k))->GetCellItem().item_id, 46000 + k) << "A, B, C in order";
  }
}

TEST_F(MaterialEntry, AnExhaustedSelectionMovesToTheFirstWithEntriesAndStaysWhenAllAreExhausted) {
  EntryCounts({{kMaterial, 0}, {kOther, 2}});
  OpenEntry();
  EXPECT_EQ(entry().GetSelectIndex(), 2);
  EXPECT_EQ(entry().GetMaterialFuBenID(), kOther);
  entry().Close();
  Advance(6);

  EntryCounts({{kMaterial, 0}, {kOther, 0}});
  OpenEntry();
  EXPECT_EQ(entry().GetSelectIndex(), 1) << "with every entry exhausted the position stays";

  // The item source popup's flush after the showing picks its position.
  ViewManager::Instance->FlushView(ViewName::MaterialFbView, 0, "change_tab", ViewValue::Map({{"change_tab", 2}}));
  RunFrames(3);
  EXPECT_EQ(entry().GetSelectIndex(), 2);
  EXPECT_EQ(entry().GetMaterialFuBenID(), kOther);
}

TEST_F(MaterialEntry, AFastCompletionPutsTheButtonsInTheDrawStateOfItsLayerOnly) {
  SetLevel(50);
  EntryCounts({{kMaterial, 2}, {kOther, 2}});
  OpenEntry();
  // The third field names the dungeon whose reward waits. At level 50 the layer is 22, so 24 does
  // not match and 22 does.
  sink().Inject(SCFastCompleteFuBenRet{kMaterial, 1, kOther});
  RunFrames(3);
  EXPECT_FALSE(entry().IsDrawState()) << "a reply naming another dungeon keeps the normal state";
  EXPECT_EQ(Image("btn_into1"), ResPath::GetFButtonImg("material_fb_002"));

  sink().Inject(SCFastCompleteFuBenRet{kMaterial, 1, kLayer2});
  RunFrames(3);
  ASSERT_TRUE(entry().IsDrawState());
  EXPECT_EQ(Image("btn_into1"), ResPath::GetFButtonImg("img_3_1"));
  EXPECT_EQ(Image("btn_into2"), ResPath::GetFButtonImg("double_get_1"));
  EXPECT_TRUE(entry().GetWidget("rich_consume_tips")->isVisible());
  // 70 is the price in row 22; main row 21 would give 40.
  EXPECT_EQ(EntryText("rich_consume_tips"), Lang("MaterialFB", "NeedYbTips", 70)) << "the layer's real price";
  sink().ClearSent();
  // No reply comes between the clicks, so both find the window still in the draw state; sending a
  // draw request does not end it.
  entry().OnClickInto1();
  entry().OnClickInto2();
  ASSERT_EQ(Fast().size(), 2u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(Fast()[k].fuben_id, kLayer2);
    EXPECT_EQ(Fast()[k].operatorType, MaterialFbView::OperatorType::FasTCompleteDraw);
    EXPECT_EQ(Fast()[k].awardReat, k + 1) << "once, then doubled";
  }

  // A third field of 0 names no waiting reward, which ends the draw state. The second field is the
  // entries left: 1, where the test began with 2.
  sink().Inject(SCFastCompleteFuBenRet{kMaterial, 1, 0});
  RunFrames(3);
  EXPECT_FALSE(entry().IsDrawState());
  EXPECT_EQ(data().GetFbSurplusCountById(kMaterial).first, 1);
}

TEST_F(MaterialEntry, NoMaterialDungeonOpenLeavesTheWindowEmptyAndInert) {
  ViewManager::Instance->Open(ViewName::MaterialFbView);
  // OpenEntry does not fit here: no entry count was sent, so the id stays 0 and its wait would run
  // out. With id 0 both buttons must send nothing.
  ASSERT_TRUE(RunUntil([&] { return entry().GetList() != nullptr; }, 5));
  EXPECT_EQ(entry().GetList()->GetCount(), 0);
  EXPECT_EQ(entry().GetMaterialFuBenID(), 0);
  entry().OnClickInto1();
  entry().OnClickInto2();
  EXPECT_TRUE(Fast().empty());
  EXPECT_TRUE(sink().Sent<CSGEnterFubenReq>().empty());
}

TEST_F(MaterialEntry, TheDungeonStartClosesTheWindow) {
  EntryCounts({{kMaterial, 2}});
  OpenEntry();
  Enter(kMaterial, kMaterialScene, 2);
  EXPECT_FALSE(entry().IsOpen());
}

}  // namespace
