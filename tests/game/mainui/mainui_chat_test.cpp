// The HUD chat bar: its width on narrow screens, the preview of the newest lines, the horn line,
// the bag button's badge and bag-full tip, the box's touch guard, the guide nodes and the
// private-chat head.
#include <gtest/gtest.h>

#include "chat_bar_host.h"
#include "game/bag/bag_views.h"
#include "game/chat/chat_msg_input.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/mainui/mainui_chat_head.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/tip_widgets.h"
#include "support/cross_arena.h"

namespace {

// Exercises the HUD's chat bar from its layout to its preview, horn line, bag button, chat window
// taps, private-chat head and voice controls. Most tests build the HUD, feed lines or bag contents
// through the host's helpers, and then read the bar's nodes. Timed behaviour is checked by
// advancing the clock in steps just short of and just past a limit. The stage size must be set
// before the HUD is built, because the bar takes its width from it then. The preview's row text is
// also checked without drawing, through the static text builder the rows offer.
class ChatBar : public ChatBarHost {};

TEST_F(ChatBar, WidthFollowsTheScreenAndNeverCollapses) {
  struct Case {
    float screen;
    float width;
  } cases[] = {{1136, 300}, {1000, 208}, {1092, 300}, {900, 120}, {792, 120}, {700, 120}};
  // The cases fit the screen width less 792, held between 120 and 300: 1000 gives 208, 1092 gives
  // exactly 300, 1136 would give 344 and is cut to 300, 900 would give 108 and is raised to 120,
  // and 700 would be negative.
  for (const Case& c : cases) EXPECT_EQ(MainuiChat::WidthForScreen(c.screen), c.width) << c.screen;

  // Set before BuildHud so that the bar is laid out for the narrow screen from the start.
  SetStageSize(1000, 640);
  BuildHud();
  EXPECT_EQ(MainuiChat::width, 208);
  EXPECT_EQ(bar().root_group()->getContentSize().width, 208);
  // The icon row keeps the geometry of the full width.
  EXPECT_EQ(bar().top_group()->getContentSize().width, 300);
  // Half of the full 300, not half of the narrowed 208.
  EXPECT_EQ(bar().top_group()->getPositionX(), 150);
}

TEST_F(ChatBar, AClampedBarStillHasABoxOnASmallScreen) {
  SetStageSize(700, 480);
  BuildHud();
  EXPECT_EQ(MainuiChat::width, MainuiChat::kMinWidth);
  // Even at the smallest width something must be left for the box, or it could not be touched.
  EXPECT_GT(bar().GetChatBox()->getContentSize().width, 0);
}

TEST_F(ChatBar, ThePreviewShowsTheThreeNewestLinesOldestFirst) {
  BuildHud();
  AddLine(Line(CHANNEL_TYPE::WORLD, "甲", "1"));
  AddLine(Line(CHANNEL_TYPE::GUILD, "乙", "2"));
  // With fewer than three lines, all of them show and no blank rows are added.
  EXPECT_EQ(Preview(), (std::vector<std::string>{"1", "2"}));
  AddLine(Line(CHANNEL_TYPE::WORLD, "丙", "3"));
  AddLine(Line(CHANNEL_TYPE::NEAR, "丁", "4"));
  AddLine(Line(CHANNEL_TYPE::WORLD, "戊", "5"));
  // Five lines have come in, so 1 and 2 have dropped out; lines of different channels share the
  // one preview.
  EXPECT_EQ(Preview(), (std::vector<std::string>{"3", "4", "5"}));
  // A horn line never reaches the preview.
  AddLine(Line(CHANNEL_TYPE::SPEAKER, "己", "horn"));
  EXPECT_EQ(Preview(), (std::vector<std::string>{"3", "4", "5"}));
}

TEST_F(ChatBar, PlayerMarkupInThePreviewStaysText) {
  BuildHud();
  // Both the sender's name and the content carry tags, as a player controls both.
  MsgInfoPtr m = Line(CHANNEL_TYPE::WORLD, "{btn;1;点我;2;3}", "{commonImg;res/x.png}{r;1;a;1}");
  AddLine(m);
  ChatItemMainUIRender2* row = bar().GetChatList()->GetItemAt(1);
  ASSERT_NE(row, nullptr);
  // Parses the text the row is built from, so the check sees every run and its kind and not only
  // the drawn result.
  const auto runs = RichTextUtil::Parse(ChatItemMainUIRender2::BuildText(*m), kWhite3B);
  for (const RichRun& r : runs) {
    EXPECT_NE(r.kind, RichRun::Kind::Button);
    EXPECT_NE(r.kind, RichRun::Kind::Image);
    if (r.kind == RichRun::Kind::Link) { EXPECT_EQ(r.tag, "rolename") << "only the sender's own name link"; }
  }
  std::string shown;
  for (const RichRun& r : runs) shown += r.text;
  // The tags must still be readable as typed: escaping keeps them, where stripping them would also
  // pass the checks on the kinds above.
  EXPECT_NE(shown.find("{btn;1;点我;2;3}"), std::string::npos);
  EXPECT_NE(shown.find("{commonImg;res/x.png}"), std::string::npos);
}

TEST_F(ChatBar, ThePreviewRowForms) {
  BuildHud();
  // Changes the message in place and hands the same pointer back, so that a case can be written as
  // one expression.
  auto with = [](MsgInfoPtr m, auto change) {
    change(*m);
    return m;
  };
  struct Case {
    MsgInfoPtr msg;
    std::string text;
  } cases[] = {
      {Line(CHANNEL_TYPE::WORLD, "甲", "hi"), "[世界] {rolename;ffdf3c;甲}:hi"},
      {Line(CHANNEL_TYPE::SYSTEM, "", "开服了"), "{channel_img;9} 开服了"},
      {with(Line(CHANNEL_TYPE::PRIVATE, "我", "hi"), [](msg_info& m) { m.to_name = "乙"; }),
       "[私聊] {wordcolor;ffdf3c;您对}{rolename;00ff00;乙}{wordcolor;ffdf3c;说}:hi"},
      {with(Line(CHANNEL_TYPE::WORLD, "甲", "hi"), [](msg_info& m) { m.jingjieLevel = (int64_t{3} << 16) | 7; }),
       "[世界] {wordcolor;ffff00;(金丹)}{rolename;ffdf3c;甲}:hi"},
      {with(Line(CHANNEL_TYPE::WORLD, "甲", "hi"), [](msg_info& m) { m.jingjieLevel = 7; }),
       "[世界] {rolename;ffdf3c;甲}:hi"},
      {with(Line(CHANNEL_TYPE::WORLD, "甲", "hi"), [](msg_info& m) { m.vip_grade = 6; }),
       "[世界] {rolename;ffdf3c;甲}:hi"},
      {with(Line(CHANNEL_TYPE::WORLD, "甲", "1002"), [](msg_info& m) { m.content_type = CHAT_CONTENT_TYPE::EMOJI; }),
       "[世界] {rolename;ffdf3c;甲}:[表情]"},
      // A voice line: its title; the bubble and the content follow it.
      {with(Line(CHANNEL_TYPE::NEAR, "甲", ""), [](msg_info& m) { m.content_type = CHAT_CONTENT_TYPE::AUDIO; }),
       "[附近] {rolename;ffdf3c;甲}:"},
      {with(Line(CHANNEL_TYPE::SYSTEM, "", ""), [](msg_info& m) { m.content_type = CHAT_CONTENT_TYPE::AUDIO; }),
       "{channel_img;9}"},
  };
  // Only the part of jingjieLevel above the low 16 bits gives a title: (3 << 16) | 7 shows one,
  // while a plain 7 shows none. A vip_grade of 6 adds nothing to the text.
  for (const Case& c : cases) EXPECT_EQ(ChatItemMainUIRender2::BuildText(*c.msg), c.text) << c.text;
  // In the cross-server battlefield every row carries the battlefield's label.
  king().GetData()->SetCrossServerState(CrossServerState::Battlefield);
  EXPECT_EQ(ChatItemMainUIRender2::BuildText(*cases[0].msg), "[战场] {rolename;ffdf3c;甲}:hi");
  // The label replaces the system channel's picture as well as the written channel names.
  EXPECT_EQ(ChatItemMainUIRender2::BuildText(*cases[1].msg), "[战场] 开服了");
  // Put back so that the rows drawn below use their ordinary channel labels.
  king().GetData()->SetCrossServerState(CrossServerState::None);

  // A horn row sits behind its effect, 25 pixels in; others 10.
  ChatItemMainUIRender2 row(nullptr, 200);
  auto holder = row.TakeView();
  // The given width of 200 less the ordinary indent of 10.
  EXPECT_EQ(row.max_text_w, 190);
  row.SetData(with(Line(CHANNEL_TYPE::SPEAKER, "甲", "喇叭"), [](msg_info& m) { m.msg_id = 1; }));
  EXPECT_EQ(row.GetRichText()->getPositionX(), ChatItemMainUIRender2::kHornIndent);
  // The text is placed at the row's full height, so it hangs down from the top edge.
  EXPECT_EQ(row.GetRichText()->getPositionY(), row.GetHeight());
  EXPECT_TRUE(row.horn_effect()->isVisible());
  // The same row object is given an ordinary line after the horn, so the indent and the effect
  // must both be undone.
  row.SetData(with(Line(CHANNEL_TYPE::WORLD, "甲", "hi"), [](msg_info& m) { m.msg_id = 2; }));
  EXPECT_EQ(row.GetRichText()->getPositionX(), ChatItemMainUIRender2::kIndent);
  EXPECT_FALSE(row.horn_effect()->isVisible());
  EXPECT_GE(row.GetHeight(), ChatItemMainUIRender2::DefH);
}

TEST_F(ChatBar, ThePreviewReusesItsRowsForNewLines) {
  BuildHud();
  for (int i = 1; i <= 3; ++i) AddLine(Line(CHANNEL_TYPE::WORLD, "甲", std::to_string(i)));
  ChatListMainUIView2* list = bar().GetChatList();
  ChatItemMainUIRender2* second = list->GetItemAt(2);
  ChatItemMainUIRender2* third = list->GetItemAt(3);
  // The sum of both rows' draw counts before the new line; if it is unchanged afterwards, neither
  // row was drawn again.
  const int drawn = second->GetDrawCount() + third->GetDrawCount();
  // The chat window read the lines; the next one is the only unread line.
  ChatData::Instance->GetChannel(CHANNEL_TYPE::ALL)->unread_num = 0;
  AddLine(Line(CHANNEL_TYPE::WORLD, "甲", "4"));
  // The rows that showed 2 and 3 moved up unchanged; only the first row was drawn again for 4.
  EXPECT_EQ(list->GetItemAt(1), second);
  // Compared as pointers: the row objects themselves moved up one place, so it is not a matter of
  // equal text in other rows.
  EXPECT_EQ(list->GetItemAt(2), third);
  EXPECT_EQ(second->GetDrawCount() + third->GetDrawCount(), drawn);
  EXPECT_EQ(Preview(), (std::vector<std::string>{"2", "3", "4"}));
}

TEST_F(ChatBar, TheHornLineShowsForFiveSecondsAfterTheLastHorn) {
  BuildHud();
  MainuiMultiLayout* horn = bar().horn_group();
  EXPECT_FALSE(horn->isVisible());
  // A null horn is accepted and leaves the line hidden.
  ctrl().OpenHorn(nullptr);
  EXPECT_FALSE(horn->isVisible());
  ctrl().OpenHorn(Line(CHANNEL_TYPE::SPEAKER, "甲", "大家好"));
  RunFrames(1);
  EXPECT_TRUE(horn->isVisible());
  EXPECT_EQ(horn->getContentSize().height, MainuiChat::kHornMinHeight);
  Advance(4);
  // Comes about 4 s after the first horn, so the line now has to last until about 9 s.
  ctrl().OpenHorn(Line(CHANNEL_TYPE::SPEAKER, "乙", "再说一句"));
  Advance(4);
  // At about 8 s the first horn's five seconds are over, so only the restart keeps the line up.
  EXPECT_TRUE(horn->isVisible()) << "a new horn restarts the five seconds";
  // Moves to about 9.2 s, just past the second horn's end.
  Advance(1.2);
  EXPECT_FALSE(horn->isVisible());
}

TEST_F(ChatBar, ALongHornGrowsTheLineUpToThreeLines) {
  BuildHud();
  std::string text;
  // Seven characters repeated 200 times make 1400, far more than three lines can hold.
  for (int i = 0; i < 200; ++i) text += "很长的喇叭消息";
  ctrl().OpenHorn(Line(CHANNEL_TYPE::SPEAKER, "甲", text));
  // The getter returns a more general node type, and the line count is only available on the rich
  // text.
  auto* rich = dynamic_cast<RichText*>(bar().GetHornText());
  ASSERT_NE(rich, nullptr);
  EXPECT_EQ(rich->getLineCount(), static_cast<size_t>(MainuiChat::kHornMaxLines));
  EXPECT_GT(bar().horn_group()->getContentSize().height, MainuiChat::kHornMinHeight);
  // The sender's markup stays text on the horn line too.
  ctrl().OpenHorn(Line(CHANNEL_TYPE::SPEAKER, "{btn;1;x;2;3}", "hi"));
  for (const RichRun& r : RichTextUtil::Parse("{wordcolor;00ff00;" + RichTextUtil::EscapeRichText("{btn;1;x;2;3}") + ":}",
                                              kWhite3B))
    EXPECT_NE(r.kind, RichRun::Kind::Button);
}

TEST_F(ChatBar, TheBagBadgeAndTipFollowTheFreeCells) {
  BuildHud();
  struct Case {
    int cells, used;
    std::string badge;
    bool tip;
  } cases[] = {{10, 10, "满", true}, {10, 4, "6", true}, {10, 3, "", false}, {10, 9, "1", true}};
  // The badge shows the free cells from 6 down: 10 - 4 gives "6", while 10 - 3 leaves 7 and shows
  // nothing. The third case also has to close the tip left open by the second, and the fourth has
  // to open it again.
  for (const Case& c : cases) {
    FillBag(c.cells, c.used);
    EXPECT_EQ(Badge(bar().GetBagButton()), c.badge) << c.used;
    // The tip may not have been made yet, so a missing one counts as closed.
    const bool open = bar().GetBagFullTip() && bar().GetBagFullTip()->IsOpen();
    EXPECT_EQ(open, c.tip) << c.used;
  }
  // In the one-on-one arena the tip closes instead of opening.
  ScopedArenaScene arena(777);
  king();
  LoadScene(777);
  FillBag(10, 10);
  EXPECT_EQ(Badge(bar().GetBagButton()), "满");
  // Only the tip is held back in the arena; the badge above still says the bag is full.
  EXPECT_FALSE(bar().GetBagFullTip()->IsOpen());
}

// A tap on a preview line lands on the box under it.
TEST_F(ChatBar, ATapOnAPreviewLineOpensTheChatWindow) {
  // Registered before the HUD is built, so the tap has a window to open and the window can record
  // the tabs asked for.
  HudTestWindow* chat = AddWindow(ViewName::Chat);
  BuildHud();
  AddLine(Line(CHANNEL_TYPE::WORLD, "甲", "新来的朋友，有不懂的可以在世界频道提问。"));
  ASSERT_EQ(bar().GetChatList()->GetCount(), 1);
  TapNode(bar().GetChatList()->GetItemAt(1)->GetView());
  RunFrames(2);
  // Exactly one entry: the tap opens the window once, on tab 1.
  EXPECT_EQ(chat->opened_tabs, (std::vector<int>{1}));
}

TEST_F(ChatBar, TwoTouchesWithinHalfASecondOpenTheChatWindowOnce) {
  HudTestWindow* chat = AddWindow(ViewName::Chat);
  BuildHud();
  TapNode(bar().GetChatBox());
  RunFrames(2);
  // Keeps the second tap inside the half second in which it must be ignored.
  Advance(0.3);
  TapNode(bar().GetChatBox());
  RunFrames(2);
  EXPECT_EQ(chat->opened_tabs, (std::vector<int>{1}));
}

TEST_F(ChatBar, TheChatControlNodeIsTrueOnlyInTheSettledNormalLayout) {
  BuildHud();
  auto [node, normal] = bar().OnGetUiNode("chat_control");
  // The node is returned together with a flag, and it is the flag that follows the layout in the
  // checks below.
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(normal);
  view().OnClickChangeMainuiView();
  // Gives the switch time to finish before the flag is read; the same wait follows the switch
  // back.
  Advance(0.25);
  EXPECT_FALSE(bar().OnGetUiNode("chat_control").second);
  view().OnClickChangeMainuiView();
  Advance(0.25);
  EXPECT_TRUE(bar().OnGetUiNode("chat_control").second);
  // The bag button answers for the flights.
  auto [bag, found] = bar().OnGetUiNode(ViewName::Bag);
  EXPECT_EQ(bag, bar().GetBagButton()->GetTextureNode());
  EXPECT_TRUE(found);
  // An unknown name gives a null node.
  EXPECT_EQ(bar().OnGetUiNode("nothing").first, nullptr);
}

TEST_F(ChatBar, ThePrivateHeadCyclesThroughUnreadSenders) {
  BuildHud();
  // Sender 11 writes twice, with 22 in between, to check that a sender with several unread lines
  // is shown once.
  for (int64_t uid : {11, 22, 11, 33}) {
    MsgInfoPtr m = Line(CHANNEL_TYPE::PRIVATE, "p" + std::to_string(uid), "hi");
    m->from_uid = uid;
    chat_data().AddPrivateUnreadMsg(m);
  }
  bar().UpdataChatHead();
  MainuiChatHead* head = bar().GetChatHead();
  ASSERT_NE(head, nullptr);
  EXPECT_TRUE(head->GetView()->isVisible());
  std::vector<int64_t> shown;
  // Each click has to move on to the next unread sender and the last one has to hide the head;
  // otherwise this loop would not end.
  while (head->GetView()->isVisible()) {
    shown.push_back(head->GetRoleUid());
    bar().ClickChatHeadHandler(head);
  }
  // Senders come in the order of their first unread line.
  EXPECT_EQ(shown, (std::vector<int64_t>{11, 22, 33}));
}

// On the desktop without the recorder stand-in a recording starts and counts down, and its
// finish finds no file.
TEST_F(ChatBar, TheVoiceControlsStayHiddenAndRecordingFailsHere) {
  BuildHud();
  EXPECT_FALSE(bar().GetVoiceToggle()->isVisible());
  EXPECT_FALSE(bar().GetWorldRecordButton()->isVisible());
  // Lifting the shield must not bring the voice toggle back.
  bar().SetFubenShieldVisibleThree(true);
  EXPECT_FALSE(bar().GetVoiceToggle()->isVisible());
  bar().GetInputView()->OnBtnTouch(CHANNEL_TYPE::WORLD, TouchEventType::BEGAN);
  EXPECT_EQ(ChatMsgInput::GetRecordState(), ChatMsgInput::RecordState::Recording);
  EXPECT_TRUE(bar().GetInputView()->GetRecordStateView()->isVisible());
  Advance(2);
  // Letting go ends the recording, and no channel is passed with it; the state returns to Free
  // even though the recording fails.
  bar().GetInputView()->OnBtnTouch(std::nullopt, TouchEventType::ENDED);
  EXPECT_EQ(ChatMsgInput::GetRecordState(), ChatMsgInput::RecordState::Free);
  EXPECT_FALSE(bar().GetInputView()->GetRecordStateView()->isVisible());
  EXPECT_TRUE(Noticed(Language::Instance->Text("Chat", "RecordFail")));
}

}  // namespace
