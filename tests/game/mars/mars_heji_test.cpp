// The joint-skill suits: the suit choice of HeJiData over a small suit table of the test, and
// the companion window's joint-skill tab with the real controllers, models and window over the
// shipped items and layouts, the seal list fed by the seal messages, recording windows for the
// choose popup, and the manual clock.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mars_host.h"
#include "base/log.h"
#include "config/core/config_global.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/companion_tables.h"
#include "config/server/server_tables.h"
#include "config/server/suit_tables.h"
#include "config/tables/client_tables.h"
#include "config/tables/table_paths.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/common/ui_layout_modules.h"
#include "game/common_road/common_road_view.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/guan_wei/guan_wei_ctrl.h"
#include "game/guide/fun_open.h"
#include "game/guide/guide_ctrl.h"
#include "game/he_ji/he_ji_ctrl.h"
#include "game/mars/mars_ctrl.h"
#include "game/mars/mars_heji_render.h"
#include "game/mars/mars_view.h"
#include "game/other/other_ctrl.h"
#include "game/role/role_rule_tips_view.h"
#include "game/sand_city_supply/sand_city_supply_ctrl.h"
#include "game/setting/setting_ctrl.h"
#include "game/wear/wear_data.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equip_set_msg.h"
#include "protocol/mars_msg.h"
#include "protocol/setting_msg.h"
#include "runtime/models/skill_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/ui_services.h"
#include "support/test_paths.h"

namespace {

using mars_heji::AttrRender;
using mars_heji::SpecialEquipRender;
using mars_heji::SuitListRender;

// The shipped joint-skill pieces: suit g (1..3), position p (1..8).
int32_t Piece(int g, int p) { return 15501 + (g - 1) * 8 + p - 1; }
// The same number serves as the skill's id, its icon id and the table's HeJiSkillId, so the
// expected icon path can be built from it alone.
constexpr int kJointSkill = 900;
constexpr int kRoad = 30;  // the shipped HJ road

// Suits built here differ only in id and pieces, as the tiers are the same for each. The order of
// items is the piece position: items[0] is the piece of position 1.
SuitRow Suit(int32_t id, std::vector<int32_t> items) {
  SuitRow r;
  r.suitId = id;
  r.suitType = RoleRuleTipsView::HeJiSuit;
  r.items = std::move(items);
  // Tiers at 2, 4 and 8 pieces (job is the number of pieces).
  r.attrs = {{5, 100, 2}, {21, 10, 2}, {9, 20, 4}, {5, 500, 8}};
  return r;
}
// Keeps the order of the rows, which matters because a suit's grade is its place in this list.
std::shared_ptr<const SuitConfigTable> Suits(std::vector<SuitRow> rows) {
  SuitConfigTable t;
  t.Suit = std::move(rows);
  return std::make_shared<const SuitConfigTable>(std::move(t));
}
// Gives the ids in position order, e.g. suit 2 gives 15509 to 15516, since Piece(2, 1) = 15501 + 8
// + 1 - 1 = 15509.
std::vector<int32_t> SuitPieces(int g) {
  std::vector<int32_t> out;
  for (int p = 1; p <= 8; ++p) out.push_back(Piece(g, p));
  return out;
}

// Joins the texts of the elements, so a sentence split by colour markup compares as one string. A
// null node or another node type gives an empty string.
std::string RichOf(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}
std::string LabelOf(Node* n) {
  auto* l = dynamic_cast<Label*>(n);
  return l ? l->getString() : "";
}
std::string ImageOf(Node* n) {
  auto* i = dynamic_cast<ImageView*>(n);
  return i ? i->getTexturePath() : "";
}
bool SameColor(const Color3B& a, const C3b& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
// Every text element of the rich text has the colour.
bool AllIn(Node* n, const C3b& c) {
  // A missing or empty text gives false, so a true result proves that something was drawn. A false
  // result only says that at least one text element has another colour.
  auto* r = dynamic_cast<RichText*>(n);
  if (!r || r->getElements().empty()) return false;
  for (const auto& e : r->getElements())
    if (e.type == RichElement::Type::Text && !SameColor(e.color, c)) return false;
  return true;
}

// Builds the controllers over small tables that the tests can replace. The seal list is filled in
// two ways that differ in effect: Wear sends the whole list, which leaves an open tab as it was,
// and WearOne sends one slot, which redraws it.
class HeJiTest : public MarsHost {
 protected:
  HeJiTest() : MarsHost({.std_items = true}) {
    setting_ctrl_ = std::make_unique<SettingCtrl>();
    guan_wei_ = std::make_unique<GuanWeiCtrl>();
    mars_ = std::make_unique<MarsCtrl>();
    he_ji_ = std::make_unique<HeJiCtrl>();
    choose_ = std::make_unique<HudTestWindow>(ViewName::EquipmentChooseView);
    // The tip services are made only when the host has none. A service owned by someone else then
    // stays out of desc_ and tips_, and the destructor leaves it alone.
    if (!DescTipService::Instance) desc_ = std::make_unique<DescTipService>();
    if (!ItemTipService::Instance) tips_ = std::make_unique<ItemTipService>();
    SuitConfig = Suits({Suit(19101, SuitPieces(1)), Suit(19102, SuitPieces(2)), Suit(19103, SuitPieces(3))});
    // Keyed by suit grade: the first number is the effect, the second the number of the art. Grade
    // 1 thus gives effect 864 and fu_wen_suit2, while effect 863 and fu_wen_suit1 are the defaults
    // and stand in no row.
    Config.ShowFuWenEffectBySuitLv = KeyedRows<int32_t, config_other::RuneSuitEffect>(
        std::map<int32_t, config_other::RuneSuitEffect>{{1, {864, 2}}, {2, {865, 3}}, {3, {866, 4}}});
    Config.EquipGetWay.HJ = {{kRoad}};
    SkillTableData skills;
    SkillCfg joint;
    joint.id = kJointSkill;
    joint.name = "合击";
    joint.iconId = kJointSkill;
    // Two levels make level 2 the top one. The percentage carries its own colour, which lets the
    // tests tell a greyed text from one drawn in its own colours.
    joint.levels = {{1, "造成{wordcolor;ff3934;300%}伤害"}, {2, "造成{wordcolor;ff3934;350%}伤害"}};
    skills.skills = {joint};
    skills.HeJiSkillId = kJointSkill;
    SkillData::SetConfig(std::make_shared<const SkillTableData>(std::move(skills)));
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
    SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 100);
    RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, 2);
    Inject(SCMarsList{0, {{1, 1, 0}, {2, 0, 0}}});
  }
  ~HeJiTest() override {
    // The skill and suit tables are global and would otherwise reach the next test. The
    // controllers and services then go in the reverse order of their construction.
    SkillData::SetConfig(nullptr);
    SuitConfig.reset();
    tips_.reset();
    desc_.reset();
    choose_.reset();
    he_ji_.reset();
    mars_.reset();
    guan_wei_.reset();
    setting_ctrl_.reset();
  }
  MarsView& view() { return *mars_->GetView(); }
  Node* W(const std::string& name) { return view().GetWidget(name); }
  bool Shown(const std::string& name) { return W(name) && W(name)->isVisible(); }
  // Returns once the tab has loaded and two more frames have run, so callers can read widgets at
  // once. It gives false when the window refuses to open or the tab does not load in time.
  bool Open() {
    if (!ViewManager::Instance->Open(ViewName::Mars, TabIndex::mars_heji)) return false;
    if (!RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::mars_heji); }, 5)) return false;
    RunFrames(2);
    return true;
  }
  // The whole seal list with these positions filled (position -> item id).
  void Wear(const std::map<int, int32_t>& pieces) {
    // Sized so that the slot of position 8 is a valid index. Zero means an empty slot, and since
    // the message carries the whole list, positions missing from the map are emptied.
    std::vector<int32_t> list(EquipGuanWeiTypeIndex::itHeJiPos8 + 1, 0);
    for (const auto& [p, id] : pieces) list[static_cast<size_t>(HeJiData::SlotOf(p))] = id;
    Inject(SCAllItemEquipList{list});
  }
  void WearOne(int position, int32_t item_id) { Inject(SCItemEquipList{HeJiData::SlotOf(position), item_id}); }
  // Each record gets a series of its own, from 5001 up, so two pieces with the same item id stay
  // distinct. The returned series is what DeleteOneItem takes.
  int64_t Give(int32_t item_id) {
    ItemRecord r;
    r.item_id = item_id;
    r.series = ++series_;
    r.num = 1;
    items_->AddOneItem(r);
    return r.series;
  }
  SpecialEquipRender* Cell(int p) { return view().GetHeJiCell(p); }
  // A cell or mark that does not exist counts as not shown, so a false result does not prove that
  // the mark node was ever made.
  bool Mark(int p) {
    Node* m = Cell(p) ? Cell(p)->GetAddMark() : nullptr;
    return m && m->isVisible();
  }
  // List items count from 1, and the suit list holds the single suit chosen for display. Look the
  // row up again after a redraw instead of keeping the pointer.
  SuitListRender* ShownRow() {
    return view().heji_.suit_list ? dynamic_cast<SuitListRender*>(view().heji_.suit_list->GetItemAt(1)) : nullptr;
  }
  int EffectShown() {
    auto* e = view().heji_.effect.as<AnimateSprite>();
    return e && e->isVisible() ? 1 : 0;
  }
  // Counts all requests sent so far, so tests compare it with a value taken earlier.
  size_t HotKeySends() { return sink().Sent<CSChangeHotkeyReq>().size(); }

  std::unique_ptr<SettingCtrl> setting_ctrl_;
  std::unique_ptr<GuanWeiCtrl> guan_wei_;
  std::unique_ptr<MarsCtrl> mars_;
  std::unique_ptr<HeJiCtrl> he_ji_;
  std::unique_ptr<HudTestWindow> choose_;
  std::unique_ptr<DescTipService> desc_;
  std::unique_ptr<ItemTipService> tips_;
  int64_t series_ = 5000;
};

// ---------------------------------------------------------------------------------- suits

struct SuitCase {
  const char* name;
  std::vector<SuitRow> suits;
  std::map<int, int32_t> worn;  // position -> item id
  int32_t shown_id;
  // The place of the shown suit in the table, counted from 1.
  int grade;
  // Speaks of the first suit in the table, whichever suit is shown.
  bool first_complete;
};

TEST_F(HeJiTest, TheShownSuitItsGradeAndTheFirstSuitFlag) {
  const std::vector<SuitRow> three = {Suit(19101, SuitPieces(1)), Suit(19102, SuitPieces(2)), Suit(19103, SuitPieces(3))};
  std::map<int, int32_t> first_full, four_of_first;
  for (int p = 1; p <= 8; ++p) first_full[p] = Piece(1, p);
  for (int p = 1; p <= 4; ++p) four_of_first[p] = Piece(1, p);
  // Two-piece suits, so that several can be complete at once.
  const std::vector<SuitRow> pairs = {Suit(10, {Piece(1, 1), Piece(1, 2)}), Suit(20, {Piece(1, 3), Piece(1, 4)}),
                                      Suit(30, {Piece(1, 5), Piece(1, 6)})};
  // In the fifth case suits 10 and 20 are complete and suit 30 has one piece of two: 20 is shown
  // with grade 2, and the flag is true because of suit 10. In the sixth, 10 and 20 have one piece
  // each and 30 is complete, so 30 is shown with grade 3 and the flag is false.
  const std::vector<SuitCase> cases = {
      {"nothing worn: the first suit with an empty state", three, {}, 19101, 1, false},
      {"four of the first suit", three, four_of_first, 19101, 1, false},
      {"the first suit complete", three, first_full, 19101, 1, true},
      {"a piece of the third suit only", three, {{3, Piece(3, 3)}}, 19103, 3, false},
      {"the later complete suit sets the floor", pairs,
       {{1, Piece(1, 1)}, {2, Piece(1, 2)}, {3, Piece(1, 3)}, {4, Piece(1, 4)}, {5, Piece(1, 5)}}, 20, 2, true},
      {"a complete suit above a partial one", pairs,
       {{1, Piece(1, 1)}, {3, Piece(1, 3)}, {5, Piece(1, 5)}, {6, Piece(1, 6)}}, 30, 3, false},
      // Id arithmetic (shown id - first id + 1) would give 201 here.
      {"non-consecutive ids: the grade is the place in the list",
       {Suit(100, SuitPieces(1)), Suit(300, SuitPieces(2)), Suit(200, SuitPieces(3))}, {{1, Piece(3, 1)}}, 200, 3, false},
      {"a suit without pieces is never complete", {Suit(5, {}), Suit(6, SuitPieces(1))}, {}, 5, 1, false},
  };
  for (const SuitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both the table and the whole seal list are replaced in each round, so no case sees the
    // pieces of the one before.
    SuitConfig = Suits(c.suits);
    Wear(c.worn);
    const HeJiSuitList got = HeJiData::Instance->GetHeJiSuitList();
    ASSERT_EQ(got.list.size(), 1u);
    EXPECT_EQ(got.list[0].suitCfg.suitId, c.shown_id);
    EXPECT_EQ(got.grade, c.grade);
    EXPECT_EQ(got.list[0].suitGrade, c.grade);
    EXPECT_EQ(got.first_complete, c.first_complete);
  }
}

TEST_F(HeJiTest, TheWornListAndTheActiveStateByPiecePosition) {
  // Item 999 belongs to no suit: it fills slot 7 but must not appear in the active state below.
  Wear({{2, Piece(1, 2)}, {5, Piece(1, 5)}, {7, 999}});
  const std::vector<HeJiSlotData> slots = HeJiData::Instance->GetHeJiEquipList();
  ASSERT_EQ(slots.size(), 8u);
  EXPECT_EQ(slots[1].item_id, Piece(1, 2));
  EXPECT_EQ(slots[4].item_id, Piece(1, 5));
  EXPECT_EQ(slots[0].item_id, 0);
  // An empty slot is still marked as coming from the body.
  EXPECT_TRUE(slots[0].frombody);
  const auto worn = guan_wei_->data->GetSiShengEquipList(ItemType::itHeJiItem);
  const SuitRow first = Suit(19101, SuitPieces(1));
  // The keys are piece positions within the suit row, not seal slots; the swapped row below shows
  // the difference.
  EXPECT_EQ(HeJiData::Instance->GetSuitActiveState(RoleRuleTipsView::HeJiSuit, worn, first),
            (RoleRuleData::SuitActiveState{{2, 1}, {5, 1}}));
  // A piece of the type worn at another position still counts for its own piece position.
  SuitRow shuffled = first;
  // After the swap items[0] is Piece(1, 2), so that piece, still worn at position 2, now counts
  // under key 1. Piece(1, 5) keeps key 5.
  std::swap(shuffled.items[0], shuffled.items[1]);
  EXPECT_EQ(HeJiData::Instance->GetSuitActiveState(RoleRuleTipsView::HeJiSuit, worn, shuffled),
            (RoleRuleData::SuitActiveState{{1, 1}, {5, 1}}));
  EXPECT_TRUE(RoleRuleData::IsSuitEquip(RoleRuleTipsView::HeJiSuit, Piece(2, 1)));
  EXPECT_FALSE(RoleRuleData::IsSuitEquip(RoleRuleTipsView::HeJiSuit, 999));
  // The piece does belong to a suit, but the type asked for has to match as well.
  EXPECT_FALSE(RoleRuleData::IsSuitEquip(RoleRuleTipsView::LifeStoneSuit, Piece(1, 1)));
}

// ---------------------------------------------------------------------------------- the tab

TEST_F(HeJiTest, NothingWornShowsTheFirstSuitGreyedWithTheDefaultArtAndEffect) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(LabelOf(W("lbl_heji_suit_num")), "(0/8)");
  EXPECT_EQ(view().heji_.suit_grade_number->GetText(), "1");
  EXPECT_EQ(ImageOf(W("img_heji_suit_art")), ResPath::GetHeJi("fu_wen_suit1"));
  auto* eff = view().heji_.effect.as<AnimateSprite>();
  ASSERT_NE(eff, nullptr);
  EXPECT_TRUE(eff->isVisible());
  EXPECT_EQ(eff->GetLoops(), 1);
  // The shown grade is 1, yet the effect is the default 863 and not 864 from the row of grade 1,
  // because the first suit is not complete.
  EXPECT_NE(eff->GetAnimName().find("863"), std::string::npos) << eff->GetAnimName();
  for (int p = 1; p <= 8; ++p) {
    SCOPED_TRACE(p);
    ASSERT_NE(Cell(p), nullptr);
    EXPECT_EQ(ImageOf(Cell(p)->GetCell()), ResPath::GetHeJi("equip_icon_0" + std::to_string(p)));
    EXPECT_TRUE(Cell(p)->GetCell()->isGray());
    EXPECT_FALSE(Mark(p)) << "no fitting piece in the bag";
    // Other code finds a cell by its seal slot, so the lookup has to lead to the same node that
    // the cell draws. A slot past the last position gives null.
    EXPECT_EQ(view().GetWearWidget(WearType::HeJiEquip, HeJiData::SlotOf(p)), Cell(p)->GetCell());
  }
  EXPECT_EQ(view().GetWearWidget(WearType::HeJiEquip, EquipGuanWeiTypeIndex::itHeJiPos8 + 1), nullptr);
}

TEST_F(HeJiTest, WornPiecesTheFirstSuitCompleteAndTheSealChangeRedraw) {
  std::map<int, int32_t> four;
  for (int p = 1; p <= 4; ++p) four[p] = Piece(1, p);
  Wear(four);
  ASSERT_TRUE(Open());
  EXPECT_EQ(LabelOf(W("lbl_heji_suit_num")), "(4/8)");
  ASSERT_NE(Cell(1), nullptr);
  EXPECT_EQ(ImageOf(Cell(1)->GetCell()), ResPath::GetItem(Piece(1, 1)));
  EXPECT_FALSE(Cell(1)->GetCell()->isGray());
  EXPECT_EQ(Cell(1)->GetGradeNumber()->GetText(), "1");
  EXPECT_FALSE(Cell(5)->GetGradeNumber()->GetView()->isVisible());
  // The other four, one message each: the slots and the art follow.
  for (int p = 5; p <= 8; ++p) WearOne(p, Piece(1, p));
  EXPECT_EQ(LabelOf(W("lbl_heji_suit_num")), "(8/8)");
  EXPECT_EQ(ImageOf(Cell(8)->GetCell()), ResPath::GetItem(Piece(1, 8)));
  // With the eighth piece the first suit is complete, so the art now comes from the row of grade
  // 1, {864, 2}. With fewer pieces it would stay at fu_wen_suit1.
  EXPECT_EQ(ImageOf(W("img_heji_suit_art")), ResPath::GetHeJi("fu_wen_suit2"));
  // The effect is played by the play button (or the next load) with the grade's row.
  view().ShowHeJiSkillEffect();
  EXPECT_NE(view().heji_.effect.as<AnimateSprite>()->GetAnimName().find("864"), std::string::npos);
  // A grade without a row: no effect, the default art, one line.
  Config.ShowFuWenEffectBySuitLv = {};
  ClearLog();
  view().ShowHeJiSkillEffect();
  view().FlushRightUpArtImg();
  view().ShowHeJiSkillEffect();
  EXPECT_EQ(EffectShown(), 0);
  EXPECT_EQ(ImageOf(W("img_heji_suit_art")), ResPath::GetHeJi("fu_wen_suit1"));
  // Three draws in a row miss the table row, and together they may log one line at most.
  EXPECT_LE(logging::CapturedCount("ShowFuWenEffectBySuitLv"), 1u);
}

TEST_F(HeJiTest, ThePlusMarkFollowsTheFittingPiecesInTheBag) {
  Wear({{1, Piece(1, 1)}});
  // Given before the window opens, so this mark can only come from the check made at load, not
  // from a bag notice.
  const int64_t five = Give(Piece(1, 5));
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Mark(5)) << "a fitting piece at the load";
  EXPECT_FALSE(Mark(6));
  EXPECT_EQ(Cell(5)->GetWearEquipList().size(), 1u);
  // A piece of another position changes nothing on slot 5, even once its piece is gone.
  items_->DeleteOneItem(five);
  Cell(5)->CheckCanWearShow(Piece(1, 7));
  EXPECT_TRUE(Mark(5));
  // The id only selects the slot by its position. Slot 5 then searches the bag, finds nothing
  // since its piece was deleted, and hides the mark, although the id passed in would fit.
  Cell(5)->CheckCanWearShow(Piece(2, 5));  // a piece of another suit for the same position fits
  EXPECT_FALSE(Mark(5));
  // Through the bag notice: the "add" flush of the new piece.
  Give(Piece(2, 6));
  // The flush that follows a bag change is drawn in a later frame, so the mark cannot be checked
  // right after Give.
  RunFrames(3);
  EXPECT_TRUE(Mark(6));
  EXPECT_FALSE(Mark(5));
  EXPECT_FALSE(Mark(7));
  // A worn slot never shows the mark, even with a fitting piece in the bag.
  Give(Piece(3, 1));
  RunFrames(3);
  EXPECT_FALSE(Mark(1));
  Cell(1)->CheckCanWearShow(std::nullopt);
  EXPECT_FALSE(Mark(1));
  // An "add" without an item id checks every slot against the bag.
  view().OnFlushHeJiView({{"add", ViewValue::Map({{"other", 1}})}});
  EXPECT_TRUE(Mark(6));
  EXPECT_FALSE(Mark(1));
}

TEST_F(HeJiTest, ASlotClickGoesToTheTipTheChooserOrTheRoad) {
  Wear({{2, Piece(1, 2)}});
  Give(Piece(1, 3));
  ASSERT_TRUE(Open());
  // Taken as a baseline, so the last check can prove that neither the chooser nor the road opened
  // a tip.
  const int tips_before = ItemTipService::Instance->GetOpenCount();
  // A worn piece: its tip from the seal slots, with its position + 1.
  static_cast<Widget*>(Cell(2)->GetView())->simulateClick();
  RunFrames(1);
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), tips_before + 1);
  EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), EquipTip::FROM_SI_SHENG);
  EXPECT_EQ(ItemTipService::Instance->GetLastItem()["item_id"].AsInt(), Piece(1, 2));
  // An empty slot with a fitting piece: the choose popup with it.
  static_cast<Widget*>(Cell(3)->GetView())->simulateClick();
  RunFrames(3);
  ASSERT_FALSE(choose_->flushes.empty());
  // The popup receives its candidates under the flush key "all", as a vector of item records at
  // index 1. Asking for another type here would fail the null check below.
  const auto* list = choose_->flushes.back().first.at("all")[int64_t{1}].AsObject<std::vector<ItemRecord>>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ(list->front().item_id, Piece(1, 3));
  // An empty slot with nothing to wear: the acquisition routes of the HJ road at its position.
  static_cast<Widget*>(Cell(4)->GetView())->simulateClick();
  RunFrames(3);
  CommonRoadView* road = other_->GetCommonRoadView();
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(road->dataType, kRoad);
  EXPECT_EQ(road->showItemIndex, 4);
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), tips_before + 1);
}

TEST_F(HeJiTest, TheAutomaticUseSwitchIsSavedAtEachToggleAndWrittenBackAtLoad) {
  // Saved off before the window loads.
  setting_ctrl_->ChangeAutoSkillSetting({{SkillData::HeJiSkillClientIndex, false}});
  // Taken after the setting was changed, so a request caused by that change is not counted.
  const size_t sent = HotKeySends();
  ASSERT_TRUE(Open());
  EXPECT_FALSE(Shown("img_heji_tick"));
  EXPECT_TRUE(Shown("img_heji_untick"));
  EXPECT_EQ(HotKeySends(), sent) << "the load writes the same value back";
  static_cast<Widget*>(W("layout_heji_auto"))->simulateClick();
  EXPECT_TRUE(Shown("img_heji_tick"));
  EXPECT_TRUE(setting_ctrl_->GetAutoSkillSetting(SkillData::HeJiSkillClientIndex));
  // The second toggle calls the handler directly, the first went through the click. Each sends one
  // request, which gives sent + 2 below, and the load adds none.
  view().OnToggleHeJiSkill();
  EXPECT_FALSE(Shown("img_heji_tick"));
  EXPECT_FALSE(setting_ctrl_->GetAutoSkillSetting(SkillData::HeJiSkillClientIndex));
  EXPECT_EQ(HotKeySends(), sent + 2);
}

TEST_F(HeJiTest, TheSkillGreyedUntilLearnedAndItsTopLevel) {
  ASSERT_TRUE(Open());
  // Not learned: level 1's text, every colour grey, the not-active line and both dividers.
  EXPECT_EQ(RichOf(W("rich_heji_cur_desc")), "造成300%伤害");
  // The percentage has a colour of its own in the config, so this holds only if the grey replaces
  // that colour too.
  EXPECT_TRUE(AllIn(W("rich_heji_cur_desc"), COLOR3B.GRAY));
  EXPECT_TRUE(Shown("lbl_heji_not_active"));
  EXPECT_TRUE(Shown("img_heji_line_1"));
  EXPECT_FALSE(Shown("img_heji_max_level"));
  EXPECT_FALSE(Shown("lbl_heji_next_title"));
  EXPECT_EQ(RichOf(W("rich_heji_next_desc")), "");
  EXPECT_EQ(ImageOf(W("img_heji_skill_icon")), ResPath::GetFBigSkillIcon(std::to_string(kJointSkill)));
  // Learned at the top level: the skill message's store fires the upgrade and the tab follows.
  SkillData::Instance->SetSkill({kJointSkill, 2, 0});
  RunFrames(3);
  EXPECT_EQ(RichOf(W("rich_heji_cur_desc")), "造成350%伤害");
  EXPECT_FALSE(AllIn(W("rich_heji_cur_desc"), COLOR3B.GRAY)) << "its own colours";
  EXPECT_FALSE(Shown("lbl_heji_not_active"));
  EXPECT_TRUE(Shown("img_heji_max_level"));
  EXPECT_FALSE(Shown("img_heji_line_1"));
  EXPECT_FALSE(Shown("img_heji_line_2"));
}

TEST_F(HeJiTest, UpgradeSkillFiresForANewLevelOnly) {
  int fired = 0;
  ScopedEvent on(GlobalEventSystem::Bind(OtherEventType::UPGRADE_SKILL, [&] { ++fired; }));
  // Storing the whole list fires nothing, even though the skill is new to the model. It also sets
  // level 1 as the starting point for the calls below.
  SkillData::Instance->SetSkillList({{kJointSkill, 1, 0}});
  EXPECT_EQ(fired, 0) << "the whole list";
  // The level stays 1 and only the third field changes, so this is no upgrade.
  SkillData::Instance->SetSkill({kJointSkill, 1, 5});
  EXPECT_EQ(fired, 0) << "a cooldown change";
  SkillData::Instance->SetSkill({kJointSkill, 2, 5});
  SkillData::Instance->SetSkill({101, 1, 0});
  // One for the step from level 1 to 2, and one for skill 101, which was not known before and has
  // no config.
  EXPECT_EQ(fired, 2);
  EXPECT_TRUE(SkillData::Instance->IsSkillMaxLevel(kJointSkill));
  EXPECT_FALSE(SkillData::Instance->IsSkillMaxLevel(101)) << "no config";
}

TEST_F(HeJiTest, TheFourFlushKeysAreRoutedAndOtherKeysDrawNothing) {
  ASSERT_TRUE(Open());
  // The models change quietly; only the key that names a part redraws it.
  std::vector<int32_t> list(EquipGuanWeiTypeIndex::itHeJiPos8 + 1, 0);
  for (int p = 1; p <= 8; ++p) list[static_cast<size_t>(HeJiData::SlotOf(p))] = Piece(1, p);
  // Writes to the model directly instead of injecting the message, so no change event can redraw
  // the tab and hide a wrongly routed key.
  guan_wei_->data->storeGuanYinZb(SCAllItemEquipList{list});
  SkillData::Instance->SetSkillList({{kJointSkill, 1, 0}});
  // Neither key names a part of this tab. The labels must keep showing the old state, 0 of 8,
  // although the model already holds eight pieces.
  ViewManager::Instance->FlushView(ViewName::Mars, TabIndex::mars_heji, "all");
  ViewManager::Instance->FlushView(ViewName::Mars, TabIndex::mars_heji, "remind");
  RunFrames(3);
  EXPECT_EQ(LabelOf(W("lbl_heji_suit_num")), "(0/8)");
  EXPECT_TRUE(Shown("lbl_heji_not_active"));
  EXPECT_EQ(ImageOf(W("img_heji_suit_art")), ResPath::GetHeJi("fu_wen_suit1"));
  // Showing the tab again does not redraw it either.
  ViewManager::Instance->Open(ViewName::Mars, TabIndex::mars_main);
  RunFrames(3);
  ViewManager::Instance->Open(ViewName::Mars, TabIndex::mars_heji);
  RunFrames(3);
  EXPECT_EQ(LabelOf(W("lbl_heji_suit_num")), "(0/8)");
  // Redraws the art alone: it reads the eight pieces from the model and switches to fu_wen_suit2,
  // while the count next to it still says 0 of 8.
  ViewManager::Instance->FlushView(ViewName::Mars, TabIndex::mars_heji, "rightUp");
  RunFrames(3);
  EXPECT_EQ(ImageOf(W("img_heji_suit_art")), ResPath::GetHeJi("fu_wen_suit2"));
  EXPECT_EQ(LabelOf(W("lbl_heji_suit_num")), "(0/8)");
  ViewManager::Instance->FlushView(ViewName::Mars, TabIndex::mars_heji, "cell");
  RunFrames(3);
  EXPECT_EQ(LabelOf(W("lbl_heji_suit_num")), "(8/8)");
  // The skill has been in the model since the start of the test, but its part waits for its own
  // key.
  EXPECT_TRUE(Shown("lbl_heji_not_active"));
  ViewManager::Instance->FlushView(ViewName::Mars, TabIndex::mars_heji, "skill");
  RunFrames(3);
  EXPECT_FALSE(Shown("lbl_heji_not_active"));
}

TEST_F(HeJiTest, ThePlayButtonRestsASecondAndNotAfterARelease) {
  ASSERT_TRUE(Open());
  Advance(1.1);
  ASSERT_TRUE(Shown("btn_heji_play"));
  static_cast<Widget*>(W("btn_heji_play"))->simulateClick();
  EXPECT_FALSE(Shown("btn_heji_play"));
  // The two steps lie on either side of the one-second rest: still hidden at 0.9, back at 1.1.
  Advance(0.9);
  EXPECT_FALSE(Shown("btn_heji_play"));
  Advance(0.2);
  EXPECT_TRUE(Shown("btn_heji_play"));
  // Starts a second rest that is still running when the window is released. The release has to
  // cancel it, or the timer would later reach for a button that no longer exists.
  static_cast<Widget*>(W("btn_heji_play"))->simulateClick();
  view().Close();
  view().Release();  // before the second has passed
  RunFrames(2);
  EXPECT_FALSE(view().heji_.play_btn_timer.pending());
  EXPECT_TRUE(view().heji_.cells.empty());
  EXPECT_FALSE(view().heji_.suit_list);
  Advance(1.5);  // nothing left to show
  // The next load builds the tab again.
  ASSERT_TRUE(Open());
  // Exactly eight, so the new load does not add to cells left from the first one.
  EXPECT_EQ(view().heji_.cells.size(), 8u);
}

TEST_F(HeJiTest, TierLinesCarryTheirMarksAndTheirColours) {
  ASSERT_TRUE(Open());
  struct Case {
    int pieces;
    std::vector<bool> lit;  // by line
  };
  // Tiers: lines 1-2 need 2 pieces, line 3 needs 4, line 4 needs 8.
  for (const Case& c : std::vector<Case>{{1, {false, false, false, false}},
                                         {2, {true, true, false, false}},
                                         {4, {true, true, true, false}},
                                         {8, {true, true, true, true}}}) {
    SCOPED_TRACE(c.pieces);
    std::map<int, int32_t> worn;
    for (int p = 1; p <= c.pieces; ++p) worn[p] = Piece(1, p);
    Wear(worn);  // a whole list is quiet: the tab redraws by its "cell" step
    view().UpdateHeJiCell();
    SuitListRender* row = ShownRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetActiveNum(), c.pieces);
    ASSERT_EQ(row->GetAttrList()->GetCount(), 4);
    for (int i = 1; i <= 4; ++i) {
      SCOPED_TRACE(i);
      auto* line = dynamic_cast<AttrRender*>(row->GetAttrList()->GetItemAt(i));
      ASSERT_NE(line, nullptr);
      // List items count from 1 and the lit vector from 0, hence i - 1.
      EXPECT_TRUE(AllIn(line->GetText(), c.lit[static_cast<size_t>(i - 1)] ? COLOR3B.COLOR_FF5809 : COLOR3B.GRAY));
    }
    // The first line of a tier carries the grade; a further line only its attribute.
    const std::string first = RichOf(dynamic_cast<AttrRender*>(row->GetAttrList()->GetItemAt(1))->GetText());
    const std::string second = RichOf(dynamic_cast<AttrRender*>(row->GetAttrList()->GetItemAt(2))->GetText());
    EXPECT_EQ(first, Language::Instance->Format("CommonSuitTips", "HejiSuit", 1, RoleAttrFormat::AttrName(5), "100"));
    EXPECT_EQ(second, Language::Instance->Format("CommonSuitTips", "HejiSuitLine", RoleAttrFormat::AttrName(21), "10"));
    // Four lines whatever is worn: unlit tiers are greyed, not left out, so the height is the same
    // in each round.
    EXPECT_EQ(row->GetContentSize().height, 4 * SuitListRender::DefAttrH + 5 + SuitListRender::DefUpH);
  }
  // The piece names: the worn ones lit.
  const std::vector<std::string> names =
      Language::Instance->ListAt({"CommonSuitTips", "TypeName", RoleRuleTipsView::HeJiSuit});
  ASSERT_EQ(names.size(), 8u);
  // The row comes from the last round, in which all eight pieces were worn; names[7] is the name
  // for position 8.
  EXPECT_NE(RichOf(ShownRow()->GetPieceText()).find(names[7]), std::string::npos);
}

TEST_F(HeJiTest, BadRecordsDrawEmptyAndSayItOnce) {
  // Cleared before the record arrives, so the count below covers storing it, the load and the
  // extra redraw, which together may give one line.
  ClearLog();
  Wear({{1, 987654}});  // an id without a config
  ASSERT_TRUE(Open());
  EXPECT_EQ(ImageOf(Cell(1)->GetCell()), ResPath::GetHeJi("equip_icon_01"));
  EXPECT_TRUE(Cell(1)->GetCell()->isGray());
  view().UpdateHeJiCell();
  EXPECT_EQ(logging::CapturedCount("987654"), 1u) << "the item model's one line";
  // A click on it leads to the routes, as an empty slot does.
  static_cast<Widget*>(Cell(1)->GetView())->simulateClick();
  RunFrames(3);
  EXPECT_EQ(other_->GetCommonRoadView()->showItemIndex, 1);
}

TEST_F(HeJiTest, TheControllerUndoesItsBindingsWhenItGoes) {
  // The bag and the event system may hold entries of other owners, so the checks compare against
  // these counts instead of zero.
  const size_t callbacks = items_->DataChangeCallbackCount();
  const size_t bound = GlobalEventSystem::Instance->BoundCount(&OtherEventType::ITEM_EQUIP_CHANGE);
  he_ji_.reset();
  EXPECT_EQ(items_->DataChangeCallbackCount(), callbacks - 1);
  // The controller holds two bindings to this event besides its one bag callback, and all of them
  // must go with it, or a later event would call into a destroyed object.
  EXPECT_EQ(GlobalEventSystem::Instance->BoundCount(&OtherEventType::ITEM_EQUIP_CHANGE), bound - 2);
  EXPECT_EQ(HeJiData::Instance, nullptr);
  EXPECT_EQ(HeJiCtrl::Instance, nullptr);
}

}  // namespace
