// The skill wheel: stops and visible cells, turning by touch paths, the snap, the shared touch,
// taps with their results, the auto-cast switch, the fills and the inner-art cells.
#include <gtest/gtest.h>

#include "game/xinfa/xinfa_ctrl.h"
#include "skill_bar_host.h"
#include "runtime/models/skill_data.h"

namespace {

// Checks the wheel of eight cells, whose angle runs from 0 down to -175 in stops of 35 degrees.
// The constructor fills the first three slots before it builds the HUD and then fires the bar
// change that loads them into the cells. A touch either turns the wheel, which snaps to a stop on
// the lift, or counts as a tap and goes on to use the cell's skill. Casts that go through are
// collected in casts, while refused and deferred ones show in the result and in SkillData.
class SkillWheelTest : public SkillBarHost {
 protected:
  SkillWheelTest() {
    Slot(1, SKILL_BAR_TYPE::SKILL, sb::kSkill);
    Slot(2, SKILL_BAR_TYPE::SKILL, sb::kArea);
    Slot(3, SKILL_BAR_TYPE::SKILL, sb::kSwitch);
    BuildHud();
    FireBarChange();
  }
  MainuiSkillItem& Cell(int i) { return *bar().GetCell(i); }
  std::vector<int> Visible() {
    std::vector<int> out;
    for (int i = 1; i <= 8; ++i)
      if (Cell(i).GetMtView()->isVisible()) out.push_back(i);
    return out;
  }
};

// Stop k shows cells k+1 to k+3, so the last one, k = 5, shows 6, 7 and 8, and six stops cover all
// eight cells.
TEST_F(SkillWheelTest, EachStopShowsThreeCells) {
  for (int k = 0; k <= 5; ++k) {
    bar().SetAngle(-35.f * k);
    bar().UpdatePos();
    EXPECT_EQ(Visible(), (std::vector<int>{k + 1, k + 2, k + 3})) << "stop " << -35 * k;
  }
  bar().SetAngle(0);
  bar().UpdatePos();
  // Cell 1 at 85 degrees, 120 px from the centre, floored to hundredths.
  const Vec2 p = Cell(1).GetMtView()->getPosition();
  // 120 * cos 85 is 10.458 and 120 * sin 85 is 119.543, floored to 10.45 and 119.54; the centre is
  // at (-70, 70).
  EXPECT_FLOAT_EQ(p.x, -70 + 10.45f);
  EXPECT_FLOAT_EQ(p.y, 70 + 119.54f);
}

TEST_F(SkillWheelTest, TouchPathsTurnClampAndSnap) {
  struct Case {
    const char* what;
    int cell;           // 1..8, or 101 / 102 for an inner-art cell
    float start_angle;
    double sweep;       // degrees, counter-clockwise positive
    float during;       // wheel angle while held
    float after;        // after the snap
  };
  // The snap goes to the nearest multiple of 35: -50 is 15 past -35 and returns to it, while -17.5
  // lies halfway and goes on to -35. Sweeps are held between 0 and -175, so the 100 that counts as
  // -260 ends at -175.
  const Case cases[] = {
      {"clockwise 50 snaps to -35", 1, 0, -50, -50, -35},
      {"clockwise 150 snaps to -140", 1, 0, -150, -150, -140},
      {"beyond the start holds at 0", 2, -35, 60, 0, 0},
      {"beyond the end holds at -175", 5, -140, -70, -175, -175},
      {"a remainder of exactly 17.5 goes to the lower stop", 1, 0, -17.5, -17.5, -35},
      {"counter-clockwise 100 from 0 counts as clockwise 260", 1, 0, 100, -175, -175},
      {"counter-clockwise 79 from 0 stays at 0 (and, never turned, taps)", 1, 0, 79, 0, 0},
      {"an inner-art cell turns the wheel", 101, 0, -40, -40, -35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bar().SetAngle(c.start_angle);
    bar().UpdatePos();
    MainuiSkillItem* cell = c.cell > 100 ? bar().GetXfCell(c.cell - 100) : bar().GetCell(c.cell);
    if (c.cell > 100) {
      // An inner-art cell is empty until a skill is worn, and it has to be visible to take the
      // touch.
      XinfaData::Instance->SetWearSkill({ShortCutRecord{sb::kXf, SKILL_BAR_TYPE::SKILL}});
      bar().UpdateXinfaSkill();
      cell->GetMtView()->TextureLayout()->setVisible(true);
    }
    const Vec2 from = Centre(cell);
    const Vec2 to = Swept(cell, c.sweep);
    TouchDown(from.x, from.y);
    EXPECT_FLOAT_EQ(cell->GetMtView()->getScale(), 1.1f);
    TouchMove(to.x, to.y);
    EXPECT_NEAR(bar().GetAngle(), c.during, 0.05);
    // Compares angles and not finger travel: a sweep of 79 held at 0 leaves the wheel where it
    // was, so it still counts as a tap.
    const bool turned = c.during != c.start_angle;
    // Once the wheel turns, the cell gives up its pressed size and goes back to its rest scale,
    // which is not 1 for inner-art cells.
    EXPECT_FLOAT_EQ(cell->GetMtView()->getScale(), turned ? cell->GetRestScale() : 1.1f);
    casts.clear();
    TouchUp(to.x, to.y);
    EXPECT_EQ(casts.empty(), turned) << "only a touch that never turned the wheel taps";
    EXPECT_NEAR(bar().GetAngle(), c.after, 0.05);
    EXPECT_FALSE(bar().IsTouchTracked());
  }
  EXPECT_FLOAT_EQ(bar().GetXfCell(1)->GetRestScale(), 0.91f);
}

TEST_F(SkillWheelTest, ASmallSweepIsATapAndOneFingerAtATime) {
  MainuiSkillItem& cell = Cell(1);
  const Vec2 from = Centre(&cell);
  // Stays under the 3 degrees at which a touch begins to turn the wheel.
  const Vec2 near = Swept(&cell, -2.5);
  TouchDown(from.x, from.y, 0);
  TouchMove(near.x, near.y, 0);
  EXPECT_FLOAT_EQ(cell.GetMtView()->getScale(), 1.1f) << "under 3 degrees the cell stays pressed";
  // A second finger on another cell or on the common attack does nothing, nor does its lift.
  const Vec2 other = Centre(&Cell(2));
  const Vec2 common = CentreOf(bar().GetCommonCell()->GetTouchArea());
  TouchDown(other.x, other.y, 1);
  TouchDown(common.x, common.y, 2);
  EXPECT_FALSE(bar().GetCommonCell()->GetGlow()->isVisible());
  TouchUp(other.x, other.y, 1);
  TouchUp(common.x, common.y, 2);
  // The lifts of fingers 1 and 2 must not release the touch that finger 0 still holds.
  EXPECT_TRUE(bar().IsTouchTracked());
  EXPECT_TRUE(casts.empty());
  TouchUp(near.x, near.y, 0);
  EXPECT_FLOAT_EQ(cell.GetMtView()->getScale(), 1.f);
  EXPECT_EQ(casts, std::vector<int>{sb::kSkill});
  EXPECT_NEAR(bar().GetAngle(), 0, 0.01);
}

// A deferred skill and a refused one both return -1; only the waiting id tells them apart, as -1
// means nothing waits. Walking defers an ordinary skill but not an area skill.
TEST_F(SkillWheelTest, UseSkillResults) {
  struct Case {
    const char* what;
    std::function<void(SkillWheelTest&)> setup;
    int skill;
    int result;
    std::vector<int> casts;
    int waiting;  // the current-use skill after
  };
  const Case cases[] = {
      {"a cast", [](SkillWheelTest&) {}, sb::kSkill, 0, {sb::kSkill}, -1},
      {"no config", [](SkillWheelTest&) {}, 999, -1, {}, -1},
      {"while walking: deferred", [](SkillWheelTest& t) { t.role()->SetState(SceneObj::State::Move); }, sb::kSkill, -1,
       {}, sb::kSkill},
      {"an area skill while walking casts at once",
       [](SkillWheelTest& t) { t.role()->SetState(SceneObj::State::Move); }, sb::kArea, 0, {sb::kArea}, -1},
      {"the role cannot use skills", [](SkillWheelTest& t) { t.role()->can_not_use_skill = true; }, sb::kSkill, -1, {},
       -1},
      {"a refused cast (cooldown)",
       [](SkillWheelTest&) {
         // Puts the skill into the list and marks it as used, so the cast that follows meets its
         // cooldown.
         SkillData::Instance->SetSkill({sb::kSkill, 1, 0});
         SkillData::Instance->OnUseSkill(sb::kSkill);
       }, sb::kSkill, -1, {}, -1},
      {"a switch in no list is logged", [](SkillWheelTest&) {}, sb::kBadSwitch, -1, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    casts.clear();
    // Undoes what the setup of the case before changed; emptying the skill list also drops the
    // cooldown left by the refused cast.
    role()->SetState(SceneObj::State::Stand);
    role()->can_not_use_skill = false;
    SkillData::Instance->SetSkillList({});
    c.setup(*this);
    EXPECT_EQ(bar().OnUseSkill(c.skill), c.result);
    EXPECT_EQ(casts, c.casts);
    EXPECT_EQ(SkillData::Instance->GetCurUseSkillId(), c.waiting);
  }
  EXPECT_TRUE(LogHas("id:22 skill hasGuaJiLock  ERROR!!!!"));
  // Hints pile up over the cases, so the whole list is searched and not just its end.
  EXPECT_NE(std::find(Hints().begin(), Hints().end(), Language::Instance->Text("Role", "CanNotUseSkill")), Hints().end());

  // A refused tap clears the armed area skill, with its highlight.
  data().SetAreaSkillId(sb::kArea);
  // Arming the area skill in cell 2 greys the other skill cell and lights up its own.
  EXPECT_TRUE(Cell(1).IsGrey());
  // Walking makes the tap on the ordinary skill fail to cast, yet the armed skill must still be
  // cleared.
  role()->SetState(SceneObj::State::Move);
  bar().ClickSkillById(sb::kSkill);
  EXPECT_EQ(data().GetAreaSkillId(), 0);
  EXPECT_FALSE(Cell(1).IsGrey());
  EXPECT_FALSE(Cell(2).GetEffect()->isVisible());
}

// The first tap switches the skill off and puts the cover on its cell, the second reverses both.
// The stored flag, the setting event and the hint have to agree each time.
TEST_F(SkillWheelTest, TheAutoCastSwitchFlipsWithHintsAndTheSetting) {
  std::vector<std::pair<int, bool>> changes;
  ScopedEvent e(GlobalEventSystem::Bind(SettingEventType::AUTO_SKILL_CHANGE,
                                        [&](int i, bool on) { changes.push_back({i, on}); }));
  bar().ClickSkillById(sb::kSwitch);
  EXPECT_EQ(SkillData::Instance->GetSkillGuaJiData().ONE_TARGET[1], 0);
  EXPECT_TRUE(Cell(3).IsCoverShown());
  bar().ClickSkillById(sb::kSwitch);
  EXPECT_EQ(SkillData::Instance->GetSkillGuaJiData().ONE_TARGET[1], 1);
  EXPECT_FALSE(Cell(3).IsCoverShown());
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{3, false}, {3, true}}));
  const auto h = Hints();
  ASSERT_GE(h.size(), 2u);
  EXPECT_EQ(h[h.size() - 2], Language::Instance->Format("Mainui", "SkillCloseTips", "技能21"));
  EXPECT_EQ(h.back(), Language::Instance->Format("Mainui", "SkillOpenTips", "技能21"));
  // A tap on a switch skill only flips the setting and casts nothing.
  EXPECT_TRUE(casts.empty());
}

TEST_F(SkillWheelTest, FillsAndTheirChecks) {
  // ClickSkillById ignores the inner-art cells.
  ViewManager::Instance->RegisterCheckFunOpen([](const std::string& v, std::optional<int>, bool) {
    // Refuses just the inner-art window, so other windows keep working.
    return CanShowResult{v != ViewName::Xinfa, ""};
  });
  XinfaData::Instance->SetWearSkill({ShortCutRecord{sb::kXf, SKILL_BAR_TYPE::SKILL}});
  bar().UpdateXinfaSkill();
  bar().ClickSkillById(sb::kXf);
  EXPECT_TRUE(casts.empty());
  // Without the inner-art window open to the player, worn skills stay hidden and untouchable.
  EXPECT_FALSE(bar().GetXfCell(1)->GetMtView()->TextureLayout()->isVisible());
  ViewManager::Instance->RegisterCheckFunOpen([](const std::string&, std::optional<int>, bool) { return CanShowResult{}; });
  // The new check takes effect with this refill of the cells.
  bar().UpdateXinfaSkill();
  EXPECT_TRUE(bar().GetXfCell(1)->GetMtView()->TextureLayout()->isVisible());
  EXPECT_FALSE(bar().GetXfCell(2)->GetMtView()->TextureLayout()->isVisible()) << "nothing worn there";

  // A hot-key skill of another profession shows until the next skill-list event empties it.
  Slot(4, SKILL_BAR_TYPE::SKILL, sb::kOtherProf);
  // Skill 999 has no config; its cell falls back to the empty picture.
  Slot(5, SKILL_BAR_TYPE::SKILL, 999);
  FireBarChange();
  ASSERT_TRUE(Cell(4).GetData());
  EXPECT_EQ(static_cast<ImageView*>(Cell(5).GetIcon())->getTexturePath(), ResPath::GetSkillIcon("skill_000"))
      << "a skill without a config shows the empty picture";
  GlobalEventSystem::Fire(OtherEventType::INIT_SKILL_LIST);
  // The bar change alone left this cell filled; the skill-list event applies the profession check
  // and leaves cell 1 as it was.
  EXPECT_FALSE(Cell(4).GetData());
  EXPECT_TRUE(Cell(1).GetData());
  // The angle survives a refill.
  bar().SetAngle(-70);
  // A refill must not turn the wheel back to the first stop under the player's finger.
  FireBarChange();
  EXPECT_EQ(bar().GetAngle(), -70);
}

TEST_F(SkillWheelTest, SilenceMarksAndTheGuideNodes) {
  // One call marks ordinary, inner-art and joint-skill cells alike, whether or not they hold a
  // skill.
  bar().HandleSkillSilence(true);
  EXPECT_TRUE(Cell(1).GetSilence()->isVisible());
  EXPECT_TRUE(bar().GetXfCell(2)->GetSilence()->isVisible());
  EXPECT_TRUE(bar().GetHeJiSilence()->isVisible());
  bar().HandleSkillSilence(false);
  EXPECT_FALSE(Cell(8).GetSilence()->isVisible());
  EXPECT_EQ(bar().OnGetUiNode("AutoFightBtn").first, bar().GetAutoFightBtn());
  EXPECT_EQ(bar().OnGetUiNode("SkillIcon").first, bar().GetCommonCell()->GetMtView()->TextureLayout());
  EXPECT_EQ(bar().OnGetUiNode("TreasureHuntingGoTo").first, bar().GetZhTzBtn());
  EXPECT_EQ(bar().OnGetUiNode("HuaSheAnnex").first, bar().GetAnnexIcon());
  // An unknown name gives a null node and no error, so callers have to check for it.
  EXPECT_EQ(bar().OnGetUiNode("Other").first, nullptr);
  // The main view answers for the bar's nodes too, so a guide can ask it without knowing the bar.
  EXPECT_TRUE(view().OnGetUiNode("AutoFightBtn").second);
}

}  // namespace
