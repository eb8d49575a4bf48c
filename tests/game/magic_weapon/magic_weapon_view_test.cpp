// The treasure window on the headless stage with the real controller, model and window over the
// host's small tables: the page's parts at the levels' edges, the buttons and what they send or
// open, the skill button's four answers, op 0 for every tab shown and the tab dots.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "magic_weapon_host.h"
#include "game/charge_first/charge_first_data.h"
#include "game/common_road/common_road_view.h"
#include "game/fabao_gift/fabao_gift_ctrl.h"
#include "game/magic_weapon/magic_weapon_view.h"
#include "game/tips/special_ring_skill_tips.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/charge_msg.h"
#include "protocol/offer_state_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// A null node counts as hidden, so a false answer can mean either a hidden widget or one the
// lookup did not find.
bool MwShown(const Node* n) { return n && n->isVisible(); }

// A label gives its string and a rich text gives its elements' texts joined in order. A null node
// or another kind of node gives an empty string, because both casts then yield null.
std::string MwTextOf(Node* n) {
  if (auto* l = dynamic_cast<Label*>(n)) return l->getString();
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}

// Adds to the host what the tower's two side paths need: the gift controller, the first-charge
// model, and recording views registered under the names of the first-charge and gift windows. The
// tests read those views' open flag to see whether the treasure window tried to open them.
class MagicWeaponWindow : public MagicWeaponHost {
 protected:
  MagicWeaponWindow() : MagicWeaponHost(false) {
    gift_ = std::make_unique<FabaoGiftCtrl>();
    charge_ = std::make_unique<ChargeFirstData>();
    charge_view_ = std::make_unique<RecordingView>(ViewName::ChargeFirst, flushes_);
    gift_view_ = std::make_unique<RecordingView>(ViewName::FaBaoGift, flushes_);
    // The flags go through charge_, so the model has to exist by now. 2 is the state the case
    // tables call "first charge over"; a test that needs the other state sets 0 itself.
    SetFirstChargeFlags(2);
  }
  // The order is the reverse of the constructor's: the recording views go before the model and the
  // controller, and all four are gone before the host's own teardown begins.
  ~MagicWeaponWindow() override {
    gift_view_.reset();
    charge_view_.reset();
    charge_.reset();
    gift_.reset();
  }
  MagicWeaponView& view() { return *ctrl().GetView(); }
  Node* W(const std::string& name) { return view().MwWidget(name); }
  // Returns once the view is open and the asked tab's page is loaded; the two steps after that let
  // pending refreshes run before a test reads widgets. A failed ASSERT leaves this helper only,
  // and the calling test carries on.
  void OpenAt(int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::MagicWeapon, tab));
    ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(tab); }, 5));
    Step(0);
    Step(0);
  }
  // Puts the tower into a state the way the server does, by an injected info message, so the
  // controller and the model both take part. Level 0 means not activated.
  void Tower(int level, int expe, int gift_flag = 0) {
    SCMagicWeaponInfo m;
    m.magic_weapon_level = level;
    m.magic_weapon_expe = expe;
    m.magic_weapon_gift_flag = gift_flag;
    Inject(m);
  }
  // The same for the light treasure. The third value is the treasure on display, with 0 for none.
  void Light(int level, int expe, int show = 0) {
    SCMagicLightInfo m;
    m.magic_light_level = level;
    m.magic_light_expe = expe;
    m.magic_show_magic_type = show;
    Inject(m);
  }
  // Writes straight into the model and sends no message through the host, unlike SetGift below, so
  // a test can change the flags between two openings.
  void SetFirstChargeFlags(int flags) {
    SCFirstChargeInformation msg;
    msg.nChargeFlags = flags;
    charge_->SetChargeInfo(msg);
  }
  // The case table's grade travels as nBuyCount and its use as nUseCount; these two decide between
  // the skill button's "bought" and "used" answers.
  void SetGift(int state, int grade, int use) {
    SCFabaoGiftInfoAndData msg;
    msg.nState = state;
    msg.nBuyCount = grade;
    msg.nUseCount = use;
    Inject(msg);
  }
  // The history grows through the whole test, so this is the newest hint shown so far and not
  // necessarily one from the last tap. With no hint yet it is an empty string.
  static std::string LastHint() {
    const auto& h = SystemHint::Instance->GetHistory();
    return h.empty() ? "" : h.back().second;
  }
  static std::string MwText(const char* key) { return Language::Instance->Text("MagicWeapon", key); }
  // A missing list gives -1, which keeps it apart from a list that exists and has no rows.
  static int Rows(ListView* l) { return l ? l->GetCount() : -1; }

  std::unique_ptr<FabaoGiftCtrl> gift_;
  std::unique_ptr<ChargeFirstData> charge_;
  std::unique_ptr<RecordingView> charge_view_, gift_view_;
};

// ---------------------------------------------------------------------------- the page's parts

TEST_F(MagicWeaponWindow, TheTowerPageAtTheEdgesOfItsLevels) {
  struct Case {
    const char* what;
    int level, expe;
    bool act, upgrade, advance, next, max;
    float percent;
    const char* exp_text;
  };
  // The bar is experience over the level's need: 100 of 200 at level 2 draws 50, and 500 of 200
  // would be 250 but is held at 100 while the text keeps the raw numbers. At level 3 there is no
  // next level, so the bar is full and the text reads "max" even with experience 0.
  const Case cases[] = {
      {"not activated: the activation panel and the level-1 preview", 0, 0, true, false, false, true, false, 0, ""},
      {"half a bar: upgrade and auto-upgrade", 2, 100, false, true, false, true, false, 50, "100/200"},
      {"a full bar: advance in their place", 1, 100, false, false, true, true, false, 100, "100/100"},
      {"experience past the bar still draws it full", 2, 500, false, false, true, true, false, 100, "500/200"},
      {"the last level: 100 % with max, no next list, no advance", 3, 0, false, true, false, false, true, 100, "max"},
  };
  // The window opens once at level 0 and stays open for the whole table, so each later row also
  // checks that a new info message switches the parts the previous row had left visible.
  Tower(0, 0);
  OpenAt(TabIndex::magic_tawer_view);
  for (const Case& c : cases) {
    Tower(c.level, c.expe);
    Step(0);
    EXPECT_EQ(MwShown(view().GetActBtn()), c.act) << c.what;
    EXPECT_EQ(MwShown(W("layout_activation")), c.act) << c.what;
    EXPECT_EQ(MwShown(W("layout_upgrade")), !c.act) << c.what;
    EXPECT_EQ(MwShown(W("layout_display")), !c.act) << c.what;
    EXPECT_EQ(MwShown(view().GetCurList()->GetView()), !c.act) << c.what;
    EXPECT_EQ(MwShown(view().GetNextList()->GetView()), c.next) << c.what;
    // With no level yet, the next list is the one preview on the page. The row ends here; the
    // upgrade buttons, the bar and the level number are compared for activated levels alone.
    if (c.act) {
      EXPECT_EQ(Rows(view().GetNextList()), 2) << "level 1's two attributes";
      continue;
    }
    EXPECT_EQ(MwShown(W("btn_upgrade")), c.upgrade) << c.what;
    EXPECT_EQ(MwShown(W("btn_auto_upgrade")), c.upgrade) << c.what;
    EXPECT_EQ(MwShown(W("btn_advance")), c.advance) << c.what;
    EXPECT_EQ(MwShown(W("lbl_mw_max")), c.max) << c.what;
    EXPECT_FLOAT_EQ(view().GetBar()->GetTargetPercent(), c.percent) << c.what;
    EXPECT_EQ(MwTextOf(W("lbl_mw_exp")), c.exp_text) << c.what;
    EXPECT_EQ(view().GetLevelNumber()->GetText(), std::to_string(c.level)) << c.what;
    // The tail belongs to a partly filled bar: it shows at 50 and is hidden at a full 100, which
    // includes the last level.
    EXPECT_EQ(MwShown(view().GetBallTail()), c.percent > 0 && c.percent < 100) << c.what;
  }
}

TEST_F(MagicWeaponWindow, RatesDailyCostAndTheLightsExtraRows) {
  // The role's attribute is in hundredths of a percent, so 1500 must read "15" on the tower page.
  // It is set before the window opens and is in place for the first draw.
  role().SetAttr(OBJ_ATTR::PROP_ACTOR_DOUBLE_DROP_RATE, 1500);
  Tower(2, 0);
  Light(1, 0);
  OpenAt(TabIndex::magic_tawer_view);
  EXPECT_EQ(view().GetRateNumber()->GetText(), "15");
  EXPECT_TRUE(view().GetRateNumber()->HasPercent());
  EXPECT_EQ(MwTextOf(W("rich_deduction")), FormatText(MwText("Deduction"), 20)) << "level 2 costs 20 a day";
  EXPECT_EQ(Rows(view().GetCurList()), 2);

  view().ChangeToIndex(TabIndex::magic_light_view);
  // The light page takes its rate from its own level's probability and not from the role's
  // attribute, so the number has to change with the tab.
  Step(0);
  Step(0);
  EXPECT_EQ(view().GetRateNumber()->GetText(), "12.5") << "level 1's prob 1250";
  EXPECT_FALSE(MwShown(W("rich_deduction")));
  EXPECT_FALSE(MwShown(W("btn_skill"))) << "the skill is the tower's";
  ASSERT_EQ(Rows(view().GetCurList()), 3) << "one attribute and the two light rows";
  // Row 0 is the attribute, row 1 the chance and row 2 the seconds. The same 1250 is written
  // "12.5" in the rate number but "12.50%" here, with two fixed decimals.
  const std::string chance = view().GetCurList()->GetDataList()[1].AsString();
  EXPECT_NE(chance.find(MwText("AttrPercent")), std::string::npos);
  EXPECT_NE(chance.find("12.50%"), std::string::npos);
  EXPECT_NE(view().GetCurList()->GetDataList()[2].AsString().find("5秒"), std::string::npos);
  EXPECT_NE(view().GetNextList()->GetDataList()[2].AsString().find("6秒"), std::string::npos) << "level 2's rows";
}

TEST_F(MagicWeaponWindow, TheLightAndThirdLevelZeroPartsWaitForThePreviousTreasure) {
  // The light is never given a level here, so its page is in the activation state, while the tower
  // stands one level short of the 2 that the light asks for.
  Tower(1, 0);
  OpenAt(TabIndex::magic_light_view);
  EXPECT_TRUE(MwShown(view().GetActBtn()));
  EXPECT_EQ(MwTextOf(W("rich_act_tip")), FormatText(MwText("NoActivationTip2"), 2));
  EXPECT_EQ(Rows(view().GetNextList()), 3) << "level 1 with its two light rows";
  ClearSent();
  // The handler is called directly, so the refusal seen here comes from the handler's own check
  // and not from the state of the button.
  view().OnClickActivation();
  EXPECT_TRUE(Sent().empty()) << "the tower is below level 2";
  EXPECT_EQ(LastHint(), FormatText(MwText("NoActivationTips2"), 2));

  // The tower reaches the required level while the light's page is open. The page is flushed by
  // hand, and the same click now sends the request with mg_type 2, the light.
  Tower(2, 0);
  view().Flush(TabIndex::magic_light_view, "all");
  Step(0);
  view().OnClickActivation();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].mg_type, 2);
  EXPECT_EQ(Sent()[0].op_type, MagicWeaponCtrl::REQ_ACTIVATE);
}

// ---------------------------------------------------------------------------- buttons

TEST_F(MagicWeaponWindow, TheTowersActivationByDayItemsAndFirstCharge) {
  struct Case {
    const char* what;
    int day;
    int items;
    int charge_flags;
    bool sent, charge_opened, stays_open;
  };
  // Three inputs decide the answer. The item is needed only before the opening day, and the
  // first-charge flags matter only when the activation is refused: 0 opens that window and closes
  // this one, 2 leaves this one open.
  const Case cases[] = {
      {"before the day without the item, first charge over: the hint only", 1, 0, 2, false, false, true},
      {"before the day without the item, first charge open: its window instead", 1, 0, 0, false, true, false},
      {"before the day with the item", 1, 1, 2, true, false, true},
      {"the day has come: no item needed", MagicWeaponHost::kOpenDay, 0, 2, true, false, true},
  };
  for (const Case& c : cases) {
    SetOpenServerDay(c.day);
    // An empty bag is set explicitly, so that an item from an earlier case cannot activate the
    // tower. Both branches name their type because a bare brace list cannot be an operand of the
    // conditional operator.
    SetBag(c.items ? std::vector<std::pair<int, int>>{{kActItem, c.items}} : std::vector<std::pair<int, int>>{});
    SetFirstChargeFlags(c.charge_flags);
    charge_view_->open = false;
    Tower(0, 0);
    OpenAt(TabIndex::magic_tawer_view);
    // Opening a tab sends its own op 0 request, so the list is cleared after OpenAt; what remains
    // comes from the tap.
    ClearSent();
    TapNode(view().GetActBtn());
    Step(0);
    Step(0);
    const bool sent = !Sent().empty() && Sent().back().op_type == MagicWeaponCtrl::REQ_ACTIVATE;
    EXPECT_EQ(sent, c.sent) << c.what;
    if (!c.sent) EXPECT_EQ(LastHint(), MwText("NoActivationTips")) << c.what;
    EXPECT_EQ(charge_view_->open, c.charge_opened) << c.what;
    EXPECT_EQ(view().IsOpen(), c.stays_open) << c.what;
    // Each case must open the window anew with its own day, bag and flags. In the first-charge
    // case the window has already closed itself.
    view().Close();
    Step(0);
  }
}

TEST_F(MagicWeaponWindow, UpgradeAutoAdvanceAndDisplaySendTheirOperations) {
  // 50 of level 1's 100 keeps the page on the upgrade buttons. With no upgrade item in the bag,
  // the tap opens the window that lists ways to get it instead of sending a request.
  Tower(1, 50);
  OpenAt(TabIndex::magic_tawer_view);
  ClearSent();
  TapNode(W("btn_upgrade"));
  Step(0);
  EXPECT_TRUE(Sent().empty()) << "the dot is dark: no upgrade item";
  CommonRoadView* road = other_->GetCommonRoadView();
  ASSERT_TRUE(road);
  EXPECT_EQ(road->dataType, 27);

  other_->CloseCommonRoadView();
  SetBag({{kTowerItem, 1}});
  Step(0);
  Step(0);
  TapNode(W("btn_upgrade"));
  TapNode(W("btn_auto_upgrade"));
  // The bar is only half full, so the advance button is hidden and cannot be tapped; the handler
  // is called instead.
  view().OnClickAdvance();
  TapNode(W("btn_display"));
  Step(0);
  // The rows are mg_type, op_type and param1. Upgrade, auto-upgrade and advance name the tower in
  // mg_type, but the display request carries the treasure to show in param1: 1 for the tower here.
  const std::vector<std::vector<int>> want = {{1, 2, 0}, {1, 3, 0}, {1, 4, 0}, {2, 5, 1}};
  std::vector<std::vector<int>> got;
  for (const CSMagicWeaponUpgrade& r : Sent()) got.push_back({r.mg_type, r.op_type, r.param1});
  EXPECT_EQ(got, want);
  EXPECT_EQ(ctrl().GetCurOpType(), MagicWeaponCtrl::REQ_DISPLAY);

  // At the last level both handlers stop before sending and leave the same hint.
  Tower(3, 0);
  ClearSent();
  view().OnClickUpgrade();
  view().OnClickAutoUpgrade();
  EXPECT_TRUE(Sent().empty()) << "the last level";
  EXPECT_EQ(LastHint(), MwText("MaxLevelTips"));

  view().OnClickRules();
  EXPECT_EQ(DescTipService::Instance->GetContent(), MwText("Detail"));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), MwText("Title"));
}

TEST_F(MagicWeaponWindow, TheSkillButtonsFourAnswers) {
  struct Case {
    const char* what;
    int state, grade, use, charge_flags;
    bool tips, gift_opened, grey;
    const char* hint;
  };
  // A used gift wins over everything else and opens the tips. Otherwise the button is grey but
  // still answers: "Bought" when only the use is missing, then the first-charge flags choose
  // between the "NoUse" hint and the gift window.
  const Case cases[] = {
      {"the gift used: the skill tips", 1, 1, 1, 2, true, false, false, ""},
      {"bought, not used", 1, 1, 0, 2, false, false, true, "Bought"},
      {"neither, first charge open", 1, 0, 0, 0, false, false, true, "NoUse"},
      {"neither, first charge over: the gift window", 1, 0, 0, 2, false, true, true, ""},
  };
  Tower(1, 0);
  for (const Case& c : cases) {
    SetGift(c.state, c.grade, c.use);
    SetFirstChargeFlags(c.charge_flags);
    gift_view_->open = false;
    OpenAt(TabIndex::magic_tawer_view);
    // Counted after the window is open, so a hint raised while opening is not mistaken for an
    // answer to the tap.
    const size_t hints = SystemHint::Instance->GetHistory().size();
    EXPECT_EQ(W("btn_skill")->isGray(), c.grey) << c.what;
    TapNode(W("btn_skill"));
    Step(0);
    // The tips window may need several frames to open, hence the wait. For rows without tips the
    // condition is true at once.
    ASSERT_TRUE(RunUntil([&] { return !c.tips || (view().GetSkillTips() && view().GetSkillTips()->IsOpen()); }, 5)) << c.what;
    if (c.tips) {
      EXPECT_EQ(view().GetSkillTips()->GetTitle(), MwText("SkillTipTitle"));
      EXPECT_EQ(view().GetSkillTips()->GetContent(), MwText("SkillTips"));
      view().GetSkillTips()->Close();
    }
    EXPECT_EQ(gift_view_->open, c.gift_opened) << c.what;
    if (*c.hint) EXPECT_EQ(LastHint(), MwText(c.hint)) << c.what;
    else EXPECT_EQ(SystemHint::Instance->GetHistory().size(), hints) << c.what << ": no hint";
    view().Close();
    Step(0);
  }
}

// ---------------------------------------------------------------------------- tabs

TEST_F(MagicWeaponWindow, EveryTabShownAsksForItsTreasureAndTheDotsOutliveARelease) {
  // The light's reminder arrives while the window is closed and there is no tab bar to draw it.
  // The view has to keep the count and apply it when the bar is built.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::MagicLight), 1);
  Tower(0, 0);
  ClearSent();
  OpenAt(TabIndex::magic_tawer_view);
  // The walk ends on the tower again, which was already loaded. The second {1, 0} in the expected
  // list shows that the request follows each showing of a tab and not just its first load.
  for (int tab : {TabIndex::magic_light_view, TabIndex::magic_three_view, TabIndex::magic_tawer_view}) {
    view().ChangeToIndex(tab);
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(tab) && view().GetCurIndex() == tab; }, 5));
    Step(0);
  }
  std::vector<std::pair<int, int>> asked;
  for (const CSMagicWeaponUpgrade& r : Sent()) asked.emplace_back(r.mg_type, r.op_type);
  const std::vector<std::pair<int, int>> want = {{1, 0}, {2, 0}, {3, 0}, {1, 0}};
  EXPECT_EQ(asked, want);
  ASSERT_TRUE(view().GetTabbar());
  EXPECT_TRUE(view().GetTabbar()->GetRemindByIndex(TabIndex::magic_light_view)) << "the count that came while closed";
  EXPECT_FALSE(view().GetTabbar()->GetRemindByIndex(TabIndex::magic_tawer_view));
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::MagicThree), 1);
  Step(0);
  EXPECT_TRUE(view().GetTabbar()->GetRemindByIndex(TabIndex::magic_three_view));
  view().Close();
  // A closed window is kept for kReleaseDelay before it is released, so the clock goes just past
  // that. The tab bar is then gone, but the counts live outside the released widgets and will
  // serve the next opening.
  Advance(XuiBaseView::kReleaseDelay + 1);
  EXPECT_EQ(view().GetTabbar(), nullptr) << "released";
  EXPECT_EQ(view().GetRemindTemp().at(TabIndex::magic_three_view), 1);
}

}  // namespace
