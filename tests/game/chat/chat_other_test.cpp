// The quick input panel beside the chat window: its five tabs, the phrase taps and edits, the
// history's re-insertion and the item tab's refills, on a headless stage with the shipped
// layouts and texts and the real chat controller and window.
#include <gtest/gtest.h>

#include "chat_items_fixture.h"
#include "chat_window_host.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "game/bag/equip_data.h"
#include "game/chat/chat_other/chat_other.h"
#include "game/chat/chat_view.h"
#include "game/common/ui_layout_modules.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "platform/scene/widgets.h"
#include "runtime/models/scene.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/ui_services.h"

namespace {

// The fixture builds the bag, the equipment, the tip service and the chat in that order and takes
// them down in reverse. OpenChat must come before a test that reads the input, since it returns
// the edit box of the chat window; OpenPanel then shows the panel beside it, and Tab and TapPhrase
// drive it through its own lists. Frames are run after each step because the panel builds parts of
// itself over frames.
class ChatOtherTest : public ChatWindowHost {
 protected:
  // The item rows and the bag size are in place before the bag data is created, and the chat comes
  // last because its panel reads the bag and opens item tips.
  ChatOtherTest() {
    InstallChatTestItems();
    SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
    items_ = std::make_unique<ItemData>();
    equips_ = std::make_unique<EquipData>();
    tips_ = std::make_unique<ItemTipService>();
    MakeChat();
  }
  ~ChatOtherTest() override {
    // The chat goes first, while the bag, the equipment and the tips it works with still exist.
    DropChat();
    tips_.reset();
    equips_.reset();
    items_.reset();
    // The item tables are globals and would otherwise stay filled for the next test.
    StdItems.reset();
    StdItems2.reset();
    StdItems3.reset();
    tagAwardItemIdDef.reset();
  }
  ChatOther& panel() { return *chat_->GetChatOther(); }
  EditBox* OpenChat() {
    ViewManager::Instance->Open(ViewName::Chat, ChatViewIndex::World);
    RunFrames(5);
    return chat_->GetView()->GetInputEdit();
  }
  void OpenPanel() {
    chat_->ShowChatOther();
    RunFrames(5);
  }
  // Tabs count from 1: faces, position, phrases, history and items.
  void Tab(int n) {
    panel().GetTabList()->SelectIndex(n);
    RunFrames(3);
  }
  // Selects the row as a tap does.
  void TapPhrase(int row) {
    panel().GetPhraseList()->SelectIndex(row);
    RunFrames(1);
  }
  static ItemRecord Item(int id, int64_t series) {
    ItemRecord r;
    r.item_id = id;
    r.series = series;
    r.num = 1;
    return r;
  }
  // Counts the cells that hold an item. The grid keeps a fixed number of cells, so its cell count
  // says nothing about the bag. The grid must be built before this is called.
  size_t BagCells() {
    size_t n = 0;
    BaseGrid* g = panel().GetItemGrid().GetGrid();
    for (int i = 0; i < g->GetCellCount(); ++i)
      if (auto* c = dynamic_cast<BaseCell*>(g->GetCell(i)); c && c->GetCellItem().item_id > 0) ++n;
    return n;
  }

  std::unique_ptr<ItemData> items_;
  std::unique_ptr<EquipData> equips_;

 private:
  std::unique_ptr<ItemTipService> tips_;
};

TEST_F(ChatOtherTest, OpensOnTheFacesAndThePositionTabKeepsThePanelShown) {
  SceneObjVo rv;
  rv.obj_id = 5;
  rv.pos_x = 12;
  rv.pos_y = 34;
  // The scene's name and the main role's place are what the position tab types: 青石原野 with 12 and
  // 34 becomes 青石原野(12,34).
  Scene::Instance->ChangeScene(1, 0, "青石原野");
  Scene::Instance->AddObj(std::make_unique<SceneObj>(SceneObjType::MainRole, rv));
  EditBox* edit = OpenChat();
  ASSERT_NE(edit, nullptr);
  OpenPanel();
  ASSERT_NE(panel().GetTabList(), nullptr);
  EXPECT_EQ(panel().GetTabList()->GetCount(), ChatOther::kTabCount);
  EXPECT_TRUE(panel().GetPanel(1)->isVisible()) << "the faces first";
  ASSERT_NE(panel().GetFaceGrid(), nullptr);
  Tab(3);
  // The position tab acts at once and has no panel to show, so the phrases chosen just before it
  // stay visible.
  Tab(2);
  EXPECT_EQ(edit->getText(), "青石原野(12,34)");
  // The input holds plain text only; the token registered beside it keeps the position's record.
  EXPECT_EQ(data().input_tokens.point_tab.size(), 1u);
  EXPECT_TRUE(panel().GetPanel(3)->isVisible()) << "the phrases stay shown";
  EXPECT_FALSE(panel().GetPanel(1)->isVisible());
  // A small face of the panel goes into the input like the picker's.
  Tab(1);
  // The buttons sit in the scroll view's inner container and are named after their two-digit code.
  auto* face = dynamic_cast<Button*>(
      dynamic_cast<ScrollView*>(panel().GetFaceGrid())->getInnerContainer()->getChildByName("face_05"));
  ASSERT_NE(face, nullptr);
  face->simulateClick();
  EXPECT_EQ(edit->getText(), "青石原野(12,34)/05");
}

TEST_F(ChatOtherTest, APhraseNeedsTwoTapsAndEveryFurtherTapInsertsAgain) {
  EditBox* edit = OpenChat();
  OpenPanel();
  Tab(3);
  ASSERT_NE(panel().GetPhraseList(), nullptr);
  RunFrames(5);  // the rows are made over frames
  const std::vector<std::string> phrases = Language::Instance->Phrases();
  ASSERT_GE(phrases.size(), 2u);
  // Rows count from 1 and the phrases from 0, so row 1 is phrases[0]. Three taps on it select once
  // and insert twice.
  TapPhrase(1);
  EXPECT_EQ(edit->getText(), "") << "the first tap only selects";
  TapPhrase(1);
  TapPhrase(1);
  EXPECT_EQ(edit->getText(), phrases[0] + phrases[0]);
  // Moving to another row starts the rule afresh: this tap selects row 2, and only the next one
  // inserts phrases[1].
  TapPhrase(2);
  EXPECT_EQ(edit->getText(), phrases[0] + phrases[0]) << "another row is only selected";
  TapPhrase(2);
  EXPECT_EQ(edit->getText(), phrases[0] + phrases[0] + phrases[1]);
}

TEST_F(ChatOtherTest, AnEditedPhraseIsCutAndKeptAfterReopening) {
  OpenChat();
  OpenPanel();
  Tab(3);
  RunFrames(5);
  auto* row = dynamic_cast<PhraseItem*>(panel().GetPhraseList()->GetItemAt(2));
  ASSERT_NE(row, nullptr);
  static_cast<Button*>(row->node_t_list["img_edit"].get())->simulateClick();
  EXPECT_TRUE(row->IsEditing());
  auto* box = row->node_t_list["edit_lab"].as<EditBox>();
  std::string long_text;
  // Seventy characters are more than the length rule allows. The sizes compared below count bytes,
  // so they show only that the text became shorter, not how many characters remain.
  for (int i = 0; i < 70; ++i) long_text += "长";
  box->setText(long_text);
  box->finishEditing();
  EXPECT_FALSE(row->IsEditing());
  // Row 2 is phrase 1 of the language table. Reading it there shows that the edit reached the
  // table and not just the row.
  const std::string kept = Language::Instance->Phrases()[1];
  EXPECT_LT(kept.size(), long_text.size()) << "cut to the length rule";
  EXPECT_EQ(row->GetPhrase(), kept);
  EXPECT_EQ(SysMsgService::Instance->GetShownTexts().back(), Language::Instance->Text("Chat", "ContentToLong"));
  // Closed, released and opened again: the text stays.
  ChatCtrl::Instance->ShowChatOther(false);
  // Hiding alone would keep the old rows. Releasing the panel forces new ones, so the text read
  // afterwards must come from the stored phrases.
  panel().Release();
  RunFrames(2);
  // The selection is static and would outlive the panel. Rows count from 1, so 0 matches none of
  // them and the first tap after reopening selects again.
  EXPECT_EQ(ChatOther::SelectPhraseID, 0);
  OpenPanel();
  Tab(3);
  RunFrames(5);
  auto* again = dynamic_cast<PhraseItem*>(panel().GetPhraseList()->GetItemAt(2));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetPhrase(), kept);
}

TEST_F(ChatOtherTest, HistoryRecordsGoBackAsTypedAndRegisterTheirTokens) {
  // Each case pairs a stored record with the text it should become in the input. The last number
  // of a point record is not typed: 12;34;1 shows as (12,34). A token without its closing brace is
  // left as it stands and registers nothing.
  struct Case {
    const char* what;
    std::string record, typed;
    size_t points, faces, items;
  } cases[] = {
      {"a position", "来{point;青石原野;12;34;1}集合", "来青石原野(12,34)集合", 1, 0, 0},
      {"a map name with ( and -", "{point;龙(城)-北;1;2;3}", "龙(城)-北(1,2)", 1, 0, 0},
      {"a face", "好{face;05}", "好/05", 0, 0, 0},
      {"an item link", "卖{i;ff0000;金创药;1001:0:0}", "卖[金创药]", 0, 0, 1},
      {"a token without its brace", "{face;05 和 {point;甲;1", "{face;05 和 {point;甲;1", 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Tokens gather in the shared input state, so without this the counts of one case would run
    // into the next.
    data().ClearInput();
    EXPECT_EQ(ChatOther::FormattingMsg(c.record), c.typed) << c.what;
    EXPECT_EQ(data().input_tokens.point_tab.size(), c.points) << c.what;
    EXPECT_EQ(data().input_tokens.item_tab.size(), c.items) << c.what;
  }
  // Sent again, the re-inserted item goes out as its link.
  data().ClearInput();
  const std::string typed = ChatOther::FormattingMsg("卖{i;ff0000;金创药;1001:0:0}");
  // The two FormattingMsg functions work in opposite directions. The typed [金创药] carries no item
  // id; the token registered on the way in supplies it, and the link comes out exactly as it was
  // recorded.
  EXPECT_EQ(ChatData::FormattingMsg(data().input_tokens, typed, CHAT_CONTENT_TYPE::TEXT), "卖{i;ff0000;金创药;1001:0:0}");
}

TEST_F(ChatOtherTest, AMessageSentWhileTheHistoryShowsIsAddedAtOnce) {
  EditBox* edit = OpenChat();
  // Added before the panel opens, this record is what the history shows at first, giving the count
  // of 1.
  data().ChatRecordAdd("甲");
  OpenPanel();
  Tab(4);
  ASSERT_NE(panel().GetRecordList(), nullptr);
  EXPECT_EQ(panel().GetRecordList()->GetCount(), 1);
  data().ChatRecordAdd("乙{face;03}");
  RunFrames(2);
  EXPECT_EQ(panel().GetRecordList()->GetCount(), 2);
  // The newest record stands last and the list keeps it in its stored form. Choosing it turns
  // {face;03} into the typed /03.
  EXPECT_EQ(panel().GetRecordList()->GetDataList().back().AsString(), "乙{face;03}");
  panel().GetRecordList()->SelectIndex(2);
  EXPECT_EQ(edit->getText(), "乙/03");
}

TEST_F(ChatOtherTest, TheItemTabRefillsAtOnceEvenWhileHidden) {
  items_->SetDataList({Item(34, 1), Item(1001, 2)});
  OpenChat();
  OpenPanel();
  Tab(5);
  ASSERT_TRUE(panel().GetItemGrid().IsBuilt());
  EXPECT_EQ(panel().GetItemGrid().GetGrid()->GetCellCount(), ChatOther::kItemCells);
  EXPECT_EQ(BagCells(), 2u);
  // The panel is hidden but not released, so its grid still exists and can be counted.
  ChatCtrl::Instance->ShowChatOther(false);
  items_->AddOneItem(Item(561, 3));
  RunFrames(1);  // the bag reports on the next frame; the hidden panel refills there
  EXPECT_EQ(BagCells(), 3u);
  // Released: a change does nothing.
  panel().Release();
  RunFrames(2);
  items_->AddOneItem(Item(630, 4));
  EXPECT_FALSE(panel().GetItemGrid().IsBuilt());
}

}  // namespace
