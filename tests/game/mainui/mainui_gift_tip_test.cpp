// The gift reminder popup: its height rule, the rows read at opening, and the row buttons.
#include <gtest/gtest.h>

#include "game/mainui/mainui_get_gift_tip.h"
#include "mainui_host.h"
#include "runtime/ui/list_view.h"

namespace {

class GiftTipTest : public MainuiHost {
 protected:
  GiftTipTest() {
    auto cfg = std::make_shared<MainuiIconConfig>();
    // Eight rows are two more than the six the background grows to, so the tests can go past that
    // limit.
    for (int i = 1; i <= 8; ++i) {
      GiftTipRemindCfg row;
      row.name = Str("礼包", i);
      row.ViewName = Str("Gift", i);
      cfg->GetGiftTipRemind[Str("Gift", i)] = row;
    }
    // Only Gift2 names a tab and asks for a flush. The other rows keep the defaults and show the
    // plain opening.
    cfg->GetGiftTipRemind["Gift2"].TabIndex = "role_intro";
    cfg->GetGiftTipRemind["Gift2"].need_flush = true;
    cfg->GetGiftTipRemind["Gift2"].selectIndex = 4;
    data().SetIconConfig(cfg);
  }
  // Writes all eight rows, zeros included, so a smaller call clears what a larger one left:
  // Gifts(6) after Gifts(8) drops rows 7 and 8. It sets the model directly, without the reminder
  // manager.
  void Gifts(int n) {
    for (int i = 1; i <= 8; ++i) data().SetGfitTip(Str("Gift", i), i <= n ? 1 : 0);
  }
  void OpenPopup() {
    ViewManager::Instance->Open(ViewName::MainuiGetGiftTip);
    RunFrames(2);
  }
  MainuiGetGiftTip& popup() { return *ctrl().GetGiftTip(); }
};

TEST_F(GiftTipTest, BackgroundCoversUpToSixRows) {
  struct Case {
    int rows;
    float bg_height;
    float shift;
  };
  // Two rows give a height of 2 * 48 + 5 = 101 and a shift of 44.8 / 2 = 22.4. Eight rows stop at
  // six: height 293 and shift 5 * 44.8 / 2 = 112, the same as for six.
  for (Case c : {Case{2, 2 * 48 + 5, 1 * 44.8f / 2}, Case{8, 6 * 48 + 5, 5 * 44.8f / 2}, Case{6, 6 * 48 + 5, 5 * 44.8f / 2}}) {
    Gifts(c.rows);
    OpenPopup();
    ASSERT_NE(popup().GetBg(), nullptr);
    EXPECT_EQ(popup().GetBg()->getContentSize(), Size(147, c.bg_height)) << c.rows;
    // The limit applies to the background only; the list still holds all eight rows.
    EXPECT_EQ(popup().GetList()->GetCount(), c.rows);
    EXPECT_FLOAT_EQ(popup().GetList()->GetView()->getPositionY(),
                    MainuiGetGiftTip::kListBaseY - MainuiGetGiftTip::kListHeight / 2 + c.shift);
    popup().Close();
    RunFrames(2);
  }
}

TEST_F(GiftTipTest, TheListIsReadWhenThePopupOpens) {
  Gifts(2);
  OpenPopup();
  Gifts(1);  // a reminder falls to 0 while the popup is open
  RunFrames(3);
  EXPECT_EQ(popup().GetList()->GetCount(), 2);
  popup().Close();
  OpenPopup();
  EXPECT_EQ(popup().GetList()->GetCount(), 1);
}

TEST_F(GiftTipTest, ARowOpensItsWindowWithASelectionOnlyWhenItAsks) {
  HudTestWindow* one = AddWindow("Gift1");
  HudTestWindow* two = AddWindow("Gift2");
  Gifts(2);
  OpenPopup();
  // Items count from 1, so 2 is the row of Gift2.
  auto* row = dynamic_cast<GiftitemRender*>(popup().GetList()->GetItemAt(2));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(dynamic_cast<Button*>(row->GetButton())->getTitleText(), "礼包2");
  TapNode(row->GetView());
  RunFrames(2);
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_EQ(two->opened_tabs, std::vector<int>{1});
  ASSERT_EQ(two->flushes.size(), 1u);
  // The flush is keyed select_index and carries the row's selectIndex, here the 4 set in the
  // fixture.
  EXPECT_EQ(two->flushes[0].first.at("select_index")["selectIndex"].AsInt(), 4);

  OpenPopup();
  // The row is fetched again after reopening, since the earlier pointer belongs to the previous
  // opening.
  row = dynamic_cast<GiftitemRender*>(popup().GetList()->GetItemAt(1));
  ASSERT_NE(row, nullptr);
  TapNode(row->GetView());
  RunFrames(2);
  EXPECT_TRUE(one->IsOpen());
  EXPECT_TRUE(one->flushes.empty());
  // A touch outside closes the popup.
  OpenPopup();
  Tap(5, 5);
  RunFrames(2);
  EXPECT_FALSE(popup().IsOpen());
}

}  // namespace
