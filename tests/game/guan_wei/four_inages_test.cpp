// The four symbols' controller and model over the host's small tables: the level info and its
// upgrade effect, the can-raise rule, better items by grade, the tab choice, the suit ranges, the
// wear gate, the reminder, and a destroyed controller that no model calls any more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guan_wei_host.h"
#include "game/common/xui_base_view.h"
#include "game/four_inages/four_inages_attr_item_render.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/layout_record.h"
#include "platform/scene/node.h"
#include "game/role/role_rule_tips_view.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"

namespace {

// A four symbols window on the common frame: it records its flushes and shows the one effect
// sprite the window base plays effects on.
// The controller's own window gives the name up first (it stays unregistered afterwards).
struct TakeFourName {
  // Does nothing when no view holds the name, as for a second FourWindow in the same run.
  TakeFourName() {
    if (BaseView* real = ViewManager::Instance->GetView(ViewName::FourInagesView))
      ViewManager::Instance->UnRegisterView(ViewName::FourInagesView, real);
  }
};
// The order of the bases matters: they are built from left to right, so TakeFourName has freed the
// name before XuiBaseView is constructed with it.
class FourWindow : private TakeFourName, public XuiBaseView {
 public:
  FourWindow() : XuiBaseView(ViewName::FourInagesView) { config_tab = {{"common_new_ui_cfg", 1, {0}}}; }
  // Runs while the object is still a FourWindow; from the base destructor a virtual call would no
  // longer reach the Flush below.
  ~FourWindow() override { DeleteMe(); }
  // Notes the call before passing it on, so the list also shows flushes that arrive while the
  // window is closed.
  void Flush(int tab, const std::string& key, const ViewValue& value) override {
    flushes.emplace_back(tab, key);
    XuiBaseView::Flush(tab, key, value);
  }
  // The effect sprite while shown; null before any effect and after Hide.
  Node* Effect() const { return play_eff.get() && play_eff.get()->isVisible() ? play_eff.get() : nullptr; }
  // Hides the sprite without destroying it, so that a visible one afterwards means an effect was
  // played again.
  void HideEffect() {
    if (Node* e = play_eff.get()) e->setVisible(false);
  }
  std::vector<std::pair<int, std::string>> flushes;
};

// Adds two helpers to the host: one counts how often the reminder is recalculated, the other
// delivers a level list as the server message would.
class FourInages : public GuanWeiHost {
 protected:
  // The controller's counter is replaced by one that counts the recounts.
  void CountRecounts() {
    // The result alternates between 1 and 0, so two recounts in a row never give the same value.
    reminds().RegisterCheckRemind([this](const std::string&) { return ++recounts_ % 2; }, RemindName::FourInages);
  }
  void Info(std::vector<int32_t> levels) { Inject(SCFourInagesInfo{std::move(levels)}); }
  int recounts_ = 0;
};

TEST_F(FourInages, LevelInfoReplacesTheListAndPlaysTheEffectOnlyForARiseOnTheOpenWindow) {
  FourWindow window;
  CountRecounts();
  // The cases run in order and each is compared with the list before it. {1,2,0,0} to {1,3,0,0}
  // raises the second entry from 2 to 3 and plays the effect. {2} to {2,1} does not, because the
  // old list had no second entry to rise from.
  struct Case {
    const char* what;
    bool open;
    std::vector<int32_t> levels;
    bool played;
  } cases[] = {
      {"the first info, levels above 0", true, {1, 2, 0, 0}, false},
      {"a rise with the window open", true, {1, 3, 0, 0}, true},
      {"a rise with the window closed", false, {2, 3, 0, 0}, false},
      {"a shorter list", true, {2}, false},
      {"a rise past the old list's end", true, {2, 1}, false},
  };
  for (const Case& c : cases) {
    if (c.open && !window.IsOpen()) {
      ASSERT_TRUE(ViewManager::Instance->Open(ViewName::FourInagesView));
      ASSERT_TRUE(RunUntil([&] { return window.IsLoadedIndex(window.GetShowIndex()); }, 5));
    } else if (!c.open && window.IsOpen()) {
      window.Close();
      Step(0);
    }
    // The sprite from an earlier case would otherwise still be visible and be taken for a new
    // effect.
    window.HideEffect();
    // Read after the window has been opened or closed, so that only what the info message causes
    // is measured.
    const int recounts = recounts_;
    window.flushes.clear();
    Info(c.levels);
    Node* effect = window.Effect();
    EXPECT_EQ(effect != nullptr, c.played) << c.what;
    if (effect) {
      EXPECT_EQ(effect->getPositionX(), FourInagesCtrl::kUpgradeEffectX);
      EXPECT_EQ(effect->getPositionY(), FourInagesCtrl::kUpgradeEffectY);
    }
    // Exactly one recount per message, whether or not a level rose and whether or not the window
    // is open.
    EXPECT_EQ(recounts_, recounts + 1) << c.what;
    ASSERT_FALSE(window.flushes.empty()) << c.what;
    EXPECT_EQ(window.flushes.front(), std::make_pair(TabIndex::four_inages_view, std::string("all"))) << c.what;
    EXPECT_EQ(four_data().GetFourInagesLevelList(), c.levels) << c.what;
  }
  // The last case left {2, 1}, and the blue dragon reads the second entry, so the system's index
  // is the position in the list.
  EXPECT_EQ(four_data().GetFourInagesLevel(FourInagesData::SystemIndex::QingLong), 1);
  EXPECT_EQ(four_data().GetFourInagesLevel(FourInagesData::SystemIndex::BaiHu), 0) << "missing from the list";
}

TEST_F(FourInages, CanRaiseAtEqualityAndBetterItemsByGrade) {
  using S = FourInagesData::SystemIndex;
  // The level is the one held now, and the labels name the one to be reached. For level 2 the worn
  // pieces' grades must add up to 2, which kPieceHigh reaches alone and kPieceLow, with 1, does
  // not. From level 2 there is nothing to raise to, so 99 of each material changes nothing.
  struct Case {
    const char* what;
    int level;
    std::vector<std::pair<int, int>> bag;
    std::vector<std::pair<int, int>> worn;
    bool can_raise;
  } cases[] = {
      {"level 1's cost held exactly", 0, {{kFourMat, 2}}, {}, true},
      {"one short", 0, {{kFourMat, 1}}, {}, false},
      {"level 2: grade sum 2 reached exactly, both costs held", 1, {{kFourMat, 3}, {kFourStone, 1}},
       {{kBlueDragonSlot1, kPieceHigh}}, true},
      {"level 2: grade sum 1 of 2", 1, {{kFourMat, 3}, {kFourStone, 1}}, {{kBlueDragonSlot1, kPieceLow}}, false},
      {"level 2: the second cost missing", 1, {{kFourMat, 3}}, {{kBlueDragonSlot1, kPieceHigh}}, false},
      {"at the top", 2, {{kFourMat, 99}, {kFourStone, 99}}, {}, false},
  };
  for (const Case& c : cases) {
    // The blue dragon's level is the second entry; the others stay at 0 and play no part in the
    // question asked below.
    four_data().SetFourInagesLevelList({0, c.level, 0, 0});
    SetBag(c.bag);
    Wear(c.worn);
    EXPECT_EQ(four_data().GetFourInagesCanUpLevel(S::QingLong), c.can_raise) << c.what;
  }
  EXPECT_EQ(four_data().GetCondValue(9, S::QingLong), 0) << "an unknown code reads 0";

  // Better means strictly higher in grade than the piece worn, with an empty slot beaten by any
  // fitting piece.
  struct Better {
    const char* what;
    std::vector<std::pair<int, int>> worn;
    std::vector<std::pair<int, int>> bag;
    bool better;
  } better[] = {
      {"empty slot", {}, {{kPieceLow, 1}}, true},
      {"a lower grade worn", {{kBlueDragonSlot1, kPieceLow}}, {{kPieceHigh, 1}}, true},
      {"the same grade worn", {{kBlueDragonSlot1, kPieceHigh}}, {{kPieceHigh, 1}}, false},
      {"nothing fitting", {}, {{kFourMat, 5}}, false},
  };
  for (const Better& b : better) {
    Wear(b.worn);
    SetBag(b.bag);
    EXPECT_EQ(four_data().GetFourInagesBetterEquip(S::QingLong, 1), b.better) << b.what;
    EXPECT_FALSE(four_data().GetFourInagesBetterEquip(S::QingLong, 2)) << b.what << ": another slot";
  }
  Wear({});
  // Three bag entries but two ids: the second kPieceLow adds no record.
  SetBag({{kPieceLow, 1}, {kPieceLow, 1}, {kPieceHigh, 1}});
  const auto [any, records] = four_data().GetFourInagesBetterEquipList(S::QingLong, 1);
  EXPECT_TRUE(any);
  EXPECT_EQ(records.size(), 2u) << "one record per id";
}

TEST_F(FourInages, TabChoiceSuitsWearGateAndReminder) {
  using S = FourInagesData::SystemIndex;
  bool allowed = true;
  // Puts the test's own rule in front of opening windows: the flag affects the four symbols window
  // and every other name stays allowed.
  ViewManager::Instance->RegisterCheckFunOpen([&](const std::string& name, std::optional<int>, bool) {
    return CanShowResult{name != ViewName::FourInagesView || allowed, ""};
  });
  // The tab list's order is blue dragon, white tiger, red bird, black tortoise.
  four_data().SetFourInagesLevelList({0, 2, 2, 2});  // only the red bird can rise
  // Two pieces are exactly the cost of level 1, so the one system still at level 0 can rise.
  SetBag({{kFourMat, 2}});
  EXPECT_EQ(four_data().GetShowTabbar(S::ZhuQue), S::ZhuQue) << "a given system that can rise";
  EXPECT_EQ(four_data().GetShowTabbar(S::BaiHu), S::ZhuQue) << "else the first of the tab list that can";
  // The low piece fits a blue dragon slot, and the blue dragon stands before the red bird in the
  // tab list, so it wins although it cannot rise.
  SetBag({{kFourMat, 2}, {kPieceLow, 1}});
  EXPECT_EQ(four_data().GetShowTabbar(S::BaiHu), S::QingLong) << "a better item counts, in the list's order";
  // With every system at the top and an empty bag neither reason applies, and the given black
  // tortoise is not kept.
  four_data().SetFourInagesLevelList({2, 2, 2, 2});
  SetBag({});
  EXPECT_EQ(four_data().GetShowTabbar(S::XuanWu), S::QingLong) << "none: the blue dragon";

  struct Reminder {
    bool allowed;
    std::vector<std::pair<int, int>> bag;
    // The reminder is a flag, not a sum: the first row has materials and a better piece and still
    // gives 1. In the second row the materials are there but the window may not be shown, which
    // gives 0.
    int count;
  } reminders[] = {{true, {{kFourMat, 9}, {kPieceLow, 1}}, 1}, {false, {{kFourMat, 9}}, 0}, {true, {}, 0}};
  // With an empty list every system reads as level 0.
  four_data().SetFourInagesLevelList({});
  for (const Reminder& r : reminders) {
    allowed = r.allowed;
    SetBag(r.bag);
    EXPECT_EQ(four().GetRemind(RemindName::FourInages), r.count);
  }
  EXPECT_EQ(four().GetRemind("Another"), 0);

  // A slot leads to the range of its whole suit: 357 is the last of 356 to 357, and 358 already
  // begins the next, 358 to 363. Slot 382 lies past the last range and has no suit.
  struct Suit {
    int slot;
    std::optional<int> suit;
    int first, last;
  } suits[] = {{350, RoleRuleTipsView::FourImagesSuit5, 350, 355}, {357, RoleRuleTipsView::FourImagesSuit2, 356, 357},
               {358, RoleRuleTipsView::FourImagesSuit6, 358, 363}, {365, RoleRuleTipsView::FourImagesSuit1, 364, 365},
               {366, RoleRuleTipsView::FourImagesSuit7, 366, 371}, {380, RoleRuleTipsView::FourImagesSuit4, 380, 381},
               {382, std::nullopt, 0, 0}};
  for (const Suit& s : suits) {
    const auto range = FourInagesData::GetSuitTypeByPos(s.slot);
    ASSERT_EQ(range.has_value(), s.suit.has_value()) << s.slot;
    // The check above has made sure that a missing range was expected, so the row ends here before
    // the range is read.
    if (!range) continue;
    EXPECT_EQ(range->suit_type, *s.suit) << s.slot;
    EXPECT_EQ(range->first_slot, s.first) << s.slot;
    EXPECT_EQ(range->last_slot, s.last) << s.slot;
  }

  allowed = true;
  EXPECT_TRUE(FourInagesData::CanWearEquip(kPieceLow));
  EXPECT_FALSE(FourInagesData::CanWearEquip(kSeal1)) << "another type";
  allowed = false;
  EXPECT_FALSE(FourInagesData::CanWearEquip(kPieceLow)) << "the window may not be shown";

  // Level 0 lines: level 1's kinds at zero, paired with level 1's values; no next at the top.
  const std::vector<FourInagesAttrLine> zero = four_data().GetFourInagesAttrShow(S::QingLong, 0);
  ASSERT_EQ(zero.size(), 2u);
  EXPECT_EQ(zero[0].attr.value, 0);
  ASSERT_TRUE(zero[0].next_attr.has_value());
  EXPECT_EQ(zero[0].next_attr->value, 10);
  const std::vector<FourInagesAttrLine> top = four_data().GetFourInagesAttrShow(S::QingLong, 2);
  // At the top the two lines remain, with their current values but nothing to pair them with.
  ASSERT_EQ(top.size(), 2u);
  EXPECT_FALSE(top[0].next_attr.has_value());
}

TEST_F(FourInages, MaterialsAndWornChangesRecountAndADestroyedControllerIsCalledByNone) {
  CountRecounts();
  const int before = recounts_;
  items().AddOneItem(Rec(kFourMat, 1, 0, 8001));
  Step(0);
  EXPECT_EQ(recounts_, before + 1) << "a material added";
  items().AddOneItem(Rec(kMaterial, 1, 0, 8002));
  Step(0);
  EXPECT_EQ(recounts_, before + 1) << "another item";
  Wear({{kBlueDragonSlot1, kPieceLow}});
  Step(0);
  // Only a rise is required here, since putting on a piece may trigger more than one recount.
  EXPECT_GT(recounts_, before + 1) << "a worn change";
  const int worn = recounts_;
  GlobalEventSystem::Fire(OtherEventType::ITEM_EQUIP_CHANGE);
  // Counted without a Step in between, so the event is handled while Fire runs.
  EXPECT_EQ(recounts_, worn + 1);
  DestroyFour();
  // Registered again so that a working counter is in place after the destruction; without one, an
  // unchanged number would prove nothing.
  CountRecounts();
  const int after = recounts_;
  // The material, the worn change and the event below are the same triggers that caused recounts
  // above.
  items().AddOneItem(Rec(kFourMat, 1, 0, 8003));
  Wear({});
  Step(0);
  GlobalEventSystem::Fire(OtherEventType::ITEM_EQUIP_CHANGE);
  EXPECT_EQ(recounts_, after) << "no subscription outlives the controller";
}

TEST(FourInagesAttrItem, CurrentAndNextValuesWithTheArrowOnlyBelowTheTop) {
  // The row is built by hand, without a host; the children's names must match the keys under which
  // the nodes are looked up in node_t_list.
  LayoutRecord row;
  row.kind = "layout";
  row.w = 300;
  row.h = 26;
  for (const char* name : {"rich_cur_attr", "rich_next_attr"}) {
    LayoutRecord r;
    r.kind = "rich_text";
    r.name = name;
    r.w = 140;
    r.h = 26;
    row.children.push_back(r);
  }
  LayoutRecord arrow;
  arrow.kind = "image";
  arrow.name = "img_arrow";
  arrow.w = arrow.h = 20;
  row.children.push_back(arrow);
  // Joins the text of all elements and gives an empty string for a missing node or one that is not
  // rich text.
  auto text = [](Node* n) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  };
  struct Case {
    std::optional<AttrShowRow> next;
    std::string next_text;
    bool arrow;
  } cases[] = {{AttrShowRow{5, 200, "生命", "200", {}}, "200", true}, {std::nullopt, "", false}};
  // The first case has a next value of 200 and shows the arrow; the second has none, so the text
  // is empty and the arrow hidden. A fresh render for each keeps the first case's text out of the
  // second.
  for (const Case& c : cases) {
    FourInagesAttrItemRender render;
    render.SetUiConfig(row);
    render.SetIsUseStepCalc(false);
    render.SetData(ViewValue::Object(FourInagesAttrLine{AttrShowRow{5, 100, "生命", "100", {}}, c.next}));
    render.Flush();
    EXPECT_EQ(text(render.node_t_list["rich_cur_attr"].get()), "生命: 100");
    EXPECT_EQ(text(render.node_t_list["rich_next_attr"].get()), c.next_text);
    // The node has to exist even when the arrow is hidden, because the next line reads its
    // visibility.
    ASSERT_TRUE(render.node_t_list["img_arrow"].get());
    EXPECT_EQ(render.node_t_list["img_arrow"].get()->isVisible(), c.arrow);
  }
}

}  // namespace
