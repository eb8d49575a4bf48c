// The secret-treasure dungeon's panel and chest preview on a headless stage: the key count, the
// openings left, the time counter, the leave confirmation by scene, and the preview's grid with
// its taken chests and the panel's opener.
#include "fuben_stage_host.h"

#include "config/core/config_global.h"
#include "config/server/treasure_map_table.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/shop/quick_buy_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/ui/base_grid.h"

namespace {

using namespace fuben_stage;

constexpr int kMap = 4001, kKey = 1077, kTreasureScene = 7;

std::string MibaoTextOf(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

// Each test gets its own treasure table and leave tips. State and Keys then play the server's
// side: State sends the dungeon's state, Keys fills the bag, and the panel and the preview are
// read back through their accessors.
class SecretTreasure : public FubenStage {
 protected:
  // The old tips are copied in the initializer list, before the body overwrites the global, so the
  // destructor has something to put back.
  SecretTreasure() : saved_tips_(Config.fubenOutTip) {
    TreasureMapTable t;
    // The list {0, 2, 3} is the key price by chests already opened: with 0 opened the next is
    // free, with 1 opened it costs 2 keys, and an index past the list has no price. The closing 4
    // is the dungeon id that the exit request must carry.
    TreasureFubenRow row{{kKey, {0, 2, 3}}, {}, 4};
    std::vector<TreasureLibItem> big;
    for (int k = 0; k < 14; ++k) big.push_back({0, 46001 + k, 1});
    // Libraries are picked from 1. The first holds three chests, and the trailing 1 on the second
    // chest hides it in the preview. The other holds 14, with ids 46001 to 46014 in slot order.
    row.treasureLib = {TreasureLib{{{0, 46001, 1}, {0, 46002, 1, {}, 1}, {0, 46003, 2}}}, TreasureLib{big}};
    t.TreasureFuben = KeyedRows<int32_t, TreasureFubenRow>{{kMap, row}};
    TreasureMapCfg = std::make_shared<const TreasureMapTable>(t);
    Config.fubenOutTip = config_other::TextMap(std::map<int32_t, std::string>{{kTreasureScene, "确定离开秘宝副本吗？"}});
  }
  ~SecretTreasure() override {
    TreasureMapCfg.reset();
    Config.fubenOutTip = saved_tips_;
  }
  MibaoFuBenLeftView& panel() { return *fuben_->mibao_fuben_left_view; }
  MibaoFuBenShowItemView& preview() { return *fuben_->mibao_fuben_showitem_view; }
  // A state: library, chests opened, flags, seconds left.
  void State(int lib, int opened, int flags, int end_time, int map = kMap) {
    // The leading 1 means the role is inside; a 0 there closes both views. The message takes the
    // map before the flags, unlike this helper. The key cell is awaited because the panel builds
    // its widgets some frames after it opens.
    sink().Inject(SCTreasureFbInfo{1, lib, opened, map, static_cast<uint32_t>(flags), end_time});
    ASSERT_TRUE(RunUntil([&] { return panel().GetKeyCell() != nullptr; }, 5));
    RunFrames(2);
  }
  void Keys(int n, int other = 0) {
    // The two stacks are addressed by series in BagItemNumChange: 1 is the keys, 2 the other item.
    // SetDataList replaces the whole bag and does not redraw the panel's key count.
    ItemRecord keys;
    keys.item_id = kKey;
    keys.num = n;
    keys.series = 1;
    ItemRecord stone;
    stone.item_id = 46001;
    stone.num = other;
    stone.series = 2;
    ItemData::Instance->SetDataList({keys, stone});
    RunFrames(2);
  }
  std::string KeyText() { return panel().GetKeyCell()->count_label()->getString(); }
  config_other::TextMap saved_tips_;
};

// KeyCountText takes the keys owned first and the keys needed second; either one missing gives
// "--". OpeningsLeft counts down from 10, so 12 opened would be -2 and is held at 0.
TEST_F(SecretTreasure, KeyCountOpeningsAndTime) {
  EXPECT_EQ(MibaoFuBenLeftView::KeyCountText(3, 0), "免费") << "no keys needed: free whatever is owned";
  EXPECT_EQ(MibaoFuBenLeftView::KeyCountText(3, 5), "3/5");
  EXPECT_EQ(MibaoFuBenLeftView::KeyCountText(std::nullopt, 5), "--");
  EXPECT_EQ(MibaoFuBenLeftView::KeyCountText(3, std::nullopt), "--");
  EXPECT_EQ(MibaoFuBenLeftView::OpeningsLeft(12), 0) << "never below 0";

  Keys(1, 1);
  State(1, 0, 0, 3);
  EXPECT_EQ(KeyText(), "免费") << "the first chest needs none";
  EXPECT_EQ(MibaoTextOf(panel().GetWidget("rich_tips")), "剩余开启次数：10");
  State(1, 1, 0, 3);
  EXPECT_EQ(KeyText(), "1/2");
  // A bag change of another item leaves the count (the bag, refilled without a word, holds 4
  // keys by then); a change of the key redraws it.
  Keys(4, 1);
  // Series 2 is the other item. A redraw on this change would show "4/2", since the bag already
  // holds 4 keys, so the old "1/2" proves the panel looks at which item changed.
  ItemData::Instance->BagItemNumChange(2, 3);
  RunFrames(2);
  EXPECT_EQ(KeyText(), "1/2");
  ItemData::Instance->BagItemNumChange(1, 5);
  RunFrames(2);
  EXPECT_EQ(KeyText(), "5/2");

  // From 3 seconds, 1.5 seconds hold one whole tick, which leaves 2. The next 5 seconds run well
  // past the end, so the count must stop at 0 and not go negative.
  Advance(1.5);
  EXPECT_EQ(MibaoTextOf(panel().GetWidget("rich_fuben_time")), "剩余时间：00:00:02");
  Advance(5.0);
  EXPECT_EQ(panel().GetRemainSeconds(), 0) << "the counter reaches 0 at the last tick";
  EXPECT_FALSE(panel().IsCounting());
  EXPECT_EQ(MibaoTextOf(panel().GetWidget("rich_fuben_time")), "剩余时间：00:00:00");

  // A new state restarts the count from its own end time.
  State(1, 12, 0, 40);
  EXPECT_EQ(MibaoTextOf(panel().GetWidget("rich_tips")), "剩余开启次数：0");
  EXPECT_EQ(panel().GetRemainSeconds(), 40);
  EXPECT_EQ(KeyText(), "--") << "past the last configured opening";
}

TEST_F(SecretTreasure, TheKeyCellOpensTheQuickBuyAndAMapWithoutARowDoesNothing) {
  // The window has to exist before the click, which reaches it without being handed a reference.
  // One chest is opened, so the next costs 2 keys, and with none owned the window starts at a
  // count of 2.
  QuickBuyView quick_buy;
  Keys(0);
  State(1, 1, 0, 30);
  panel().GetKeyCell()->GetView()->simulateClick();
  RunFrames(2);
  EXPECT_TRUE(quick_buy.IsOpen());
  EXPECT_EQ(quick_buy.GetCount(), 2);
  quick_buy.Close();

  // Map 9999 has no row, so there is neither a key price to show nor a dungeon id to send. The
  // sent list is cleared first so that an empty result speaks for this leave click alone.
  State(1, 0, 0, 30, 9999);
  EXPECT_EQ(KeyText(), "--");
  sink().ClearSent();
  panel().OnClickLeave();
  RunFrames(2);
  EXPECT_TRUE(sink().Sent<CSExitFubenAsk>().empty());
  preview().Open();
  RunFrames(3);
  EXPECT_EQ(preview().GetChest(1)->GetCellItem().item_id, 0) << "the preview stays empty";
}

TEST_F(SecretTreasure, LeavingAsksOnlyInAListedScene) {
  State(1, 0, 0, 30);
  panel().OnClickLeave();
  RunFrames(2);
  ASSERT_EQ(sink().Sent<CSExitFubenAsk>().size(), 1u) << "no tip for this scene: at once";
  EXPECT_EQ(sink().Sent<CSExitFubenAsk>()[0].fuben_id, 4);
  sink().ClearSent();

  // Only scene 7 has a leave tip. Here the click opens the alert and sends nothing; the request
  // goes out once the OK button is clicked, and that button is awaited because the alert builds
  // its widgets later.
  GoTo(kTreasureScene, 4);
  State(1, 0, 0, 30);
  panel().OnClickLeave();
  RunFrames(2);
  ASSERT_NE(panel().GetAlert(), nullptr);
  EXPECT_TRUE(panel().GetAlert()->IsOpen());
  EXPECT_TRUE(sink().Sent<CSExitFubenAsk>().empty());
  Alert* a = panel().GetAlert();
  ASSERT_TRUE(RunUntil([&] { return a->GetWidget("btn_alert_ok") != nullptr; }, 5));
  dynamic_cast<Widget*>(a->GetWidget("btn_alert_ok"))->simulateClick();
  RunFrames(2);
  EXPECT_EQ(sink().Sent<CSExitFubenAsk>().size(), 1u);
}

TEST_F(SecretTreasure, ThePreviewGreysTakenChestsAndHidesTheOpener) {
  // The flag bit number equals the slot number and bit 0 is unused: 0b0110 sets bits 1 and 2, so
  // slots 1 and 2 are taken and slot 3 is not. Slot 2 is also the hidden chest, and it still
  // carries its taken mark.
  State(1, 1, 0b0110, 30);
  EXPECT_TRUE(panel().IsShowItemVisible());
  panel().OnClickOpenShowItem();
  ASSERT_TRUE(RunUntil([&] { return preview().GetChest(3) != nullptr && preview().GetChest(1)->GetCellItem().item_id != 0; }, 5));
  EXPECT_FALSE(panel().IsShowItemVisible()) << "the opener hides while the preview is open";
  // Three chests would fit one row of four, yet the grid keeps 12 cells; 14 chests need four rows,
  // which gives the 16 cells checked below.
  EXPECT_EQ(preview().GetGrid()->GetCellCount(), 12);
  EXPECT_EQ(preview().GetChest(1)->GetCellItem().item_id, 46001);
  EXPECT_EQ(preview().GetChest(2)->GetCellItem().item_id, 0) << "a hidden chest leaves its place empty";
  EXPECT_EQ(preview().GetChest(3)->GetCellItem().item_id, 46003);
  struct Slot {
    int slot;
    bool taken;
  };
  for (const Slot& s : {Slot{1, true}, Slot{2, true}, Slot{3, false}}) {
    MibaoShowItemCell* c = preview().GetChest(s.slot);
    EXPECT_EQ(c->IsTaken(), s.taken) << s.slot;
    EXPECT_EQ(c->IsQualityEffectOn(), !s.taken) << s.slot;
    EXPECT_EQ(c->GetTakenMark() != nullptr && c->GetTakenMark()->isVisible(), s.taken) << s.slot;
  }
  EXPECT_EQ(MibaoTextOf(preview().GetWidget("rich_tips")), "开启下一个宝箱需要钥匙：2");

  // A new library: the flags went back to 0, grey and mark go.
  sink().Inject(SCTreasureFbInfo{1, 1, 0, kMap, 0, 30});
  RunFrames(3);
  MibaoShowItemCell* first = preview().GetChest(1);
  EXPECT_FALSE(first->IsTaken());
  // The mark made for the taken state is kept and only hidden, so the test asks for an existing
  // node that is invisible.
  ASSERT_NE(first->GetTakenMark(), nullptr);
  EXPECT_FALSE(first->GetTakenMark()->isVisible());
  EXPECT_TRUE(first->IsQualityEffectOn());

  // A library of 14 chests: four columns, as many rows as needed, each with its flag.
  sink().Inject(SCTreasureFbInfo{1, 2, 0, kMap, 1 << 13, 30});
  RunFrames(3);
  EXPECT_EQ(preview().GetGrid()->GetCellCount(), 16);
  EXPECT_EQ(preview().GetChest(14)->GetCellItem().item_id, 46014);
  EXPECT_TRUE(preview().GetChest(13)->IsTaken());

  preview().Close();
  RunFrames(2);
  EXPECT_TRUE(panel().IsShowItemVisible()) << "closing the preview shows the opener again";

  // Leaving the dungeon closes both.
  preview().Open();
  // The preview is opened again first, so that the state with a leading 0 has both views to close.
  RunFrames(2);
  sink().Inject(SCTreasureFbInfo{0, 1, 0, kMap, 0, 0});
  RunFrames(2);
  EXPECT_FALSE(panel().IsOpen());
  EXPECT_FALSE(preview().IsOpen());
}

}  // namespace
