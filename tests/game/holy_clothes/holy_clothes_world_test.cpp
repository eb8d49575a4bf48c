// The soul gear against the devserver with the soul gear's development scenario (level 60; in the
// bag an attack activation item 1463, two level-20 pieces for task 1 and one circle-1 piece, short
// for task 2; task 3 done):
// - the HUD icon "26" opens the attack tab on its activation page; the activation tap takes the
//   item, the devserver wears the chain's first piece and the page turns into the upgrade page
//   with its model and effect 901;
// - the link asks and, on OK, teleports the role to the task NPC (scene 2) and closes the window;
// - the task window (opened by its view name, as the NPC leads to it) lists the three tasks; the
//   exchange tap takes task 1's pieces, the soul points rise by its award and the task is done.
#include <gtest/gtest.h>

#include <string>

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/holy_clothes/holy_clothes_ctrl.h"
#include "game/holy_clothes/holy_clothes_renders.h"
#include "game/holy_clothes/holy_clothes_task_view.h"
#include "game/holy_clothes/holy_clothes_view.h"
#include "game/common/alert.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int kActivationItem = 1463, kFirstPiece = 9481;

class HolyClothesWorld : public WorldFixture {
 protected:
  static HolyClothesView& view() { return *HolyClothesCtrl::Instance->view; }
  static HolyClothesTaskView& tasks() { return *HolyClothesCtrl::Instance->task_view; }
  static const ItemRecord* Worn() { return EquipData::Instance ? EquipData::Instance->GetGridData(EquipIndex::MindAtack) : nullptr; }
  bool Enter(const char* account) {
    if (!EnterWorld({.account = account, .scenario = test_paths::DevserverScenario("soul_gear")})) return false;
    if (!PassWelcome() || !PassBetterHelmet()) return false;
    if (!RunUntil([] { return ItemData::Instance && ItemData::Instance->GetItem(kActivationItem) &&
                              HolyClothesTaskData::Instance && HolyClothesTaskData::Instance->HasTaskInfo(); }))
      return false;
    ViewManager::Instance->Close("BossBountyView");
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    return true;
  }
};

TEST_F(HolyClothesWorld, ActivatedTeleportedAndATaskExchanged) {
  ASSERT_TRUE(Enter("soulgear1")) << failure();
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::HolyClothesView)) << "the HUD icon 26";
  ASSERT_TRUE(RunUntil([] { return view().IsLoadedIndex(TabIndex::mind_arms) && view().GetTabbar(); }));
  EXPECT_EQ(view().ShownKind(), 1);
  ASSERT_TRUE(RunUntil([] { return view().ActWidget("layout_mind_act")->isVisible(); }));

  // The activation.
  ASSERT_TRUE(Sync());
  Tap(view().ActWidget("btn_mind_act"));
  ASSERT_TRUE(RunUntil([] { return Worn() && Worn()->item_id == kFirstPiece; }));
  ASSERT_TRUE(RunUntil([] { return view().ActWidget("layout_mind_up")->isVisible(); }));
  EXPECT_FALSE(view().ActWidget("layout_mind_act")->isVisible());
  EXPECT_NE(view().GetModel(), nullptr);
  ASSERT_TRUE(view().play_eff.get() && view().play_eff.get()->isVisible()) << "effect 901";
  EXPECT_FALSE(ItemData::Instance->GetItem(kActivationItem)) << "the item was taken";

  // The link: the question, then the teleport to the task NPC.
  ASSERT_TRUE(view().GetLink());
  Tap(view().ActWidget("layout_mind_link"));
  ASSERT_TRUE(RunUntil([] { return view().GetAlert() && view().GetAlert()->IsOpen() && view().GetAlert()->GetWidget("btn_alert_ok"); }));
  ASSERT_TRUE(Sync());
  Tap(view().GetAlert()->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([this] { return !Received("CSCommonTelePort").empty(); }));
  const nlohmann::json tele = Received("CSCommonTelePort").back()["fields"];
  EXPECT_EQ(tele["param_value_1"], 92);
  EXPECT_EQ(tele["param_value_2"], 2);
  ASSERT_TRUE(RunUntil([] { return Scene::Instance && Scene::Instance->GetSceneId() == 2; }));
  EXPECT_FALSE(view().IsOpen());

  // The tasks, by the task window's name.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::HolyClothesTask));
  ASSERT_TRUE(RunUntil([] { return tasks().GetList() && tasks().GetList()->GetCount() == 3; }));
  auto row = [](int index) -> MindTaskRender* {
    for (BaseRender* r : tasks().GetList()->GetAllItems())
      if (const MindTaskRow* d = r->GetData().AsObject<MindTaskRow>(); d && d->task.index == index)
        return dynamic_cast<MindTaskRender*>(r);
    return nullptr;
  };
  MindTaskRender* first = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (first = row(1)) != nullptr && first->Widget("btn_mind_task_exchange")->isVisible(); }));
  ASSERT_TRUE(row(2));
  EXPECT_FALSE(row(2)->Widget("btn_mind_task_exchange")->isVisible()) << "short of pieces";
  const int64_t soul = RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_GOD_SOUL);
  ASSERT_TRUE(Sync());
  Tap(first->Widget("btn_mind_task_exchange"));
  ASSERT_TRUE(RunUntil([] { return HolyClothesTaskData::Instance->GetTaskInfoByIndex(1) == 1; }));
  ASSERT_TRUE(RunUntil([soul] { return RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_GOD_SOUL) == soul + 100; }));
  EXPECT_FALSE(ItemData::Instance->GetItem(11022) && ItemData::Instance->GetItem(11021)) << "the pieces left the bag";
  ASSERT_TRUE(RunUntil([&] { return row(1) && !row(1)->Widget("btn_mind_task_exchange")->isVisible(); })) << "done";
}

}  // namespace
