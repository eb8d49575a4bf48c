// The horn in the whole program against the devserver: a small horn of the bag sent from the
// popup comes back on the horn channel, shows on the HUD's horn line for 5 s and leaves the bag
// one horn less; without a horn the gold dialog's confirmation sends it paid in gold.
#include <gtest/gtest.h>

#include "game/bag/item_data.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_transmit_pop_view.h"
#include "game/chat/chat_view.h"
#include "game/common/alert.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/scene/widgets.h"
#include "support/world/world_fixture.h"

namespace {

class HornWorld : public WorldFixture {
 protected:
  static ChatTransmitPopView& Pop() { return *ChatCtrl::Instance->GetView()->GetTransmitPopView(); }
  static Node* W(XuiBaseView& view, const std::string& name) {
    auto it = view.node_t_list.find(name);
    return it == view.node_t_list.end() ? nullptr : it->second.get();
  }
  static int64_t Horns() { return ItemData::Instance->GetItemNumInBagById(ChatTransmitPopView::kSmallHornItem); }
  static bool HornLine(const std::string& content) {
    for (const MsgInfoPtr& m : ChatData::Instance->GetChannel(CHANNEL_TYPE::SPEAKER)->msg_list)
      if (m->content == content && m->name == ChatData::MainRoleName()) return true;
    return false;
  }
  std::vector<nlohmann::json> SpeakerRequests() {
    std::vector<nlohmann::json> out;
    for (const nlohmann::json& r : Received("CSSpeakerChatReq")) out.push_back(r.value("fields", nlohmann::json::object()));
    return out;
  }
  // Opens the popup and sends the text from it.
  bool SendFromPopup(const std::string& text) {
    ChatCtrl::Instance->OpenTransmitPopView();
    if (!RunUntil([] { return Pop().IsOpen() && Pop().GetEditText() != nullptr; })) return false;
    Pop().GetEditText()->setText(text);
    Node* send = W(Pop(), "btn_send");
    return send && XUI::SimulateClick(send);
  }
};

TEST_F(HornWorld, AHornFromThePopupReachesEveryoneAndCostsAHornOrGold) {
  ASSERT_TRUE(EnterWorld({.account = "horn_world"})) << failure();
  ASSERT_TRUE(RunUntil([] { return !ItemData::Instance->GetBagItemDataList().empty(); }));
  EXPECT_EQ(Horns(), 0);
  EXPECT_EQ(Control("/dev/give?account=" + account() + "&item=" + std::to_string(ChatTransmitPopView::kSmallHornItem)),
            "ok 1");
  ASSERT_TRUE(RunUntil([] { return Horns() == 1; }));

  ASSERT_TRUE(SendFromPopup("全服的朋友们好"));
  EXPECT_FALSE(Pop().IsOpen());
  MainuiChat& bar = *MainuiCtrl::Instance->GetView()->GetChat();
  ASSERT_TRUE(RunUntil([] { return HornLine("全服的朋友们好"); }));
  ASSERT_TRUE(RunUntil([&] { return bar.horn_group()->isVisible(); }));
  ASSERT_TRUE(RunUntil([] { return Horns() == 0; }));
  ASSERT_EQ(SpeakerRequests().size(), 1u);
  EXPECT_EQ(SpeakerRequests()[0].value("use_gold", -1), 0);
  EXPECT_EQ(SpeakerRequests()[0].value("speaker_type", -1), SPEAKER_TYPE::SPEAKER_TYPE_LOCAL);
  Advance(MainuiChat::kHornShow + 0.5);
  EXPECT_FALSE(bar.horn_group()->isVisible());

  // No horn left: the small-horn dialog, and its confirmation pays in gold.
  ASSERT_TRUE(SendFromPopup("再来一次"));
  Alert* alert = Pop().GetLocalAlert();
  ASSERT_NE(alert, nullptr);
  ASSERT_TRUE(RunUntil([&] { return alert->IsOpen() && W(*alert, "btn_alert_ok") != nullptr; }));
  EXPECT_TRUE(Pop().IsOpen());
  ASSERT_TRUE(XUI::SimulateClick(W(*alert, "btn_alert_ok")));
  ASSERT_TRUE(RunUntil([] { return HornLine("再来一次"); }));
  ASSERT_EQ(SpeakerRequests().size(), 2u);
  EXPECT_EQ(SpeakerRequests()[1].value("use_gold", -1), 1);
  EXPECT_EQ(Horns(), 0);
}

}  // namespace
