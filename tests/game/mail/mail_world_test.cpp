// Mail in the whole program against the devserver: the mailbox arrives with the main role, the
// HUD icon counts what needs attention and opens the window; reads, takes (one mail held back as
// by a full bag) and deletes go to the devserver and its answers change the window. Then a
// private partner found by a player lookup shows in the chat window's private tab.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_view.h"
#include "game/common/alert.h"
#include "game/guide/guide_ctrl.h"
#include "game/mail/mail_ctrl.h"
#include "game/mail/mail_data.h"
#include "game/mail/mail_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "support/devserver_peer.h"
#include "support/world/world_fixture.h"

namespace {

// The devserver's starting mailbox: mail 9 (read, one item) is held back from every take.
constexpr int64_t kFlower = 1, kChallenge = 2, kRedPacket = 3, kGuildFunds = 5, kHeldBack = 9;

class MailWorld : public WorldFixture {
 protected:
  static MailData& data() { return *MailData::Instance; }
  static MailView& win() { return *MailCtrl::Instance->GetView(); }
  static MailItemInfo* ById(int64_t id) {
    for (MailItemInfo& m : data().mail_list)
      if (m.mail_id == id) return &m;
    return nullptr;
  }
  static int IndexOf(int64_t id) {
    const auto& l = data().mail_list;
    auto it = std::find_if(l.begin(), l.end(), [id](const MailItemInfo& m) { return m.mail_id == id; });
    return it == l.end() ? 0 : static_cast<int>(it - l.begin()) + 1;
  }
  static MainUiIcon* Icon() { return MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::MAIL); }
  static std::string Badge() {
    MainUiIcon* icon = Icon();
    return icon && icon->GetRemindTxt() ? icon->GetRemindTxt()->getString() : "";
  }
  void Click(const char* name) {
    dynamic_cast<Widget*>(win().GetWidget(name))->simulateClick();
    Step();
  }
  size_t Sent(const char* msg) { return Received(msg).size(); }
};

TEST_F(MailWorld, TheMailboxThroughTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "mail_world", .scenario = R"({"dev_accounts":true,"mail_hold_back":[9]})"}))
      << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(RunUntil([] { return MailData::Instance && MailData::Instance->GetMailCount() == 9; }));
  // Three unread mails and two read ones still holding attachments of no notice kind.
  ASSERT_TRUE(RunUntil([] { return Badge() == "5"; })) << Badge();

  MainuiCtrl::Instance->GetView()->GetChat()->ClickTipIconHandler(Icon());
  ASSERT_TRUE(RunUntil([] { return win().IsOpen() && win().GetMailList() && win().GetMailList()->GetCount() == 9; }));
  for (int i = 1; i < data().GetMailCount(); ++i)
    EXPECT_LE(data().GetMailAt(i)->is_read, data().GetMailAt(i + 1)->is_read) << "sorted at row " << i;

  // An unread mail without attachments: the tap reads it at once and the badge drops.
  win().GetMailList()->SelectIndex(IndexOf(kFlower));
  EXPECT_EQ(ById(kFlower)->is_read, 1);
  ASSERT_TRUE(RunUntil([&] { return Sent("CSMailOpt") == 1; }));
  EXPECT_EQ(Badge(), "4");
  // The unread challenge mail: tapped (still counted for its attachments), taken once the
  // devserver answers.
  win().GetMailList()->SelectIndex(IndexOf(kChallenge));
  EXPECT_EQ(Badge(), "4");
  dynamic_cast<Widget*>(win().GetWidget("btn_tiqu"))->simulateClick();
  EXPECT_EQ(ById(kChallenge)->is_read, 1) << "nothing taken before the answer";
  ASSERT_TRUE(RunUntil([] { return ById(kChallenge)->is_read == 2 && win().GetStamp()->isVisible(); }));
  EXPECT_EQ(ById(kChallenge)->reward_count, 0);
  EXPECT_EQ(Badge(), "3");

  // Take all: the devserver names the red packet and holds mail 9 back.
  Click("btn_all_tiqu");
  ASSERT_TRUE(RunUntil([] { return ById(kRedPacket)->is_read == 2; }));
  EXPECT_EQ(ById(kHeldBack)->reward_count, 1);
  EXPECT_EQ(ById(kHeldBack)->is_read, 1);
  win().GetMailList()->SelectIndex(IndexOf(kHeldBack));
  const size_t deletes = Sent("CSDeleteMail");
  Click("btn_delete_simple");
  ASSERT_NE(win().GetAlert(), nullptr);
  EXPECT_TRUE(win().GetAlert()->IsOpen()) << "the held-back mail asks before its delete";
  Step(0.5);
  EXPECT_EQ(Sent("CSDeleteMail"), deletes);
  win().GetAlert()->Close();

  // Delete all: what may go goes once the devserver names it; mail 9 and the unread notice stay.
  Click("btn_deleteAll");
  ASSERT_TRUE(RunUntil([] { return MailData::Instance->GetMailCount() == 2; }));
  EXPECT_NE(ById(kHeldBack), nullptr);
  EXPECT_NE(ById(kGuildFunds), nullptr);
  ViewManager::Instance->Close(ViewName::Mail);
  Step();

  // A private partner from a player lookup, in the private tab with its online state.
  DevServerPeer peer;
  ASSERT_TRUE(peer.Enter(server().game_port(), "mail_peer", "笔友"));
  ChatCtrl::Instance->AddPrivateRequset("笔友");
  ChatView& chat = *ChatCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] {
    peer.Poll();
    return chat.IsPrivateOpen() && chat.GetSelectData() && chat.GetSelectData()->name == "笔友";
  }));
  EXPECT_TRUE(chat.GetSelectData()->is_online);
  ASSERT_TRUE(RunUntil([&] {
    peer.Poll();
    auto* rich = dynamic_cast<RichText*>(chat.GetWidget("rich_crinfo"));
    std::string text;
    if (rich)
      for (const RichElement& e : rich->getElements()) text += e.text;
    return text.find("在线") != std::string::npos;
  }));
}

}  // namespace
