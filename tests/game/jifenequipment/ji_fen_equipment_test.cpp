// The points exchange for equipment on a headless stage: the item popups' host (message sink,
// shipped layouts and texts, window manager, role, a few items) with the treasure hunt's
// controller for its points, a small exchange table of our own and the real controller, model,
// window and rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/text/text_tables.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_data.h"
#include "game/jifenequipment/ji_fen_equipment_ctrl.h"
#include "game/jifenequipment/ji_fen_equipment_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/explore_msg.h"
#include "protocol/jifen_equipment_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"

namespace {

// Checks which rows each exchange tab offers, when their buttons turn on, what an exchange sends
// and how announcements are kept and shown. The fixture puts the small table and the role's
// profession and sex in place before any window opens, because the tab lists are built from them
// at the first opening. Tests then change points, bag or role, or inject server messages, and run
// frames before reading the window or the model. Points live in the explore controller, so that
// controller has to exist as long as the exchange one.
constexpr int kSword = 501, kBetterSword = 502, kCloth = 503, kStone = 900, kJade = 2901;

// A row with nothing to hand in still carries one consume entry, with id 0 and count 0, so give =
// 0 means points alone. A missing sex means the row suits both, and the table uses job 0 for all
// professions.
TreasureExchangeRow Row(int id, int score, int job, std::optional<int> sex, int give, int get) {
  TreasureExchangeRow r;
  r.id = id;
  r.needScore = score;
  r.job = job;
  r.sex = sex;
  ConsumeEntry c;
  c.id = give;
  c.count = give ? 1 : 0;
  r.consume.push_back(c);
  AwardEntry a;
  a.id = get;
  a.count = 1;
  r.award.push_back(a);
  return r;
}

// Group 1: a weapon row per profession 1 and 2 (profession 2 hands in the sword); group 2: the
// clothes by profession and sex; groups 3 and 4 missing rows; group 5: two materials for all.
TreasureIntegralTable Table() {
  // Each group's type is its position plus one, the same number as its tab and as the type_index
  // an exchange sends. Groups 3 and 4 keep their type but have no rows, which gives the empty
  // tabs.
  TreasureIntegralTable t(5);
  for (int g = 0; g < 5; ++g) t[static_cast<size_t>(g)].type = g + 1;
  t[0].ExChangeData = {Row(1, 50, 1, std::nullopt, kStone, kSword), Row(2, 100, 2, std::nullopt, kSword, kBetterSword)};
  t[1].ExChangeData = {Row(1, 40, 1, 0, kStone, kCloth), Row(2, 40, 2, 0, kStone, kCloth), Row(3, 40, 2, 1, kStone, kCloth),
                       Row(4, 40, 3, 1, kStone, kCloth)};
  t[4].ExChangeData = {Row(1, 20, 0, std::nullopt, 0, kStone), Row(2, 180, 0, std::nullopt, 0, kJade)};
  return t;
}

// Joins the text of the rich text's elements in order; a null node or one of another kind gives an
// empty string.
std::string Plain(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const auto& e : rich->getElements()) out += e.text;
  return out;
}

class JiFenEquipment : public ItemWindowHost {
 protected:
  JiFenEquipment() {
    // The table and the role's attributes are set before the first opening. Profession 2 and sex 1
    // pick row 2 of group 1 and row 3 of group 2, so the ids tell a right filter from one that
    // ignores profession or sex.
    TreasureIntegral = std::make_shared<const TreasureIntegralTable>(Table());
    role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 100);
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
    role().SetAttr(OBJ_ATTR::ACTOR_SEX, 1);
    explore_ = std::make_unique<ExploreCtrl>();
    ctrl_ = std::make_unique<JiFenEquipmentCtrl>();
  }
  ~JiFenEquipment() override {
    // The exchange controller goes first, while the explore controller and the table still stand;
    // the shared table is cleared last, so that it doesn't leak into the next test.
    ctrl_.reset();
    explore_.reset();
    TreasureIntegral.reset();
  }

  JiFenEquipmentView& view() { return *ctrl_->GetView(); }
  JiFenEquipmentData& data() { return *ctrl_->data; }
  void SetPoints(int64_t points) { explore_->data->SetJiFen(points); }
  // ASSERT macros need a function returning void, so the helpers that wait return nothing. The
  // extra frames after the wait let the rows lay out before a test reads them.
  void OpenWindow() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::JiFenEquipment));
    ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoaded() && view().GetExchangeList(); }));
    RunFrames(3);
  }
  void ShowTab(int tab) {
    view().ChangeToIndex(tab);
    ASSERT_TRUE(RunUntil([&] { return view().GetShowIndex() == tab && view().IsLoadedIndex(tab); }));
    RunFrames(3);
  }
  // Rows count from 1, and a row that isn't there comes back null, so check Item(i) before calling
  // ItemButton(i), which dereferences it.
  BaseRender* Item(int i) { return view().GetExchangeList()->GetItemAt(i); }
  Button* ItemButton(int i) { return dynamic_cast<Button*>(Item(i)->node_t_list.at("btn_item_duihuan").get()); }
  void Hold(int item_id, int64_t num) {
    ItemRecord r;
    r.item_id = item_id;
    r.num = num;
    // The series is derived from the item id, 9501 for the sword, so different items don't
    // collide; holding the same id twice would repeat it.
    r.series = 9000 + item_id;
    ItemData::Instance->AddOneItem(r);
    RunFrames(3);
  }
  std::vector<int> Ids(int tab) {
    std::vector<int> out;
    for (const TreasureExchangeItem& e : view().GetEntries(tab)) out.push_back(e.id);
    return out;
  }

  std::unique_ptr<ExploreCtrl> explore_;
  std::unique_ptr<JiFenEquipmentCtrl> ctrl_;
};

TEST_F(JiFenEquipment, TheTabsListTheRowsOfTheFirstOpeningsProfessionAndSexForTheRun) {
  OpenWindow();
  EXPECT_EQ(Ids(1), std::vector<int>{2});
  EXPECT_EQ(Ids(2), std::vector<int>{3});
  EXPECT_TRUE(Ids(3).empty());
  EXPECT_EQ(Ids(5), (std::vector<int>{1, 2}));
  EXPECT_EQ(view().GetExchangeList()->GetCount(), 1);
  ShowTab(5);
  EXPECT_EQ(view().GetExchangeList()->GetCount(), 2);
  // A missing group shows an empty tab.
  ShowTab(4);
  EXPECT_EQ(view().GetExchangeList()->GetCount(), 0);

  // Another profession later: the lists stay as built; closing comes back on tab 1.
  view().Close();
  RunFrames(2);
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 0);
  OpenWindow();
  EXPECT_EQ(view().GetShowIndex(), 1);
  EXPECT_EQ(Ids(1), std::vector<int>{2});
  EXPECT_EQ(Ids(2), std::vector<int>{3});
}

TEST_F(JiFenEquipment, TheButtonsFollowTheHandedInItemAndThePointsAtTheRedraws) {
  SetPoints(1000);
  OpenWindow();
  // The weapon row hands in the sword, which the bag lacks: disabled whatever the points.
  ASSERT_NE(Item(1), nullptr);
  // 1000 points cover the row's price of 100, so only the missing sword can keep the button off.
  EXPECT_FALSE(ItemButton(1)->isEnabled());
  const std::string desc = dynamic_cast<Label*>(Item(1)->node_t_list.at("txt_desc").get())->getString();
  EXPECT_EQ(desc, std::string("战士石 + 100") + Language::Instance->Text("JiFenEquipment", "Lang"));
  Hold(kSword, 1);
  EXPECT_TRUE(ItemButton(1)->isEnabled()) << "a bag change redraws";

  // The materials go by points alone; points changed while open show at the next redraw.
  ShowTab(5);
  EXPECT_TRUE(ItemButton(1)->isEnabled());
  EXPECT_TRUE(ItemButton(2)->isEnabled());
  // 100 points still pay for row 1 at 20 but not for row 2 at 180. Until the redraw, row 2 stays
  // enabled and the label still reads 1000; the explicit Flush brings both up to date.
  SetPoints(100);
  RunFrames(3);
  EXPECT_TRUE(ItemButton(2)->isEnabled());
  EXPECT_EQ(dynamic_cast<Label*>(view().GetWidget("txt_count"))->getString(), "1000");
  view().Flush(0, "all");
  RunFrames(2);
  EXPECT_FALSE(ItemButton(2)->isEnabled());
  EXPECT_TRUE(ItemButton(1)->isEnabled());
  EXPECT_EQ(dynamic_cast<Label*>(view().GetWidget("txt_count"))->getString(), "100");
}

TEST_F(JiFenEquipment, ADoubleTapExchangesOnceWithTheRowsGroupAndId) {
  SetPoints(1000);
  OpenWindow();
  // Drops whatever was sent up to the opening, so that the count below belongs to the taps.
  sink().ClearSent();
  ShowTab(5);
  TapNode(ItemButton(2));
  TapNode(ItemButton(2));
  RunFrames(2);
  const auto sent = sink().Sent<CSIntegralExchangeBagReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].index, 0);
  EXPECT_EQ(sent[0].count, 0);
  // The exchange is named by its group and the row's own id; index and count stay 0.
  EXPECT_EQ(sent[0].type_index, 5);
  EXPECT_EQ(sent[0].index_id, 2);
}

TEST_F(JiFenEquipment, TheAnnouncementsKeepTheNewestFiftyFirst) {
  std::vector<std::string> fifty;
  for (int i = 1; i <= 50; ++i) fifty.push_back("old " + std::to_string(i));
  // The list comes oldest first and is stored reversed, so "old 50" leads. The new line then goes
  // in front and pushes out "old 1", leaving "old 2" at the end.
  data().SetFullList(fifty);
  ASSERT_EQ(data().GetInfo().size(), 50u);
  EXPECT_EQ(data().GetInfo().front(), "old 50");
  sink().Inject(SCAddAllServerInfo{"new"});
  RunFrames(2);
  ASSERT_EQ(data().GetInfo().size(), 50u);
  EXPECT_EQ(data().GetInfo().front(), "new");
  EXPECT_EQ(data().GetInfo().back(), "old 2");

  SCFullScaleInfo full;
  for (int i = 1; i <= 60; ++i) full.info_list.push_back("line " + std::to_string(i));
  sink().Inject(full);
  RunFrames(2);
  ASSERT_EQ(data().GetInfo().size(), 50u);
  EXPECT_EQ(data().GetInfo().front(), "line 60");
  EXPECT_EQ(data().GetInfo().back(), "line 11");
}

TEST_F(JiFenEquipment, AnnouncementsShowTheirWordsButNeverActOnATap) {
  const std::string link = "{wordcolor;1cf21c;侠客}兑换了材料，{onlyLink;点此前往;OpenView,Explore}";
  const std::string button = "{btn;1;点此领奖;0;0}兑换了衣服";
  // The escaped brace in the name must survive as text rather than end the tag early. Of the two
  // images only the one under res may come through as an image.
  const std::string crafted = "{wordcolor;1cf21c;甲\\}乙}兑换了{commonImg;res/xui/common/money_3.png}{commonImg;/etc/x.png}";
  for (const std::string& line : {link, button, crafted}) {
    SCOPED_TRACE(line);
    // Collects the words of the raw line, link and button labels included, and compares them with
    // the plain text runs left after DisplayOnly: a label must turn into text, not vanish with its
    // action.
    std::string words, shown;
    for (const RichRun& r : RichTextUtil::Parse(line, kWhite3B))
      if (r.kind != RichRun::Kind::Image && r.kind != RichRun::Kind::NewLine) words += r.text;
    for (const RichRun& r : RichTextUtil::Parse(WorldRender::DisplayOnly(line), kWhite3B)) {
      EXPECT_NE(r.kind, RichRun::Kind::Link);
      EXPECT_NE(r.kind, RichRun::Kind::Button);
      if (r.kind == RichRun::Kind::Image) {
        EXPECT_EQ(r.image, "res/xui/common/money_3.png");
      } else if (r.kind == RichRun::Kind::Text) {
        shown += r.text;
      }
    }
    EXPECT_EQ(shown, words);
  }

  // In the window: the lines as text, and a tap on the link's words reaches no link handler.
  int clicks = 0;
  RichTextUtil::SetLinkHandler([&](const RichRun&) { ++clicks; });
  // The button line is last and therefore newest, so it becomes row 1, which is why the text
  // looked for below is the button's label.
  sink().Inject(SCFullScaleInfo{{link, button}});
  RunFrames(2);
  OpenWindow();
  ListView* lines = view().GetAnnouncementList();
  ASSERT_EQ(lines->GetCount(), 2);
  BaseRender* first = lines->GetItemAt(1);
  ASSERT_NE(first, nullptr);
  Node* rich = first->node_t_list.at("rich_gonggao").get();
  EXPECT_NE(Plain(rich).find("点此领奖"), std::string::npos);
  // The children are gathered before any tap, since a tap could change the list being walked; a
  // piece that is gone by its turn is skipped.
  std::vector<NodeRef> pieces;
  for (const auto& child : rich->getChildren()) pieces.emplace_back(child.get());
  for (const NodeRef& piece : pieces)
    if (Node* n = piece.get()) TapNode(n);
  RunFrames(2);
  EXPECT_EQ(clicks, 0);
  // The handler captures the local click counter by reference, so it must be removed before the
  // test returns.
  RichTextUtil::SetLinkHandler(nullptr);
}

}  // namespace
