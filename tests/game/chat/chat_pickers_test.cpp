// The face, emoji and item pickers beside the chat input, on a headless stage with the shipped
// layouts, the real chat controller and window, a small emoji table and the bag fixture.
#include <gtest/gtest.h>

#include "chat_items_fixture.h"
#include "chat_window_host.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/cool_chat_table.h"
#include "game/bag/bag_view.h"
#include "game/bag/equip_data.h"
#include "game/chat/chat_face_view.h"
#include "game/chat/chat_item_view.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_view.h"
#include "game/common/ui_layout_modules.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"

namespace {

// Two emoji groups of three: group 1 open from level 0, group 2 from level 2.
std::shared_ptr<const CoolChatTable> EmojiTable() {
  // An emoji's id begins with the number of its group, so 2001 in a test means an emoji of group
  // 2.
  CoolChatTable t;
  EmojiGroup g1, g2;
  g1.activeCond = 0;
  g1.emojiIds = {{1001, 1.0}, {1002, 1.0}, {1003, 1.0}};
  g2.activeCond = 2;
  g2.emojiIds = {{2001, 0.8}, {2002, 0.8}, {2003, 0.6}};
  t.EmojiConfig.Group = {g1, g2};
  return std::make_shared<const CoolChatTable>(std::move(t));
}

// The fixture opens the pickers through the chat controller and finds their buttons by node name,
// so clicks take the same path as in the game. A test that expects text in an input has to call
// OpenChat first, because the pickers write to the input row of the chat window. The bag and the
// equipment stay reachable as members, so a test can change them while a picker is open, closed or
// released.
class ChatPickersTest : public ChatWindowHost {
 protected:
  // The item rows, the bag size and the emoji table are set before the chat is made, so the
  // pickers find them whenever they load.
  ChatPickersTest() {
    InstallChatTestItems();
    SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
    items_ = std::make_unique<ItemData>();
    equips_ = std::make_unique<EquipData>();
    CoolChatConfig = EmojiTable();
    tips_ = std::make_unique<ItemTipService>();
    MakeChat();
  }
  ~ChatPickersTest() override {
    // The chat is dropped before the tables and data its pickers read. The globals are cleared as
    // well, so that the next test starts without them.
    DropChat();
    tips_.reset();
    CoolChatConfig.reset();
    equips_.reset();
    items_.reset();
    StdItems.reset();
    StdItems2.reset();
    StdItems3.reset();
    tagAwardItemIdDef.reset();
  }
  ChatCtrl& chat() { return *chat_; }
  // The chat window on a tab, so that its input row is the current input.
  EditBox* OpenChat(int tab = ChatViewIndex::All) {
    ViewManager::Instance->Open(ViewName::Chat, tab);
    RunFrames(5);
    return chat().GetView()->GetInputEdit();
  }
  ChatFaceView& faces() { return *chat().GetFaceView(); }
  ChatItemView& picker() { return *chat().GetItemView(); }
  // The picker is given frames to load before the tab is changed. Tab 1 holds the small faces and
  // tab 2 the emoji.
  void OpenFaces(int tab) {
    chat().OpenFace();
    RunFrames(5);
    faces().ChangeToIndex(tab);
    RunFrames(2);
  }
  // Names carry two digits, so 3 looks for face_03. The result is null when there is no such face,
  // and the button belongs to the grid, so it must be looked up again after a release.
  Button* FaceButton(int n) {
    return dynamic_cast<Button*>(
        faces().GetFaceGrid()->getInnerContainer()->getChildByName(FormatText("face_%02d", n)));
  }
  Button* EmojiButton(int id) {
    return dynamic_cast<Button*>(faces().GetBigFaceGrid()->getInnerContainer()->getChildByName(FormatText("emoji_%d", id)));
  }
  static ItemRecord Item(int id, int64_t series, int num = 1) {
    ItemRecord r;
    r.item_id = id;
    r.series = series;
    r.num = num;
    return r;
  }
  // Lists the item ids in cell order, with -1 for a cell of another type. Empty cells at the end
  // are cut off, so a 0 that remains is a gap between items: 34, 0, 561, 0, 0 gives 34, 0, 561.
  std::vector<int> GridIds() {
    std::vector<int> out;
    BaseGrid* g = picker().GetItemGrid().GetGrid();
    for (int i = 0; i < g->GetCellCount(); ++i) {
      auto* c = dynamic_cast<BaseCell*>(g->GetCell(i));
      out.push_back(c ? c->GetCellItem().item_id : -1);
    }
    while (!out.empty() && out.back() == 0) out.pop_back();
    return out;
  }
  // The texts pile up during a test, so a test notes the size before a step and expects one more
  // after it.
  const std::vector<std::string>& Notices() { return SysMsgService::Instance->GetShownTexts(); }

  std::unique_ptr<ItemData> items_;
  std::unique_ptr<EquipData> equips_;

 private:
  std::unique_ptr<ItemTipService> tips_;
};

TEST_F(ChatPickersTest, SmallFacesStandInReadingOrderAndTypeTheirCodeUpToTheLimit) {
  EditBox* edit = OpenChat();
  ASSERT_NE(edit, nullptr);
  OpenFaces(1);
  ASSERT_NE(faces().GetFaceGrid(), nullptr);
  EXPECT_TRUE(faces().GetFaceGrid()->isVisible());
  EXPECT_FALSE(faces().GetBigFaceGrid()->isVisible());
  // Reading order: along a row left to right, rows from the top down.
  for (int n = 1; n < ChatFaceView::kFaceCount; ++n) {
    Button* a = FaceButton(n);
    Button* b = FaceButton(n + 1);
    ASSERT_TRUE(a && b) << n;
    // A multiple of the column count is the last face of its row, so the next one starts a lower
    // row. Heights grow upwards here, hence the greater y for the earlier face.
    if (n % ChatFaceView::kFaceCols == 0) { EXPECT_GT(a->getPosition().y, b->getPosition().y) << n; }
    else {
      EXPECT_LT(a->getPosition().x, b->getPosition().x) << n;
      EXPECT_EQ(a->getPosition().y, b->getPosition().y) << n;
    }
  }
  // The faces end at 30, so there is no button for 31.
  EXPECT_EQ(FaceButton(31), nullptr);

  edit->setText("看");
  // Five faces fill the limit exactly. The order of clicks decides the text, and the codes keep
  // their leading zero.
  for (int n : {1, 12, 30, 5, 6}) FaceButton(n)->simulateClick();
  EXPECT_EQ(edit->getText(), "看/01/12/30/05/06");
  EXPECT_EQ(data().input_tokens.face_tab.size(), 5u);
  // The sixth is refused with the limit's notice, and nothing is appended.
  const size_t notices = Notices().size();
  FaceButton(7)->simulateClick();
  EXPECT_EQ(edit->getText(), "看/01/12/30/05/06");
  EXPECT_EQ(data().input_tokens.face_tab.size(), 5u);
  EXPECT_EQ(Notices().size(), notices + 1);
}

TEST_F(ChatPickersTest, AFaceWithoutAnInputInsertsNothing) {
  // The chat window never opened: no input row exists.
  OpenFaces(1);
  ASSERT_NE(FaceButton(3), nullptr);
  FaceButton(3)->simulateClick();
  // No token may be registered either, or the next message would start with one that has no text
  // to match.
  EXPECT_TRUE(data().input_tokens.face_tab.empty());
}

TEST_F(ChatPickersTest, AnEmojiGoesOutOnTheInputChannelAndTheTextStays) {
  EditBox* edit = OpenChat(ChatViewIndex::World);
  ASSERT_NE(edit, nullptr);
  edit->setText("草稿");
  OpenFaces(2);
  ASSERT_NE(EmojiButton(1002), nullptr);
  EmojiButton(1002)->simulateClick();
  // The click sends the emoji's id as a message of its own, on the channel of the open tab. It
  // does not pass through the edit box, which is why the draft survives.
  auto sent = sink().Sent<CSChatReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].content, "1002");
  EXPECT_EQ(sent[0].channel_type, CHANNEL_TYPE::WORLD);
  EXPECT_EQ(edit->getText(), "草稿");
  EXPECT_TRUE(faces().IsOpen());
}

TEST_F(ChatPickersTest, OnThePrivateChannelAnEmojiGoesToThePartnerOnlyForAnUnlockedGroup) {
  EditBox* edit = OpenChat(ChatViewIndex::Private);
  ASSERT_NE(edit, nullptr);
  // A private message needs a receiver, which the input row takes from this name.
  chat().GetView()->GetInputView()->SetPrivateRoleName("丙");
  edit->setText("草稿");
  OpenFaces(2);
  CoolChatData::Instance->SetEmojiGroupBits(1);  // group 1 only
  const size_t notices = Notices().size();
  // Emoji 2001 belongs to group 2, which the bits leave out: nothing is sent and one notice
  // explains why. Emoji 1001 of group 1 then goes to the partner.
  EmojiButton(2001)->simulateClick();
  EXPECT_TRUE(sink().Sent<CSPrivateChatReq>().empty());
  ASSERT_EQ(Notices().size(), notices + 1);
  EXPECT_EQ(Notices().back(), Language::Instance->Text("CoolChat", "EmojiUnActiveTip"));
  EmojiButton(1001)->simulateClick();
  auto sent = sink().Sent<CSPrivateChatReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].content, "1001");
  EXPECT_EQ(edit->getText(), "草稿");
}

TEST_F(ChatPickersTest, ALockedGroupIsDimmedUntilTheGridIsBuiltAgain) {
  OpenFaces(2);
  ASSERT_NE(faces().GetBigFaceGrid(), nullptr);
  // Group 1 opens at level 0 and so has no dimming layer; group 2 asks for level 2 and has one.
  EXPECT_EQ(faces().GetGroupDim(1), nullptr);
  ASSERT_NE(faces().GetGroupDim(2), nullptr);
  EXPECT_EQ(faces().GetGroupDim(2)->getOpacity(), 255) << "the layer itself; its colour carries the 100";
  // The emoji level reaches group 2 while the picker stays loaded: still dimmed.
  CoolChatData::Instance->SetEmojiLevel(2);
  chat().CloseFace();
  OpenFaces(2);
  EXPECT_NE(faces().GetGroupDim(2), nullptr);
  // A new load builds the grid again.
  chat().CloseFace();
  faces().Release();
  RunFrames(2);
  OpenFaces(2);
  EXPECT_EQ(faces().GetGroupDim(2), nullptr);
  EXPECT_EQ(faces().GetDefIndex(), 2);
}

TEST_F(ChatPickersTest, TheItemGridPacksTheBagAndFollowsItsChanges) {
  items_->SetDataList({Item(34, 1), Item(1001, 2, 5), Item(561, 3)});
  // The worn pieces lie at keys 1 and 6, with nothing between them, so the second tab has a gap to
  // close.
  std::map<int, ItemRecord> worn{{1, Item(11011, 10)}, {6, Item(11061, 11)}};
  equips_->SetDataList(worn);
  chat().OpenItem();
  RunFrames(5);
  ASSERT_TRUE(picker().GetItemGrid().IsBuilt());
  EXPECT_EQ(picker().GetItemGrid().GetGrid()->GetCellCount(), ChatItemView::kCellCount);
  EXPECT_EQ(picker().GetItemGrid().GetGrid()->GetPageCount(), ChatItemView::kPages);
  EXPECT_EQ(picker().GetSelectIndex(), 1);
  std::vector<int> bag = GridIds();
  // Only the number of items and the absence of gaps are checked; the order within the bag tab is
  // left open.
  EXPECT_EQ(bag.size(), 3u);
  EXPECT_EQ(std::count(bag.begin(), bag.end(), 0), 0) << "no gaps";

  // A change while open refreshes the shown tab.
  items_->AddOneItem(Item(630, 4));
  RunFrames(2);
  EXPECT_EQ(GridIds().size(), 4u);

  picker().ChangeToIndex(2);
  RunFrames(2);
  // Keys 1 and 6 land in neighbouring cells, in the order of their keys.
  EXPECT_EQ(GridIds(), (std::vector<int>{11011, 11061}));
  EXPECT_EQ(picker().GetSelectIndex(), 2);

  // Closed: the change waits for the next showing.
  chat().CloseItem();
  items_->DeleteOneItem(1);
  RunFrames(2);
  chat().OpenItem();
  RunFrames(3);
  // Opening again starts on the bag tab although the worn tab was shown last. Three items at
  // first, one added and one deleted leave three.
  EXPECT_EQ(picker().GetSelectIndex(), 1);
  EXPECT_EQ(GridIds().size(), 3u);

  // Loads after a release subscribe the same function again: still one subscription.
  const size_t subscribed = items_->DataChangeCallbackCount();
  chat().CloseItem();
  picker().Release();
  RunFrames(2);
  chat().OpenItem();
  RunFrames(5);
  EXPECT_EQ(items_->DataChangeCallbackCount(), subscribed);
  EXPECT_EQ(GridIds().size(), 3u);
}

TEST_F(ChatPickersTest, APickedItemGoesIntoTheCurrentInputAsItsNameAndIsSentAsALink) {
  EditBox* edit = OpenChat(ChatViewIndex::World);
  ASSERT_NE(edit, nullptr);
  items_->SetDataList({Item(1001, 2, 5)});
  chat().OpenItem();
  RunFrames(5);
  BaseGrid* g = picker().GetItemGrid().GetGrid();
  // Cells count from 0, and the only item of the bag is packed into the first one.
  g->SelectCellByIndex(0);
  EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), EquipTip::FROM_CHAT_BAG);
  EXPECT_EQ(edit->getText(), "[金创药]");
  ASSERT_EQ(data().input_tokens.item_tab.size(), 1u);
  // The search from position 0 tests that the token begins with {i;, so the link is stored
  // although the input shows only the name.
  EXPECT_EQ(data().input_tokens.item_tab[0].rfind("{i;", 0), 0u);
  // An empty cell opens nothing.
  const int opens = ItemTipService::Instance->GetOpenCount();
  // The bag holds one item, so cell 5 is empty; the count of opened tips must not move.
  g->SelectCellByIndex(5);
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), opens);
}

}  // namespace
