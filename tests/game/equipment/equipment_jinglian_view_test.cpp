// The rebirth window's refine tab on the headless stage: the real controller makes the window,
// the shipped layouts build it, a refine table of our own gives ten positions of 30 levels, the
// levels come through the refine state message (and the model's setter), the requests go to a
// message sink and the manual clock drives the position change.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/server/rebirth_equip_strong_table.h"
#include "equipment_host.h"
#include "game/common/res_path.h"
#include "game/equipment/equip_lunhui_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/jinglian_render.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equipment_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/ui_services.h"
#include "support/sink_net.h"

namespace {

constexpr int kStone = EquipmentHost::kSoulItem;  // a bag fixture item stands in for the stone
// The table's last level. Attribute and cost rows run from 1 to kTop, while rates run from 0 to
// kTop - 1, because a rate belongs to the level being left.
constexpr int kTop = 30;

// Ten positions of 30 levels: level l gives life 10 l and defence 2 l, costs l stones (5 gold
// each) and 100 l bound coin; the rate of refining from level l is 90 - l percent.
std::shared_ptr<const RebirthEquipStrongTable> Table() {
  // Two index bases meet here. The attributes and costs of level lv sit at element lv - 1, but the
  // rate for leaving level lv sits at element lv. Going from level 10 to 11 therefore reads cost
  // element 10 (11 stones, 1100 coin) and rate element 10 (80).
  RebirthEquipStrongTable t;
  for (int p = 1; p <= 10; ++p) {
    std::vector<AttrList> attrs;
    std::vector<EquipStrongCost> costs;
    for (int lv = 1; lv <= kTop; ++lv) {
      // The tests see attribute 5 drawn as 生命 and 21 as 物防下限, so changing these ids changes the
      // expected texts too.
      attrs.push_back({AttrEntry{5, 10 * lv, {}}, AttrEntry{21, 2 * lv, {}}});
      // The stone row carries a price of 5 and the coin row has none. Level 30 costs 30 stones and
      // 3000 bound coin.
      costs.push_back({{0, kStone, lv, 5}, {tagAwardType::qatBindMoney, 0, 100 * lv, std::nullopt}});
    }
    t.EquipPosStrongAttrCfg.push_back(attrs);
    t.EquipPosStrongConsumes.push_back(costs);
  }
  for (int lv = 0; lv < kTop; ++lv) t.PropList.push_back(90 - lv);
  return std::make_shared<const RebirthEquipStrongTable>(std::move(t));
}

// Joins the text of the rich text's elements, dropping colours and other styling. A null node or a
// node of another type gives an empty string instead of a crash.
std::string Plain(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

class RefineTab : public EquipmentHost {
 protected:
  // The table is in place before the model and the controller exist, and the controller is built
  // last, over a ready model.
  RefineTab() {
    net_.Connect();
    Step(0);
    RebirthEquipStrongConfig = Table();
    DropSysMsgService();
    sys_msg_ = std::make_unique<SysMsgCtrl>();
    model_ = std::make_unique<EquipmentData>();
    ctrl_ = std::make_unique<EquipmentCtrl>();
    // The handler captures this, so it must be unbound before the fixture goes away.
    jinlian_ = GlobalEventSystem::Bind(OtherEventType::JINLIAN_CHANGE, [this] { ++refined_; });
  }
  // Takes things down in reverse: first the handler, then the controller before the model it works
  // on, and the global table last, so that the next test doesn't inherit it.
  ~RefineTab() override {
    GlobalEventSystem::UnBind(jinlian_);
    ctrl_.reset();
    model_.reset();
    sys_msg_.reset();
    RebirthEquipStrongConfig.reset();
  }

  EquipLunHuiView& view() { return *ctrl_->GetLunHuiView(); }
  const EquipLunHuiView::JinglianTab& tab() { return view().GetJinglianTab(); }
  Node* W(const std::string& name) { return view().JinglianWidget(name); }
  // Opens the window, waits for the shown tab to load, then steps twice so that tests can read
  // drawn widgets straight away. A failed ASSERT leaves only this helper; the calling test carries
  // on.
  void Open() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::LunHui));
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
    Step(0);
    Step(0);
  }
  void Close() {
    view().Close();
    Step(0);
    Step(0);
  }
  // The levels of positions 1, 2, ... as the server sends them.
  void Levels(std::vector<int32_t> levels) {
    SCLunHuiJingLianData data;
    data.jinglian_list = std::move(levels);
    net_.sink().Inject(data);
    Step(0);
    Step(0);
  }
  void Redraw() {
    view().Flush(TabIndex::equipment_lunhui_jinglian, "all");
    Step(0);
  }
  // Zero gives an empty bag, not a stone record with a count of 0.
  void Stones(int held) {
    items().SetDataList(held > 0 ? std::vector<ItemRecord>{Rec(kStone, held, 0, 1)} : std::vector<ItemRecord>{});
  }
  // Returns null for a position without a cell. Picture and LevelText accept that null, but a
  // direct call on the result needs the cell to exist.
  JinglianRender* Cell(int position) {
    auto it = tab().Jinglian_cells.find(position);
    return it == tab().Jinglian_cells.end() ? nullptr : it->second.get();
  }
  static std::string Picture(const JinglianRender* cell) {
    return cell && cell->picture() ? cell->picture()->getTexturePath() : std::string();
  }
  static std::string LevelText(const JinglianRender* cell) {
    return cell && cell->level_label() ? cell->level_label()->getString() : std::string();
  }
  // A star that is not an image leaves an empty string in its place, so the positions still line
  // up with the list from Stars.
  std::vector<std::string> StarPictures() {
    std::vector<std::string> out;
    for (const NodeRef& s : tab().stars) out.push_back(s.as<ImageView>() ? s.as<ImageView>()->getTexturePath() : "");
    return out;
  }
  // The expected ten pictures: the first `on` lit, the rest unlit. Stars(1, a, b) is one a
  // followed by nine b.
  static std::vector<std::string> Stars(int on, const char* on_image, const char* off_image) {
    std::vector<std::string> out;
    for (int k = 1; k <= 10; ++k) out.push_back(ResPath::GetFCommon(k <= on ? on_image : off_image));
    return out;
  }
  // Counts only visible sprites that are direct children of the window's root. An effect still
  // visible from an earlier step counts again, so call ForgetEffects before checking for a new
  // one.
  int LevelEffects() {
    int n = 0;
    if (Node* root = view().GetRootNode())
      for (const auto& child : root->getChildren())
        if (auto* s = dynamic_cast<AnimateSprite*>(child.get()))
          n += s->isVisible() && s->GetSheet() == "res/effect_ui/907.png" ? 1 : 0;
    return n;
  }
  // Hides every sprite directly under the root, whatever its sheet; nothing is removed.
  void ForgetEffects() {
    if (Node* root = view().GetRootNode())
      for (const auto& child : root->getChildren())
        if (auto* s = dynamic_cast<AnimateSprite*>(child.get())) s->setVisible(false);
  }
  // A missing button reads as disabled.
  bool ButtonEnabled() {
    auto* b = dynamic_cast<Button*>(W("btn_streng"));
    return b && b->isEnabled();
  }

  SinkNet net_;
  std::unique_ptr<SysMsgCtrl> sys_msg_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
  EventHandle jinlian_;
  // Number of JINLIAN_CHANGE events since the fixture was built.
  int refined_ = 0;
};

TEST_F(RefineTab, WithAnEmptyListItShowsLevelOneAtZeroTheFirstRateAndLevelOnesCost) {
  Stones(3);
  Open();
  EXPECT_EQ(view().GetShowIndex(), TabIndex::equipment_lunhui_jinglian);
  // Opening the tab sends exactly one request, with all three fields zero.
  const std::vector<CSEquipStrengthen> info = net_.sink().Sent<CSEquipStrengthen>();
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].type, 0);
  EXPECT_EQ(info[0].slot, 0);
  EXPECT_EQ(info[0].is_use_gold, 0);

  ASSERT_EQ(tab().Jinglian_cells.size(), 10u);
  // Picture numbers skip 4, so position 4 shows equip_cell_3 and position 5 shows equip_cell_5.
  const int res_ids[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};
  for (int p = 1; p <= 10; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(Cell(p)->GetIndex(), p);
    EXPECT_EQ(Picture(Cell(p)), ResPath::GetFCommon("equip_cell_" + std::to_string(res_ids[p - 1])));
    EXPECT_EQ(LevelText(Cell(p)), "+ 0");
    EXPECT_EQ(Cell(p)->IsSelect(), p == 1);
  }
  // Level 0 has no attribute row, yet the attributes are still listed, with zero values.
  EXPECT_EQ(Plain(W("rich_cur_attr")), "生命：0物防下限：0");
  ASSERT_NE(tab().Jinglian_next_attr_list, nullptr);
  EXPECT_EQ(tab().Jinglian_next_attr_list->GetCount(), 2);
  EXPECT_EQ(StarPictures(), Stars(0, "img_star_3", "img_star_4"));
  ASSERT_NE(tab().success_rate, nullptr);
  EXPECT_EQ(tab().success_rate->GetText(), "90");
  EXPECT_EQ(Plain(W("rich_need_material")), "魂器 3/1");
  EXPECT_EQ(Plain(W("rich_need_species")), "消耗绑金：100");
  EXPECT_EQ(tab().one_cell->GetCellItem().item_id, kStone);
  EXPECT_EQ(tab().materialIsEnough, true);
  EXPECT_TRUE(ButtonEnabled());
  // The auto-buy box and the total-attribute button stay hidden.
  EXPECT_FALSE(W("layout_qh_auto_hook")->isVisible());
  EXPECT_FALSE(W("btn_total_attr")->isVisible());
}

TEST_F(RefineTab, StarsRateAndButtonFollowTheSelectedLevelUpToTheTop) {
  // Ten levels fill one set of stars, and the set changes on the level after a full one: 10 shows
  // ten of the first picture, 11 one of the second, 29 nine of the third. The top level has no
  // rate entry and shows "0".
  struct Case {
    int level;
    std::vector<std::string> stars;
    std::string rate;
    int next_rows;
    std::string next_text;
    bool enabled;
  } cases[] = {
      {10, Stars(10, "img_star_3", "img_star_4"), "80", 2, "", true},
      {11, Stars(1, "img_yue_1", "img_yue_2"), "79", 2, "", true},
      {29, Stars(9, "img_yang_1", "img_yang_2"), "61", 2, "", true},
      {kTop, Stars(10, "img_yang_1", "img_yang_2"), "0", 0, "已达到最高等级", false},
  };
  // Covers even the dearest level's 30 stones, so the held amount never falls short in these
  // cases.
  Stones(100);
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Levels({c.level});
    EXPECT_EQ(StarPictures(), c.stars);
    EXPECT_EQ(tab().success_rate->GetText(), c.rate);
    EXPECT_EQ(tab().Jinglian_next_attr_list->GetCount(), c.next_rows);
    EXPECT_EQ(Plain(W("rich_next_attr")), c.next_text);
    EXPECT_EQ(LevelText(Cell(1)), "+ " + std::to_string(c.level));
    EXPECT_EQ(LevelText(tab().cur_Jinglian_cell.get()), "+ " + std::to_string(c.level));
    EXPECT_EQ(ButtonEnabled(), c.enabled);
  }
  // The top has no next cost row: the cost lines keep level 29's (the cost of level 30).
  EXPECT_EQ(Plain(W("rich_need_species")), "消耗绑金：3000");
  EXPECT_EQ(Plain(W("rich_need_material")), "魂器 100/30");
  // A level above the table's top keeps the stars of the last drawn grade.
  Levels({kTop + 3});
  EXPECT_EQ(StarPictures(), Stars(10, "img_yang_1", "img_yang_2"));
  EXPECT_FALSE(ButtonEnabled());
}

TEST_F(RefineTab, APositionChangeMovesForHalfASecondWithoutTheLevelEffect) {
  Levels({1, 2, 3, 4});
  Open();
  view().OnClickJinglianCell(Cell(1));
  EXPECT_FALSE(tab().on_qh_action) << "the selected position again";
  // The two moving cells are not created until a first real move.
  EXPECT_EQ(tab().qh_act_cell1, nullptr);

  view().OnClickJinglianCell(Cell(3));
  ASSERT_TRUE(tab().on_qh_action);
  // The first moving cell carries the old position's picture (1 gives equip_cell_0), the second
  // the new one's (3 gives equip_cell_2).
  EXPECT_EQ(Picture(tab().qh_act_cell1.get()), ResPath::GetFCommon("equip_cell_0"));
  EXPECT_EQ(Picture(tab().qh_act_cell2.get()), ResPath::GetFCommon("equip_cell_2"));
  view().OnClickJinglianCell(Cell(4));
  EXPECT_EQ(tab().strengthen_slot, 3) << "clicks wait for the move";
  // Two advances of 0.3 straddle the half second: at 0.3 the move still runs, at 0.6 it is over.
  Advance(0.3);
  EXPECT_TRUE(tab().on_qh_action);
  Advance(0.3);
  EXPECT_FALSE(tab().on_qh_action);
  EXPECT_FALSE(tab().qh_act_cell2->GetView()->isVisible());
  EXPECT_TRUE(Cell(3)->IsSelect());
  EXPECT_FALSE(Cell(1)->IsSelect());
  EXPECT_EQ(LevelText(tab().cur_Jinglian_cell.get()), "+ 3");
  EXPECT_EQ(Picture(tab().cur_Jinglian_cell.get()), ResPath::GetFCommon("equip_cell_2"));
  EXPECT_EQ(LevelEffects(), 0) << "a position change is no level change";

  Levels({1, 2, 3, 4});
  EXPECT_EQ(LevelEffects(), 0) << "the same level";
  Levels({1, 5, 3, 4});
  EXPECT_EQ(LevelEffects(), 0) << "another position's level";
  // Position 3, the selected one, goes from 3 to 4, which is the only change here that plays the
  // effect.
  Levels({1, 5, 4, 4});
  EXPECT_EQ(LevelEffects(), 1);
  ForgetEffects();
  Redraw();
  EXPECT_EQ(LevelEffects(), 0) << "once per change";

  // Closing and opening again keeps the position.
  Close();
  Open();
  EXPECT_EQ(tab().strengthen_slot, 3);
  EXPECT_TRUE(Cell(3)->IsSelect());
}

TEST_F(RefineTab, TheLowestLevelSelectionMovesOnlyBelowPositionOne) {
  Open();
  // The selection moves only if some position is strictly below position 1. In the first case
  // positions 2 and 3 share level 2 under position 1's 4, and the earlier one wins.
  struct Case {
    const char* what;
    std::vector<int32_t> levels;
    int start, selected;
  } cases[] = {
      {"the first of the lowest", {4, 2, 2, 5, 6, 6, 6, 6, 6, 6}, 1, 2},
      {"position 1 lowest keeps the selection", {1, 2, 3, 4, 5, 6, 7, 8, 9, 9}, 5, 5},
      {"a tie with position 1 keeps it too", {2, 3, 2, 4, 5, 6, 7, 8, 9, 9}, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Levels(c.levels);
    // Start from a known selection: move there and let the move end.
    if (tab().strengthen_slot != c.start) {
      // Clicking starts the half-second move, and 0.6 ends it; further clicks would be ignored
      // until then.
      view().OnClickJinglianCell(Cell(c.start));
      Advance(0.6);
    }
    ASSERT_EQ(tab().strengthen_slot, c.start);
    // Acted on only beside "all" in the same delivery.
    view().Flush(TabIndex::equipment_lunhui_jinglian, "strengthen_change");
    view().Flush(TabIndex::equipment_lunhui_jinglian, "all");
    Step(0);
    EXPECT_EQ(tab().strengthen_slot, c.selected);
    EXPECT_TRUE(Cell(c.selected)->IsSelect());
  }
}

TEST_F(RefineTab, TheButtonSendsThePositionWhateverTheBagHolds) {
  Stones(0);
  Levels({0, 0, 6});
  Open();
  view().OnClickJinglianCell(Cell(3));
  Advance(0.6);
  EXPECT_EQ(tab().materialIsEnough, false);
  // Position 3 is at level 6, so the line shows level 7's cost of 7 stones against none held.
  EXPECT_EQ(Plain(W("rich_need_material")), "魂器 0/7");
  TapNode(W("btn_streng"));
  Step(0);
  const std::vector<CSLunhuiJingLingReq> sent = net_.sink().Sent<CSLunhuiJingLingReq>();
  ASSERT_EQ(sent.size(), 1u);
  // The request carries the position counted from 1, not a list index.
  EXPECT_EQ(sent[0].index, 3);
}

TEST_F(RefineTab, TheResultAndTheNewLevelsInOneDeliveryRefineOnceAndPlayTheEffectOnce) {
  Levels({2});
  Open();
  SCLunHuiJingLianResult ok;
  ok.result = 1;
  SCLunHuiJingLianData data;
  data.jinglian_list = {3};
  // Both messages are injected before any step, so they arrive together; stepping between them
  // would test a different case.
  net_.sink().Inject(ok);
  net_.sink().Inject(data);
  Step(0);
  Step(0);
  EXPECT_EQ(refined_, 1);
  EXPECT_EQ(LevelText(Cell(1)), "+ 3");
  EXPECT_EQ(LevelEffects(), 1);
  // A refused refine redraws the same level without the effect.
  ForgetEffects();
  // A default-constructed result is not a success, so refined_ stays at 1.
  SCLunHuiJingLianResult refused;
  net_.sink().Inject(refused);
  Step(0);
  Step(0);
  EXPECT_EQ(refined_, 1);
  EXPECT_EQ(LevelEffects(), 0);
}

TEST_F(RefineTab, AFeedLongerThanTenPositionsKeepsTen) {
  std::vector<int32_t> levels(12, 1);
  // The tenth entry differs from the others to show that the first ten are kept in place. Position
  // 11 then reads 0, although 1 was sent for it.
  levels[9] = 7;
  Levels(levels);
  EXPECT_EQ(model_->GetJingLianList().size(), 10u);
  EXPECT_EQ(model_->GetJingLianDataByIndex(10), 7);
  EXPECT_EQ(model_->GetJingLianDataByIndex(11), 0);
}

}  // namespace
