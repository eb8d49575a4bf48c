// The rune hunt against the devserver with the hunts' development scenario (level 80, the rune
// section: library 1, an empty warehouse, a crafted name among the world records, 30 draws and
// nothing taken), the servers' clock on an open weekday of the shipped table: the HUD icon
// counts down to the day's end and opens the window on the draw tab; two taps of one frame draw
// once, the tip shows the scripted rune and the warehouse tab's dot lights; the warehouse tab
// shows the rune and extract moves it into the bag; the glowing target cell claims row 1 and
// the answer shows row 2 without the glow.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/explore_rune/explore_rune_ctrl.h"
#include "game/explore_rune/explore_rune_tip.h"
#include "game/explore_rune/explore_rune_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/sprite.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "support/test_paths.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int kRune = 703;
constexpr int kRuneKey = ExploreRuneData::RuneKeyId;
constexpr int64_t kDay = 86400;
constexpr int64_t kZone = 8 * 3600;

ExploreRuneCtrl& Ctrl() { return *ExploreRuneCtrl::Instance; }
ExploreRuneView& Window() { return *ExploreRuneCtrl::Instance->view; }
ExploreRuneTip& Tip() { return *ExploreRuneCtrl::Instance->tip; }

std::string Scenario() {
  nlohmann::json j = nlohmann::json::parse(test_paths::DevserverScenario("treasure_hunts"), nullptr, false);
  if (!j.is_object()) return "";
  j["clock"]["zone_offset"] = kZone;
  return j.dump();
}

// The offset that puts the servers' clock on the first open weekday of the shipped table from
// today on, at the fixture's quiet hour.
int64_t OpenWeekdayOffset() {
  const int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const int64_t today = (now + kZone) / kDay;  // days since 1970-01-01, a Thursday
  const bool open[7] = {false, true, true, false, true, true, true};  // Sunday first
  int64_t day = today;
  while (!open[(day + 4) % 7]) ++day;
  return day * kDay - kZone + WorldFixture::kQuietTimeOfDay - now;
}

MainUiIcon* RuneIcon() { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetUiIcon("241") : nullptr; }

std::string LineText(ListView* list, int index) {
  BaseRender* r = list ? list->GetItemAt(index) : nullptr;
  auto* rich = r ? dynamic_cast<RichText*>(r->node_t_list["rich_record"].get()) : nullptr;
  std::string out;
  if (rich)
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

int WarehouseSlot(int index) {
  BaseGrid* grid = Window().bag_grid();
  auto* cell = grid ? dynamic_cast<BaseCell*>(grid->GetCell(index)) : nullptr;
  return cell && cell->IsCreated() ? cell->GetCellItem().item_id : -1;
}

bool TargetGlows() { return Window().target_effect() && Window().target_effect()->isVisible(); }

class ExploreRuneWorld : public WorldFixture {};

TEST_F(ExploreRuneWorld, FromTheHudIconThroughADrawTheWarehouseAndATargetClaim) {
  const std::string scenario = Scenario();
  ASSERT_FALSE(scenario.empty());
  ASSERT_TRUE(Boot({.account = "rune1", .scenario = scenario})) << failure();
  // Before the role logs in, so the reward info it is sent after its main information is the
  // open day's.
  ASSERT_EQ(Control("/dev/time?offset=" + std::to_string(OpenWeekdayOffset())), "ok 0");
  ASSERT_TRUE(RunUntil([this] { return InWorld() && TimeCtrl::GetServerTime() > 0; }, 60)) << "in the world";
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(Ctrl().data->GetExploreRuneCanShow()) << "an open weekday";

  // The HUD icon counts down under the rune hunt's key to the end of the server's day.
  ASSERT_TRUE(RunUntil([] {
    MainUiIcon* icon = RuneIcon();
    return icon && icon->IsVisible() && icon->GetCountdownKey() == std::optional<std::string>("ExploreRune");
  })) << "the icon's countdown";
  EXPECT_EQ(Ctrl().data->GetRuneTotalTimes(), 30);
  const int64_t bag_runes = ItemData::Instance->GetItemNumInBagById(kRune);
  ASSERT_EQ(Control("/dev/give?account=rune1&item=" + std::to_string(kRuneKey) + "&num=1"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return ItemData::Instance->GetItemNumInBagById(kRuneKey) == 1; })) << "one rune key";

  // The icon opens the draw tab, which asks for the warehouse, the library and the records.
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::ExploreRune)) << "the HUD's rune hunt icon";
  ASSERT_TRUE(RunUntil([] { return Window().IsLoadedIndex(TabIndex::explore_rune_xunbao) && Window().world_record_list(); }));
  EXPECT_EQ(Window().GetShowIndex(), TabIndex::explore_rune_xunbao);
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSRuneStoreDataReq").size(), 1u);
  EXPECT_FALSE(Received("CSRuneLibIndexReq").empty());
  EXPECT_FALSE(Received("CSRuneAllRecordReq").empty());
  // The crafted name shows as it was written, no link made of it.
  ASSERT_TRUE(RunUntil([] {
    ListView* w = Window().world_record_list();
    for (int i = 1; w && i <= w->GetCount(); ++i)
      if (LineText(w, i).find("{wordcolor;ff0000;<a>点我</a>}") == 0) return true;
    return false;
  })) << "the world lines";
  ASSERT_TRUE(RunUntil([] {
    auto* cost = dynamic_cast<Label*>(Window().GetWidget("txt_rune_need_gold_1"));
    return cost && cost->getString() == "1/1" && TargetGlows();
  })) << "the key pays kind 1; row 1 (10 draws) is claimable at 30";

  // Kind 1 tapped twice in one frame: one draw and one warehouse ask.
  ASSERT_TRUE(Sync());
  Tap(Window().GetWidget("btn_rune_tanbao_1"));
  Tap(Window().GetWidget("btn_rune_tanbao_1"));
  ASSERT_TRUE(RunUntil([] { return Tip().IsOpen() && Tip().GetList() && Tip().GetList()->GetItemAt(1); })) << "the result tip";
  ASSERT_TRUE(Sync());
  ASSERT_EQ(Received("CSRuneXunbaoReq").size(), 1u);
  EXPECT_EQ(Received("CSRuneXunbaoReq")[0]["fields"].value("type_index", 0), 1);
  EXPECT_EQ(Received("CSRuneStoreDataReq").size(), 2u);
  ASSERT_EQ(Tip().GetData().size(), 1u);
  EXPECT_EQ(Tip().GetData()[0].item_id, kRune);
  auto* name = dynamic_cast<Label*>(Tip().GetList()->GetItemAt(1)->node_t_list["txt_name"].get());
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->getString(), ItemData::Instance->GetItemName(kRune));
  ASSERT_TRUE(RunUntil([] {
    return Window().tab_strip()->GetRemindByIndex(TabIndex::explore_rune_xunbao_bag) && Ctrl().data->GetRuneTotalTimes() == 31;
  })) << "the warehouse tab's dot";
  Tap(Tip().GetWidget("btn_ok"));
  ASSERT_TRUE(RunUntil([] { return !Tip().IsOpen(); }));

  // The warehouse tab shows the rune; extract moves it into the bag.
  Tap(Window().GetTabToggle(TabIndex::explore_rune_xunbao_bag));
  ASSERT_TRUE(RunUntil([] { return WarehouseSlot(0) == kRune; })) << "slot 1";
  Tap(Window().GetWidget("btn_extract"));
  ASSERT_TRUE(RunUntil([&] {
    return WarehouseSlot(0) == 0 && ItemData::Instance->GetItemNumInBagById(kRune) == bag_runes + 1;
  })) << "the rune in the bag";
  ASSERT_TRUE(Sync());
  const auto out = Received("CSRuneMovetoBagReq");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]["fields"].value("series", int64_t{-1}), 0);
  EXPECT_FALSE(Window().tab_strip()->GetRemindByIndex(TabIndex::explore_rune_xunbao_bag));

  // Back on the draw tab the glowing target cell claims row 1; the answer shows row 2 unlit.
  Tap(Window().GetTabToggle(TabIndex::explore_rune_xunbao));
  ASSERT_TRUE(RunUntil([] { return Window().GetShowIndex() == TabIndex::explore_rune_xunbao && TargetGlows(); }));
  ASSERT_TRUE(Sync());
  Tap(Window().target_cell()->GetView());
  ASSERT_TRUE(RunUntil([] { return Ctrl().data->GetCurExpRuneReward().stage == 2 && !TargetGlows(); })) << "row 2";
  ASSERT_TRUE(Sync());
  const auto claims = Received("CSRuneRewardReq");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0]["fields"].value("nIndex", 0), 1);
  EXPECT_EQ(Ctrl().data->GetCurExpRuneReward().target, 50);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ExploreRuneReward), 0);
}

}  // namespace
