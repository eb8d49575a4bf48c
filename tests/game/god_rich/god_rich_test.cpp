// The director gifts headless: the words as the messages leave them (a one-type change before any
// table, a word past 32 bits, a type no table knows), the window each message flushes, the
// luxury entry against the first recharge, the luxury window's tabs, models and buy, the model
// path builders by kind, and the break-shield stages read from the words.
#include <gtest/gtest.h>

#include <string>

#include "god_rich_host.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

using T = std::map<int32_t, int64_t>;

class GodRich : public GodRichHost {
 protected:
  GodRichView* Window() { return god().GetView(); }
  bool OpenWindow() {
    ViewManager::Instance->Open(ViewName::GodRichView);
    for (int i = 0; i < 20 && !Window()->GetWidget("btn_god_rich_buy"); ++i) RunFrames(1);
    RunFrames(2);
    return Window()->IsOpen() && Window()->GetWidget("btn_god_rich_buy");
  }
  bool Shown(const char* name) {
    for (Node* n = Window()->GetWidget(name); n; n = n->getParent())
      if (!n->isVisible()) return false;
    return Window()->GetWidget(name) != nullptr;
  }
  std::string Price() {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(Window()->GetWidget("rich_god_rich_price")))
      for (const auto& e : r->getElements()) out += e.text;
    return out;
  }
  int Flushes(RecordingWindow& w) {
    const int n = static_cast<int>(w.flushes.size());
    w.flushes.clear();
    return n;
  }
};

TEST_F(GodRich, TheWordsFollowTheMessages) {
  // Before any whole table a one-type change changes nothing, yet its window is flushed and the
  // HUD re-laid.
  hud().flushes.clear();
  PushChange(DirectGiftType::BreakShield, 1);
  EXPECT_TRUE(gifts().GetGiftInfo().empty());
  EXPECT_EQ(Flushes(break_shield_window()), 1);
  EXPECT_EQ(HudFlushes("icon_pos"), 1);

  PushTable({{DirectGiftType::GodLuxury, 0}, {DirectGiftType::BreakShield, 0}, {99, 5}});
  EXPECT_EQ(gifts().GetGiftInfo(), (T{{DirectGiftType::GodLuxury, 0}, {DirectGiftType::BreakShield, 0}, {99, 5}}))
      << "a type no table knows is kept";
  EXPECT_EQ(gifts().GetGiftFlag(DirectGiftType::GodLuxury2, 1), std::nullopt) << "no word: an empty flag list";
  EXPECT_EQ(gifts().GetGiftFlag(DirectGiftType::GodLuxury, 1), 0);

  // A change of a type the table held replaces its word; one it did not hold is dropped.
  PushChange(DirectGiftType::BreakShield, 3);
  PushChange(DirectGiftType::GodLuxury2, 1);
  EXPECT_EQ(gifts().GetGiftInfo(), (T{{DirectGiftType::GodLuxury, 0}, {DirectGiftType::BreakShield, 3}, {99, 5}}));

  // A word past 32 bits is refused with a line; the old word stays (in a change and in a table).
  PushChange(DirectGiftType::BreakShield, int64_t{1} << 33);
  EXPECT_TRUE(LogHas("is not a 32-bit word"));
  PushTable({{DirectGiftType::GodLuxury, 1}, {DirectGiftType::BreakShield, -1}});
  EXPECT_EQ(gifts().GetGiftInfo(), (T{{DirectGiftType::GodLuxury, 1}, {DirectGiftType::BreakShield, 3}}));
}

TEST_F(GodRich, EachMessageFlushesTheWindowOfItsTypeAndRelaysTheHud) {
  PushTable({{DirectGiftType::GodLuxury, 0}, {DirectGiftType::GodLuxury2, 0}, {DirectGiftType::BreakShield, 0},
             {DirectGiftType::OpenGift, 0}});
  struct Case {
    int32_t type;
    int break_shield, must_buy;
  } cases[] = {{DirectGiftType::BreakShield, 1, 0}, {DirectGiftType::OpenGift, 0, 1}, {DirectGiftType::GodLuxury, 0, 0},
               {42, 0, 0}};
  for (const Case& c : cases) {
    Flushes(break_shield_window());
    Flushes(must_buy_window());
    hud().flushes.clear();
    PushChange(c.type, 1);
    EXPECT_EQ(Flushes(break_shield_window()), c.break_shield) << c.type;
    EXPECT_EQ(Flushes(must_buy_window()), c.must_buy) << c.type;
    EXPECT_EQ(HudFlushes("icon_pos"), 1) << c.type;
  }
  // A whole table naming no gift flushes no window.
  PushTable({{DirectGiftType::BreakShield, 1}});
  EXPECT_EQ(Flushes(break_shield_window()) + Flushes(must_buy_window()), 0);
}

TEST_F(GodRich, TheLuxuryEntryNeedsAFirstRechargeAndAGiftLeftToBuy) {
  EXPECT_FALSE(gifts().IsOpen()) << "no word yet";
  PushTable({{DirectGiftType::GodLuxury, 0}, {DirectGiftType::GodLuxury2, 0}});
  EXPECT_FALSE(gifts().IsOpen()) << "first recharge state 0";
  Push(Recharged(1));
  EXPECT_TRUE(gifts().IsOpen());
  PushChange(DirectGiftType::GodLuxury, 1);
  EXPECT_TRUE(gifts().IsOpen()) << "the second gift is left";
  PushChange(DirectGiftType::GodLuxury2, 1);
  EXPECT_FALSE(gifts().IsOpen());
}

TEST_F(GodRich, TheWindowShowsEachGiftByItsWordAndBuysTheShownOne) {
  Push(Recharged(1));
  PushTable({{DirectGiftType::GodLuxury, 1}, {DirectGiftType::GodLuxury2, 0}});
  ASSERT_TRUE(OpenWindow());
  EXPECT_EQ(Window()->GetCurTab(), 1);
  EXPECT_TRUE(Shown("img_has_buy"));
  EXPECT_FALSE(Shown("btn_god_rich_buy"));
  EXPECT_EQ(Price(), GodLuxuryGiftCfg->gift[0].payRmb);
  // The models show the gift's fashion pairs with the builders of their kinds, placed by
  // GodRichPos.
  const std::vector<int32_t> right = GodLuxuryGiftCfg->rightFashionId;
  ASSERT_TRUE(Window()->GetRightModel()->GetAnimNode());
  EXPECT_EQ(Window()->GetRightModel()->GetModelId(), right[0]);
  EXPECT_EQ(Window()->GetRightModel()->GetAnimNode()->GetSheet(), EffectToPath(right[1])(right[0], "stand", 4).first);
  EXPECT_FLOAT_EQ(Window()->GetLeftModel()->GetAnimNode()->getScaleX(),
                  static_cast<float>(Config.GodRichPos.find(1)->second.left_scale));
  BaseGrid* grid = Window()->GetGrid();
  ASSERT_EQ(grid->GetCellCount(), GodRichView::kCells);
  EXPECT_TRUE(grid->GetCell(0)->HasData());

  // Tab 2: not bought, so the buy button; its turn from GodRichPos.
  Window()->GetTabbar()->SelectIndex(2);
  RunFrames(1);
  EXPECT_TRUE(Shown("btn_god_rich_buy"));
  EXPECT_FALSE(Shown("img_has_buy"));
  EXPECT_FLOAT_EQ(Window()->GetLeftModel()->GetAnimNode()->getRotation(),
                  -static_cast<float>(Config.GodRichPos.find(2)->second.left_turn));
  Window()->OnClickBuy();
  ASSERT_EQ(sink().SentCount(CSBuyDirectorGiftReq::kMsgType), 1u);
  EXPECT_EQ(sink().Sent<CSBuyDirectorGiftReq>().back().onType, DirectGiftType::GodLuxury2);
  RunFrames(2);
  EXPECT_TRUE(Shown("btn_god_rich_buy")) << "nothing changes before the server's word";

  PushChange(DirectGiftType::GodLuxury2, 1);
  EXPECT_TRUE(Shown("img_has_buy"));
  EXPECT_FALSE(Shown("btn_god_rich_buy"));

  // A gift without a word shows neither (a whole table flushes the window of the type it names).
  PushTable({{DirectGiftType::GodLuxury, 1}}, DirectGiftType::GodLuxury2);
  EXPECT_FALSE(Shown("img_has_buy"));
  EXPECT_FALSE(Shown("btn_god_rich_buy"));
}

TEST_F(GodRich, EffectToPathNamesTheBuilderOfEachKind) {
  struct Case {
    int kind;
    const char* path;
  } cases[] = {{1, "res/big/chibang/7/stand_4.png"}, {2, "res/big/wuqi/7/stand_4.png"}, {3, "res/mount/7/stand_4.png"},
               {4, "res/effect_ui/7.png"},           {5, "res/big/role/7/stand_4.png"}, {6, "res/effect/7.png"},
               {7, "res/big/monster/7/stand_4.png"}};
  for (const Case& c : cases) {
    ModelAnimate::PathFunc fn = EffectToPath(c.kind);
    ASSERT_TRUE(fn) << c.kind;
    EXPECT_EQ(fn(7, "stand", 4).first, c.path) << c.kind;
  }
  EXPECT_FALSE(EffectToPath(0));
  EXPECT_FALSE(EffectToPath(8));
}

TEST_F(GodRich, TheBreakShieldStagesAreReadFromItsWord) {
  BreakShieldGiftData& bs = *god().break_shield_data;
  ASSERT_EQ(bs.GetStageLong(), 3);
  EXPECT_EQ(bs.GetCurChargeState(), std::make_pair(1, false)) << "no word: nothing for sale";
  EXPECT_FALSE(bs.IsOpen());
  // The role at the shipped limits of the function-icon table.
  const auto& limit = Config.FunctionIconLimit.at(static_cast<int32_t>(FunctionIconFlag::BreakShield));
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, limit.level);
  SetOpenDays(limit.openDay);
  PushTable({{DirectGiftType::BreakShield, 1}});
  EXPECT_EQ(bs.GetCurChargeState(), std::make_pair(2, true));
  EXPECT_FALSE(bs.GetCurChargeState(1));
  EXPECT_TRUE(bs.GetCurChargeState(3));
  EXPECT_TRUE(bs.IsOpen()) << "the limits are reached";
  PushChange(DirectGiftType::BreakShield, 7);
  EXPECT_FALSE(bs.IsOpen()) << "every stage bought";
  EXPECT_EQ(bs.GetBreakShieldRmb(1), BreakShieldGiftCfg->gift[0].payRmb.value());
  EXPECT_EQ(bs.GetBreakShieldRmb(9), std::nullopt) << "no such stage: no price";
}

}  // namespace
