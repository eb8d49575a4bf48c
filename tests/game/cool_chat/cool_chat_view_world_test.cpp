// The cosmetics window in the whole program against the devserver: the chat window's cosmetics
// button opens it, and wearing a head frame there comes back as the devserver's push, which
// moves the worn mark to that row.
#include <gtest/gtest.h>

#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_view.h"
#include "game/cool_chat/cool_chat_ctrl.h"
#include "game/cool_chat/cool_chat_data.h"
#include "game/cool_chat/cool_chat_renders.h"
#include "game/cool_chat/cool_chat_view.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "support/world/world_fixture.h"

namespace {

// Runs one round trip from button click to server push and back into the list. The fixture's
// static helpers read the window and a row's worn mark, and the test waits after each step with
// RunUntil, first for the model and then for the widgets, since answers arrive some frames later.
class CoolChatViewWorld : public WorldFixture {
 protected:
  static CoolChatView& Win() { return *static_cast<CoolChatView*>(CoolChatCtrl::Instance->GetView()); }
  // A missing list, a cell not yet created or a missing mark all give false, so a false result
  // alone does not prove that the row is drawn.
  static bool WornMark(int row) {
    ListView* list = Win().GetList(CoolChatView::kHeadIcon);
    BaseRender* cell = list ? list->GetItemAt(row) : nullptr;
    if (!cell || !cell->IsCreated()) return false;
    auto it = cell->node_t_list.find("img_active_flag");
    return it != cell->node_t_list.end() && it->second.get() && it->second.get()->isVisible();
  }
};

TEST_F(CoolChatViewWorld, TheChatWindowOpensItAndAWornFrameComesBackFromTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "cool_chat_view_world", .scenario = R"({"dev_accounts":true})"})) << failure();
  ChatCtrl::Instance->Open(ChatViewIndex::All);
  ASSERT_TRUE(RunUntil([] { return ChatCtrl::Instance->GetView()->GetWidget("btn_cool_chat") != nullptr; }));
  ASSERT_TRUE(XUI::SimulateClick(ChatCtrl::Instance->GetView()->GetWidget("btn_cool_chat")));
  ASSERT_TRUE(RunUntil([] { return Win().IsOpen() && Win().GetList(CoolChatView::kHeadIcon) != nullptr; }));
  EXPECT_EQ(Win().GetShowIndex(), CoolChatView::kHeadIcon);
  const int rows = static_cast<int>(CoolChatData::getHeadIconConfig().size());
  ASSERT_GE(rows, 2);
  // Row 2's cell must exist first, or the later check that it has no worn mark would pass without
  // a cell.
  ASSERT_TRUE(RunUntil([] { return Win().GetList(CoolChatView::kHeadIcon)->GetItemAt(2) != nullptr; }));

  // Row 2 raised first (a frame is worn only once owned), then worn from the window.
  CoolChatCtrl::SendCoolChatOperate(1, 2);
  ASSERT_TRUE(RunUntil([] { return CoolChatData::Instance->getHeadIconLevel(2) > 0; }));
  Win().GetList(CoolChatView::kHeadIcon)->SelectIndex(2);
  Advance(0.1);
  EXPECT_FALSE(WornMark(2));
  Node* wear = Win().GetWidget("btn_put_on_head_icon_item");
  ASSERT_NE(wear, nullptr);
  // Checked separately because a simulated click does not itself prove that the button is shown.
  ASSERT_TRUE(wear->isVisible());
  ASSERT_TRUE(XUI::SimulateClick(wear));
  ASSERT_TRUE(RunUntil([] { return CoolChatData::Instance->getCoodChatHeadIndex() == 2; }));
  nlohmann::json sent = Received("CSCoolChatReq");
  ASSERT_FALSE(sent.empty());
  // The raise was sent earlier with the same message, so only the last one is the wear request:
  // operation 4, kind 1 for heads, row 2.
  const nlohmann::json last = sent.back().value("fields", nlohmann::json::object());
  EXPECT_EQ(last.value("n_type", 0), 4);
  EXPECT_EQ(last.value("n_parm_1", 0), 1);
  EXPECT_EQ(last.value("n_parm_2", 0), 2);
  // The model has already changed here; this waits for the list to redraw the mark.
  ASSERT_TRUE(RunUntil([] { return WornMark(2) && !WornMark(1); }));
  EXPECT_TRUE(Win().GetWidget("btn_put_off_head_icon_item")->isVisible());
}

}  // namespace
