// The current mount window's upgrade tab read by widget name: the right panel and its buttons,
// the grid's cells and the attribute rows, and a time limit's countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/server/mount_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/zq_mount/zq_mount_renders.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/view/view_manager.h"
#include "zq_mount_host.h"

namespace {

using namespace zq_mount_test;
// The fixture's record maker, not the HUD host's recording part.
using zq_mount_test::Rec;

// ---------------------------------------------------------------------------------- upgrade tab

class ZQMountUpgradeTest : public ZQMountCtrlTest {
 protected:
  // Opens the upgrade tab on the skin at that shown position.
  void Select(int position) {
    // The position counts from 1: position 1 is skin 21 and position 3 is skin 23. It must be in
    // the model before the flush, because the flush names only the view and the tab and carries no
    // position. The frames run before the caller reads any widget.
    model().SetMagicListIndex(position);
    ViewManager::Instance->FlushView(ViewName::ZQMountView, TabIndex::zq_mount, "all");
    RunFrames(2);
  }
  // Adds up the visible star widgets, so the result tells how many stars show but not which ones.
  int StarsShown() {
    int n = 0;
    for (int i = 1; i <= ZQMountView::kStars; ++i) n += Shown("img_skill_star_" + std::to_string(i));
    return n;
  }
  // A missing button, or a child that is not an image, gives an empty path, so the comparison
  // fails with a readable value instead of a null dereference.
  std::string UseImage() {
    Node* used = W("btn_mount_active_used");
    auto* img = dynamic_cast<ImageView*>(used ? used->getChildByName("btn_img_used") : nullptr);
    return img ? img->getTexturePath() : "";
  }
};

// One open window goes through the cases in turn, so each case sets the worn mount, the riding
// state, the records and the bag again before it looks. It then compares the panel with the row
// and ends with one click and the request that click must send.
TEST_F(ZQMountUpgradeTest, TheRightPanelAndTheButtons) {
  ASSERT_TRUE(OpenAt(TabIndex::zq_mount));
  EXPECT_EQ(sink().Sent<CSMagicMountsInfo>().size(), 1u) << "the tab asks when it is built";
  struct Case {
    const char* what;
    std::vector<MagicMountInfo> records;
    int64_t worn, riding;
    int position;  // of the skin in the shown list (21, 22, 23, 24)
    int64_t bag;   // of the skin's item
    bool active_group, top;
    int stars;
    const char* use_image;
    std::string count_text;
    const char* colour;
    int request;  // 0 upgrade, 1 or 2 ride mode, 3 appearance
  } cases[] = {
      {"not active", {}, 0, 0, 1, 0, false, false, 0, "", "0/1", "FF0000", 0},
      {"top level", {Rec(21, 10)}, 0, 0, 1, 0, true, true, 10, "mount_use_zi", "", "", 3},
      {"level 12 shows ten stars", {Rec(21, 12)}, 0, 0, 1, 0, true, true, 10, "mount_use_zi", "", "", 3},
      {"the current mount riding", {Rec(21, 3)}, 21, 1, 1, 0, true, false, 3, "mount_xiexia", "0/1", "FF0000", 2},
      {"the current mount on foot", {Rec(21, 3)}, 21, 0, 1, 1, true, false, 3, "mount_use_zi", "1/1", "00FF00", 1},
      {"another active skin", {Rec(21, 3), Rec(23, 2)}, 21, 1, 3, 3, true, false, 2, "mount_use_zi", "3/1", "00FF00", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, c.worn);
    RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_RIDE_CLIENT_STATE, c.riding);
    Inject(SCMagicMountsInfo{c.records});
    // Skin and item share an offset: position 3 is skin 23, so its item is 3400 + (23 - 20) =
    // 3403.
    const int id = model().GetMagicIDByIndex(c.position);
    // All four items are emptied first, so that a count given by the case before cannot pay for
    // this one.
    for (int item = 3401; item <= 3404; ++item) Bag(item, 0);
    Bag(3400 + (id - 20), c.bag);
    Select(c.position);
    EXPECT_EQ(view().GetChooseID(), id);
    EXPECT_EQ(Shown("layout_mount_not_active"), !c.active_group);
    EXPECT_EQ(Shown("text_mount_0_lv"), !c.active_group);
    EXPECT_EQ(Shown("layout_mount_active_btn"), c.active_group);
    EXPECT_EQ(Shown("layout_star"), c.active_group);
    // The stars are counted only where their layout shows. Level 12 expects 10, the same as level
    // 10.
    if (c.active_group) {
      EXPECT_EQ(StarsShown(), c.stars);
    }
    // An empty use_image means there is nothing to compare: the group of the use button is hidden
    // for a skin that is not active.
    if (*c.use_image) {
      EXPECT_EQ(UseImage(), ResPath::GetMountRes(c.use_image));
    }
    EXPECT_EQ(Shown("rich_max_mount_level"), c.top);
    EXPECT_EQ(Shown("text_reach_top_mount"), c.top);
    EXPECT_EQ(Shown("rich_mount_consume"), !c.top);
    EXPECT_EQ(Shown("text_comusenumber"), !c.top);
    auto* levelup = dynamic_cast<Button*>(W("btn_mount_levelup"));
    ASSERT_NE(levelup, nullptr);
    // Touch and greying are separate states of the button, so both are checked against the top
    // level.
    EXPECT_EQ(levelup->isTouchEnabled(), !c.top);
    EXPECT_EQ(levelup->isGray(), c.top);
    if (!c.top) {
      EXPECT_EQ(LabelOf("text_comusenumber"), c.count_text);
      auto* l = dynamic_cast<Label*>(W("text_comusenumber"));
      // The first letter picks the expected colour: "FF0000" is red, for a bag short of the cost
      // as in 0/1, and "00FF00" is green, for 1/1 or 3/1. Blue is 0 in both, so red and green are
      // enough to tell them apart.
      const Color4B want = *c.colour == 'F' ? Color4B{255, 0, 0, 255} : Color4B{0, 255, 0, 255};
      EXPECT_EQ(l->getTextColor().r, want.r);
      EXPECT_EQ(l->getTextColor().g, want.g);
    }
    // The lists: the current one empty before activation, the next one empty at the top.
    EXPECT_EQ(view().GetCurAttrList()->GetCount() == 0, !c.active_group);
    EXPECT_EQ(view().GetNextAttrList()->GetCount() == 0, c.top);
    // Drops what opening the tab and the earlier cases sent, so the size of 1 below counts this
    // click alone.
    sink().ClearSent();
    if (c.request == 0) {
      ASSERT_TRUE(XUI::SimulateClick(W("btn_mount_active")));
      ASSERT_EQ(sink().Sent<CSMagicMountsUpgrade>().size(), 1u);
      EXPECT_EQ(sink().Sent<CSMagicMountsUpgrade>()[0].skinid, id);
    } else {
      // One button, two kinds of request: for a skin that is not the worn one it asks for that
      // skin's appearance, for the worn one it asks for a ride mode.
      ASSERT_TRUE(XUI::SimulateClick(W("btn_mount_active_used")));
      if (c.request == 3) {
        ASSERT_EQ(sink().Sent<CSRideMountChangeAppear>().size(), 1u);
        EXPECT_EQ(sink().Sent<CSRideMountChangeAppear>()[0].nRideAppearId, id);
      } else {
        ASSERT_EQ(sink().Sent<CSRideMountReq>().size(), 1u);
        // The case's number doubles as the expected nOpType: riding 1 expects 2, which gets off,
        // and riding 0 expects 1, which gets on.
        EXPECT_EQ(sink().Sent<CSRideMountReq>()[0].nOpType, c.request);
      }
    }
    // The level-up button at the top takes no touch.
    if (c.top) {
      EXPECT_TRUE(sink().Sent<CSMagicMountsUpgrade>().empty());
    }
  }
}

TEST_F(ZQMountUpgradeTest, TheGridCellsAndTheAttributeRows) {
  // The worn mount, the record and the bag are set before the window opens, so the cells must be
  // right from their first drawing, without a later message.
  SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, 23);
  Inject(SCMagicMountsInfo{std::vector<MagicMountInfo>{Rec(23, 2)}});
  Bag(3401, 1);
  ASSERT_TRUE(OpenAt(TabIndex::zq_mount));
  BaseGrid* grid = view().GetMountGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetCellCount(), ZQMountView::kGridCells);
  // Grid cells count from 0, unlike the shown positions and the list rows, which count from 1:
  // cell 2 is position 3.
  auto node = [&](int cell, const char* name) { return grid->GetCell(cell)->node_t_list[name].get(); };
  // Cell 0 is skin 21 (paid, not active), cell 2 skin 23 (worn, active), cell 4 is empty.
  EXPECT_TRUE(node(0, "img_red_mount")->isVisible());
  EXPECT_TRUE(node(0, "img_mount_name")->isGray());
  EXPECT_FALSE(node(0, "img_mount_wear")->isVisible());
  EXPECT_TRUE(node(2, "img_mount_wear")->isVisible());
  EXPECT_FALSE(node(2, "img_mount_name")->isGray());
  EXPECT_EQ(dynamic_cast<ImageView*>(node(2, "img_mount_name"))->getTexturePath(), ResPath::GetItem(3403));
  EXPECT_FALSE(node(4, "img_mount_name")->isVisible());
  EXPECT_NE(grid->GetCell(0)->GetView()->getChildByName("select_effect"), nullptr) << "the first cell is selected";
  // The next list's values carry the level-up colour below the top.
  Select(3);
  ListView* next = view().GetNextAttrList();
  // Skin 23 is at level 2, below the top, so a next level exists. The check also guards the row
  // fetched below.
  ASSERT_GT(next->GetCount(), 0);
  BaseRender* row = next->GetItemAt(1);
  auto* name = dynamic_cast<Label*>(row->node_t_list["lbl_next_attr_name_mount"].get());
  ASSERT_NE(name, nullptr);
  // The separator looked for is the full-width colon, not the ASCII one.
  EXPECT_NE(name->getString().find("："), std::string::npos);
  EXPECT_FALSE(RichOf(row->node_t_list["rich_next_attr_name_mount"].get()).empty());
}

TEST_F(ZQMountUpgradeTest, TheCountdownOfATimeLimit) {
  ASSERT_TRUE(OpenAt(TabIndex::zq_mount));
  // 2 days, 3 hours and 4 minutes left.
  const double left = 2 * kDay + 3 * 3600 + 4 * 60 + 30;
  // The three records cover a limit ahead, a limit passed five seconds ago and no limit given. The
  // 30 spare seconds in the first keep the minutes at 4 while frames run.
  Inject(SCMagicMountsInfo{std::vector<MagicMountInfo>{Rec(21, 1, kNow + left), Rec(23, 1, kNow - 5), Rec(24, 1)}});
  Select(1);
  EXPECT_EQ(RichOf(W("rich_max_mount_time")), Language::Instance->Format("Mounts", "Txt_syTime", 2, 3, 4));
  EXPECT_TRUE(view().IsCountdownRunning());
  // A past limit clears the text at once and runs no timer; one countdown at a time.
  Select(3);
  EXPECT_EQ(RichOf(W("rich_max_mount_time")), "");
  EXPECT_FALSE(view().IsCountdownRunning());
  Select(4);
  EXPECT_EQ(RichOf(W("rich_max_mount_time")), "");
  EXPECT_FALSE(view().IsCountdownRunning());
  // Back to the skin with time left, so that a countdown is running when the window is closed and
  // released; otherwise the last check would prove nothing.
  Select(1);
  EXPECT_TRUE(view().IsCountdownRunning());
  view().Close();
  view().Release();
  EXPECT_FALSE(view().IsCountdownRunning()) << "the release cancels it";
}

}  // namespace
