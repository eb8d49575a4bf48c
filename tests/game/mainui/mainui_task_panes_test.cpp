// The tracker's party list, its shortcut column with the gift offer's countdown, and the
// other-task guide panes.
#include <gtest/gtest.h>

#include "config/tables/item_tables.h"
#include "game/bag/item_data.h"
#include "game/fuben/task_guide_render.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_team_item_render.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/charge_msg.h"
#include "protocol/task_msg.h"
#include "runtime/count_down.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "support/scoped_table.h"
#include "task_host.h"

namespace {

// Party rows are driven from the server side: Party() injects a team message as if it had arrived,
// and Rows() reads back the data the list view was given, so the order is checked without looking
// at the drawn cells.
class TaskParty : public TaskHost {
 protected:
  // The party rows as "type" or "role:name", in list order.
  std::vector<std::string> Rows() {
    // A "role" row carries the member's name after a colon, while a shortcut row such as "create"
    // or "invite" is reported by its type alone.
    std::vector<std::string> out;
    ListView& l = *panel().GetTeamListView();
    for (const ViewValue& v : l.GetDataList()) {
      const TeamRowData* r = v.AsObject<TeamRowData>();
      out.push_back(r->reander_type == "role" ? "role:" + r->info.name : r->reander_type);
    }
    return out;
  }
  // Member ids are handed out from 1 in the order of the names, so leader is the 1-based place of
  // a name: Party(2, {"甲", "乙", "丙"}) makes 乙 the leader. An empty list sends team id 0, which
  // stands for having no party.
  void Party(int64_t leader, std::vector<std::string> names) {
    SCTeamInfo msg;
    msg.team_id = names.empty() ? 0 : 1;
    msg.leader_id = leader;
    int64_t id = 0;
    for (auto& n : names) msg.members.push_back({++id, n, 1, 1, 0});
    Inject(msg);
  }
};

// Without a party the list offers only the two shortcuts. With three members the leader moves to
// the front, the others keep their order and "invite" follows them; with five members there is no
// "invite" row.
TEST_F(TaskParty, RowsLeaderFirstWithTheShortcuts) {
  BuildHud();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"near_team", "create"}));
  Party(2, {"甲", "乙", "丙"});  // the leader is not first in the model
  EXPECT_EQ(Rows(), (std::vector<std::string>{"role:乙", "role:甲", "role:丙", "invite"}));
  Party(1, {"甲", "乙", "丙", "丁", "戊"});
  EXPECT_EQ(Rows(), (std::vector<std::string>{"role:甲", "role:乙", "role:丙", "role:丁", "role:戊"}));
  // GetItemAt counts from 1, so item 1 is the leader's row here and the only one of the two that
  // shows the captain mark.
  auto* first = dynamic_cast<MainuiTeamItemReander*>(panel().GetTeamListView()->GetItemAt(1));
  auto* second = dynamic_cast<MainuiTeamItemReander*>(panel().GetTeamListView()->GetItemAt(2));
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->captain()->isVisible());
  EXPECT_FALSE(second->captain()->isVisible());
  EXPECT_EQ(first->name_label()->getString(), "甲");
}

// The first click only switches the tracker to the party half; a click while that half already
// shows opens the team window on tab 1.
TEST_F(TaskParty, TwoTeamClicksShowTheListThenOpenTheWindow) {
  HudTestWindow* team = AddWindow(ViewName::Team);
  BuildHud();
  panel().OnClickTeam();
  EXPECT_TRUE(panel().IsTeamListVisible());
  EXPECT_FALSE(panel().IsTaskListVisible());
  EXPECT_EQ(panel().GetShowingType(), MainuiTask::RIGHT);
  // The frames run before the negative check so that a window opened by the first click would have
  // had time to appear.
  RunFrames(2);
  EXPECT_FALSE(team->IsOpen());
  panel().OnClickTeam();
  RunFrames(2);
  ASSERT_TRUE(team->IsOpen());
  EXPECT_EQ(team->opened_tabs.back(), 1);  // team_info
  // A "create" row sends the request.
  sink().ClearSent();
  // With no party the rows are "near_team" and "create" again, so item 2 below is the create row.
  Party(0, {});
  TapNode(panel().GetTeamListView()->GetItemAt(2)->GetView());
  EXPECT_EQ(sink().SentCount(msg_type::CSCreateTeamReq), 1u);
}

// Follows one offer through its life: it arrives, runs out after three seconds, sends a single
// refresh request, and is shown again only by expanding the tracker.
TEST_F(TaskParty, GiftOfferCountdown) {
  // The server clock is set first because the offer's expiry below is computed from it.
  TimeService::Instance->SyncServerTime(1'700'000'000);
  BuildHud();
  MainUiIcon* icon = panel().GetGiftIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->IsVisible());
  // The offer arrives while the tracker is collapsed: open and unexpired, it shows.
  panel().OnClickArrawLeft();
  SCHeavenGoodGiftInfo info;
  info.flag = 1;
  // Expires three seconds from now, so the Advance(4) further down surely passes the end.
  info.expireTime = static_cast<int64_t>(TimeCtrl::GetServerMiniTime()) + 3;
  info.giftSub = 4;
  info.giftGear = 5;
  Inject(info);
  EXPECT_TRUE(icon->IsVisible());
  // Expanding shows it whenever it is open; the column places it at its first place.
  panel().OnClickArrawRight();
  EXPECT_TRUE(icon->IsVisible());
  EXPECT_EQ(icon->GetPosition(), (Vec2{310, 140}));
  // Clears what was sent so far, so the count of one below covers just the request made when the
  // countdown ends.
  sink().ClearSent();
  Advance(4);
  EXPECT_FALSE(icon->IsVisible());
  EXPECT_EQ(icon->GetBottomText()->getString(), "00:00:00");
  EXPECT_EQ(sink().SentCount(msg_type::CSRefreshHeavenGoodGift), 1u);
  auto req = sink().SentLast<CSRefreshHeavenGoodGift>();
  // The request names the offer that ran out, with the same sub and gear values the server sent.
  EXPECT_EQ(req->giftSub, 4);
  EXPECT_EQ(req->giftGear, 5);
  // Expanding again shows it while it is open, even run out; the next state change hides it.
  panel().OnClickArrawLeft();
  panel().OnClickArrawRight();
  EXPECT_TRUE(icon->IsVisible());
  panel().SetHeavenGoodGift();
  EXPECT_FALSE(icon->IsVisible());
  // More time after the end must not send a second request, even though the icon was shown and
  // hidden again meanwhile.
  Advance(2);
  EXPECT_EQ(sink().SentCount(msg_type::CSRefreshHeavenGoodGift), 1u);
}

// ---- guide panes ----

ViewValue Record(const char* name, ViewValue render_data = ViewValue::EmptyTable(), const char* render = nullptr) {
  // One slot's record. guide_name is what GetTaskGuideName reports for the slot afterwards. The
  // render key is left out when no name is given, and the slot then gets its default pane kind.
  ViewValue r = ViewValue::Map({{"guide_name", name}, {"btn_path", "tab_fb"}, {"render_data", render_data}});
  if (render) r.Set(std::string("render"), render);
  return r;
}

// One text line of a pane. Without a timer the key is absent and the line is plain text; with one,
// the "%s" in the content is replaced by the remaining time as hh:mm:ss.
ViewValue Line(int line, std::string content, std::optional<double> timer = std::nullopt) {
  ViewValue l = ViewValue::Map({{"line", line}, {"content", std::move(content)}});
  if (timer) l.Set(std::string("timer"), *timer);
  return l;
}

// Joins the text of the rich text's elements, so markup is gone: "{wordcolor;ff0000;红}" reads as
// "红". A null node or another node type gives an empty string, because the cast then yields null.
std::string Text(const Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<const RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

// Pane tests feed the main window the way game code does, by flushing a value under a slot key,
// and then look at the pane the tracker built for that slot.
class TaskPanes : public TaskHost {
 protected:
  void SetUp() override { BuildHud(); }
  // The two frames let the flush reach the panel before the test looks at it. A test that wants
  // several keys handled together must call FlushView itself and run the frames afterwards.
  void Flush(const std::string& key, const ViewValue& v) {
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, key, v);
    RunFrames(2);
  }
  // Null for an empty slot or for content that is not a guide pane. Ask again after a flush that
  // changes the render kind, since the earlier pane is replaced then.
  BaseTaskGuideRender* Pane(const char* slot) { return dynamic_cast<BaseTaskGuideRender*>(panel().GetGuideContent(slot)); }
  bool Shown(const char* slot) {
    BaseRender* p = panel().GetGuideContent(slot);
    return p && p->GetView() && p->GetView()->isVisible();
  }
};

// The three slots start out named "task", "team" and "null", and an unknown slot name gives an
// empty string. The steps build on each other: each one starts from the slots and the shown half
// the previous one left.
TEST_F(TaskPanes, SlotsNamesAndTheShownHalf) {
  const std::string L = OTHER_TASK_GUIDE::LEFT, R = OTHER_TASK_GUIDE::RIGHT, B = OTHER_TASK_GUIDE::BOTTOM;
  EXPECT_EQ(panel().GetTaskGuideName(L), "task");
  EXPECT_EQ(panel().GetTaskGuideName(R), "team");
  EXPECT_EQ(panel().GetTaskGuideName(B), "null");
  EXPECT_EQ(panel().GetTaskGuideName(""), "");
  // "null" fills the right slot: a tab button and an empty pane; the task half stays.
  Flush(R, ViewValue::Map({{"data", Record("null")}}));
  EXPECT_EQ(panel().GetTaskGuideName(R), "null");
  ASSERT_NE(panel().GetRightTab(), nullptr);
  EXPECT_TRUE(panel().GetRightTab()->isVisible());
  EXPECT_FALSE(Shown(R.c_str()));
  EXPECT_TRUE(panel().IsTaskListVisible());
  // Its tab shows it.
  panel().OnClickRight();
  EXPECT_TRUE(Shown(R.c_str()));
  EXPECT_FALSE(panel().IsTaskListVisible());
  // Clearing while the right half shows leaves both lists hidden.
  Flush("clear_task_other_data", ViewValue());
  EXPECT_EQ(panel().GetTaskGuideName(R), "team");
  EXPECT_FALSE(panel().IsTaskListVisible());
  EXPECT_FALSE(panel().IsTeamListVisible());
  // Clearing did not choose a half by itself, so it takes a click on the task tab to bring the
  // task list back.
  panel().OnClickTask();
  EXPECT_TRUE(panel().IsTaskListVisible());
  // Filling the left slot switches at once and hides the task tab; clearing it shows the list.
  Flush(L, ViewValue::Map({{"data", Record("fb_strength")}}));
  EXPECT_TRUE(Shown(L.c_str()));
  EXPECT_FALSE(panel().GetTaskTab()->isVisible());
  EXPECT_FALSE(panel().IsTaskListVisible());
  // A filled left slot also resizes the panel to the pane's default size; clearing it further down
  // restores the tracker's own size.
  EXPECT_EQ(panel().panel()->getContentSize(), BaseTaskGuideRender::kDefaultSize);
  Flush(L, ViewValue::Map({{"other", 1}}));  // the key without data clears the slot
  EXPECT_EQ(panel().GetGuideContent(L), nullptr);
  EXPECT_TRUE(panel().GetTaskTab()->isVisible());
  EXPECT_TRUE(panel().IsTaskListVisible());
  EXPECT_EQ(panel().panel()->getContentSize(), MainuiTask::kSize);
  // Both keys in one flush: only the clearing.
  Flush(R, ViewValue::Map({{"data", Record("act_ju_mo")}}));
  // Sent directly, with no frames in between, so this key and the clearing key wait in the same
  // flush. The right slot was filled first so that the clearing has something to remove.
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "task_other_data",
                                   ViewValue::Map({{"data", ViewValue::Map({{L, Record("fb_tafang")}})}}));
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "clear_task_other_data");
  RunFrames(2);
  EXPECT_EQ(panel().GetTaskGuideName(L), "task");
  EXPECT_EQ(panel().GetTaskGuideName(R), "team");
  // "task_other_data" without data changes nothing; with data it sets the named slots only.
  Flush(R, ViewValue::Map({{"data", Record("act_ju_mo")}}));
  Flush("task_other_data", ViewValue::Map({{"x", 1}}));
  EXPECT_EQ(panel().GetTaskGuideName(R), "act_ju_mo");
  // The right slot is not named here and keeps its pane, and "bogus" is no slot key, so it has no
  // effect.
  Flush("task_other_data", ViewValue::Map({{"data", ViewValue::Map({{B, Record("fb_tafang")}, {"bogus", Record("x")}})}}));
  EXPECT_EQ(panel().GetTaskGuideName(R), "act_ju_mo");
  EXPECT_EQ(panel().GetTaskGuideName(B), "fb_tafang");
  ASSERT_NE(Pane(B.c_str()), nullptr);
  EXPECT_STREQ(Pane(B.c_str())->KindName(), "TaskBottomRender");
  // The event changes the shown half.
  GlobalEventSystem::Fire(MainUIEventType::TASK_SHOW_TYPE_CHANGE, static_cast<int>(MainuiTask::RIGHT));
  EXPECT_TRUE(Shown(R.c_str()));
}

// Takes one slot through line texts, countdowns and changes of render kind, checking when the pane
// object is kept and when it is replaced.
TEST_F(TaskPanes, RenderKindsContentAndCountdowns) {
  const char* R = OTHER_TASK_GUIDE::RIGHT;
  ViewValue texts = ViewValue::List({Line(1, "剩余%s", 5.0), Line(8, "越界"), Line(2, "{wordcolor;ff0000;红}")});
  Flush(R, ViewValue::Map({{"data", Record("fb_strength", ViewValue::Map({{"texts", texts}}))}}));
  BaseTaskGuideRender* pane = Pane(R);
  ASSERT_NE(pane, nullptr);
  EXPECT_STREQ(pane->KindName(), "BaseTaskGuideRender");
  EXPECT_EQ(Text(pane->GetLine(1)), "剩余00:00:05");
  EXPECT_EQ(Text(pane->GetLine(2)), "红");
  EXPECT_EQ(pane->GetLine(8), nullptr);
  EXPECT_TRUE(LogHas("line 8 outside 1-7"));
  // The countdown's key is built from the line number and the slot, so the same line in two slots
  // does not share a countdown.
  const std::string key = std::string("other_task_countdown_1") + R;
  EXPECT_TRUE(CountDownManager::Instance->HasCountDown(key));
  // Slightly more than two one-second ticks: 5 - 2 leaves 00:00:03.
  Advance(2.05);
  EXPECT_EQ(Text(pane->GetLine(1)), "剩余00:00:03");
  // The same kind keeps the pane and restarts its countdown from the new data; line 2 hides.
  int done = 0;
  ViewValue again = Line(1, "还有%s", 2.0);
  // The callback counts its runs, to show that the end of the countdown calls it exactly once.
  again.Set(std::string("complete_func"), ViewValue::Object(GuidePaneFn([&done] { ++done; })));
  Flush(R, ViewValue::Map({{"data", Record("fb_strength", ViewValue::Map({{"texts", ViewValue::List({again})}}))}}));
  EXPECT_EQ(Pane(R), pane);
  EXPECT_EQ(Text(pane->GetLine(1)), "还有00:00:02");
  EXPECT_FALSE(pane->GetLine(2)->isVisible());
  Advance(2.5);
  EXPECT_EQ(Text(pane->GetLine(1)), "还有00:00:00");
  EXPECT_EQ(done, 1);
  // An absolute server time.
  TimeService::Instance->SyncServerTime(1'700'000'000);
  // A timer this large is read as a point in server time, not a duration: 1'700'000'060 -
  // 1'700'000'000 is 60 seconds, shown as 00:01:00.
  Flush(R, ViewValue::Map({{"data", Record("fb_strength", ViewValue::Map({{"texts", ViewValue::List({Line(1, "%s", 1'700'000'060.0)})}}))}}));
  EXPECT_EQ(Text(pane->GetLine(1)), "00:01:00");
  // Another kind replaces the pane; a name that is no pane render is logged and the default used.
  Flush(R, ViewValue::Map({{"data", Record("act_wlzb", ViewValue::EmptyTable(), "ActWLZBRender")}}));
  // The pane is fetched anew from here on, as the pointer held above belongs to the replaced pane.
  ASSERT_NE(Pane(R), nullptr);
  EXPECT_STREQ(Pane(R)->KindName(), "ActWLZBRender");
  EXPECT_FALSE(CountDownManager::Instance->HasCountDown(key));  // the old pane's countdown went with it
  Flush(R, ViewValue::Map({{"data", Record("act_x", ViewValue::EmptyTable(), "NoSuchRender")}}));
  EXPECT_STREQ(Pane(R)->KindName(), "BaseTaskGuideRender");
  EXPECT_TRUE(LogHas("render NoSuchRender is not a pane render"));
}

// A button entry without an event is logged and gets no node, and it does not keep its neighbour
// from being made.
TEST_F(TaskPanes, ButtonsNeedAnEvent) {
  const char* L = OTHER_TASK_GUIDE::LEFT;
  int clicks = 0;
  ViewValue btns = ViewValue::Map({{"leave", ViewValue::Map({{"title", "离开"},
                                                             {"event", ViewValue::Object(GuideButtonFn([&](Node*) { ++clicks; }))}})},
                                   {"broken", ViewValue::Map({{"title", "坏"}})}});
  Flush(L, ViewValue::Map({{"data", Record("fb_tafang", ViewValue::Map({{"btns", btns}}))}}));
  BaseTaskGuideRender* pane = Pane(L);
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(pane->GetButton("leave"), nullptr);
  EXPECT_EQ(pane->GetButton("broken"), nullptr);
  EXPECT_TRUE(LogHas("button broken without event"));
  TapNode(pane->GetButton("leave"));
  EXPECT_EQ(clicks, 1);
}

// A timer may be a number of seconds or a server time, and both forms must show and count the
// same; a timer of zero is over from the start.
TEST_F(TaskPanes, TimedLinesCountFromTheirTimerWhateverItsForm) {
  const char* R = OTHER_TASK_GUIDE::RIGHT;
  TimeService::Instance->SyncServerTime(1'700'000'000);
  int done = 0;
  ViewValue zero = Line(3, "零%s", 0.0);
  zero.Set(std::string("complete_func"), ViewValue::Object(GuidePaneFn([&done] { ++done; })));
  ViewValue texts = ViewValue::List({Line(1, "甲%s", 30.0), Line(2, "乙%s", TimeCtrl::GetServerTime() + 30), zero});
  Flush(R, ViewValue::Map({{"data", Record("fb_strength", ViewValue::Map({{"texts", texts}}))}}));
  BaseTaskGuideRender* pane = Pane(R);
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(Text(pane->GetLine(1)), "甲00:00:30");
  EXPECT_EQ(Text(pane->GetLine(2)), "乙00:00:30");
  EXPECT_EQ(Text(pane->GetLine(3)), "零00:00:00");
  EXPECT_EQ(done, 1) << "a line already over completes at once";
  Advance(10.3);  // ten 1 s ticks (each waits for its frame)
  EXPECT_EQ(Text(pane->GetLine(1)), "甲00:00:20");
  EXPECT_EQ(Text(pane->GetLine(2)), "乙00:00:20");
  // Line n is centred (n - 0.5) lines above the bottom at x 10.
  EXPECT_FLOAT_EQ(pane->GetLine(1)->getPositionY(), 8.5f);
  EXPECT_FLOAT_EQ(pane->GetLine(2)->getPositionY(), 25.5f);
  EXPECT_FLOAT_EQ(pane->GetLine(1)->getPositionX(), 10);
  // A flush without line 1: hidden, and its countdown ends at its next tick without completing.
  int done1 = 0;
  ViewValue one = Line(1, "甲%s", 2.0);
  one.Set(std::string("complete_func"), ViewValue::Object(GuidePaneFn([&done1] { ++done1; })));
  Flush(R, ViewValue::Map({{"data", Record("fb_strength", ViewValue::Map({{"texts", ViewValue::List({one})}}))}}));
  Flush(R, ViewValue::Map({{"data", Record("fb_strength", ViewValue::Map({{"texts", ViewValue::List({Line(2, "乙")})}}))}}));
  EXPECT_FALSE(pane->GetLine(1)->isVisible());
  const std::string key = std::string("other_task_countdown_1") + R;
  // Just past the next one-second tick, where the countdown of the hidden line is removed.
  Advance(1.05);
  EXPECT_FALSE(CountDownManager::Instance->HasCountDown(key));
  // Now 3.05 seconds have passed, beyond the two the timer had, and the callback still has not
  // run.
  Advance(2);
  EXPECT_EQ(done1, 0);
}

// Title, place, event and effect are taken when a button is first made. Later data for the same
// key only decides whether it shows.
TEST_F(TaskPanes, AButtonIsMadeFromItsFirstEntry) {
  const char* B = OTHER_TASK_GUIDE::BOTTOM;
  UiInstanceMgr overlays;
  std::vector<std::string> clicks;
  // The callback keeps the title as a pointer, which stays valid because the callers pass string
  // literals; the clicks list is held by reference and has to outlive the button.
  auto button = [&](const char* title, double x, bool effect) {
    ViewValue b = ViewValue::Map({{"title", title}, {"x", x},
                                  {"event", ViewValue::Object(GuideButtonFn([&clicks, title](Node*) { clicks.push_back(title); }))}});
    // The presence of the key is enough to ask for the effect; its table is empty.
    if (effect) b.Set(std::string("effect"), ViewValue::EmptyTable());
    return ViewValue::Map({{"btns", ViewValue::Map({{"out", b}})}});
  };
  Flush(B, ViewValue::Map({{"data", Record("fb_strength", button("离开", 62, true))}}));
  BaseTaskGuideRender* pane = Pane(B);
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(pane->GetSeparators().empty()) << "the bottom strip has no separators";
  auto* out = dynamic_cast<Button*>(pane->GetButton("out"));
  ASSERT_NE(out, nullptr);
  EXPECT_NE(out->getChildByName("__guide_rect_effect"), nullptr);
  // Differs from the first entry in title, x and effect, and none of the three changes the button.
  Flush(B, ViewValue::Map({{"data", Record("fb_strength", button("再见", 100, false))}}));
  EXPECT_EQ(out->getTitleText(), "离开");
  EXPECT_FLOAT_EQ(out->getPositionX(), 62);
  EXPECT_NE(out->getChildByName("__guide_rect_effect"), nullptr);
  // The tap records "离开", so the event is the first entry's as well, not the one flushed last.
  TapNode(out);
  EXPECT_EQ(clicks, (std::vector<std::string>{"离开"}));
  // Data without the key hides it; with it again it shows.
  Flush(B, ViewValue::Map({{"data", Record("fb_strength", ViewValue::Map({{"btns", ViewValue::EmptyTable()}}))}}));
  EXPECT_FALSE(out->isVisible());
  Flush(B, ViewValue::Map({{"data", Record("fb_strength", button("再见", 100, false))}}));
  EXPECT_TRUE(out->isVisible());
}

// Items are stacked from the top of the pane downwards, each with a scaled cell and a description
// beside it.
TEST_F(TaskPanes, ItemCellsStackDownThePaneWithTheirDescriptions) {
  const char* R = OTHER_TASK_GUIDE::RIGHT;
  ItemConfigRecord token;
  token.id = 1076;
  token.name = "挑战令";
  ScopedTable item_rows(StdItems, ItemRowTable{{1076, token}});
  // Award type 4 maps to item 65507, so the second entry below shows that item although its id is
  // 1076.
  ScopedTable awards(tagAwardItemIdDef, AwardItemTable{{4, 65507}});
  ASSERT_NE(ItemData::Instance->GetItemConfig(1076), nullptr);
  // Without a format the key is left out, and the description falls back to the item's name
  // followed by its count.
  auto item = [](int id, int type, int count, const char* fmt = nullptr) {
    ViewValue v = ViewValue::Map({{"id", id}, {"type", type}, {"count", count}});
    if (fmt) v.Set(std::string("item_desc_format"), fmt);
    return v;
  };
  ViewValue items = ViewValue::List({item(1076, 0, 3), item(1076, 4, 9), item(1076, 0, 1, "本关%s"), item(1076, 0, 2)});
  Flush(R, ViewValue::Map({{"data", Record("fb_strength", ViewValue::Map({{"items", items}}))}}));
  BaseTaskGuideRender* pane = Pane(R);
  ASSERT_NE(pane, nullptr);
  // The separators stand at 17 and 85, that is one and five line heights of 17.
  ASSERT_EQ(pane->GetSeparators().size(), 2u);
  EXPECT_FLOAT_EQ(pane->GetSeparators()[0]->getPositionY(), 17);
  EXPECT_FLOAT_EQ(pane->GetSeparators()[1]->getPositionY(), 85);
  const std::vector<BaseCell*> cells = pane->GetItemCells();
  ASSERT_EQ(cells.size(), 4u);
  // Each item takes two line heights, 34, counted down from 68; nothing stops the fourth from
  // going below the pane's bottom edge at -34.
  const float ys[] = {68, 34, 0, -34};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(cells[k]->GetView()->getPositionY(), ys[k]) << k;
    EXPECT_FLOAT_EQ(cells[k]->GetView()->getPositionX(), 22) << k;
    EXPECT_EQ(cells[k]->GetCellItem().num, 0) << "the cell shows no count";
  }
  // The cell is scaled down so that its drawn size is 22.
  EXPECT_NEAR(cells[0]->GetView()->getScale() * BaseCell::kSize, 22, 0.01);
  EXPECT_EQ(cells[0]->GetCellItem().item_id, 1076);
  EXPECT_EQ(cells[1]->GetCellItem().item_id, 65507) << "a virtual item's type shows that item";
  const std::vector<RichText*> names = pane->GetItemNames();
  ASSERT_EQ(names.size(), 4u);
  const std::string name = "挑战令";
  EXPECT_EQ(Text(names[0]), name + "x3");
  // A custom format gets only the name put in, without the "x1" of the count.
  EXPECT_EQ(Text(names[2]), "本关" + name);
  // Fewer items later: the rest hide, the cells stay made.
  Flush(R, ViewValue::Map({{"data", Record("fb_strength", ViewValue::Map({{"items", ViewValue::List({item(1076, 0, 5)})}}))}}));
  // GetItemCells returns just the cells in use, so it has one entry now. Comparing it with the
  // earlier copy of the list shows that the first cell was reused, not made again.
  ASSERT_EQ(pane->GetItemCells().size(), 1u);
  EXPECT_EQ(pane->GetItemCells()[0], cells[0]);
  EXPECT_EQ(Text(pane->GetItemNames()[0]), name + "x5");
}

}  // namespace
