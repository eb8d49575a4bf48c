// The guild window's shell on the headless stage, with its tab pages replaced by a recording
// page set: the strip by membership, the membership guard, the show step of each tab, the pending
// view parameter, the hidden tabs, closing and reopening, the dots, the flush keys, the check
// boxes, the benefit tips, the chat link marker and the release.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/guild/guild_consts.h"
#include "game/guild/guild_view.h"
#include "guild_window_host.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/widgets.h"
#include "protocol/guild_msg.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"

namespace {

// The shell with pages that record what the shell asks of them.
class RecordingGuildView : public GuildView {
 public:
  // One log for all pages, in call order. Hooks that take an index append it, as in
  // "OnClickBtn:3". Tests that count an entry depend on when TakeCalls last emptied the log.
  std::vector<std::string> calls;
  std::vector<XuiFlushParam> deliveries;
  bool make_activity_bar = true;

  // Keeps a copy of the parameters, then forwards to the real OnFlush. Without the forward the
  // shell would dispatch nothing and the page flushes below would never reach the log.
  void OnFlush(const XuiFlushParam& param_t, int index) override {
    deliveries.push_back(param_t);
    GuildView::OnFlush(param_t, index);
  }
  void InitJoinListView() override { calls.push_back("InitJoinListView"); }
  void InitInfoView() override { calls.push_back("InitInfoView"); }
  // Builds a real four-entry bar, because the tests read back which sub-tab the shell selected
  // through GetCurSelectIndex. The other page hooks just record their name.
  void InitActivityView() override {
    calls.push_back("InitActivityView");
    if (!make_activity_bar) return;
    activity_tabbar = std::make_unique<Tabbar>();
    activity_tabbar->CreateWithNameList(GetRootNode(), 0, 0, [this](int i) { calls.push_back("activity_sub:" + std::to_string(i)); },
                                        {"a", "b", "c", "d"});
  }
  void OnFlushJoinListView(const XuiFlushParam&) override { calls.push_back("OnFlushJoinListView"); }
  void OnFlushInfoView(const XuiFlushParam&) override { calls.push_back("OnFlushInfoView"); }
  void OnFlushMemberView(const XuiFlushParam&) override { calls.push_back("OnFlushMemberView"); }
  void OnFlushBuildView(const XuiFlushParam&) override { calls.push_back("OnFlushBuildView"); }
  void OnFlushListView(const XuiFlushParam&) override { calls.push_back("OnFlushListView"); }
  void OnFlushStorageView(const XuiFlushParam&) override { calls.push_back("OnFlushStorageView"); }
  void OnFlushAddMemberView(const XuiFlushParam&) override { calls.push_back("OnFlushAddMemberView"); }
  void FlushShop(const XuiFlushParam&) override { calls.push_back("FlushShop"); }
  void OnClickBtn(int index) override { calls.push_back("OnClickBtn:" + std::to_string(index)); }
  void DeleteJoinListView() override { calls.push_back("DeleteJoinListView"); }
  void DeleteInfoView() override { calls.push_back("DeleteInfoView"); }
  void DeleteMemberView() override { calls.push_back("DeleteMemberView"); }
  void DeleteBuildView() override { calls.push_back("DeleteBuildView"); }
  void DeleteListView() override { calls.push_back("DeleteListView"); }
  void DeleteStorageView() override { calls.push_back("DeleteStorageView"); }
  void DeleteActivityView() override { calls.push_back("DeleteActivityView"); }
  void DeleteEventsView() override { calls.push_back("DeleteEventsView"); }
  void DeleteRobRedEnvelopeView() override { calls.push_back("DeleteRobRedEnvelopeView"); }
  void DeleteJoinReqListView() override { calls.push_back("DeleteJoinReqListView"); }
  void DeleteAddMemberView() override { calls.push_back("DeleteAddMemberView"); }
  void DeletetArrayView() override { calls.push_back("DeletetArrayView"); }
  void ReleaseShop() override { calls.push_back("ReleaseShop"); }
  // DeleteMe has to run here: in the base destructor virtual calls no longer reach these
  // overrides, and the log they write to would already be destroyed.
  ~RecordingGuildView() override { DeleteMe(); }
};

class GuildViewTest : public GuildWindowHost {
 protected:
  GuildViewTest() { view_ = std::make_unique<RecordingGuildView>(); }
  // The view goes first, while the guild model and the team controller of the base host still
  // exist; the base destructor frees those afterwards.
  ~GuildViewTest() override { view_.reset(); }

  RecordingGuildView& view() { return *view_; }
  // Without a tab the window picks its own default. The frames let the opening settle before a
  // test asserts; a test that needs the state before any frame calls the view's Open directly.
  void Open(std::optional<int> tab = std::nullopt) {
    view().Open(tab);
    RunFrames(5);
  }
  void Show(int tab) {
    view().ChangeToIndex(tab);
    RunFrames(3);
  }
  // Membership as the guild controller applies it.
  void Join(int64_t guild_id = 102) {
    // The attribute must change before SetTabVisible, which works out the strip from it. This also
    // works before the window has opened or while it is closed. Leaving is the same pair with
    // guild id 0.
    SetGuild(guild_id);
    view().SetTabVisible();
    RunFrames(3);
  }
  // The names of the guild requests sent since the last call.
  std::vector<std::string> Requests() {
    // The result is grouped by message type in this fixed order, so it says nothing about sending
    // order. Requests without a parameter appear once however many were sent; those with one give
    // an entry per message. ClearSent then drops everything in the sink, including types not
    // listed here.
    std::vector<std::string> out;
    if (!sink().Sent<CSGetGuildDetailedInfoReq>().empty()) out.push_back("detail");
    if (!sink().Sent<CSGetGuildMemberList>().empty()) out.push_back("members");
    for (const auto& m : sink().Sent<CSGetGuildEvents>()) out.push_back("events:" + std::to_string(m.page_index));
    for (const auto& m : sink().Sent<CSGuildBossOperate>())
      out.push_back("boss:" + std::to_string(m.n_type) + "," + std::to_string(m.n_team_id));
    for (const auto& m : sink().Sent<CSGetGuildArray>()) out.push_back("array:" + std::to_string(m.nType));
    if (!sink().Sent<CSJoinGuildReqInfo>().empty()) out.push_back("join_reqs");
    if (!sink().Sent<CSGetGuildRedEnvelopeInfo>().empty()) out.push_back("envelope");
    sink().ClearSent();
    return out;
  }
  // Hands over the log and leaves it empty, so the next call returns just what was recorded in
  // between.
  std::vector<std::string> TakeCalls() { return std::exchange(view().calls, {}); }
  std::string TabImagePath(int position) {
    // Positions in the image list match tab indices, so tab 3 reads entry 3. at() throws on a
    // position outside the list; an entry that is not an image gives an empty path.
    auto* img = view().GetTabbarImgList().at(static_cast<size_t>(position)).as<ImageView>();
    return img ? img->getTexturePath() : "";
  }

  std::unique_ptr<RecordingGuildView> view_;
};

TEST_F(GuildViewTest, TheStripShowsTheTabsTheMembershipAllows) {
  Open();
  EXPECT_EQ(view().VisibleTabs(), std::vector<int>{TabIndex::guild_join_list});
  using namespace TabIndex;
  // The role is still at the host's starting level 30, below the guild boss gate of 60, so
  // guild_activity is missing from this first list.
  Join();
  EXPECT_EQ(view().VisibleTabs(),
            (std::vector<int>{guild_info, guild_member, guild_list, guild_events, guild_join_req_list, guild_shop}));
  // A level change alone is not expected to redraw the strip; SetTabVisible evaluates the gate
  // again, and at 60 the activity tab appears between the list and the events.
  SetLevel(kBossLevel);
  view().SetTabVisible();
  EXPECT_EQ(view().VisibleTabs(), (std::vector<int>{guild_info, guild_member, guild_list, guild_activity, guild_events,
                                                    guild_join_req_list, guild_shop}));
}

TEST_F(GuildViewTest, MembershipChangesSwitchTheShownTabOnlyWhileOpen) {
  Open();
  ASSERT_EQ(view().GetShowIndex(), TabIndex::guild_join_list);
  Join();
  EXPECT_EQ(view().GetShowIndex(), TabIndex::guild_info);
  Show(TabIndex::guild_member);
  // The member tab is showing when the guild goes away, so the window has to move off a tab that
  // is no longer allowed, not just hide its toggle.
  SetGuild(0);
  view().SetTabVisible();
  RunFrames(3);
  EXPECT_EQ(view().GetShowIndex(), TabIndex::guild_join_list);

  view().Close();
  RunFrames(2);
  Join();
  EXPECT_FALSE(view().IsOpen());
  // -1 is the shown index of a closed window. Joining must leave it there: selecting guild_info
  // now would amount to showing a tab in a window nobody opened.
  EXPECT_EQ(view().GetShowIndex(), -1);
  EXPECT_EQ(view().VisibleTabs().size(), 6u) << "the toggles follow the membership while closed";
}

TEST_F(GuildViewTest, WithoutAGuildEveryTabButTheJoinListShowsTheJoinList) {
  for (int tab : {TabIndex::guild_info, TabIndex::guild_create, TabIndex::guild_member, TabIndex::guild_activity,
                  TabIndex::guild_storage}) {
    Open(tab);
    EXPECT_EQ(view().GetShowIndex(), TabIndex::guild_join_list) << tab;
    EXPECT_EQ(view().GetTabbar()->GetCurSelectIndex(), TabIndex::guild_join_list) << tab;
    // The strip's images must agree with the redirect: entry 1, the join list, is drawn selected,
    // and entry 3 stays normal even in the round that asked for another tab.
    EXPECT_EQ(TabImagePath(1), ResPath::GetFTabbar("guild_tab_1_select")) << tab;
    EXPECT_EQ(TabImagePath(3), ResPath::GetFTabbar("guild_tab_3_normal")) << tab;
    const std::vector<std::string> sent = Requests();
    // Looks for the refused tabs' own requests instead of expecting silence, since an opening may
    // send others, such as the events request seen in the reopening test.
    for (const char* refused : {"detail", "members", "boss:5,0"})
      EXPECT_EQ(std::count(sent.begin(), sent.end(), refused), 0) << tab << " sent " << refused;
    view().Close();
    RunFrames(2);
  }
  EXPECT_TRUE(view().JudgeIsCanOpenGuildView(0)) << "index 0 is guarded too";
}

TEST_F(GuildViewTest, EachTabsShowStepSendsItsRequestOrRedrawsLocally) {
  Join();
  // The opening sends requests and logs page calls of its own. Both are drained here so that the
  // first case sees only the effect of its own tab change.
  Open(TabIndex::guild_info);
  Requests();
  TakeCalls();
  using namespace TabIndex;
  struct Case {
    int tab;
    std::vector<std::string> requests;
    std::vector<std::string> redraws;
  };
  // Each case starts from a different tab: the window begins on guild_info, which returns only
  // after guild_shop. Tabs absent from the strip are included, as ChangeToIndex still shows them;
  // guild_activity works here at level 30.
  const Case cases[] = {
      {guild_member, {"members"}, {}},
      {guild_build, {}, {"OnFlushBuildView"}},
      {guild_list, {}, {"OnFlushListView"}},
      {guild_storage, {}, {"OnFlushStorageView"}},
      {guild_activity, {"boss:5,0"}, {}},
      {guild_events, {"events:1"}, {}},
      {guild_rob_red_envelope, {"envelope"}, {}},
      {guild_join_req_list, {"join_reqs"}, {}},
      {guild_add_member, {}, {"OnFlushAddMemberView"}},
      {guild_array, {"array:1"}, {}},
      {guild_shop, {}, {"FlushShop"}},
      {guild_info, {"detail"}, {}},
      {guild_join_list, {}, {"OnFlushJoinListView"}},
      {guild_create, {}, {}},
  };
  for (const Case& c : cases) {
    Show(c.tab);
    EXPECT_EQ(view().GetShowIndex(), c.tab);
    EXPECT_EQ(Requests(), c.requests) << "tab " << c.tab;
    std::vector<std::string> redraws;
    // Building a page also logs its Init call, so just the flush entries and FlushShop are kept
    // for the comparison.
    for (const std::string& call : TakeCalls())
      if (call.rfind("OnFlush", 0) == 0 || call == "FlushShop") redraws.push_back(call);
    EXPECT_EQ(redraws, c.redraws) << "tab " << c.tab;
    EXPECT_EQ(TabImagePath(c.tab), ResPath::GetFTabbar("guild_tab_" + std::to_string(c.tab) + "_select"));
  }
  // The events tab keeps the page it is on.
  view().event_select_index = 3;
  Show(guild_events);
  EXPECT_EQ(Requests(), std::vector<std::string>{"events:3"});
}

TEST_F(GuildViewTest, APendingViewParameterIsConsumedOnlyWithAGuild) {
  // On the info tab the parameter is a button index: "3" must end in OnClickBtn(3). With no guild
  // the guard shows the join list instead, and the parameter has to survive for a later opening.
  view().SetViewParam(ViewValue("3"));
  Open(TabIndex::guild_info);
  EXPECT_EQ(view().view_param.AsString(), "3") << "refused tab: nothing consumed";
  EXPECT_EQ(std::count(view().calls.begin(), view().calls.end(), "OnClickBtn:3"), 0);
  view().Close();
  RunFrames(2);

  Join();
  Open(TabIndex::guild_info);
  // The log is never drained in this test, so a count of 1 covers both openings: the parameter
  // kept from the refused one is used once, then reset to an empty string.
  EXPECT_EQ(std::count(view().calls.begin(), view().calls.end(), "OnClickBtn:3"), 1);
  EXPECT_EQ(view().view_param.AsString(), "");

  SetLevel(kBossLevel);
  // On the activity tab the parameter selects a sub-tab instead, so the integer 2 moves the page's
  // own bar to index 2.
  view().SetViewParam(ViewValue(int64_t{2}));
  Show(TabIndex::guild_activity);
  EXPECT_EQ(view().activity_tabbar->GetCurSelectIndex(), 2);
  EXPECT_EQ(view().view_param.AsString(), "");
}

TEST_F(GuildViewTest, HiddenTabsOpenWhenNamedAndAReopenShowsTheMembershipsDefault) {
  Join();
  using namespace TabIndex;
  for (int tab : {guild_storage, guild_build, guild_rob_red_envelope, guild_add_member, guild_array}) {
    Open(tab);
    EXPECT_EQ(view().GetShowIndex(), tab);
    view().Close();
    RunFrames(2);
  }
  Open();
  // The last tab shown was guild_array, yet an opening without a tab goes to the membership's
  // default, not back to where the window was closed.
  EXPECT_EQ(view().GetShowIndex(), guild_info);
  Requests();
  // Reopened within the 5 s before the release: the show step (request and guard) runs again.
  view().Close();
  RunFrames(2);
  Open(guild_member);
  // "members" comes from the member tab's show step, while "events:1" accompanies the opening
  // itself; a plain switch to the member tab sends just the first.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"members", "events:1"}));
  view().Close();
  SetGuild(0);
  view().SetTabVisible();
  RunFrames(2);
  Open(guild_member);
  EXPECT_EQ(view().GetShowIndex(), guild_join_list) << "left the guild while closed: the guard runs";
  view().Close();
  RunFrames(2);
  Open();
  EXPECT_EQ(view().GetShowIndex(), guild_join_list);
}

TEST_F(GuildViewTest, TheDotsFollowTheModelOnOpeningFlushesAndTheJoinRequestCall) {
  view().FlushTabRemind();  // no strip yet: nothing
  Join();
  SetLevel(kBossLevel);
  // Two separate sources for two dots: an activity with status OPEN lights the activity tab, and a
  // non-empty request list lights the join request tab.
  guild().SetGuildActivityData({GuildActivityItem{GUILD_ACTIVITY_TYPE::enGuildDefenseAct, GUILD_ACTIVITY_STATUS::OPEN}});
  guild().SetJoinReqList({GuildJoinReqItem{}});
  Open();
  ScrollTabbar* bar = view().GetTabbar();
  EXPECT_TRUE(bar->GetRemindByIndex(TabIndex::guild_join_req_list)) << "set on the first load";
  // The first opening runs before the strip exists: the other dots come with the first flush.
  view().Flush(TabIndex::guild_info, "all");
  RunFrames(2);
  EXPECT_TRUE(bar->GetRemindByIndex(TabIndex::guild_activity));
  guild().SetJoinReqList({});
  // A direct call redraws the dots at once, with no frame needed, whereas Flush below is given
  // frames to be delivered.
  view().FlushTabRemind();
  EXPECT_FALSE(bar->GetRemindByIndex(TabIndex::guild_join_req_list));
  guild().SetGuildActivityData({});
  view().Flush(TabIndex::guild_info, "all");
  RunFrames(2);
  EXPECT_FALSE(bar->GetRemindByIndex(TabIndex::guild_activity)) << "every flush redraws the dots";
  // A reopening with the strip built draws them at once.
  view().Close();
  RunFrames(2);
  guild().SetGuildActivityData({GuildActivityItem{GUILD_ACTIVITY_TYPE::enGuildDefenseAct, GUILD_ACTIVITY_STATUS::OPEN}});
  // Opened on the view and not through the helper, so no frame runs before the check and a later
  // flush cannot be what drew the dot.
  view().Open();
  EXPECT_TRUE(bar->GetRemindByIndex(TabIndex::guild_activity));
}

TEST_F(GuildViewTest, FlushKeys) {
  Join();
  Open();
  view().Flush(0, "red_envolope_suc");
  RunFrames(2);
  auto* eff = view().play_eff.as<AnimateSprite>();
  ASSERT_NE(eff, nullptr);
  EXPECT_EQ(eff->getPosition(), (Vec2{GuildView::kRedEnvelopeEffX, GuildView::kRedEnvelopeEffY}));
  EXPECT_EQ(eff->GetSheet(), ResPath::GetEffectUiAnimPath(916).path);
  view().Flush(0, "array_upgrade");
  RunFrames(2);
  // The same pointer must come back: the second effect moves the existing sprite and swaps its
  // sheet instead of adding another one.
  EXPECT_EQ(view().play_eff.as<AnimateSprite>(), eff) << "one sprite";
  EXPECT_EQ(eff->getPosition(), (Vec2{GuildView::kArrayUpgradeEffX, GuildView::kArrayUpgradeEffY}));
  EXPECT_EQ(eff->GetSheet(), ResPath::GetEffectUiAnimPath(902).path);

  SetLevel(kBossLevel);
  view().SetTabVisible();
  // The activity page has to be shown first, because activity_tabbar is created when that page is
  // built.
  Show(TabIndex::guild_activity);
  TakeCalls();
  // The order of the rows matters. "2" is read as a number and selects 2; "x" is not a number, so
  // the selection stays at the 2 left by the row before; the integer 3 then selects 3.
  for (const auto& [value, expect] : std::vector<std::pair<ViewValue, int>>{
           {ViewValue::List({"2"}), 2}, {ViewValue::List({"x"}), 2}, {ViewValue::List({int64_t{3}}), 3}}) {
    view().Flush(TabIndex::guild_activity, "param", value);
    RunFrames(2);
    EXPECT_EQ(view().activity_tabbar->GetCurSelectIndex(), expect);
  }

  // A contribution change waits on the info, build and depot tabs.
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 500);
  // Read before any frame runs, while the flushes are still queued in flush_param_t under the tab
  // and then the key "all".
  for (int tab : {TabIndex::guild_info, TabIndex::guild_build, TabIndex::guild_storage})
    EXPECT_TRUE(view().flush_param_t.count(tab) && view().flush_param_t.at(tab).count("all")) << tab;
  // An unknown key does nothing.
  view().Flush(0, "no_such_key");
  RunFrames(2);
}

TEST_F(GuildViewTest, ABagChangeWithoutAGridIndexFlushesUnder999) {
  Join();
  Open();
  view().deliveries.clear();
  // The first change has no grid index and carries series 77, so it must arrive under 999; the
  // second has index 4 and series 78 and arrives under 4.
  ItemData::Instance->NoticeItemChange(1, 501, std::nullopt, int64_t{77});
  ItemData::Instance->NoticeItemChange(2, 502, 4, int64_t{78});
  RunFrames(3);
  std::vector<int64_t> keys;
  for (const XuiFlushParam& p : view().deliveries) {
    auto it = p.find("baglist_change");
    // Both changes may arrive in one delivery or in two, so every delivery is searched for both
    // keys and those without bag changes are skipped.
    if (it == p.end()) continue;
    for (int64_t k : {int64_t{999}, int64_t{4}})
      if (!it->second[k].IsNil()) {
        keys.push_back(k);
        EXPECT_EQ(it->second[k]["series"].AsInt(), k == 999 ? 77 : 78);
      }
  }
  // Sorting leaves the arrival order out of the comparison, while the exact match still fails on a
  // missing or repeated key.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<int64_t>{4, 999}));
}

TEST_F(GuildViewTest, CheckBoxesToggleTheirTicksAndFlushTheirTabs) {
  Join();
  Open();
  Node* parent = view().GetWidget("layout_online_check");
  if (!parent) parent = view().GetRootNode();
  auto box = XUI::CreateLayout(0, 0, 40, 40);
  Node* holder = parent->addChild(std::move(box));
  view().CreateCheckBox("show_online_member", holder);
  view().CreateCheckBox("show_exchange", holder);
  // A new box starts unticked, so the first click sets it and the second clears it; the stored
  // status and the tick's visibility must change together.
  for (bool expect : {true, false}) {
    view().OnClickSelectBoxHandler("show_online_member");
    const auto& entry = view().GetCheckBoxList().at("show_online_member");
    EXPECT_EQ(entry.status, expect);
    EXPECT_EQ(entry.node->isVisible(), expect);
  }
  view().OnClickSelectBoxHandler("show_exchange");
  // No frame has run since the clicks, so the flushes are still waiting: show_online_member queues
  // the member tab and show_exchange the storage tab.
  EXPECT_TRUE(view().flush_param_t.count(TabIndex::guild_member));
  EXPECT_TRUE(view().flush_param_t.count(TabIndex::guild_storage));
  view().OnClickSelectBoxHandler("no_box");  // nothing
  view().Close();
  // Six seconds pass the five-second delay after closing, so the window is released and its check
  // box list emptied before the last click.
  Advance(6);
  view().OnClickSelectBoxHandler("show_online_member");  // after the release: nothing
  EXPECT_TRUE(view().GetCheckBoxList().empty());
}

TEST_F(GuildViewTest, TheBenefitTipsShowForTheirKeysWhileTouched) {
  Open();
  Node* panel = view().GetBenefitTipPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isVisible());
  view().OnBtnTouch(2, nullptr, TouchEventType::BEGAN);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(dynamic_cast<ImageView*>(view().GetWidget("img_benefit_icon"))->getTexturePath(), ResPath::GetGuild("icon_2"));
  EXPECT_EQ(dynamic_cast<ImageView*>(view().GetWidget("img_benefit_word"))->getTexturePath(), ResPath::GetGuild("word_2"));
  view().OnBtnTouch(2, nullptr, TouchEventType::MOVED);
  EXPECT_TRUE(panel->isVisible());
  view().OnBtnTouch(2, nullptr, TouchEventType::CANCELED);
  EXPECT_FALSE(panel->isVisible());
  // The cancel just before left the panel hidden, so it staying hidden shows that this touch did
  // not open it.
  view().OnBtnTouch(4, nullptr, TouchEventType::BEGAN);
  EXPECT_FALSE(panel->isVisible()) << "key 4 has no benefit row";
}

TEST_F(GuildViewTest, TheChatLinkEntersTheGuildDungeonOnlyWithTheActivityTabBuilt) {
  int entered = 0;
  // The handler is a replaceable callable, so a counter stands in for it and the test never enters
  // the dungeon.
  view().OnClickIntoGuildFuBen = [&entered] { ++entered; };
  const std::string first_link = Language::Instance->TextAt({"LinkOpenViewType", 1});
  RichTextUtil::openViewType = first_link;
  Join();
  SetLevel(kBossLevel);
  // The first opening lands on guild_info with the activity page never built: the marker is used
  // up although nobody enters.
  Open();
  EXPECT_EQ(entered, 0);
  EXPECT_TRUE(RichTextUtil::openViewType.empty());
  // Showing the tab builds its page, and reopening within the five seconds keeps it built, so the
  // same marker now reaches the handler.
  Show(TabIndex::guild_activity);
  view().Close();
  RunFrames(2);
  RichTextUtil::openViewType = first_link;
  Open();
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(RichTextUtil::openViewType.empty());
}

TEST_F(GuildViewTest, TheReleaseRunsEveryPageReleaseInOrderAndUnregisters) {
  const size_t before = ItemData::Instance->DataChangeCallbackCount();
  Join();
  Open();
  EXPECT_EQ(ItemData::Instance->DataChangeCallbackCount(), before + 1);
  view().Close();
  // Drops the entries from building and showing the pages, so the list below holds the releases
  // alone, compared in exact order.
  TakeCalls();
  Advance(6);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"DeleteInfoView", "DeleteMemberView", "DeleteBuildView",
                                                   "DeleteListView", "DeleteStorageView", "DeleteActivityView",
                                                   "DeleteEventsView", "DeleteRobRedEnvelopeView",
                                                   "DeleteJoinReqListView", "DeleteAddMemberView",
                                                   "DeleteJoinListView", "DeletetArrayView", "ReleaseShop"}));
  EXPECT_EQ(view().GetTabbar(), nullptr);
  EXPECT_EQ(ItemData::Instance->DataChangeCallbackCount(), before);
  view().deliveries.clear();
  // While the window was built this change queued flushes for three tabs; after the release it
  // must queue none.
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 900);
  EXPECT_TRUE(view().flush_param_t.empty()) << "the attribute callback is gone";

  Open();
  ASSERT_NE(view().GetTabbar(), nullptr);
  EXPECT_EQ(view().VisibleTabs().size(), 6u);
  EXPECT_EQ(ItemData::Instance->DataChangeCallbackCount(), before + 1);
  // The first build's entry was discarded before the release, so a count of 1 means the page was
  // built again.
  EXPECT_EQ(std::count(view().calls.begin(), view().calls.end(), "InitInfoView"), 1) << "rebuilt";
}

}  // namespace
