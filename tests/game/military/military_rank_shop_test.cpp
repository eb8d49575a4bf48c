// The military rank shop on the headless stage with the real controller, model and window, the
// shipped layout and texts, a small rank and shop table, the bag fed directly, the message sink
// and the manual clock: the first load's request and build, the rows' prices, limits and ranks,
// the purchase by tap or number pad, the rank bar, the two grades with their currencies and the
// scroll kept or reset.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/military_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/military/military_ctrl.h"
#include "game/military/military_data.h"
#include "game/military/military_rank_shop_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/military_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/ui/ui_services.h"
#include "support/sink_net.h"

namespace {

constexpr int kService = 7539, kCopper = 7660, kSilver = 7661, kGold = 7662;
constexpr int kStone = 7663, kAmpStone = 7666, kProtect = 7664, kEssence = 7665, kToken = 7667;

MilitaryShopRow ShopRow(int pos, int grade, std::vector<AwardEntry> awards, ConsumeList price, int max, int need) {
  MilitaryShopRow r;
  r.posIdx = pos;
  r.LayOut = grade;
  r.awards = std::move(awards);
  r.consumes = std::move(price);
  r.maxCount = max;
  r.NeedLevel = need;
  return r;
}
AwardEntry Award(int id, int count) {
  AwardEntry a;
  a.id = id;
  a.count = count;
  return a;
}
ConsumeEntry Price(int id, int count) {
  ConsumeEntry c;
  c.id = id;
  c.count = count;
  return c;
}

// Grade 1: nine rows (three lines, more than the list shows) priced in service points; grade 2:
// three rows, each with one award per profession but the last, which has none for profession 3.
CrossMilitaryTable Table() {
  CrossMilitaryTable t;
  t.LevelCfg = {{1, 100}, {2, 400}, {3, 900}, {4, 1600}};
  t.ShopitemList = {ShopRow(1, 1, {Award(kStone, 1)}, {Price(kService, 100)}, 11, 0),
                    ShopRow(2, 1, {Award(kAmpStone, 2)}, {Price(kService, 500)}, 10, 3),
                    ShopRow(3, 1, {Award(kProtect, 1)}, {Price(kService, 50)}, 0, 0),
                    ShopRow(4, 1, {Award(kStone, 4)}, {}, 5, 0)};
  for (int pos = 5; pos <= 9; ++pos) t.ShopitemList.push_back(ShopRow(pos, 1, {Award(kStone, pos)}, {Price(kService, 10)}, 3, 0));
  t.ShopitemList.push_back(ShopRow(10, 2, {Award(kStone, 1), Award(kEssence, 2), Award(kToken, 3)}, {Price(kCopper, 5)}, 20, 0));
  t.ShopitemList.push_back(ShopRow(11, 2, {Award(kAmpStone, 1), Award(kProtect, 2), Award(kToken, 1)}, {Price(kSilver, 30)}, 5, 0));
  t.ShopitemList.push_back(ShopRow(12, 2, {Award(kStone, 9), Award(kEssence, 9)}, {Price(kGold, 1)}, 5, 0));
  return t;
}

std::string Plain(const Node* node) {
  std::string out;
  if (const auto* rich = dynamic_cast<const RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}
// The colour of a rich text's last element (the coloured amount), as RRGGBB.
std::string Colour(const Node* node) {
  const auto* rich = dynamic_cast<const RichText*>(node);
  if (!rich || rich->getElements().empty()) return "";
  const Color3B c = rich->getElements().back().color;
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
  return buf;
}
std::string LabelText(const Node* node) {
  const auto* label = dynamic_cast<const Label*>(node);
  return label ? label->getString() : "";
}

class MilitaryRankShop : public EquipmentHost {
 protected:
  MilitaryRankShop() {
    BagHost::Tables t = BagHost::Fixture();
    for (auto [id, name] : {std::pair{kService, "军功"}, {kCopper, "军资·铜"}, {kSilver, "军资·银"}, {kGold, "军资·金"},
                            {kStone, "军魂石"}, {kAmpStone, "增幅石"}, {kProtect, "保护符"}, {kEssence, "进阶精华"},
                            {kToken, "军令材料"}})
      t.items[id] = Row(id, ItemType::itFunctionItem, name, 2);
    BagHost::InstallTables(std::move(t));
    net_.Connect();
    Step(0);
    CrossMilitaryConfig = std::make_shared<const CrossMilitaryTable>(Table());
    ctrl_ = std::make_unique<MilitaryCtrl>();
    role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_MILITARY_LEVEL, 2);
    role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_MILITARY_SEVICE, 300);
    role().SetAttr(OBJ_ATTR::ACTOR_TOTAL_MILITARY_SEVICE, 450);
  }
  ~MilitaryRankShop() override {
    ctrl_.reset();
    CrossMilitaryConfig.reset();
  }

  MilitaryRankShopView& view() { return *ctrl_->GetRankShopView(); }
  MilitaryData& model() { return *ctrl_->data; }
  void Open() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::MilitaryRankShop));
    ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoaded(); }, 5));
    RunFrames(1);
  }
  // The server's purchase counts (position -> bought), which also redraw the window.
  void Bought(std::map<int32_t, int32_t> counts) {
    net_.sink().Inject(SCMilitaryShopInfo{std::move(counts)});
    RunFrames(2);
  }
  void OpenShown(std::map<int32_t, int32_t> counts = {}) {
    Open();
    Bought(std::move(counts));
  }
  // The render of the row at a position of the shown list (from 1).
  MilitaryShopItemRender* At(int index) {
    return dynamic_cast<MilitaryShopItemRender*>(view().GetGrid() ? view().GetGrid()->GetItemAt(index) : nullptr);
  }
  bool Enabled(MilitaryShopItemRender* r) {
    auto* b = r ? dynamic_cast<Button*>(r->GetWidget("btn_buy")) : nullptr;
    return b && b->isEnabled();
  }
  std::vector<std::tuple<int, int, int, int>> Sent() {
    std::vector<std::tuple<int, int, int, int>> out;
    for (const auto& r : net_.sink().Sent<CSMilitaryAllReq>()) out.emplace_back(r.nType, r.nIndex, r.isProtect, r.nCount);
    return out;
  }
  Node* W(const char* name) { return view().GetWidget(name); }
  std::string Text(const char* key) { return Language::Instance->Text("Military", key); }
  float ScrollY() { return view().GetGrid()->GetView()->getInnerContainerPosition().y; }

  SinkNet net_;
  std::unique_ptr<MilitaryCtrl> ctrl_;
};

TEST_F(MilitaryRankShop, TheFirstLoadAsksTheStateAndDrawsOnlyWithTheAnswerAndAReleaseStartsOver) {
  Open();
  EXPECT_EQ(Sent(), (std::vector<std::tuple<int, int, int, int>>{{1, 0, 0, 0}}));
  ASSERT_NE(view().GetTabbar(), nullptr);
  EXPECT_EQ(view().GetTabbar()->GetPlacedTabs(), (std::vector<int>{1, 2}));
  EXPECT_EQ(view().GetTabbar()->GetCurSelectIndex(), 1);
  EXPECT_TRUE(W("layout_rank_info")->isVisible());
  EXPECT_FALSE(W("layout_shop_desc")->isVisible());
  EXPECT_EQ(view().GetProgress()->GetTargetPercent(), 0);
  EXPECT_EQ(view().GetGrid()->GetCount(), 0) << "nothing drawn before the answer";

  Bought({});
  EXPECT_EQ(view().GetGrid()->GetCount(), 9);
  EXPECT_EQ(view().GetCurGrade(), 1);

  // Opened again before the release: no request, the rows as they were.
  view().Close();
  RunFrames(1);
  net_.sink().ClearSent();
  Open();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(view().GetGrid()->GetCount(), 9);

  // Grade 2 shown, then released 5 s after closing: grade 1 again and a new request.
  TapNode(view().GetGradeToggle(2));
  RunFrames(1);
  EXPECT_EQ(view().GetCurGrade(), 2);
  view().Close();
  Advance(6);
  EXPECT_EQ(view().GetGrid(), nullptr);
  EXPECT_EQ(view().GetCurGrade(), 1);
  EXPECT_EQ(view().GetOldGrade(), 0);
  Open();
  EXPECT_EQ(Sent(), (std::vector<std::tuple<int, int, int, int>>{{1, 0, 0, 0}}));
}

TEST_F(MilitaryRankShop, RowsShowPriceLimitAndRankAndTheButtonFollowsOnlyThePurchasesLeft) {
  // Row 1: 11 left; row 2: 10 bought of 10 -> 0 left, rank 3 above the role's 2; row 3: a limit
  // of 0; row 4: no price; row 5: bought above its limit.
  OpenShown({{2, 10}, {5, 7}});
  struct Case {
    int index;
    const char* price;
    const char* price_colour;
    int left;
    const char* level_colour;
    bool enabled;
  };
  const Case cases[] = {{1, "价格：100", "00FF00", 11, "00FF00", true},
                        {2, "价格：500", "FF0000", 0, "FF0000", false},
                        {3, "价格：50", "00FF00", 0, "00FF00", false},
                        {4, "", "", 5, "00FF00", false},
                        {5, "价格：10", "00FF00", 0, "00FF00", false}};
  for (const Case& c : cases) {
    MilitaryShopItemRender* r = At(c.index);
    ASSERT_NE(r, nullptr) << c.index;
    EXPECT_EQ(Plain(r->GetWidget("rich_price")), c.price) << c.index;
    EXPECT_EQ(Colour(r->GetWidget("rich_price")), c.price_colour) << c.index;
    EXPECT_EQ(r->GetLeftCount(), c.left) << c.index;
    EXPECT_EQ(LabelText(r->GetWidget("lbl_left_times")), Language::Instance->Format("Military", "EscortTimes", c.left)) << c.index;
    EXPECT_EQ(Colour(r->GetWidget("rich_need_level")), c.level_colour) << c.index;
    EXPECT_EQ(Enabled(r), c.enabled) << c.index;
  }
  // The goods of grade 1: the first award, named, with the service icon at half size.
  MilitaryShopItemRender* first = At(1);
  EXPECT_EQ(first->GetCell()->GetCellItem().item_id, kStone);
  EXPECT_EQ(LabelText(first->GetWidget("lbl_item_name")), "军魂石");
  auto* icon = dynamic_cast<ImageView*>(first->GetWidget("img_price_icon"));
  EXPECT_EQ(icon->getTexturePath(), ResPath::GetItem(kService));
  EXPECT_FLOAT_EQ(icon->getScale(), 0.5f);
  EXPECT_EQ(dynamic_cast<Button*>(first->GetWidget("btn_buy"))->getNormalTexturePath(), ResPath::GetFButtonImg("005"));
  // A rank above the role's leaves the button as the purchases left decide.
  Bought({{2, 3}});
  EXPECT_EQ(Colour(At(2)->GetWidget("rich_need_level")), "FF0000");
  EXPECT_TRUE(Enabled(At(2)));
}

TEST_F(MilitaryRankShop, ElevenLeftOpenTheNumberPadAndTenOrFewerBuyOneAtOnce) {
  OpenShown({{2, 0}, {5, 2}});
  net_.sink().ClearSent();
  // 10 left and 1 left: one bought at once, unchecked by rank (row 2 needs rank 3).
  At(2)->OnClickBuy();
  At(5)->OnClickBuy();
  EXPECT_EQ(Sent(), (std::vector<std::tuple<int, int, int, int>>{{3, 2, 0, 1}, {3, 5, 0, 1}}));
  EXPECT_EQ(At(2)->GetKeypad(), nullptr);
  net_.sink().ClearSent();

  // 11 left: the pad from 0 with 11 as its largest number; nothing sent before OK.
  MilitaryShopItemRender* row = At(1);
  TapNode(row->GetWidget("btn_buy"));
  NumKeypad* pad = row->GetKeypad();
  ASSERT_NE(pad, nullptr);
  EXPECT_TRUE(pad->IsOpen());
  EXPECT_EQ(pad->GetShownText(), "0");
  EXPECT_TRUE(Sent().empty());
  // A confirmed 0 sends nothing.
  pad->PressOk();
  EXPECT_TRUE(Sent().empty());
  // A number above the limit is held at it.
  row->OnClickBuy();
  EXPECT_EQ(row->GetKeypad(), pad) << "one pad, reused";
  pad->PressDigit(1);
  pad->PressDigit(5);
  pad->PressOk();
  EXPECT_EQ(Sent(), (std::vector<std::tuple<int, int, int, int>>{{3, 1, 0, 11}}));
  net_.sink().ClearSent();

  // A burst of answers while the pad is open (one of them making row 1 another row's render)
  // keeps the row the pad was opened for.
  row->OnClickBuy();
  for (int k = 0; k < 3; ++k) net_.sink().Inject(SCMilitaryShopInfo{{{1, 0}, {2, k}}});
  RunFrames(2);
  view().ChangeGrade(2);
  RunFrames(1);
  pad->PressDigit(4);
  pad->PressOk();
  EXPECT_EQ(Sent(), (std::vector<std::tuple<int, int, int, int>>{{3, 1, 0, 4}}));
  // A row with nothing left, or without a price, sends nothing.
  view().ChangeGrade(1);
  RunFrames(1);
  net_.sink().ClearSent();
  At(3)->OnClickBuy();
  At(4)->OnClickBuy();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MilitaryRankShop, TheRankBarRunsTowardsTheNextRankAndIsFullAtTheTop) {
  OpenShown();
  // Rank 2 with 450 earned: the next rank (3) needs 900.
  EXPECT_EQ(LabelText(W("lbl_military_value")), "450/900");
  EXPECT_FLOAT_EQ(view().GetProgress()->GetTargetPercent(), 50);
  EXPECT_EQ(LabelText(W("lbl_military_level")), "2");
  EXPECT_EQ(LabelText(W("lbl_military_name")), Language::Instance->TextAt({"Military", "MilitaryNames", 2}));
  EXPECT_FALSE(LabelText(W("lbl_military_name")).empty());
  Advance(1.5);
  EXPECT_FLOAT_EQ(view().GetProgress()->GetCurPercent(), 50) << "the bar fills within 1 s";
  // The top rank of the table: full, "max". A rank without a name shows none.
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_MILITARY_LEVEL, 4);
  RunFrames(2);
  EXPECT_EQ(LabelText(W("lbl_military_value")), "max");
  EXPECT_FLOAT_EQ(view().GetProgress()->GetTargetPercent(), 100);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_MILITARY_LEVEL, 0);
  RunFrames(2);
  EXPECT_EQ(LabelText(W("lbl_military_name")), "");
  EXPECT_EQ(LabelText(W("lbl_military_value")), "450/100");
}

TEST_F(MilitaryRankShop, AGradeChangeScrollsToTheTopAndARedrawOfTheSameGradeKeepsTheScroll) {
  OpenShown();
  const float top = ScrollY();
  view().GetGrid()->JumpToBottom();
  RunFrames(1);
  const float bottom = ScrollY();
  ASSERT_NE(bottom, top);
  // A purchase answer redraws grade 1: the list stays where it was.
  Bought({{1, 1}});
  EXPECT_EQ(ScrollY(), bottom);
  EXPECT_EQ(view().GetGrid()->GetCount(), 9);
  // Grade 2 starts at the top, and so does grade 1 again.
  TapNode(view().GetGradeToggle(2));
  RunFrames(1);
  EXPECT_EQ(view().GetGrid()->GetCount(), 3);
  EXPECT_EQ(model().GetShopCurGrade(), 2);
  EXPECT_EQ(view().GetTabbar()->GetCurSelectIndex(), 2);
  TapNode(view().GetGradeToggle(1));
  RunFrames(1);
  EXPECT_EQ(ScrollY(), top);
}

TEST_F(MilitaryRankShop, GradeTwoShowsTheProfessionsGoodsAndComparesWithTheBag) {
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 3);
  SetBag({{kCopper, 4}, {kSilver, 30}});
  OpenShown();
  // Grade 1: one currency slot with the service points, and the note.
  EXPECT_TRUE(W("layout_money_1")->isVisible());
  EXPECT_FALSE(W("layout_money_2")->isVisible());
  EXPECT_FALSE(W("layout_money_3")->isVisible());
  EXPECT_EQ(LabelText(W("lbl_money_1")), "300");
  EXPECT_TRUE(W("lbl_shop_note")->isVisible());

  TapNode(view().GetGradeToggle(2));
  RunFrames(1);
  for (int slot = 1; slot <= 3; ++slot) EXPECT_TRUE(W(("layout_money_" + std::to_string(slot)).c_str())->isVisible()) << slot;
  EXPECT_EQ(LabelText(W("lbl_money_1")), "4");
  EXPECT_EQ(LabelText(W("lbl_money_2")), "30");
  EXPECT_EQ(LabelText(W("lbl_money_3")), "0");
  EXPECT_EQ(dynamic_cast<ImageView*>(W("img_money_2"))->getTexturePath(), ResPath::GetItem(kSilver));
  EXPECT_FALSE(W("lbl_shop_note")->isVisible());
  // Profession 3's goods; the price against the bag: 4 copper short of 5, 30 silver enough.
  EXPECT_EQ(At(1)->GetCell()->GetCellItem().item_id, kToken);
  EXPECT_EQ(At(1)->GetCell()->GetCellItem().num, 3);
  EXPECT_EQ(Colour(At(1)->GetWidget("rich_price")), "FF0000");
  EXPECT_EQ(dynamic_cast<ImageView*>(At(1)->GetWidget("img_price_icon"))->getTexturePath(), ResPath::GetItem(kCopper));
  EXPECT_EQ(Colour(At(2)->GetWidget("rich_price")), "00FF00");
  EXPECT_EQ(dynamic_cast<Button*>(At(2)->GetWidget("btn_buy"))->getNormalTexturePath(), ResPath::GetFButtonImg("duihuan"));
  // A row without an award for the profession: an empty cell, no name.
  EXPECT_EQ(At(3)->GetCell()->GetCellItem().item_id, 0);
  EXPECT_EQ(LabelText(At(3)->GetWidget("lbl_item_name")), "");
  // A bag change redraws the open window.
  SetBag({{kCopper, 9}, {kSilver, 30}});
  RunFrames(2);
  EXPECT_EQ(LabelText(W("lbl_money_1")), "9");
  EXPECT_EQ(Colour(At(1)->GetWidget("rich_price")), "00FF00");
}

TEST_F(MilitaryRankShop, TheRulesAndTheCurrencySlotsOpenTheirTips) {
  OpenShown();
  TapNode(W("btn_military_rule"));
  EXPECT_EQ(DescTipService::Instance->GetContent(), Text("MilitaryDetail"));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Text("MilitaryTitle"));
  const int before = ItemTipService::Instance->GetOpenCount();
  TapNode(W("img_money_1"));
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), before + 1);
  EXPECT_EQ(ItemTipService::Instance->GetLastItem()["item_id"].AsInt(), kService);
}

}  // namespace
