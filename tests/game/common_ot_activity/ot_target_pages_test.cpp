// The target reward list pages on the host windows, headless, over the shipped kinds, layouts
// and server tables: the cumulative recharge rows (claim, go recharge, claimed mark, the counter),
// the consumption rows (enabled at target, profession filter, the day band of view 29), the
// single-recharge tiers by server state, and the award cell's placeholder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/act_enum.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/item_num_hook.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "config/text/text_tables.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "game/common_ot_activity/ot_single_recharge_view.h"
#include "game/common_ot_activity/ot_total_consume_view.h"
#include "game/common_ot_activity/ot_total_recharge_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_activity_msg.h"
#include "support/sent_fields.h"
#include "protocol/ot_entries.h"
#include "ot_page_fixture.h"

namespace {

// A null pointer gives an empty string, so a failed dynamic_cast at the call site ends as a text
// mismatch and not as a crash.
std::string TextOf(const RichText* r) {
  std::string out;
  if (r)
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

// Looks the name up with find, so asking for a missing node returns null and leaves the row's map
// unchanged. Several callers dereference the result at once, so the name must exist in the row's
// layout.
Node* W(BaseRender* r, const char* name) {
  if (!r) return nullptr;
  auto it = r->node_t_list.find(name);
  return it == r->node_t_list.end() ? nullptr : it->second.get();
}

// Shared ground for the page tests: a test opens a page with Shown, feeds it a server record with
// Store, then reads the drawn rows with Order and the requests with Sent.
class OtPages : public OtPageFixture {
 protected:
  // The page kinds are registered before the config is taken in. A config failure is fatal here,
  // so gtest skips the test body and prints the collected errors.
  void SetUp() override {
    RegisterRewardListKinds(kinds());
    RegisterStageAndRankKinds(kinds());
    RegisterShopKinds(kinds());
    RegisterOtPages(kinds());
    ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  }
  // The entry is taken by value and moved into the record, so the caller's own copy stays usable.
  // Tests rely on this when they change one field of the same entry and store it again.
  template <class Entry>
  void Store(const char* view, int32_t act, Entry e) {
    data().SetActivityInfo(view, act, KindValuePtr::Make<Entry>(std::move(e)));
    RunFrames(6);  // the merged flush, then the rows a few a frame
  }
  // Null means either that the host view did not open or that the page on this tab is of another
  // type; the ASSERT_TRUE after each call catches both.
  template <class Page>
  Page* Shown(const char* view, int tab) {
    CommonOTActivityView* v = OpenView(view, tab);
    return v ? dynamic_cast<Page*>(v->GetShownPage()) : nullptr;
  }
  // The rows of a list in display order: the cfg index and the state each row was given.
  static std::vector<int32_t> Order(ListView* list) {
    // Serves both row types: a value that holds neither is skipped, so an unexpected row shows up
    // as a shorter list in the comparison.
    std::vector<int32_t> out;
    for (const ViewValue& v : list->GetDataList()) {
      if (const auto* r = v.AsObject<OtTargetRow>()) out.push_back(r->cfg->index);
      if (const auto* r = v.AsObject<OtConsumeRow>()) out.push_back(r->row.cfg->index);
    }
    return out;
  }
  // The const_cast is there because sink() is called from a const method; just the number of sent
  // messages is read. Tests compare it before and after a click to prove that nothing went out.
  size_t Sent() const { return const_cast<OtPages*>(this)->sink().sent().size(); }
};

// View 28's cumulative recharge (act type 2, seven targets from 600): 3000 recharged, the first
// target claimed.
TEST_F(OtPages, CumulativeRechargeRowsClaimGoRechargeAndShowTheClaimedMark) {
  auto* page = Shown<TotalRechargeView>(kView28, 2);
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->GetList());
  EXPECT_EQ(page->GetList()->GetCount(), 0) << "nothing before the first record";
  // The flags in ary go by target: the first element marks target 1 as claimed. Targets past the
  // end of the array count as unclaimed, which is why 2 to 7 come before 1 below.
  OtTargetEntry e;
  e.nowValue = 3000;
  e.ary = std::vector<int32_t>{1};
  Store(kView28, 2, e);
  EXPECT_EQ(Order(page->GetList()), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 1})) << "claimable, below, claimed";
  EXPECT_NE(TextOf(dynamic_cast<RichText*>(page->node_t_list["rich_need_count"].get())).find("累计充值：3000元宝"),
            std::string::npos);

  // Here row is the 1-based place in the display, not the target's index: row 1 shows target 2 and
  // row 2 shows target 3. Both states use the same button, so the image and the effect tell a
  // claim from the way to recharge.
  struct Case {
    int row;
    bool button, mark, effect;
    const char* image;
  } cases[] = {{1, true, false, true, "btn_lq1"}, {2, true, false, false, "btn_qw1"}};
  for (const Case& c : cases) {
    BaseRender* row = page->GetList()->GetItemAt(c.row);
    ASSERT_TRUE(row) << c.row;
    auto* btn = dynamic_cast<Button*>(W(row, "btn_lingqu"));
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->isVisible(), c.button) << c.row;
    EXPECT_NE(btn->getNormalTexturePath().find(c.image), std::string::npos) << c.row << " " << btn->getNormalTexturePath();
    EXPECT_EQ(XUI::HasButtonEffect(btn), c.effect) << c.row;
    EXPECT_EQ(W(row, "img_already_draw")->isVisible(), c.mark) << c.row;
    auto* awards = dynamic_cast<ActTotalRechargeItem*>(row)->GetAwardList();
    ASSERT_TRUE(awards);
    EXPECT_EQ(awards->GetCount(), static_cast<int>(row->GetData().AsObject<OtTargetRow>()->cfg->awards.size()))
        << "the row's awards as bag-count cells";
  }
  // Below target: the recharge tab, and nothing sent.
  size_t before = Sent();
  // Row 2 is target 3, which 3000 does not reach. The Vip view is not registered in this test, so
  // the attempt to open it is seen through the log line.
  ASSERT_TRUE(XUI::SimulateClick(W(page->GetList()->GetItemAt(2), "btn_lingqu")));
  EXPECT_EQ(Sent(), before);
  EXPECT_TRUE(LogHas("ViewManager:Open view not registered: Vip"));
  // Reached: the claim of row 2.
  ASSERT_TRUE(XUI::SimulateClick(W(page->GetList()->GetItemAt(1), "btn_lingqu")));
  // The click was on display row 1, yet param1 is 2: the request carries the target's index, so
  // sorting the rows can't make it claim the wrong target.
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView28>(sink()),
            (nlohmann::json{{"act_type", 2}, {"param1", 2}, {"param2", 0}}));
  // The claim's new record moves the row below every unclaimed one, with its mark.
  e.ary = std::vector<int32_t>{1, 1};
  Store(kView28, 2, e);
  // Targets 1 and 2 are now both flagged. The unclaimed ones keep ascending order at the front and
  // the claimed ones keep it at the end, so target 2 goes from first place to seventh.
  EXPECT_EQ(Order(page->GetList()), (std::vector<int32_t>{3, 4, 5, 6, 7, 1, 2}));
  // The seventh row is scrolled to and given some frames before it is asked for, since the list
  // builds its rows over several frames.
  page->GetList()->JumpToBottom();
  RunFrames(4);
  BaseRender* last = page->GetList()->GetItemAt(7);
  ASSERT_TRUE(last);
  EXPECT_FALSE(W(last, "btn_lingqu")->isVisible());
  EXPECT_TRUE(W(last, "img_already_draw")->isVisible());
}

// View 28's cumulative consumption (act type 4: targets 600, 3000, 10000, ...).
TEST_F(OtPages, ConsumptionRowsAreLiveFromTheTargetAndNeverLeadToRecharge) {
  auto* page = Shown<TotalConsumeView>(kView28, 4);
  ASSERT_TRUE(page);
  OtTargetEntry e;
  e.nowValue = 3000;
  e.ary = std::vector<int32_t>{1};
  Store(kView28, 4, e);
  EXPECT_EQ(page->GetNowValue(), 3000);
  EXPECT_NE(TextOf(dynamic_cast<RichText*>(page->node_t_list["rich_consume_num"].get())).find("当前已消费：3000元宝"),
            std::string::npos);
  EXPECT_FALSE(page->node_t_list["layout_top"]->isVisible()) << "the day band is view 29's";
  // Unlike a recharge row, a row below its target keeps its button but disables it. The boundary
  // is inclusive: 3000 spent against a target of 3000 is enabled, while target 3 at 10000 is not.
  struct Case {
    int row;
    int32_t index;
    bool enabled, effect;
  } cases[] = {{1, 2, true, true} /* 3000 = 3000: reached */, {2, 3, false, false}};
  for (const Case& c : cases) {
    BaseRender* row = page->GetList()->GetItemAt(c.row);
    ASSERT_TRUE(row);
    const auto* d = row->GetData().AsObject<OtConsumeRow>();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->row.cfg->index, c.index);
    if (c.enabled) EXPECT_EQ(d->row.nStatus, ACT_ENUM::BTN_STATE_CAN);
    auto* btn = dynamic_cast<Button*>(W(row, "btn_lingqu"));
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->isEnabled(), c.enabled) << c.row;
    EXPECT_EQ(XUI::HasButtonEffect(btn), c.effect) << c.row;
  }
  const size_t before = Sent();
  // SimulateClick returns false when the button does not take the press, so this checks the
  // refusal itself, and the count after it checks that no request was sent.
  EXPECT_FALSE(XUI::SimulateClick(W(page->GetList()->GetItemAt(2), "btn_lingqu"))) << "a disabled button";
  EXPECT_EQ(Sent(), before);
  EXPECT_FALSE(LogHas("ViewManager:Open view not registered: Vip")) << "no way to the recharge store";
  ASSERT_TRUE(XUI::SimulateClick(W(page->GetList()->GetItemAt(1), "btn_lingqu")));
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView28>(sink()),
            (nlohmann::json{{"act_type", 4}, {"param1", 2}, {"param2", 0}}));
}

// An award without a job goes to everyone, and one with a job goes to that profession alone. For
// profession 2, awards 1 and 4 pass as common and 3 passes by its job, while 2 is dropped; the
// order is kept. With profession 0 just the common ones are left.
TEST_F(OtPages, ConsumptionAwardsFollowTheProfession) {
  AwardList awards;
  awards.push_back({.type = 0, .id = 1, .count = 1});
  awards.push_back({.type = 0, .id = 2, .count = 1, .job = 1});
  awards.push_back({.type = 0, .id = 3, .count = 1, .job = 2});
  awards.push_back({.type = 0, .id = 4, .count = 1});
  auto ids = [](const AwardList& l) {
    std::vector<int32_t> out;
    for (const AwardEntry& a : l) out.push_back(a.id);
    return out;
  };
  EXPECT_EQ(ids(OtTotalConsumeListRender::FilterJob(awards, 2)), (std::vector<int32_t>{1, 3, 4}));
  EXPECT_EQ(ids(OtTotalConsumeListRender::FilterJob(awards, 0)), (std::vector<int32_t>{1, 4})) << "no role";
}

// View 29's daily recharge (act type 3, kind 41, per gear and day) shows the band counting to the
// end of the server day; its cumulative consumption (act type 5) does not.
TEST_F(OtPages, TheDayBandCountsToTheServerDaysEndOnlyOnView29sDailyRecharge) {
  auto* page = Shown<TotalConsumeView>(kView29, 3);
  ASSERT_TRUE(page);
  OtTargetEntry e;
  e.nowValue = 600;
  e.configIndex = 1;
  e.nGear = 1;
  Store(kView29, 3, e);
  EXPECT_TRUE(page->ShowsBand());
  EXPECT_TRUE(page->node_t_list["layout_top"]->isVisible());
  EXPECT_EQ(dynamic_cast<Label*>(page->node_t_list["lab_tips"].get())->getString(), "今日充值达到目标即可领取奖励，每日零点重置");
  const std::string shown = TextOf(dynamic_cast<RichText*>(page->node_t_list["rich_remTime"].get()));
  // The expected time is worked out from the server clock and not written as a fixed text, because
  // the remainder depends on when the test runs. The cast keeps the subtraction in whole seconds.
  const TimeUtil::DHMS left = TimeUtil::Format2TableDHMS(TimeCtrl::GetDailyEndStartTime() - static_cast<int64_t>(TimeCtrl::GetServerTime()));
  EXPECT_EQ(shown, Language::Instance->Format("MergeServer", "ActivityOpenLab", left.day, left.hour, left.min, left.s));
  EXPECT_NE(TextOf(dynamic_cast<RichText*>(page->node_t_list["rich_consume_num"].get())).find("当前已充值：600元宝"),
            std::string::npos)
      << "the recharge wording of kind 41";

  // The same page class serves both tabs, so this half shows that the band depends on the activity
  // and not on the class.
  auto* other = Shown<TotalConsumeView>(kView29, 5);
  ASSERT_TRUE(other);
  Store(kView29, 5, e);
  EXPECT_FALSE(other->ShowsBand());
  EXPECT_FALSE(other->node_t_list["layout_top"]->isVisible());
  auto* rem = dynamic_cast<RichText*>(other->node_t_list["rich_remTime"].get());
  // Update is called directly to give the countdown a chance to write. A hidden band alone would
  // not prove that the text is left untouched.
  other->Update();
  EXPECT_EQ(TextOf(rem), "") << "Update writes nothing";
}

// View 35's single recharge (act type 2, kind 14, rank type 1): tiers in server order with
// the server's states.
TEST_F(OtPages, SingleRechargeTiersByServerState) {
  data().SetActTypeAry(kView35, 1);
  auto* page = Shown<OtSingleRechargeView>(kView35, 2);
  ASSERT_TRUE(page);
  OtStateListEntry e;
  // Each position is a tier: tier 1 has state 3 (claimable), tier 2 has state 0 (not yet
  // recharged) and tier 3 has state 2 (claimed). The rows below are checked in that same order.
  e.stateAry = std::vector<int32_t>{3, 0, 2};
  e.open_day = 1;
  Store(kView35, 2, e);
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  struct Case {
    int row;
    bool button, label, effect;
  } cases[] = {{1, true, false, true}, {2, true, false, false}, {3, false, true, false}};
  for (const Case& c : cases) {
    auto* row = dynamic_cast<OtSingleRechargeItem*>(page->GetList()->GetItemAt(c.row));
    ASSERT_TRUE(row) << c.row;
    auto* btn = dynamic_cast<Button*>(W(row, "btn_lingqu"));
    EXPECT_EQ(btn->isVisible(), c.button) << c.row;
    // The same expected value is used for visible and enabled: the claimed tier's button is both
    // hidden and disabled, and the label takes its place.
    EXPECT_EQ(btn->isEnabled(), c.button) << c.row;
    EXPECT_EQ(XUI::HasButtonEffect(btn), c.effect) << c.row;
    EXPECT_EQ(W(row, "txt_ylq")->isVisible(), c.label) << c.row;
    ASSERT_TRUE(row->GetNumber());
    EXPECT_EQ(row->GetNumber()->GetText(), std::to_string(row->GetData().AsObject<OtStateRow>()->cfg->targetVal));
    ASSERT_TRUE(row->GetGrid());
    EXPECT_EQ(row->GetGrid()->GetCount(), 3);
  }
  // State 0: the recharge tab, nothing sent; state 3: the claim.
  size_t before = Sent();
  ASSERT_TRUE(XUI::SimulateClick(W(page->GetList()->GetItemAt(2), "btn_lingqu")));
  EXPECT_EQ(Sent(), before);
  EXPECT_TRUE(LogHas("ViewManager:Open view not registered: Vip"));
  ASSERT_TRUE(XUI::SimulateClick(W(page->GetList()->GetItemAt(1), "btn_lingqu")));
  // Tier 1 is claimed by its own number in param1. The earlier click on tier 2 sent nothing, so
  // this last message can come from this click alone.
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView35>(sink()),
            (nlohmann::json{{"act_type", 2}, {"param1", 1}, {"param2", 0}}));
}

// The recharge rows' award cell: the bag's count against the award's, green when it covers it.
TEST_F(OtPages, SmallCellPrintsTheBagCountAgainstTheAward) {
  std::map<int, int64_t> bag = {{158, 3}};
  // The hook holds the local map by reference, so each change to bag[158] in the loop is what the
  // cell reads next. Ids that are not in the map count as 0 and are not inserted.
  SetItemNumInBagHook([&bag](int id, std::optional<int>) { return bag.count(id) ? bag[id] : 0; });
  struct Case {
    // Owning exactly the needed amount counts as covered: 3 of 3 is green like 5 of 3, and 2 of 3
    // is red. The colour applies to the owned number, not to the needed one.
    int64_t own, need;
    const char* text;
  } cases[] = {{3, 3, "{wordcolor;00FF00;3}/3"}, {5, 3, "{wordcolor;00FF00;5}/3"}, {2, 3, "{wordcolor;FF0000;2}/3"}};
  auto root = XUI::CreateLayout(0, 0, 200, 200);
  CommonSmallCell cell;
  cell.AddTo(root.get());
  for (const Case& c : cases) {
    EXPECT_EQ(CommonSmallCell::CountText(c.own, c.need), c.text);
    bag[158] = c.own;
    cell.SetData(CommonFunc::AwardData{.type = 0, .id = 158, .count = c.need});
    // CountText returns the markup, while the drawn elements hold plain text. Joined together they
    // read "3/3", with the colour tag gone.
    EXPECT_EQ(TextOf(cell.count_text()), std::to_string(c.own) + "/" + std::to_string(c.need));
    EXPECT_FALSE(cell.count_label()->isVisible()) << "the corner count is hidden";
  }
  // The hook must be cleared before the test ends: it refers to the local bag, and a later count
  // query would otherwise read a destroyed map.
  SetItemNumInBagHook({});
}

// One cell is used for both steps, so the test also shows that the placeholder leaves no lasting
// state: a real award set afterwards makes the same cell visible again with its item.
TEST_F(OtPages, ActCellPlaceholderHidesTheCell) {
  auto root = XUI::CreateLayout(0, 0, 200, 200);
  ActCell cell;
  cell.AddTo(root.get());
  cell.SetData(ViewValue(ActCell::kPlaceholder));
  EXPECT_FALSE(cell.GetView()->isVisible());
  EXPECT_EQ(cell.GetCellItem().item_id, 0) << "draws no item";
  cell.SetData(CommonFunc::AwardData{.type = 0, .id = 158, .count = 3});
  EXPECT_TRUE(cell.GetView()->isVisible());
  EXPECT_EQ(cell.GetCellItem().item_id, 158);
}

}  // namespace
