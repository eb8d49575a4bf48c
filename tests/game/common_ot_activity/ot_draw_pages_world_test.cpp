// The operation draw pages in the whole program against the devserver, each host view opened
// from its HUD icon and each tab chosen on its strip: view 35's mystery draw sends (0, 0), the
// answer marks the won award of the current tier and the draw spends a key from the bag, and its
// buy link shows the lantern tab; view 29's lantern draws and collects in one press while the joy
// value pays for a draw and floats the hint once it does not.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_view.h"
#include "game/common_ot_activity/ot_draws.h"
#include "game/common_ot_activity/ot_mystery_draw_view.h"
#include "game/common_ot_activity/ot_lantern_render.h"
#include "config/text/text_tables.h"
#include "runtime/ui/system_hint.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "ot_world_fixture.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

class OtDrawPagesWorld : public OtWorld {};

// Whether the cell `i` (from 1) of a tier's list shows its taken mark.
bool MysteryTaken(ListView* list, int i) {
  auto* cell = list ? dynamic_cast<MPAwardItem*>(list->GetItemAt(i)) : nullptr;
  return cell && cell->GetMark() && cell->GetMark()->isVisible();
}

TEST_F(OtDrawPagesWorld, TheMysteryDrawMarksTheWonAwardAndSpendsAKey) {
  ASSERT_TRUE(Enter("ot_mystery"));
  ASSERT_EQ(Control("/dev/give?account=ot_mystery&item=399&num=2"), "ok 1");
  CommonOTActivityView* v35 = OpenFromIcon(ViewName::CommonNewActivityView35);
  ASSERT_TRUE(v35);
  constexpr int kMysteryTab = 3;
  auto* page = ShowTab<MagicPasswordView>(v35, kMysteryTab);
  ASSERT_TRUE(page);
  // Tiers 1 and 2 passed; tier 3's first award won.
  ListView* third = page->GetTierList(3);
  ASSERT_TRUE(RunUntil([&] { return third->GetItemAt(3) != nullptr; }));
  EXPECT_TRUE(MysteryTaken(page->GetTierList(1), 1) && MysteryTaken(page->GetTierList(2), 3));
  EXPECT_TRUE(MysteryTaken(third, 1));
  EXPECT_FALSE(MysteryTaken(third, 2));
  ASSERT_TRUE(RunUntil([] { return ItemData::Instance && ItemData::Instance->GetItemNumInBagById(399) == 2; }));

  Tap(OtPageWidget(page, "btn_ts"));
  ASSERT_TRUE(AskedLast("CSReqCommonNewActivityView35", kMysteryTab, {0, 0}));
  ASSERT_TRUE(RunUntil([&] { return MysteryTaken(third, 2); })) << "the answer's record marks the won award";
  EXPECT_FALSE(MysteryTaken(third, 3));
  ASSERT_TRUE(RunUntil([] { return ItemData::Instance->GetItemNumInBagById(399) == 1; })) << "a key spent";

  // The buy link leads to the tab that sells keys, the lantern.
  Tap(OtPageWidget(page, "rich_gm"));
  ASSERT_TRUE(RunUntil([&] { return v35->GetShowIndex() == MagicPasswordView::kBuyTab &&
                                    dynamic_cast<OtLanternRender*>(v35->GetShownPage()); }));
}

TEST_F(OtDrawPagesWorld, TheLanternDrawsAndCollectsWhileTheJoyValuePays) {
  ASSERT_TRUE(Enter("ot_lantern"));
  CommonOTActivityView* v29 = OpenFromIcon(ViewName::CommonNewActivityView29);
  ASSERT_TRUE(v29);
  constexpr int kLanternTab = 17;
  auto* page = ShowTab<OtLanternRender>(v29, kLanternTab);
  ASSERT_TRUE(page);
  // 150 joy at 100 a draw: one draw and its collect, then 50 left.
  Tap(OtPageWidget(page, "btn_lantern"));
  ASSERT_TRUE(AskedLast("CSReqCommonNewActivityView29", kLanternTab, {2, 1}));
  const auto asked = Asked("CSReqCommonNewActivityView29", kLanternTab);
  ASSERT_GE(asked.size(), 2u);
  EXPECT_EQ(asked[asked.size() - 2], (std::pair<int, int>{1, 1}));
  ASSERT_TRUE(RunUntil([&] {
    const auto* r = page->Record<OtLanternRecord>();
    return r && r->nCanNum == 50;
  }));
  ASSERT_TRUE(Sync());
  const size_t sent = Asked("CSReqCommonNewActivityView29", kLanternTab).size();
  Tap(OtPageWidget(page, "btn_lantern"));
  const std::string hint = Language::Instance->Text("CommonActivityTab", "LanternCountTips");
  ASSERT_TRUE(RunUntil([&] {
    const auto& h = SystemHint::Instance->GetHistory();
    return !h.empty() && h.back().second == hint;
  }));
  EXPECT_EQ(Asked("CSReqCommonNewActivityView29", kLanternTab).size(), sent) << "too little joy sends nothing";
}

}  // namespace
