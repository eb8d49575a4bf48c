// The carnival's gift pages and boss first-kill page on view 32's tabs, headless, over a small
// carnival table: each gift page's price, awards, caption and button by its gift's gears (before
// any message, part bought, bought out), the materials page's row of cells that follows the
// gear, the special gift's second number, and a first-kill row's one control by status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "config/tables/map_config_table.h"
#include "game/common/common_func.h"
#include "game/common_new_activity/festival_hunt_records.h"
#include "game/common_ot_activity/ot_boss_kill_view.h"
#include "game/common_ot_activity/ot_cel_gift_pages.h"
#include "protocol/map_msg.h"
#include "runtime/ui/system_hint.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_activity_msg.h"
#include "protocol/ot_entries.h"
#include "runtime/net/msg_codec.h"
#include "runtime/ui/xui.h"
#include "ot_page_fixture.h"

namespace {

using Gift = CommonOTActivityData::CelGiftType;

// Gift 1 of three gears, gift 2 of two, gift 3 of two gears with 4 and then 2 awards; three
// bosses (monster 10 is the shipped 半兽人), the second with its wild-boss entry.
constexpr const char* kCarnival = R"({
  "GiftList": [[{"needZs": 10, "awards": [{"type": 0, "id": 502, "count": 1}]},
                {"needZs": 20, "awards": [{"type": 0, "id": 107, "count": 2}]},
                {"needZs": 30, "awards": [{"type": 0, "id": 29, "count": 3}]}],
               [{"needZs": 5, "awards": []}, {"needZs": 6, "awards": []}],
               [{"needZs": 8, "awards": [{"type": 0, "id": 502, "count": 1}, {"type": 0, "id": 107, "count": 1},
                                         {"type": 0, "id": 29, "count": 1}, {"type": 0, "id": 33, "count": 1}]},
                {"needZs": 9, "awards": [{"type": 0, "id": 502, "count": 2}, {"type": 0, "id": 107, "count": 2}]}]],
  "BossFirstKill": [{"index": 1, "bossId": 10, "awards": [{"type": 0, "id": 502, "count": 1}]},
                    {"index": 2, "bossId": 10, "awards": [], "tabIndex": 2},
                    {"index": 3, "bossId": 10, "awards": []}]})";

// The carnival's tabs: gifts 1 to 3 on tabs 6 to 8, the first kills on tab 9.
constexpr int kIntegralTab = 6, kTeJieTab = 7, kMaterialsTab = 8, kFirstKillTab = 9;

// Finds a named node of a render in its `node_t_list`. The pointer doesn't own the node. A null
// render or an unknown name gives null, and most callers here use the result unchecked, so the
// names must match the page's layout.
Node* W(const BaseRender* r, const char* name) {
  if (!r) return nullptr;
  auto it = r->node_t_list.find(name);
  return it == r->node_t_list.end() ? nullptr : it->second.get();
}
// Joins the text of all elements, since a rich text can hold one sentence in several pieces. A
// null node or one of another type gives an empty string.
std::string TextOf(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

// Encodes the list into `nInfo` as raw bytes, so the compiler can't check that it fits the op:
// `OtCelGiftGears` goes with `BuyCelGift`, `OtCelFirstKills` with `BossFirstKillInfo`.
template <class List>
SCOSCelGiftHandle Msg(int32_t op, const List& info) {
  SCOSCelGiftHandle m;
  m.opType = op;
  netcodec::EncodeBody(info, m.nInfo.bytes);
  return m;
}

// Holds one page at a time in `page_`. A test makes a page, feeds messages through `In` or
// `Gears`, and redraws before it reads any node, as a message sent by `In` alone is not followed
// by a redraw here.
class OtCelGiftPages : public OtPageFixture {
 protected:
  void SetUp() override {
    // Goes in ahead of `UsePageConfig`. The prices, award counts and row counts expected below are
    // those of `kCarnival`, so a change to that table changes them too.
    table_override[kView32] = ShippedTableWith("OSCelActivityConfig", kCarnival);
    RegisterOtPages(kinds());
    ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
    SetServerDays(1, 0);
    data().SetOpenDay(kView32, 1);
  }
  // A gift page of the carnival's tab row, made as the window makes it (a gift bought out hides
  // its tab, so the window would not show it); Redraw is the window's flush.
  template <class Page>
  Page* Make(int tab) {
    // Tabs count from 1 and `ui_cfg` from 0, so tab 6 reads entry 5. A tab past the end gives
    // null; the caller must pass at least 1.
    const OtViewCfg* cfg = data().ViewCfg(kView32);
    if (!cfg || static_cast<size_t>(tab) > cfg->ui_cfg.size()) return nullptr;
    // Replaces the page made before, which is destroyed here: a pointer from an earlier `Make`
    // must not be used after the next one.
    page_ = MakeOtPage<Page>(kView32, tab, cfg->ui_cfg[static_cast<size_t>(tab) - 1]);
    return dynamic_cast<Page*>(page_.get());
  }
  // Does nothing to the page when none is made, so messages may also come before `Make`; such a
  // page then needs a `Redraw` of its own.
  void Redraw() {
    if (page_) page_->SetData(OtActivityInfoPtr{});
    RunFrames(2);
  }
  // Takes one bit mask per gift, in gift order, with the lowest bit for the first gear. {0b101, 0,
  // 0} means that gift 1 has gears 1 and 3 bought, which leaves gear 2 as the one on sale.
  void Gears(std::vector<int64_t> bits) {
    OtCelGiftGears gears;
    for (int64_t b : bits) gears.push_back(b);
    In(Msg(Gift::BuyCelGift, gears));
    Redraw();
  }
  void TearDown() override { page_.reset(); }
  OtPagePtr page_;
  // Counts the cells that hold an item, not the cells of the grid, because a grid may keep empty
  // cells. A null grid counts as 0.
  static int CellsWithItems(BaseGrid* grid) {
    int n = 0;
    for (int i = 0; grid && i < grid->GetCellCount(); ++i)
      if (auto* c = dynamic_cast<BaseCell*>(grid->GetCell(i))) n += c->GetCellItem().item_id != 0;
    return n;
  }
};

TEST_F(OtCelGiftPages, TheGiftPageFollowsItsGiftsGears) {
  auto* page = Make<OTIntegralGift>(kIntegralTab);
  ASSERT_TRUE(page);
  struct Case {
    const char* name;
    // No value means that no message is sent, which leaves the state as the case before left it.
    std::optional<std::vector<int64_t>> bits;
    std::string price;
    int awards;
    bool grey;
  } cases[] = {
      {"before any message: bought out, price 0, no awards", std::nullopt, "0", 0, true},
      {"gears [1, 0, 1]: gear 2", std::vector<int64_t>{0b101, 0, 0}, "20", 1, false},
      {"every gear bought: the last gear", std::vector<int64_t>{0b111, 0, 0}, "30", 1, true},
  };
  // The cases share one page and one state, so the case without a message has to run first. The
  // greyed image and the disabled button are checked against the same flag: they change together.
  for (const Case& c : cases) {
    if (c.bits) Gears(*c.bits);
    EXPECT_EQ(page->GetPriceNumber()->GetText(), c.price) << c.name;
    EXPECT_NE(TextOf(W(page, "rich_num")).find(c.price), std::string::npos) << c.name;
    EXPECT_EQ(CellsWithItems(page->GetGrid()), c.awards) << c.name;
    EXPECT_EQ(W(page, "img_lm")->isGray(), c.grey) << c.name;
    EXPECT_EQ(dynamic_cast<Button*>(W(page, "btn_buy"))->isEnabled(), !c.grey) << c.name;
  }
  // The last case left the button disabled, so a gear must be on sale again before the click. Gear
  // 2 is now current, yet the request is expected to carry 1: `nIndex` is the gift's number, not
  // the gear's.
  Gears({0b001, 0, 0});
  XUI::SimulateClick(W(page, "btn_buy"));
  ASSERT_FALSE(sink().Sent<CSReqOSCelGiftHandle>().empty());
  EXPECT_EQ(sink().Sent<CSReqOSCelGiftHandle>().back().opType, Gift::BuyCelGift);
  EXPECT_EQ(sink().Sent<CSReqOSCelGiftHandle>().back().nIndex, 1);
}

TEST_F(OtCelGiftPages, TheMaterialsRowFollowsTheGearAndTheSpecialGiftShowsSix) {
  auto* materials = Make<OTMaterialsGift>(kMaterialsTab);
  // With no gear bought, gift 3 is at its first gear, which has 4 awards. The row is 62 wide per
  // cell: 4 cells give 248, and the 2 awards of the second gear give 124 below.
  Gears({0, 0, 0});
  ASSERT_TRUE(materials && materials->GetGrid());
  EXPECT_EQ(materials->GetGrid()->GetCellCount(), 4);
  EXPECT_FLOAT_EQ(materials->GetGrid()->GetView()->getContentSize().width, 248);
  EXPECT_EQ(materials->GetPriceNumber(), nullptr) << "its price in its text only";
  Gears({0, 0, 0b01});
  EXPECT_EQ(materials->GetGrid()->GetCellCount(), 2);
  EXPECT_FLOAT_EQ(materials->GetGrid()->GetView()->getContentSize().width, 124);

  // This ends the life of the `materials` page. The new page was made after the last message,
  // hence the separate `Redraw`. Gift 2 has no gear bought, so its price is that of its first
  // gear, 5.
  auto* special = Make<OTTeJieGift>(kTeJieTab);
  ASSERT_TRUE(special && special->GetSecondNumber());
  Redraw();
  EXPECT_EQ(special->GetSecondNumber()->GetText(), "6");
  EXPECT_EQ(special->GetPriceNumber()->GetText(), "5");
}

TEST_F(OtCelGiftPages, AFirstKillRowShowsOnlyTheControlOfItsStatus) {
  // Boss 1 killed and not taken (2), boss 2 not killed (1), boss 3 taken (3).
  OtCelFirstKills flags;
  // Each pair is killed, then taken: {1, 0} becomes status 2, {0, 0} status 1 and {1, 1} status 3.
  flags.push_back({1, 0});
  flags.push_back({0, 0});
  flags.push_back({1, 1});
  In(Msg(Gift::BossFirstKillInfo, flags));
  auto* page = Make<BOSSFirstKillAct>(kFirstKillTab);
  ASSERT_TRUE(page);
  Redraw();
  RunFrames(6);
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  // `GetItemAt` counts from 1. What a row should show is worked out from its own data, so the loop
  // doesn't rely on the order in which the list sorts the bosses.
  for (int i = 1; i <= 3; ++i) {
    BaseRender* row = page->GetList()->GetItemAt(i);
    ASSERT_TRUE(row) << i;
    const auto* data = row->GetData().AsObject<CommonOTActivityData::CelFirstKillRow>();
    ASSERT_TRUE(data) << i;
    EXPECT_EQ(W(row, "btn_goto")->isVisible(), data->awardStatus == 1) << i;
    EXPECT_EQ(W(row, "btn_get")->isVisible(), data->awardStatus == 2) << i;
    EXPECT_EQ(XUI::HasButtonEffect(W(row, "btn_get")), data->awardStatus == 2) << i;
    EXPECT_EQ(W(row, "btn_haveget")->isVisible(), data->awardStatus == 3) << i;
    if (data->awardStatus == 2) {
      XUI::SimulateClick(W(row, "btn_get"));
      ASSERT_FALSE(sink().Sent<CSReqOSCelGiftHandle>().empty());
      EXPECT_EQ(sink().Sent<CSReqOSCelGiftHandle>().back().opType, Gift::BossFirstKillInfo);
      // The request names the boss by its index in the table, not by the row's place in the list.
      EXPECT_EQ(sink().Sent<CSReqOSCelGiftHandle>().back().nIndex, data->bossIndex);
    }
  }
}

}  // namespace

namespace {

// The boss-invasion tabs: view 34's monster (act 6) and firework (act 7) tabs, view 29's (13).
class OtBossKill : public OtPageFixture {
 protected:
  void SetUp() override {
    RegisterBoardKinds(kinds());
    RegisterOtPages(kinds());
    ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
    SetServerDays(2, 0);
    for (const char* v : {kView29, kView34}) data().SetOpenDay(v, 2);
  }
  // Delivers the entry before the window opens, so the page has it from its first draw. Gives null
  // if the window didn't open or the tab shows another kind of page. The check inside is an EXPECT
  // because gtest's ASSERT can't be used in a function that returns a value.
  BOSSKillAct* Show(const char* view, int tab, OtBossKillEntry e) {
    RawRecord raw;
    netcodec::EncodeBody(e, raw.bytes);
    EXPECT_TRUE(data().ReceiveEntry(view, tab, &raw, 1));
    CommonOTActivityView* v = OpenView(view, tab);
    RunFrames(4);
    return v ? dynamic_cast<BOSSKillAct*>(v->GetShownPage()) : nullptr;
  }
};

TEST_F(OtBossKill, TheGoButtonByTheFirstRuleThatApplies) {
  struct Case {
    const char* name;
    const char* view;
    int tab;
    OtBossKillEntry entry;
    // The first two teleport parameters expected, or no value where the click must give the hint
    // and send nothing.
    std::optional<std::pair<int, int>> goal;
  } cases[] = {
      {"the firework tab goes whatever the flag", kView34, 7, {.monsterFlag = 0}, std::pair{30, 2}},
      {"the monster tab with the monsters come", kView34, 6, {.monsterFlag = 1}, std::pair{31, 2}},
      {"the monster tab before they come: the hint", kView34, 6, {.monsterFlag = 0}, std::nullopt},
      {"elsewhere: the carnival's boss map", kView29, 13, {.monsterFlag = 1}, std::pair{28, 129}},
      {"a flag of 0 beside monsterFlag 1: the hint", kView29, 13, {.monsterFlag = 1, .flag = 0}, std::nullopt},
  };
  // In the last two cases only `flag` differs: left at its default the button goes to {28, 129},
  // set to 0 it gives the hint although `monsterFlag` is 1.
  for (const Case& c : cases) {
    BOSSKillAct* page = Show(c.view, c.tab, c.entry);
    ASSERT_TRUE(page) << c.name;
    // Requests and hints pile up over the cases, so each click is judged by how much the counts
    // grow.
    const size_t sent = sink().Sent<CSCommonTelePort>().size();
    const size_t hints = SystemHint::Instance->GetHistory().size();
    XUI::SimulateClick(W(page, "btn_goto"));
    if (c.goal) {
      ASSERT_EQ(sink().Sent<CSCommonTelePort>().size(), sent + 1) << c.name;
      const CSCommonTelePort m = sink().Sent<CSCommonTelePort>().back();
      EXPECT_EQ(m.transmit_type, TelePort::enActivityTransmit) << c.name;
      EXPECT_EQ(std::make_pair(m.param_value_1, m.param_value_2), *c.goal) << c.name;
      EXPECT_EQ(m.param_value_3, 0) << c.name;
    } else {
      EXPECT_EQ(sink().Sent<CSCommonTelePort>().size(), sent) << c.name;
      ASSERT_EQ(SystemHint::Instance->GetHistory().size(), hints + 1) << c.name;
      EXPECT_EQ(SystemHint::Instance->GetHistory().back().second, "首领尚未出现，请稍后再来") << c.name;
    }
    // The first three cases share view 34 and the rest view 29, so the window is closed for the
    // next case to open it anew with its own entry and tab.
    CloseAndRelease(c.view);
  }
  // The shown rewards: the first config row's showAward.
  BOSSKillAct* page = Show(kView29, 13, {.monsterFlag = 1});
  ASSERT_TRUE(page && page->GetList());
  EXPECT_EQ(page->GetList()->GetCount(), 4);
}

}  // namespace

namespace {

class OtXunBaoShow : public OtPageFixture {
 protected:
  void SetUp() override {
    RegisterOtPages(kinds());
    ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
    SetServerDays(1, 0);
    data().SetOpenDay(kView28, 1);
  }
};

TEST_F(OtXunBaoShow, TheShowcaseIsTheHuntLibrarysOwn) {
  // View 28's hunt showcase tab (the eighth), without a record of its own.
  CommonOTActivityView* v = OpenView(kView28, 8);
  ASSERT_TRUE(v);
  RunFrames(4);
  auto* page = dynamic_cast<OTXunBaoActView*>(v->GetShownPage());
  ASSERT_TRUE(page && page->GetList());
  const size_t shown = GetXunbaoShowList(1).size();
  // Without this check, an empty library and an empty page would agree below and the test would
  // pass with nothing shown.
  EXPECT_GT(shown, 0u) << "the shipped table shows the first library";
  // Compared with the list as `ChangeDataListByParam` returns it, not with `shown`, so the check
  // still holds if that call changes the number of entries.
  EXPECT_EQ(static_cast<size_t>(page->GetList()->GetCount()),
            CommonFunc::ChangeDataListByParam(GetXunbaoShowList(1), true, true, true).size());
  EXPECT_EQ(GetXunbaoShowList(999).size(), 0u) << "a library the table lacks: an empty list";
}

}  // namespace
