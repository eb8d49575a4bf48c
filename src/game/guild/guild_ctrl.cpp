/*
 * Runs the guild feature between the server messages, the model and the windows. The constructor
 * builds the model and windows, then hooks up messages, role attributes, sign-in, scene changes
 * and reminder counters, and the destructor undoes the hooks it made by hand before releasing
 * windows, alerts and finally the model. Invitations, alliance requests and member calls wait in
 * queues inside the model: a Check function shows the queue on the HUD, and a click takes the
 * first record out and turns it into an alert whose buttons send the answer. Reminder counters
 * read the same model.
 */
#include "game/guild/guild_ctrl.h"

#include <cstdio>
#include <cstdlib>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/guild/guild_activity_left_view.h"
#include "game/guild/guild_activity_pd_view.h"
#include "game/guild/guild_activity_result_view.h"
#include "game/guild/guild_create_view.h"
#include "game/guild/guild_flag_tips_view.h"
#include "game/guild/guild_recruit_view.h"
#include "game/guild/guild_view.h"
#include "game/mainui/gather_bar.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/view/view_manager.h"

namespace {

// Picks one entry of an indexed text, such as a button label by its number. Without a Language
// instance it gives an empty string, as does the formatter below.
std::string GuildTextAt(const TextKey& key, const TextKey& index) {
  return Language::Instance ? Language::Instance->TextAt({"Guild", key, index}) : "";
}
template <class... A>
std::string GuildFormatAt(const TextKey& key, const A&... args) {
  return Language::Instance ? Language::Instance->Format("Guild", key, args...) : "";
}

// Names typed by players end up inside rich text, so they are escaped first; otherwise markup in a
// guild or role name would be read as formatting.
std::string Escape(const std::string& player_text) { return RichTextUtil::EscapeRichText(player_text); }

// The constructor groups these names and the destructor unregisters them, so a counter registered
// in the constructor must be listed here too, or its callback would keep a dead `this`.
const char* const kRemindNames[] = {RemindName::GuildActivity, RemindName::GuilJoinReqList, RemindName::GuildArray,
                                    RemindName::GuildRed};

}  // namespace

GuildCtrl::GuildCtrl() : Singleton(this, "[GuildCtrl]:Attempt to create singleton twice!") {
  // Made before the windows and before the message handlers are registered, since those handlers
  // write into it.
  data = std::make_unique<GuildData>();
  view_ = std::make_unique<GuildView>();
  guild_flag_tips_ = std::make_unique<GuildFlagTipsView>();
  create_view_ = std::make_unique<GuildCreateView>();
  recruit_view_ = std::make_unique<GuildRecruitView>();
  guild_activity_left_ = std::make_unique<GuildActivityLeftView>();
  guild_activity_result_ = std::make_unique<GuildActivityResultView>();
  guild_activity_pd_ = std::make_unique<GuildActivityPDView>();
  if (!war_alert_) war_alert_ = std::make_unique<Alert>();
  RegisterAllProtocals();
  if (RoleData::Instance) {
    // Kept in a member because the destructor must hand the same pointer back to stop the
    // notifications; the lambda captures `this`.
    role_data_event_ = std::make_shared<RoleData::AttrChangeFn>(
        [this](OBJ_ATTR key, int64_t value, int64_t old_value) { RoleDataChangeCallback(key, value, old_value); });
    RoleData::Instance->NotifyAttrChange(role_data_event_);
  }
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { InitGuild(); });
  // The guild carnival joins through the guild window's activity tab; a role without a guild
  // finds the join list there (the window's membership guard).
  guild_activity_jump_ = ActivityData::RegisterJumpFunc("GuildActivity", [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_activity);
  });
  // The event's three arguments are ignored: the handler reads the current scene id from Scene
  // itself.
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int, int) { OnSceneChangeComplete(); });
  if (RemindManager::Instance) {
    // The join request, formation and red envelope counters are registered too: without them
    // their recounts would always give 0.
    RemindManager::Instance->RegisterCheckRemind([this](const std::string& n) { return GetGuildActivityRed(n); },
                                                 RemindName::GuildActivity);
    // This counter and the next share one function, which tells them apart by the remind name
    // passed in.
    RemindManager::Instance->RegisterCheckRemind([this](const std::string& n) { return GetRedRemindNum2(n); },
                                                 RemindName::GuilJoinReqList);
    RemindManager::Instance->RegisterCheckRemind([this](const std::string& n) { return GetRedRemindNum2(n); },
                                                 RemindName::GuildArray);
    RemindManager::Instance->RegisterCheckRemind([this](const std::string& n) { return GetRedRemindNum(n); },
                                                 RemindName::GuildRed);
    for (const char* name : kRemindNames) RemindManager::Instance->AddRemindToGroup(RemindGroupName::GuildGroup, name);
  }
}

GuildCtrl::~GuildCtrl() {
  // The counters capture `this` and read the model, so they go while both still exist.
  if (RemindManager::Instance)
    for (const char* name : kRemindNames) RemindManager::Instance->UnRegisterCheckRemind(name);
  if (RoleData::Instance && role_data_event_) RoleData::Instance->UnNotifyAttrChange(role_data_event_);
  role_data_event_.reset();
  // Windows and alerts first: a window's release may read the model.
  auto drop = [](auto& window) {
    // Alerts made on first use may still be null here, hence the check. DeleteMe runs before the
    // pointer is reset, while the model is still alive.
    if (window) window->DeleteMe();
    window.reset();
  };
  drop(view_);
  drop(recruit_view_);
  drop(create_view_);
  drop(war_alert_);
  drop(guild_flag_tips_);
  drop(invite_alert_);
  drop(call_alert_);
  drop(league_req_alert_);
  drop(max_con_alert_);
  drop(guild_activity_left_);
  drop(guild_activity_result_);
  drop(guild_activity_pd_);
  // Released explicitly at the end: `data` is declared before the window members, but the order
  // here does not lean on that.
  data.reset();
}

// ---- sign-in, attributes and scenes ----

void GuildCtrl::InitGuild() {
  view_->SetTabVisible();
  // Join requests are asked for only as a guild member; the red envelope info is requested either
  // way.
  if (GuildData::IsHaveGuild()) GetJoinGuildReqInfo();
  GetGuildRedEnvelopeInfo();
}

// Only three attributes matter here: guild id, social mask and guild contribution. The old value
// is unused, so each branch acts on the new state alone.
void GuildCtrl::RoleDataChangeCallback(OBJ_ATTR key, int64_t value, int64_t) {
  if (key == OBJ_ATTR::ACTOR_GUILD_ID) {
    // Any change of guild id closes the creation window, whether the role joined a guild or left
    // one.
    CreateViewClose();
    view_->SetTabVisible();
    // The HUD's guild entries (the chat bar's guild-help button) follow the membership.
    if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
    // A positive id means membership, so the lists are requested afresh; 0 means no guild, and the
    // model is put back to its initial state.
    if (value > 0)
      GetAllGuildInfo();
    else
      data->InitGuildData();
  } else if (key == OBJ_ATTR::ACTOR_SOCIAL_MASK) {
    if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Chat, 0, "updet_guild_speech");
  } else if (key == OBJ_ATTR::ACTOR_GUILD_CON) {
    // Contribution feeds both the formation reminder and the shop tab, so both are refreshed.
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::GuildArray);
    if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Guild, TabIndex::guild_shop);
  }
}

void GuildCtrl::OnSceneChangeComplete() {
  CheckActivityViewOpen();
  if (!MainuiCtrl::Instance) return;
  MainuiView* hud = MainuiCtrl::Instance->GetView();
  // A gather bar left from the previous scene is closed; the HUD view or its bar may be null.
  if (GatherBar* bar = hud ? hud->GetGatherBar() : nullptr) bar->Close();
}

// Leaves at most one side panel wanted. In a boss scene the boss activity is tested first, so if
// both activities are open the boss panel wins; outside such a scene both panels close.
void GuildCtrl::CheckActivityViewOpen() {
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  const bool boss_scene = GuildData::GetIsActivityBossScene(scene_id);
  bool left_opened = false, pd_opened = false;
  if (boss_scene && GuildData::IsGuildBossOpen()) {
    if (ViewManager::Instance && !guild_activity_left_->IsOpen())
      ViewManager::Instance->Open(ViewName::GuildActivityLeftView);
    // Set even when the panel was already open: the flag means "should stay open" and keeps the
    // closing step below from shutting it.
    left_opened = true;
  } else if (boss_scene && GuildData::IsGuildPaoDianOpen()) {
    if (ViewManager::Instance && !guild_activity_pd_->IsOpen())
      ViewManager::Instance->Open(ViewName::GuildActivityPDView);
    pd_opened = true;
  }
  if (!left_opened && guild_activity_left_->IsOpen()) guild_activity_left_->Close();
  if (!pd_opened && guild_activity_pd_->IsOpen()) guild_activity_pd_->Close();
}

// ---- the controller's operations ----

void GuildCtrl::OpenGuildFlagTips() { guild_flag_tips_->Open(); }

void GuildCtrl::GetAllGuildInfo() {
  GetGuildList();
  GetGuildStorageList();
}

void GuildCtrl::CreateViewClose() {
  if (create_view_->IsOpen()) create_view_->Close();
}

void GuildCtrl::OnGuildClose() {
  if (view_->IsOpen()) view_->Close();
}

// ---- reminders ----

namespace {
bool GuildWindowRefused() {
  // Without a ViewManager nothing is refused, so the counters still report.
  return ViewManager::Instance && !ViewManager::Instance->CanShowUi(ViewName::Guild).allowed;
}
}  // namespace

// Unlike the other two counters, this one is not held back when the guild window may not be shown.
int GuildCtrl::GetRedRemindNum(const std::string&) const { return data->GetRedEnvelopeInfo().left_num; }

int GuildCtrl::GetRedRemindNum2(const std::string& remind_name) const {
  if (GuildWindowRefused()) return 0;
  if (remind_name == RemindName::GuilJoinReqList) return static_cast<int>(data->GetJoinReqList().size());
  if (remind_name == RemindName::GuildArray) return data->ShowAllGuildArrayRed();
  return 0;
}

int GuildCtrl::GetGuildActivityRed(const std::string& remind_name) const {
  if (GuildWindowRefused()) return 0;
  return remind_name == RemindName::GuildActivity ? data->GetHasGuildActivityOpen() : 0;
}

// ---- HUD tips and their alerts ----

Alert& GuildCtrl::MakeAlert(std::unique_ptr<Alert>& alert) {
  // The alert is kept and reused until the destructor, so callers must set each text and callback
  // again or the previous record's would remain.
  if (!alert) alert = std::make_unique<Alert>();
  return *alert;
}

namespace {
void Tip(int kind, int count, MainuiChat::TipCallback click = {}) {
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->InvateTip(kind, count, std::move(click));
}
void OpenAlert(Alert& alert) {
  // An alert already on screen is not opened twice; the caller has already given it the new
  // content.
  if (!alert.IsOpen()) alert.Open();
}
}  // namespace

// The count is the number of waiting requests. The click only opens the request list tab and takes
// nothing from the queue.
void GuildCtrl::CheckGuildApplyTip() {
  Tip(MAINUI_TIP_TYPE::GUILD_APPLY, static_cast<int>(data->GetJoinReqList().size()), [this](MainUiIcon*) {
    view_->Open(TabIndex::guild_join_req_list);
  });
}

void GuildCtrl::CheckGuildInviteTip() {
  // Shows 1 however many invitations wait, while the alliance and member call tips show the full
  // count: three waiting give 1 here and 3 there.
  Tip(MAINUI_TIP_TYPE::GUILD_INVITE, data->GetGuildInviteList().empty() ? 0 : 1,
      [this](MainUiIcon*) { OnClickGuildInviteTip(); });
}

void GuildCtrl::CheckGuildLeagueTip() {
  Tip(MAINUI_TIP_TYPE::GUILD_LEAGUE, static_cast<int>(data->GetGuildLeagueList().size()),
      [this](MainUiIcon*) { OnClickGuildLeagueTip(); });
}

void GuildCtrl::CheckCallGuildMemberTip() {
  Tip(MAINUI_TIP_TYPE::CALL_GUILD_MEMBER, static_cast<int>(data->GetCallGuildMemberList().size()),
      [this](MainUiIcon*) { OnClickCallGuildMemberTip(); });
}

void GuildCtrl::CheckRedEnvelopeTip() {
  Tip(MAINUI_TIP_TYPE::GUILD_RED_ENVELOPE, data->GetRedEnvelopeInfo().left_num > 0 ? 1 : 0, [](MainUiIcon*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_rob_red_envelope);
  });
}

void GuildCtrl::OnClickGuildInviteTip() {
  auto& queue = data->GetGuildInviteList();
  if (queue.empty()) {
    CheckGuildInviteTip();
    return;
  }
  // Copied, not referenced, because the erase below destroys the queue's element. The tip is
  // refreshed after the erase, so it no longer counts this record.
  const GuildInvite rec = queue.front();
  queue.erase(queue.begin());
  CheckGuildInviteTip();
  Alert& alert = MakeAlert(invite_alert_);
  alert.SetLableString(GuildFormatAt("InviteAlert", rec.cur_member_num, Escape(rec.guild_name),
                                   Escape(rec.role_name)));
  // The callbacks hold their own copy of the record, which has left the queue by the time a button
  // is pressed. 1 accepts and 0 refuses; closing the alert counts as refusing.
  alert.SetOkFunc([rec] { GuildInviteAnswer(1, rec.guild_id, rec.obj_id); });
  alert.SetCancelFunc([rec] { GuildInviteAnswer(0, rec.guild_id, rec.obj_id); });
  alert.SetCloseFunc([rec] { GuildInviteAnswer(0, rec.guild_id, rec.obj_id); });
  alert.SetShowCheckBox(false);
  OpenAlert(alert);
}

void GuildCtrl::OnClickGuildLeagueTip() {
  auto& queue = data->GetGuildLeagueList();
  if (queue.empty()) {
    CheckGuildLeagueTip();
    return;
  }
  const GuildLeagueReq rec = queue.front();
  queue.erase(queue.begin());
  CheckGuildLeagueTip();
  Alert& alert = MakeAlert(league_req_alert_);
  alert.SetLableString(GuildFormatAt("LeagueAlert", rec.cur_member_num, Escape(rec.guild_name),
                                   Escape(rec.role_name)));
  // Here refusing is 2, not 0 as for invitations; closing the alert again sends the refusal.
  alert.SetOkFunc([rec] { GuildLeaguesAnswer(1, rec.guild_id, rec.role_id); });
  alert.SetCancelFunc([rec] { GuildLeaguesAnswer(2, rec.guild_id, rec.role_id); });
  alert.SetCloseFunc([rec] { GuildLeaguesAnswer(2, rec.guild_id, rec.role_id); });
  alert.SetOkString(GuildTextAt("LeagueAlertBtn", 1));
  alert.SetCancelString(GuildTextAt("LeagueAlertBtn", 2));
  alert.SetShowCheckBox(false);
  OpenAlert(alert);
}

void GuildCtrl::OnClickCallGuildMemberTip() {
  auto& queue = data->GetCallGuildMemberList();
  if (queue.empty()) {
    CheckCallGuildMemberTip();
    return;
  }
  const GuildMemberCall rec = queue.front();
  queue.erase(queue.begin());
  CheckCallGuildMemberTip();
  Alert& alert = MakeAlert(call_alert_);
  // A stray click must not dismiss the call, so only the alert's own controls close it.
  alert.SetIsAnyClickClose(false);
  // The two coordinates joined by a colon: 12 and 34 give "12:34".
  const std::string place = std::to_string(rec.x) + ":" + std::to_string(rec.y);
  alert.SetLableString(GuildFormatAt("CallAlert", Escape(rec.role_name), GuildTextAt("CallObject", rec.call_type),
                                   Escape(rec.scene_name), place));
  alert.SetOkFunc([rec] { GuildCallAnswer(rec.scene_id, rec.x, rec.y); });
  // Emptied explicitly: ignoring a call sends nothing to the server, unlike refusing an
  // invitation.
  alert.SetCancelFunc({});
  alert.SetCloseFunc({});
  alert.SetShowCheckBox(false);
  OpenAlert(alert);
}

std::string GuildCtrl::MaxConText(int64_t max_con) {
  // The shortest decimal that reads back as the same double (up to 17 significant digits).
  const double v = static_cast<double>(max_con) / kMaxConUnit;
  char buf[40];
  // Tries one more digit each round until the text reads back equal. For 250,000,000 the value is
  // 2.5: one digit gives "2", which differs, and two give "2.5", which stops the loop. Seventeen
  // digits suffice for any finite double, so the last round matches at the latest.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return buf;
}

void GuildCtrl::OpenMaxConAlert(int64_t max_con) {
  Alert& alert = MakeAlert(max_con_alert_);
  alert.SetLableString(GuildFormatAt("GuildMaxConTips", MaxConText(max_con)));
  // The only alert filled in this file that shows the check box; the queue alerts turn it off.
  alert.SetShowCheckBox(true);
  alert.SetOkFunc({});  // the button closes the alert
  alert.SetCancelString(Language::Instance ? Language::Instance->Text("Common", "Cancel") : "");
  alert.SetOkString(Language::Instance ? Language::Instance->Text("Escort", "Confirm") : "");
  OpenAlert(alert);
}
