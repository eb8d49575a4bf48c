// The HUD's skill bar in the whole program against the devserver: the hot-key slots fill the
// wheel, a tap on the common attack starts the automatic battle with its floating numbers, and a
// tap on a wheel cell sends its skill and runs the cell's cooldown sweep.
#include <gtest/gtest.h>

#include "game/fight/fight_text.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_skill_item.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/director.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/models/skill_data.h"
#include "runtime/ui/hud_widgets.h"
#include "support/world/world_fixture.h"

namespace {

class SkillBarWorld : public WorldFixture {
 protected:
  MainuiSkillBar& bar() { return *MainuiCtrl::Instance->GetView()->GetSkillbar(); }
  void Tap(Node* n) {
    const Vec2 at = n->convertToWorldSpace({n->getContentSize().width / 2, n->getContentSize().height / 2});
    Director::Instance->GetEventDispatcher().DispatchTouch(TouchPhase::Began, 0, at);
    Director::Instance->GetEventDispatcher().DispatchTouch(TouchPhase::Ended, 0, at);
  }
};

TEST_F(SkillBarWorld, TheWheelFillsTheCommonAttackStartsTheBattleAndACellSendsItsSkill) {
  ASSERT_TRUE(EnterWorld({.account = "skillbar1"})) << failure();
  // The new role's welcome window goes first; the automatic main task would then walk the role
  // to its first NPC.
  ASSERT_TRUE(PassWelcome());

  MainuiSkillItem* cell = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    for (int i = 1; i <= 8 && !cell; ++i)
      if (bar().GetCell(i) && bar().GetCell(i)->GetData()) cell = bar().GetCell(i);
    return cell != nullptr;
  })) << "the hot-key slots reached the wheel";

  // The common attack takes a tap once a monster is in sight and the attack clock allows: the
  // scene's monsters and the skills come from the devserver in real time, and the role's own
  // buff, cast once it knows its skills, starts the attack clock.
  ASSERT_TRUE(RunUntil([&] {
    return !Scene::Instance->GetMonsterList().empty() && SkillData::Instance->HasLearnSkill() &&
           !bar().GetCommonCell()->IsInCD();
  }));
  Node* attack = bar().OnGetUiNode("SkillIcon").first;
  ASSERT_NE(attack, nullptr);
  Tap(attack);
  ASSERT_TRUE(RunUntil([] { return GuajiCache::guaji_type == GuajiType::Auto; })) << "the common attack";
  ASSERT_TRUE(RunUntil([] { return FightText::LiveCount() > 0; }, 30)) << "a number over the monster";

  const int skill_id = cell->GetData()->id;
  Tap(cell->GetTouchArea());
  ASSERT_TRUE(RunUntil([&] {
    for (const auto& r : Received("CSUseSkillReq"))
      if (r["fields"]["skill_id"] == skill_id) return true;
    return false;
  })) << "skill " << skill_id;
  ASSERT_TRUE(RunUntil([&] { return cell->GetSweep() && cell->GetSweep()->isVisible(); })) << "the cooldown sweep";
}

}  // namespace
