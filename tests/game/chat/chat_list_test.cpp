// The chat message lists: one render per record, re-drawn only for another message id, renders
// reused for the newest messages, and the scroll left alone while pressed or locked.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/chat/chat_list_mainui_view.h"
#include "runtime/models/game_vo_manager.h"
#include "support/platform_host.h"
#include "support/text_tables_host.h"

namespace {

// The fixture puts one 600 by 400 list on the test stage and keeps a raw pointer to its widget, so
// a test can compare the list's own state with the nodes really shown. Channel makes the records,
// Fill loads them, and Draws tells how often each render has drawn. A test then reads reuse from
// two things: the render pointers staying the same and the draw counts not rising.
class ChatLists : public PlatformTestHost {
 protected:
  ChatLists() {
    list.Create(0, 0, 600, 400);
    widget = list.GetView();
    ui().addChild(list.TakeView());
  }
  // A channel of n messages with ids from first_id.
  static std::vector<MsgInfoPtr> Channel(int n, int first_id = 1) {
    // Ids run from first_id to first_id + n - 1 and the content repeats the id: Channel(3, 101)
    // gives 101, 102 and 103.
    std::vector<MsgInfoPtr> out;
    for (int i = 0; i < n; ++i) {
      auto m = std::make_shared<msg_info>();
      m->msg_id = first_id + i;
      m->channel_type = CHANNEL_TYPE::WORLD;
      m->name = "甲";
      m->content = std::to_string(first_id + i);
      out.push_back(m);
    }
    return out;
  }
  // Returns one draw count per render in list order. Entry i belongs to GetItemAt(i + 1), because
  // the list counts its items from 1.
  std::vector<int> Draws() const {
    std::vector<int> out;
    for (auto* r : list.GetAllItems()) out.push_back(r->GetDrawCount());
    return out;
  }
  // The lock is held only around SetDataList, so the test goes on with every render drawn once and
  // the list free to scroll again. The jump comes after the unlocking and puts the list at its
  // newest message.
  void Fill(const std::vector<MsgInfoPtr>& data) {
    list.SetIsSuoping(true);  // builds at once
    list.SetDataList(data);
    list.SetIsSuoping(false);
    list.RefreshJumpToBottom();
  }

  // Declared before the list, the texts and the value objects are constructed before it and
  // destroyed after it.
  TextTablesHost texts;
  GameVoManager vo;
  ChatListMainUIView list;
  ItemListView* widget = nullptr;
};

TEST_F(ChatLists, FewerRecordsDeleteTheLastRendersAndKeepTheOthers) {
  auto eight = Channel(8);
  Fill(eight);
  std::vector<ChatItemMainUIRender*> before = list.GetAllItems();
  // The shorter channel shares the first five record pointers, so positions 1 to 5 keep their
  // message ids and only the surplus renders have to go.
  std::vector<MsgInfoPtr> five(eight.begin(), eight.begin() + 5);
  list.SetDataList(five);
  ASSERT_EQ(list.GetCount(), 5);
  EXPECT_EQ(widget->getItems().size(), 5u);
  // Pointer equality shows that the renders are the same objects and were not rebuilt with equal
  // content.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(list.GetItemAt(i), before[static_cast<size_t>(i - 1)]);
  EXPECT_EQ(Draws(), (std::vector<int>{1, 1, 1, 1, 1}));
  // The same array again draws nothing.
  list.SetDataList(five);
  EXPECT_EQ(Draws(), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST_F(ChatLists, AFullChannelReusesTheRendersOfDroppedMessages) {
  std::vector<MsgInfoPtr> channel = Channel(100);
  Fill(channel);
  ChatItemMainUIRender* first = list.GetItemAt(1);
  widget->setInnerContainerPosition({0, -5000});  // scrolled away from the newest
  // Three new messages: the buffer drops the oldest three.
  std::vector<MsgInfoPtr> next(channel.begin() + 3, channel.end());
  for (auto& m : Channel(3, 101)) next.push_back(m);
  channel = next;
  const int unread = 3;
  // The renders to move are the new messages less those that made the channel longer than the
  // list. Here the channel still holds 100 and the list has 100 renders, so 3 - (100 - 100) = 3
  // move to the end.
  list.MoveFrontToLast(unread - (static_cast<int>(channel.size()) - list.GetCount()));
  list.SetIsSuoping(false);
  list.SetDataList(channel);
  // With the renders of messages 1 to 3 moved behind the one of message 100, the former first
  // stands at position 98 and is given message 101.
  EXPECT_EQ(list.GetItemAt(98), first) << "the first render moved behind the others";
  std::vector<int> draws = Draws();
  std::vector<int> expected(100, 1);
  // Indexes 97 to 99 got messages 101 to 103 and draw a second time. The other 97 renders still
  // face the message id they drew before, so their count stays at 1.
  expected[97] = expected[98] = expected[99] = 2;
  EXPECT_EQ(draws, expected);
  EXPECT_EQ(widget->getItem(97), first->GetView()) << "the widget moved the node, not a copy";
  EXPECT_EQ(widget->getInnerContainerPosition().y, 0) << "jumped to the newest message";
}

TEST_F(ChatLists, MovingFrontToLastKeepsToItsBounds) {
  Fill(Channel(3));
  std::vector<ChatItemMainUIRender*> before = list.GetAllItems();
  // With three renders, 3 would move all of them, 4 is more than there are, and 0 and -1 ask for
  // nothing. The order stays as it was in each case.
  for (int n : {3, 4, 0, -1}) {
    list.MoveFrontToLast(n);
    EXPECT_EQ(list.GetAllItems(), before) << n;
  }
  // Three new messages replace the three shown: every render draws again.
  Fill(Channel(3, 4));
  EXPECT_EQ(Draws(), (std::vector<int>{2, 2, 2}));
  // Out-of-range removal changes nothing.
  list.RemoveAt(0);
  list.RemoveAt(4);
  EXPECT_EQ(list.GetCount(), 3);
  list.RemoveAt(2);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(widget->getItems().size(), 2u);
  list.RemoveAllItem();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_TRUE(widget->getItems().empty());
}

TEST_F(ChatLists, WhilePressedOrLockedNewMessagesNeitherReLayNorJump) {
  std::vector<MsgInfoPtr> channel = Channel(20);
  Fill(channel);
  // The two passes test the reasons apart: the first is pressed but not locked, the second is
  // locked but gets a Refresh event in place of a press.
  for (bool pressed : {true, false}) {
    widget->setInnerContainerPosition({0, -300});
    list.ListEventCallback(widget, pressed ? XuiListEventType::Began : XuiListEventType::Refresh, 0);
    list.SetIsSuoping(!pressed);
    // The id grows with the channel, 120 in the first pass and 121 in the second, so it is new to
    // the list each time.
    for (auto& m : Channel(1, 100 + static_cast<int>(channel.size()))) channel.push_back(m);
    list.SetDataList(channel);
    // A jump to the newest message would have left the position at 0.
    EXPECT_EQ(widget->getInnerContainerPosition().y, -300) << pressed;
    EXPECT_TRUE(widget->isLayoutRequested()) << "the layout waits for the next pass";
    // Both holds are released here, so the next pass starts neither pressed nor locked.
    list.ListEventCallback(widget, XuiListEventType::Ended, 0);
    list.SetIsSuoping(false);
  }
  EXPECT_FALSE(list.IsPressed());
  Step(kFrameSeconds);
  EXPECT_FALSE(widget->isLayoutRequested());
}

TEST_F(ChatLists, TouchesOnTheListSetAndClearThePress) {
  TouchDown(300, 200);
  EXPECT_TRUE(list.IsPressed()) << "a touch on the empty list";
  TouchUp(300, 200);
  EXPECT_FALSE(list.IsPressed());
  Fill(Channel(5));
  // A drag that starts on a message is handed to the list.
  TouchDown(300, 380);
  TouchMove(300, 340);
  EXPECT_TRUE(list.IsPressed());
  // A cancelled touch has to clear the press as a lifted one does; otherwise the list would go on
  // holding its scroll.
  TouchCancel(300, 340);
  EXPECT_FALSE(list.IsPressed());
}

TEST_F(ChatLists, RendersBuildOverFramesUnlessTheListIsLocked) {
  list.SetIsSuoping(false);
  list.SetDataList(*std::make_unique<std::vector<MsgInfoPtr>>());  // empty: nothing to build
  auto channel = Channel(12);
  list.SetDataList(channel);
  EXPECT_EQ(Draws(), std::vector<int>(12, 0)) << "step building waits for the frames";
  Step(kFrameSeconds);
  int drawn = 0;
  // Each render has drawn at most once so far, so the sum is the number of renders built in this
  // one frame.
  for (int d : Draws()) drawn += d;
  EXPECT_EQ(drawn, BaseRender::kStepPerFrame);
  RunFrames(3);
  EXPECT_EQ(Draws(), std::vector<int>(12, 1));

  // The second list is locked before its first data arrives. Its renders have drawn as soon as
  // SetDataList returns, with no frame run in between.
  ChatListMainUIView locked;
  locked.Create(0, 0, 600, 400);
  auto locked_view = locked.TakeView();
  locked.SetIsSuoping(true);
  locked.SetDataList(channel);
  for (auto* r : locked.GetAllItems()) EXPECT_EQ(r->GetDrawCount(), 1);
}

TEST_F(ChatLists, WithoutAWidgetOrDataNothingChanges) {
  // Create is not called on this list, so it has no widget to hold items; both calls must return
  // quietly and leave the count at 0.
  ChatListMainUIView bare;
  bare.RefreshItems();
  auto channel = Channel(2);
  bare.SetDataList(channel);
  EXPECT_EQ(bare.GetCount(), 0);
  // The second call returns null and leaves the first size alone: the width stays 600 and does not
  // become 10.
  EXPECT_EQ(list.Create(0, 0, 10, 10), nullptr) << "only the first Create builds";
  EXPECT_EQ(list.width, 600);
}

}  // namespace
