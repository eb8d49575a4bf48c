// The chop-kill window on the headless stage with the real controller, model and windows over
// the host's small tables: the frame (tabs, gate, red dots), the eliminate and star palace tabs,
// the shared jump rows and quick-buy cells, and the star palace skill window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chop_kill_host.h"
#include "game/chop_kill/chop_kill_rows.h"
#include "game/chop_kill/chop_xin_mo_tips.h"
#include "game/common/res_path.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/shop_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/tip_widgets.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "game/guide/fun_open_checks.h"
#include "runtime/ui/progress_bar.h"

namespace {

// Reads both kinds of text node: a label's string, or the joined texts of a rich text's elements,
// which drops their colours. A null node or one of another type gives an empty string.
std::string TextOf(Node* n) {
  if (auto* l = dynamic_cast<Label*>(n)) return l->getString();
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}
// A missing widget counts as hidden, so EXPECT_FALSE(Shown(...)) holds for an absent node as well
// as for an invisible one.
bool Shown(Node* n) { return n && n->isVisible(); }
std::string Texture(Node* n) {
  auto* i = dynamic_cast<ImageView*>(n);
  return i ? i->getTexturePath() : "";
}

// Short names for reaching into the window's tabs. The accessors ask the view on each call,
// because a release and a new load replace the widgets and lists behind them.
class ChopKillWindow : public ChopKillHost {
 protected:
  Node* C(const std::string& name) { return view().ChopWidget(name); }
  Node* X(const std::string& name) { return view().XGWidget(name); }
  const ChopKillView::EliminateTab& chop() { return view().GetEliminateTab(); }
  const ChopKillView::StarPalaceTab& xg() { return view().GetStarPalaceTab(); }
  // The attribute rows a list shows, as "name value" texts.
  static std::vector<int> Types(ListView* list) {
    // Collects the numeric values only, cut to whole numbers and in list order. Rows holding
    // another kind of object are skipped, and a null list gives the same empty result as an empty
    // one, which lets the tests compare a removed next list with {}.
    std::vector<int> out;
    if (!list) return out;
    for (const ViewValue& v : list->GetDataList())
      if (const ChopAttrItem* a = v.AsObject<ChopAttrItem>()) out.push_back(static_cast<int>(a->attr.value));
    return out;
  }
  // Counts the visible star nodes without looking at their order, so it proves how many are lit
  // but not which ones.
  int LitStars(const std::vector<NodeRef>& stars) {
    int n = 0;
    for (const NodeRef& s : stars) n += Shown(s.get()) ? 1 : 0;
    return n;
  }
};

// ---------------------------------------------------------------------------- frame

TEST_F(ChopKillWindow, OpensOnTheStarPalaceWhoseRowShowsUnderItsTabOnly) {
  // No tab is passed, so this also fixes the default tab: the star palace, not the eliminate tab.
  Open();
  EXPECT_EQ(view().GetShowIndex(), TabIndex::star_palace_view);
  EXPECT_TRUE(Shown(view().GetWidget("layout_xing_gong")));
  ChooseTab(TabIndex::chop_kill_view);
  EXPECT_FALSE(Shown(view().GetWidget("layout_xing_gong")));
  EXPECT_TRUE(Shown(view().GetWidget("layout_root")));
  ChooseTab(TabIndex::inner_demon_view);
  EXPECT_FALSE(Shown(view().GetWidget("layout_xing_gong")));
  ChooseTab(TabIndex::star_palace_view);
  EXPECT_TRUE(Shown(view().GetWidget("layout_xing_gong")));
  ASSERT_TRUE(view().GetTabbar());
  EXPECT_TRUE(view().GetTabbar()->GetStyleVisible());
  // The pair holds the normal image first and the selected one second. One half is checked on each
  // of two tabs.
  EXPECT_EQ(view().GetTabbar()->GetToggleImages(TabIndex::chop_kill_view).first,
            ResPath::GetTabbarBtn("zhansha_tab01_normal"));
  EXPECT_EQ(view().GetTabbar()->GetToggleImages(TabIndex::inner_demon_view).second,
            ResPath::GetTabbarBtn("zhansha_tab03_select"));
}

TEST_F(ChopKillWindow, TabDotsFollowTheirTracksReminders) {
  // A count received while the window is closed shows at its next build.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::InnerMonster), 1);
  Open();
  Tabbar* bar = view().GetTabbar();
  ASSERT_TRUE(bar);
  // The event fired before the window had a tab bar, so the dot can only come from a count that
  // was kept and applied when the bar was built.
  EXPECT_TRUE(bar->GetRemindByIndex(TabIndex::inner_demon_view));
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::StarPalace), 1);
  Step(0);
  EXPECT_TRUE(bar->GetRemindByIndex(TabIndex::star_palace_view));
  // A count of 0 takes the dot away again. The unrelated reminder that follows has a count of 3,
  // so a handler that ignored the name would light or disturb a dot.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::StarPalace), 0);
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("OtherReminder"), 3);
  Step(0);
  EXPECT_FALSE(bar->GetRemindByIndex(TabIndex::star_palace_view));
  EXPECT_TRUE(bar->GetRemindByIndex(TabIndex::inner_demon_view)) << "another reminder touches no dot";
  // No event named the eliminate track, so its dot must have stayed off through all of the above.
  EXPECT_FALSE(bar->GetRemindByIndex(TabIndex::chop_kill_view));
}

TEST_F(ChopKillWindow, TheInnerDemonTabFollowsItsRowAndTheReleaseUnregisters) {
  bool demon_open = false;
  // The check captures demon_open by reference, so setting the variable later changes the answer
  // without registering again. Every other name goes to the regular checks, with a default
  // CanShowResult where those have no answer.
  ViewManager::Instance->RegisterCheckFunOpen([&](const std::string& name, std::optional<int> tab, bool) {
    if (name == ViewName::ChopXinMoView) return CanShowResult{demon_open, ""};
    return fun_open_checks::Ask(name, tab).value_or(CanShowResult{});
  });
  Open();
  Tabbar* bar = view().GetTabbar();
  ASSERT_TRUE(bar);
  auto visible = [&](int tab) {
    // A tab without a toggle counts as not visible, so the lambda can be used on any index.
    RadioButton::Toggle* t = bar->GetToggleOfTab(tab);
    return t && t->visible;
  };
  EXPECT_TRUE(visible(TabIndex::chop_kill_view));
  EXPECT_TRUE(visible(TabIndex::star_palace_view)) << "one refused row hides its own tab only";
  EXPECT_FALSE(visible(TabIndex::inner_demon_view));
  Close();
  Advance(XuiBaseView::kReleaseDelay + 1);  // the release after the close
  demon_open = true;
  // The row is now open and its tab is announced as visible, but the window has been released. The
  // null tab bar afterwards shows that the call neither reached the old bar nor built a new one.
  ViewManager::Instance->SetFunOpenTabVisible(ViewName::ChopKillView, TabIndex::inner_demon_view, 1);
  EXPECT_EQ(view().GetTabbar(), nullptr);
}

// ---------------------------------------------------------------------------- eliminate

TEST_F(ChopKillWindow, EliminateTabByLevel) {
  // The coins stay at 150 for all cases, so the first number of the cost text is constant and the
  // second is the price of the next level: 100 for level 1 and 1400 for level 14.
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 150);
  // Ten levels fill a grade: level 13 is grade 2 with 3 stars. A full grade keeps its ten stars,
  // so level 30 reads as grade 3 with 10 stars and not as grade 4 with none. Level 0 is the
  // special start, grade 1 without stars and with an empty current list.
  struct Case {
    int level;
    int stars;
    std::string grade;
    std::vector<int> cur, next;  // attack values of the lists (attack first, then defence)
    bool full;
    std::string cost;
  } cases[] = {{0, 0, "1阶0星", {}, {10, 1}, false, "150/100"},
               {13, 3, "2阶3星", {130, 13}, {140, 14}, false, "150/1400"},
               {30, 10, "3阶10星", {300, 30}, {}, true, ""}};
  Open(TabIndex::chop_kill_view);
  for (const Case& c : cases) {
    Inject(SCEliminateInfo{c.level});
    EXPECT_EQ(LitStars(chop().stars), c.stars) << c.level;
    EXPECT_EQ(TextOf(C("rich_cur_jiestar")), c.grade) << c.level;
    // The expected power comes from the model's own getPower, so this checks that the tab shows
    // the model's number, not that the number is right.
    EXPECT_EQ(chop().power->GetText(), std::to_string(data().getPower(c.level))) << c.level;
    EXPECT_EQ(Types(chop().cur_list.get()), c.cur) << c.level;
    EXPECT_EQ(Types(chop().next_list.get()), c.next) << c.level;
    EXPECT_EQ(Shown(C("text_0_level")), c.level == 0) << c.level;
    // The full mark and the level-up panel exclude each other, and only the table's last level
    // swaps them.
    EXPECT_EQ(Shown(C("img_chopkill_full")), c.full) << c.level;
    EXPECT_EQ(Shown(C("layout_pets_level_up_view")), !c.full) << c.level;
    EXPECT_FALSE(Shown(C("img_chopkill_weapon")));
    // At the top there is no next level to price, so the cost text is not compared there.
    if (!c.cost.empty()) EXPECT_EQ(TextOf(C("text_cost")), c.cost) << c.level;
  }
  // Relies on the last case having left the window at level 30.
  EXPECT_EQ(TextOf(C("rich_max_level")), "已达最高等级");
}

TEST_F(ChopKillWindow, EliminateLevelUpSendsOrOffersTheQuickBuy) {
  Open(TabIndex::chop_kill_view);
  Inject(SCEliminateInfo{4});  // level 5 costs 500
  // Both sides of the limit: 500 coins just meet the price of level 5 and 499 miss it by one. The
  // affordable case has to come first, because it expects the popup to be closed and the other
  // case opens it.
  struct Case {
    int64_t coins;
    bool sent;
    C4b colour;
  } cases[] = {{500, true, COLOR4B.COLOR_0CFF00}, {499, false, COLOR4B.COLOR_FE1414}};
  for (const Case& c : cases) {
    role().SetAttr(OBJ_ATTR::ACTOR_COIN, c.coins);
    // The coin change has to reach the tab before its colour and button effect are read, hence the
    // steps between.
    Step(0);
    Step(0);
    auto* cost = dynamic_cast<Label*>(C("text_cost"));
    ASSERT_TRUE(cost);
    // Red and green alone tell the two expected colours apart.
    EXPECT_EQ(cost->getColor().r, c.colour.r) << c.coins;
    EXPECT_EQ(cost->getColor().g, c.colour.g) << c.coins;
    EXPECT_EQ(XUI::HasButtonEffect(C("btn_level_up")), c.sent) << c.coins;
    ClearSent();
    view().OnClickChopLevelUp();
    Step(0);
    EXPECT_EQ(Sent<CSEliminateDataReq>().size(), c.sent ? 1u : 0u) << c.coins;
    // The popup may not exist before its first use, so a null pointer counts as closed.
    EXPECT_EQ(view().GetQuickBuy() && view().GetQuickBuy()->IsOpen(), !c.sent) << c.coins;
  }
  // The popup lists the eliminate table's own quick-buy row, two of kMaterial. The price of 20 is
  // the mall row's price for one piece, not 40 for both.
  ASSERT_EQ(view().GetQuickBuy()->GetData().size(), 1u);
  EXPECT_EQ(view().GetQuickBuy()->GetData()[0].item_id, kMaterial);
  EXPECT_EQ(view().GetQuickBuy()->GetData()[0].count, 2);
  EXPECT_EQ(view().GetQuickBuy()->GetData()[0].price, 20);
}

// ---------------------------------------------------------------------------- shared rows

TEST_F(ChopKillWindow, JumpRowsGoWhereTheirClassSays) {
  // The three recording views take the names of the jump targets and share one flush list, so a
  // case can see which window opened and what was passed to it.
  std::vector<FlushEntry> flushes;
  RecordingView boss(ViewName::Boss, flushes), shop(ViewName::Shop, flushes), guild(ViewName::Guild, flushes);
  struct Case {
    const char* what;
    std::function<std::unique_ptr<chop_kill::TiaoZhuanRenderBase>()> make;
    int tid;
    int64_t guild_id;
    RecordingView* opened;  // null: none
    // Whether the chop-kill window is still open after the click. Only the refused guild jump
    // keeps it.
    bool stays;
  } cases[] = {
      {"eliminate row", [] { return std::make_unique<chop_kill::ZhanShaTiaoZhuanRender>(); }, 1, 0, &boss, false},
      {"eliminate row of an unknown tid", [] { return std::make_unique<chop_kill::ZhanShaTiaoZhuanRender>(); }, 7, 0, &boss, false},
      {"star palace row", [] { return std::make_unique<chop_kill::XingGongTiaoZhuanRender>(); }, 0, 0, nullptr, false},
      {"inner demon shop row", [] { return std::make_unique<chop_kill::XinMoTiaoZhuanRender>(); }, 1, 0, &shop, false},
      {"inner demon guild row without a guild", [] { return std::make_unique<chop_kill::XinMoTiaoZhuanRender>(); }, 2, 0, nullptr, true},
      {"inner demon guild row in a guild", [] { return std::make_unique<chop_kill::XinMoTiaoZhuanRender>(); }, 2, 9, &guild, false},
  };
  for (const Case& c : cases) {
    // Each case needs the window open first, since every jump but the refused one closes it. The
    // recorders' flags and the flush list are cleared too, or an earlier case's opening would
    // count for this one.
    Open();
    for (RecordingView* r : {&boss, &shop, &guild}) r->open = false;
    flushes.clear();
    ClearLog();
    // The guild id is what separates the last two cases: 0 means no guild and blocks the jump, 9
    // lets the same row through.
    role().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, c.guild_id);
    auto row = c.make();
    row->SetData(ViewValue::Object(chop_kill::JumpRow{c.tid, "名", "说明"}));
    row->OnClickJump();
    Step(0);
    Step(0);
    // Compares addresses, so a case with a null target demands that none of the three opened, and
    // a case with a target demands that the other two stayed shut.
    for (RecordingView* r : {&boss, &shop, &guild}) EXPECT_EQ(r->open, r == c.opened) << c.what;
    EXPECT_EQ(view().IsOpen(), c.stays) << c.what;
    // The shop is the one target that also gets data: a single flush for tab 1 with the key
    // find_item.
    if (c.opened == &shop) {
      ASSERT_EQ(flushes.size(), 1u) << c.what;
      EXPECT_EQ(flushes[0], (FlushEntry{ViewName::Shop, 1, "find_item"}));
    }
    if (c.stays) {
      ASSERT_FALSE(SysMsgService::Instance->GetShownTexts().empty()) << c.what;
      EXPECT_EQ(SysMsgService::Instance->GetShownTexts().back(), "请先加入帮会！") << c.what;
    }
    // Only the refused case gets here with the window open. Closing it lets the next pass start
    // from a closed window like the others.
    if (view().IsOpen()) Close();
  }
}

TEST_F(ChopKillWindow, QuickBuyCellsDrawTheirShopRowAndBuyWithIt) {
  ShopCfgRow cheap;
  cheap.id = 301;
  cheap.item = kStone;
  cheap.prices = {ShopPrice{2, 20, 0}};
  // This row exists in the shop but has no price, unlike kNoRow, which has no shop row at all.
  // Both must end without a purchase, though for different reasons.
  ShopCfgRow free_row;
  free_row.id = 302;
  free_row.item = kNoRow - 1;  // a row without prices
  shop().SetShopCfg(ShopData::kMallShop, {cheap, free_row});
  ListView list(ScrollDirection::Vertical, [] { return std::make_unique<chop_kill::QuickBuyCellRender_Chop>(); }, nullptr, 1);
  // Cells are counted from 1, so cell(2) is the second entry of the data list below.
  auto cell = [&](int i) { return dynamic_cast<chop_kill::QuickBuyCellRenderBase*>(list.GetItemAt(i)); };
  // Three stones at 20 each cost 60, so 59 coins are one short and the price starts out red.
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 59);
  list.SetDataList({ViewValue::Object(chop_kill::QuickBuyRow{kNoRow, 1}), ViewValue::Object(chop_kill::QuickBuyRow{kStone, 3}),
                    ViewValue::Object(chop_kill::QuickBuyRow{}), ViewValue::Object(chop_kill::QuickBuyRow{kNoRow - 1, 1})});
  Step(0);
  ASSERT_TRUE(cell(1) && cell(2) && cell(3) && cell(4));
  EXPECT_FALSE(cell(1)->GetPurchase()) << "no shop row: only the item cell";
  EXPECT_FALSE(cell(3)->GetPurchase()) << "no material";
  ASSERT_TRUE(cell(2)->GetPurchase());
  EXPECT_EQ(cell(2)->GetPurchase()->total, 60);
  // The labels are looked up again on each call and may be null. The text checks below run only
  // for labels the cell has.
  auto price = [&] { return dynamic_cast<Label*>(cell(2)->node_t_list["text_price"].get()); };
  auto name = [&] { return dynamic_cast<Label*>(cell(2)->node_t_list["text_item_name"].get()); };
  if (name()) EXPECT_EQ(name()->getString(), "星宫石 x3");
  if (price()) {
    EXPECT_EQ(price()->getString(), "60");
    EXPECT_EQ(price()->getColor().g, COLOR3B.RED.g) << "owned below the total";
    role().SetAttr(OBJ_ATTR::ACTOR_COIN, 60);  // the coin change redraws the cell
    EXPECT_EQ(price()->getColor().g, COLOR3B.WHITE.g) << "owned at the total";
  }
  // Only cell 2 found a priced shop row, so it alone sends a request. Clicking the other three
  // must do nothing.
  struct Buy {
    int index;
    size_t sent;
  } buys[] = {{1, 0}, {2, 1}, {3, 0}, {4, 0}};
  for (const Buy& b : buys) {
    ClearSent();
    cell(b.index)->OnClickBuy();
    Step(0);
    const auto sent = Sent<CSBuyItemFromStore>();
    ASSERT_EQ(sent.size(), b.sent) << b.index;
    if (b.sent) {
      // The request carries both ids: buy_id is the shop row (301) and item_id the item it sells.
      // The count is the row's 3, not 1.
      EXPECT_EQ(sent[0].buy_id, 301);
      EXPECT_EQ(sent[0].buy_count, 3);
      EXPECT_EQ(sent[0].item_id, kStone);
      EXPECT_EQ(sent[0].auto_use, 0);
    }
  }
  // A refill deletes the cells: the currency's callbacks go with them.
  list.SetDataList({});
  Step(0);
  // There is nothing to compare after these two changes. They are made because a callback left
  // behind would now run on a deleted cell.
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 1);
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 100);
}

// ---------------------------------------------------------------------------- star palace

TEST_F(ChopKillWindow, StarPalaceTabByLevel) {
  StarPalaceTable t = StarPalace();
  // Chapter 3 is a copy of chapter 2, which raises the total to 130 levels and so takes the grade
  // past the 12 star sets the tab has.
  t.LevelAttrLib.push_back(t.LevelAttrLib[1]);
  t.LevelConsumeLib.push_back(t.LevelConsumeLib[1]);
  StarPalaceCfg = std::make_shared<const StarPalaceTable>(t);  // chapters of 30, 50 and 50
  // Far more than any level costs (500 at most), so the price plays no part in these cases.
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE, 1 << 20);
  Open();
  // The grade counts levels over all chapters: 30 + 50 + 45 = 125 gives grade 13 with 5 stars, and
  // the full 130 gives grade 13 with 10 stars. The set is a separate number, since only 12 sets
  // exist: grade 13 is drawn with set 2.
  struct Case {
    std::vector<int32_t> chapters;
    int set, stars;
    std::string grade;
    bool top;
  } cases[] = {{{0, 0, 0}, 1, 0, "1阶0星", false}, {{30, 50, 45}, 2, 5, "13阶5星", false}, {{30, 50, 50}, 2, 10, "13阶10星", true}};
  for (const Case& c : cases) {
    XingGong(c.chapters, {0, 1, 3, 1});
    ASSERT_EQ(xg().xgStarList.size(), 12u);
    // All 12 sets are checked, so exactly one may be visible. The set left by the previous case
    // has to be hidden again.
    for (int g = 1; g <= 12; ++g) EXPECT_EQ(Shown(xg().xgStarList[static_cast<size_t>(g - 1)].node.get()), g == c.set) << g;
    EXPECT_EQ(LitStars(xg().xgStarList[static_cast<size_t>(c.set - 1)].stars), c.stars);
    EXPECT_EQ(TextOf(X("rich_star_jiestar")), c.grade);
    // The title and the large picture follow the set number, not the grade in the text beside
    // them.
    EXPECT_EQ(Texture(X("img_level")), ResPath::GetStarPalace("img_tytle_" + std::to_string(c.set)));
    EXPECT_EQ(Texture(X("img_star_palace")), ResPath::GetStarPalace("img_star_big_" + std::to_string(c.set)));
    EXPECT_EQ(Shown(X("text_0_level")), c.chapters[0] == 0);
    EXPECT_EQ(Shown(X("img_ymj")), c.top);
    EXPECT_EQ(Shown(X("layout_stars_level_up_view")), !c.top);
    EXPECT_EQ(xg().next_list == nullptr, c.top) << "at the top the next list is gone";
  }
  Close();
  // The last case removed the next list. Waiting past the release delay makes the following Open
  // load the window anew, and the info for level 124, below the top, arrives in between.
  Advance(XuiBaseView::kReleaseDelay + 1);
  XingGong({30, 50, 44}, {0, 1, 3, 1});
  Open();
  ASSERT_TRUE(xg().next_list) << "the next load builds the next list again";
  EXPECT_GT(xg().next_list->GetCount(), 0);
}

TEST_F(ChopKillWindow, StarPalaceSkillsAndLevelUp) {
  Open();
  // Without info the skill levels are unknown, which is not the same as level 0: unknown hides the
  // icon, while level 0 shows it grey.
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(Shown(X("img_sl_skil_" + std::to_string(i)))) << "no info yet: no skill";
  XingGong({29, 0}, {0, 3});
  auto* icon1 = X("img_sl_skil_1");
  ASSERT_TRUE(Shown(icon1));
  EXPECT_TRUE(icon1->isGray());
  // At level 0 the name is taken from the Show row of level 1, as there is no row for level 0,
  // while the suffix keeps the real level.
  EXPECT_EQ(TextOf(X("rich_sl_skil_name_1")), "星技1·1    Lv0");
  // Skill 2 has level 3 and is drawn in colour. The null test is already settled by the assertion
  // on icon1 above.
  EXPECT_FALSE(icon1 == nullptr || X("img_sl_skil_2")->isGray());
  EXPECT_FALSE(Shown(X("img_sl_skil_3"))) << "a short skill list leaves skill 3 unknown";
  // Level 30 is chapter 1's last: the level-up asks for chapter 2.
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE, 300);
  XingGong({29, 0}, {0, 3});
  ClearSent();
  view().OnClickXGLevelUp();
  Step(0);
  ASSERT_EQ(Sent<CSChopXingGongReq>().size(), 1u);
  // From 29 the next level is 30, which still belongs to chapter 1. Its price is 10 x 30 = 300,
  // exactly the value owned.
  EXPECT_EQ(Sent<CSChopXingGongReq>()[0].nType, 1);
  XingGong({30, 0}, {0, 3});
  ClearSent();
  view().OnClickXGLevelUp();
  Step(0);
  ASSERT_EQ(Sent<CSChopXingGongReq>().size(), 1u);
  // Operation 1 is the level-up, with the chapter in nType. The skill window sends the same
  // message with operation 2 and the skill in nType.
  EXPECT_EQ(Sent<CSChopXingGongReq>()[0].nOpType, 1);
  EXPECT_EQ(Sent<CSChopXingGongReq>()[0].nType, 2) << "level 31 is in chapter 2";
  // Level 31 costs only 10, so the value has to drop to 0 to leave the player short and bring up
  // the popup instead of a request.
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE, 0);
  Step(0);
  Step(0);
  ClearSent();
  view().OnClickXGLevelUp();
  Step(0);
  EXPECT_TRUE(Sent<CSChopXingGongReq>().empty());
  ASSERT_TRUE(view().GetQuickBuy() && view().GetQuickBuy()->IsOpen());
  EXPECT_EQ(view().GetQuickBuy()->GetData().size(), 1u) << "the star palace's rows (one without a material)";
  // The inline quick-buy list holds the table's two rows.
  ASSERT_TRUE(xg().quick_buy_list);
  EXPECT_EQ(xg().quick_buy_list->GetCount(), 2);
}

TEST_F(ChopKillWindow, TheSkillWindowDrawsTheChosenSkillAndSendsItsUpgrade) {
  // The skill is chosen before the server has sent any levels. The choice has to survive until the
  // info arrives, because ShowSkillView is not called a second time.
  ctrl().ShowSkillView(1);
  Step(0);
  Step(0);
  // Accepts a closed window, a window without its list and one with an empty list. Only drawn rows
  // would fail.
  EXPECT_FALSE(skill_view().IsOpen() && skill_view().GetCurList() && skill_view().GetCurList()->GetCount() > 0)
      << "before any info the skill window draws nothing";
  XingGong({0, 0}, {0, 3, 1, 1});
  ASSERT_TRUE(RunUntil([&] { return skill_view().IsOpen() && skill_view().GetCurList(); }, 5));
  Step(0);
  // Skill 1 at level 0: the level-1 record with every value 0, an empty description.
  ASSERT_EQ(skill_view().GetCurList()->GetCount(), 2);
  // Each list entry holds up to two attributes, so the skill's three (attack, defence, life) take
  // two entries and the first of them is full.
  const auto* first = skill_view().GetCurList()->GetDataList()[0].AsObject<std::vector<AttrShowRow>>();
  ASSERT_TRUE(first && first->size() == 2);
  EXPECT_EQ((*first)[0].value, 0);
  // The current side has nothing to describe at level 0, while the next side already shows level
  // 1's text.
  EXPECT_EQ(TextOf(skill_view().SkillWidget("rich_cur_skill_desc")), "");
  EXPECT_EQ(TextOf(skill_view().SkillWidget("rich_next_skill_desc")), "描述1");
  EXPECT_TRUE(Shown(skill_view().SkillWidget("btn_upgrade")));
  ClearSent();
  skill_view().OnClickUpgrade();  // the condition is unmet: no stone in the bag
  Step(0);
  ASSERT_EQ(Sent<CSChopXingGongReq>().size(), 1u);
  // The window sends the request without checking the cost first. Operation 2 marks it as a skill
  // upgrade, and nType names skill 1.
  EXPECT_EQ(Sent<CSChopXingGongReq>()[0].nOpType, 2);
  EXPECT_EQ(Sent<CSChopXingGongReq>()[0].nType, 1);
  // Skill 2 at its top: no upgrade, empty texts and next list.
  skill_view().OnClickSkill(2);
  // Level 3 is the last one in skill 2's table, so there is no next level to price, describe or
  // list. The click redraws at once, without a step in between.
  EXPECT_FALSE(Shown(skill_view().SkillWidget("btn_upgrade")));
  EXPECT_EQ(TextOf(skill_view().SkillWidget("rich_sl_condition")), "");
  EXPECT_EQ(skill_view().GetNextList()->GetCount(), 0);
  EXPECT_EQ(skill_view().GetChooseSkillLevel(), 3);
}

TEST_F(ChopKillWindow, TheInnerDemonInfoPlaysItsEffectOnTheOpenWindowWhateverTheTab) {
  Inject(SCInnerDemonInfo{1});
  // Info that arrives while the window is closed must not leave an effect waiting for the next
  // opening.
  EXPECT_EQ(view().GetPlayEff(), nullptr) << "closed: no effect";
  // Opens another tab than the inner demon's on purpose: the effect belongs to the window as a
  // whole.
  Open(TabIndex::chop_kill_view);
  Inject(SCInnerDemonInfo{2});
  auto* eff = dynamic_cast<AnimateSprite*>(view().GetPlayEff());
  ASSERT_TRUE(eff);
  EXPECT_EQ(eff->GetSheet(), "res/effect_ui/904.png");
  EXPECT_EQ(eff->getPosition().x, 400);
  EXPECT_EQ(eff->getPosition().y, 260);
  EXPECT_EQ(eff->getLocalZOrder(), ChopKillView::kPlayEffZ);
}

// ---------------------------------------------------------------------------- inner demon

TEST_F(ChopKillWindow, InnerDemonTabByLevel) {
  // Chosen for the step from level 2 to 3, which costs 3000 coins and 30 demon value: the coins
  // are more than enough and the demon value matches exactly.
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 4000);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE, 30);
  Open(TabIndex::inner_demon_view);
  auto xm = [&](const std::string& n) { return view().XMWidget(n); };
  // Uses the icon without a null check, so it may be called only while the inner demon tab is
  // loaded.
  auto grey = [&](int i) { return xm("img_xm_skil_" + std::to_string(i))->isGray(); };
  // Level 0: title 1, every skill greyed with its unlock level, the next list of level 1.
  Inject(SCInnerDemonInfo{0});
  EXPECT_EQ(Texture(xm("img_xm_jie_txt")), ResPath::GetInnerDemon("img_txt_1"));
  EXPECT_EQ(TextOf(xm("rich_xm_star_jiestar")), "心魔0级 1阶0星");
  EXPECT_EQ(view().GetInnerDemonTab().power->GetText(), "0");
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(grey(i)) << i;
  // A locked skill shows the level that opens it in place of a state. Skill s opens at level s +
  // 1, hence level 2 for the first.
  EXPECT_EQ(TextOf(xm("rich_xm_skil_name_1")), "2级解锁");
  // Level 1 grants a single attribute, attack 7.
  EXPECT_EQ(Types(view().GetInnerDemonTab().next_list.get()), std::vector<int>{7});
  EXPECT_TRUE(Shown(xm("text_0_xm_level")));
  // Level 2 activates skill 1 (its level) but not skill 2 (one level short).
  Inject(SCInnerDemonInfo{2});
  EXPECT_FALSE(grey(1));
  EXPECT_EQ(TextOf(xm("rich_xm_skil_name_1")), "已激活");
  EXPECT_TRUE(grey(2));
  EXPECT_EQ(TextOf(xm("rich_xm_skil_name_2")), "3级解锁");
  // Level 2's next row costs 3000 coins and 30 demon value: both shown and met.
  EXPECT_TRUE(Shown(xm("img_xm_item2")));
  EXPECT_EQ(TextOf(xm("text_xm_cost1")), "4000/3000");
  EXPECT_EQ(TextOf(xm("text_xm_cost2")), "30/30");
  EXPECT_TRUE(XUI::HasButtonEffect(xm("btn_xm_level_up")));
  ASSERT_TRUE(view().GetInnerDemonTab().ambient.get()) << "made at the first redraw below the top";
  // Level 4's next row has one cost: the second icon and text hide and the coins alone decide.
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE, 0);
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 5000);
  Inject(SCInnerDemonInfo{4});
  EXPECT_FALSE(Shown(xm("img_xm_item2")));
  EXPECT_FALSE(Shown(xm("text_xm_cost2")));
  ClearSent();
  view().OnClickXMLevelUp();
  Step(0);
  EXPECT_EQ(Sent<CSChopXinMoReq>().size(), 1u);
  // The top: no panel, no next list; the ambient effect an earlier redraw made stays.
  Inject(SCInnerDemonInfo{5});
  EXPECT_FALSE(Shown(xm("layout_xinmo_level_up_view")));
  // The list itself is gone at the top, not just emptied, so the pointer has to be checked before
  // use.
  EXPECT_EQ(view().GetInnerDemonTab().next_list, nullptr);
  EXPECT_TRUE(view().GetInnerDemonTab().ambient.get());
  EXPECT_EQ(TextOf(xm("rich_xm_max_level")), "已达最高等级");
  // Short of the price: no request, the popup with the inner demon's rows.
  Inject(SCInnerDemonInfo{1});
  // Level 2 would cost 2000 coins and 20 demon value. Both are now at 0, the demon value since the
  // step to level 5 above.
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 0);
  Step(0);
  Step(0);
  ClearSent();
  view().OnClickXMLevelUp();
  Step(0);
  EXPECT_TRUE(Sent<CSChopXinMoReq>().empty());
  EXPECT_TRUE(view().GetQuickBuy() && view().GetQuickBuy()->IsOpen());
}

TEST_F(ChopKillWindow, AtTheTopFirstTheInnerDemonMakesNoAmbientEffect) {
  // The level is sent before the window opens, so the tab's very first redraw is already at the
  // top. With a lower level first, the effect would be made and then stay.
  Inject(SCInnerDemonInfo{5});
  Open(TabIndex::inner_demon_view);
  EXPECT_EQ(view().GetInnerDemonTab().ambient.get(), nullptr);
}

TEST_F(ChopKillWindow, TheSkillTipsShowTheChosenSkillAndKeepIt) {
  Open(TabIndex::inner_demon_view);
  view().OnClickXMSkill(3);
  ChopXinMoTips& tips = *ctrl().GetXinMoTips();
  // The click only asks for the tips window. Its widgets can be read once it is open and has built
  // its attribute list.
  ASSERT_TRUE(RunUntil([&] { return tips.IsOpen() && tips.GetAttrList(); }, 5));
  Step(0);
  EXPECT_EQ(tips.GetIndex(), 3);
  EXPECT_EQ(TextOf(tips.TipWidget("text_name")), "嗜血");
  EXPECT_EQ(Texture(tips.TipWidget("img_xm_skil")), ResPath::GetInnerDemon("img_xm_skill_3"));
  // The third skill's row holds one attribute, attack 1.5 x 3 = 4.5, so one entry is expected.
  EXPECT_EQ(tips.GetAttrList()->GetCount(), 1);
  tips.Close();
  Step(0);
  // Opened by name and without a skill, so the index can only come from the earlier click.
  ViewManager::Instance->Open(ViewName::ChopXinMoTips);
  Step(0);
  EXPECT_EQ(tips.GetIndex(), 3) << "kept for the next opening";
}

}  // namespace
