// The holy awakening against the devserver with the server activities' development scenario
// (open, login opening asked, three ranks with one vacant, 250 own contribution with step 100
// taken, 12000000 of 30000000 server-wide) and a role at circle 1, level 100, which meets the
// event row: after the first scene the event window opens by itself, once; its gauge and percent
// follow the total; the task button opens the task window, whose step list shows 200 first with
// its take button; the press asks for step 2 and the answer stamps it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "config/text/text_tables.h"
#include "game/holy_awaken/holy_awaken_ctrl.h"
#include "game/holy_awaken/holy_awaken_view.h"
#include "platform/scene/label.h"
#include "runtime/models/obj_attr.h"
#include "runtime/ui/list_view.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

HolyAwakenView& Window() { return *HolyAwakenCtrl::Instance->GetView(); }
const HolyAwakenRecord* Record() { return HolyAwakenCtrl::Instance->data->GetHolyAwakenData(); }

std::string Scenario() {
  nlohmann::json j = nlohmann::json::parse(test_paths::DevserverScenario("server_activities"), nullptr, false);
  if (!j.is_object()) return "";
  j["role_attrs"]["attrs"][std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL))] = 100;
  j["role_attrs"]["attrs"][std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_CIRCLE))] = 1;
  return j.dump();
}

class HolyAwakenWorld : public WorldFixture {};

TEST_F(HolyAwakenWorld, TheEventOpensByItselfOnceAndAStepIsTakenFromTheTaskWindow) {
  const std::string scenario = Scenario();
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(EnterWorld({.account = "holy_awaken1", .scenario = scenario})) << failure();
  ASSERT_TRUE(RunUntil([] { return Record() && Window().IsOpen() && Window().IsLoaded(); })) << "opened by itself";
  // The role above level 1 passes its function-opening tips; the new role's popups (a better
  // piece, a bounty) float above windows.
  ASSERT_TRUE(PassWelcome()) << failure();
  for (const char* popup : {"KeyEquip", "BossBountyView"}) ViewManager::Instance->Close(popup);
  ASSERT_TRUE(Window().IsOpen());
  ASSERT_TRUE(RunUntil([] {
    auto* percent = dynamic_cast<Label*>(Window().GetWidget("text_percent"));
    return percent && percent->getString() == Language::Instance->Format("Collection", "GragonSoulSkillDesc", 40);
  })) << "the percent";
  const float full = Window().GetWidget("img_progress")->getContentSize().height;
  EXPECT_FLOAT_EQ(Window().GetWidget("layout_progress")->getContentSize().height, std::floor(full * 0.4f));

  // Closed, it stays closed when the state comes again.
  Tap(Window().GetWidget("btn_close"));
  ASSERT_TRUE(RunUntil([] { return !Window().IsOpen(); }));
  ASSERT_TRUE(SendMsg("SCHolyAwakenInfo", {{"isOpen", 1}, {"login_open", 1}, {"mineGx", 260}, {"getFlagValue", 1},
                                           {"totalGx", 12000000}, {"rankList", {"天下无双", "", "路人"}}}));
  ASSERT_TRUE(RunUntil([] { return Record() && Record()->msg.mineGx == 260; }));
  EXPECT_FALSE(Window().IsOpen());

  // The player opens it from the HUD and goes to the steps.
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::HolyAwakenView)) << "the HUD's holy awakening icon";
  ASSERT_TRUE(RunUntil([] { return Window().IsOpen() && Window().IsLoaded(); }));
  Tap(Window().GetWidget("btn_task"));
  ASSERT_TRUE(RunUntil([] { return Window().GetTaskView() && Window().GetTaskView()->IsOpen() && Window().GetTaskView()->IsLoaded(); }));
  HolyAwakenTaskView* task = Window().GetTaskView();
  Tap(task->GetWidget("btn_person"));
  ASSERT_TRUE(RunUntil([task] { return task->GetPage() == HolyAwakenTaskView::kPersonPage && task->GetPersonList()->GetItemAt(1); }));
  BaseRender* first = task->GetPersonList()->GetItemAt(1);
  const HolyAwakenGxRow* row = first->GetData().AsObject<HolyAwakenGxRow>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->gx, 200);
  ASSERT_TRUE(RunUntil([first] { return first->node_t_list.at("btn_reward")->isVisible(); }));
  Tap(first->node_t_list.at("btn_reward").get());
  ASSERT_TRUE(RunInStep([this] { return !Received("CSAwakenTaskReq").empty(); }));
  EXPECT_EQ(Received("CSAwakenTaskReq").back()["fields"]["op"], 1);
  EXPECT_EQ(Received("CSAwakenTaskReq").back()["fields"]["index"], 2);
  // The answer marks step 2 taken: its row goes to the end with the stamp.
  ASSERT_TRUE(RunUntil([] {
    return Record()->msg.getFlagValue == 0b11 && Record()->gxAwardList.back().gx == 200 && Record()->gxAwardList.back().status == 3;
  })) << "the answer";
  const int n = task->GetPersonList()->GetCount();
  ASSERT_TRUE(RunUntil([task, n] { return task->GetPersonList()->GetCount() == n && n > 0; }));
  // The refill after the answer scrolls the list back to its top: the last row is brought into
  // view again until it shows the stamp.
  ASSERT_TRUE(RunUntil([task, n] {
    task->GetPersonList()->ChangeToIndex(n);
    BaseRender* last = task->GetPersonList()->GetItemAt(n);
    const HolyAwakenGxRow* r = last ? last->GetData().AsObject<HolyAwakenGxRow>() : nullptr;
    return r && r->gx == 200 && last->node_t_list.at("img_already_draw")->isVisible();
  })) << "the stamp";
}

}  // namespace
