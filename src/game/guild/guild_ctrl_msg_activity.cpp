// GuildCtrl's server messages of the event log, red envelopes, the depot, donation, the
// formation, guild activities (boss, pao-dian) and the voice channel (registered second).
#include "base/log.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/guild/guild_activity_left_view.h"
#include "game/guild/guild_activity_pd_view.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_ctrl_msg_notify.h"
#include "game/guild/guild_view.h"
#include "game/setting/setting_data.h"
#include "protocol/guild_msg.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

using guild_msg_notify::FlushKey;
using guild_msg_notify::FlushTabs;
using guild_msg_notify::Recount;

// Binds the handlers below to their messages; only a member pointer is passed, so the message type
// follows from the handler's parameter. Most handlers copy the message into the shared model,
// data, and then flush the guild tab that shows it. Some messages serve as triggers instead: a
// successful grab and a depot deposit send a request for fresh data, and a depot list leads on to
// a formation request. The two rest-time messages meet in CheckActivityViewOpen, while the voice
// result goes to the chat view rather than the guild window.
void GuildCtrl::RegisterActivityProtocals() {
  RegisterProtocol(&GuildCtrl::OnGuildEventList);
  RegisterProtocol(&GuildCtrl::OnGuildRedEnvelopeInfo);
  RegisterProtocol(&GuildCtrl::OnRobGuildEnvelopeResult);
  RegisterProtocol(&GuildCtrl::OnGuildRedLogSingle);
  RegisterProtocol(&GuildCtrl::OnGuildRedLogAll);
  RegisterProtocol(&GuildCtrl::OnGuildStorageItem);
  RegisterProtocol(&GuildCtrl::OnMoveToGuildStorageFromBag);
  RegisterProtocol(&GuildCtrl::OnGetGuildStorageClear);
  RegisterProtocol(&GuildCtrl::OnGuildDonateVal);
  RegisterProtocol(&GuildCtrl::OnSCTodayMyDonateCount);
  RegisterProtocol(&GuildCtrl::OnGetGuildMaxCon);
  RegisterProtocol(&GuildCtrl::OnSCGuildArrayList);
  RegisterProtocol(&GuildCtrl::OnSCGuildActivityInfo);
  RegisterProtocol(&GuildCtrl::OnGuildBossCount);
  RegisterProtocol(&GuildCtrl::OnSCGuildBossRankInfo);
  RegisterProtocol(&GuildCtrl::OnSCGuildBossChallengeInfo);
  RegisterProtocol(&GuildCtrl::OnSCGuildBossActState);
  RegisterProtocol(&GuildCtrl::OnSCGuildPaoDianInfo);
  RegisterProtocol(&GuildCtrl::OnSCGuildPaoDianState);
  RegisterProtocol(&GuildCtrl::OnSCGuildSpeechResult);
}

// ---- event log and red envelopes ----

void GuildCtrl::OnGuildEventList(const SCGuildEventList& msg) {
  data->SetEventsList(msg.record_list, msg.page_index);
  FlushTabs({TabIndex::guild_events});
}

// The tip check comes last because it follows from the envelope just stored. The braces fill the
// model's record by position, so the order id, left_num, over_time, sender_name has to match its
// fields.
void GuildCtrl::OnGuildRedEnvelopeInfo(const SCGuildRedEnvelopeInfo& msg) {
  data->SetRedEnvelopeInfo({msg.id, msg.left_num, msg.over_time, msg.sender_name});
  FlushTabs({TabIndex::guild_rob_red_envelope});
  Recount(RemindName::GuildRed);
  CheckRedEnvelopeTip();
}

// Any result other than 1 ends here, with no flush and no request. On 1 the window gets its own
// key, at index 0, and the envelope state is then requested again, since this message stores
// nothing in the model.
void GuildCtrl::OnRobGuildEnvelopeResult(const SCRobGuildEnvelopeResult& msg) {
  if (msg.result != 1) return;
  FlushKey(0, "red_envolope_suc");
  GetGuildRedEnvelopeInfo();
}

void GuildCtrl::OnGuildRedLogSingle(const SCSentRedSingleLog& msg) {
  data->AddRedLog(msg.log);
  FlushTabs({TabIndex::guild_rob_red_envelope});
}

void GuildCtrl::OnGuildRedLogAll(const SCSentRedAllLog& msg) {
  data->SetEnvelopeRecordList(msg.red_log_list);
  FlushTabs({TabIndex::guild_rob_red_envelope});
}

// ---- depot, donation and formation ----

void GuildCtrl::OnGuildStorageItem(const SCGuildStorageItem& msg) {
  // Builds a complete new list before the model is touched. An empty item_list still reaches
  // SetGuildStorageList as an empty vector, so an emptied depot is passed on like any other.
  std::vector<ItemPtr> items;
  items.reserve(msg.item_list.size());
  for (const MsgItemRecord& m : msg.item_list)
    items.push_back(std::make_shared<const ItemRecord>(ItemRecordFromMsg(m)));
  // The vector is moved, so items must not be read after this line.
  data->SetGuildStorageList(std::move(items));
  FlushTabs({TabIndex::guild_storage});
  // Sends nType 1 with nIndex left at its default of 0, so each depot list that arrives also
  // causes one formation request.
  GetGuildArray(1);
}

// The answer's content is not used: the depot is requested anew, and OnGuildStorageItem takes the
// list when it comes.
void GuildCtrl::OnMoveToGuildStorageFromBag(const SCMoveToGuildStorageFromBag&) { GetGuildStorageList(); }

void GuildCtrl::OnGetGuildStorageClear(const SCGetGuildStorageClear& msg) {
  data->SetClearId(msg.clear_id);
  FlushTabs({TabIndex::guild_storage});
}

void GuildCtrl::OnGuildDonateVal(const SCGuildDonateVal&) {}

// The three figures of the day are in place before SetGuildGxDataList runs; keep that call last so
// that it cannot work on figures from the previous message. No tab is flushed from here.
void GuildCtrl::OnSCTodayMyDonateCount(const SCTodayMyDonateCount& msg) {
  data->SetTodayDonateVal(msg.today_donate_val);
  data->today_donate_jb = msg.today_donate_jb;
  data->today_donate_zs = msg.today_donate_zs;
  data->SetGuildGxDataList();
}

void GuildCtrl::OnGetGuildMaxCon(const SCGetGuildMaxCon& msg) { OpenMaxConAlert(msg.max_con); }

// One message serves two cases, told apart by type. The levels and guild_con are stored in both,
// and the formation tab is flushed in both.
void GuildCtrl::OnSCGuildArrayList(const SCGuildArrayList& msg) {
  data->SetGuildArrayData(msg.guild_array_level_list, msg.guild_con);
  // An upgrade answer sends the window the extra key array_upgrade and skips the reminder recount;
  // every other type recounts the reminder and sends no extra key.
  if (msg.type == kArrayUpgradeAnswer)
    FlushKey(0, "array_upgrade");
  else
    Recount(RemindName::GuildArray);
  FlushTabs({TabIndex::guild_array});
}

// ---- guild activities, guild boss and pao-dian ----

void GuildCtrl::OnSCGuildActivityInfo(const SCGuildActivityInfo& msg) {
  data->SetGuildActivityData(msg.activity_list);
  Recount(RemindName::GuildActivity);
}

void GuildCtrl::OnGuildBossCount(const SCGuildBossCount& msg) {
  data->SetGuildBossFuBenCount(msg.boss_count);
  // Passes the list {"OnGuildBossCount"} as the value in place of FlushKey's default {"all"},
  // which lets the receiver tell this flush from a general one.
  FlushKey(TabIndex::guild_activity, "all", ViewValue::List({"OnGuildBossCount"}));
}

void GuildCtrl::OnSCGuildBossRankInfo(const SCGuildBossRankInfo& msg) {
  data->SetGuildActivityRankInfo(msg);
  // The tab flush depends on the guild window being open, but the side view on the next line is
  // tested separately, so it refreshes for msg.nType even while the guild window is closed.
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::Guild)) FlushTabs({TabIndex::guild_activity});
  if (guild_activity_left_->IsOpen()) guild_activity_left_->RefreshView(msg.nType);
}

void GuildCtrl::OnSCGuildBossChallengeInfo(const SCGuildBossChallengeInfo& msg) {
  data->SetGuildBossChallengeInfo(msg);
  // The result view opens only after the challenge data is stored, so it can read the new result
  // as it opens.
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GuildActivityResultView);
}

// Shares its second step with OnSCGuildPaoDianState: each stores its own nRestTime and then lets
// CheckActivityViewOpen decide about the views, so that check has to run after the write.
void GuildCtrl::OnSCGuildBossActState(const SCGuildBossActState& msg) {
  data->SetGuildBossActState(msg.nRestTime);
  CheckActivityViewOpen();
}

void GuildCtrl::OnSCGuildPaoDianInfo(const SCGuildPaoDianInfo& msg) {
  data->SetGuildPaoDianInfo(msg.addValue, msg.addCoin);
  if (guild_activity_pd_->IsOpen()) guild_activity_pd_->RefreshView();
  // The effect does not depend on the pao-dian view being open. It is skipped when there is no
  // scene or no main role, and by then the gains are already stored.
  if (Scene::Instance)
    if (SceneObj* role = Scene::Instance->GetMainRole()) role->PlayLevelPaoDianEffect(ResPath::GetMainui("txt_bhpd"));
}

void GuildCtrl::OnSCGuildPaoDianState(const SCGuildPaoDianState& msg) {
  data->SetGuildPaoDianState(msg.nRestTime);
  CheckActivityViewOpen();
}

// ---- guild voice channel ----

void GuildCtrl::OnSCGuildSpeechResult(const SCGuildSpeechResult& msg) {
  data->SetSpeechData(msg);
  // Calls the view manager directly because FlushKey is tied to the guild window. The key is a
  // plain string that the compiler cannot check, so its spelling must stay the same on both sides.
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Chat, 0, "updet_guild_speech");
}
