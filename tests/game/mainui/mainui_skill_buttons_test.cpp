// The skill bar's fighting buttons (common attack touch and tap, swipe cycling, auto-battle
// button and looks, joint-skill banner and cooldown, energy ball) and the nearby-target list.
#include <gtest/gtest.h>

#include "game/boss_reward/boss_reward_data.h"
#include "game/pets/pets_data.h"
#include "game/shape_shift/shape_shift_ctrl.h"
#include "protocol/mainui_msg.h"
#include "runtime/ui/xui.h"
#include "skill_bar_host.h"
#include "runtime/models/skill_data.h"

namespace {

// Checks the fighting buttons and the nearby-target list by feeding touches or direct calls to the
// HUD that the constructor builds, then reading back nodes, hints and what guaji recorded. Add()
// puts the objects into the scene that selection and the list then work on. Much of the input sits
// in shared state such as GlobalData, GuajiCache, SkillData and the ShapeShiftCtrl data, so a test
// sets it before the call it checks. Timed effects are reached with Advance(). NearListTest builds
// on this fixture and adds a reader for the row labels.
class SkillButtonTest : public SkillBarHost {
 protected:
  SkillButtonTest() { BuildHud(); }
  MainuiSkillCommonItem& Common() { return *bar().GetCommonCell(); }
  Vec2 CommonAt() { return CentreOf(Common().GetTouchArea()); }
  // The id doubles as monster_id, so a config entry with the same number matches the object; it
  // must therefore fit an int. An empty name becomes "名" plus the id. The scene takes ownership
  // through the unique_ptr, so the returned pointer is only borrowed.
  SceneObj* Add(int64_t id, SceneObjType type, int x, int y, int level = 1, int entity = 0, std::string name = "") {
    SceneObjVo vo;
    vo.obj_id = id;
    vo.pos_x = x;
    vo.pos_y = y;
    vo.level = level;
    vo.entity_type = entity;
    vo.monster_id = static_cast<int>(id);
    vo.name = name.empty() ? "名" + std::to_string(id) : name;
    return Scene::Instance->AddObj(std::make_unique<SceneObj>(type, vo));
  }
};

TEST_F(SkillButtonTest, CommonAttackTapsAndSwipes) {
  struct Case {
    const char* what;
    float dx, dy;
    bool cancel;
    bool tap;
    int swipe;  // 1 up, -1 down, 0 none
  };
  // Offsets run from the press point, with positive dy upward. The pair 30 and 31 pins the swipe
  // limit as strictly more than 30 px. A height of 10 still taps while 25 does not, so between tap
  // and swipe lies a band where a lift does nothing.
  const Case cases[] = {
      {"a still touch taps", 0, 0, false, true, 0},
      {"a long sideways move still taps", 60, 10, false, true, 0},
      {"30 px up is no swipe, nor a tap", 0, 30, false, false, 0},
      {"25 px is neither", 0, -25, false, false, 0},
      {"31 px up swipes up", 0, 31, false, false, 1},
      {"31 px down swipes down", 0, -31, false, false, -1},
      {"a cancelled touch above 30 px still swipes", 0, 40, true, false, 1},
  };
  SceneObj* monster = Add(601, SceneObjType::Monster, 11, 10);
  // This is the target a tap's selection finds; without one the tap would end in a hint.
  guaji.target = monster;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    guaji.selects = 0;
    guaji.types.clear();
    // A swipe leaves the streak visible, so it is hidden here or the next case would read the old
    // one.
    Common().GetStreak()->setVisible(false);
    // An attack time far in the past keeps the cooldown out of these cases.
    GlobalData::last_atk_time = -100;
    const Vec2 at = CommonAt();
    TouchDown(at.x, at.y);
    EXPECT_TRUE(Common().GetGlow()->isVisible());
    TouchMove(at.x + c.dx, at.y + c.dy);
    // A cancel is judged by distance just as a lift is, so the last case expects the same streak
    // as a normal swipe up.
    if (c.cancel) TouchCancel(at.x + c.dx, at.y + c.dy);
    else TouchUp(at.x + c.dx, at.y + c.dy);
    EXPECT_FALSE(Common().GetGlow()->isVisible());
    // Only the taps reach guaji's selection; a swipe leaves this count at 0.
    EXPECT_EQ(guaji.selects, c.tap ? 1 : 0);
    EXPECT_EQ(Common().GetStreak()->isVisible(), c.swipe != 0);
    if (c.swipe) {
      // The same streak node serves both directions, turned by half a circle: 20 degrees for up,
      // 200 for down.
      EXPECT_FLOAT_EQ(Common().GetStreak()->getRotation(), c.swipe > 0 ? 20 : 200);
    }
  }
}

// A tap has two parts: clearing the armed area skill, showing a ring and picking a target happen
// even in the cooldown, while switching to automatic battle waits until it is over.
TEST_F(SkillButtonTest, ATapDuringTheCooldownPicksATargetButStartsNothing) {
  SceneObj* monster = Add(601, SceneObjType::Monster, 11, 10);
  guaji.target = monster;
  // Armed first so that the tap can be seen clearing it.
  data().SetAreaSkillId(sb::kArea);
  GlobalData::last_atk_time = Status::NowTime;  // the next attack lies ahead
  ASSERT_TRUE(Common().IsInCD());
  bar().OnClickCommonCell();
  EXPECT_EQ(data().GetAreaSkillId(), 0);
  EXPECT_EQ(Common().ExteriorCount(), 1);
  EXPECT_EQ(guaji.selects, 1);
  EXPECT_TRUE(guaji.types.empty());

  GlobalData::last_atk_time = -100;
  bar().OnClickCommonCell();
  // The list was not cleared after the first tap, so a single entry also shows that the tap in the
  // cooldown added none.
  EXPECT_EQ(guaji.types, std::vector<GuajiType>{GuajiType::Auto});
  Advance(0.35);
  EXPECT_EQ(Common().ExteriorCount(), 0) << "the rings go after 0.3 s";

  // With the cooldown over but no target to find, the tap reports through a hint.
  guaji.target = nullptr;
  bar().OnClickCommonCell();
  EXPECT_EQ(Hints().back(), Language::Instance->Text("Mainui", "NotAttackTarget"));
  // The global cooldown's sweep stays hidden while it runs.
  Common().SetCDTime(Status::NowTime + 1);
  EXPECT_FALSE(Common().GetSweep()->isVisible());
  // The countdown is registered although nothing is drawn, so the hidden sweep is no sign that the
  // cooldown is off.
  EXPECT_TRUE(CountDownManager::Instance->HasCountDown(MainuiSkillCd::kCommonKey));
}

// Repeated picks go from the nearer enemy to the farther one and then start over: 701, 702, and
// 701 again once both have been taken.
TEST_F(SkillButtonTest, SwipesWalkOutwardThroughTheEnemies) {
  Scene::Instance->ChangeScene(1, 0, "");
  Scene::Instance->cross_1v1_scene_id = 1;  // roles are enemies here
  Add(701, SceneObjType::Role, 12, 10);
  Add(702, SceneObjType::Role, 15, 10);
  std::vector<int64_t> picked;
  // Declared after picked and so destroyed before it, which matters because the handler writes to
  // picked by reference.
  ScopedEvent e(GlobalEventSystem::Bind(ObjectEventType::BE_SELECT, [&](SceneObj* o, const std::string& kind) {
    if (kind == "select") picked.push_back(o->GetObjId());
  }));
  for (int i = 0; i < 3; ++i) bar().SelectObj(SceneObjType::Role, SelectType::Enemy);
  EXPECT_EQ(picked, (std::vector<int64_t>{701, 702, 701}));
  // No monster was added, so the search comes back null and does not fall back to the roles.
  EXPECT_EQ(bar().SelectObj(SceneObjType::Monster, SelectType::Enemy), nullptr);
}

TEST_F(SkillButtonTest, TheAutoBattleButtonAndItsLooks) {
  // The role is set walking so that the tap has something to stop: with automatic battle already
  // on, the tap halts the walk and requests no change of type.
  role()->SetState(SceneObj::State::Move);
  GuajiCache::guaji_type = GuajiType::Auto;
  bar().OnClickAutoFight();
  EXPECT_TRUE(guaji.types.empty()) << "never switches automatic battle off";
  EXPECT_EQ(role()->GetState(), SceneObj::State::Stand);
  GuajiCache::guaji_type = GuajiType::None;
  bar().OnClickAutoFight();
  EXPECT_EQ(guaji.types, std::vector<GuajiType>{GuajiType::Auto});

  struct Case {
    GuajiType type;
    bool running;
  };
  // The order alternates between running and not running, so each event has to flip the look.
  // HalfAuto shares the idle look with None.
  for (Case c : {Case{GuajiType::Monster, true}, Case{GuajiType::HalfAuto, false}, Case{GuajiType::Auto, true},
                 Case{GuajiType::None, false}}) {
    GlobalEventSystem::Fire(OtherEventType::GUAJI_TYPE_CHANGE, static_cast<int>(c.type));
    EXPECT_EQ(bar().GetAutoFightEffect()->isVisible(), c.running);
    // The button is faded through its opacity, with 0 under the running effect and 255 otherwise.
    EXPECT_EQ(bar().GetAutoFightBtn()->getOpacity(), c.running ? 0 : 255);
    EXPECT_EQ(data().GetAutoFightType(), c.type);
  }
}

// The banner starts at x 400 and slides left, and the cooldown goes through lock, sweep and ready
// mark in turn.
TEST_F(SkillButtonTest, TheJointSkillBannerAndCooldown) {
  Node* banner = bar().GetHeJiBanner();
  bar().FlushSkillImgType(sb::kSkill);
  EXPECT_FALSE(banner->isVisible()) << "only the joint skill";
  bar().FlushSkillImgType(sb::kHeJi);
  EXPECT_TRUE(banner->isVisible());
  Advance(0.35);
  EXPECT_LT(banner->getPositionX(), 400);
  // Sent while the first slide is still under way, so the position check can tell a restart from a
  // slide that simply goes on.
  bar().FlushSkillImgType(sb::kHeJi);
  EXPECT_EQ(banner->getPosition(), Vec2(400, 50)) << "a new use restarts the slide";
  Advance(1.1);
  EXPECT_FALSE(banner->isVisible());

  EXPECT_TRUE(bar().GetHeJiLock()->isVisible());
  // The cooldown end lies 2 s ahead; the waits of 0.5 s and 1.6 s below add up to 2.1 s, just past
  // it.
  SkillData::Instance->SetSkill({sb::kHeJi, 1, Status::NowTime + 2});
  bar().UpdateHeJiSkill();
  EXPECT_TRUE(bar().GetHeJiSweep()->isVisible());
  EXPECT_FALSE(bar().GetHeJiReady()->isVisible());
  Advance(0.5);
  // Read in mid-sweep: if UpdateHeJiSkill restarted the sweep for the same end, the percentage
  // would jump away from this value.
  const float pct = static_cast<ProgressTimer*>(bar().GetHeJiSweep())->getPercentage();
  bar().UpdateHeJiSkill();
  EXPECT_EQ(static_cast<ProgressTimer*>(bar().GetHeJiSweep())->getPercentage(), pct) << "an unchanged end restarts nothing";
  Advance(1.6);
  EXPECT_FALSE(bar().GetHeJiSweep()->isVisible());
  EXPECT_TRUE(bar().GetHeJiReady()->isVisible());
  EXPECT_EQ(bar().GetHeJiCdEndTime(), 0);
}

// The ball goes from hidden to locked, to refilling, to full, and a tap means something else in
// each visible state: the lock text as a hint, nothing, then the request.
TEST_F(SkillButtonTest, TheEnergyBall) {
  ShapeShiftData& d = *ShapeShiftCtrl::Instance->data;
  bar().RefreshEnergyBall();
  EXPECT_FALSE(bar().GetEnergyBall()->isVisible());
  d.is_open = true;
  d.lock_str = "未解锁";
  bar().RefreshEnergyBall();
  EXPECT_TRUE(bar().GetEnergyBall()->isVisible());
  EXPECT_TRUE(bar().GetEnergyLock()->isVisible());
  bar().OnClickEnergyBall();
  EXPECT_EQ(Hints().back(), "未解锁");

  d.skill_available = true;
  d.using_index = 2;
  const double now = TimeCtrl::GetServerMiniTime();
  // Two server times, 1 s and 3 s ahead. At 1.2 s the first has passed and the bar is heading for
  // 100; at 3.7 s the second has passed too and the ball is full.
  d.bs_info = IncarnationSoulBsInfo{now + 1, now + 3};
  bar().RefreshEnergyBall();
  EXPECT_FALSE(bar().GetEnergyLock()->isVisible());
  bar().OnClickEnergyBall();
  EXPECT_TRUE(ShapeShiftCtrl::Instance->requests.empty()) << "a tap below full does nothing";
  Advance(1.2);
  EXPECT_GT(bar().GetEnergyProg()->GetTargetPercent(), 99) << "the refill started at empty";
  Advance(2.5);
  // The current percent trails the target percent, which already stood near 100 at the start of
  // the refill, so only this value tells that the ball is full.
  EXPECT_GE(bar().GetEnergyProg()->GetCurPercent(), 100);
  EXPECT_TRUE(bar().GetEnergyGlow()->isVisible());
  bar().OnClickEnergyBall();
  // The request carries using_index, set to 2 above, together with the flag.
  EXPECT_EQ(ShapeShiftCtrl::Instance->requests, (std::vector<std::pair<int, int>>{{2, ReqISFlag::USE_SOUL_SHIFT}}));
}

// Zero and negative states send operation 1, positive ones operation 2, so the sign decides and
// not one exact value.
TEST_F(SkillButtonTest, TheRideButtonGetsOnOrOffByTheRideState) {
  // The button stays hidden (its visibility is the HUD's rule), but its tap works.
  ConnectSink();
  Node* ride = bar().GetRideBtn();
  ASSERT_NE(ride, nullptr);
  bar().FlushRideState();
  EXPECT_FALSE(ride->isVisible());
  const struct {
    int64_t state;
    int op;
  } cases[] = {{0, 1}, {-3, 1}, {1, 2}, {4, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    SetAttr(OBJ_ATTR::ACTOR_RIDE_STATE, c.state);
    // Cleared after the attribute change and right before the click, so the single message counted
    // below comes from the click.
    sink().ClearSent();
    ASSERT_TRUE(XUI::SimulateClick(ride));
    const auto sent = sink().Sent<CSRideMountReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].nOpType, c.op);
  }
}

// ---- nearby list ----

class NearListTest : public SkillButtonTest {
 protected:
  // Reads the rows in display order. The list counts from 1, other item types are skipped, and a
  // list that does not exist yet gives an empty result.
  std::vector<std::string> Labels() {
    std::vector<std::string> out;
    ListView* list = near().GetList();
    for (int i = 1; list && i <= list->GetCount(); ++i)
      if (auto* r = dynamic_cast<MainuiNearItem*>(list->GetItemAt(i))) out.push_back(r->GetLabelText());
    return out;
  }
};

// Bosses come first and then roles, each group by falling level: 80, 60, then 90, 45, 45. The
// plain monster 806 is left out despite its level 99.
TEST_F(NearListTest, RowsSortLabelAndFilter) {
  near().NearOpen();
  EXPECT_TRUE(near().GetNoOneText()->isVisible());
  Add(801, SceneObjType::Monster, 11, 11, 60, EntityType::Boss, "乙");
  Add(802, SceneObjType::Monster, 11, 12, 80, EntityType::Boss, "甲");
  Add(803, SceneObjType::Role, 12, 12, 90, 0, "丙{wordcolor;ff0000;假}");
  Add(804, SceneObjType::Role, 12, 13, 45, 0, "丁");
  Add(805, SceneObjType::Role, 12, 14, 45, 0, "戊");
  Add(806, SceneObjType::Monster, 12, 15, 99, 0, "小怪");
  // Marks 807 as the pet's monster, which keeps it off the list although its entity type is Boss.
  // The setting is global, so the test puts it back to 0 at its end.
  PetEquipConfig.PetYueLingId = 807;
  Add(807, SceneObjType::Monster, 12, 16, 99, EntityType::Boss, "月灵");
  Advance(1.05);
  const auto rows = near().UpdateNearList();
  std::vector<int64_t> ids;
  for (const NearRow& r : rows) ids.push_back(r.obj_id);
  // Roles 804 and 805 tie at level 45, and 805, added later, comes first.
  EXPECT_EQ(ids, (std::vector<int64_t>{802, 801, 803, 805, 804}));
  EXPECT_FALSE(near().GetNoOneText()->isVisible());
  const auto labels = Labels();
  ASSERT_EQ(labels.size(), 5u);
  EXPECT_EQ(labels[0], "甲 80级");
  // A role's label has the 转 part between name and level, which a boss's label lacks.
  EXPECT_EQ(labels[4], "丁 0转 45级");
  EXPECT_EQ(labels[2].find("{wordcolor;ff0000;假}"), std::string::npos) << "a name's markup shows as text";

  // The hide record names roles by its own name and level.
  RoleData::Instance->SetHideInfo(RoleData::HideInfo{"神秘人", std::nullopt});
  near().UpdateNearList();
  EXPECT_EQ(Labels()[3], "神秘人 100级");
  // The record lives in a singleton, so it is removed before the remaining checks.
  RoleData::Instance->SetHideInfo(std::nullopt);

  // Enemies only: friendly roles go at once on the tap; the refresh keeps the mode.
  near().GetCheckEnemy()->performClick();
  EXPECT_EQ(near().GetSelectMode(), MainuiNear::CAN_ATK);
  EXPECT_TRUE(near().GetCheckEnemy()->isSelected());
  EXPECT_FALSE(near().GetCheckAll()->isSelected());
  EXPECT_EQ(near().UpdateNearList().size(), 2u) << "the bosses are enemies, the roles are not";
  PetEquipConfig.PetYueLingId = 0;
}

// The mark needs both halves: the boss in the config and a page state for it whose killed value is
// 0.
TEST_F(NearListTest, TheBountyMarkRefreshAndRowTaps) {
  auto cfg = std::make_shared<BossRewardConfigTable>();
  cfg->bossList = {BossRewardPageCfg{{BossRewardBossCfg{801, 1}}}};
  BossRewardConfig = cfg;
  BossRewardData reward;
  SceneObj* boss = Add(801, SceneObjType::Monster, 11, 11, 80, EntityType::Boss, "甲");
  EXPECT_FALSE(near().isRewardBoss(*boss)) << "no entry for page 1";
  MsgBossRewardPage page;
  page.boss_states = {MsgBossRewardState{801, 0}};
  reward.SetBossRewardList({page});
  EXPECT_TRUE(near().isRewardBoss(*boss));
  near().NearOpen();
  EXPECT_NE(Labels()[0].find("(悬赏)"), std::string::npos);
  // Only the stored state changes here; the row keeps its old label until the list is refreshed.
  page.boss_states[0].killed = 1;
  reward.SetBossRewardList({page});
  Advance(1.05);
  EXPECT_EQ(Labels()[0], "甲 80级") << "the mark goes at the next refresh";

  // No refresh while hidden.
  near().SetIsVisible(false);
  Add(802, SceneObjType::Monster, 11, 12, 70, EntityType::Boss, "乙");
  // Long enough for two refreshes, yet the list stays at one row although 802 has joined the
  // scene.
  Advance(2.1);
  EXPECT_EQ(near().GetList()->GetCount(), 1);

  std::vector<std::string> kinds;
  ScopedEvent e(GlobalEventSystem::Bind(ObjectEventType::BE_SELECT,
                                        [&](SceneObj*, const std::string& k) { kinds.push_back(k); }));
  near().NearOpen();
  // Rows count from 1, and a row tap announces the object with the kind "near", which sets it
  // apart from the "select" of a swipe.
  near().OnSelectRow(1);
  EXPECT_EQ(kinds, std::vector<std::string>{"near"});
  Scene::Instance->DeleteObj(801);
  near().OnSelectRow(2);
  EXPECT_EQ(kinds.size(), 1u) << "a boss that left does nothing";
  // The config is a global pointer, so it is dropped here to keep it out of later tests.
  BossRewardConfig.reset();
}

}  // namespace
