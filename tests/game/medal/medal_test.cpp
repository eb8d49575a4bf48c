// The medal book's model, controller and window over the real bag model and the message sink:
// the next cost and what the role holds toward it, the reminder and the grid's red dots, the
// single-entry message, the currency that recounts, the battle power and the window's detail.
#include <gtest/gtest.h>

#include <memory>

#include "../common_road/item_window_host.h"
#include "config/server/medal_book_table.h"
#include "config/server/server_paths.h"
#include "config/server/server_tables.h"
#include "game/common/common_data_manager.h"
#include "runtime/ui/ui_services.h"
#include "game/medal/medal_ctrl.h"
#include "game/medal/medal_data.h"
#include "game/medal/medal_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/medal_msg.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kEssence = 7001;
constexpr int kAttack = 9, kLife = 5;

MedalLevelRow Row(int type, int id, int count, int life) {
  MedalLevelRow r;
  r.consume.push_back({type, id, count, std::nullopt});
  r.attr.push_back({kLife, life, std::nullopt});
  r.attr.push_back({kAttack, life / 10, std::nullopt});
  return r;
}

// Page 1: medal 1 costs 2 then 3 essences (two levels); medal 2 100 then 200 coin; medal 3's
// first level costs a count of 0, its second 1 essence; medals 4 to 12 cost 50 essences for
// their one level (a grid that scrolls). Page 2: one medal of 1 essence a level.
MedalBookTable Book() {
  MedalBookTable t;
  t.maxPage = 2;
  MedalPage p1;
  p1.push_back({Row(0, kEssence, 2, 100), Row(0, kEssence, 3, 200)});
  p1.push_back({Row(tagAwardType::qatMoney, 0, 100, 300), Row(tagAwardType::qatMoney, 0, 200, 600)});
  p1.push_back({Row(0, kEssence, 0, 50), Row(0, kEssence, 1, 80)});
  for (int m = 4; m <= 12; ++m) p1.push_back({Row(0, kEssence, 50, 10 * m)});
  t.page1 = p1;
  t.page2 = MedalPage{{Row(0, kEssence, 1, 40), Row(0, kEssence, 1, 90)}};
  return t;
}

MsgMedalLevel Entry(int page, int index, int level) { return {page, index, level}; }

class MedalBook : public ItemWindowHost {
 protected:
  MedalBook() {
    ItemRowTable items = *StdItems;
    items[kEssence] = ItemRow(kEssence, "勋章精华", 4);
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
    MedalBookConfig = std::make_shared<const MedalBookTable>(Book());
    role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 100);
    reminds_ = std::make_unique<RemindManager>();
    ctrl_ = std::make_unique<MedalCtrl>();
  }
  ~MedalBook() override {
    ctrl_.reset();
    reminds_.reset();
    MedalBookConfig.reset();
  }
  MedalData& model() { return ctrl_->data(); }
  // The full list: page 1's levels, page 2's levels.
  void Info(std::vector<int> page1, std::vector<int> page2 = {0}) {
    SCMedalInfo m;
    m.pack = 0;
    std::vector<MsgMedalLevel> a, b;
    for (size_t i = 0; i < page1.size(); ++i) a.push_back(Entry(1, static_cast<int>(i) + 1, page1[i]));
    for (size_t i = 0; i < page2.size(); ++i) b.push_back(Entry(2, static_cast<int>(i) + 1, page2[i]));
    m.level_list = {a, b};
    sink().Inject(m);
    RunFrames(2);
  }
  void One(int page, int index, int level) {
    SCMedalInfo m;
    m.pack = 1;
    m.level_data = Entry(page, index, level);
    sink().Inject(m);
    RunFrames(2);
  }
  int64_t next_series_ = 1;
  void Bag(int item_id, int64_t num, int bind = 0) {
    ItemRecord r;
    r.item_id = item_id;
    r.num = num;
    r.is_bind = bind;
    r.series = next_series_++;
    ItemData::Instance->AddOneItem(r);
    RunFrames(2);
  }
  int Reminder() const { return RemindManager::Instance->GetRemind(RemindName::MedalView); }
  std::unique_ptr<RemindManager> reminds_;
  std::unique_ptr<MedalCtrl> ctrl_;
};

TEST_F(MedalBook, NextCostsHeldAmountsDotsAndTheReminder) {
  EXPECT_EQ(model().GetMedalNum(), 0) << "nothing counts before the levels arrive";
  Bag(kEssence, 3);
  Bag(kEssence, 5, 1);  // bound copies are not held toward a cost
  Info({1, 0, 0, 0, 0, 0, 0, 0, 0}, {0});
  struct Case {
    int index;
    int count;
    bool full;
    int64_t held;
    bool dot;
  };
  const std::vector<Case> cases = {
      {1, 3, false, 3, true},    // one below the top, affordable
      {2, 100, false, 0, false},  // coin not held
      {3, 0, false, 3, true},    // a cost of count 0: the dot
      {4, 50, false, 3, false},
      {20, 0, true, 0, false},   // no configuration: no cost, full
  };
  for (const Case& c : cases) {
    const MedalData::NextCost next = model().GetMedalUpgradeConsume(c.index);
    EXPECT_EQ(next.full, c.full) << c.index;
    EXPECT_EQ(next.cost ? next.cost->count : 0, c.count) << c.index;
    EXPECT_EQ(model().MedalBagNum(c.index), c.held) << c.index;
    EXPECT_EQ(model().IsMedalUpgradable(c.index), c.dot) << c.index;
  }
  // Medal 1 and page 2's medal count; medal 3's count-0 cost does not.
  EXPECT_EQ(model().GetMedalNum(), 2);
  EXPECT_EQ(Reminder(), 2);

  // At its top medal 1 counts in neither; its next cost is the top level's, marked full.
  One(1, 1, 2);
  const MedalData::NextCost top = model().GetMedalUpgradeConsume(1);
  EXPECT_TRUE(top.full);
  EXPECT_EQ(top.cost ? top.cost->count : -1, 3);
  EXPECT_FALSE(model().IsMedalUpgradable(1));
  EXPECT_EQ(Reminder(), 1);

  // A single entry for a medal the list never held changes nothing.
  One(1, 20, 1);
  One(3, 1, 1);
  EXPECT_EQ(model().GetLevel(20), 0);
  ASSERT_EQ(model().level_list().size(), 2u);
  EXPECT_EQ(model().level_list()[0].size(), 9u);
  EXPECT_EQ(model().level_list()[1].size(), 1u);

  // Spending the essences recounts through the bag.
  ItemData::Instance->DeleteOneItem(1);
  RunFrames(2);
  EXPECT_EQ(Reminder(), 0);
  // So does a whole new bag list arriving after the levels (at login): it names no one item.
  ItemRecord stack;
  stack.item_id = kEssence;
  stack.num = 3;
  stack.series = 90;
  ItemData::Instance->SetDataList({stack});
  RunFrames(2);
  EXPECT_EQ(Reminder(), 1) << "page 2's medal is affordable again";
}

TEST_F(MedalBook, ACurrencyChangeRecountsTheReminderAndRedrawsTheWindow) {
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 50);
  Info({0, 0, 0, 0, 0, 0, 0, 0, 0}, {});
  EXPECT_EQ(Reminder(), 0);
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 150);
  RunFrames(2);
  EXPECT_EQ(Reminder(), 1) << "medal 2 became affordable";
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 20);
  RunFrames(2);
  EXPECT_EQ(Reminder(), 0) << "and the dot goes with the coin";
}

TEST_F(MedalBook, TheBattlePowerAddsEveryLevelledMedalOfEveryPage) {
  Info({0, 0, 0, 0, 0, 0, 0, 0, 0}, {0});
  EXPECT_EQ(model().GetTotalBattle(), 0);
  Info({2, 1, 0, 0, 0, 0, 0, 0, 0}, {1});
  const int64_t expected = CommonDataManager::GetAttrSetScore(Book().page1->at(0)[1].attr) +
                           CommonDataManager::GetAttrSetScore(Book().page1->at(1)[0].attr) +
                           CommonDataManager::GetAttrSetScore(Book().page2->at(0)[0].attr);
  EXPECT_GT(expected, 0);
  EXPECT_EQ(model().GetTotalBattle(), expected);
  // Level 0 shows level 1's kinds at 0 with level 1 beside them; the top shows no next.
  const std::vector<FourInagesAttrLine> zero = MedalData::GetMedalAttrShow(3, 0);
  ASSERT_EQ(zero.size(), 2u);
  EXPECT_EQ(zero[0].attr.value_str, "0");
  ASSERT_TRUE(zero[0].next_attr);
  const std::vector<FourInagesAttrLine> at_top = MedalData::GetMedalAttrShow(1, 2);
  ASSERT_EQ(at_top.size(), 2u);
  EXPECT_FALSE(at_top[0].next_attr);
}

TEST_F(MedalBook, TheShippedBookReads) {
  MedalBookConfig.reset();
  RegisterServerTables(registry());
  ASSERT_TRUE(registry().Require(ServerModule(server_path::kMedalBookConfig)));
  ASSERT_TRUE(MedalBookConfig);
  EXPECT_EQ(MedalBookConfig->maxPage, 2);
  ASSERT_TRUE(MedalBookConfig->Page(1) && MedalBookConfig->Page(2));
  EXPECT_EQ(MedalBookConfig->Page(1)->size(), 6u);
  EXPECT_EQ(MedalBookConfig->Page(3), nullptr);
  // An item cost, a currency cost and a first cost of count 0 among page 1's medals.
  bool item = false, currency = false, free_first = false;
  for (const auto& medal : *MedalBookConfig->Page(1)) {
    ASSERT_FALSE(medal.empty());
    const ConsumeEntry& c = medal.front().consume.front();
    item |= c.type == 0 && c.count > 0;
    currency |= c.type != 0 && c.id == 0;
    free_first |= c.count == 0;
  }
  EXPECT_TRUE(item && currency && free_first);
}

// ---- the window

class MedalWindow : public MedalBook {
 protected:
  MedalView& window() { return *ctrl_->view(); }
  void OpenWindow() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::MedalView));
    ASSERT_TRUE(RunUntil([&] { return window().IsLoadedIndex(1) && window().grid(); }, 5));
    RunFrames(3);
  }
  std::string RichRuns(const char* name) {
    auto* r = dynamic_cast<RichText*>(window().GetWidget(name));
    if (!r) return "<none>";
    std::string out;
    for (const RichElement& e : r->getElements())
      if (e.type == RichElement::Type::Text)
        out += e.text + "#" + std::to_string(e.color.r) + "," + std::to_string(e.color.g) + "," + std::to_string(e.color.b) + ";";
    return out;
  }
  bool Shown(const char* name) {
    Node* n = window().GetWidget(name);
    return n && n->isVisible();
  }
  std::unique_ptr<ItemTipService> tips_ = ItemTipService::Instance ? nullptr : std::make_unique<ItemTipService>();
};

TEST_F(MedalWindow, TheDetailOfTheCurrentMedalAndItsButton) {
  Bag(kEssence, 4, 1);  // bound only: 0 held
  Info({1, 0, 0, 0, 0, 0, 0, 0, 0}, {0});
  OpenWindow();
  EXPECT_EQ(window().cur_index(), 1);
  EXPECT_TRUE(Shown("btn_medal_upgrade"));
  EXPECT_TRUE(Shown("rich_medal_consume"));
  EXPECT_FALSE(Shown("txt_medal_top"));
  EXPECT_NE(RichRuns("rich_medal_consume").find("0/3#255,40,40"), std::string::npos) << RichRuns("rich_medal_consume");
  auto* button = dynamic_cast<Button*>(window().GetWidget("btn_medal_upgrade"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getTitleText(), Language::Instance->Text("Common", "Up"));
  EXPECT_FALSE(XUI::HasButtonEffect(button));
  EXPECT_EQ(window().attr_list()->GetCount(), 2);

  // Pressing asks for page 1's current medal, unchecked.
  sink().ClearSent();
  XUI::SimulateClick(button);
  RunFrames(1);
  ASSERT_EQ(sink().SentCount(CSMedalUpgrade::kMsgType), 1u);
  EXPECT_EQ(sink().SentLast<CSMedalUpgrade>()->page, 1);
  EXPECT_EQ(sink().SentLast<CSMedalUpgrade>()->index, 1);

  // Held unbound: green with the highlight; at level 0 the button activates.
  Bag(kEssence, 3);
  window().SelectMedal(3);
  RunFrames(1);
  EXPECT_EQ(button->getTitleText(), Language::Instance->Text("Mars", "Active"));
  EXPECT_TRUE(XUI::HasButtonEffect(button));

  // At the top: the button and cost hide and the top label shows.
  One(1, 3, 2);
  EXPECT_FALSE(Shown("btn_medal_upgrade"));
  EXPECT_FALSE(Shown("rich_medal_consume"));
  EXPECT_TRUE(Shown("txt_medal_top"));
}

TEST_F(MedalWindow, EveryRefreshTakesTheGridBackToTheTopWithTheCurrentMedalChosen) {
  Info({0, 0, 0, 0, 0, 0, 0, 0, 0}, {0});
  OpenWindow();
  auto inner = [this] { return window().grid()->GetView()->getInnerContainer()->getPosition(); };
  const Vec2 top = inner();
  window().grid()->JumpToBottom();
  RunFrames(1);
  window().SelectMedal(8);
  ASSERT_NE(inner(), top);
  One(1, 8, 1);
  EXPECT_EQ(inner(), top);
  EXPECT_EQ(window().cur_index(), 8);
  EXPECT_EQ(window().grid()->GetSelectIndex(), 8);
}

}  // namespace
