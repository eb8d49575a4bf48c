#include <gtest/gtest.h>

#include <set>

#include "platform/scene/sprite.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/step_pool.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "support/ui_test_host.h"

namespace {

// A row that shows its number and counts its own builds and draws.
class RowRender : public BaseRender {
 public:
  static inline int created = 0;
  RowRender() { SetContentSize(Size(300, 50)); }
  Label* label = nullptr;
  int draws = 0;
  bool create_child_ran_base_first = false;

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    create_child_ran_base_first = IsCreated();
    ++created;
    label = GetView()->addChild(Label::create("", 18));
  }
  void OnFlush() override {
    ++draws;
    label->setString(std::to_string(data_["n"].AsInt()));
  }
};

std::vector<ViewValue> Rows(int n, int base = 0) {
  std::vector<ViewValue> v;
  for (int k = 1; k <= n; ++k) v.push_back(ViewValue::Map({{"n", base + k}}));
  return v;
}

class ContainersTest : public UiTestHost {
 protected:
  std::unique_ptr<ListView> MakeList() {
    RowRender::created = 0;
    auto list = ListView::Create(100, 100, 300, 200, ScrollDirection::Vertical,
                                 [] { return std::make_unique<RowRender>(); });
    list->AddTo(&ui());
    return list;
  }
  // Every shown render draws the row it stands for.
  static void ExpectRowsMatch(const ListView& list) {
    for (BaseRender* r : list.GetAllItems()) {
      auto* row = static_cast<RowRender*>(r);
      EXPECT_EQ(row->label->getString(), std::to_string(r->GetIndex())) << "render shows a stale row";
      EXPECT_TRUE(r->GetView()->isVisible());
    }
  }
};

TEST_F(ContainersTest, ListOf200RendersScrolledAndReused) {
  auto list = MakeList();
  list->SetDataList(Rows(200));
  const size_t made = list->GetRenderCount();
  EXPECT_LE(made, 8u) << "a 200-row list made a render per row";
  EXPECT_NE(list->GetItemAt(1), nullptr);
  EXPECT_EQ(list->GetItemAt(100), nullptr);
  EXPECT_TRUE(static_cast<RowRender*>(list->GetItemAt(1))->create_child_ran_base_first);
  ExpectRowsMatch(*list);

  // Drag up by three screens, a few points at a time, frame by frame.
  TouchDown(250, 150);
  for (int k = 1; k <= 60; ++k) {
    TouchMove(250, 150 + k * 10);
    Step(kFrameSeconds);
  }
  TouchUp(250, 750);
  Step(kFrameSeconds);
  EXPECT_EQ(list->GetItemAt(1), nullptr);
  EXPECT_NE(list->GetItemAt(13), nullptr);
  // Four rows in view and one buffer row either side.
  const size_t steady = list->GetRenderCount();
  EXPECT_LE(steady, made + 1) << "scrolling made new renders instead of reusing";
  ExpectRowsMatch(*list);

  list->JumpToBottom();
  EXPECT_NE(list->GetItemAt(200), nullptr);
  ExpectRowsMatch(*list);
  list->JumpToIndex(100);
  EXPECT_NE(list->GetItemAt(100), nullptr);
  ExpectRowsMatch(*list);
  EXPECT_EQ(list->GetRenderCount(), steady);
  EXPECT_EQ(RowRender::created, static_cast<int>(steady));

  // A new fill reuses the renders and redraws them; a shorter list hides what is left over.
  list->SetDataList(Rows(3, 1000));
  EXPECT_EQ(list->GetRenderCount(), steady);
  ASSERT_EQ(list->GetAllItems().size(), 3u);
  EXPECT_EQ(static_cast<RowRender*>(list->GetItemAt(2))->label->getString(), "1002");
}

TEST_F(ContainersTest, ListSelectionByClickByIndexAndByScrollingTo) {
  auto list = MakeList();
  std::vector<int> selected;
  list->SetSelectCallBack([&](BaseRender* r, int index) {
    selected.push_back(index);
    EXPECT_EQ(r, list->GetItemAt(index));
  });
  list->SetDataList(Rows(50));
  TapNode(list->GetItemAt(2)->GetView());
  EXPECT_EQ(selected, (std::vector<int>{2}));
  EXPECT_TRUE(list->GetItemAt(2)->IsSelect());

  list->ChangeToIndex(40);
  EXPECT_EQ(selected.size(), 1u) << "ChangeToIndex called back";
  ASSERT_NE(list->GetItemAt(40), nullptr) << "ChangeToIndex did not bring the row into view";
  EXPECT_TRUE(list->GetItemAt(40)->IsSelect());
  EXPECT_EQ(list->GetSelectIndex(), 40);
  for (BaseRender* r : list->GetAllItems()) EXPECT_EQ(r->IsSelect(), r->GetIndex() == 40);

  list->SelectIndex(41);
  EXPECT_EQ(selected.back(), 41);
  list->SelectIndex(0);
  list->SelectIndex(51);
  EXPECT_EQ(selected.size(), 2u);
}

// A drag that begins on a row is the list's: its touch listener hears the end (paging lists
// fetch on it), as for a tap on the list's empty part.
TEST_F(ContainersTest, TheListHearsTheEndOfADragThatBeganOnARow) {
  auto list = MakeList();
  list->SetDataList(Rows(3));
  std::vector<TouchEventType> heard;
  list->GetView()->addTouchEventListener([&](Widget*, TouchEventType t) { heard.push_back(t); });
  TouchDown(250, 280);  // the first row
  for (int k = 1; k <= 5; ++k) {
    TouchMove(250, 280 - k * 10);
    Step(kFrameSeconds);
  }
  TouchUp(250, 230);
  Step(kFrameSeconds);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), TouchEventType::ENDED);
  // Below the rows the list itself takes the tap.
  heard.clear();
  Tap(250, 110);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), TouchEventType::ENDED);
}

// A list that keeps its place: a longer fill (a further page) leaves the rows in view where they
// stood, a shorter one stops at its end, and a jump still goes to the top.
TEST_F(ContainersTest, AFillKeepsThePlaceOfAListThatAsksForIt) {
  auto list = MakeList();
  list->SetJumpDirection(ListView::Keep);
  list->SetDataList(Rows(20));
  ASSERT_NE(list->GetItemAt(1), nullptr);
  list->JumpToIndex(10);
  ASSERT_NE(list->GetItemAt(10), nullptr);
  ASSERT_EQ(list->GetItemAt(1), nullptr);
  list->SetDataList(Rows(30));
  EXPECT_NE(list->GetItemAt(10), nullptr);
  EXPECT_EQ(list->GetItemAt(1), nullptr);
  ExpectRowsMatch(*list);
  list->SetDataList(Rows(5));
  EXPECT_NE(list->GetItemAt(5), nullptr);
  ExpectRowsMatch(*list);
  list->SetDataList(Rows(30));
  list->JumpToTop();
  EXPECT_NE(list->GetItemAt(1), nullptr);
  // The other lists still start at the top.
  auto other = MakeList();
  other->SetDataList(Rows(20));
  other->JumpToIndex(10);
  other->SetDataList(Rows(30));
  EXPECT_NE(other->GetItemAt(1), nullptr);
}

// The refresh-end hook runs on the next frame, once per frame however many fills came, so the
// caller's own work after the fill has happened when it runs; a fill from the hook arms it again.
TEST_F(ContainersTest, RefreshEndRunsOnTheFrameAfterAFill) {
  auto list = MakeList();
  int ends = 0;
  int count_seen = -1;
  list->fresh_view_end_callback = [&] {
    ++ends;
    count_seen = list->GetCount();
    if (ends == 2) list->SetDataList(Rows(3));
  };
  list->SetDataList(Rows(5));
  list->SetDataList(Rows(7));
  EXPECT_EQ(ends, 0) << "ran within the call that gave the array";
  Step(kFrameSeconds);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(count_seen, 7);
  Step(kFrameSeconds);
  EXPECT_EQ(ends, 1) << "no fill, no run";
  list->SetDataList(Rows(2));
  Step(kFrameSeconds);
  Step(kFrameSeconds);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(count_seen, 3);
}

// The item a list makes to learn its item size is the first one it shows: a tap on it selects
// it as on any other (it once came without the list's click and a tap on row 1 did nothing).
TEST_F(ContainersTest, TheFirstItemShownAnswersATapInAListAndAGrid) {
  auto list = MakeList();
  auto grid = GridScroll::Create(0, 300, 320, 160, 4, [] { return std::make_unique<BaseCell>(); });
  grid->AddTo(&ui());
  for (ListView* l : {static_cast<ListView*>(list.get()), static_cast<ListView*>(grid.get())}) {
    std::vector<int> selected;
    l->SetSelectCallBack([&](BaseRender*, int index) { selected.push_back(index); });
    l->SetDataList(l == list.get() ? Rows(3) : std::vector<ViewValue>{ViewValue::Map({{"item_id", 101}, {"num", 1}})});
    ASSERT_NE(l->GetItemAt(1), nullptr);
    TapNode(l->GetItemAt(1)->GetView());
    EXPECT_EQ(selected, (std::vector<int>{1}));
    EXPECT_EQ(l->GetSelectIndex(), 1);
  }
}

TEST_F(ContainersTest, GridScrollKeepsColumnsAndReuses) {
  auto grid = GridScroll::Create(0, 0, 320, 160, 4, [] {
    auto c = std::make_unique<BaseCell>();
    return c;
  });
  grid->AddTo(&ui());
  std::vector<ViewValue> items;
  for (int k = 1; k <= 100; ++k) items.push_back(ViewValue::Map({{"item_id", 100 + k}, {"num", 1}}));
  grid->SetDataList(items);
  EXPECT_LE(grid->GetRenderCount(), 16u);
  BaseRender* c5 = grid->GetItemAt(5);
  ASSERT_NE(c5, nullptr);
  EXPECT_EQ(c5->GetView()->getPositionX(), 0);  // the fifth cell starts the second row
  EXPECT_EQ(static_cast<BaseCell*>(c5)->GetCellItem().item_id, 105);
}

TEST_F(ContainersTest, TabbarSelectsHighlightsHidesAndFindsToggles) {
  Tabbar bar;
  std::vector<int> chosen;
  bar.CreateWithNameList(&ui(), 50, 500, [&](int i) { chosen.push_back(i); }, {"装备", "强化", "宝石", "洗炼"});
  auto& toggles = bar.GetRadioButton().GetToggleList();
  ASSERT_EQ(toggles.size(), 4u);
  EXPECT_EQ(toggles[1].txt_title.as<Label>()->getString(), "强化");

  bar.ChangeToIndex(2);
  EXPECT_TRUE(chosen.empty()) << "ChangeToIndex is highlight only";
  EXPECT_EQ(bar.GetCurSelectIndex(), 2);
  bar.SelectIndex(3);
  EXPECT_EQ(chosen, (std::vector<int>{3}));
  TapNode(toggles[0].view.get());
  EXPECT_EQ(chosen, (std::vector<int>{3, 1}));
  EXPECT_EQ(toggles[0].view.as<Button>()->getTitleText(), "装备");

  // Hiding a toggle closes the gap; the hidden toggle is no guide target.
  const float x3 = toggles[2].view->getPositionX();
  bar.SetToggleVisible(2, false);
  EXPECT_FALSE(toggles[1].view->isVisible());
  EXPECT_LT(toggles[2].view->getPositionX(), x3);
  EXPECT_EQ(bar.GetToggleByIndex(2).first, nullptr);
  auto [node, is_next] = bar.GetToggleByIndex(4);
  EXPECT_EQ(node, toggles[3].view.get());
  EXPECT_TRUE(is_next);

  bar.SetRemindByIndex(4, true);
  EXPECT_TRUE(bar.GetRemindByIndex(4));
  EXPECT_FALSE(bar.GetRemindByIndex(1));

  // Tab numbers that are not positions, as the function gate sees them.
  bar.SetTabIndexes({10, 20, 30, 40});
  EXPECT_EQ(bar.GetFunTabIndexes(), (std::vector<int>{10, 20, 30, 40}));
  bar.SetToggleVisible(30, false);
  EXPECT_FALSE(toggles[2].view->isVisible());
}

TEST_F(ContainersTest, AToggleTakesNewPicturesAfterTheBarIsBuilt) {
  Tabbar bar;
  bar.CreateWithPathList(&ui(), 50, 500, nullptr, {"res/xui/tabbarBtn/btn_013.png", "res/xui/tabbarBtn/btn_013.png"}, true,
                         {{"res/xui/tabbar/a_normal.png", "res/xui/tabbar/a_select.png"},
                          {"res/xui/tabbar/b_normal.png", "res/xui/tabbar/b_select.png"}});
  auto& toggles = bar.GetRadioButton().GetToggleList();
  auto picture = [&](int k) { return toggles[static_cast<size_t>(k)].image.as<ImageView>()->getTexturePath(); };
  const Size face = toggles[1].image->getContentSize();
  bar.ChangeToIndex(2);
  bar.SetToggleImages(2, "res/xui/tabbar/c_normal.png", "res/xui/tabbar/c_select.png");
  EXPECT_EQ(picture(1), "res/xui/tabbar/c_select.png");  // selected: its new selected picture
  EXPECT_EQ(toggles[1].image->getContentSize(), face);
  bar.ChangeToIndex(1);
  EXPECT_EQ(picture(1), "res/xui/tabbar/c_normal.png");
  EXPECT_EQ(picture(0), "res/xui/tabbar/a_select.png");
  EXPECT_EQ(bar.GetToggleImages(2), (std::pair<std::string, std::string>{"res/xui/tabbar/c_normal.png", "res/xui/tabbar/c_select.png"}));
  // A tab the bar does not have changes nothing.
  bar.SetToggleImages(3, "res/xui/tabbar/x_normal.png", "res/xui/tabbar/x_select.png");
  EXPECT_EQ(bar.GetToggleImages(3), (std::pair<std::string, std::string>{}));
  // A toggle without a picture of its own changes its button.
  Tabbar named;
  named.CreateWithNameList(&ui(), 300, 500, nullptr, {"一", "二"});
  named.SetToggleImages(1, "res/xui/common/toggle_red.png", "");
  EXPECT_EQ(named.GetRadioButton().GetToggleList()[0].view.as<Button>()->getNormalTexturePath(), "res/xui/common/toggle_red.png");
  named.ChangeToIndex(1);
  EXPECT_EQ(named.GetToggleImages(1).second, "res/xui/common/toggle_red_select.png");
  // A toggle picture named "_normal" is selected as its "_select" partner.
  Tabbar paths;
  paths.CreateWithPathList(&ui(), 50, 300, nullptr, {"res/xui/guild/tab_boss_1_normal.png"}, false, {});
  EXPECT_EQ(paths.GetToggleImages(1).second, "res/xui/guild/tab_boss_1_select.png");
}

TEST_F(ContainersTest, ScrollTabbarStacksTogglesFromTheTop) {
  ScrollTabbar bar;
  bar.space_interval_V = 6;
  bar.SetViewSize(130, 200);
  std::vector<int> chosen;
  std::vector<std::string> names;
  for (int k = 1; k <= 10; ++k) names.push_back("页" + std::to_string(k));
  bar.CreateWithNameList(&ui(), 900, 100, [&](int i) { chosen.push_back(i); }, names, true);
  auto& toggles = bar.GetRadioButton().GetToggleList();
  ASSERT_EQ(toggles.size(), 10u);
  EXPECT_GT(toggles[0].view->getPositionY(), toggles[1].view->getPositionY());
  // The first toggle sits at the top of the visible area and takes taps.
  TapNode(toggles[0].view.get());
  EXPECT_EQ(chosen, (std::vector<int>{1}));
}

struct BagItem {
  int item_id = 0;
  int64_t num = 0;
  int is_bind = 0;
  int64_t series = 0;
  int quality = 0;
  int strengthen_level = 0;
  int star = 0;
};

TEST_F(ContainersTest, CellDrawsItsItemAndOpensTheTip) {
  auto owned = std::make_unique<BaseCell>();
  BaseCell* cell = owned.get();
  cell->AddTo(&ui());
  cell->SetPosition(200, 200);
  cell->SetData(BagItem{2001, 5, 1, 77, 3, 7, 0});
  ASSERT_TRUE(cell->icon());
  EXPECT_TRUE(cell->icon()->isVisible());
  EXPECT_EQ(cell->icon()->getTexturePath(), "res/xui/item/2001.png");
  EXPECT_EQ(cell->count_label()->getString(), "5");
  EXPECT_EQ(cell->strength_label()->getString(), "+7");
  EXPECT_TRUE(cell->bind_mark()->isVisible());
  EXPECT_TRUE(cell->quality_frame()->isVisible());

  TapNode(cell->GetView());
  ASSERT_EQ(ItemTipService::Instance->GetOpenCount(), 1);
  const auto* opened = ItemTipService::Instance->GetLastItem().AsObject<BagItem>();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->series, 77);

  // An award record as a table; one of a kind shows no count.
  cell->SetData(ViewValue::Map({{"id", 3001}, {"count", 1}, {"bind", 0}}));
  EXPECT_EQ(cell->GetCellItem().item_id, 3001);
  EXPECT_EQ(cell->count_label()->getString(), "");
  EXPECT_FALSE(cell->bind_mark()->isVisible());
  cell->ClearData();
  EXPECT_FALSE(cell->icon()->isVisible());
  TapNode(cell->GetView());
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), 1) << "an empty slot opened a tip";
}

TEST_F(ContainersTest, TheRewardCellShowsATypedRewardAsItsVirtualItem) {
  CommonCell::SetAwardTypeLookup([](int type) -> std::optional<int> {
    if (type == 2) return 90002;  // money of kind 2
    return std::nullopt;
  });
  auto owned = std::make_unique<CommonCell>();
  CommonCell* cell = owned.get();
  cell->AddTo(&ui());
  struct Case {
    const char* what;
    ViewValue row;
    int shown;
  };
  const Case cases[] = {
      {"an item record", ViewValue::Map({{"item_id", 3001}, {"num", 4}}), 3001},
      {"an item reward", ViewValue::Map({{"type", 0}, {"id", 3002}, {"count", 2}, {"bind", 1}}), 3002},
      {"a typed reward", ViewValue::Map({{"type", 2}, {"id", 0}, {"count", 500}}), 90002},
      {"a type without an item", ViewValue::Map({{"type", 7}, {"id", 0}, {"count", 1}}), 0},
  };
  for (const Case& c : cases) {
    cell->SetData(c.row);
    EXPECT_EQ(cell->GetCellItem().item_id, c.shown) << c.what;
    EXPECT_EQ(cell->icon()->isVisible(), c.shown > 0) << c.what;
  }
  // The row stays the cell's data as it was handed over.
  EXPECT_EQ(cell->GetData()["type"].AsInt(), 7);
  EXPECT_FALSE(cell->GetData().Has("item_id"));
  cell->SetItem(3003, 6);
  EXPECT_EQ(cell->count_label()->getString(), "6");
  // It opens no tip of its own.
  TapNode(cell->GetView());
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), 0);
  CommonCell::SetAwardTypeLookup(nullptr);
  cell->SetData(ViewValue::Map({{"type", 2}, {"id", 0}, {"count", 500}}));
  EXPECT_EQ(cell->GetCellItem().item_id, 0) << "without the item model a typed reward shows empty";
}

// A copy of a worn piece that carries its slot's strengthen level.
struct SlotPiece : BagItem {
  int slot_strength = 0;
};

TEST_F(ContainersTest, CellSkinStyleLockIconAndSlotStrength) {
  auto owned = std::make_unique<BaseCell>();
  BaseCell* cell = owned.get();
  // Styled before the first draw: kept and applied when the cell builds.
  cell->SetSkinStyle({.bg = "res/xui/common/equip_ta_1005.png", .bg_ta = "res/xui/common/1001.png", .n_vis = true});
  cell->AddTo(&ui());
  cell->ClearData();
  ASSERT_TRUE(cell->slot_picture());
  EXPECT_TRUE(cell->slot_picture()->isVisible()) << "an empty slot shows its picture";
  EXPECT_EQ(cell->slot_picture()->getTexturePath(), "res/xui/common/1001.png");
  EXPECT_FALSE(cell->lock_icon()->isVisible()) << "no lock unless asked";
  cell->SetLockIconVisible(true);
  EXPECT_TRUE(cell->lock_icon()->isVisible());
  cell->SetLockIconVisible(false);
  EXPECT_FALSE(cell->lock_icon()->isVisible());

  SlotPiece piece;
  piece.item_id = 2001;
  piece.num = 3;
  piece.strengthen_level = 2;
  piece.slot_strength = 11;
  cell->SetData(piece);
  EXPECT_FALSE(cell->slot_picture()->isVisible()) << "a filled slot hides its picture";
  EXPECT_EQ(cell->count_label()->getString(), "") << "n_vis leaves the count off";
  EXPECT_EQ(cell->strength_label()->getString(), "+11") << "the slot's level, not the piece's";
  cell->SetSkinStyle({});
  cell->SetData(piece);
  EXPECT_EQ(cell->count_label()->getString(), "3");
  cell->ClearData();
  EXPECT_FALSE(cell->slot_picture()->isVisible()) << "no picture without bg_ta";
}

TEST_F(ContainersTest, QualityEffectFollowsTheItemsQualityOnlyWhereSwitchedOn) {
  // Qualities 2 and 3 have effects of their own, 1 has none.
  BaseCell::SetItemLookup([](int id) { return std::optional<BaseCell::ItemShow>(BaseCell::ItemShow{"", id % 10, ""}); });
  BaseCell::SetQualityEffectMaker([](int quality) -> std::unique_ptr<Node> {
    if (quality < 2) return nullptr;
    auto n = Node::create();
    n->setName("effect_" + std::to_string(quality));
    return n;
  });
  auto on = std::make_unique<BaseCell>();
  auto off = std::make_unique<BaseCell>();
  on->SetShowQualityEffect(true);
  on->AddTo(&ui());
  off->AddTo(&ui());
  struct Case {
    int item_id;
    const char* effect;  // nullptr: none
  } cases[] = {{102, "effect_2"}, {103, "effect_3"}, {103, "effect_3"}, {101, nullptr}, {0, nullptr}, {102, "effect_2"}};
  for (const Case& c : cases) {
    on->SetData(ViewValue::Map({{"id", c.item_id}, {"count", 1}}));
    off->SetData(ViewValue::Map({{"id", c.item_id}, {"count", 1}}));
    SCOPED_TRACE(c.item_id);
    if (c.effect) {
      ASSERT_NE(on->quality_effect(), nullptr);
      EXPECT_EQ(on->quality_effect()->getName(), c.effect);
    } else {
      EXPECT_EQ(on->quality_effect(), nullptr);
    }
    EXPECT_EQ(off->quality_effect(), nullptr) << "off by default";
    int effects = 0;
    for (const auto& child : on->GetView()->getChildren()) effects += child && child->getName().rfind("effect_", 0) == 0;
    EXPECT_EQ(effects, c.effect ? 1 : 0) << "one effect at a time";
  }
  on->ClearData();
  EXPECT_EQ(on->quality_effect(), nullptr) << "an emptied slot plays nothing";
}

TEST_F(ContainersTest, TheSpecialEffectIsOneAtATimeAndGoesWithIdZero) {
  auto cell = std::make_unique<BaseCell>();
  BaseCell* c = cell.get();
  c->AddTo(&ui());
  c->SetData(ViewValue::Map({{"id", 101}, {"count", 1}}));
  struct Case {
    int id;
    const char* sheet;  // nullptr: none
  } cases[] = {{41, "res/effect_ui/41.png"}, {42, "res/effect_ui/42.png"}, {0, nullptr}, {43, "res/effect_ui/43.png"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    c->SetSpecialEffect(k.id, 1, 1.5f);
    int effects = 0;
    for (const auto& child : c->GetView()->getChildren()) effects += child && child->getName() == "special_effect";
    EXPECT_EQ(effects, k.sheet ? 1 : 0) << "one effect at a time";
    if (!k.sheet) {
      EXPECT_EQ(c->special_effect(), nullptr);
      continue;
    }
    auto* sprite = dynamic_cast<AnimateSprite*>(c->special_effect());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetSheet(), k.sheet);
    EXPECT_EQ(sprite->GetLoops(), 1);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.5f);
  }
}

struct UnknownRecord {
  int item_id = 9;
};

TEST_F(ContainersTest, CellsInListsReadTypedRecordsAndNeverShowAStaleItem) {
  BaseCell::RegisterItemType<BagItem>();
  auto grid = GridScroll::Create(0, 0, 320, 160, 4, [] { return std::make_unique<BaseCell>(); });
  grid->AddTo(&ui());
  grid->SetDataList({ViewValue::Object(BagItem{4001, 2}), ViewValue::Object(BagItem{4002, 3})});
  auto* cell = static_cast<BaseCell*>(grid->GetItemAt(2));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetCellItem().item_id, 4002);
  EXPECT_EQ(cell->count_label()->getString(), "3");
  // The same render gets a record it cannot read: it shows an empty slot, not the old item.
  grid->SetDataList({ViewValue::Object(BagItem{4001, 2}), ViewValue::Object(UnknownRecord{})});
  EXPECT_EQ(static_cast<BaseCell*>(grid->GetItemAt(2))->GetCellItem().item_id, 0);
  EXPECT_FALSE(static_cast<BaseCell*>(grid->GetItemAt(2))->icon()->isVisible());
}

TEST_F(ContainersTest, BaseGridPagesCellsFromIndexZero) {
  BaseGrid grid;
  BaseGrid::CellsParam p;
  p.cell_count = 20;
  p.col = 4;
  p.row = 2;
  grid.CreateCells(p);
  grid.AddTo(&ui(), 100, 100);
  EXPECT_EQ(grid.GetPageCount(), 3);
  std::map<int, ViewValue> items{{0, ViewValue::Map({{"item_id", 11}})}, {9, ViewValue::Map({{"item_id", 19}})}};
  grid.SetDataList(items);
  EXPECT_EQ(static_cast<BaseCell*>(grid.GetCell(0))->GetCellItem().item_id, 11);
  EXPECT_EQ(static_cast<BaseCell*>(grid.GetCell(9))->GetCellItem().item_id, 19);
  EXPECT_EQ(static_cast<BaseCell*>(grid.GetCell(1))->GetCellItem().item_id, 0);
  EXPECT_EQ(grid.GetCell(20), nullptr);
  grid.ChangeToPage(2);
  EXPECT_EQ(grid.GetCurPageIndex(), 2);
  int picked = -1;
  grid.SetSelectCallBack([&](BaseRender*, int index) { picked = index; });
  TapNode(grid.GetCell(9)->GetView());  // page 2, second cell
  EXPECT_EQ(picked, 9);
  EXPECT_TRUE(grid.GetCell(9)->IsSelect());
}

TEST_F(ContainersTest, ABatchedGridMakesItsCellsOverFramesAndFillsThemFromTheLastList) {
  auto grid = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = 30;
  p.col = 4;
  p.row = 2;
  p.cells_per_step = 4;
  grid->CreateCells(p);
  grid->AddTo(&ui(), 100, 100);
  grid->SetIsOpenFn([](int index) { return index < 20; });
  EXPECT_EQ(grid->GetPageCount(), 4) << "the pages stand from the start";
  EXPECT_EQ(grid->GetCellCount(), 4);
  EXPECT_EQ(grid->GetCell(4), nullptr);
  // A list before the cells exist, then a newer one: the cells made later show the newer.
  grid->SetDataList({ViewValue::Map({{"item_id", 11}})});
  std::map<int, ViewValue> items{{0, ViewValue::Map({{"item_id", 12}})}, {25, ViewValue::Map({{"item_id", 19}})}};
  grid->SetDataList(items);
  for (int i = 0; i < 30 && !grid->IsAllCellsMade(); ++i) Step(kFrameSeconds);
  ASSERT_TRUE(grid->IsAllCellsMade());
  ASSERT_EQ(grid->GetCellCount(), 30);
  auto item = [&](int k) { return static_cast<BaseCell*>(grid->GetCell(k))->GetCellItem().item_id; };
  EXPECT_EQ(item(0), 12);
  EXPECT_EQ(item(25), 19);
  EXPECT_EQ(item(1), 0);
  // Cells in index order, on their pages.
  for (int k = 0; k < 30; ++k) EXPECT_EQ(grid->GetCell(k)->GetIndex(), k);
  EXPECT_FLOAT_EQ(grid->GetCell(9)->GetView()->getPosition().x, grid->GetCell(8)->GetView()->getPosition().x + p.w);
  EXPECT_FALSE(grid->GetCell(19)->GetView()->isGray());
  EXPECT_TRUE(grid->GetCell(20)->GetView()->isGray()) << "the open rule reaches cells made after it";
  // A grid that goes while cells wait leaves nothing in the pool.
  auto gone = std::make_unique<BaseGrid>();
  gone->CreateCells(p);
  EXPECT_GT(BaseRender::StepPoolCount(), 0u);
  gone.reset();
  Step(kFrameSeconds);
  EXPECT_EQ(BaseRender::StepPoolCount(), 0u);
}

}  // namespace

namespace {

std::vector<std::string> NumberImages(const NumberBar& bar) {
  std::vector<std::string> out;
  for (const auto& child : bar.GetView()->getChildren())
    if (auto* s = dynamic_cast<const Sprite*>(child.get())) out.push_back(s->getTexturePath());
  return out;
}

TEST_F(ContainersTest, NumberBarDrawsATrailingPercentSignOnlyAfterDigits) {
  // The digits' art (without it the bar draws a label: finished_window_test.cpp).
  for (const char* part : {"8", "5", "percent"})
    images().Add(std::string("res/xui/ui_number/equipment_") + part + ".png", 14, 20, true);
  NumberBar bar;
  bar.SetRootPath("res/xui/ui_number/equipment_");
  bar.SetHasPercent(true);
  EXPECT_TRUE(NumberImages(bar).empty()) << "no digits, no sign";
  bar.SetNumber(85);
  EXPECT_EQ(NumberImages(bar), (std::vector<std::string>{"res/xui/ui_number/equipment_8.png", "res/xui/ui_number/equipment_5.png",
                                                          "res/xui/ui_number/equipment_percent.png"}));
  EXPECT_EQ(bar.GetText(), "85");
  bar.SetHasPercent(false);
  EXPECT_EQ(NumberImages(bar).size(), 2u);
}

// A deferred build of another kind than a list row, beside the rows in the one pool.
struct Steps {
  std::vector<std::string>* log;
  std::string name;
  void Step() { log->push_back(name); }
};

TEST_F(ContainersTest, RowsAndOtherStepsShareOnePoolAtTheRowsPace) {
  std::vector<std::string> log;
  Steps a{&log, "a"}, b{&log, "b"}, gone{&log, "gone"};
  std::vector<std::unique_ptr<RowRender>> rows;
  StepPool& pool = StepPool::Instance();
  ASSERT_TRUE(pool.AddStep(&a));
  for (int k = 0; k < 6; ++k) {
    rows.push_back(std::make_unique<RowRender>());
    rows.back()->SetIsUseStepCalc(true);
    rows.back()->SetData(ViewValue::Map({{"n", k}}));
  }
  ASSERT_TRUE(pool.AddStep(&gone));
  ASSERT_TRUE(pool.AddStep(&b));
  EXPECT_TRUE(pool.AddStep(&a));  // already waiting: stepped once
  pool.DelStep(&gone);
  EXPECT_EQ(BaseRender::StepPoolCount(), 8u);
  EXPECT_TRUE(log.empty());
  // Oldest first, kStepPerFrame a frame: a and four rows, then two rows and b.
  Step(kFrameSeconds);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r->IsCreated(); }), 4);
  Step(kFrameSeconds);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(std::all_of(rows.begin(), rows.end(), [](const auto& r) { return r->IsCreated() && r->draws == 1; }));
  EXPECT_EQ(BaseRender::StepPoolCount(), 0u);
  // A row that goes while it waits leaves the queue.
  auto late = std::make_unique<RowRender>();
  late->SetIsUseStepCalc(true);
  late->SetData(ViewValue::Map({{"n", 9}}));
  EXPECT_TRUE(pool.IsQueued(late.get()));
  late.reset();
  EXPECT_EQ(BaseRender::StepPoolCount(), 0u);
  Step(kFrameSeconds);
}

}  // namespace
