// The icon bar's experience-dungeon entries: the buttons in the scenes of their side-panel row and
// the summon confirmation (the other special entries are in mainui_iconbar_road_test).
#include <gtest/gtest.h>

#include "config/server/fuben_cfg_tables.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/fuben/fuben_ctrl.h"
#include "iconbar_host.h"
#include "platform/scene/label.h"
#include "protocol/fuben_scenes_msg.h"

namespace {

// Checks when the experience-dungeon buttons show and which requests they send. The constructor
// builds the bar with one ordinary row, so each test starts from a finished bar. ExpRequests turns
// the messages captured by the sink into pairs of request type and index, and the tests clear the
// sink between steps so that each comparison covers one click.
class IconbarSpecialTest : public IconbarHost {
 protected:
  IconbarSpecialTest() { Build(IconRows({IconRow("top2", "A", 1)})); }
  std::vector<std::pair<int, int>> ExpRequests() {
    std::vector<std::pair<int, int>> out;
    for (const CSExpFbReq& r : sink().Sent<CSExpFbReq>()) out.emplace_back(r.request_type, r.index);
    return out;
  }
};

TEST_F(IconbarSpecialTest, TheExperienceDungeonButtonsShowInTheScenesOfItsSidePanelRow) {
  // Without the side-panel table a scene change leaves the buttons as they are.
  CommonLeftViewConfig = nullptr;
  ChangeScene(103, 1);
  EXPECT_FALSE(bar().exp_fb_layout()->isVisible());
  // The shipped table: the experience dungeon plays in scene 103.
  RegisterFubenCfgTables(registry());
  registry().Require(ServerModule(server_path::kCommonLeftViewConfig));
  ASSERT_TRUE(CommonLeftViewConfig);
  // The arguments are the new scene and then the old one, so this enters 103 and the call with
  // them swapped leaves it.
  ChangeScene(103, 1);
  EXPECT_TRUE(bar().exp_fb_layout()->isVisible()) << "into the dungeon's scene";
  ChangeScene(1, 103);
  EXPECT_FALSE(bar().exp_fb_layout()->isVisible()) << "out of it";
  // The table is a global; dropping it keeps it from reaching tests that run later.
  CommonLeftViewConfig = nullptr;
}

TEST_F(IconbarSpecialTest, SummonAsksFirstWithoutTheItemAndSendsAtOnceWithIt) {
  EXPECT_FALSE(bar().exp_fb_layout()->isVisible());
  bar().SetExpFbIconVis(true);
  EXPECT_TRUE(bar().exp_fb_layout()->isVisible());
  bar().OnClickSummonMage();
  RunFrames(5);
  ASSERT_NE(bar().GetSummonAlert(), nullptr);
  EXPECT_TRUE(bar().GetSummonAlert()->IsOpen());
  EXPECT_TRUE(ExpRequests().empty());
  // The reference is used again after the second summon, so the bar has to keep this dialog alive
  // once it is confirmed.
  Alert& alert = *bar().GetSummonAlert();
  auto ok = alert.node_t_list.find("btn_alert_ok");
  ASSERT_NE(ok, alert.node_t_list.end());
  EXPECT_TRUE(alert.node_t_list.at("layout_alert_check")->isVisible()) << "the dialog shows its check box";
  TapNode(ok->second.get());
  EXPECT_EQ(ExpRequests(), (std::vector<std::pair<int, int>>{{1, 1}})) << "no index from the dialog: index 1";
  sink().ClearSent();
  ItemRecord summons;
  summons.item_id = SUMMON_MAGE_ITEMID;
  summons.num = 2;
  summons.is_bind = 1;
  summons.series = 1;
  // With two of the item in the bag the same click sends its request at once and leaves the dialog
  // closed.
  ItemData::Instance->SetDataList({summons});
  ASSERT_EQ(ItemData::Instance->GetItemNumInBagById(SUMMON_MAGE_ITEMID), 2);
  bar().OnClickSummonMage();
  EXPECT_EQ(ExpRequests(), (std::vector<std::pair<int, int>>{{1, 1}}));
  EXPECT_FALSE(alert.IsOpen());
  sink().ClearSent();
  TapNode(bar().GetExpFlushBtn());
  // The flush button sends type 3 where a summon sends type 1, both with index 1.
  EXPECT_EQ(ExpRequests(), (std::vector<std::pair<int, int>>{{3, 1}}));
  sink().ClearSent();
  // Turning this touch off also silences the flush button, so the same tap now sends nothing.
  bar().SetStartSummonMageBtnTouch(false);
  TapNode(bar().GetExpFlushBtn());
  EXPECT_TRUE(ExpRequests().empty());
}

TEST_F(IconbarSpecialTest, TheSummonCountShowsFiveUntilTheDungeonTellsIt) {
  auto* count = dynamic_cast<Label*>(bar().GetExpCountText());
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), "剩余召唤次数：5");
  EXPECT_EQ(count->getTextColor(), (Color4B{255, 124, 7, 255}));
  // Zero is a real count, not a missing one: the text shows 0 and the colour changes with it.
  bar().SetExpFbSummonMageCount(0);
  EXPECT_EQ(count->getString(), "剩余召唤次数：0");
  EXPECT_EQ(count->getTextColor(), (Color4B{255, 48, 44, 255}));
}

}  // namespace
