// The chat cosmetics and the chat pickers in the whole program against the devserver: the
// pushes after entering, the own entrance banner on the HUD, another role's banner, a raise
// request answered by a push, and a face and an item picked into the chat input and sent.
#include <gtest/gtest.h>

#include "game/bag/item_data.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_item_view.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_other/chat_other.h"
#include "game/chat/chat_view.h"
#include "game/common/view_def.h"
#include "game/cool_chat/cool_chat_ctrl.h"
#include "game/cool_chat/cool_chat_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

class CoolChatWorld : public WorldFixture {};

TEST_F(CoolChatWorld, BannersRaisesAndPickedFacesAndItemsThroughTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "cool_chat_world", .scenario = R"({"dev_accounts":true})"})) << failure();
  CoolChatData* data = CoolChatData::Instance;
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(RunUntil([&] { return data->getCoolChatDLTXIndex() == 1; }));
  // The own banner: queued at the entrance push, played on the HUD 2 s later, once.
  ASSERT_TRUE(RunUntil([] {
    Node* b = MainuiCtrl::Instance->GetView()->GetLoginBanner();
    return b && b->isVisible();
  }));
  EXPECT_EQ(data->LoginEffectCount(), 0u);

  // Another role's banner plays after it.
  ASSERT_TRUE(SendMsg("SCLoginOtherEffectInfo", {{"nEffectWearIndex", 2}, {"nActorId", 999}, {"nActorName", "路人"},
                                                 {"nActorBattle", 1234}}));
  ASSERT_TRUE(RunUntil([&] { return data->LoginEffectCount() == 1u; }));
  ASSERT_TRUE(RunUntil([&] { return data->LoginEffectCount() == 0u; }, 30));

  // A raise comes back as a push the model shows.
  const int before = data->getHeadIconLevel(1);
  CoolChatCtrl::SendCoolChatOperate(1, 1);
  ASSERT_TRUE(RunUntil([&] { return data->getHeadIconLevel(1) == before + 1; }));
  EXPECT_EQ(data->GetRedByIndex(1, 1), data->GetCoolChatRedByIndex(1, 1));

  // A face from the quick input panel and a bag item from the item picker, sent on the world
  // channel, come back as a face and an item link.
  ChatCtrl::Instance->Open(ChatViewIndex::World);
  ASSERT_TRUE(RunUntil([] { return ChatCtrl::Instance->GetView()->GetInputEdit() != nullptr; }));
  EditBox* edit = ChatCtrl::Instance->GetView()->GetInputEdit();
  ChatCtrl::Instance->ShowChatOther();
  ASSERT_TRUE(RunUntil([] { return ChatCtrl::Instance->GetChatOther()->GetFaceGrid() != nullptr; }));
  auto* grid = dynamic_cast<ScrollView*>(ChatCtrl::Instance->GetChatOther()->GetFaceGrid());
  auto* face = dynamic_cast<Button*>(grid->getInnerContainer()->getChildByName("face_07"));
  ASSERT_NE(face, nullptr);
  face->simulateClick();
  ASSERT_FALSE(ItemData::Instance->GetBagItemDataList().empty()) << "the starting bag holds items";
  ChatCtrl::Instance->OpenItem();
  ASSERT_TRUE(RunUntil([] { return ChatCtrl::Instance->GetItemView()->GetItemGrid().IsBuilt(); }));
  ChatCtrl::Instance->GetItemView()->GetItemGrid().GetGrid()->SelectCellByIndex(0);
  ASSERT_NE(edit->getText().find("["), std::string::npos) << edit->getText();
  ChatCtrl::Instance->GetView()->GetInputView()->SendTextMsg();
  const std::string me = ChatData::MainRoleName();
  const msg_info* back = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    for (const MsgInfoPtr& m : ChatData::Instance->GetChannel(CHANNEL_TYPE::WORLD)->msg_list)
      if (m->name == me && m->content.find("{face;07}") != std::string::npos) back = m.get();
    return back != nullptr;
  }));
  EXPECT_NE(back->content.find("{i;"), std::string::npos) << back->content;
}

}  // namespace
