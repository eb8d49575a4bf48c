// The workshop's strengthen tab on the headless stage: the real controller makes the window, the
// shipped layouts build it, a table of our own gives eleven slots of 30 levels, the model is fed
// through its setters and injected messages, the requests go to a message sink and the manual
// clock drives the selection swap.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/server/equip_pos_strong_table.h"
#include "config/server/yu_ling_equip_table.h"
#include "equipment_host.h"
#include "game/common/res_path.h"
#include "game/common_road/common_road_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/qianghua_render.h"
#include "game/other/other_ctrl.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equipment_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/ui_services.h"
#include "support/sink_net.h"

namespace {

constexpr int kStone = EquipmentHost::kSoulItem;  // a bag fixture item stands in for the stone
// Also the last row of each table, so a slot at this level has neither a next attribute row nor a
// next cost.
constexpr int kTop = 30;

// Eleven slots of 30 levels: level l gives life 10 l and defence 2 l, costs l stones (5 gold
// each) and 100 l bound coin, with a success rate of 96 - l percent.
std::shared_ptr<const EquipPosStrongTable> Table() {
  EquipPosStrongTable t;
  // Slot 10 is included, and so is the decoration's slot, although the tab shows no cell for the
  // latter.
  for (int slot = 0; slot <= 10; ++slot) {
    std::vector<AttrList> attrs;
    std::vector<EquipStrongCost> costs;
    // Rows are appended from level 1, so level l sits at index l - 1 and level 0 has no row of its
    // own.
    for (int lv = 1; lv <= kTop; ++lv) {
      // The tests see type 5 as 生命 and type 21 as 物防下限. At level 10 the row reads 100 and 20.
      attrs.push_back({AttrEntry{5, 10 * lv, {}}, AttrEntry{21, 2 * lv, {}}});
      // The first entry is the stone with its price in gold, the second the bound coin, which has
      // no such price. Reaching level 22 takes 22 stones and 2200 coin.
      costs.push_back({{0, kStone, lv, 5}, {tagAwardType::qatBindMoney, 0, 100 * lv, std::nullopt}});
    }
    t.EquipPosStrongAttrCfg.push_back(attrs);
    t.EquipPosStrongConsumes.push_back(costs);
  }
  // One list serves all the slots. It starts at 95 for level 1 and ends at 66 for level 30.
  for (int lv = 1; lv <= kTop; ++lv) t.PropList.push_back(96 - lv);
  return std::make_shared<const EquipPosStrongTable>(std::move(t));
}

std::string Plain(Node* node) {
  // Joins the text of the elements without separators, which is why two attributes read as one run
  // in the expected strings. A null node or one of another kind gives an empty string.
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

// Drives the real window from both ends. Tests feed the model, bag and role, ask for a redraw and
// then read the widgets, or tap a widget and read the requests from the sink. Most checks look at
// the nodes themselves, the rest at the tab's own state.
class StrengthenTab : public EquipmentHost {
 protected:
  StrengthenTab() {
    net_.Connect();
    Step(0);
    YuLingEquipTable yuling;
    yuling.openlevel = {6, 80};
    YuLingEquipConfig = std::make_shared<const YuLingEquipTable>(std::move(yuling));
    EquipPosStrongConfig = Table();
    // The service already in place has to go first, so that the real message controller made next
    // can take its part.
    DropSysMsgService();
    sys_msg_ = std::make_unique<SysMsgCtrl>();
    other_ = std::make_unique<OtherCtrl>();
    model_ = std::make_unique<EquipmentData>();
    ctrl_ = std::make_unique<EquipmentCtrl>();
    role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 10);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 150);
    // More than the dearest row asks for, 3000 at level 30, so coin is not what decides a case
    // unless a test lowers it.
    role().SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 100000);
  }
  // Controllers and model go in the reverse of the order they were made. The two tables are
  // globals, so they are emptied as well, or the next fixture would start with this one's.
  ~StrengthenTab() override {
    ctrl_.reset();
    model_.reset();
    other_.reset();
    sys_msg_.reset();
    EquipPosStrongConfig.reset();
    YuLingEquipConfig.reset();
  }

  EquipmentView& view() { return *ctrl_->GetView(); }
  EquipmentView::QianghuaTab& tab() { return view().qianghua_; }
  Node* W(const std::string& name) { return view().GetWidget("layout_qianghua." + name); }
  void OpenAt(int tab_index) {
    // An ASSERT in a helper only returns from the helper. The test that called it is marked as
    // failed but goes on running.
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, tab_index));
    // Loading a tab takes a number of steps, so the wait runs until the tab on show reports itself
    // loaded, up to a limit of 5. The step after it lets the pending draw happen before the caller
    // looks at widgets.
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
    Step(0);
  }
  // Replaces the whole list. A slot left out has no record at all, which the tab shows as level 0.
  void Levels(const std::map<int, int>& levels) {
    std::map<int, EQUIP_STRENGTHEN_INFO> list;
    for (const auto& [slot, level] : levels) list[slot] = {slot, 0, level};
    model_->SetStrengthList(std::move(list));
  }
  void Redraw() {
    // Asks for the draw directly, since the setters used by the tests are not messages that would
    // bring a flush with them.
    view().Flush(TabIndex::equipment_qianghua, "all");
    Step(0);
  }
  void Stones(int held) {
    // Replaces the whole bag with one stack of the stone. For zero the bag is empty, rather than
    // holding a record with a count of 0.
    items().SetDataList(held > 0 ? std::vector<ItemRecord>{Rec(kStone, held, 0, 1)} : std::vector<ItemRecord>{});
  }
  QianghuaRender* Cell(int slot) {
    // Uses find because the index operator would insert an empty cell and change the count under
    // test. The pointer stays owned by the tab and is invalid after the window's release.
    auto it = tab().qianghua_cells.find(slot);
    return it == tab().qianghua_cells.end() ? nullptr : it->second.get();
  }
  static std::string Picture(const QianghuaRender* cell) {
    return cell && cell->picture() ? cell->picture()->getTexturePath() : std::string();
  }
  static std::string LevelText(const QianghuaRender* cell) {
    return cell && cell->level_label() ? cell->level_label()->getString() : std::string();
  }
  std::vector<std::string> StarPictures() {
    std::vector<std::string> out;
    // Something that is not an image gives an empty string in its place, so the list keeps its
    // length and the comparison shows which star is wrong.
    for (const NodeRef& s : tab().stars) out.push_back(s.as<ImageView>() ? s.as<ImageView>()->getTexturePath() : "");
    return out;
  }
  std::vector<std::string> Stars(int on, const char* on_image, const char* off_image) {
    std::vector<std::string> out;
    // Lit stars come first: with on = 1 the list holds one lit picture followed by nine unlit
    // ones.
    for (int k = 1; k <= 10; ++k) out.push_back(ResPath::GetFCommon(k <= on ? on_image : off_image));
    return out;
  }
  // The level effect shown (the window's one effect sprite plays it); ForgetEffects hides it, so
  // the next count sees only a later play.
  int LevelEffects() {
    int n = 0;
    // Both conditions are needed: the same sprite can show another sheet, and it can keep this
    // sheet while hidden.
    for (AnimateSprite* s : EffectSprites()) n += s->isVisible() && s->GetSheet() == "res/effect_ui/907.png" ? 1 : 0;
    return n;
  }
  void ForgetEffects() {
    for (AnimateSprite* s : EffectSprites()) s->setVisible(false);
  }
  std::vector<AnimateSprite*> EffectSprites() {
    std::vector<AnimateSprite*> out;
    // Effects are looked for among the direct children of the root only. With the window released
    // there is no root and the list is empty.
    if (Node* root = view().GetRootNode())
      for (const auto& child : root->getChildren())
        if (auto* s = dynamic_cast<AnimateSprite*>(child.get())) out.push_back(s);
    return out;
  }
  bool ButtonEnabled() {
    // A missing button counts as disabled, so expecting true also proves that it exists.
    auto* b = dynamic_cast<Button*>(W("btn_streng"));
    return b && b->isEnabled();
  }
  std::vector<CSEquipStrengthen> Sent() { return net_.sink().Sent<CSEquipStrengthen>(); }

  // Declared first and therefore destroyed last, after the controllers that may still send through
  // it.
  SinkNet net_;
  std::unique_ptr<SysMsgCtrl> sys_msg_;
  std::unique_ptr<OtherCtrl> other_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
};

TEST_F(StrengthenTab, WithEveryLevelAtZeroItShowsLevelOneAtZeroTheUnlitStarsAndTheFirstRate) {
  // Set before the window opens, so the very first draw already has to count them.
  Stones(3);
  OpenAt(TabIndex::equipment_qianghua);
  // The state request at init.
  const std::vector<CSEquipStrengthen> sent = Sent();
  // The tab asks for its state once when it is built. Tests that count later requests clear the
  // sink first.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, 0);
  EXPECT_EQ(sent[0].slot, 0);
  EXPECT_EQ(sent[0].is_use_gold, 0);

  // Ten cells, none for the decoration, each with the picture of its worn position.
  EXPECT_EQ(tab().qianghua_cells.size(), 10u);
  EXPECT_EQ(Cell(STRENGTH_INDEX::Decoration), nullptr);
  // The map is keyed by strengthen slot, but each picture is named after the worn position, hence
  // the conversion in the expected path. Slot 0 is the selection a new window starts with.
  for (const auto& [slot, cell] : tab().qianghua_cells) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Picture(cell.get()), ResPath::GetFCommon("equip_cell_" + std::to_string(EquipmentData::GetEquipIndex(slot))));
    EXPECT_EQ(LevelText(cell.get()), "+ 0");
    EXPECT_EQ(cell->IsSelect(), slot == 0);
  }
  ASSERT_NE(Cell(0)->select_frame(), nullptr);
  EXPECT_EQ(Cell(0)->select_frame()->getContentSize(), Size(87, 85));
  EXPECT_EQ(Picture(tab().cur_qianghua_cell.get()), ResPath::GetFCommon("equip_cell_0"));

  // Level 0 has no attribute row, yet the names must appear, each with the value 0.
  EXPECT_EQ(Plain(W("rich_cur_attr")), "生命：0物防下限：0");
  ASSERT_NE(tab().qianghua_next_attr_list, nullptr);
  // One row for each of the two attributes of level 1. The separate text below is used only at the
  // top level and stays empty here.
  EXPECT_EQ(tab().qianghua_next_attr_list->GetCount(), 2);
  EXPECT_EQ(Plain(W("rich_next_attr")), "");
  EXPECT_EQ(StarPictures(), Stars(0, "img_star_3", "img_star_4"));
  ASSERT_NE(tab().success_rate, nullptr);
  // The rate shown is that of the next level: 96 - 1 for the step from 0 to 1. The percent sign is
  // not part of the text and is checked on its own.
  EXPECT_EQ(tab().success_rate->GetText(), "95");
  EXPECT_TRUE(tab().success_rate->HasPercent());
  // Held over needed: three stones in the bag against the single one that level 1 costs.
  EXPECT_EQ(Plain(W("rich_need_material")), "魂器 3/1");
  EXPECT_EQ(Plain(W("rich_need_species")), "消耗绑金：100");
  EXPECT_EQ(tab().one_cell->GetCellItem().item_id, kStone);
  EXPECT_EQ(tab().materialIsEnough, true);
  EXPECT_TRUE(ButtonEnabled());
  EXPECT_TRUE(W("layout_qh_auto_hook")->isVisible());
  EXPECT_FALSE(W("img_hook")->isVisible());
}

// Each ten levels use their own pair of star pictures, and a full ten stays in the old pair until
// the next level: 20 shows ten moons, 21 shows one sun. The rate looks one level ahead, so level
// 10 shows 96 - 11 = 85, and level 30, with nothing ahead, shows 0.
TEST_F(StrengthenTab, StarsRateAttributesAndButtonFollowTheSelectedLevel) {
  struct Case {
    int level;
    std::vector<std::string> stars;
    std::string rate;
    int next_rows;
    std::string next_text;
    bool enabled;
  } cases[] = {
      {10, Stars(10, "img_star_3", "img_star_4"), "85", 2, "", true},
      {11, Stars(1, "img_yue_1", "img_yue_2"), "84", 2, "", true},
      {20, Stars(10, "img_yue_1", "img_yue_2"), "75", 2, "", true},
      {21, Stars(1, "img_yang_1", "img_yang_2"), "74", 2, "", true},
      {kTop, Stars(10, "img_yang_1", "img_yang_2"), "0", 0, "已达到最高等级", false},
  };
  // Enough for every row of the table, so the button's state depends on the level alone.
  Stones(100);
  OpenAt(TabIndex::equipment_qianghua);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Levels({{0, c.level}});
    Redraw();
    EXPECT_EQ(StarPictures(), c.stars);
    EXPECT_EQ(tab().success_rate->GetText(), c.rate);
    EXPECT_EQ(tab().qianghua_next_attr_list->GetCount(), c.next_rows);
    EXPECT_EQ(Plain(W("rich_next_attr")), c.next_text);
    EXPECT_EQ(Plain(W("rich_cur_attr")), "生命：" + std::to_string(10 * c.level) + "物防下限：" + std::to_string(2 * c.level));
    EXPECT_EQ(LevelText(Cell(0)), "+ " + std::to_string(c.level));
    EXPECT_EQ(LevelText(tab().cur_qianghua_cell.get()), "+ " + std::to_string(c.level));
    EXPECT_EQ(ButtonEnabled(), c.enabled);
  }
  // The top level has no next cost row: the cost line keeps level 21's (the cost of level 22).
  EXPECT_EQ(Plain(W("rich_need_species")), "消耗绑金：2200");
  // auto_strengthen is cleared at the top and keeps the button disabled below it.
  Levels({{0, 5}});
  // Set by hand to look at the flag alone: level 5 with 100 stones would otherwise leave the
  // button enabled.
  tab().auto_strengthen = true;
  Redraw();
  EXPECT_FALSE(ButtonEnabled());
  // This flush ends the automatic run, and the general redraw after it works out the button's
  // state again.
  view().Flush(TabIndex::equipment_qianghua, "stop_strengthen");
  view().Flush(TabIndex::equipment_qianghua, "all");
  Step(0);
  EXPECT_TRUE(ButtonEnabled());
}

// A click starts two moving cells, one carrying the old selection and one the new. The animation
// lasts half a second, during which further clicks are ignored.
TEST_F(StrengthenTab, TheSwapMovesTwoCellsForHalfASecondAndIgnoresClicksMeanwhile) {
  Levels({{0, 1}, {2, 2}, {5, 3}, {7, 4}});
  OpenAt(TabIndex::equipment_qianghua);
  // The selected cell again: nothing moves.
  view().OnClickQianghuaCell(Cell(0));
  // A click on the selected cell returns early, before the movers are even made; they are first
  // created by a real swap.
  EXPECT_FALSE(tab().on_qh_action);
  EXPECT_EQ(tab().qh_act_cell1, nullptr);

  // The pictures go by worn position: slot 7 is worn at 6. The second row starts where the first
  // ended.
  struct Swap {
    int to;
    std::string from_picture, to_picture;
  } swaps[] = {{2, "equip_cell_0", "equip_cell_2"}, {7, "equip_cell_2", "equip_cell_6"}};
  // Remembers the first mover's node, so the second swap can show that it is used again and not
  // built anew.
  const Node* first_mover = nullptr;
  int from = 0;
  for (const Swap& s : swaps) {
    SCOPED_TRACE(s.to);
    view().OnClickQianghuaCell(Cell(s.to));
    ASSERT_TRUE(tab().on_qh_action);
    ASSERT_NE(tab().qh_act_cell1, nullptr);
    if (!first_mover) first_mover = tab().qh_act_cell1->GetView();
    EXPECT_EQ(tab().qh_act_cell1->GetView(), first_mover) << "made once";
    // The first mover carries the outgoing piece from the middle to its place in the ring, the
    // second brings the clicked one in.
    EXPECT_EQ(Picture(tab().qh_act_cell1.get()), ResPath::GetFCommon(s.from_picture));
    EXPECT_EQ(Picture(tab().qh_act_cell2.get()), ResPath::GetFCommon(s.to_picture));
    EXPECT_TRUE(tab().qh_act_cell2->GetView()->isVisible());
    // A click during the swap changes nothing.
    view().OnClickQianghuaCell(Cell(5));
    // The selected slot already changes at the click, not at the end of the movement, and the
    // click on slot 5 must not overwrite it.
    EXPECT_EQ(tab().strengthen_slot, s.to);
    // Two advances of 0.3 lie on either side of the half second: still moving at 0.3, finished at
    // 0.6.
    Advance(0.3);
    EXPECT_TRUE(tab().on_qh_action);
    Advance(0.3);
    EXPECT_FALSE(tab().on_qh_action);
    EXPECT_FALSE(tab().qh_act_cell1->GetView()->isVisible());
    EXPECT_FALSE(tab().qh_act_cell2->GetView()->isVisible());
    // The outgoing mover has to end exactly on the cell it came from, or the piece would seem to
    // jump when the mover is hidden.
    EXPECT_EQ(tab().qh_act_cell1->GetView()->getPosition(), Cell(from)->GetView()->getPosition());
    EXPECT_EQ(Picture(tab().cur_qianghua_cell.get()), ResPath::GetFCommon(s.to_picture));
    EXPECT_TRUE(Cell(s.to)->IsSelect());
    EXPECT_FALSE(Cell(from)->IsSelect());
    from = s.to;
  }
  EXPECT_EQ(LevelEffects(), 0) << "a selection change is no level change";
}

// The tab remembers the level it last drew for the selection and plays the effect when a redraw
// finds another. The memory is dropped when the tab is shown, so changes made while it was hidden
// pass in silence.
TEST_F(StrengthenTab, TheLevelEffectPlaysOnlyWhenTheSelectedSlotsLevelChanges) {
  Levels({{0, 1}, {3, 1}});
  OpenAt(TabIndex::equipment_qianghua);
  Redraw();
  EXPECT_EQ(LevelEffects(), 0);
  Levels({{0, 1}, {3, 2}});  // another slot
  Redraw();
  EXPECT_EQ(LevelEffects(), 0);
  Levels({{0, 2}, {3, 2}});
  Redraw();
  EXPECT_EQ(LevelEffects(), 1);
  // Hidden by hand because the sprite may still be visible from the last play and would be counted
  // again.
  ForgetEffects();
  Redraw();
  EXPECT_EQ(LevelEffects(), 0) << "once per change";
  // A tab show forgets the level: the first redraw after it plays nothing.
  OpenAt(TabIndex::equipment_cuilian);
  // The level rises from 2 to 3 while another tab is on show, the very change that must not be
  // played on return.
  Levels({{0, 3}, {3, 2}});
  OpenAt(TabIndex::equipment_qianghua);
  Step(0);
  EXPECT_EQ(LevelEffects(), 0);
  // Shows that the silent first draw stored level 3, since the next change is noticed again.
  Levels({{0, 4}, {3, 2}});
  Redraw();
  EXPECT_EQ(LevelEffects(), 1);
}

TEST_F(StrengthenTab, TheButtonSendsTheWornSlotOrOpensTheItemSourceWhenShortWithoutAutoBuy) {
  struct Case {
    const char* what;
    int held;
    bool auto_buy;
    // Also the expected value in the request: 0 when the bag covers the cost, 1 when gold is to
    // make up the difference.
    std::optional<int> is_use_gold;  // nothing: no request, the item source popup
  } cases[] = {
      {"enough material", 1, false, 0},
      {"short, auto-buy on", 0, true, 1},
      {"short, auto-buy off", 0, false, std::nullopt},
  };
  OpenAt(TabIndex::equipment_qianghua);
  // Written directly to skip the swap. The slot has no record, so it stands at level 0 and its
  // next level costs one stone.
  tab().strengthen_slot = STRENGTH_INDEX::Bracelet;  // slot 5, worn at 4
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stones(c.held);
    // The tick carries over from case to case, so the box is tapped only when it differs: not in
    // the first, on in the second, off in the third.
    if (tab().isQiangHuaAutoBuy != c.auto_buy) TapNode(W("btn_nohint_checkbox"));
    EXPECT_EQ(W("img_hook")->isVisible(), c.auto_buy);
    // The bag has changed since the last draw, and the redraw brings the tab's idea of enough
    // material up to date before the tap.
    Redraw();
    // The popup is closed before each tap, so finding it open afterwards can only be the work of
    // this case.
    other_->CloseCommonRoadView();
    Step(0);
    // Drops the state request from the opening and those of earlier cases, so the count below
    // belongs to this tap.
    net_.sink().ClearSent();
    TapNode(W("btn_streng"));
    Step(0);
    const std::vector<CSEquipStrengthen> sent = Sent();
    ASSERT_EQ(sent.size(), c.is_use_gold ? 1u : 0u);
    if (c.is_use_gold) {
      EXPECT_EQ(sent[0].type, 1);
      EXPECT_EQ(sent[0].slot, EquipIndex::Bracelet);
      EXPECT_EQ(sent[0].is_use_gold, *c.is_use_gold);
    }
    // The request and the popup exclude each other: exactly one of them follows a tap.
    EXPECT_EQ(other_->GetCommonRoadView()->IsOpen(), !c.is_use_gold.has_value());
  }
}

TEST_F(StrengthenTab, AResultSelectsTheLowestSlotInTheSameDeliveryAndAFailureFloatsItsText) {
  // Slots 2 and 5 share the lowest level that counts, 1. Slot 4 is lower but is the decoration,
  // which has no cell to select.
  Levels({{0, 3}, {1, 4}, {2, 1}, {3, 4}, {4, 0}, {5, 1}, {6, 4}, {7, 4}, {8, 4}, {9, 4}, {10, 4}});
  OpenAt(TabIndex::equipment_qianghua);
  SCEquipSlotStrengthenResult ok;
  ok.result = 1;
  ok.count = 1;
  // The record raises slot 1 from 4 to 5, yet the selection moves from slot 0 to slot 2. The
  // choice therefore follows the levels after the result, not the slot that was strengthened.
  ok.data_list = {{1, 5, 0}};
  net_.sink().Inject(ok);
  Step(0);
  Step(0);
  EXPECT_EQ(tab().strengthen_slot, 2) << "the decoration's 0 is passed over; slot 2 before slot 5";
  EXPECT_TRUE(Cell(2)->IsSelect());
  EXPECT_EQ(Picture(tab().cur_qianghua_cell.get()), ResPath::GetFCommon("equip_cell_2"));
  EXPECT_EQ(LevelText(Cell(1)), "+ 5");

  // Comes without records, so any change of a level after it would be an error.
  SCEquipSlotStrengthenResult fail;
  fail.result = 0;
  net_.sink().Inject(fail);
  Step(0);
  Step(0);
  std::vector<const Label*> floats;
  for (const auto& child : W("btn_streng")->getChildren())
    if (auto* l = dynamic_cast<const Label*>(child.get()); l && l->getString() == "强化失败") floats.push_back(l);
  ASSERT_EQ(floats.size(), 1u);
  // Read before the clock moves, so this is the place where the text starts to float.
  EXPECT_EQ(floats[0]->getPosition(), Vec2(80, 30));
  EXPECT_EQ(LevelText(Cell(1)), "+ 5");
}

TEST_F(StrengthenTab, ACoinChangeWhileAnotherTabIsShownRedrawsTheTabWhenItIsShownAgain) {
  OpenAt(TabIndex::equipment_qianghua);
  Stones(1);
  // The new amount is what asks for the redraw; the stones set before it are merely what the
  // redraw makes visible.
  role().SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 5);
  Step(0);
  EXPECT_EQ(Plain(W("rich_need_material")), "魂器 1/1");
  OpenAt(TabIndex::equipment_cuilian);
  // The tab's own count of deliveries tells a redraw that changed nothing from none at all.
  const int before = view().GetTabDelivery(TabIndex::equipment_qianghua)->count;
  Stones(0);
  role().SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 6);
  Step(0);
  EXPECT_EQ(view().GetTabDelivery(TabIndex::equipment_qianghua)->count, before);
  // The old text is still there although the bag is empty by now, since a hidden tab is not drawn.
  EXPECT_EQ(Plain(W("rich_need_material")), "魂器 1/1");
  OpenAt(TabIndex::equipment_qianghua);
  // The redraw held back while the tab was hidden takes place when it is shown, without a further
  // coin change.
  EXPECT_GT(view().GetTabDelivery(TabIndex::equipment_qianghua)->count, before);
  EXPECT_EQ(Plain(W("rich_need_material")), "魂器 0/1");
}

TEST_F(StrengthenTab, AReopeningAfterAReleaseHasTheTickOffAndTheSelectionKept) {
  OpenAt(TabIndex::equipment_qianghua);
  view().OnClickQianghuaCell(Cell(3));
  // Longer than the half second of the swap, so the selection has settled before the next tap.
  Advance(0.6);
  TapNode(W("btn_nohint_checkbox"));
  EXPECT_TRUE(tab().isQiangHuaAutoBuy);
  // The guide's node is the weapon's cell at slot 0, although slot 3 is selected at this moment.
  EXPECT_EQ(view().OnGetUiNode(NodeName::QianghuaWeapon), std::make_pair(static_cast<Node*>(Cell(0)->GetView()), true));
  view().Close();
  // Closing only starts the delay; the node tree is released once it has passed. The additional
  // 0.1 puts the clock safely beyond it.
  Advance(EquipmentView::kReleaseDelay + 0.1);
  ASSERT_EQ(view().GetRootNode(), nullptr);
  // The cells refer to nodes of the released tree, so they have to go with it, and the guide
  // lookup below gives null instead of an old node.
  EXPECT_TRUE(tab().qianghua_cells.empty());
  EXPECT_EQ(tab().materialIsEnough, false);
  EXPECT_EQ(view().OnGetUiNode(NodeName::QianghuaWeapon).first, nullptr);
  OpenAt(TabIndex::equipment_qianghua);
  EXPECT_FALSE(tab().isQiangHuaAutoBuy);
  EXPECT_FALSE(W("img_hook")->isVisible());
  // The selection outlives the nodes, while the tick is set back to off each time the tab is
  // built.
  EXPECT_EQ(tab().strengthen_slot, 3);
  EXPECT_TRUE(Cell(3)->IsSelect());
}

TEST_F(StrengthenTab, TheRulesAndTotalsButtonsOpenTheirWindows) {
  // Declared before the recorder that writes to it, so it is destroyed after it.
  std::vector<FlushEntry> log;
  // Takes the place of the totals window, so the tap can be checked without building the real one.
  RecordingView rule(ViewName::RoleRule, log);
  OpenAt(TabIndex::equipment_qianghua);
  TapNode(W("btn_explain"));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), "强化说明");
  EXPECT_FALSE(DescTipService::Instance->GetContent().empty());
  TapNode(W("btn_total_attr"));
  Step(0);
  EXPECT_TRUE(rule.IsOpen());
}

}  // namespace
