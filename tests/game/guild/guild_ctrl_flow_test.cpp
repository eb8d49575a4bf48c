// The guild controller's reactions on the headless host with the message sink: the sign-in
// requests and the membership reactions, the reminders, the queue alerts' texts, the side panels
// by the scene and the hour, and the teardown.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/server/fuben_cfg_tables.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/guild/guild_create_view.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "guild_ctrl_host.h"
#include "protocol/guild_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/view/view_manager.h"

namespace {

// Drives the guild controller through its inputs, which are server messages given to Deliver,
// changes of the role's attributes and global events. The results are read from the names of the
// requests sent, the flushes recorded under a view's name, the model's lists and the alerts'
// texts. TakeSent empties the sink, so each comparison covers only what was sent since the call
// before. A FlushRecorder takes over the view name it is given until it goes out of scope.
TEST_F(GuildCtrlTest, SignInMembershipAndAttributes) {
  FlushRecorder window(ViewName::Guild, {});
  FlushRecorder chat(ViewName::Chat, {});
  // Drops whatever the set-up sent, so the first comparison below sees the sign-in requests alone.
  TakeSent();
  // The second construction must fail without touching the first: Instance still points to the
  // host's controller.
  EXPECT_THROW(GuildCtrl(), SingletonTwice);
  EXPECT_TRUE(LogHas("[GuildCtrl]:Attempt to create singleton twice!"));
  EXPECT_EQ(GuildCtrl::Instance, ctrl_.get());

  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"CSGetGuildRedEnvelopeInfo"}) << "without a guild";
  // The window's strip is re-laid for the membership: without a strip its default tab follows.
  EXPECT_EQ(ctrl_->GetView()->def_index, TabIndex::guild_join_list);

  ctrl_->GetCreateView()->Open();
  // Going from no guild to guild 102 counts as joining: the controller asks for the guild and
  // storage lists, closes the create window and moves the default tab to the guild's own page.
  role_->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 102);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"CSGetGuildList", "CSGetGuildStorageList"}));
  EXPECT_FALSE(ctrl_->GetCreateView()->IsOpen());
  EXPECT_EQ(ctrl_->GetView()->def_index, TabIndex::guild_info);
  // The same event as before, but with a guild it also asks for the pending join requests.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"CSJoinGuildReqInfo", "CSGetGuildRedEnvelopeInfo"}));

  role_->SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 500);
  // The recorder writes tab:key, so a change of contribution flushes tab 14 of the window and
  // nothing else.
  EXPECT_EQ(window.flushes, std::vector<std::string>{"14:all"}) << "the shop tab";
  role_->SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, SOCIAL_MASK_DEF::GUILD_LEADER);
  EXPECT_EQ(chat.flushes, std::vector<std::string>{"0:updet_guild_speech"});

  // Both queues are filled first, so that finding them empty after leaving means they were
  // cleared.
  Deliver(SCJoinGuildInvite{101, 5, "甲", "丁", 3, 50});
  Deliver(SCGuildLeagueReq{101, 5, "甲", "丁", 3, 50});
  role_->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 0);
  EXPECT_TRUE(data().GetGuildInviteList().empty()) << "leaving resets the model";
  EXPECT_TRUE(data().GetGuildLeagueList().empty());
  EXPECT_EQ(ctrl_->GetView()->def_index, TabIndex::guild_join_list);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(GuildCtrlTest, RemindersCountThroughTheManagerIntoTheGuildGroup) {
  Deliver(SCJoinGuildReqList{{GuildJoinReqItem{}, GuildJoinReqItem{}, GuildJoinReqItem{}}});
  Deliver(SCGuildRedEnvelopeInfo{"丁", 2, 100, 77});
  // Only activities whose second field is 1 count: two of these three.
  Deliver(SCGuildActivityInfo{{GuildActivityItem{1, 1}, GuildActivityItem{2, 1}, GuildActivityItem{3, 0}}});
  // No formation table: no position can rise.
  Deliver(SCGuildArrayList{1, {0, 0, 0, 0, 0, 0}, 1000});
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuilJoinReqList), 3);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildRed), 2);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildActivity), 2);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildArray), 0);
  // The group is the sum of its members: 3 requests, 2 envelopes, 2 activities and 0 for the
  // formation.
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::GuildGroup), 7);

  // While the guild window may not be shown, the join requests and activities count 0; the
  // envelopes still count.
  ViewManager::Instance->RegisterCheckFunOpen([](const std::string& name, std::optional<int>, bool) {
    // Refuses the guild window alone; other views may still be shown.
    return CanShowResult{name != ViewName::Guild, ""};
  });
  // Replacing the check does not itself recount, so each reminder is run again by name before its
  // number is read.
  for (const char* name : {RemindName::GuilJoinReqList, RemindName::GuildActivity, RemindName::GuildRed})
    RemindManager::Instance->DoRemind(name);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuilJoinReqList), 0);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildActivity), 0);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildRed), 2);
}

TEST_F(GuildCtrlTest, QueueAlertsTakeOneRecordPerClickWithPlayerTextAsText) {
  // The inviter's name holds link markup. It has to reach the alert as plain characters, or a
  // player could put a working link into another player's window.
  Deliver(SCJoinGuildInvite{101, 5, "a{link;x}", "丁", 3, 50});
  Deliver(SCJoinGuildInvite{102, 6, "乙", "戊", 4, 50});
  ctrl_->OnClickGuildInviteTip();
  ASSERT_NE(ctrl_->GetInviteAlert(), nullptr);
  // One click takes one record, the oldest, and leaves the second invitation queued.
  EXPECT_EQ(data().GetGuildInviteList().size(), 1u);
  std::string shown;
  // Parses the alert's text into runs as rich text: no run may be a link, and the joined runs must
  // still contain the name with its braces.
  for (const RichRun& run : RichTextUtil::Parse(ctrl_->GetInviteAlert()->GetLableString(), Color3B{255, 255, 255})) {
    EXPECT_NE(run.kind, RichRun::Kind::Link);
    shown += run.text;
  }
  EXPECT_NE(shown.find("a{link;x}"), std::string::npos) << shown;
  EXPECT_NE(shown.find("3"), std::string::npos) << "the member count comes first";
  ctrl_->OnClickGuildInviteTip();
  EXPECT_NE(ctrl_->GetInviteAlert()->GetLableString().find("乙"), std::string::npos) << "the second invitation";
  EXPECT_TRUE(data().GetGuildInviteList().empty());
  ctrl_->OnClickGuildInviteTip();  // the queue is empty: nothing opens

  // A call of a kind without a name fills an empty text; the place reads x:y.
  Deliver(SCOpenCallGuildMember{9, "丁", 2, "主城", 10, 20});
  ctrl_->OnClickCallGuildMemberTip();
  ASSERT_NE(ctrl_->GetCallAlert(), nullptr);
  EXPECT_NE(ctrl_->GetCallAlert()->GetLableString().find("10:20"), std::string::npos);

  // The contribution limit in its shortest form.
  for (auto [con, text] : std::vector<std::pair<int64_t, const char*>>{
           {250000000, "2.5"}, {100000000, "1"}, {25000000, "0.25"}, {0, "0"}})
    EXPECT_EQ(GuildCtrl::MaxConText(con), text);
  // This alert opens on the message itself, with no click in between.
  Deliver(SCGetGuildMaxCon{250000000});
  ASSERT_NE(ctrl_->GetMaxConAlert(), nullptr);
  EXPECT_NE(ctrl_->GetMaxConAlert()->GetLableString().find("2.5"), std::string::npos);
}

TEST_F(GuildCtrlTest, SidePanelsFollowTheSceneAndTheHour) {
  // Overlapping windows: 20:00-20:30 the boss, 19:30-20:15 the pao-dian period.
  GuildBossTable cfg;
  cfg.sceneId = 175;
  cfg.actTimeRange = {{{20, 0}, {20, 30}}};
  cfg.guildPaoDian.openTime = {{{19, 30}, {20, 15}}};
  GuildBossConfig = std::make_shared<const GuildBossTable>(cfg);
  Scene scene;
  FlushRecorder boss(ViewName::GuildActivityLeftView, {});
  FlushRecorder pd(ViewName::GuildActivityPDView, {});
  auto at = [](int h, int m) {
    // Counts from the start of the server's day, so h and m are the server's time of day whatever
    // its zone.
    TimeService::Instance->SyncServerTime(TimeService::Instance->ServerDayStart(1735000000) + h * 3600 + m * 60);
  };
  struct Case {
    int scene, h, m;
    bool boss, pd;
  };
  // The windows overlap from 20:00 to 20:15, so at 20:10 both are open and the boss panel wins;
  // 19:40 lies in the pao-dian period alone.
  for (const Case& c : std::vector<Case>{{175, 20, 10, true, false},   // both open: the boss panel
                                         {175, 19, 40, false, true},   // only the pao-dian period
                                         {175, 21, 0, false, false},   // neither
                                         {2, 20, 10, false, false}}) {  // another scene
    // Cleared before each case, or a panel opened by the one before would pass for this one's.
    boss.open = pd.open = false;
    at(c.h, c.m);
    // The scene changes before the event fires, so a handler that looks at the current scene finds
    // the new one.
    scene.ChangeScene(c.scene, 0, "");
    GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 0, 0, c.scene);
    EXPECT_EQ(boss.open, c.boss) << c.scene << " at " << c.h << ":" << c.m;
    EXPECT_EQ(pd.open, c.pd) << c.scene << " at " << c.h << ":" << c.m;
  }
  // The table is global and would outlive this test.
  GuildBossConfig.reset();
}

TEST_F(GuildCtrlTest, AfterTeardownNothingReachesTheController) {
  // Destroys the controller early, and the model and window go with it. The events, attribute
  // change and message below must then find no handler, since one left registered would run on a
  // destroyed object.
  ctrl_.reset();
  EXPECT_EQ(GuildCtrl::Instance, nullptr);
  EXPECT_EQ(GuildData::Instance, nullptr);
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::Guild), nullptr) << "the window is gone";
  TakeSent();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 1, 2, 3);
  role_->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 102);
  Deliver(SCJoinGuildInvite{101, 5, "甲", "丁", 3, 50});
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildRed), 0);
}

}  // namespace
