// The artifact window's three-kingdoms treasure tab on the real controller, model and window over
// a small treasure table of its own: the requirement line at level 0, with a cost and at the top,
// the page choice, the redraw after a level message, the animation's placement, the dots from
// the bit sets and the two buttons' requests.
#include <gtest/gtest.h>

#include <string>

#include "collection_host.h"
#include "config/core/config_global.h"
#include "config/server/artifact_tables.h"
#include "game/artifact/artifact_view.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common_road/common_road_view.h"
#include "game/other/other_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

namespace {

// Opens the real window on one tab, feeds it level messages and bag contents, and reads the result
// back from its widgets. The fixture first replaces the treasure table and builds a new controller
// on it, so the expected scores, costs and attribute values all come from the rows defined here. A
// test normally opens the tab, then sends levels or selects a page or treasure, and checks text,
// images, dots or sent requests. Selection and bag helpers step the host afterwards so that
// pending redraws can run before the widgets are read.
const int kSanGuoTab = TabIndex::Of("artifact_san_guo_view");
constexpr int kCost = CollectionHost::kFabaoItem;

// Builds one row whose attributes grow with its level: level 2 gives 2000 and 20. An empty score
// means no score is asked, and a cost of 0 leaves the consume list unset instead of storing an
// entry with count 0.
FabaoLevelRow Level(int treasure, int level, std::optional<int> score, int cost) {
  FabaoLevelRow r;
  r.index = FabaoKey(treasure, level);
  r.value = score;
  if (cost > 0) r.consume = ConsumeList{ConsumeEntry{0, kCost, cost, {}}};
  r.attr = {AttrEntry{5, 1000 * level, {}}, AttrEntry{9, 10 * level, {}}};
  return r;
}

// Page 1: treasure 1 activates at score 15000 and then costs 2 of the item up to level 3;
// treasure 2 activates at score 30000 and costs 1 for level 2; the texts' third treasure has no
// rows. Page 2: treasures 1 and 2 ask a score no page has, treasure 3 asks nothing.
ThreeCountriesFabaoTable Table() {
  ThreeCountriesFabaoTable t;
  // Names the row maps by page position. The fourth map is named but gets no rows here, so page 4
  // has no treasure data.
  t.indexToFb = {"fabaoCfg1", "fabaoCfg2", "fabaoCfg3", "fabaoCfg4"};
  for (const FabaoLevelRow& r : {Level(1, 1, 15000, 0), Level(1, 2, {}, 2), Level(1, 3, {}, 2), Level(2, 1, 30000, 0),
                                 Level(2, 2, {}, 1)})
    t.fabaoCfg1[r.index] = r;
  for (const FabaoLevelRow& r : {Level(1, 1, 999999, 0), Level(2, 1, 999999, 0), Level(3, 1, {}, 0)}) t.fabaoCfg2[r.index] = r;
  // Page 3 has level 1 only, with two treasures, which is enough to test switching pages and
  // choosing a second treasure.
  for (const FabaoLevelRow& r : {Level(1, 1, 45000, 0), Level(2, 1, 45000, 0)}) t.fabaoCfg3[r.index] = r;
  return t;
}

class SanGuoTab : public CollectionHost {
 protected:
  SanGuoTab() {
    // A controller over this file's table, its real window under the window's name.
    artifact_view_.reset();
    // The old window and controller go before the table is replaced, and the new controller is
    // built after it. In any other order a controller could meet two different tables.
    artifact_.reset();
    ThreeCountriesFabaoCfg = std::make_shared<const ThreeCountriesFabaoTable>(Table());
    artifact_ = std::make_unique<ArtifactCtrl>();
    // OpenTab opens the window through the view manager by name, so the new window has to be
    // registered under that name.
    ViewManager::Instance->RegisterView(artifact().GetView(), ViewName::ArtifactView);
    countries().is_open = true;
    other_ = std::make_unique<OtherCtrl>();
    // Config is global and outlives the fixture, so the placements are kept here and put back in
    // the destructor. Emptying them leaves 7111 as the only effect with an entry.
    kept_pos_ = Config.ArtifactPos;
    Config.ArtifactPos = {};
    // Horizontal offset, vertical offset and scale, as the animation test reads them back.
    Config.ArtifactPos[7111] = {20, -10, 0.8};
  }
  ~SanGuoTab() override {
    Config.ArtifactPos = kept_pos_;
    other_.reset();
  }
  ArtifactView& view() { return *artifact().GetView(); }
  // A failed ASSERT in this helper leaves only the helper, not the calling test, so later failures
  // in a test may only follow from a tab that did not open.
  void OpenTab() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ArtifactView, kSanGuoTab));
    ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(kSanGuoTab); }, 5));
    Step(0);
    Step(0);
  }
  // Maps a page to its treasures' levels in order, the first entry being treasure 1. {1, {0, 1}}
  // therefore puts treasure 2 of page 1 at level 1 and leaves treasure 1 at 0.
  void Levels(std::map<int32_t, std::vector<int32_t>> levels) {
    SCThreeCountriesLevelInfo m;
    m.levelMap = std::move(levels);
    Inject(m);
  }
  Node* W(const std::string& name) { return view().SanGuoWidget(name); }
  // False both for a hidden widget and for a name the tab does not have.
  bool Shown(const std::string& name) { return W(name) && W(name)->isVisible(); }
  // Joins the text of all elements, so a test can search the line without knowing how it is split.
  // A node that is not rich text gives an empty string.
  static std::string Plain(Node* node) {
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(node))
      for (const auto& e : rich->getElements()) out += e.text;
    return out;
  }
  // The colour of the requirement's element that holds `text`.
  std::optional<Color3B> ColourOf(const std::string& text) {
    // The whole element must match: "(1/2)" is found only if the count is an element of its own.
    // No match gives an empty optional, which equals no colour.
    if (auto* rich = dynamic_cast<RichText*>(W("rich_consume")))
      for (const auto& e : rich->getElements())
        if (e.text == text) return e.color;
    return std::nullopt;
  }
  std::string ButtonImage() {
    auto* b = dynamic_cast<Button*>(W("btn_sg_active"));
    return b ? b->getNormalTexturePath() : "";
  }
  // The attribute lines as "value>next".
  std::vector<std::string> Lines() {
    // List items count from 1. A missing label gives "?", so "3000>" proves that the next-value
    // label exists and is empty.
    std::vector<std::string> out;
    ListView* list = view().GetSgAttrList();
    for (int i = 1; list && i <= list->GetCount(); ++i) {
      BaseRender* r = list->GetItemAt(i);
      auto text = [&](const char* name) {
        auto it = r->node_t_list.find(name);
        auto* l = it == r->node_t_list.end() ? nullptr : dynamic_cast<Label*>(it->second.get());
        return l ? l->getString() : std::string("?");
      };
      out.push_back(text("text_value") + ">" + text("text_next_value"));
    }
    return out;
  }
  BaseRender* Treasure(int i) { return view().GetSgList()->GetItemAt(i); }
  bool TreasureDot(int i) {
    auto it = Treasure(i)->node_t_list.find("remind");
    return it != Treasure(i)->node_t_list.end() && it->second.get() && it->second.get()->isVisible();
  }
  // Selects through the list, not by a touch on the screen, then steps once so the tab can redraw.
  void Tap(int treasure) {
    view().GetSgList()->SelectIndex(treasure);
    Step(0);
  }
  void Page(int page) {
    view().SelectSgGroupIndex(page);
    Step(0);
  }
  // The bag holds `count` of the cost item.
  void Bag(int count) {
    // A count of 0 becomes an empty bag, not a stack of zero items. The change notice is then sent
    // by hand for the cost item, and the steps let the listeners' redraw run.
    SetBag(count > 0 ? std::vector<std::pair<int, int>>{{kCost, count}} : std::vector<std::pair<int, int>>{});
    items().NoticeItemChange(ITEM_CHANGE_TYPE::CHANGE, kCost);
    Step(0);
    Step(0);
  }

  // Owns the window that the add button opens, which the last test reads.
  std::unique_ptr<OtherCtrl> other_;
  ConfigOther::Placements kept_pos_;
};

TEST_F(SanGuoTab, TheRequirementLineFollowsTheNextLevel) {
  struct Case {
    const char* name;
    int level;      // treasure 1 of page 1
    int held;       // of the cost item
    std::string image;
    std::string text;  // a part of the requirement line ("" for an empty line)
    bool add, arrow, raise;
    std::vector<std::string> lines;
  };
  // The rows give 1000 and 10 per level, so level 1 shows "1000>2000" and "10>20". Level 0 has no
  // row and shows zeros; level 3 has no next row, so the right side stays empty.
  const std::vector<Case> cases = {
      {"level 0: the score, no add button, zero values with level 1's", 0, 0, "btn_01", "群雄装备评分：15000", false, true,
       true, {"0>1000", "0>10"}},
      {"level 1 with one of two: the cost", 1, 1, "btn_03", "(1/2)", true, true, true, {"1000>2000", "10>20"}},
      {"the last level: nothing more", 3, 5, "btn_03", "", false, false, false, {"3000>", "30>"}},
  };
  OpenTab();
  // The cases share one open window, so each also checks that the redraw clears what the previous
  // case left: the add button shown at level 1 must be gone at level 3.
  for (const Case& c : cases) {
    Bag(c.held);
    Levels({{1, {c.level}}});
    EXPECT_EQ(view().GetSgPage(), 1) << c.name;
    EXPECT_EQ(view().GetSgTreasure(), 1) << c.name;
    EXPECT_NE(ButtonImage().find(c.image), std::string::npos) << c.name << ": " << ButtonImage();
    // An empty expectation needs its own comparison, because searching for an empty string
    // succeeds in any text.
    if (c.text.empty()) EXPECT_EQ(Plain(W("rich_consume")), "") << c.name;
    else EXPECT_NE(Plain(W("rich_consume")).find(c.text), std::string::npos) << c.name << ": " << Plain(W("rich_consume"));
    EXPECT_EQ(Shown("btn_add"), c.add) << c.name;
    EXPECT_EQ(Shown("img_next_arrow"), c.arrow) << c.name;
    EXPECT_EQ(Shown("btn_sg_active"), c.raise) << c.name;
    EXPECT_EQ(Lines(), c.lines) << c.name;
    EXPECT_EQ(view().GetSgLevelBar()->GetText(), std::to_string(c.level)) << c.name;
  }
}

TEST_F(SanGuoTab, TheCountIsGreenExactlyFromTheNeededCount) {
  OpenTab();
  // At level 1 the next row costs 2. The bag has not been filled yet, so the first count is 0 of
  // 2; 1 of 2 must still be red and 2 of 2 green.
  Levels({{1, {1}}});
  EXPECT_EQ(ColourOf("(0/2)"), std::optional<Color3B>(Color3B{COLOR3B.RED.r, COLOR3B.RED.g, COLOR3B.RED.b}));
  Bag(1);
  EXPECT_EQ(ColourOf("(1/2)"), std::optional<Color3B>(Color3B{COLOR3B.RED.r, COLOR3B.RED.g, COLOR3B.RED.b}));
  Bag(2);
  EXPECT_EQ(ColourOf("(2/2)"), std::optional<Color3B>(Color3B{COLOR3B.GREEN.r, COLOR3B.GREEN.g, COLOR3B.GREEN.b}));
}

TEST_F(SanGuoTab, APageOpensOnItsFirstTreasureAndALevelMessageKeepsTheShownOne) {
  OpenTab();
  Page(3);
  // Leaves page 3 on its second treasure, so that returning to it can show the choice is not
  // remembered.
  Tap(2);
  EXPECT_EQ(view().GetSgTreasure(), 2);
  Page(1);
  Page(3);
  EXPECT_EQ(view().GetSgPage(), 3);
  EXPECT_EQ(view().GetSgTreasure(), 1) << "whatever was shown on page 3 before";
  EXPECT_TRUE(Shown("img_select_3"));
  EXPECT_FALSE(Shown("img_select_1"));

  // Treasure 2 of page 1 raised: still shown, selected, at its new level.
  Page(1);
  Tap(2);
  // Sent while treasure 2 is shown: its level goes from 0 to 1, and the window must redraw without
  // jumping back to treasure 1.
  Levels({{1, {0, 1}}});
  EXPECT_EQ(view().GetSgPage(), 1);
  EXPECT_EQ(view().GetSgTreasure(), 2);
  EXPECT_EQ(view().GetSgList()->GetSelectIndex(), 2);
  EXPECT_EQ(view().GetSgLevelBar()->GetText(), "1");
  EXPECT_NE(ButtonImage().find("btn_03"), std::string::npos);
  // The texts' third treasure has no rows: level 0, no next row.
  Tap(3);
  EXPECT_EQ(view().GetSgLevelBar()->GetText(), "0");
  EXPECT_FALSE(Shown("btn_sg_active"));
  EXPECT_EQ(Plain(W("rich_consume")), "");
}

TEST_F(SanGuoTab, TheAnimationStandsByItsEffectsPlacement) {
  OpenTab();
  auto* anim = dynamic_cast<AnimateSprite*>(view().GetSgAnim());
  ASSERT_TRUE(anim);
  const Vec2 placed = anim->getPosition();
  EXPECT_FLOAT_EQ(anim->getScale(), 0.8f) << "effect 7111 has an entry";
  // Treasure 2 uses an effect without an entry, so it stands at the plain position. Subtracting
  // the two positions leaves just the offset of 20 and -10, whatever the layout's base position
  // is.
  Tap(2);
  const Vec2 plain = anim->getPosition();
  EXPECT_FLOAT_EQ(anim->getScale(), 1.0f) << "effect 7112 has none";
  EXPECT_FLOAT_EQ(placed.x - plain.x, 20);
  EXPECT_FLOAT_EQ(placed.y - plain.y, -10);
  EXPECT_EQ(anim->GetSheet(), ResPath::GetEffectUiAnimPath(7112).path);
}

TEST_F(SanGuoTab, TheDotsComeFromTheBitSets) {
  OpenTab();
  Levels({{1, {0, 0}}, {2, {0, 0, 0}}});
  // Asks for the reminder explicitly and then steps a few times, so the dots are read after the
  // new state has reached the window.
  RemindManager::Instance->DoRemind(RemindName::ArtifactSanGuo);
  for (int k = 0; k < 3; ++k) Step(0);
  EXPECT_FALSE(view().GetSgPageDot(1)->isVisible()) << "no page reaches a score";
  EXPECT_TRUE(view().GetSgPageDot(2)->isVisible()) << "its third treasure asks nothing";
  EXPECT_FALSE(view().GetSgPageDot(3)->isVisible());
  view().SelectSgGroupIndex(2);
  Step(0);
  EXPECT_FALSE(TreasureDot(1));
  EXPECT_FALSE(TreasureDot(2));
  EXPECT_TRUE(TreasureDot(3));
  // The button's effect follows the selected treasure: treasure 3 can be raised and lights it, and
  // going back to treasure 1 must remove it.
  Tap(3);
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_sg_active")));
  Tap(1);
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_sg_active")));
}

TEST_F(SanGuoTab, TheButtonsAskWithoutTestingAnything) {
  OpenTab();
  Levels({{1, {1}}});
  // Drops what opening the tab may have sent, so the count of 1 below belongs to the click alone.
  ClearSent();
  view().OnClickSgActive();
  ASSERT_EQ(Sent<CSSgFaBaoReq>().size(), 1u) << "one short of the cost: still asked";
  EXPECT_EQ(Sent<CSSgFaBaoReq>()[0].pageIndex, 1);
  EXPECT_EQ(Sent<CSSgFaBaoReq>()[0].itemIndex, 1);
  view().OnClickSgAdd();
  Step(0);
  CommonRoadView* road = other_->GetCommonRoadView();
  ASSERT_TRUE(road->IsOpen());
  EXPECT_EQ(road->dataType, 55);
  // The window is given the item by its id, so no index is set.
  EXPECT_FALSE(road->showItemIndex.has_value());
  EXPECT_EQ(road->showItemId, kCost) << "the next row's first cost";
}

}  // namespace
