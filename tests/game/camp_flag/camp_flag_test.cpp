// The camp flag battle on a headless stage: the item popups' host (message sink, shipped layouts
// and texts, window manager, role) with the render stage, the scene model, a battle table of two
// flags (one with a place, one without), a walk that records where it is sent (the fight's walk
// is not part of this stage) and the real controller.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/server/scene_activity_tables.h"
#include "core/render_unit.h"
#include "game/camp_flag/camp_flag_ctrl.h"
#include "game/camp_flag/camp_flag_data.h"
#include "game/camp_flag/camp_flag_left_view.h"
#include "game/camp_flag/camp_flag_monster.h"
#include "game/camp_flag/camp_flag_view.h"
#include "game/scene/world_obj.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/camp_flag_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/scene.h"
#include "runtime/ui/list_view.h"
#include "support/scoped_table.h"

namespace {

// Checks the battle from the server's messages down to what the player sees. A test enters the
// battle scene with Enter, injects messages with Push and then reads the model, the top bar, the
// left panel or the recorded walks. The battle table feeds the whole chain: its scene id opens the
// windows, its scores scale the bars, and its flag rows decide where the go button walks and which
// monsters carry a capture bar. Capture bars are tested without entering the battle scene, since
// they hang on the controller's registry and on object events.
constexpr int kBattleScene = 239, kHome = 2;
constexpr int kFlagA = 2201, kFlagB = 2202, kUnknownFlag = 2299;

CampFlagBattleTable Battle() {
  CampFlagBattleTable t;
  t.activeSceneId = kBattleScene;
  t.endScore = 100;
  t.flagScore = 100;
  t.nActivityLastTime = 600;
  // Flag B has no range on purpose: it reaches the path where a known flag has no place to stand.
  t.campFlag = {CampFlagRow{kFlagA, {CampFlagRange{{30, 40}, 6}}}, CampFlagRow{kFlagB, {}}};
  return t;
}

class RecordingWalk : public GuajiOperate {
 public:
  RecordingWalk() { Instance = this; }
  ~RecordingWalk() override { Instance = nullptr; }
  void SetGuajiType(GuajiType) override {}
  void MoveToPos(int scene_id, int x, int y, int range, int) override { walks.push_back({scene_id, x, y, range}); }
  bool IsInMonsterDieDelay() const override { return false; }
  SceneObj* SelectCommonAtkTarget(bool) override { return nullptr; }
  std::vector<std::array<int, 4>> walks;
};

// Rich text is joined from its elements and a label gives its string; a null or any other node
// gives an empty string, because dynamic_cast on null yields null.
std::string TextOf(Node* n) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(n))
    for (const RichElement& e : rich->getElements()) out += e.text;
  if (auto* label = dynamic_cast<Label*>(n)) out = label->getString();
  return out;
}

// Returns -1 for a missing widget or one that is not a bar, so it cannot be mistaken for an empty
// bar at 0.
float Percent(Node* n) {
  auto* bar = dynamic_cast<LoadingBar*>(n);
  return bar ? bar->getPercent() : -1;
}

// The blue score is optional so that a test can send a record with that field left out.
MsgCampFlagRecord Flag(int id, std::optional<int> blue, int owner) { return MsgCampFlagRecord{id, blue, owner}; }

class CampFlag : public ItemWindowHost {
 protected:
  // The table is installed in the initialiser list, before the body builds the stage and then the
  // controller, so the controller meets the test's rows from the start.
  CampFlag() : battle_(CampFlagBattleConfig, Battle()) {
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    scene_.ChangeScene(kHome, 0, "城");
    ctrl_ = std::make_unique<CampFlagCtrl>();
  }
  ~CampFlag() override {
    // A test may already have reset the controller; a second reset on an empty pointer does
    // nothing.
    ctrl_.reset();
    stage_.reset();
  }
  CampFlagData& data() { return *ctrl_->GetData(); }
  CampFlagView& top() { return *ctrl_->GetView(); }
  CampFlagLeftView& left() { return *ctrl_->GetLeftView(); }
  void Load(int scene_id) {
    scene_.ChangeScene(scene_id, 0, "场景");
    GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
    RunFrames(2);
  }
  void Enter() {
    Load(kBattleScene);
    // Both windows and the flag list must exist before a test touches their widgets. A failed
    // ASSERT leaves only this helper, not the calling test, so the test's later lines would still
    // run.
    ASSERT_TRUE(RunUntil([&] { return top().IsLoaded() && left().IsLoaded() && top().GetFlagList(); }, 5));
    RunFrames(1);
  }
  template <class Msg>
  void Push(const Msg& m) {
    sink().Inject(m);
    RunFrames(2);
  }
  // Items count from 1, in the order of the records last pushed; the result is null if the item is
  // of another type.
  CampTopItemRender* Item(int i) { return dynamic_cast<CampTopItemRender*>(top().GetFlagList()->GetItemAt(i)); }
  // Collects the operation codes in sending order, so a test can compare the whole sequence.
  std::vector<int> Requests() {
    std::vector<int> out;
    for (const CSFightFlagActRequest& r : sink().Sent<CSFightFlagActRequest>()) out.push_back(r.opType);
    return out;
  }

  ScopedTable<TableGlobal<CampFlagBattleTable>, CampFlagBattleTable> battle_;
  std::unique_ptr<RenderUnit> stage_;
  Scene scene_;
  RecordingWalk walk_;
  std::unique_ptr<CampFlagCtrl> ctrl_;
};

TEST_F(CampFlag, CaptureSharesAreRoundedDownInFloatingPoint) {
  struct Case {
    int blue;
    int blue_share;
    int red_share;
  };
  // In doubles 29 / 100 * 100 comes to 28.999999999999996, which rounds down to 28; 57 and 58 lose
  // one in the same way. Red is what remains of 100, not rounded on its own: 100 - 28 gives 72,
  // where red's own 71 would have given 71. Switching to integer arithmetic would change these
  // rows.
  const Case cases[] = {{30, 30, 70}, {29, 28, 72}, {57, 56, 44}, {58, 57, 43}, {0, 0, 100}, {100, 100, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blue);
    EXPECT_EQ(CampFlagData::GetFlagShares(CampFlagInfo{kFlagA, c.blue, 0}), (std::pair<int, int>{c.blue_share, c.red_share}));
  }
}

TEST_F(CampFlag, TheModelKeepsWhatTheMessagesCarryAndAResultZeroesTimeAndScoresButNotTheFlags) {
  SCFightFlagActLeft part;
  part.limitTime = 300;
  part.myScore = 40;
  Push(part);
  EXPECT_EQ(data().GetLimitTime(), 300);
  EXPECT_EQ(data().GetScoreMy(), 40);
  EXPECT_EQ(data().GetScoreEnemy(), 0);
  SCFightFlagActLeft rest;
  rest.enemyScore = 120;
  Push(rest);
  EXPECT_EQ(data().GetLimitTime(), 300) << "a field left out keeps its value";
  // The enemy's 120 against an endScore of 100 would be 120 percent, so the share is cut to 100.
  EXPECT_EQ(data().GetScorePercentEnemy(), 100) << "held within 100";
  Push(SCFightFlagActScore{std::vector<MsgCampFlagRecord>{Flag(kFlagA, 30, 1)}});
  Push(SCFightFlagActScore{});  // no list: ignored
  ASSERT_EQ(data().GetFlagsInfos().size(), 1u);
  // Flag B is in the table but not in the pushed list, so looking it up by id gives an empty
  // record.
  EXPECT_EQ(data().GetFlagInfoId(kFlagB), CampFlagInfo{});
  EXPECT_EQ(data().GetFlagInfoIndex(), CampFlagInfo{});
  // With one flag held, index 1 is the last valid one. An index past the end gives no value,
  // unlike a call without an index, which gives the empty record.
  EXPECT_FALSE(data().GetFlagInfoIndex(2).has_value());
  EXPECT_EQ(data().GetFlagInfoIndex(1)->blueScore, 30);

  Push(SCFightFlagActResult{TYPE_CAMP_FLAG_RESULT::RESULT_WIN});
  EXPECT_EQ(data().GetActResultFlag(), TYPE_CAMP_FLAG_RESULT::RESULT_WIN);
  EXPECT_EQ(data().GetLimitTime(), 0);
  EXPECT_EQ(data().GetScoreMy(), 0);
  EXPECT_EQ(data().GetScoreEnemy(), 0);
  EXPECT_EQ(data().GetFlagsInfos().size(), 1u);
  EXPECT_EQ(std::get<0>(CampFlagData::GetFlagPosInfo(kFlagB)), 0) << "a row without a range stands at zeros";
  EXPECT_EQ(CampFlagData::GetFlagPosInfo(kFlagA), std::make_tuple(30, 40, 6));
}

TEST_F(CampFlag, TheBattleSceneOpensBothWindowsAndAnotherSceneOrTheResultClosesThem) {
  Enter();
  EXPECT_TRUE(top().IsOpen());
  EXPECT_TRUE(left().IsOpen());
  Load(kHome);
  EXPECT_FALSE(top().IsOpen());
  EXPECT_FALSE(left().IsOpen());
  // Entering a second time shows that closed windows open again, and gives the result message
  // something to close.
  Enter();
  Push(SCFightFlagActResult{TYPE_CAMP_FLAG_RESULT::RESULT_LOST});
  EXPECT_FALSE(top().IsOpen());
  EXPECT_FALSE(left().IsOpen());
}

TEST_F(CampFlag, TheTopBarShowsEachFlagsSharesAndHolderInItsColour) {
  // The role's camp is set before the windows open, because the holder's colour depends on whose
  // side the player is on.
  role().SetAttr(OBJ_ATTR::ACTOR_CAMP, TYPE_CAMP_FLAG::CAMP_RED);
  Enter();
  Push(SCFightFlagActScore{std::vector<MsgCampFlagRecord>{Flag(kFlagA, 30, TYPE_CAMP_FLAG::CAMP_RED), Flag(kFlagB, 29, 0),
                                                          Flag(kUnknownFlag, 50, TYPE_CAMP_FLAG::CAMP_BLUE)}});
  ASSERT_EQ(top().GetFlagList()->GetCount(), 3);
  struct Case {
    int item;
    float blue, red;
    int text;
    Color3B colour;
    bool grey;
  };
  // The player is red, so the red-held flag shows green and the blue-held one red. The flag with
  // owner 0 shows blue and is the one whose go button is grey. Item 2 also carries the rounding: a
  // score of 29 shows as 28 and 72. The third flag has no table row and still gets an item.
  const Case cases[] = {{1, 30, 70, 2, {0x00, 0xff, 0x00}, false},
                        {2, 28, 72, 1, {0x00, 0x00, 0xff}, true},
                        {3, 50, 50, 3, {0xff, 0x00, 0x00}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    CampTopItemRender* item = Item(c.item);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Percent(item->GetWidget("prog9_my_percent")), c.blue);
    EXPECT_EQ(Percent(item->GetWidget("prog9_enemy_percent")), c.red);
    auto* rich = dynamic_cast<RichText*>(item->GetWidget("rich_belongTo"));
    ASSERT_TRUE(rich && !rich->getElements().empty());
    const std::string expected = Language::Instance->FormatAt({"CampFlag", "BelongTo", int64_t{c.text}}, std::string("000000"));
    // The formatted text may hold more than what is displayed, so the shown text is looked for
    // inside it instead of being compared for equality.
    EXPECT_NE(expected.find(TextOf(rich)), std::string::npos) << TextOf(rich);
    EXPECT_EQ(rich->getElements().front().color, c.colour);
    EXPECT_EQ(item->GetWidget("btn_goto_fight")->isGray(), c.grey);
  }
}

TEST_F(CampFlag, TheGoButtonWalksToAKnownFlagAndDoesNothingForAnUnknownOne) {
  Enter();
  Push(SCFightFlagActScore{std::vector<MsgCampFlagRecord>{Flag(kFlagA, 10, 0), Flag(kUnknownFlag, 10, 1), Flag(0, 10, 1)}});
  Item(1)->OnClickGoto();
  Item(2)->OnClickGoto();
  Item(3)->OnClickGoto();
  // One walk for three clicks: ids without a table row, 0 among them, send the player nowhere. The
  // walk's range is 3, not the 6 of the flag's row.
  EXPECT_EQ(walk_.walks, (std::vector<std::array<int, 4>>{{kBattleScene, 30, 40, 3}}));
}

TEST_F(CampFlag, TheLeftPanelShowsTheScoresAndCountsDownFromTheServersTime) {
  Enter();
  // No message has arrived yet, so the 600 comes from nActivityLastTime in the table.
  EXPECT_EQ(left().GetRemainTime(), 600) << "the battle's length until the server says otherwise";
  SCFightFlagActLeft msg;
  msg.limitTime = 10;
  msg.myScore = 120;
  msg.enemyScore = 35;
  Push(msg);
  // The text keeps the raw score even above the limit, while the bar below stops at 100.
  EXPECT_EQ(TextOf(left().GetWidget("lbl_my_score")), "120/100");
  EXPECT_EQ(Percent(left().GetWidget("prog9_my_score")), 100);
  EXPECT_EQ(TextOf(left().GetWidget("lbl_enemy_score")), "35/100");
  EXPECT_EQ(Percent(left().GetWidget("prog9_enemy_score")), 35);
  EXPECT_EQ(TextOf(left().GetWidget("txt_remain_time")), TimeUtil::FormatSecond(10, 3));
  Advance(3);
  EXPECT_EQ(left().GetRemainTime(), 7);
  // Only 7 seconds are left when 20 pass, so the countdown has to stop at 0 and not go negative.
  Advance(20);
  EXPECT_EQ(left().GetRemainTime(), 0);
  EXPECT_EQ(TextOf(left().GetWidget("txt_remain_time")), TimeUtil::FormatSecond(0, 3));

  left().OnClickToggle();
  EXPECT_FALSE(left().GetWidget("layout_camp_flag_left")->isVisible());
  left().OnClickToggle();
  EXPECT_TRUE(left().GetWidget("layout_camp_flag_left")->isVisible());
  left().OnClickExit();
  CampFlagCtrl::SendCmapFlagOperate();
  // The exit button sends 2, and the call without an argument sends 1; entering the battle and
  // toggling the panel send nothing.
  EXPECT_EQ(Requests(), (std::vector<int>{2, 1}));
}

TEST_F(CampFlag, TheCaptureBarRegistryKeepsOneNodePerMonsterAndFeedsEveryBar) {
  // The holder owns all three bars, as each monster's node would; the registry merely refers to
  // them. Replacing a bar in the registry therefore leaves the old one attached here.
  Node holder;
  auto* first = holder.addChild(std::make_unique<CampFlagMonster>());
  auto* second = holder.addChild(std::make_unique<CampFlagMonster>());
  auto* other = holder.addChild(std::make_unique<CampFlagMonster>());
  ctrl_->AddFlagProgress(kFlagA, first);
  ctrl_->AddFlagProgress(kFlagA, second);
  ctrl_->AddFlagProgress(kFlagB, other);
  EXPECT_EQ(ctrl_->GetFlagProgressCount(), 2u);
  EXPECT_EQ(ctrl_->GetFlagProgress(kFlagA), second);

  Push(SCFightFlagActScore{std::vector<MsgCampFlagRecord>{Flag(kFlagA, 57, 1)}});
  // 57 shows as 56 because of the rounding down, and red takes the remaining 44.
  EXPECT_EQ(Percent(second->GetBlueBar()), 56);
  EXPECT_EQ(Percent(second->GetRedBar()), 44);
  EXPECT_EQ(Percent(first->GetBlueBar()), 0) << "the replaced node is fed no more";
  // A flag missing from the newest list gets the empty record.
  EXPECT_EQ(Percent(other->GetBlueBar()), 0);
  // An empty record counts as a blue score of 0, which leaves all 100 to red.
  EXPECT_EQ(Percent(other->GetRedBar()), 100);
  // A record without blueScore leaves the bar as it is.
  Push(SCFightFlagActScore{std::vector<MsgCampFlagRecord>{Flag(kFlagA, std::nullopt, 1)}});
  EXPECT_EQ(Percent(second->GetBlueBar()), 56);

  ctrl_->RemoveFlagProgress(kFlagB);
  EXPECT_EQ(ctrl_->GetFlagProgressCount(), 1u);
  // The teardown takes the registered bars off their monsters.
  const NodeRef registered(second);
  // Reset here, while the holder is still alive, so that what the teardown removes can be counted.
  ctrl_.reset();
  EXPECT_EQ(registered.get(), nullptr);
  // Of three children only the registered second bar is gone. The first was replaced and the third
  // unregistered earlier, and neither of those steps detaches a node.
  EXPECT_EQ(holder.getChildrenCount(), 2u);
}

TEST_F(CampFlag, AFlagMonsterOfTheWorldCarriesACaptureBarUntilItGoes) {
  // The score arrives before the monster exists, so the bar must take its first value from the
  // model, not wait for the next message.
  Push(SCFightFlagActScore{std::vector<MsgCampFlagRecord>{Flag(kFlagA, 30, 1)}});
  SceneObjVo vo;
  vo.obj_id = 77;
  vo.monster_id = kFlagA;
  auto flag = std::make_unique<WorldObj>(SceneObjType::Monster, vo);
  SceneObjVo plain_vo;
  plain_vo.obj_id = 78;
  // This id is not in the battle table, so its creation must not add a bar.
  plain_vo.monster_id = 1001;
  auto plain = std::make_unique<WorldObj>(SceneObjType::Monster, plain_vo);
  GlobalEventSystem::Fire(ObjectEventType::OBJ_CREATE, static_cast<SceneObj*>(flag.get()));
  GlobalEventSystem::Fire(ObjectEventType::OBJ_CREATE, static_cast<SceneObj*>(plain.get()));
  ASSERT_EQ(ctrl_->GetFlagProgressCount(), 1u);
  auto* bar = dynamic_cast<CampFlagMonster*>(ctrl_->GetFlagProgress(kFlagA));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(Percent(bar->GetBlueBar()), 30);
  // The event is fired while the monster object still exists, and it alone has to empty the
  // registry.
  GlobalEventSystem::Fire(ObjectEventType::OBJ_DELETE, static_cast<SceneObj*>(flag.get()));
  EXPECT_EQ(ctrl_->GetFlagProgressCount(), 0u);
}

TEST_F(CampFlag, ASecondControllerIsRefused) {
  ClearLog();
  EXPECT_THROW(CampFlagCtrl second, SingletonTwice);
  EXPECT_EQ(LogCount("[CampFlagCtrl] attempt to create singleton twice!"), 1u);
  // The refused construction must leave Instance pointing at the first controller.
  EXPECT_EQ(CampFlagCtrl::Instance, ctrl_.get());
}

}  // namespace
