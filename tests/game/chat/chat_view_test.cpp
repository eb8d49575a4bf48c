// The chat window on a headless stage: the shipped layout, the real chat controller and model,
// the HUD with recording fake parts (its chat bar opens the window), the notices.
#include <gtest/gtest.h>

#include "chat_window_host.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "game/chat/chat_item_mainui_render.h"
#include "game/chat/chat_list_mainui_view.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_view.h"
#include "game/common/ui_layout_modules.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "runtime/ui/tabbar.h"

namespace {

// Drives the real chat window from the data side and reads back what it shows. Add() puts a line
// straight into ChatData without telling the window, so a test then changes tab, flushes or opens,
// and runs frames before it looks at the lists, the strip and the input row. The constructor makes
// the chat first and then hooks the HUD's tip callback; the destructor undoes the two in reverse.
class ChatViewTest : public ChatWindowHost {
 protected:
  ChatViewTest() {
    MakeChat();
    ChatCtrl::HudInvateTip = [this](int type, int count, std::function<void()>) { tips.emplace_back(type, count); };
  }
  ~ChatViewTest() override {
    // The hook is static and captured this fixture, so left in place it would push into a
    // destroyed vector. It goes before DropChat(), so the chat's teardown records nothing; the
    // base destructor's second DropChat() finds empty pointers and does nothing.
    ChatCtrl::HudInvateTip = nullptr;
    DropChat();
  }
  // Returns the same pointer that was handed to the data, so a test can still change the message
  // after it is stored, as the voice line in the clearing test does.
  MsgInfoPtr Add(int channel, std::string content, std::string name = "乙") {
    MsgInfoPtr m = ChatData::CreateMsgInfo();
    m->msg_id = data().GetMsgId();
    m->channel_type = channel;
    m->name = std::move(name);
    m->content = std::move(content);
    m->content_type = CHAT_CONTENT_TYPE::TEXT;
    data().AddChannelMsg(m);
    return m;
  }
  std::vector<int64_t> Ids(int tab) {
    std::vector<int64_t> out;
    for (ChatItemMainUIRender* r : win().GetList(tab)->GetAllItems()) out.push_back(r->GetMsgId());
    return out;
  }
  bool TabShown(int tab) {
    const RadioButton::Toggle* t = win().GetTabbar()->GetRadioButton().GetToggle(tab);
    return t && t->visible;
  }

  std::vector<std::pair<int, int>> tips;

};

TEST_F(ChatViewTest, EveryTabShowsItsChannelSetsTheRowAndClearsUnread) {
  // The input row's channel differs from the shown one in one case: the All tab shows the ALL
  // aggregate, but its row is set to NEAR.
  struct Case {
    int tab, shown, input;
  };
  const Case cases[] = {
      {ChatViewIndex::All, CHANNEL_TYPE::ALL, CHANNEL_TYPE::NEAR},
      {ChatViewIndex::Near, CHANNEL_TYPE::NEAR, CHANNEL_TYPE::NEAR},
      {ChatViewIndex::World, CHANNEL_TYPE::WORLD, CHANNEL_TYPE::WORLD},
      {ChatViewIndex::Guild, CHANNEL_TYPE::GUILD, CHANNEL_TYPE::GUILD},
      {ChatViewIndex::Team, CHANNEL_TYPE::TEAM, CHANNEL_TYPE::TEAM},
      {ChatViewIndex::Private, CHANNEL_TYPE::PRIVATE, CHANNEL_TYPE::PRIVATE},
      {ChatViewIndex::System, CHANNEL_TYPE::SYSTEM, CHANNEL_TYPE::SYSTEM},
      {ChatViewIndex::LineCross, CHANNEL_TYPE::LINECROSS, CHANNEL_TYPE::LINECROSS},
  };
  Open(ChatViewIndex::Team);  // each case below shows another tab than the one before
  ASSERT_NE(win().GetInputView(), nullptr);
  for (const Case& c : cases) {
    // A fresh line gives the tab something unread to clear. For ALL it goes in through NEAR,
    // because the aggregate is filled by lines stored in other channels.
    Add(c.shown == CHANNEL_TYPE::ALL ? CHANNEL_TYPE::NEAR : c.shown, "你好");
    win().GetInputView()->SetPrivateRoleName("丙");
    win().ChangeToIndex(c.tab);
    RunFrames(2);
    EXPECT_EQ(win().GetChannel(), c.shown) << "tab " << c.tab;
    EXPECT_EQ(win().GetInputView()->GetChannel(), c.input) << "tab " << c.tab;
    EXPECT_EQ(win().GetInputView()->GetPrivateRoleId().second, "") << "tab " << c.tab;
    EXPECT_EQ(data().GetChannel(c.shown)->unread_num, 0) << "tab " << c.tab;
    // The private tab without a partner shows no conversation.
    for (int t = 1; t <= ChatView::kTabCount; ++t)
      EXPECT_EQ(win().GetList(t)->GetView()->isVisible(), t == c.tab && t != ChatViewIndex::Private)
          << "tab " << c.tab << " list " << t;
  }
  // The private tab: the strip gives way to the private panel, the HUD's icons go.
  EXPECT_FALSE(win().GetTabbar()->GetView()->isVisible() && win().GetTabIndex() == ChatViewIndex::Private);
  win().ChangeToIndex(ChatViewIndex::Private);
  RunFrames(2);
  EXPECT_FALSE(win().GetTabbar()->GetView()->isVisible());
  EXPECT_TRUE(win().GetWidget("layout_private")->isVisible());
  // Zero is the count that takes an icon down. The record holds tips of earlier steps too, so the
  // pair is searched for anywhere in it.
  EXPECT_NE(std::find(tips.begin(), tips.end(), std::make_pair(ChatCtrl::kTipChatPrivate, 0)), tips.end());
  EXPECT_NE(std::find(tips.begin(), tips.end(), std::make_pair(ChatCtrl::kTipGuild, 0)), tips.end());
}

// The controller remembers the tab across a close, and a click on the HUD's chat bar opens the
// window there: index 1 before any choice, World after the switch.
TEST_F(ChatViewTest, TheHudOpensTheLastTabShown) {
  BuildHud();
  EXPECT_EQ(ChatCtrl::Instance->GetChatIndex(), 1);
  view().GetChat()->OnClickChatBox();
  RunFrames(5);
  EXPECT_EQ(win().GetTabIndex(), ChatViewIndex::All) << "tab 1 at first";
  win().ChangeToIndex(ChatViewIndex::World);
  RunFrames(2);
  ViewManager::Instance->Close(ViewName::Chat);
  Advance(1);
  view().GetChat()->OnClickChatBox();
  RunFrames(5);
  EXPECT_TRUE(win().IsOpen());
  EXPECT_EQ(win().GetTabIndex(), ChatViewIndex::World);
}

TEST_F(ChatViewTest, InTheBattlefieldOnlyTheFirstTabShowsUntilTheNextOpeningAfterIt) {
  king_->GetData()->SetCrossServerState(CrossServerState::Battlefield);
  Open(ChatViewIndex::All);
  EXPECT_TRUE(TabShown(1));
  for (int t = 2; t <= 8; ++t) EXPECT_FALSE(TabShown(t)) << t;
  // Leaving the battlefield does not bring the tabs back by itself, and neither does
  // ChangeToIndex(); closing and opening again does.
  king_->GetData()->SetCrossServerState(CrossServerState::None);
  win().ChangeToIndex(ChatViewIndex::All);
  EXPECT_FALSE(TabShown(3)) << "the pass runs once per opening";
  ViewManager::Instance->Close(ViewName::Chat);
  Open(ChatViewIndex::All);
  for (int t = 2; t <= 8; ++t) EXPECT_TRUE(TabShown(t)) << t << " (Team included)";
}

// The channel keeps 100 lines, so three new ones push out the three oldest. The renders of 旧0 to
// 旧2 are reused at the end for 新0 to 新2, and the other 97 move up three places without a redraw:
// before[3] becomes after[0] and before[2] becomes after[99].
TEST_F(ChatViewTest, AFullChannelMovesAndRedrawsOnlyTheNewRenders) {
  for (int i = 0; i < 100; ++i) Add(CHANNEL_TYPE::WORLD, "旧" + std::to_string(i));
  Open(ChatViewIndex::World);
  Advance(1);  // renders are built over several frames
  ChatListMainUIView* list = win().GetList(ChatViewIndex::World);
  ASSERT_EQ(list->GetCount(), 100);
  std::vector<ChatItemMainUIRender*> before = list->GetAllItems();
  std::vector<int> draws;
  for (auto* r : before) draws.push_back(r->GetDrawCount());
  for (int i = 0; i < 3; ++i) Add(CHANNEL_TYPE::WORLD, "新" + std::to_string(i));
  win().Flush(0);
  Advance(1);
  std::vector<ChatItemMainUIRender*> after = list->GetAllItems();
  ASSERT_EQ(after.size(), 100u);
  int redrawn = 0;
  for (size_t i = 0; i < before.size(); ++i) redrawn += before[i]->GetDrawCount() != draws[i];
  EXPECT_EQ(redrawn, 3);
  EXPECT_EQ(after[0], before[3]) << "the survivors keep their renders";
  EXPECT_EQ(after[99], before[2]) << "the dropped ones moved to the end";
  EXPECT_EQ(after[99]->GetMsgId(), data().GetChannel(CHANNEL_TYPE::WORLD)->msg_list.back()->msg_id);
}

// Moving the first unread_num renders to the end keeps the survivors in front, but with 2 unread
// among 2 lines there are no survivors, so the order has to stay as it is.
TEST_F(ChatViewTest, AnAllUnreadChannelMovesNothing) {
  Open(ChatViewIndex::Near);
  ChatListMainUIView* list = win().GetList(ChatViewIndex::Near);
  for (int i = 0; i < 2; ++i) Add(CHANNEL_TYPE::NEAR, "一");
  win().Flush(0);
  RunFrames(2);
  std::vector<ChatItemMainUIRender*> before = list->GetAllItems();
  ASSERT_EQ(before.size(), 2u);
  data().GetChannel(CHANNEL_TYPE::NEAR)->unread_num = 2;  // as many unread as lines
  win().RefreshChannel();
  EXPECT_EQ(list->GetAllItems(), before);
}

TEST_F(ChatViewTest, HornLinesShowInNoTabAndTheirFlushChangesNothing) {
  Open(ChatViewIndex::All);
  Add(CHANNEL_TYPE::SPEAKER, "喇叭");
  ViewManager::Instance->FlushView(ViewName::Chat, 0, "speaker");
  win().Flush(0);
  RunFrames(2);
  // The line is held by the horn's own record, which no tab shows.
  const ChatChannel* horn = data().GetChannel(CHANNEL_TYPE::SPEAKER);
  ASSERT_NE(horn, nullptr);
  ASSERT_EQ(horn->msg_list.size(), 1u);
  EXPECT_EQ(horn->msg_list.back()->content, "喇叭");
  EXPECT_EQ(win().GetList(ChatViewIndex::All)->GetCount(), 0);
  // A world line after it shows on the same tab: the list draws what it is given, horn aside.
  Add(CHANNEL_TYPE::WORLD, "世界");
  win().Flush(0);
  RunFrames(2);
  // This count also proves that the list was able to draw, so the zero above came from the horn
  // line being left out.
  EXPECT_EQ(win().GetList(ChatViewIndex::All)->GetCount(), 1);
}

TEST_F(ChatViewTest, FlushesWhileClosedArriveOnTheNextShowing) {
  Open(ChatViewIndex::World);
  ViewManager::Instance->Close(ViewName::Chat);
  RunFrames(2);
  Add(CHANNEL_TYPE::WORLD, "闭");
  ViewManager::Instance->FlushView(ViewName::Chat);
  // A tab's own flushes come with its showing; the lines with the opening's redraw.
  ViewManager::Instance->FlushView(ViewName::Chat, ChatViewIndex::World, "input_channel",
                                   ViewValue::Map({{"input_channel", 4}}));
  RunFrames(2);
  EXPECT_EQ(win().GetList(ChatViewIndex::World)->GetCount(), 0);
  EXPECT_EQ(data().GetChannel(CHANNEL_TYPE::WORLD)->unread_num, 1) << "unread keeps counting while closed";
  Open(ChatViewIndex::World);
  EXPECT_EQ(win().GetList(ChatViewIndex::World)->GetCount(), 1);
  // 4 is not the World tab's own channel, which is 10, so the held flush won over the tab's
  // default.
  EXPECT_EQ(win().GetInputView()->GetChannel(), 4);
  ViewManager::Instance->FlushView(ViewName::Chat, ChatViewIndex::World, "add_private", ViewValue::Map({{"name", "丁"}}));
  RunFrames(2);
  EXPECT_EQ(win().GetInputView()->GetPrivateRoleId().second, "丁");
}

TEST_F(ChatViewTest, AClickOutsideClosesAtOnceAndReopeningSlidesInAgain) {
  Open(ChatViewIndex::All);
  Advance(0.5);
  Node* root = win().GetRootNode();
  const float w = root->getContentSize().width;
  EXPECT_FLOAT_EQ(root->getPositionX(), w / 2) << "slid in";
  // The point lies outside the window. No time is advanced between the tap and the check, so a
  // slide-out would still show as open.
  Tap(1100, 320);
  EXPECT_FALSE(win().IsOpen()) << "at once, without the slide";
  // Opened directly rather than with Open(), whose five frames would be further into the slide;
  // after one frame the root must still be left of its resting place.
  ViewManager::Instance->Open(ViewName::Chat, ChatViewIndex::All);
  RunFrames(1);
  EXPECT_LT(root->getPositionX(), w / 2);
  Advance(0.5);
  EXPECT_FLOAT_EQ(root->getPositionX(), w / 2);
}

// The slide-out takes between 0.2 s and 0.5 s: after the first step the window is still open,
// after the second it is closed and the root has stopped at -w, out on the left.
TEST_F(ChatViewTest, TheCloseButtonSlidesOutThenCloses) {
  Settings::Set("notch_off_left", "20");
  Open(ChatViewIndex::All);
  Advance(0.5);
  Node* root = win().GetRootNode();
  const float w = root->getContentSize().width;
  EXPECT_FLOAT_EQ(root->getPositionX(), w / 2 + 20) << "clear of the notch";
  dynamic_cast<Widget*>(win().GetWidget("btn_close"))->performClick();
  Advance(0.2);
  EXPECT_TRUE(win().IsOpen()) << "still sliding";
  Advance(0.3);
  EXPECT_FALSE(win().IsOpen());
  EXPECT_FLOAT_EQ(root->getPositionX(), -w);
}

TEST_F(ChatViewTest, TheGuildListHasTheFullHeightWithoutVoice) {
  Open(ChatViewIndex::All);
  // With guild voice off there is no voice bar to make room for, so the guild list is as tall as
  // World's; the private list gives up 40.
  EXPECT_FALSE(data().IsOpenGuildSpeech());
  const Size guild = win().GetList(ChatViewIndex::Guild)->GetView()->getContentSize();
  const Size world = win().GetList(ChatViewIndex::World)->GetView()->getContentSize();
  const Size priv = win().GetList(ChatViewIndex::Private)->GetView()->getContentSize();
  EXPECT_FLOAT_EQ(guild.height, world.height);
  EXPECT_FLOAT_EQ(priv.height, world.height - 40);
}

TEST_F(ChatViewTest, TheCosmeticsButtonGlowsWithItsReminders) {
  Open(ChatViewIndex::All);
  Node* cool = win().GetWidget("btn_cool_chat");
  ASSERT_NE(cool, nullptr);
  EXPECT_FALSE(XUI::HasButtonEffect(cool));
  GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string(RemindGroupName::CoolChatGroup), 2);
  EXPECT_TRUE(XUI::HasButtonEffect(cool));
  // Sent while the glow is on, because a zero from another group would put it out if the group's
  // name were not checked.
  GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string("OtherGroup"), 0);
  EXPECT_TRUE(XUI::HasButtonEffect(cool)) << "only its own group";
  GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string(RemindGroupName::CoolChatGroup), 0);
  EXPECT_FALSE(XUI::HasButtonEffect(cool));
}

TEST_F(ChatViewTest, TheRolesPositionGoesIntoTheRowOnceOnly) {
  SceneObjVo rv;
  rv.obj_id = 5;
  rv.pos_x = 12;
  rv.pos_y = 34;
  // Scene name and role position make the text: 青石原野 at x 12, y 34 becomes 青石原野(12,34). Both must
  // be in place before GetMainRolePos() is called.
  Scene::Instance->ChangeScene(1, 0, "青石原野");
  Scene::Instance->AddObj(std::make_unique<SceneObj>(SceneObjType::MainRole, rv));
  Open(ChatViewIndex::World);
  EditBox* edit = win().GetInputEdit();
  ASSERT_NE(edit, nullptr);
  ChatCtrl::Instance->GetMainRolePos();
  EXPECT_EQ(edit->getText(), "青石原野(12,34)");
  EXPECT_EQ(data().input_tokens.point_tab.size(), 1u);
  ChatCtrl::Instance->GetMainRolePos();
  EXPECT_EQ(edit->getText(), "青石原野(12,34)") << "one position per line: refused, nothing appended";
  EXPECT_EQ(data().input_tokens.point_tab.size(), 1u);
  EXPECT_EQ(ChatCtrl::Instance->GetEditTextByCurPanel(), edit);
}

TEST_F(ChatViewTest, ClearingTheWorldTabEmptiesItsRecordOnly) {
  Open(ChatViewIndex::World);
  Add(CHANNEL_TYPE::WORLD, "甲");
  MsgInfoPtr voice = Add(CHANNEL_TYPE::WORLD, "");
  voice->content_type = CHAT_CONTENT_TYPE::AUDIO;
  win().Flush(0);
  RunFrames(2);
  ASSERT_EQ(win().GetList(ChatViewIndex::World)->GetCount(), 2);
  // The argument is a tab index, not a channel number. No flush or frame follows, so the empty
  // list below shows that the call redraws the tab itself.
  ChatCtrl::Instance->ClaerChannelContent(ChatViewIndex::World);
  EXPECT_TRUE(data().GetChannel(CHANNEL_TYPE::WORLD)->msg_list.empty());
  EXPECT_EQ(data().GetChannel(CHANNEL_TYPE::WORLD)->unread_num, 0);
  EXPECT_EQ(data().GetChannel(CHANNEL_TYPE::ALL)->msg_list.size(), 2u) << "the aggregate keeps its copies";
  EXPECT_EQ(win().GetList(ChatViewIndex::World)->GetCount(), 0) << "redrawn";
  ChatCtrl::Instance->ClaerChannelContent(99);  // no such tab: nothing
}

TEST_F(ChatViewTest, AMalformedFlushIsLoggedAndReleaseForgetsTheRow) {
  // Sent before this window has opened, so the bad value is held and first read at the opening; it
  // is logged and the row keeps the All tab's default, NEAR.
  ViewManager::Instance->FlushView(ViewName::Chat, ChatViewIndex::All, "input_channel",
                                   ViewValue::Map({{"input_channel", "x"}}));
  RunFrames(2);
  Open(ChatViewIndex::All);
  EXPECT_TRUE(LogHas("input_channel is not a number"));
  EXPECT_EQ(win().GetInputView()->GetChannel(), CHANNEL_TYPE::NEAR);
  EXPECT_EQ(ChatCtrl::Instance->GetChatInputView(), win().GetInputView());
  ViewManager::Instance->Close(ViewName::Chat);
  Advance(6);  // released 5 s after closing
  EXPECT_EQ(win().GetInputView(), nullptr);
  // The controller keeps its own pointer to the input row, which would dangle if the release did
  // not clear it along with the window's.
  EXPECT_EQ(ChatCtrl::Instance->GetChatInputView(), nullptr);
  EXPECT_EQ(win().GetList(ChatViewIndex::All), nullptr);
  Open(ChatViewIndex::Near);
  EXPECT_NE(win().GetList(ChatViewIndex::Near), nullptr) << "built again on the next opening";
}

}  // namespace
