// The collection window's dragon-soul tab on the headless stage with the real controller, model
// and window over the host's small tables: the automatic first selection, the tips of inactive
// and active souls, the cost line against the bag, the appearance request after a rise, the
// suit display, the appearance boxes and the requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection_host.h"
#include "game/collection/collection_tab_rows.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"

namespace {

constexpr int kMaterial1 = 5307;  // soul 1's material

// Joins the element texts in order. A null node or one of another class gives an empty string, so
// a missing widget fails the caller's comparison instead of crashing here.
std::string SoulTextOf(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}
// True when one non-empty element matches exactly in red, green and blue. Elements without text
// are skipped, because their colour is never seen.
bool SoulHasColour(Node* n, Color3B c) {
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const RichElement& e : r->getElements())
      if (e.color.r == c.r && e.color.g == c.g && e.color.b == c.b && !e.text.empty()) return true;
  return false;
}
// A null node counts as hidden, so this cannot tell a missing widget from an invisible one.
bool SoulShown(const Node* n) { return n && n->isVisible(); }

class SoulTab : public CollectionHost {
 protected:
  SoulTab() {
    // Replaces the opening of a real tip window by a record of item id and origin. Id 0 stands for
    // a value that carries no item record.
    ItemTipService::Instance->SetOpener([this](const ViewValue& item, int from, const ViewValue&, bool) {
      const ItemConfigRecord* r = item.AsObject<ItemConfigRecord>();
      tips_.emplace_back(r ? r->id : 0, from);
    });
  }
  // The opener captures this fixture. Left installed in the shared service, it would write to a
  // destroyed tips_ on the next tip.
  ~SoulTab() override { ItemTipService::Instance->SetOpener(nullptr); }
  // Entry i of the list is the level of soul i + 1, and level 0 means inactive. Inject also runs
  // two steps, so the message is handled on return.
  void Souls(std::vector<int32_t> levels) {
    SCGragonSoulInfo m;
    m.tGragonSoulList = std::move(levels);
    Inject(m);
  }
  void Appear(std::vector<int32_t> list) {
    SCGrangonSoulAppearInfo m;
    m.tMondelType = std::move(list);
    Inject(m);
  }
  void OpenSoul() {
    Open(TabIndex::collect_gragon_soul_view);
    Step(0);
  }
  // Calls the selection handler directly, without a touch, so it also works whatever covers the
  // cell on the stage.
  void Click(int soul) { view().OnSelectGragonSoulCellCallBack(view().GetSoulCell(soul), false); }
  // Keeps only type and index in sending order. bIsShow is dropped, so cases that depend on it
  // read Sent themselves.
  std::vector<std::pair<int, int>> Requests() {
    std::vector<std::pair<int, int>> out;
    for (const CSGragonSoulReq& r : Sent<CSGragonSoulReq>()) out.emplace_back(r.nType, r.nIndex);
    return out;
  }
  static std::string Tip(int content) { return Language::Instance->Text("RoleEquiTips", std::to_string(content)); }
  static std::string LastHint() {
    const auto& h = SystemHint::Instance->GetHistory();
    return h.empty() ? "" : h.back().second;
  }
  Node* W(const char* name) { return view().SoulWidget(name); }
  std::vector<std::pair<int, int>> tips_;  // item, origin
};

TEST_F(SoulTab, TheFirstShowingSelectsSoulOneWithoutATip) {
  Souls({0, 0, 0, 0, 0, 0});
  OpenSoul();
  ASSERT_EQ(view().GetSoulTab().cells.size(), 6u);
  EXPECT_EQ(view().GetSoulTab().gragon_soul_select_index, 1);
  EXPECT_EQ(data().GetGragonSoulSelectIndex(), 1) << "mirrored into the model";
  EXPECT_EQ(DescTipService::Instance->GetContent(), "") << "no tip for the automatic choice";
  EXPECT_NE(SoulTextOf(W("rich_consume")).find("龙魂"), std::string::npos) << "soul 1's activation item";
  auto* btn = dynamic_cast<Button*>(W("btn_upgrade"));
  ASSERT_TRUE(btn);
  EXPECT_EQ(btn->getNormalTexturePath(), ResPath::GetFButtonImg("ji_huo"));
  EXPECT_TRUE(view().GetSoulCell(1)->IsSelect());
  EXPECT_FALSE(view().GetSoulCell(2)->IsSelect());
}

TEST_F(SoulTab, InactiveSoulsShowTheirEmptySlotTipActiveOnesTheItemTipOnTheSecondClick) {
  Souls({1, 0, 2, 0, 0, 0});
  OpenSoul();
  struct Case {
    int soul;
    std::string desc;
    size_t item_tips;
  };
  // The rows build on each other: item_tips is the running total. Soul 3 is active at level 2 and
  // comes twice, since its first click only moves the selection and the second, on the selected
  // cell, opens the item tip.
  const Case cases[] = {{2, Tip(701), 0}, {4, Tip(702), 0}, {3, "", 0}, {3, "", 1}};
  for (const Case& c : cases) {
    // The tip service is shared and keeps its last content. Without the reset, soul 3's row would
    // still find the text left by soul 4.
    DescTipService::Instance->SetContent("");
    Click(c.soul);
    EXPECT_EQ(DescTipService::Instance->GetContent(), c.desc) << "soul " << c.soul;
    EXPECT_EQ(tips_.size(), c.item_tips) << "soul " << c.soul;
    EXPECT_EQ(view().GetSoulTab().gragon_soul_select_index, c.soul);
  }
  ASSERT_EQ(tips_.size(), 1u);
  // 5303 is soul 3's own item, not its material, which is 5307 + 3 - 1 = 5309.
  EXPECT_EQ(tips_[0], std::make_pair(5303, static_cast<int>(EquipTip::FROM_GRAGON_SOUL)));
}

TEST_F(SoulTab, TheCostAgainstTheBagDecidesTheUpgrade) {
  struct Case {
    int held;
    Color3B colour;
    bool sent;
  };
  // Soul 1 is at level 3, so step 4 costs 50 x (4 - 1) = 150. With 120 held the line is red and
  // the click is refused with a hint; exactly 150 is enough.
  const Case cases[] = {{120, Color3B{0xFF, 0x00, 0x00}, false}, {150, Color3B{0x00, 0xFF, 0x00}, true}};
  Souls({3, 1, 1, 1, 1, 1});  // soul 1's next step costs 150 of its material
  for (const Case& c : cases) {
    // The bag is filled before the window opens, so the cost line is drawn from this row's count.
    // The Close at the end of the row makes the next one open afresh.
    SetBag({{kMaterial1, c.held}});
    OpenSoul();
    EXPECT_TRUE(SoulHasColour(W("rich_consume"), c.colour)) << c.held << ": " << SoulTextOf(W("rich_consume"));
    ClearSent();
    view().OnClickGragonSoulUpgrade();
    EXPECT_EQ(!Sent<CSGragonSoulReq>().empty(), c.sent) << c.held;
    if (c.sent) {
      EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{CollectionData::OpType::UPGRADE, 1}}));
    } else {
      EXPECT_EQ(LastHint(), Language::Instance->Text("Collection", "UpgradeFail"));
    }
    Close();
  }
}

TEST_F(SoulTab, ARiseOfTheWeaponOrArmourSoulAsksForItsAppearanceOnce) {
  Souls({0, 0, 0, 0, 0, 0});
  OpenSoul();
  struct Case {
    const char* what;
    std::vector<int32_t> levels;
    std::vector<std::pair<int, int>> asked;
  };
  // Each row is compared with the levels the row before left behind. Soul 1 goes from 0 to 1, then
  // stays, then soul 3 goes from 0 to 1 without a request of its own.
  const Case cases[] = {
      {"soul 1 rose", {1, 0, 0, 0, 0, 0}, {{CollectionData::OpType::APPREARANCE, 1}}},
      {"a redraw asks no more", {1, 0, 0, 0, 0, 0}, {}},
      {"soul 3 rose", {1, 0, 1, 0, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    ClearSent();
    Souls(c.levels);
    // Forces a redraw even when the levels have not changed, which is what shows that the request
    // is not repeated.
    view().Flush(TabIndex::collect_gragon_soul_view, "all");
    Step(0);
    EXPECT_EQ(Requests(), c.asked) << c.what;
    for (const CSGragonSoulReq& r : Sent<CSGragonSoulReq>()) EXPECT_TRUE(r.bIsShow) << c.what;
  }
}

TEST_F(SoulTab, TheSuitDisplayAndTheAppearanceBoxes) {
  struct Case {
    const char* what;
    std::vector<int32_t> levels;
    std::vector<int32_t> appearance;
    bool suit, box1, box2, tick1, tick2;
  };
  // The suit needs each of the six souls at level 1 or more, and box i needs soul i active. Ticks
  // follow the appearance list alone: in the second row tick 2 is set although its box is hidden.
  const Case cases[] = {
      {"all six active: the suit effect", {1, 1, 2, 1, 1, 1}, {1, 0}, true, true, true, true, false},
      {"one at 0: the grey image; box 2 hidden", {1, 0, 1, 1, 1, 1}, {0, 1}, false, true, false, false, true},
      {"a short appearance list: both ticks hidden", {1, 1, 1, 1, 1, 0}, {1}, false, true, true, false, false},
  };
  for (const Case& c : cases) {
    Souls(c.levels);
    Appear(c.appearance);
    OpenSoul();
    EXPECT_EQ(SoulShown(view().GetSoulTab().suit_effect->GetAnimNode()), c.suit) << c.what;
    EXPECT_EQ(SoulShown(W("img_gragon")), !c.suit) << c.what;
    if (!c.suit) EXPECT_TRUE(W("img_gragon")->isGray()) << c.what;
    EXPECT_EQ(SoulShown(view().SoulBox(1)), c.box1) << c.what;
    EXPECT_EQ(SoulShown(view().SoulBox(2)), c.box2) << c.what;
    EXPECT_EQ(SoulShown(view().SoulBoxChild(1, "img_tick")), c.tick1) << c.what;
    EXPECT_EQ(SoulShown(view().SoulBoxChild(2, "img_tick")), c.tick2) << c.what;
    // A click asks to show what is hidden and to hide what is shown.
    ClearSent();
    // The handlers are called directly, so box 2 answers even while hidden. In the second row the
    // ticks are off and on, so the requests carry true and then false.
    view().OnClickGragonSoulShow(1);
    view().OnClickGragonSoulShow(2);
    const auto sent = Sent<CSGragonSoulReq>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].nType, CollectionData::OpType::APPREARANCE);
    EXPECT_EQ(sent[0].nIndex, 1);
    EXPECT_EQ(sent[0].bIsShow, !c.tick1) << c.what;
    EXPECT_EQ(sent[1].nIndex, 2);
    EXPECT_EQ(sent[1].bIsShow, !c.tick2) << c.what;
    Close();
  }
}

TEST_F(SoulTab, TheLinksAndTheRuleButtons) {
  std::vector<FlushEntry> log;
  RecordingView decompose(ViewName::GragonSoulDecomposeView, log), exchange(ViewName::GragonSoulExchangeView, log);
  Souls({1, 1, 1, 1, 1, 1});
  OpenSoul();
  ASSERT_TRUE(view().GetSoulTab().decompose_link.get());
  EXPECT_EQ(view().GetSoulTab().decompose_link.get()->getPosition(),
            Vec2(CollectionView::kDecomposeLinkX, CollectionView::kDecomposeLinkY));
  view().OnClickGragonSoulDecompose();
  view().OnClickGragonSoulExchange();
  EXPECT_TRUE(decompose.open);
  EXPECT_TRUE(exchange.open);
  view().OnClickGragonSoulTips();
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Language::Instance->Text("Collection", "TipsTitle2"));
  view().OnClickGragonSoulTotalAttr();
  EXPECT_TRUE(rule_->open);
}

}  // namespace
