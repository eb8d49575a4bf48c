// The private panel of the chat window on a headless stage: the shipped layout, the real chat
// controller, model and player lookup; partners arrive as the server's lookup answers.
#include <gtest/gtest.h>

#include "chat_window_host.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "game/chat/chat_list_mainui_view.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_private_item.h"
#include "game/chat/chat_view.h"
#include "game/common/ui_layout_modules.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"

namespace {

// The fixture plays the server. AddPartner lists a player and injects the answer to the lookup,
// Answer alone sends a later one, and PrivateLine delivers a message. The readers then look at the
// result from two sides: Selected is the partner chosen in the list, Partner the one the input row
// would write to. Tests check both, because a tab change clears the row and the selection has to
// set it again.
class ChatPrivateTest : public ChatWindowHost {
 protected:
  ChatPrivateTest() {
    MakeChat();
  }
  ~ChatPrivateTest() override {
    DropChat();
  }
  // Changes the tab inside the open window, which counts as leaving one tab and entering another.
  // The window must have been opened before.
  void Show(int tab) {
    win().ChangeToIndex(tab);
    RunFrames(3);
  }
  // The server's lookup answer for a partner.
  void Answer(const std::string& name, bool online, const std::string& guild = "", int prof = 1, int sex = 0) {
    // The online state is not a field of the answer; it is told by which of the two messages
    // carries the same player data.
    OtherRoleVo vo;
    vo.name = name;
    vo.prof = prof;
    vo.sex = sex;
    vo.guild_name = guild;
    if (online) Inject(SCOtherRoleEquipList{vo});
    else Inject(SCOutlineRoleEquipList{vo});
  }
  void AddPartner(const std::string& name, bool online = true, const std::string& guild = "") {
    data().AddPrivateRole(name);
    Answer(name, online, guild);
  }
  // Counts the lookups since the sent messages were last cleared.
  size_t Lookups() { return sink().Sent<CSGetOtherOneEquipInfo>().size(); }
  void SelectName(const std::string& name) {
    // The partner array counts from 0 and the list view from 1, hence the added 1. A name that is
    // not listed selects nothing.
    const auto& roles = win().GetPrivateDataAry();
    for (size_t i = 0; i < roles.size(); ++i)
      if (roles[i].name == name) win().GetRoleListView()->SelectIndex(static_cast<int>(i) + 1);
  }
  std::string Partner() { return win().GetInputView()->GetPrivateRoleId().second; }
  std::string Selected() { return win().GetSelectData() ? win().GetSelectData()->name : ""; }
  // The header's rich text as its plain text, and the colour of its last piece.
  std::string HeaderText() {
    std::string out;
    for (const RichElement& e : Rich()->getElements()) out += e.text;
    return out;
  }
  // The online state is the last piece of the header, so its colour is read there. The header must
  // hold at least one piece.
  Color3B HeaderStateColor() { return Rich()->getElements().back().color; }
  RichText* Rich() { return dynamic_cast<RichText*>(win().GetWidget("rich_crinfo")); }
  bool Visible(const char* name) { return win().GetWidget(name)->isVisible(); }
  bool ConversationShown() { return win().GetList(ChatViewIndex::Private)->GetView()->isVisible(); }
  ChatPrivateItem* Item(int index) { return dynamic_cast<ChatPrivateItem*>(win().GetRoleListView()->GetItemAt(index)); }
  void PrivateLine(const std::string& from, const std::string& text) {
    SCPrivateChat m;
    m.name = from;
    m.content = text;
    Inject(m);
  }


};

TEST_F(ChatPrivateTest, NoPartnerShowsTheEmptyHintWithoutHeaderOrConversation) {
  Open(ChatViewIndex::Private);
  EXPECT_TRUE(Visible("layout_private"));
  EXPECT_TRUE(Visible("img_nochat"));
  EXPECT_FALSE(Visible("layout_tt"));
  EXPECT_FALSE(ConversationShown());
  EXPECT_EQ(Partner(), "");
  // The high order draws the private panel above siblings with a lower one.
  EXPECT_EQ(win().GetWidget("layout_private")->getLocalZOrder(), 999);
}

TEST_F(ChatPrivateTest, EnteringTheTabAsksOnceForEveryPartner) {
  AddPartner("乙");
  AddPartner("丙");
  Open(ChatViewIndex::World);
  // Requests sent during the setup are dropped, so the count below starts with the entry into the
  // private tab.
  sink().ClearSent();
  Show(ChatViewIndex::Private);
  EXPECT_EQ(Lookups(), 2u);
  // The answers refresh the window; staying on the tab while lines arrive asks nothing more.
  Answer("乙", true);
  Answer("丙", true);
  ChatPrivateTest::Inject(ChatHost::Line(CHANNEL_TYPE::WORLD, "丁", "大家好"));
  // Leaving the tab and receiving a line elsewhere are no entries, so the count stays at 2. The
  // next entry asks for both partners again, 2 + 2 = 4.
  Show(ChatViewIndex::World);
  ChatPrivateTest::Inject(ChatHost::Line(CHANNEL_TYPE::WORLD, "丁", "还在吗"));
  EXPECT_EQ(Lookups(), 2u);
  Show(ChatViewIndex::Private);
  EXPECT_EQ(Lookups(), 4u) << "the next entry asks again";
}

TEST_F(ChatPrivateTest, TheSelectionSurvivesRefreshesAndTabSwitchesAndIsTheRowsTarget) {
  AddPartner("乙");
  AddPartner("丙");  // the newest partner stands first
  Open(ChatViewIndex::Private);
  EXPECT_EQ(Selected(), "丙") << "item 1 without a selection";
  EXPECT_EQ(Partner(), "丙") << "the re-selection runs after the tab display cleared the row";
  // The newest partner 丙 stands first, so row 2 is 乙.
  win().GetRoleListView()->SelectIndex(2);
  EXPECT_EQ(Selected(), "乙");
  EXPECT_EQ(Partner(), "乙");
  // The entry's lookups answer in any order, each moving its partner to the front.
  Answer("乙", true);
  Answer("丙", true);
  // After the first answer 乙 stood in row 1, after the second it is back in row 2. The selection
  // has to follow the player and not the row number, or 丙 would have been chosen on the way.
  EXPECT_EQ(Selected(), "乙");
  EXPECT_EQ(win().GetRoleListView()->GetSelectIndex(), 2);
  Show(ChatViewIndex::All);
  Show(ChatViewIndex::Private);
  EXPECT_EQ(Selected(), "乙");
  EXPECT_EQ(Partner(), "乙");
}

TEST_F(ChatPrivateTest, APartnerGoneOfflineShowsGreyAfterTheNextEntry) {
  AddPartner("乙", true);
  Open(ChatViewIndex::Private);
  Answer("乙", true);
  ASSERT_NE(Item(1), nullptr);
  EXPECT_FALSE(Item(1)->head()->isGray());
  EXPECT_NE(HeaderText().find("在线"), std::string::npos);
  EXPECT_EQ(HeaderStateColor(), (Color3B{0x36, 0xff, 0x00}));
  Show(ChatViewIndex::All);
  Show(ChatViewIndex::Private);
  // The new entry asks again, and this answer now says offline; the item and the header both
  // change while the name stays.
  Answer("乙", false);
  EXPECT_TRUE(Item(1)->head()->isGray());
  EXPECT_EQ(Item(1)->text_name()->getString(), "乙");
  EXPECT_NE(HeaderText().find("离线"), std::string::npos);
  EXPECT_EQ(HeaderStateColor(), (Color3B{0xa6, 0xa6, 0xa6}));
}

TEST_F(ChatPrivateTest, TheHeaderShowsTheGuildAsText) {
  // An empty guild name is shown as 无. Had the markup of the last case been parsed, its source
  // text would be missing from the header's plain text.
  struct Case {
    std::string guild, shown;
  };
  const Case cases[] = {
      {"", "无"},
      {"龙门", "龙门"},
      {"{btn;1;点我;1;2}", "{btn;1;点我;1;2}"},  // markup in a player's guild name stays text
  };
  for (const Case& c : cases) {
    AddPartner("乙", true, c.guild);
    Open(ChatViewIndex::Private);
    Answer("乙", true, c.guild);
    EXPECT_TRUE(Visible("layout_tt")) << c.guild;
    EXPECT_NE(HeaderText().find(c.shown), std::string::npos) << c.guild << " -> " << HeaderText();
    // Closing the window makes each case start with a fresh opening.
    ViewManager::Instance->Close(ViewName::Chat);
    RunFrames(2);
  }
}

TEST_F(ChatPrivateTest, RemovingTheSelectedPartnerSelectsTheFirstAndKeepsItsMessages) {
  AddPartner("乙");
  AddPartner("丙");
  Open(ChatViewIndex::Private);
  PrivateLine("乙", "在吗");
  Answer("乙", true);  // 乙 moves to the front
  // 乙 now stands first, yet the selection stays with 丙; removing 乙 therefore needs the explicit
  // selection that follows.
  ASSERT_EQ(Selected(), "丙");
  SelectName("乙");
  ASSERT_EQ(Selected(), "乙");
  // A click on this image removes the selected partner from the list.
  dynamic_cast<Widget*>(win().GetWidget("img_caht"))->simulateClick();
  RunFrames(2);
  ASSERT_EQ(win().GetPrivateDataAry().size(), 1u);
  EXPECT_EQ(Selected(), "丙");
  EXPECT_EQ(Partner(), "丙");
  EXPECT_TRUE(ConversationShown());
  // Only the entry in the list goes. The stored conversation remains, so the line that arrives
  // next is the second one and not the first.
  EXPECT_EQ(data().GetChatPrivateInfo("乙").size(), 1u) << "the removed partner's messages stay";
  // The removed player writes again: listed again, with both lines.
  PrivateLine("乙", "回来了");
  Answer("乙", true);
  EXPECT_EQ(win().GetPrivateDataAry().size(), 2u);
  EXPECT_EQ(data().GetChatPrivateInfo("乙").size(), 2u);
  // The last partner removed: nothing selected, the conversation and the header hidden.
  win().GetRoleListView()->SelectIndex(1);
  dynamic_cast<Widget*>(win().GetWidget("img_caht"))->simulateClick();
  RunFrames(2);
  // The first removal has already selected the remaining partner, so this click removes that one
  // without another selection.
  dynamic_cast<Widget*>(win().GetWidget("img_caht"))->simulateClick();
  RunFrames(2);
  EXPECT_EQ(Selected(), "");
  EXPECT_FALSE(ConversationShown());
  EXPECT_FALSE(Visible("layout_tt"));
  EXPECT_TRUE(Visible("img_nochat"));
}

TEST_F(ChatPrivateTest, BackShowsTheAllTabAndTheStrip) {
  Open(ChatViewIndex::Private);
  dynamic_cast<Widget*>(win().GetWidget("img_back"))->simulateClick();
  RunFrames(2);
  EXPECT_EQ(win().GetTabIndex(), ChatViewIndex::All);
  EXPECT_TRUE(win().GetTabbar()->GetView()->isVisible());
  EXPECT_FALSE(Visible("layout_private"));
}

TEST_F(ChatPrivateTest, OpenPrivateOpensTheTabAndSelectsTheObjectsPlayer) {
  AddPartner("乙");
  AddPartner("丙");
  // No private object exists yet, so the tab just opens and falls back to the first partner.
  ChatCtrl::Instance->OpenPrivate(0);
  RunFrames(5);
  EXPECT_TRUE(ChatCtrl::Instance->IsPrivateOpen());
  EXPECT_EQ(Selected(), "丙");

  // An object whose player is listed becomes the selection.
  PrivateChatObjPtr listed = ChatData::CreatePrivateObj();
  listed->role_id = 501;
  listed->username = "乙";
  data().AddPrivateObj(501, listed);
  // OpenPrivate takes an index, so the role id is converted first. The object and the listed
  // partner are then matched by the player's name.
  ChatCtrl::Instance->OpenPrivate(data().GetPrivateIndex(501));
  RunFrames(3);
  EXPECT_EQ(Selected(), "乙");
  EXPECT_EQ(Partner(), "乙");

  // One whose player is not listed is looked up first, and selected once listed.
  PrivateChatObjPtr fresh = ChatData::CreatePrivateObj();
  fresh->role_id = 502;
  fresh->username = "戊";
  data().AddPrivateObj(502, fresh);
  // With the window closed, the next call has to open it and wait for the lookup as well.
  ViewManager::Instance->Close(ViewName::Chat);
  RunFrames(2);
  EXPECT_FALSE(ChatCtrl::Instance->IsPrivateOpen());
  sink().ClearSent();
  ChatCtrl::Instance->OpenPrivate(data().GetPrivateIndex(502));
  RunFrames(5);
  // More than one lookup may go out, since entering the tab also asks for the listed partners. The
  // first one must be for the player who is waited for.
  ASSERT_GE(Lookups(), 1u);
  EXPECT_EQ(sink().Sent<CSGetOtherOneEquipInfo>().front().role_name, "戊");
  Answer("乙", true);  // another partner's answer first: the wait goes on
  Answer("戊", true);
  EXPECT_EQ(Selected(), "戊");
  EXPECT_EQ(Partner(), "戊");
}

}  // namespace
