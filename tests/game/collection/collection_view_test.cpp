// The collection window's frame (tab bar, red dots, the treasure tab's request) and its suit tab
// (slots, suit-skill rows, centre effect, compose link, the empty-slot tip) on the headless stage.
#include <gtest/gtest.h>

#include <string>

#include "collection_host.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"

namespace {

using CollectionWindow = CollectionHost;

// Fires the reminder event itself, with the count given by the test and no recount from the model.
// Any name can be sent, including one the window has no tab for.
void Remind(const char* name, int num) { GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(name), num); }

TEST_F(CollectionWindow, TheTreasureTabAsksForItsInfoOnEveryShowing) {
  Open();
  // Whatever the opening sent is dropped, so the counts below belong to the tab switches alone: 1
  // after the first showing, still 1 on the suit tab, 2 after the return.
  ClearSent();
  ChooseTab(TabIndex::collect_treasure_view);
  ASSERT_EQ(Sent<CSReqIdentifyTreasure>().size(), 1u);
  EXPECT_EQ(Sent<CSReqIdentifyTreasure>()[0].nType, CollectionData::Tr_OpType::INFO);
  ChooseTab(TabIndex::collect_base_view);
  EXPECT_EQ(Sent<CSReqIdentifyTreasure>().size(), 1u) << "the suit tab asks nothing";
  ChooseTab(TabIndex::collect_treasure_view);
  EXPECT_EQ(Sent<CSReqIdentifyTreasure>().size(), 2u) << "switching back asks again";
  EXPECT_EQ(view().GetTabbar()->GetToggleImages(TabIndex::collect_gragon_soul_view).first,
            ResPath::GetFTabbar("collect_equip_2_normal"));
}

TEST_F(CollectionWindow, TabDotsFollowTheirReminders) {
  Remind(RemindName::GragonSoulView, 1);  // while closed: shown at the next load
  Open();
  Tabbar* bar = view().GetTabbar();
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->GetRemindByIndex(TabIndex::collect_gragon_soul_view));
  // A count above 1 lights the dot just as 1 does. The step that follows comes before the dots are
  // read.
  Remind(RemindName::IdentifyTreasure1, 2);
  Step(0);
  EXPECT_TRUE(bar->GetRemindByIndex(TabIndex::collect_treasure_view));
  Remind(RemindName::GragonSoulView, 0);
  // A name that belongs to no tab must change nothing. It is sent along with the soul reminder's
  // 0, so the checks below show that only the soul dot went out and the treasure dot stayed lit.
  Remind("OtherReminder", 3);
  Step(0);
  EXPECT_FALSE(bar->GetRemindByIndex(TabIndex::collect_gragon_soul_view));
  EXPECT_TRUE(bar->GetRemindByIndex(TabIndex::collect_treasure_view));
  EXPECT_FALSE(bar->GetRemindByIndex(TabIndex::collect_base_view)) << "the suit tab has no dot";
}

TEST_F(CollectionWindow, EmptyAndWornSlots) {
  // One level for each of the eight slots, with 0 for an empty one. Only the last slot is empty,
  // so cells 0 and 7 give a worn and an empty sample in the same window.
  Wear({2, 2, 2, 2, 2, 2, 2, 0});
  Open();
  ASSERT_EQ(view().GetCells().size(), 8u);
  CollectItemRender& empty = *view().GetCells()[7];
  auto* icon = dynamic_cast<ImageView*>(empty.Widget("img_icon"));
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->isGray());
  // The cell index counts from 0 and the image name from 1, so cell 7 shows img_collect_item_8.
  // The title is entry 7 of the name list, which counts from 0 like the cells.
  EXPECT_EQ(icon->getTexturePath(), ResPath::GetFCommonNewActivity("img_collect_item_8"));
  EXPECT_EQ(dynamic_cast<Label*>(empty.Widget("lbl_title"))->getString(),
            Language::Instance->List("Collection", "CollectName")[7]);
  CollectItemRender& worn = *view().GetCells()[0];
  EXPECT_FALSE(dynamic_cast<ImageView*>(worn.Widget("img_icon"))->isGray());
  // A worn slot takes its title from the piece, where the empty one falls back to the slot's name.
  EXPECT_EQ(dynamic_cast<Label*>(worn.Widget("lbl_title"))->getString(), "收藏件");

  ASSERT_TRUE(DescTipService::Instance);
  // The cell's callback is called directly. An empty slot answers with tip 700.
  view().OnClickCell(&empty);
  EXPECT_EQ(DescTipService::Instance->GetContent(), Language::Instance->Text("RoleEquiTips", "700"));
}

TEST_F(CollectionWindow, TheCentreEffectWaitsFourFramesOnceActed) {
  Open();
  ModelAnimate* eff = view().GetCenterEffect();
  ASSERT_TRUE(eff);
  EXPECT_EQ(eff->GetModelId(), CollectionView::kWaitEffect) << "not acted: 4007 at once";
  Wear({1, 1, 1, 1, 1, 1, 1, 1});  // complete at the first refresh: ACTED
  // The status turns at once but the effect doesn't: the model is already ACTED while the centre
  // still plays the waiting effect. This is asserted first, since otherwise the wait below would
  // prove nothing.
  ASSERT_EQ(data().GetCollectActStatus(), CollectionData::ActStatus::ACTED);
  EXPECT_EQ(eff->GetModelId(), CollectionView::kWaitEffect);
  // Checked one frame short of the change as well as after it, so a change that comes too early
  // fails here and one that comes too late fails below.
  Step(3 * FrameTime::Effect);
  EXPECT_EQ(eff->GetModelId(), CollectionView::kWaitEffect) << "three frames on";
  Step(FrameTime::Effect);
  // A further step with no time added, so the effect is read one pass after the fourth frame has
  // elapsed.
  Step(0);
  EXPECT_EQ(eff->GetModelId(), CollectionView::kActedEffect);
}

TEST_F(CollectionWindow, SuitSkillRowsAndTheComposeLink) {
  // All eight pieces stand at the top level, so there is no next level to describe: row 1 keeps
  // its description and row 2 shows only the maximum text.
  Wear({10, 10, 10, 10, 10, 10, 10, 10});
  Open();
  ListView* list = view().GetAttrList();
  ASSERT_TRUE(list);
  // The rows may not exist right after the opening, so the test runs on until the second one does.
  // Reading them earlier could give null.
  ASSERT_TRUE(RunUntil([&] { return list->GetItemAt(2) != nullptr; }, 5));
  auto* cur = dynamic_cast<AttrItemReander*>(list->GetItemAt(1));
  auto* next = dynamic_cast<AttrItemReander*>(list->GetItemAt(2));
  ASSERT_TRUE(cur && next);
  EXPECT_TRUE(cur->Widget("rich_desc")->isVisible());
  EXPECT_FALSE(cur->Widget("rich_max_level")->isVisible());
  EXPECT_FALSE(next->Widget("rich_title")->isVisible()) << "at maximum only the maximum text";
  EXPECT_FALSE(next->Widget("rich_desc")->isVisible());
  EXPECT_TRUE(next->Widget("rich_max_level")->isVisible());

  ASSERT_TRUE(view().GetComposeLink());
  view().OnClickCompose();
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::EquipmentCompose));
  view().OnClickTotalAttr();
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::RoleRule));
}

}  // namespace
