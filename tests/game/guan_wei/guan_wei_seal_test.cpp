// The official post window's seal tab on the headless stage with the real controller, model and
// window over the host's small tables: a locked group, the slots with fitting, missing and
// out-of-range seals, the suit icons and detail layer, the fight buttons and the slot clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guan_wei_host.h"
#include "game/bag/bag_views.h"
#include "game/common/equip_tip.h"
#include "game/common_road/common_road_view.h"
#include "game/guan_wei/guan_wei_seal_rows.h"
#include "game/other/other_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equip_set_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"

namespace {

// A null node counts as hidden, so a false result does not prove that the widget exists.
bool SealShown(const Node* n) { return n && n->isVisible(); }

// Reads either kind of text node: a Label's string, or a RichText's elements joined in order. A
// null node or one of another type fails both casts and gives an empty string.
std::string SealTextOf(Node* n) {
  if (auto* l = dynamic_cast<Label*>(n)) return l->getString();
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}

class SealTab : public GuanWeiHost {
 protected:
  // Takes over the tip service's opener so that a tip request lands in tips_ as (item id, origin);
  // a value that holds no ItemRecord is noted with id 0. bag_ keeps its log in log_, which must
  // therefore stay declared before it.
  SealTab() : bag_(ViewName::Bag, log_) {
    ItemTipService::Instance->SetOpener([this](const ViewValue& item, int from, const ViewValue&, bool) {
      const ItemRecord* r = item.AsObject<ItemRecord>();
      tips_.emplace_back(r ? r->item_id : 0, from);
    });
  }
  // The opener captures this, so it is removed here, while tips_ still exists.
  ~SealTab() override { ItemTipService::Instance->SetOpener(nullptr); }

  // The level arrives as a server message through the sink, so the controller's own handler is
  // exercised. Inject also runs two steps before it returns.
  void Level(int level) {
    SCGuanWeiInfo m;
    m.level = level;
    Inject(m);
  }
  // Bit 0 stands for group 1: 0b1 sets that group fighting, while 0b110 sets two others and leaves
  // it out.
  void Fight(uint32_t flags) {
    SCIsFightAndNum m;
    m.isFightFlag = flags;
    Inject(m);
  }
  // The ASSERTs leave this helper only; after a failure here the calling test still runs on. The
  // two extra steps come after the tab has loaded, before a test reads or taps it.
  void OpenSeal() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::GuanWeiView, TabIndex::guan_yin_view));
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::guan_yin_view); }, 5));
    Step(0);
    Step(0);
  }
  Node* W(const std::string& name) { return view().GyWidget(name); }
  BaseCell* Cell(int i) { return view().GetSealCell(i); }
  // Gives null when the cell, its view or the mark is absent, which SealShown then reads as
  // hidden.
  Node* AddMark(int i) {
    Layout* v = Cell(i) ? Cell(i)->GetView() : nullptr;
    return v ? v->getChildByName("btn_add") : nullptr;
  }
  static std::string LastHint() {
    const auto& h = SystemHint::Instance->GetHistory();
    return h.empty() ? "" : h.back().second;
  }
  // The five seals of group 1 at stage 1: slot 35's and SealFor(36..39).
  static std::vector<std::pair<int, int>> FullGroup() {
    // Slot 35 has its own constant; the other four ids come from SealFor, for example 9440 + 36 =
    // 9476 for slot 36.
    std::vector<std::pair<int, int>> out = {{35, kSeal1}};
    for (int slot = 36; slot <= 39; ++slot) out.emplace_back(slot, SealFor(slot));
    return out;
  }
  guan_wei::GuanYinTaoSuitRender* SuitIcon(int i) {
    // Rows count from 1. The result is null without a list, or when the row is not a suit icon.
    ListView* l = view().GetSealTab().suit_list.get();
    return l ? dynamic_cast<guan_wei::GuanYinTaoSuitRender*>(l->GetItemAt(i)) : nullptr;
  }

  std::vector<FlushEntry> log_;
  RecordingView bag_;
  std::vector<std::pair<int, int>> tips_;  // item, origin
};

TEST_F(SealTab, BelowGroupOnesLevelOnlyTheHintShows) {
  // All five seals are worn, so the empty cell, power and suit list below come from the locked
  // group and not from missing seals.
  WholeList(FullGroup());
  Level(0);
  OpenSeal();
  // The number in the hint is the level that opens group 1, not the player's level 0.
  EXPECT_EQ(LastHint(), FormatText(Language::Instance->Text("GuanWei", "GuanWeiLv"), 1)) << "at once";
  ASSERT_TRUE(Cell(1));
  EXPECT_EQ(Cell(1)->GetCellItem().item_id, 0) << "nothing drawn";
  EXPECT_EQ(view().GetSealTab().power->GetText(), "");
  EXPECT_EQ(view().GetSealTab().suit_list->GetCount(), 0);
}

TEST_F(SealTab, SlotsPowerAttributesAndSuitByTheFittingSeals) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> worn;
    int fitting;
    bool suit_active;
  };
  std::vector<std::pair<int, int>> four = FullGroup();
  // Dropping the last entry takes off slot 39's seal and leaves slots 35 to 38.
  four.pop_back();
  std::vector<std::pair<int, int>> out_of_range = four;
  // Slot 35 accepts stages 1 to 2 and kSealOut is stage 3. Built from the list of four, this case
  // wears four seals of which three fit.
  out_of_range[0] = {35, kSealOut};
  const Case cases[] = {
      {"five fitting seals: the suit in colour", FullGroup(), 5, true},
      {"four: grey with the not-active text", four, 4, false},
      {"slot 35's seal out of its stages counts as empty", out_of_range, 3, false},
  };
  Level(1);
  for (const Case& c : cases) {
    WholeList(c.worn);
    OpenSeal();
    // The count of fitting seals is checked on the controller first, then again below by counting
    // the filled cells.
    EXPECT_EQ(ctrl().isJihuo, c.fitting) << c.what;
    int filled = 0;
    for (int i = 1; i <= 5; ++i) {
      const bool has = Cell(i)->GetCellItem().item_id != 0;
      filled += has;
      // The add mark and the stage text belong to empty cells, so both must be the opposite of a
      // drawn item.
      EXPECT_EQ(SealShown(AddMark(i)), !has) << c.what << " cell " << i;
      EXPECT_EQ(SealShown(W("text_slot" + std::to_string(i))), !has) << c.what << " cell " << i;
    }
    EXPECT_EQ(filled, c.fitting) << c.what;
    // Each stage-1 seal gives 10 attack, worth 1.5 a point.
    EXPECT_EQ(view().GetSealTab().power->GetText(), std::to_string(c.fitting * 15)) << c.what;
    // One row whatever the number of seals: they all give attack, which is summed and not listed
    // per seal.
    ASSERT_EQ(view().GetSealTab().attr_list->GetCount(), 1) << c.what;
    ASSERT_TRUE(SuitIcon(1)) << c.what;
    auto* icon = dynamic_cast<ImageView*>(SuitIcon(1)->GetView()->getChildByName("img_suit_icon"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->isGray(), !c.suit_active) << c.what;
    Node* text = SuitIcon(1)->GetView()->getChildByName("rich_suit_jihuo");
    // An active suit's text is a single space, not an empty string.
    EXPECT_EQ(SealTextOf(text), c.suit_active ? " " : Language::Instance->Text("GuanWei", "jihuo")) << c.what;
    Close();
  }
  // The last case leaves slot 35 without a fitting seal, so cell 1 shows its stage text. It can
  // still be read after Close because the window's nodes are released only after a delay.
  EXPECT_EQ(SealTextOf(W("text_slot1")), "1阶");
}

TEST_F(SealTab, FightAndStopSendTheFlagTheServerJudgesTheCount) {
  struct Case {
    const char* what;
    uint32_t flags;
    int sent;
    const char* count;
  };
  // The count is the number of set flags over the limit of 2: 0b1 gives 1/2 and 0b110 gives 2/2.
  const Case cases[] = {
      {"group 1 fights: stop sends 0", 0b1, 0, "1/2"},
      {"the most already fight: fight still sends 1", 0b110, 1, "2/2"},
  };
  Level(3);
  WholeList(FullGroup());
  for (const Case& c : cases) {
    Fight(c.flags);
    OpenSeal();
    // The window opens on group 1, so bit 0 alone decides which of the two buttons shows.
    const bool fighting = c.flags & 1;
    EXPECT_EQ(SealShown(W("btn_cancel_fight")), fighting) << c.what;
    EXPECT_EQ(SealShown(W("btn_fight")), !fighting) << c.what;
    EXPECT_EQ(SealTextOf(W("text_fight_num")), c.count) << c.what;
    // Clears what was sent up to here, so the single message expected below can only come from the
    // tap.
    ClearSent();
    TapNode(W(fighting ? "btn_cancel_fight" : "btn_fight"));
    const auto sent = Sent<CSEquipFight>();
    ASSERT_EQ(sent.size(), 1u) << c.what;
    EXPECT_EQ(sent[0].index, 1);
    // With 2/2 already fighting, the client still asks for 1 and does not hold the request back.
    EXPECT_EQ(sent[0].isFight, c.sent) << c.what;
    Close();
  }
  OpenSeal();
  ClearSent();
  // Taking off the whole group is one message with the group's index, not one per slot.
  TapNode(W("btn_all_takeoff"));
  ASSERT_EQ(Sent<CSTakeOffAllEquip>().size(), 1u);
  EXPECT_EQ(Sent<CSTakeOffAllEquip>()[0].index, 1);
}

TEST_F(SealTab, SlotClicksOpenTheTipTheBagOrTheItemSource) {
  OtherCtrl other;
  Level(1);
  // Sets up three kinds of cell: slot 35 is empty with a seal for it in the bag, slot 36 is
  // filled, and slot 37 is empty with nothing to put on.
  WholeList({{36, SealFor(36)}});
  SetBag({{kSeal2, 1}});  // a seal for the empty slot 35
  OpenSeal();
  // dots counts from 0 and the cells from 1, so dots[0] belongs to cell 1 and dots[2] to cell 3.
  EXPECT_TRUE(view().GetSealTab().dots[0]) << "the better seal's dot on the empty slot";
  EXPECT_FALSE(view().GetSealTab().dots[2]);
  view().SelectGuanYinEquipCellHandler(1);
  EXPECT_TRUE(bag_.open) << "an empty slot with a better seal: the bag";
  view().SelectGuanYinEquipCellHandler(2);
  ASSERT_EQ(tips_.size(), 1u);
  EXPECT_EQ(tips_[0], std::make_pair(SealFor(36), static_cast<int>(EquipTip::FROM_GUANYIN)));
  // The first click left this flag set; without the reset the check after the third click would
  // fail.
  bag_.open = false;
  view().SelectGuanYinEquipCellHandler(3);
  EXPECT_FALSE(bag_.open);
  CommonRoadView* road = other.GetCommonRoadView();
  ASSERT_TRUE(road);
  // Cell 3 is slot 35 + 3 - 1 = 37, the key of the road configuration.
  EXPECT_EQ(road->dataType, Language::Instance->IntAt({"GuanWei", "RoadConfig", 37}));
  EXPECT_EQ(road->showItemIndex, 3) << "slot 37 is the third seal slot";
}

TEST_F(SealTab, ALockedRowOnlyHintsAndTheSuitLayerToggles) {
  Level(1);
  WholeList(FullGroup());
  OpenSeal();
  // Level 1 opens group 1 only, yet the group that needs level 3 is listed as well and can be
  // clicked.
  ASSERT_EQ(view().GetSealTab().group_list->GetCount(), 2);
  view().GetSealTab().group_list->SelectIndex(2);
  EXPECT_EQ(LastHint(), FormatText(Language::Instance->Text("GuanWei", "GuanWeiLv"), 3));
  EXPECT_EQ(view().GetCurGroup(), 1) << "the panels keep group 1";
  EXPECT_EQ(Cell(1)->GetCellItem().item_id, kSeal1);

  // The scroll buttons move the list, not the choice.
  TapNode(W("btn_down"));
  TapNode(W("btn_top"));
  EXPECT_EQ(view().GetCurGroup(), 1);

  EXPECT_FALSE(SealShown(W("layout_suit")));
  // Choosing a suit icon opens the detail layer, and OnClickSuitVisible below hides it again.
  view().GetSealTab().suit_list->SelectIndex(1);
  EXPECT_TRUE(SealShown(W("layout_suit")));
  EXPECT_EQ(view().GetSealTab().suit_detail_list->GetCount(), 1);
  view().OnClickSuitVisible();
  EXPECT_FALSE(SealShown(W("layout_suit")));
  view().OpenTips();
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Language::Instance->Text("GuanWei", "TipsTitle"));
}

}  // namespace
