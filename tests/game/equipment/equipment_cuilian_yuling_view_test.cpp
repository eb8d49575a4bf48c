// The workshop's temper and imbue tabs on the headless stage: the real controller makes the
// window, the shipped layouts build it, tables of our own give the levels, the model is fed
// through its setters, requests go to a message sink and the manual clock drives the moves.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/server/equip_pos_inject_soul_table.h"
#include "config/server/yu_ling_equip_table.h"
#include "equipment_host.h"
#include "game/common/res_path.h"
#include "game/common_road/common_road_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/qianghua_render.h"
#include "game/equipment/yuling_render.h"
#include "game/other/other_ctrl.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equipment_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "support/sink_net.h"

namespace {

// Both tables below charge this one item, so the count handed to Stones() decides whether the
// temper tab and the imbue tab find their material enough or short.
constexpr int kStone = EquipmentHost::kSoulItem;
constexpr int kTop = 30;

// Temper: eleven slots of 30 levels; level l gives life 20 l, costs l stones and 50 l coin, with
// a rate of 90 - l; levels 11 and 21 ask circles 3 and 6.
std::shared_ptr<const EquipPosInjectSoulTable> TemperTable() {
  // The inner lists count from 0 while levels count from 1: index 0 holds level 1 and index 29
  // holds level 30. A slot at level 10 therefore takes its next cost from index 10, the row of
  // level 11, and a slot at 30 finds no row.
  EquipPosInjectSoulTable t;
  for (int slot = 0; slot <= 10; ++slot) {
    std::vector<AttrList> attrs;
    std::vector<EquipCuiLianCost> costs;
    for (int lv = 1; lv <= kTop; ++lv) {
      attrs.push_back({AttrEntry{5, 20 * lv, {}}});
      std::optional<int32_t> circle;
      // The circle stays unset except in the rows of levels 11 and 21, so the tip belongs to the
      // step into those levels and is expected while the slot still stands at 10 or 20.
      if (lv == 11) circle = 3;
      if (lv == 21) circle = 6;
      costs.push_back({{{0, kStone, lv, 5}, {tagAwardType::qatBindMoney, 0, 50 * lv, std::nullopt}}, circle});
    }
    t.EquipPosCuiLianAttrCfg.push_back(attrs);
    t.EquipPosCuiLianConsumes.push_back(costs);
  }
  // The rate list is shared by the slots and is indexed like the rows: entry 0 is 89 for level 1,
  // entry 20 is 69 for level 21.
  for (int lv = 1; lv <= kTop; ++lv) t.PropList.push_back(90 - lv);
  return std::make_shared<const EquipPosInjectSoulTable>(std::move(t));
}

// Imbue: positions of ten levels (the decoration none), level l costs l stones and gives attack
// 5 l; the shipped effects.
std::shared_ptr<const YuLingEquipTable> ImbueTable() {
  YuLingEquipTable t;
  t.openlevel = {6, 80};
  // Entry 0 belongs to level 1, so level 1 shows 46, level 2 shows 45 and the levels from 3 on
  // show 44. The display effects below follow the same rule, from 700 at level 1 to 704 from level
  // 5 on.
  t.CellEffectId = {46, 45, 44, 44, 44, 44, 44, 44, 44, 44};
  t.WhiteTigerEffectId = {700, 701, 702, 703, 704, 704, 704, 704, 704, 704};
  t.EquipTipEffectId = t.WhiteTigerEffectId;
  for (int slot = 0; slot <= 10; ++slot) {
    std::vector<AttrList> attrs;
    std::vector<YuLingLevelCost> costs;
    if (slot != 4)
      for (int lv = 1; lv <= 10; ++lv) {
        attrs.push_back({AttrEntry{9, 5 * lv, {}}});
        costs.push_back({ConsumeEntry{0, kStone, lv, {}}});
      }
    // The lists are pushed for slot 4 too, only empty. Skipping the push would shift each later
    // slot down by one and give it its neighbour's rows.
    t.YuLingEquipAttrCfg.push_back(attrs);
    t.YuLingEquipconsumes.push_back(costs);
  }
  return std::make_shared<const YuLingEquipTable>(std::move(t));
}

// Joins the text of the rich text's elements and drops their styling. A null node, or one that is
// not a RichText, gives an empty string.
std::string Plain(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

// Turns a short slot-to-level map into the records the model's setters take. The slot is written
// both as the key and inside the record, and the field between slot and level stays 0.
std::map<int, EQUIP_STRENGTHEN_INFO> Records(const std::map<int, int>& levels) {
  std::map<int, EQUIP_STRENGTHEN_INFO> out;
  for (const auto& [slot, level] : levels) out[slot] = {slot, 0, level};
  return out;
}

// Shared ground of both tab fixtures: it owns the services, the model and the controller, and
// gives the helpers that open a tab, redraw it and count its effects. The derived fixtures add the
// access to one tab's widgets and cells.
class GrowthTabs : public EquipmentHost {
 protected:
  GrowthTabs() {
    net_.Connect();
    Step(0);
    // The tables are global pointers, so they are set before the model and the controller exist;
    // nothing made below can meet a missing table or one left by another test.
    YuLingEquipConfig = ImbueTable();
    EquipPosInjectSoulCfg = TemperTable();
    DropSysMsgService();
    sys_msg_ = std::make_unique<SysMsgCtrl>();
    other_ = std::make_unique<OtherCtrl>();
    model_ = std::make_unique<EquipmentData>();
    ctrl_ = std::make_unique<EquipmentCtrl>();
    // Circle 10 lies above the 3 and 6 that the temper table asks, so the tests can look at the
    // circle tip while the button stays enabled.
    role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 10);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 150);
  }
  ~GrowthTabs() override {
    // The resets are spelled out because members are destroyed only after this body. Left to that,
    // the controller and the model would still be alive when the two global tables are cleared at
    // the end.
    ctrl_.reset();
    model_.reset();
    other_.reset();
    sys_msg_.reset();
    EquipPosInjectSoulCfg.reset();
    YuLingEquipConfig.reset();
  }

  EquipmentView& view() { return *ctrl_->GetView(); }
  // Returns nothing because the ASSERT macros need a void function. The wait ends when the shown
  // tab reports itself loaded, and the extra step lets updates queued by the loading run before a
  // test reads widgets.
  void OpenAt(int tab_index) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, tab_index));
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
    Step(0);
  }
  // The tests change the model or the bag directly, so the tab is told to refresh by hand; the
  // step after it gives the flush its frame.
  void Redraw(int tab) {
    view().Flush(tab, "all");
    Step(0);
  }
  // Replaces the whole bag list rather than adding to it. Zero stones means an empty list, not a
  // record with a count of 0.
  void Stones(int held) {
    items().SetDataList(held > 0 ? std::vector<ItemRecord>{Rec(kStone, held, 0, 1)} : std::vector<ItemRecord>{});
  }
  // Hides the sprites without removing them, so that LevelEffects() afterwards counts only what a
  // later redraw shows again.
  void ForgetEffects() {
    for (AnimateSprite* s : RootEffects()) s->setVisible(false);
  }
  // Counts the visible sprites on the window's root that carry sheet 907. The whole condition is
  // evaluated before the ?:, so each sprite adds 1 or 0.
  int LevelEffects() {
    int n = 0;
    for (AnimateSprite* s : RootEffects()) n += s->isVisible() && s->GetSheet() == "res/effect_ui/907.png" ? 1 : 0;
    return n;
  }
  // Looks at the direct children of the root only, so the effects inside cells and tab layouts do
  // not enter the count.
  std::vector<AnimateSprite*> RootEffects() {
    std::vector<AnimateSprite*> out;
    if (Node* root = view().GetRootNode())
      for (const auto& child : root->getChildren())
        if (auto* s = dynamic_cast<AnimateSprite*>(child.get())) out.push_back(s);
    return out;
  }
  static std::string Picture(const QianghuaRender* cell) {
    return cell && cell->picture() ? cell->picture()->getTexturePath() : std::string();
  }

  SinkNet net_;
  std::unique_ptr<SysMsgCtrl> sys_msg_;
  std::unique_ptr<OtherCtrl> other_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
};

// ---------------------------------------------------------------------------------- temper

class TemperTab : public GrowthTabs {
 protected:
  EquipmentView::CuiLianTab& tab() { return view().cuilian_; }
  Node* W(const std::string& name) { return view().GetWidget("layout_cuilian." + name); }
  // Looks the slot up without inserting, so asking for a slot that has no cell gives null and
  // leaves the tab's map as it was.
  QianghuaRender* Cell(int slot) {
    auto it = tab().cuilian_cells.find(slot);
    return it == tab().cuilian_cells.end() ? nullptr : it->second.get();
  }
  std::vector<std::string> Stars() {
    std::vector<std::string> out;
    for (const NodeRef& s : tab().stars_cl) out.push_back(s.as<ImageView>()->getTexturePath());
    return out;
  }
  // Builds the expected ten star pictures: the first ones lit, the rest unlit. Lit(1,
  // "img_zuan3_1") is one lit star of the third colour followed by nine unlit ones.
  static std::vector<std::string> Lit(int on, const std::string& lit) {
    std::vector<std::string> out;
    for (int k = 1; k <= 10; ++k) out.push_back(ResPath::GetFCommon(k <= on ? lit : "img_zuan1_2"));
    return out;
  }
  bool ButtonEnabled() {
    auto* b = dynamic_cast<Button*>(W("btn_cl_streng"));
    return b && b->isEnabled();
  }
};

TEST_F(TemperTab, AnEmptyListShowsLevelZeroEverywhereAndLevelOnesCost) {
  Stones(2);
  OpenAt(TabIndex::equipment_cuilian);
  // Opening the tab sends one request of type 0. The temper button sends type 1, which is how the
  // tests tell the two apart.
  const std::vector<CSEquipCuiLian> sent = net_.sink().Sent<CSEquipCuiLian>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, 0);
  EXPECT_EQ(sent[0].slot, 0);
  EXPECT_EQ(tab().cuilian_cells.size(), 10u);
  EXPECT_EQ(Cell(STRENGTH_INDEX::Decoration), nullptr);
  for (const auto& [slot, cell] : tab().cuilian_cells) EXPECT_EQ(cell->level_label()->getString(), "+ 0") << slot;
  EXPECT_EQ(Plain(W("rich_cl_cur_attr")), "生命：0");
  EXPECT_EQ(tab().cuilian_next_attr_list->GetCount(), 1);
  EXPECT_FALSE(W("lbl_max_tips")->isVisible());
  EXPECT_EQ(Stars(), Lit(0, "img_zuan1_1"));
  EXPECT_EQ(tab().success_cl_rate->GetText(), "89");
  // Level 0 is priced by the row of level 1: one stone out of the two held, 50 coin and a rate of
  // 90 - 1 = 89.
  EXPECT_EQ(Plain(W("rich_cl_need_material")), "魂器 2/1");
  EXPECT_EQ(Plain(W("rich_cl_need_species")), "消耗绑金：50");
  EXPECT_EQ(Plain(W("rich_cl_circle_tips")), "");
  // The flag is optional, so comparing it with true fails for an unset flag as well as for false.
  EXPECT_EQ(tab().materialIsCLEnough, true);
  EXPECT_TRUE(ButtonEnabled());
}

// The expected stars fill ten to a colour: 10 is ten of the first, 20 ten of the second, and 21
// starts the third with one. The rate is that of the next level, so level 10 shows 90 - 11 = 79,
// and the top shows 0.
TEST_F(TemperTab, StarsCircleTipAndTheTopFollowTheSelectedLevel) {
  struct Case {
    int level;
    std::vector<std::string> stars;
    std::string rate;
    std::string circle_tip;
    bool top;
  } cases[] = {
      {10, Lit(10, "img_zuan1_1"), "79", "该等级需要3转", false},
      {20, Lit(10, "img_zuan2_1"), "69", "该等级需要6转", false},
      {21, Lit(1, "img_zuan3_1"), "68", "", false},
      {kTop, Lit(10, "img_zuan3_1"), "0", "", true},
  };
  // A hundred stones cover the dearest level, which costs 30, so a disabled button in these cases
  // can only come from the top level.
  Stones(100);
  OpenAt(TabIndex::equipment_cuilian);
  // The cases share one open window and their order matters: the check after the loop reads what
  // level 21 left in the coin line, 50 * 22 = 1100.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    model_->SetCuiLianList(Records({{0, c.level}}));
    Redraw(TabIndex::equipment_cuilian);
    EXPECT_EQ(Stars(), c.stars);
    EXPECT_EQ(tab().success_cl_rate->GetText(), c.rate);
    EXPECT_EQ(Plain(W("rich_cl_circle_tips")), c.circle_tip);
    EXPECT_EQ(W("lbl_max_tips")->isVisible(), c.top);
    EXPECT_EQ(tab().cuilian_next_attr_list->GetCount(), c.top ? 0 : 1);
    EXPECT_EQ(ButtonEnabled(), !c.top);
    EXPECT_EQ(Cell(0)->level_label()->getString(), "+ " + std::to_string(c.level));
  }
  // The top has no next cost row: the cost lines keep level 21's (the cost of level 22).
  EXPECT_EQ(Plain(W("rich_cl_need_species")), "消耗绑金：1100");
}

TEST_F(TemperTab, TheButtonOpensRoad26WhenShortAndAnUnsetFlagCountsAsEnough) {
  OpenAt(TabIndex::equipment_cuilian);
  // The slot is set directly instead of by a click, so no cell move runs during the cases.
  tab().cui_lian_slot = STRENGTH_INDEX::Shoes;
  struct Case {
    const char* what;
    int held;
    bool unset_flag;
    bool sends;
  } cases[] = {{"enough", 10, false, true}, {"short", 0, false, false}, {"never counted", 0, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stones(c.held);
    Redraw(TabIndex::equipment_cuilian);
    // The reset has to follow the redraw, because the redraw counts the bag and sets the flag
    // again.
    if (c.unset_flag) tab().materialIsCLEnough.reset();
    // The short case leaves the road window open. Closing it before each tap makes the later
    // IsOpen() check speak of this tap alone.
    other_->CloseCommonRoadView();
    Step(0);
    net_.sink().ClearSent();
    TapNode(W("btn_cl_streng"));
    Step(0);
    const std::vector<CSEquipCuiLian> sent = net_.sink().Sent<CSEquipCuiLian>();
    ASSERT_EQ(sent.size(), c.sends ? 1u : 0u);
    if (c.sends) {
      EXPECT_EQ(sent[0].type, 1);
      // The tab holds its selection as a strengthening position, while the request carries the
      // worn slot, so the expected value comes from the other enum.
      EXPECT_EQ(sent[0].slot, EquipIndex::Shoes);
    }
    EXPECT_EQ(other_->GetCommonRoadView()->IsOpen(), !c.sends);
  }
}

TEST_F(TemperTab, OnlyTheLastOfTwoQuickSlotChangesEndsAndNoChangePlaysTheLevelEffect) {
  // The three slots have different levels on purpose: each selection changes the level shown, and
  // that must not be taken for a level gain.
  model_->SetCuiLianList(Records({{0, 1}, {2, 2}, {5, 3}}));
  OpenAt(TabIndex::equipment_cuilian);
  view().OnClickCuiLianCell(Cell(0));
  EXPECT_EQ(tab().cl_act_cell1, nullptr) << "the selected slot again";

  // Times from this click: the second click comes at 0.2, the first check at 0.6 and the last at
  // 0.8. The first move would have ended by 0.6, while the second, started 0.2 later, is still
  // running then and is over by 0.8.
  view().OnClickCuiLianCell(Cell(2));
  Advance(0.2);
  view().OnClickCuiLianCell(Cell(5));  // taken: the last click decides
  EXPECT_EQ(tab().cui_lian_slot, 5);
  EXPECT_EQ(Picture(tab().cl_act_cell1.get()), ResPath::GetFCommon("equip_cell_2")) << "slot 2 goes back";
  Advance(0.4);  // past the first move's end
  EXPECT_EQ(Picture(tab().cur_cuilian_cell.get()), ResPath::GetFCommon("equip_cell_0")) << "the first end did not run";
  Advance(0.2);
  EXPECT_EQ(Picture(tab().cur_cuilian_cell.get()), ResPath::GetFCommon("equip_cell_4"));
  EXPECT_FALSE(tab().cl_act_cell2->GetView()->isVisible());
  EXPECT_TRUE(Cell(5)->IsSelect());
  EXPECT_FALSE(Cell(2)->IsSelect());
  EXPECT_EQ(LevelEffects(), 0);

  // A level change of the selected slot plays it.
  model_->CuiLianChange({5, 0, 4});
  // Slot 5 goes from 3 to 4 while it stays selected, the one case here where the effect has to
  // play.
  Redraw(TabIndex::equipment_cuilian);
  EXPECT_EQ(LevelEffects(), 1);
}

// ---------------------------------------------------------------------------------- imbue

class ImbueTab : public GrowthTabs {
 protected:
  EquipmentView::YuLingTab& tab() { return view().yuling_; }
  Node* W(const std::string& name) { return view().GetWidget("layout_yuling_tab." + name); }
  YuLingRender* Cell(int slot) {
    auto it = tab().yuling_cells.find(slot);
    return it == tab().yuling_cells.end() ? nullptr : it->second.get();
  }
  AnimateSprite* Display() { return tab().play_effect.as<AnimateSprite>(); }
  // The centre of the activate button's placeholder, from which the display effect's position is
  // measured.
  Vec2 ActPoint() {
    const Rect& r = view().ph_list.at("ph_actBtn");
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
  }
};

TEST_F(ImbueTab, WithoutAStateEveryCellIsAtZeroAndTheActivateButtonShows) {
  Stones(3);
  OpenAt(TabIndex::equipment_yuling);
  EXPECT_EQ(tab().yuling_cells.size(), 10u);
  EXPECT_EQ(Cell(STRENGTH_INDEX::Decoration), nullptr);
  for (const auto& [slot, cell] : tab().yuling_cells) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Plain(tab().captions.at(slot).get()), "+ 0");
    EXPECT_FALSE(cell->cell_effect()->isVisible());
    EXPECT_TRUE(tab().reminds.at(slot)->isVisible()) << "three stones cover level 1";
  }
  EXPECT_TRUE(tab().btn_activate->isVisible());
  EXPECT_TRUE(W("rich_activate_need")->isVisible());
  // The material as an item link with the bag count against the need.
  const std::string activate = Plain(W("rich_activate_need"));
  // rfind with position 0 tests whether the text starts with the caption; the item link's own text
  // in between is left open.
  EXPECT_EQ(activate.rfind("激活消耗：", 0), 0u) << activate;
  EXPECT_NE(activate.find("3/1"), std::string::npos) << activate;
  EXPECT_FALSE(W("btn_streng")->isVisible());
  EXPECT_FALSE(Display()->isVisible());
  EXPECT_EQ(Plain(W("rich_cur_attr")), "否");
  EXPECT_TRUE(view().GetTabbar()->GetToggleByIndex(TabIndex::equipment_yuling).first != nullptr);
}

TEST_F(ImbueTab, WhatShowsFollowsTheSelectedLevel) {
  struct Case {
    int level;
    bool activate, level_up;
    int display;  // 0: hidden
    bool low;     // the display effect 70 below the button's point
    int cell_effect;
  } cases[] = {
      {0, true, false, 0, false, 0},   {1, false, true, 700, true, 46}, {2, false, true, 701, true, 45},
      {3, false, true, 702, false, 44}, {9, false, true, 704, false, 44}, {10, false, false, 704, false, 44},
  };
  // Twenty stones cover even level 10, so the remind mark going out at level 10 means that no
  // level is left, not that material is short.
  Stones(20);
  OpenAt(TabIndex::equipment_yuling);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    model_->SetYuLingList(Records({{0, c.level}}));
    Redraw(TabIndex::equipment_yuling);
    EXPECT_EQ(tab().btn_activate->isVisible(), c.activate);
    EXPECT_EQ(W("rich_activate_need")->isVisible(), c.activate);
    EXPECT_EQ(W("btn_streng")->isVisible(), c.level_up);
    EXPECT_EQ(W("rich_need")->isVisible(), c.level_up);
    EXPECT_EQ(Display()->isVisible(), c.display != 0);
    // Sheet and position are compared only while the effect is shown; at level 0 nothing is
    // claimed about the hidden sprite.
    if (c.display) {
      EXPECT_EQ(Display()->GetSheet(), "res/effect_ui/" + std::to_string(c.display) + ".png");
      EXPECT_EQ(Display()->getPosition(), ActPoint() - Vec2(0, c.low ? 70 : 0));
    }
    EXPECT_EQ(Cell(0)->cell_effect()->isVisible(), c.cell_effect != 0);
    if (c.cell_effect) {
      EXPECT_EQ(Cell(0)->cell_effect()->GetSheet(), "res/effect_ui/" + std::to_string(c.cell_effect) + ".png");
    }
    EXPECT_EQ(Plain(tab().captions.at(0).get()), "+ " + std::to_string(c.level));
    EXPECT_EQ(tab().reminds.at(0)->isVisible(), c.level < 10);
    EXPECT_EQ(Plain(W("rich_next_attr")), c.level == 10 ? "已达到最高等级" : "");
  }
}

TEST_F(ImbueTab, SelectionLevelEffectAndTheButtonsShortMaterial) {
  model_->SetYuLingList(Records({{0, 1}, {2, 3}}));
  OpenAt(TabIndex::equipment_yuling);
  view().OnClickYuLingCell(Cell(2));
  view().OnClickYuLingCell(Cell(0));
  EXPECT_EQ(tab().yuling_slot, 0);
  EXPECT_EQ(LevelEffects(), 0) << "selecting another cell and back";
  // Slot 0 rises from 1 to 2 while selected, so one effect plays. The second redraw below has the
  // same level and must stay quiet, which shows that the new level was remembered.
  model_->SetYuLingList(Records({{0, 2}, {2, 3}}));
  Redraw(TabIndex::equipment_yuling);
  EXPECT_EQ(LevelEffects(), 1);
  ForgetEffects();
  Redraw(TabIndex::equipment_yuling);
  EXPECT_EQ(LevelEffects(), 0);

  // Short: the notice and no request; enough: the worn slot of the selected position.
  Stones(1);
  // Position 2 is at level 3 and its next level costs 4 stones: the one stone held is short, and
  // the 4 given further down are exactly enough.
  view().OnClickYuLingCell(Cell(2));
  net_.sink().ClearSent();
  TapNode(W("btn_streng"));
  Step(0);
  EXPECT_TRUE(net_.sink().Sent<CSEquipYuLing>().empty());
  ASSERT_NE(SystemHint::Instance, nullptr);
  ASSERT_FALSE(SystemHint::Instance->GetHistory().empty());
  EXPECT_EQ(SystemHint::Instance->GetHistory().back(), std::make_pair(SystemHint::Kind::TopRight, std::string("御灵材料不足")));
  Stones(4);
  // The bag changed after the cell was selected, so the tab is redrawn to count the stones again
  // before the second tap.
  Redraw(TabIndex::equipment_yuling);
  TapNode(W("btn_streng"));
  Step(0);
  const std::vector<CSEquipYuLing> sent = net_.sink().Sent<CSEquipYuLing>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].slot, EquipIndex::Helmet);
}

}  // namespace
