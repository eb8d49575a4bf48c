// The cart escort on a headless stage: the item popups' host (message sink, shipped layouts and
// texts, window manager, role, bag) with the shipped escort table, the scene's entry with a main
// role, and the escort controller. The server's clock is set through the time service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/server/server_paths.h"
#include "config/server/task_tables.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/escort/escort_ctrl.h"
#include "game/escort/escort_view.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/escort_msg.h"
#include "runtime/time_service.h"

namespace {

constexpr int kToken = 609;  // the shipped normal refresh's token
// Reached through the virtual award table: a reward of type qatExp leads to this id, and this id's
// row in StdItems supplies the name 经验 shown beside the count.
constexpr int kExpItem = 65503;

// Joins the element texts in order and drops their colours. A null node, or one that is not rich
// text, gives an empty string, because the cast then yields null.
std::string PlainText(const Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<const RichText*>(n))
    for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}

// The colour of the element whose text is `text`.
std::optional<Color3B> ColourOf(const Node* n, const std::string& text) {
  // The match is on a whole element, so a number has to stand in an element of its own. No match
  // gives nullopt, which equals no colour and so fails the comparison.
  if (auto* r = dynamic_cast<const RichText*>(n))
    for (const RichElement& e : r->getElements())
      if (e.text == text) return e.color;
  return std::nullopt;
}

// Turns the colour table's type into the one rich elements carry, so that the two can be compared.
Color3B C(C3b c) { return Color3B{c.r, c.g, c.b}; }

// Leaves the end-of-run fields (award index, multiple, robber's name) at their defaults. Tests set
// them on the returned copy when the message should also end a run.
SCEscortTodayRemainCount Count(int remain, int quality) {
  SCEscortTodayRemainCount m;
  m.remain_count = remain;
  m.escortIdx = quality;
  return m;
}

// Gives each test its own scene, main role and controller. Input goes in as server messages or
// taps, frames are run so it takes effect, and results are read from the sink, the window and the
// data.
class Escort : public ItemWindowHost {
 protected:
  Escort() {
    RegisterTaskTables(registry());
    // EXPECT and not ASSERT, because gtest's fatal checks return from the function in a way a
    // constructor does not allow.
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kTaskConfig)).is_loaded_mark());
    ItemRowTable items;
    for (ItemConfigRecord r : {ItemRow(kToken, "镖车刷新令", 2), ItemRow(kExpItem, "经验", 4)}) items[r.id] = r;
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
    AwardItemTable virtuals;
    virtuals[tagAwardType::qatExp] = kExpItem;
    tagAwardItemIdDef = std::make_shared<const AwardItemTable>(std::move(virtuals));
    entry_ = std::make_unique<SceneCtrlEntry>();
    entry_->scene.ChangeScene(1, 0, "新手村");
    MainRoleVo vo;
    vo.obj_id = vo.role_id = 1;
    vo.pos_x = vo.pos_y = 10;
    // The scene takes ownership of the role. The raw pointer kept here is valid only until entry_
    // is reset.
    role_obj_ = static_cast<MainRole*>(entry_->scene.AddObj(std::make_unique<MainRole>(vo)));
    ctrl_ = std::make_unique<EscortCtrl>();
    // 10:00 lies outside the double windows, so a start asks first unless the test moves the
    // clock.
    SetServerClock(10, 0);
  }
  ~Escort() override {
    // The controller goes first, while the scene and the tables still exist. The table pointers
    // outlive the fixture, so they are emptied to keep this test's tables out of the next one.
    ctrl_.reset();
    entry_.reset();
    EscortConfig.reset();
    taskOpenConfig.reset();
    SpecialMainTaskCfg.reset();
  }

  EscortCtrl& ctrl() { return *ctrl_; }
  EscortView& window() { return *ctrl_->GetView(); }
  EscortData& data() { return *ctrl_->data; }
  MainRole& main_role() { return *role_obj_; }
  SceneCtrlEntry& entry() { return *entry_; }

  // The server's wall clock (its own zone) reads hour:minute today.
  void SetServerClock(int hour, int minute) {
    // A fixed day keeps the result independent of the date the test runs on. Hour and minute are
    // added as seconds: 11:30 is 11 * 3600 + 30 * 60 = 41400 after the day's start.
    const double day = TimeService::Instance->ServerDayStart(1'700'000'000);
    TimeService::Instance->SyncServerTime(day + hour * 3600 + minute * 60);
  }
  void Push(const SCEscortTodayRemainCount& m) {
    sink().Inject(m);
    RunFrames(2);
  }
  void OpenWindow() {
    ViewManager::Instance->Open(ViewName::Escort);
    RunFrames(4);
    // A fatal check inside a helper ends only the helper; the calling test goes on.
    ASSERT_TRUE(window().IsOpen());
  }
  void ClickStart() {
    TapNode(window().GetWidget("btn_start_escort"));
    RunFrames(4);
  }
  // Can be null while no question has been asked, which is why StartAlertOpen tests the pointer
  // before IsOpen.
  Alert* StartAlert() { return data().view_pop_alert.get(); }
  bool StartAlertOpen() { return StartAlert() && StartAlert()->IsOpen(); }
  std::vector<int> StartsSent() {
    std::vector<int> out;
    for (const auto& m : sink().Sent<CSStartEscort>()) out.push_back(m.index);
    return out;
  }
  // For tests in which a dialog must have appeared. Those that expect none compare
  // ctrl().GetEndAlert() with null themselves.
  Alert& EndAlert() {
    Alert* a = ctrl().GetEndAlert();
    EXPECT_NE(a, nullptr);
    return *a;
  }
  std::string ButtonText(Alert& a, const char* name) {
    auto* b = dynamic_cast<Button*>(a.GetWidget(name));
    // A missing node, or one that is not a button, gives an empty text, so a comparison with a
    // real caption fails.
    return b ? b->getTitleText() : std::string();
  }
  bool Shown(Alert& a, const char* name) {
    Node* n = a.GetWidget(name);
    return n && n->isVisible();
  }
  std::string T(const char* group, const char* key) { return Language::Instance->TextAt({group, key}); }

 private:
  std::unique_ptr<SceneCtrlEntry> entry_;
  MainRole* role_obj_ = nullptr;
  std::unique_ptr<EscortCtrl> ctrl_;
};

// The device clock is set to 11:45 of the server's day, inside a window. A check that read it
// would also call 11:29, 12:00 and 21:00 double time, so those cases tell the two clocks apart.
TEST_F(Escort, TheDoubleWindowsFollowTheServersClock) {
  struct Case {
    int hour, minute;
    bool at_once;
  };
  // The window 11:30-12:00 holds its start minute and not its end minute.
  const Case cases[] = {{11, 29, false}, {11, 30, true}, {11, 59, true}, {12, 0, false}, {20, 30, true}, {21, 0, false}};
  // The device's own clock says otherwise; it is not asked.
  TimeService::Instance->SetDeviceClock(TimeService::Instance->ServerDayStart(1'700'000'000) + 11 * 3600 + 45 * 60, 8 * 3600);
  OpenWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    SetServerClock(c.hour, c.minute);
    EXPECT_EQ(data().IsDoubleEscortTime(), c.at_once);
    // Without this, the starts of earlier cases would be counted in this one.
    sink().ClearSent();
    ClickStart();
    EXPECT_EQ(StartsSent().size(), c.at_once ? 1u : 0u);
    EXPECT_EQ(StartAlertOpen(), !c.at_once);
    // A question left open at 11:29 would still be found open at 11:30, where none is expected.
    if (StartAlertOpen()) StartAlert()->Close();
    RunFrames(2);
  }
  TimeService::Instance->UseSystemDeviceClock();
}

// The question opens on cart 1 and is confirmed on cart 4. The start must carry the index held at
// confirming, not the one held at asking.
TEST_F(Escort, TheConfirmationSendsTheCartSelectedWhenConfirmedAndCanStopAsking) {
  Push(Count(3, 1));
  OpenWindow();
  ClickStart();
  ASSERT_TRUE(StartAlertOpen());
  // The second question below uses the same Alert object, so this reference serves for both.
  Alert& ask = *StartAlert();
  EXPECT_EQ(ask.GetLableString(), T("Escort", "ConfirmDlgContent"));
  EXPECT_EQ(ButtonText(ask, "btn_alert_ok"), T("Common", "Confirm"));
  EXPECT_EQ(ButtonText(ask, "btn_alert_cancel"), T("Common", "Cancel"));
  EXPECT_TRUE(Shown(ask, "layout_alert_check"));
  // A refresh lands while the question is open.
  Push(Count(3, 4));
  TapNode(ask.GetWidget("btn_alert_ok"));
  RunFrames(4);
  EXPECT_EQ(StartsSent(), std::vector<int>{4});
  EXPECT_TRUE(entry().m_start_escort);

  // Ticked once, later starts of this run go at once.
  sink().ClearSent();
  ClickStart();
  ASSERT_TRUE(StartAlertOpen());
  TapNode(ask.GetWidget("img_check_box"));
  // Cancelling sends no start but keeps the tick, so the next start skips the question although
  // the clock still reads 10:00.
  TapNode(ask.GetWidget("btn_alert_cancel"));
  RunFrames(4);
  EXPECT_TRUE(StartsSent().empty());
  ClickStart();
  EXPECT_FALSE(StartAlertOpen());
  EXPECT_EQ(StartsSent(), std::vector<int>{4});
}

// The selection uses the quality held to 1-5, while the grey rows follow the raw number: a row is
// grey when it lies above it. Quality 9 selects row 5 and greys none; quality 0 selects row 1 and
// greys all five, the selected one included.
TEST_F(Escort, TheRowsTheSelectionAndTheBackgroundFollowTheCartsQuality) {
  struct Case {
    int quality;    // as the server says it
    int selected;   // held to 1-5
    int first_grey; // rows from here on are grey
  };
  const Case cases[] = {{3, 3, 4}, {5, 5, 6}, {9, 5, 6}, {0, 1, 1}};
  OpenWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    ClearLog();
    Push(Count(2, c.quality));
    EXPECT_EQ(window().GetSelectIndex(), c.selected);
    for (int q = 1; q <= 5; ++q) {
      EXPECT_EQ(window().GetWidget("layout_cart_" + std::to_string(q))->isGray(), q >= c.first_grey) << q;
      EXPECT_EQ(window().GetWidget("img_cart_select_" + std::to_string(q))->isVisible(), q == c.selected) << q;
    }
    auto* bg = dynamic_cast<ImageView*>(window().GetWidget("img_escort_bg"));
    ASSERT_NE(bg, nullptr);
    EXPECT_NE(bg->getTexturePath().find("escortnew_bg_0" + std::to_string(c.selected) + ".png"), std::string::npos);
    // The log mentions the range exactly when the number had to be changed, so 3 and 5 must leave
    // it silent.
    EXPECT_EQ(LogHas("outside 1-5"), c.quality != c.selected);
  }
  // Each row shows its cart's first reward, the count followed by the item's name.
  EXPECT_EQ(dynamic_cast<Label*>(window().GetWidget("lbl_cart_award_3"))->getString(), "5000经验");
  // The loop ended on quality 0, so a cart is set again. 11:30 is inside a window and the start
  // goes out without a question.
  Push(Count(2, 3));
  SetServerClock(11, 30);
  ClickStart();
  EXPECT_EQ(StartsSent(), std::vector<int>{3});
}

TEST_F(Escort, TheCostsAndTheCountFollowTheBagAndTheGoldWhileOpen) {
  Push(Count(3, 1));
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 100);
  OpenWindow();
  EXPECT_EQ(PlainText(window().GetTimesText()), Language::Instance->FormatAt({"Escort", "EscortTimes"}, 3));
  Node* best = window().GetConsumeText(2);
  Node* normal = window().GetConsumeText(1);
  EXPECT_EQ(ColourOf(best, "200"), C(COLOR3B.RED));
  EXPECT_EQ(ColourOf(normal, "0/1"), C(COLOR3B.RED));
  EXPECT_NE(PlainText(normal).find("镖车刷新令"), std::string::npos);

  // The price is 200: having exactly that much is enough, and one less is not. No frames are run
  // in between, so the colour must change with the attribute itself.
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 200);
  EXPECT_EQ(ColourOf(window().GetConsumeText(2), "200"), C(COLOR3B.GREEN));
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 199);
  EXPECT_EQ(ColourOf(window().GetConsumeText(2), "200"), C(COLOR3B.RED));

  // The bag list arrives with two tokens.
  ItemRecord token;
  token.item_id = kToken;
  token.num = 2;
  token.series = 77;
  // The text reads held/needed, and the held part is the record's num: 0/1 before the list
  // arrives, 2/1 after it.
  ItemData::Instance->SetDataList({token});
  RunFrames(4);
  EXPECT_EQ(ColourOf(window().GetConsumeText(1), "2/1"), C(COLOR3B.GREEN));

  // A count below 0 shows 0.
  Push(Count(-2, 1));
  EXPECT_EQ(PlainText(window().GetTimesText()), Language::Instance->FormatAt({"Escort", "EscortTimes"}, 0));
  EXPECT_EQ(data().escort_remain_count, 0);
}

TEST_F(Escort, TheButtonsSendTheirRequests) {
  OpenWindow();
  TapNode(window().GetWidget("btn_refresh"));
  RunFrames(2);
  // Makes sure the window is open for the second tap, whatever the first one did to it.
  OpenWindow();
  TapNode(window().GetWidget("btn_max_refresh"));
  RunFrames(2);
  // Both buttons send the same request type; only param tells the normal refresh (0) from the best
  // one (1).
  const auto sent = sink().Sent<CSEscortReq>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].request_type, 5);
  EXPECT_EQ(sent[0].param, 0);
  EXPECT_EQ(sent[1].request_type, 5);
  EXPECT_EQ(sent[1].param, 1);
  EscortCtrl::RefreEscortCarReq(1);
  ASSERT_EQ(sink().Sent<CSRefreshQualityReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSRefreshQualityReq>()[0].is_buy_token, 1);
}

// The experience is the cart's reward times the multiple: cart 3 gives 5000, so a multiple of 2
// shows 10000, and a message without one shows 5000.
TEST_F(Escort, TheEndOfARunTellsHowItWentAndOffersTheNextWhileEscortsRemain) {
  main_role().StartEscort();
  SCEscortTodayRemainCount m = Count(0, 1);
  m.award_index = 3;
  m.multiple = 2;
  Push(m);
  Alert& end = EndAlert();
  ASSERT_TRUE(end.IsOpen());
  EXPECT_EQ(end.GetLableString(), Language::Instance->FormatAt({"Escort", "EscortSucc"}, 10000));
  EXPECT_FALSE(main_role().IsEscort());
  // No escorts left: one Confirm button, and it sends nothing.
  EXPECT_FALSE(Shown(end, "btn_alert_cancel"));
  EXPECT_EQ(ButtonText(end, "btn_alert_ok"), T("Common", "Confirm"));
  TapNode(end.GetWidget("btn_alert_ok"));
  RunFrames(4);
  EXPECT_TRUE(sink().Sent<CSEscortReq>().empty());

  // With escorts left, and without a multiple: continue or close.
  m = Count(2, 1);
  m.award_index = 3;
  Push(m);
  ASSERT_TRUE(end.IsOpen());
  EXPECT_EQ(end.GetLableString(), Language::Instance->FormatAt({"Escort", "EscortSucc"}, 5000));
  EXPECT_EQ(ButtonText(end, "btn_alert_ok"), T("Escort", "Continue"));
  EXPECT_TRUE(Shown(end, "btn_alert_cancel"));
  EXPECT_EQ(ButtonText(end, "btn_alert_cancel"), T("Common", "Confirm"));
  TapNode(end.GetWidget("btn_alert_ok"));
  RunFrames(4);
  const auto sent = sink().Sent<CSEscortReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].request_type, 4);
  EXPECT_EQ(sent[0].param, 0);
}

// Braces and semicolons are rich text syntax, so the name goes into the markup with a backslash
// before each. The parsed elements must show the name as it was sent, without backslashes.
TEST_F(Escort, ARobbedRunNamesTheRobberAsPlainText) {
  SCEscortTodayRemainCount m = Count(1, 2);
  m.isOutTime = 1;
  m.name = "坏人{link;x;y}";
  Push(m);
  Alert& end = EndAlert();
  ASSERT_TRUE(end.IsOpen());
  const std::string expected = Language::Instance->FormatAt({"Escort", "JieBiao"}, std::string("坏人\\{link\\;x\\;y\\}"));
  EXPECT_EQ(end.GetLableString(), expected);
  EXPECT_NE(PlainText(end.GetWidget("rich_alert_content")).find("坏人{link;x;y}"), std::string::npos);
}

// Both 6 and -1 lie outside the five carts. The end dialog must not even be created, yet the role
// must leave escort mode.
TEST_F(Escort, ACartTheTableLacksShowsNoDialog) {
  main_role().StartEscort();
  ClearLog();
  for (int cart : {6, -1}) {
    SCEscortTodayRemainCount m = Count(2, 1);
    m.award_index = cart;
    Push(m);
  }
  EXPECT_EQ(ctrl().GetEndAlert(), nullptr);
  EXPECT_TRUE(LogHas("the table lacks"));
  // The run is over all the same.
  EXPECT_FALSE(main_role().IsEscort());
  // A count message without an end changes no escort.
  main_role().StartEscort();
  Push(Count(2, 1));
  EXPECT_TRUE(main_role().IsEscort());
  EXPECT_EQ(ctrl().GetEndAlert(), nullptr);
}

// A handle other than 0 means the run began: the role escorts and the window closes. A handle of 0
// clears the flag that a confirmed start sets, so it is set by hand here first.
TEST_F(Escort, TheHandleStartsTheEscortOrClearsTheStartFlag) {
  OpenWindow();
  sink().Inject(SCEscortMonsterHandle{7});
  RunFrames(2);
  EXPECT_TRUE(main_role().IsEscort());
  EXPECT_FALSE(window().IsOpen());
  EXPECT_EQ(data().escort_handle, 7);

  entry().m_start_escort = true;
  sink().Inject(SCEscortMonsterHandle{0});
  RunFrames(2);
  EXPECT_FALSE(entry().m_start_escort);
  EXPECT_EQ(data().escort_handle, 0);

  SCRefreshQualityResultPost r;
  r.quality = 4;
  r.refr_time = 2;
  sink().Inject(r);
  RunFrames(2);
  EXPECT_EQ(data().refre_data_t.quality, 4);
  EXPECT_EQ(data().refre_data_t.times, 2);
}

}  // namespace
