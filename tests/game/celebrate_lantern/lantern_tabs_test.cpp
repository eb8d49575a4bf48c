// The lantern celebration's login, showcase and cumulative recharge tabs: the login claim by
// state, the recharge rows' looks and presses (a row past the claim-state list claims while the
// tab's dot does not count it), and the showcase figure over the main role's look.
#include <gtest/gtest.h>

#include "game/common/reward_states.h"
#include "game/scene/main_role_look.h"
#include "lantern_host.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/xui.h"

namespace {

// Fixture for tests that feed server records through the host's Info and State path, then read the
// result from the open window's widgets, the reminders and the requests sent.
class LanternTabs : public LanternHost {
 protected:
  // Registers a recording window under the Vip name, so a press that leads to the store shows up
  // in its opened_tabs instead of needing the real window.
  LanternTabs() { targets_.push_back(std::make_unique<RecordingWindow>(ViewName::Vip)); }
  // Opens the window straight on the given tab and runs four frames before checking it. It returns
  // void because the ASSERT macros need that.
  void OpenAt(int tab) {
    ViewManager::Instance->Open(ViewName::CelebrateLanternView, tab);
    RunFrames(4);
    ASSERT_TRUE(window().IsOpen());
    ASSERT_EQ(window().GetShowIndex(), tab);
  }
  // Rows count from 1. Gives nullptr when the list, the row or the named node is missing; find is
  // used so that a lookup adds no entry to the row's map. The pointer is not owned, and the tests
  // look it up again after each new record.
  Node* Row(int index, const char* name) {
    ListView* list = window().GetTotalChargeList();
    BaseRender* row = list ? list->GetItemAt(index) : nullptr;
    if (!row) return nullptr;
    auto it = row->node_t_list.find(name);
    return it == row->node_t_list.end() ? nullptr : it->second.get();
  }
  // Sends the record under its own type, so the other sub-activities stay untouched. Info runs two
  // frames, so rows and reminder are up to date on return.
  void Recharge(int64_t amount, std::vector<int32_t> flags) {
    Info(kRecharge, {{kRecharge, Raw(LanternRechargeRecord{.total_recharge = amount, .flag_list = std::move(flags)})}});
  }
  // Entry 0 is the Vip recorder. As a member of the derived class it is destroyed before the
  // host's controller and stage.
  std::vector<std::unique_ptr<RecordingWindow>> targets_;
};

TEST_F(LanternTabs, TheLoginClaimIsEnabledWithItsGlowOnlyWhileUnreceived) {
  OpenAt(TabIndex::celebrate_lantern_login);
  Node* btn = window().GetWidget("btn_login_getAward");
  ASSERT_NE(btn, nullptr);
  EXPECT_EQ(model().GetLoginRewardState(), 0) << "before the first record";
  struct Case {
    int32_t state;
    bool enabled;
  };
  // The claimable state comes first, so the two later states also prove that a new record takes
  // the glow away again.
  for (const Case c : {Case{GameEnum::COMMON_SERVER_UNRECEIVED, true}, Case{1, false}, Case{2, false}}) {
    Info(kLogin, {{kLogin, Raw(LanternLoginRecord{.nStatus = c.state})}});
    EXPECT_EQ(dynamic_cast<Button*>(btn)->isEnabled(), c.enabled) << c.state;
    EXPECT_EQ(XUI::HasButtonEffect(btn), c.enabled) << c.state;
  }
  // The loop ended on state 2 with the button disabled, so the claimable state is stored again
  // before the press.
  Info(kLogin, {{kLogin, Raw(LanternLoginRecord{.nStatus = GameEnum::COMMON_SERVER_UNRECEIVED})}});
  sink().ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(btn));
  RunFrames(1);
  EXPECT_EQ(Requests(), (std::vector<std::array<int32_t, 3>>{{kLogin, 1, 0}}));
  EXPECT_NE(window().GetLoginList(), nullptr);
}

TEST_F(LanternTabs, RechargeRowsShowTheirClaimAndLeadToTheStoreWhenNotReached) {
  LanternFestivalCfg c = SmallConfig();
  c.totalRechargeCfg = {{.needYB = 100}, {.needYB = 300}, {.needYB = 500}};
  model().SetConfig(std::make_shared<const LanternFestivalCfg>(c));
  // One claim state for three rows: row 1 has a state, rows 2 and 3 have none.
  Recharge(300, {GameEnum::COMMON_SERVER_UNRECEIVED});
  OpenAt(TabIndex::celebrate_lantern_today_recharge);
  ASSERT_NE(window().GetTotalChargeList(), nullptr);
  ASSERT_EQ(window().GetTotalChargeList()->GetCount(), 3);
  struct Look {
    int row;
    bool shown, glow, mark;
  };
  // Row 2 lies past the one stored state: it claims, while the tab's dot walks only the list.
  const Look looks[] = {{1, true, true, false}, {2, true, true, false}, {3, true, false, false}};
  // With 300 recharged, rows 1 (100) and 2 (exactly 300) are reached and glow; row 3 (500) keeps
  // its button but without the glow.
  for (const Look& l : looks) {
    SCOPED_TRACE(l.row);
    ASSERT_NE(Row(l.row, "btn_draw"), nullptr);
    EXPECT_EQ(Row(l.row, "btn_draw")->isVisible(), l.shown);
    EXPECT_EQ(XUI::HasButtonEffect(Row(l.row, "btn_draw")), l.glow);
    EXPECT_EQ(Row(l.row, "img_already_draw")->isVisible(), l.mark);
  }
  sink().ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(Row(2, "btn_draw")));
  RunFrames(1);
  // The row number goes first and the 1 second, unlike the login claim, which sends its 1 first.
  EXPECT_EQ(Requests(), (std::vector<std::array<int32_t, 3>>{{kRecharge, 2, 1}}));
  // Above the amount: the recharge store, nothing sent.
  sink().ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(Row(3, "btn_draw")));
  RunFrames(2);
  EXPECT_TRUE(Requests().empty());
  // Must stop the test when nothing was opened, since back() on an empty vector is undefined.
  ASSERT_FALSE(targets_[0]->opened_tabs.empty());
  EXPECT_EQ(targets_[0]->opened_tabs.back(), TabIndex::vip_Charge);
  // A received row shows only the mark.
  Recharge(300, {1, GameEnum::COMMON_SERVER_UNRECEIVED});
  EXPECT_FALSE(Row(1, "btn_draw")->isVisible());
  EXPECT_TRUE(Row(1, "img_already_draw")->isVisible());
  // The dot walks the stored list only: row 2 claimable counts, row 2 past the list does not.
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::CelebrateLanternDailyCharge), 1);
  // Same amount with a shorter list: row 1 is received and row 2 has no state, so the dot drops
  // from 1 to 0.
  Recharge(300, {1});
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::CelebrateLanternDailyCharge), 0);
  EXPECT_TRUE(XUI::HasButtonEffect(Row(2, "btn_draw"))) << "yet its row offers the claim";
}

TEST_F(LanternTabs, TheShowcaseDressesTheMainRoleOnlyInWhatItsConfigGives) {
  // Set before the tab opens, as the figure is built from the role's look: sex 1 picks the second
  // entry of role, 5002.
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 1);
  LanternFestivalCfg c = SmallConfig();
  c.clientShow.role = {5001, 5002};
  c.clientShow.roleClientShow = {AwardEntry{.type = 0, .id = 23, .count = 1}};
  model().SetConfig(std::make_shared<const LanternFestivalCfg>(c));
  OpenAt(TabIndex::celebrate_lantern_model_show);
  RoleDisplay* figure = window().GetRolePanel();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->GetBody()->GetModelId(), 5002) << "the body of sex index 2";
  EXPECT_EQ(figure->GetWeapon(), nullptr) << "an empty wuqi makes no weapon layer";
  EXPECT_EQ(figure->GetWing(), nullptr);
  EXPECT_EQ(figure->GetMount(), nullptr);
  EXPECT_EQ(figure->GetTitle(), nullptr);
  EXPECT_FALSE(window().GetWidget("btn_show_drum")->isVisible());
  EXPECT_EQ(window().GetShowList()->GetCount(), 1);
}

TEST_F(LanternTabs, BrocadeRowsShowTheirLimitBelowNineHundredNinetyNineAndBuyByTheirIndex) {
  LanternFestivalCfg c = SmallConfig();
  // By reference, so the prices land in the copy that becomes the config; the count of 30 is what
  // the price line shows later.
  for (LanternBrocadeCfgRow& r : c.yunJinShop) r.consume = {AwardEntry{.type = 0, .id = 23, .count = 30}};
  model().SetConfig(std::make_shared<const LanternFestivalCfg>(c));
  OpenAt(TabIndex::celebrate_lantern_flower_shop);
  ListView* grid = window().GetLimitTwoShopList();
  ASSERT_NE(grid, nullptr);
  // Same lookup as Row, but on the brocade grid. The grid pointer is kept through the record
  // updates below, while its nodes are fetched anew on each call.
  auto node = [grid](int row, const char* name) -> Node* {
    BaseRender* r = grid->GetItemAt(row);
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  };
  // Joins the text of all elements, since one line may be split into several. A missing node fails
  // the cast and reads as an empty string.
  auto text = [&node](int row, const char* name) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(node(row, name)))
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  };
  struct Case {
    int32_t bought;
    std::string line;
  };
  // Row 1 has a limit of 5; row 2's 999 hides its line whatever was bought.
  for (const Case& k : {Case{2, "3/5"}, Case{5, "0/5"}}) {
    // Both rows get the same count. Row 1 shows what is left of its limit: 5 - 2 gives 3/5, and 5
    // - 5 gives 0/5.
    Info(kBrocade, {{kBrocade, Raw(LanternBrocadeRecord{.tBuyData = {{k.bought}, {k.bought}}})}});
    ASSERT_EQ(grid->GetCount(), 2);
    EXPECT_NE(text(1, "rich_left_count").find(k.line), std::string::npos) << text(1, "rich_left_count");
    EXPECT_TRUE(node(1, "btn_limit_buy")->isVisible()) << "the button stays in every state";
    EXPECT_FALSE(node(2, "rich_left_count")->isVisible());
    EXPECT_EQ(text(1, "rich_new_price"), "30");
  }
  sink().ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(node(2, "btn_limit_buy")));
  RunFrames(1);
  // Row 2 sends 9, its config index, and not its position 2.
  EXPECT_EQ(Requests(), (std::vector<std::array<int32_t, 3>>{{kBrocade, 9, 1}})) << "the row's own index";
}

}  // namespace
