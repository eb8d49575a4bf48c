// The voice bubble: its length, unread mark and playing look follow the voice record; a tap
// plays; it survives its line being parsed again and lets go of its record when reused.
#include <gtest/gtest.h>

#include "game/chat/chat_item_mainui_render.h"
#include "game/chat/chat_list_mainui_view2.h"
#include "game/chat/chat_msg_item_record.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "voice_host.h"

namespace {

class VoiceBubble : public VoiceHost {
 protected:
  // The stored line of that voice file name.
  MsgInfoPtr Stored(const std::string& name) {
    for (const MsgInfoPtr& m : Lines(CHANNEL_TYPE::ALL))
      if (m->audio_name == name) return m;
    return nullptr;
  }
  MsgInfoPtr VoiceLine(const std::string& name, const std::string& sender = "他") {
    Voice(CHANNEL_TYPE::WORLD, name, sender);
    return Stored(name);
  }
  static bool Animates(const ChatMsgItemRecord& b) {
    return b.GetPlayAnim() && b.GetPlayAnim()->isVisible() && !b.GetIdleIcon()->isVisible();
  }
};

TEST_F(VoiceBubble, LengthAndUnreadMark) {
  struct Case {
    int tenths;
    std::string sender;
    std::string length;
    bool unread;
  } cases[] = {{35, "他", "3〃", true}, {57, "他", "5〃", true}, {9, "他", "0〃", true}, {20, "我", "2〃", false}};
  int64_t t = 1700000000;
  for (const Case& c : cases) {
    ChatMsgItemRecord bubble(0);
    bubble.SetData(VoiceLine(Name(ChatHost::kMyRoleId, c.tenths, ++t), c.sender));
    EXPECT_EQ(bubble.GetLengthText(), c.length) << c.tenths;
    EXPECT_EQ(bubble.GetUnreadMark()->isVisible(), c.unread) << c.sender;
  }
  // Another player's message loses its mark when its first play starts.
  const std::string name = Name(88, 20, ++t);
  ChatMsgItemRecord bubble(0);
  bubble.SetData(VoiceLine(name));
  ASSERT_TRUE(XUI::SimulateClick(bubble.GetView()));
  ASSERT_EQ(downloads.size(), 1u) << "a tap downloads first";
  EXPECT_TRUE(bubble.GetUnreadMark()->isVisible());
  Complete(0);
  EXPECT_FALSE(bubble.GetUnreadMark()->isVisible());
  EXPECT_TRUE(Animates(bubble));
  // A message the manager holds no record of: an inert bubble.
  ChatMsgItemRecord inert(0);
  inert.SetData(VoiceLine("../x.amr"));
  EXPECT_EQ(inert.controller, nullptr);
  EXPECT_EQ(inert.GetLengthText(), "");
  EXPECT_TRUE(XUI::SimulateClick(inert.GetView()));
  EXPECT_EQ(downloads.size(), 1u);
}

TEST_F(VoiceBubble, BubblesOfAPlayingRecordAnimateUntilItsEnd) {
  PlayNow(CHANNEL_TYPE::WORLD);
  const std::string name = Name(88, 20);
  MsgInfoPtr line = VoiceLine(name);
  Complete(0);
  ASSERT_TRUE(mgr().GetRecord(name)->IsPlaying());
  // Drawn while the record already plays (auto-play of a new message), in two lists.
  ChatMsgItemRecord window(0), hud(0);
  window.SetDirection(1);
  window.SetData(line);
  hud.SetDirection(0);
  hud.SetData(line);
  EXPECT_TRUE(Animates(window));
  EXPECT_TRUE(Animates(hud));
  EXPECT_EQ(window.GetPlayAnim()->getScaleX(), -1) << "mirrored for another player's message";
  EXPECT_EQ(hud.GetIdleIcon()->getScaleX(), -1) << "the own direction's idle icon is the mirrored one";
  Advance(2.05);
  EXPECT_FALSE(Animates(window));
  EXPECT_FALSE(Animates(hud));
  EXPECT_TRUE(window.GetIdleIcon()->isVisible());
}

TEST_F(VoiceBubble, AReusedBubbleLetsGoOfItsEarlierRecord) {
  const std::string a = Name(88, 20, 1), b = Name(88, 30, 2);
  MsgInfoPtr la = VoiceLine(a), lb = VoiceLine(b);
  ChatRecordController* ra = mgr().GetRecord(a);
  ChatMsgItemRecord bubble(0);
  bubble.SetData(la);
  EXPECT_EQ(ra->GetRef(), 2);
  bubble.Restore();
  bubble.SetDirection(1);
  bubble.SetData(lb);
  EXPECT_EQ(ra->GetRef(), 1);
  EXPECT_EQ(bubble.GetLengthText(), "3〃");
  ra->Play();
  Complete(0);
  ASSERT_TRUE(ra->IsPlaying());
  EXPECT_FALSE(Animates(bubble)) << "the earlier record no longer reaches the bubble";
}

TEST_F(VoiceBubble, TheBubbleSurvivesItsLineBeingParsedAgain) {
  const std::string a = Name(88, 20, 1), b = Name(88, 30, 2);
  MsgInfoPtr la = VoiceLine(a), lb = VoiceLine(b);
  auto render = std::make_unique<ChatItemMainUIRender2>(nullptr, 300);
  auto view = render->TakeView();
  la->msg_id = 1001;
  render->SetData(la);
  ChatMsgItemRecord* bubble = render->GetRecordItem();
  ASSERT_NE(bubble, nullptr);
  Node* bubble_view = bubble->GetView();
  RichText* rich = render->GetRichText();
  EXPECT_EQ(bubble_view->getParent(), rich) << "lent to the line";
  EXPECT_EQ(rich->getElements().back().text, " ") << "the blank and the content after the bubble";
  // The line parsed again: the bubble's view goes home, and comes back for the next voice line.
  RichTextUtil::ParseRichText(rich, "x", 16);
  ASSERT_EQ(bubble->GetView(), bubble_view);
  EXPECT_EQ(bubble_view->getParent(), nullptr);
  lb->msg_id = 1002;
  render->SetData(lb);
  EXPECT_EQ(render->GetRecordItem(), bubble) << "kept for later voice lines";
  EXPECT_EQ(bubble->GetView(), bubble_view);
  EXPECT_EQ(bubble_view->getParent(), rich);
  EXPECT_EQ(mgr().GetRecord(a)->GetRef(), 1);
  EXPECT_EQ(mgr().GetRecord(b)->GetRef(), 2);
  // A text line in the same render: the bubble stays out of it and holds no record.
  MsgInfoPtr text = ChatData::CreateMsgInfo();
  text->msg_id = 1003;
  text->channel_type = CHANNEL_TYPE::WORLD;
  text->name = "他";
  text->content = "hi";
  render->SetData(text);
  EXPECT_EQ(bubble_view->getParent(), nullptr);
  EXPECT_EQ(mgr().GetRecord(b)->GetRef(), 1);
  // The line's node goes first: the bubble's view goes home, then with the render.
  render->SetData(lb);
  view.reset();
  EXPECT_EQ(bubble->GetView(), bubble_view);
  render.reset();
  EXPECT_EQ(mgr().GetRecord(b)->GetRef(), 1);
}

TEST_F(VoiceBubble, ABubbleGoneWhileLentLeavesNothingInTheLine) {
  auto rich = RichText::create();
  auto bubble = std::make_unique<ChatMsgItemRecord>(0);
  bubble->AddTo(rich.get());
  ASSERT_EQ(rich->getChildrenCount(), 1u);
  bubble.reset();
  EXPECT_EQ(rich->getChildrenCount(), 0u);
  rich->formatText();
  EXPECT_EQ(rich->getChildrenCount(), 0u);
}

TEST_F(VoiceBubble, TheWindowRenderPutsTheBubbleInItsLine) {
  const std::string name = Name(ChatHost::kMyRoleId, 20);
  MsgInfoPtr own = VoiceLine(name, "我");
  auto render = std::make_unique<ChatItemMainUIRender>(nullptr, 600);
  auto view = render->TakeView();
  render->SetData(own);
  ChatMsgItemRecord* bubble = render->GetRecordItem();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->direction, 0);
  EXPECT_EQ(bubble->GetLengthText(), "2〃");
  EXPECT_FALSE(bubble->GetUnreadMark()->isVisible());
  EXPECT_EQ(bubble->GetView()->getParent(), render->rich_content());
}

}  // namespace
