// The horn popup on a headless stage: the shipped layout, the real chat controller and window,
// a bag of our own,
// the notices and the requests sent.
#include <gtest/gtest.h>

#include "chat_window_host.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "game/bag/item_data.h"
#include "game/chat/chat_face_view.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_transmit_pop_view.h"
#include "game/chat/chat_view.h"
#include "game/common/alert.h"
#include "game/common/ui_layout_modules.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"

namespace {

constexpr int kSmall = ChatTransmitPopView::kSmallHornItem;
constexpr int kBig = ChatTransmitPopView::kBigHornItem;

// Drives the popup through its real nodes: text goes into its edit box, clicks go to named
// widgets, and results are read from the requests, the notices and the dialogs. The bag is created
// before the controller and released after it, so the controller has item data for its whole life.
class ChatTransmitTest : public ChatWindowHost {
 protected:
  ChatTransmitTest() {
    items_ = std::make_unique<ItemData>();
    MakeChat();
  }
  ~ChatTransmitTest() override {
    DropChat();
    items_.reset();
  }
  ChatTransmitPopView& pop() { return *chat_->GetView()->GetTransmitPopView(); }
  // Looks a widget up by name and gives null when the popup holds no such node, as before its
  // first opening. Using find keeps the lookup from adding an entry.
  Node* W(const std::string& name) {
    auto it = pop().node_t_list.find(name);
    return it == pop().node_t_list.end() ? nullptr : it->second.get();
  }
  EditBox* Edit() { return pop().GetEditText(); }
  // Hands the bag a new list with a stack of two for each id. Series numbers count up from 500 and
  // slots from 0, so no two stacks share either. An empty list stands for a player without horns.
  void Bag(std::vector<int> ids) {
    std::vector<ItemRecord> list;
    int64_t series = 500;
    for (size_t i = 0; i < ids.size(); ++i) {
      ItemRecord r;
      r.item_id = ids[i];
      r.num = 2;
      r.series = series++;
      r.index = static_cast<int>(i);
      list.push_back(r);
    }
    items_->SetDataList(list);
  }
  // A failed ASSERT returns from this helper alone; the calling test goes on. The same holds for
  // Click.
  void Type(const std::string& text) {
    ASSERT_NE(Edit(), nullptr);
    Edit()->setText(text);
  }
  // The two frames after the click give the popup time to react before the test looks at the
  // result.
  void Click(const std::string& name) {
    Node* n = W(name);
    ASSERT_NE(n, nullptr) << name;
    ASSERT_TRUE(XUI::SimulateClick(n)) << name;
    RunFrames(2);
  }
  std::string LastNotice() const {
    const auto& h = SystemHint::Instance->GetHistory();
    return h.empty() ? std::string() : h.back().second;
  }
  // Joins the texts of all rich text elements, since a formatted message may be split over
  // several. Gives an empty string when the content node is missing or is no RichText.
  static std::string Shown(Alert& alert) {
    auto* rich = dynamic_cast<RichText*>(alert.node_t_list["rich_alert_content"].get());
    std::string shown;
    if (rich)
      for (const RichElement& e : rich->getElements()) shown += e.text;
    return shown;
  }
  std::vector<CSSpeakerChatReq> Horns() { return sink().Sent<CSSpeakerChatReq>(); }
  static std::string Text(const char* group, const char* key) { return Language::Instance->Text(group, key); }

  std::unique_ptr<ItemData> items_;

};

TEST_F(ChatTransmitTest, LayoutTextsAndTheSmallHornFirst) {
  EXPECT_FALSE(chat_->IsTransmitOpen());
  // The popup object exists from the start, but its edit box is created with the first opening.
  EXPECT_EQ(pop().GetEditText(), nullptr);
  chat_->OpenTransmitPopView();
  RunFrames(5);
  ASSERT_TRUE(pop().IsOpen());
  EXPECT_TRUE(pop().IsModal());
  EXPECT_TRUE(chat_->IsTransmitOpen());
  EXPECT_EQ(pop().GetWinType(), ChatTransmitPopView::TransmitType::xiaolaba);
  for (const char* name : {"edit_contentbg_0", "layout_chat_pop_face", "rich_xiaolaba", "rich_dalaba", "toggle_radio0",
                           "toggle_radio1", "btn_send", "btn_close"})
    EXPECT_NE(W(name), nullptr) << name;
  auto* small = dynamic_cast<Button*>(W("toggle_radio0"));
  auto* big = dynamic_cast<Button*>(W("toggle_radio1"));
  ASSERT_TRUE(small && big);
  // The chosen toggle is recognised by its texture, whose path contains "_select"; the other one
  // must not have it.
  EXPECT_NE(small->getNormalTexturePath().find("_select"), std::string::npos);
  EXPECT_EQ(big->getNormalTexturePath().find("_select"), std::string::npos);
  EXPECT_NE(pop().GetLocalAlert(), nullptr);
  EXPECT_NE(pop().GetCrossAlert(), nullptr);
  // The pickers write into the popup's box while it is shown.
  EXPECT_EQ(chat_->GetEditTextByCurPanel(), Edit());
  Click("btn_close");
  EXPECT_FALSE(chat_->IsTransmitOpen());
  // Once the popup is closed, picked faces and positions must no longer be directed to its box.
  EXPECT_NE(chat_->GetEditTextByCurPanel(), Edit());
}

// Each kind checks only its own horn item; with it the horn goes out on the item and the popup
// closes cleared, without it the kind's dialog asks for gold and its confirmation sends with gold.
TEST_F(ChatTransmitTest, EachKindSpendsItsOwnHornOrAsksForItsGold) {
  struct Case {
    const char* what;
    bool big;  // the big-horn toggle is chosen
    std::vector<int> bag;
    bool item_send;  // the horn goes out on the item
  };
  // The cases with only the other kind's horn show that neither kind falls back on the other's
  // item. The case with both horns shows that having the small one as well does not disturb the
  // big one.
  const Case cases[] = {
      {"small horn with a small horn", false, {kSmall}, true},
      {"small horn with only a big horn", false, {kBig}, false},
      {"big horn with a big horn", true, {kBig, kSmall}, true},
      {"big horn with only a small horn", true, {kSmall}, false},
      {"small horn, empty bag", false, {}, false},
  };
  for (const Case& c : cases) {
    // The same popup serves all cases, so the recorded requests and the bag are replaced for each;
    // the counts of one horn below depend on it.
    sink().ClearSent();
    Bag(c.bag);
    chat_->OpenTransmitPopView();
    RunFrames(5);
    ASSERT_TRUE(pop().IsOpen()) << c.what;
    if (c.big) Click("toggle_radio1");
    // The last case follows two big-horn cases without touching a toggle and still expects 1, so
    // opening the popup goes back to the small horn.
    EXPECT_EQ(pop().GetWinType(), c.big ? 2 : 1) << c.what;
    Type("大家好");
    Click("btn_send");
    const int speaker = c.big ? SPEAKER_TYPE::SPEAKER_TYPE_CROSS : SPEAKER_TYPE::SPEAKER_TYPE_LOCAL;
    // The kinds have separate dialogs. Both are looked up so the test can also check that the
    // wrong one stays closed.
    Alert* mine = c.big ? pop().GetCrossAlert() : pop().GetLocalAlert();
    Alert* other = c.big ? pop().GetLocalAlert() : pop().GetCrossAlert();
    ASSERT_TRUE(mine && other) << c.what;
    if (c.item_send) {
      ASSERT_EQ(Horns().size(), 1u) << c.what;
      EXPECT_EQ(Horns()[0].speaker_type, speaker) << c.what;
      EXPECT_EQ(Horns()[0].use_gold, 0) << c.what;
      EXPECT_EQ(Horns()[0].content, "大家好") << c.what;
      EXPECT_EQ(Horns()[0].content_type, CHAT_CONTENT_TYPE::TEXT) << c.what;
      EXPECT_FALSE(pop().IsOpen()) << c.what;
      EXPECT_EQ(Edit()->getText(), "") << c.what;
      EXPECT_FALSE(mine->IsOpen()) << c.what;
      // The popup has closed itself after sending on the item, so there is no dialog to confirm
      // and nothing to close.
      continue;
    }
    EXPECT_TRUE(Horns().empty()) << c.what;
    EXPECT_TRUE(pop().IsOpen()) << c.what;
    EXPECT_EQ(Edit()->getText(), "大家好") << c.what;
    ASSERT_TRUE(mine->IsOpen()) << c.what;
    EXPECT_FALSE(other->IsOpen()) << c.what;
    // Gives the dialog a few frames to open fully before its text and buttons are read.
    RunFrames(5);
    // The dialog names the price of its kind: 30 gold for the big horn, 10 for the small one.
    EXPECT_EQ(Shown(*mine), c.big ? Language::Instance->Format("Chat", "SendSrossByGold", 30)
                                  : Language::Instance->Format("Chat", "SendByGold", 10))
        << c.what;
    auto ok = mine->node_t_list.find("btn_alert_ok");
    ASSERT_NE(ok, mine->node_t_list.end());
    auto check = mine->node_t_list.find("layout_alert_check");
    ASSERT_NE(check, mine->node_t_list.end());
    EXPECT_TRUE(check->second.get()->isVisible()) << c.what;
    ASSERT_TRUE(XUI::SimulateClick(ok->second.get()));
    RunFrames(2);
    ASSERT_EQ(Horns().size(), 1u) << c.what;
    EXPECT_EQ(Horns()[0].speaker_type, speaker) << c.what;
    // The confirmed request differs from the one sent on an item by use_gold, 1 instead of 0;
    // speaker type and text follow the same rule in both.
    EXPECT_EQ(Horns()[0].use_gold, 1) << c.what;
    EXPECT_EQ(Horns()[0].content, "大家好") << c.what;
    // The popup waits for the player: it stays open with its text.
    EXPECT_TRUE(pop().IsOpen()) << c.what;
    EXPECT_EQ(Edit()->getText(), "大家好") << c.what;
    // Sending with gold leaves the popup open, so it is closed by hand to let the next case start
    // from a cleared box.
    Click("btn_close");
  }
}

TEST_F(ChatTransmitTest, TheDialogAsksAgainUntilThePlayerTicksItsBox) {
  // With an empty bag every send in this test has to be paid with gold, which is what brings up
  // the dialog.
  Bag({});
  chat_->OpenTransmitPopView();
  RunFrames(5);
  Type("喊一声");
  Click("btn_send");
  Alert* alert = pop().GetLocalAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  RunFrames(5);
  EXPECT_NE(Shown(*alert).find("10"), std::string::npos);
  auto box = alert->node_t_list.find("img_check_box");
  ASSERT_NE(box, alert->node_t_list.end());
  ASSERT_TRUE(XUI::SimulateClick(box->second.get()));
  // The tick has to be in place before the confirmation, since it decides whether the next send
  // asks again.
  ASSERT_TRUE(alert->GetIsNolongerTips());
  ASSERT_TRUE(XUI::SimulateClick(alert->node_t_list.find("btn_alert_ok")->second.get()));
  RunFrames(2);
  ASSERT_EQ(Horns().size(), 1u);
  // Ticked: the next send goes out on gold without asking.
  Type("再喊一声");
  Click("btn_send");
  EXPECT_FALSE(alert->IsOpen());
  // The popup was not reopened after the first horn: it stayed open, and its second text went out
  // straight from the send button.
  ASSERT_EQ(Horns().size(), 2u);
  EXPECT_EQ(Horns()[1].content, "再喊一声");
  EXPECT_EQ(Horns()[1].use_gold, 1);
}

TEST_F(ChatTransmitTest, RefusedTextsKeepThePopupOpenWithTheirNotice) {
  struct Case {
    const char* what;
    std::string text;
    int points;  // positions picked into the text
    std::string notice;
  };
  const Case cases[] = {
      {"empty", "", 0, Text("Chat", "NilContent")},
      {"blanks only", "   ", 0, Text("Chat", "NilContent")},
      {"512 bytes", std::string(512, 'a'), 0, Text("Chat", "ContentToLong")},
      {"two positions", "龙城(80,100)龙城(81,100)", 2, Text("Chat", "Language1")},
  };
  // A small horn is in the bag, so a missing item can't be the reason for a refusal and the gold
  // dialog has no cause to open.
  Bag({kSmall});
  for (const Case& c : cases) {
    chat_->OpenTransmitPopView();
    RunFrames(5);
    // Drops the positions picked by an earlier case; left-over tokens would otherwise take part in
    // this one's check.
    ChatData::Instance->ClearInput();
    if (c.points >= 1) ChatData::Instance->InsertPointTab("龙城", 80, 100, 2);
    // The second position differs in x, 81 instead of 80, so each token has a display form of its
    // own in the text and neither is pruned. Two remain, which is one too many.
    if (c.points >= 2) ChatData::Instance->InsertPointTab("龙城", 81, 100, 2);
    Type(c.text);
    Click("btn_send");
    EXPECT_TRUE(Horns().empty()) << c.what;
    EXPECT_TRUE(pop().IsOpen()) << c.what;
    // A refusal leaves the text uncut, so the player can correct it and send again.
    EXPECT_EQ(Edit()->getText(), c.text) << c.what;
    EXPECT_EQ(LastNotice(), c.notice) << c.what;
    EXPECT_FALSE(pop().GetLocalAlert()->IsOpen()) << c.what;
  }
  // 511 bytes pass the byte check.
  ChatData::Instance->ClearInput();
  Type(std::string(511, 'a'));
  Click("btn_send");
  // Together with the refused 512 bytes this fixes the limit at 511. The count of one also shows
  // that none of the refused texts went out before.
  EXPECT_EQ(Horns().size(), 1u);
}

// The popup's face button opens the face picker, whose faces go into the popup's box while it
// is open and into the chat window's row once it has closed.
TEST_F(ChatTransmitTest, PickedFacesGoIntoThePopupWhileItIsOpen) {
  // The chat window is opened first so that its own input row exists; the test needs it to show
  // that the face did not land there.
  ViewManager::Instance->Open(ViewName::Chat, ChatViewIndex::All);
  RunFrames(5);
  chat_->OpenTransmitPopView();
  RunFrames(5);
  Click("layout_chat_pop_face");
  RunFrames(5);
  ASSERT_TRUE(chat_->GetFaceView()->IsOpen());
  auto* grid = chat_->GetFaceView()->GetFaceGrid();
  ASSERT_NE(grid, nullptr);
  auto* face = dynamic_cast<Button*>(grid->getInnerContainer()->getChildByName("face_07"));
  ASSERT_NE(face, nullptr);
  ASSERT_TRUE(XUI::SimulateClick(face));
  // The picker writes the two-digit display form "/07", not the token; the swap to a token happens
  // when the text is formatted for sending.
  EXPECT_EQ(Edit()->getText(), "/07");
  EditBox* row = chat_->GetView()->GetInputEdit();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getText(), "");
  // Closed with its button: the picker closes and the input is cleared.
  Click("btn_close");
  EXPECT_FALSE(chat_->GetFaceView()->IsOpen());
  EXPECT_EQ(Edit()->getText(), "");
  EXPECT_TRUE(ChatData::Instance->input_tokens.face_tab.empty());
  // The picker is closed by now, so its click handler is called directly. With the popup gone, the
  // face goes to the chat window's row.
  ChatFaceView::OnClickFace(8);
  EXPECT_EQ(row->getText(), "/08");
}

// Closing with the button clears the input, but being closed by a chat tab does not. The text
// lives in the edit box itself, so it lasts as long as the popup's nodes do.
TEST_F(ChatTransmitTest, ShowingAChatTabClosesThePopupAndKeepsItsTextUntilRelease) {
  chat_->OpenTransmitPopView();
  RunFrames(5);
  Type("还在吗");
  ViewManager::Instance->Open(ViewName::Chat, ChatViewIndex::World);
  RunFrames(5);
  EXPECT_FALSE(pop().IsOpen());
  EXPECT_FALSE(chat_->IsTransmitOpen());
  // Stays within the release delay, so the reopened popup still has the same box with its text.
  Step(4);
  RunFrames(2);
  chat_->OpenTransmitPopView();
  RunFrames(5);
  ASSERT_TRUE(pop().IsOpen());
  EXPECT_EQ(Edit()->getText(), "还在吗");
  // Past the release the box is built anew, empty.
  chat_->GetView()->ChangeToIndex(ChatViewIndex::Near);
  RunFrames(2);
  EXPECT_FALSE(pop().IsOpen());
  // One more than the release delay: the nodes are gone, and GetEditText gives null until the next
  // opening builds them again.
  Step(XuiBaseView::kReleaseDelay + 1);
  RunFrames(2);
  EXPECT_EQ(Edit(), nullptr);
  chat_->OpenTransmitPopView();
  RunFrames(5);
  ASSERT_NE(Edit(), nullptr);
  EXPECT_EQ(Edit()->getText(), "");
}

TEST_F(ChatTransmitTest, TheChatControllerOpensEitherKind) {
  struct Case {
    const char* sub;
    int kind;
  };
  for (const Case& c : {Case{SubViewName::SmallLabaSend, 1}, Case{SubViewName::BigLabaSend, 2}}) {
    // The kind is chosen by the name under "sub_view_name": SmallLabaSend leads to kind 1 and
    // BigLabaSend to kind 2.
    const ViewValue param = ViewValue::Map({{"sub_view_name", ViewValue(std::string(c.sub))}});
    chat_->Open(ChatViewIndex::All, param);
    RunFrames(8);
    EXPECT_TRUE(pop().IsOpen()) << c.sub;
    // The parameter opens the popup alone; the chat window itself must stay closed, although the
    // call goes through its controller.
    EXPECT_FALSE(chat_->GetView()->IsOpen()) << c.sub;
    EXPECT_EQ(pop().GetWinType(), c.kind) << c.sub;
    auto* toggle = dynamic_cast<Button*>(W(c.kind == 1 ? "toggle_radio0" : "toggle_radio1"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_NE(toggle->getNormalTexturePath().find("_select"), std::string::npos) << c.sub;
    // Closes the popup so that the second kind is opened from the closed state and not switched to
    // in an open popup.
    Click("btn_close");
  }
}

}  // namespace
