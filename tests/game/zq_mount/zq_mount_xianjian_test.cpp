// The current mount window's sword tab over the shipped sword table: the grade shown by the worn
// count, the slot cells and their line, the box's tick and its request, an empty slot's road to
// its pieces, the reopening and the records out of range.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/core/module_registry.h"
#include "config/server/server_tables.h"
#include "config/server/xianjian_table.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_road/common_road_view.h"
#include "game/other/other_ctrl.h"
#include "game/xianjian/xianjian_ctrl.h"
#include "game/xianjian/xianjian_data.h"
#include "game/zq_mount/zq_mount_renders.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equip_set_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "zq_mount_host.h"

namespace {

using namespace zq_mount_test;
// The fixture's record maker, not the HUD host's recording part.
using zq_mount_test::Rec;

// ---------------------------------------------------------------------------------- sword tab

// The shipped sword table: three grades (rides 10, 11, 12), grade 1 needs 8 pieces for its whole
// suit's attributes, grade 2 names no count (4), grade 3 has no piece record for slot 8.
class ZQMountXianjianTest : public ZQMountCtrlTest {
 protected:
  ZQMountXianjianTest() {
    tables_.registry().Require(ServerModule(server_path::kXianJianConfig));
    other_.reset();  // the item source feature brings its own
    road_ = std::make_unique<OtherCtrl>();
    SetOpenDay(5);
    xianjian_ = std::make_unique<XianjianCtrl>();
    if (!DescTipService::Instance) tips_ = std::make_unique<DescTipService>();
    ItemRowTable items = StdItems ? *StdItems : ItemRowTable{};
    for (int id = 3451; id <= 3474; ++id) items[id] = Item(id, "仙剑");
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
  }
  ~ZQMountXianjianTest() override {
    tips_.reset();
    xianjian_.reset();
    road_.reset();
    XianJianConfig.reset();
  }
  static int Piece(int grade, int slot) { return 3451 + (grade - 1) * 8 + slot - 1; }
  // The worn set: per grade the slots worn.
  void Wear(std::map<int, std::vector<int>> by_grade) {
    SCXianjianEquipInfo msg;
    for (const auto& [grade, slots] : by_grade)
      for (int slot : slots) msg.tEquipList.push_back(XianjianEquipRecord{grade, slot, Piece(grade, slot)});
    Inject(msg);
    RunFrames(2);
  }
  void Arrow(int direction) {
    view().OnClickSuit(direction);
    RunFrames(2);
  }
  bool Grey(const std::string& name) { return W(name) && W(name)->isGray(); }
  bool Touchable(const std::string& name) {
    auto* w = dynamic_cast<Widget*>(W(name));
    return w && w->isTouchEnabled();
  }
  std::vector<std::string> AttrTypes() {
    std::vector<std::string> out;
    ListView* list = view().GetSuitAttrList();
    for (int i = 1; list && i <= list->GetCount(); ++i)
      if (BaseRender* row = list->GetItemAt(i))
        if (auto* l = dynamic_cast<Label*>(row->node_t_list["label_type"].get())) out.push_back(l->getString());
    return out;
  }
  std::vector<bool> SkillIconsGrey() {
    std::vector<bool> out;
    ListView* list = view().GetSkillList();
    for (int i = 1; list && i <= list->GetCount(); ++i)
      if (BaseRender* row = list->GetItemAt(i)) out.push_back(row->node_t_list["skill_icon"]->isGray());
    return out;
  }
  // The plain text of a rich text, a line break as "\n".
  static std::string Plain(Node* n) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const auto& e : r->getElements()) out += e.type == RichElement::Type::NewLine ? "\n" : e.text;
    return out;
  }
  // The title's text as the rich text draws it.
  static std::string Title(const char* key, int grade, int worn) {
    auto probe = XUI::CreateRichText(0, 0, 300, 30);
    RichTextUtil::ParseRichText(probe.get(), Language::Instance->Format("Xianjian", key, grade, worn), 18);
    return Plain(probe.get());
  }
  std::unique_ptr<OtherCtrl> road_;
  std::unique_ptr<XianjianCtrl> xianjian_;
  std::unique_ptr<DescTipService> tips_;
};

TEST_F(ZQMountXianjianTest, TheGradeShownByWornCount) {
  ASSERT_TRUE(OpenAt(TabIndex::zq_xianjian));
  EXPECT_EQ(view().GetSuitIndex(), 1);
  ASSERT_NE(view().GetXianjianCell(8), nullptr);
  // Grade 1: the left arrow off, the right one on.
  EXPECT_TRUE(Grey("arrows_left"));
  EXPECT_FALSE(Touchable("arrows_left"));
  EXPECT_FALSE(Grey("arrows_right"));
  EXPECT_TRUE(Touchable("arrows_right"));
  struct Case {
    const char* what;
    int grade;
    std::vector<int> slots;
    bool whole;  // the whole suit's attributes (attr, jieName)
  } cases[] = {
      {"three of grade 2 (no count: 4)", 2, {1, 2, 3}, false},
      {"four of grade 2", 2, {1, 2, 3, 4}, true},
      {"seven of grade 1 (count 8)", 1, {1, 2, 3, 4, 5, 6, 7}, false},
      {"eight of grade 1", 1, {1, 2, 3, 4, 5, 6, 7, 8}, true},
      {"six of grade 3 (count 6)", 3, {1, 2, 3, 4, 5, 6}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Wear({{c.grade, c.slots}});
    while (view().GetSuitIndex() < c.grade) Arrow(2);
    while (view().GetSuitIndex() > c.grade) Arrow(1);
    const int worn = static_cast<int>(c.slots.size());
    const XianJianSuitRow* suit = XianjianData::SuitAttrCfg(c.grade);
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(Plain(W("rich_suit_name")), Title(c.whole ? "jieName" : "jieName2", c.grade, worn));
    EXPECT_EQ(view().GetSuitAttrList()->GetCount(), static_cast<int>((c.whole ? suit->attr : suit->attr2).size()));
    for (const std::string& t : AttrTypes()) EXPECT_TRUE(t.ends_with(":")) << t;
    const bool full = worn == 8;
    EXPECT_EQ(Shown("layout_box"), full);
    EXPECT_EQ(Shown("img_xj_lock"), !full);
    EXPECT_EQ(XianjianData::Instance->getActNum(), worn);
    const std::vector<bool> grey = SkillIconsGrey();
    EXPECT_EQ(grey.size(), suit->activeSkillList.size());
    for (bool g : grey) EXPECT_EQ(g, !full);
    // The right arrow only at the top grade.
    EXPECT_EQ(Grey("arrows_right"), c.grade == 3);
    EXPECT_EQ(Touchable("arrows_right"), c.grade != 3);
    EXPECT_EQ(dynamic_cast<ImageView*>(W("img_jie"))->getTexturePath(),
              ResPath::GetXianjian("img_jie_" + std::to_string(c.grade)));
  }
  // The grade never leaves 1 to maxGrade.
  Arrow(2);
  EXPECT_EQ(view().GetSuitIndex(), 3);
  for (int i = 0; i < 4; ++i) Arrow(1);
  EXPECT_EQ(view().GetSuitIndex(), 1);
}

TEST_F(ZQMountXianjianTest, SlotCellsAndTheirLine) {
  Wear({{1, {1, 2, 5}}});
  ASSERT_TRUE(OpenAt(TabIndex::zq_xianjian));
  for (int slot = 1; slot <= 8; ++slot) {
    SCOPED_TRACE(slot);
    XianjianEquipItem* cell = view().GetXianjianCell(slot);
    ASSERT_NE(cell, nullptr);
    const bool worn = slot == 1 || slot == 2 || slot == 5;
    EXPECT_EQ(cell->IsWorn(), worn);
    EXPECT_EQ(cell->GetCellItem().item_id, worn ? Piece(1, slot) : 0);
    EXPECT_EQ(cell->bg_path(), worn ? ResPath::GetCommon("img_icon_bg2")
                                    : ResPath::GetXianjian("item_bg_p" + std::to_string(slot)));
  }
  // The model's records are the server's: drawing gave the cells copies.
  const XianjianData::SlotPieces pieces = XianjianData::Instance->EquipAry(1);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces.at(5).activeItemId, Piece(1, 5));
  EXPECT_EQ(pieces.at(5).slot, 5);
  // The slot line: worn names green, empty ones grey, a break after the fourth, six spaces after
  // every other.
  auto* post = dynamic_cast<RichText*>(W("rich_suit_post"));
  ASSERT_NE(post, nullptr);
  const std::vector<std::string> names = Language::Instance->List("Xianjian", "eqName");
  ASSERT_EQ(names.size(), 8u);
  std::string want;
  for (int i = 1; i <= 8; ++i) want += names[static_cast<size_t>(i) - 1] + (i == 4 ? "\n" : "      ");
  EXPECT_EQ(Plain(post), want);
  std::map<std::string, Color3B> colour_of;
  for (const auto& e : post->getElements())
    if (e.type == RichElement::Type::Text && e.text.find_first_not_of(' ') != std::string::npos) colour_of[e.text] = e.color;
  const Color3B green = *ParseColor3B("36ff00"), grey = *ParseColor3B("a6a6a6");
  for (int i = 1; i <= 8; ++i) {
    const bool worn = i == 1 || i == 2 || i == 5;
    const Color3B c = colour_of[names[static_cast<size_t>(i) - 1]];
    const Color3B w = worn ? green : grey;
    EXPECT_TRUE(c.r == w.r && c.g == w.g && c.b == w.b) << i;
  }
}

TEST_F(ZQMountXianjianTest, TheBoxTickAndItsRequest) {
  Wear({{1, {1, 2, 3, 4, 5, 6, 7, 8}}});
  ASSERT_TRUE(OpenAt(TabIndex::zq_xianjian));
  ASSERT_TRUE(Shown("layout_box"));
  // The tick follows the role's current mount (grade 1 rides 10), redrawn by the feature.
  const struct {
    int64_t ride;
    bool tick;
  } rides[] = {{0, false}, {10, true}, {11, false}, {10, true}};
  for (const auto& r : rides) {
    SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, r.ride);
    RunFrames(2);
    EXPECT_EQ(Shown("hook_tick"), r.tick) << r.ride;
  }
  sink().ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(W("hook_bg")));
  const auto sent = sink().Sent<CSXianjianEquipOn>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].op_type, 0);
  EXPECT_EQ(sent[0].series, 1);
  // A new worn set redraws the open tab: grade 1 short of a piece hides the box.
  Wear({{1, {1, 2, 3, 4, 5, 6, 7}}});
  EXPECT_FALSE(Shown("layout_box"));
  // The rules text.
  ASSERT_TRUE(XUI::SimulateClick(W("xj_tip")));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Language::Instance->Text("Xianjian", "xjTip_t"));
  EXPECT_EQ(DescTipService::Instance->GetContent(), Language::Instance->Text("Xianjian", "xjTip_d"));
}

TEST_F(ZQMountXianjianTest, AnEmptySlotLeadsToItsPiecesSource) {
  Wear({{2, {1, 2}}});
  ASSERT_TRUE(OpenAt(TabIndex::zq_xianjian));
  Arrow(2);
  const XianJianPieceRow* piece = XianjianData::GetXianJianItemCfgData(2003);
  ASSERT_NE(piece, nullptr);
  ASSERT_TRUE(XUI::SimulateClick(view().GetXianjianCell(3)->GetView()));
  CommonRoadView* road = road_->GetCommonRoadView();
  ASSERT_TRUE(RunUntil([&] { return road->IsOpen(); }, 5));
  EXPECT_EQ(road->dataType, piece->openLoadId);
  EXPECT_EQ(road->showItemIndex, 1);
  EXPECT_EQ(road->showItemId, Piece(2, 3));
  road_->CloseCommonRoadView();
  RunFrames(2);
  // A tap on a worn slot opens neither the source nor the item tip.
  std::unique_ptr<ItemTipService> item_tips;
  if (!ItemTipService::Instance) item_tips = std::make_unique<ItemTipService>();
  const int tips_before = ItemTipService::Instance->GetOpenCount();
  ASSERT_TRUE(view().GetXianjianCell(1)->IsWorn());
  ASSERT_TRUE(XUI::SimulateClick(view().GetXianjianCell(1)->GetView()));
  RunFrames(2);
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), tips_before);
  EXPECT_FALSE(road->IsOpen());
  // A worn slot, and an empty slot without a piece record (grade 3, slot 8), open nothing.
  view().SelectEquipCellHandler(view().GetXianjianCell(1));
  Arrow(2);
  ASSERT_EQ(XianjianData::GetXianJianItemCfgData(3008), nullptr);
  view().SelectEquipCellHandler(view().GetXianjianCell(8));
  RunFrames(2);
  EXPECT_FALSE(road->IsOpen());
}

TEST_F(ZQMountXianjianTest, ReopenedOnGradeOne) {
  ASSERT_TRUE(OpenAt(TabIndex::zq_xianjian));
  Arrow(2);
  Arrow(2);
  ASSERT_EQ(view().GetSuitIndex(), 3);
  view().Close();
  RunFrames(2);
  ASSERT_TRUE(OpenAt(TabIndex::zq_xianjian));
  EXPECT_EQ(view().GetSuitIndex(), 1);
  EXPECT_EQ(dynamic_cast<ImageView*>(W("img_jie"))->getTexturePath(), ResPath::GetXianjian("img_jie_1"));
  EXPECT_TRUE(Grey("arrows_left"));
}

TEST_F(ZQMountXianjianTest, TheGradesMountAndARowWithoutShape) {
  // Ride 11 (grade 2's mount) without a shape keeps what the display showed.
  RideConfigTable rides;
  rides.push_back(RideConfigRow{.id = 10, .name = "a", .shape = 10});
  rides.push_back(RideConfigRow{.id = 11, .name = "b", .shape = std::nullopt});
  rides.push_back(RideConfigRow{.id = 12, .name = "c", .shape = 12});
  RideConfig = std::make_shared<const RideConfigTable>(std::move(rides));
  ASSERT_TRUE(OpenAt(TabIndex::zq_xianjian));
  ModelAnimate* display = view().GetXianjianDisplay();
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->GetModelId(), 10);
  const XianJianSuitRow* one = XianjianData::SuitAttrCfg(1);
  ASSERT_NE(display->GetAnimNode(), nullptr);
  EXPECT_EQ(display->GetAnimNode()->getPositionX(), one->ridePos.x);
  EXPECT_EQ(display->GetAnimNode()->getPositionY(), one->ridePos.y);
  Arrow(2);
  EXPECT_EQ(display->GetModelId(), 10);
  EXPECT_EQ(display->GetAnimNode()->getPositionX(), one->ridePos.x);
  Arrow(2);
  EXPECT_EQ(display->GetModelId(), 12);
}

TEST_F(ZQMountXianjianTest, RecordsOutOfRangeAreLeftOut) {
  logging::StartCapture();
  SCXianjianEquipInfo msg;
  msg.tEquipList = {XianjianEquipRecord{0, 1, Piece(1, 1)}, XianjianEquipRecord{4, 1, 1},
                    XianjianEquipRecord{1, 9, 1}, XianjianEquipRecord{1, 0, 1}, XianjianEquipRecord{1, 2, Piece(1, 2)}};
  Inject(msg);
  RunFrames(2);
  EXPECT_EQ(logging::CapturedCount("SCXianjianEquipInfo: tEquipList record"), 1u);
  logging::StopCapture();
  const XianjianData::SlotPieces one = XianjianData::Instance->EquipAry(1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one.begin()->first, 2);
  EXPECT_TRUE(XianjianData::Instance->EquipAry(0).empty());
  EXPECT_TRUE(XianjianData::Instance->EquipAry(4).empty());
  // Each message is the whole set.
  Inject(SCXianjianEquipInfo{});
  RunFrames(2);
  EXPECT_TRUE(XianjianData::Instance->EquipAry(1).empty());
}

}  // namespace
