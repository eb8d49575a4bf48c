/*
 * Sends event reports and player messages to support as HTTP GET requests, and schedules local
 * notifications through the platform binder. Each task is split in two: one function gathers
 * values from the role, the channel adapter and the settings, and another turns them into a URL, a
 * schedule or JSON. A task whose endpoint is not configured ends before any request is made.
 */
#include "game/agent/agent_ms.h"

#include <ctime>


#include "base/log.h"
#include "base/settings.h"
#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/login/agent_adapter.h"
#include "game/login/global_config.h"
#include "game/login/login_http.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/net/http_client.h"
#include "platform/net/json_util.h"
#include "platform/net/md5.h"
#include "platform/sdk/platform_binder.h"
#include "runtime/models/game_vo_manager.h"

namespace {

std::string LangText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

// The adapter's hooks are optional; an unset one yields an empty string instead of a call through
// an empty function.
std::string Spid() {
  auto& a = AgentAdapter::Get();
  return a.GetSpid ? a.GetSpid() : std::string();
}

std::string PlatName() {
  auto& a = AgentAdapter::Get();
  return a.GetPlatName ? a.GetPlatName() : std::string();
}

}  // namespace

std::string AgentMs::EventReportUrl(std::string_view endpoint, const EventFields& f, std::string_view key) {
  // The values are joined in this order with no separator and the key last: event 5, spid "ab",
  // name "u1", role 7, server 3, time 100 give "5abu173100" plus the key. The order and values
  // must agree with what the receiver hashes.
  std::string sign = Md5Hex(Str(f.event, f.spid, f.plat_name, f.role_id, f.server_id, f.time, key));
  return Str(endpoint, "?type=", f.event, "&spid=", f.spid, "&user_id=", f.plat_name, "&role_id=", f.role_id,
             "&server_id=", f.server_id, "&time=", f.time, "&sign=", sign);
}

void AgentMs::ReportEvent(int event) {
  std::string endpoint = GLOBAL_CONFIG.Param("event_url");
  if (endpoint.empty()) {
    Log("请设置上报事件地址");
    return;
  }
  EventFields f;
  f.event = event;
  f.spid = Spid();
  f.plat_name = PlatName();
  // Without the manager the role and server keep their default values and the event is still sent.
  if (GameVoManager::Instance) {
    f.role_id = GameVoManager::Instance->GetMainRoleVo().role_id;
    f.server_id = GameVoManager::Instance->GetUserVo().plat_server_id;
  }
  f.time = static_cast<int64_t>(std::time(nullptr));
  std::string url = EventReportUrl(endpoint, f, Settings::GetString("event_report_key"));
  Log("[AgentMs] ReportEvent ", url);
  // The reply is ignored, so a failed report has no effect on the game.
  LoginHttpGet(url, [](const char*, long) {});
}

std::string AgentMs::GmReportUrl(std::string_view endpoint, const GmForm& f) {
  // Name, subject and content are free text and are encoded, because a character such as "&" would
  // otherwise end the parameter early.
  return Str(endpoint, "?zone_id=", f.zone_id, "&server_id=", f.server_id, "&user_id=", f.user_id,
             "&role_id=", f.role_id, "&role_name=", HttpClient::UrlEncode(f.role_name), "&role_level=", f.role_level,
             "&role_gold=0&role_scene=", f.role_scene, "&issue_subject=", HttpClient::UrlEncode(f.issue_subject),
             "&issue_content=", HttpClient::UrlEncode(f.issue_content));
}

// Success requires a JSON object whose "ret" is the integer 0. An empty reply, broken JSON, a
// missing "ret" or the string "0" all give the failure text.
std::string AgentMs::GmReplyText(const char* data, long size) {
  bool ok = false;
  if (data && size > 0) {
    std::optional<nlohmann::json> j = JsonDecode(std::string_view(data, static_cast<size_t>(size)));
    if (j && j->is_object()) {
      auto ret = j->find("ret");
      ok = ret != j->end() && ret->is_number_integer() && ret->get<int64_t>() == 0;
    }
  }
  return LangText("Setting", ok ? "SendSucc" : "SendFail");
}

void AgentMs::ContactGm(int /*issue_type*/, const std::string& issue_subject, const std::string& issue_content) {
  std::string endpoint = GLOBAL_CONFIG.Param("gm_report_url");
  if (endpoint.empty() || !GameVoManager::Instance) return;
  const MainRoleVo& role = GameVoManager::Instance->GetMainRoleVo();
  // A role id of 0 is treated as no role, and nothing is sent.
  if (role.role_id == 0) return;
  GmForm f;
  f.zone_id = Spid();
  f.server_id = GameVoManager::Instance->GetUserVo().plat_server_id;
  f.user_id = PlatName();
  f.role_id = role.role_id;
  f.role_name = role.name;
  f.role_level = role[OBJ_ATTR::CREATURE_LEVEL];
  f.role_scene = role.scene_id;
  f.issue_subject = issue_subject;
  f.issue_content = issue_content;
  // The callback captures nothing, so it may run after this call and its form are gone.
  LoginHttpGet(GmReportUrl(endpoint, f), [](const char* data, long size) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(GmReplyText(data, size));
  });
}

// Takes the weekday as 0 to 6 from Sunday and t as seconds since local midnight. The result holds
// 18 entries: two for each day, three extra ones and a final single one.
std::vector<AgentMs::LocalPush> AgentMs::WeekSchedule(int weekday, int64_t t, const std::string& title,
                                                      const std::vector<std::string>& texts) {
  auto text = [&](size_t n) { return n <= texts.size() ? texts[n - 1] : std::string(); };
  auto make = [&](int day, int number, int64_t delay) {
    LocalPush p;
    // The id depends on weekday and number, not on the day of the call: Tuesday's third entry is
    // always kPushIdBase + 203.
    p.id = kPushIdBase + day * 100 + number;
    p.title = title;
    p.content = text(static_cast<size_t>(number));
    // A time already reached today moves to the same weekday next week: at 13:00 the noon entry
    // has -3600 and becomes kOneWeek - 3600.
    p.delay = delay <= 0 ? delay + kOneWeek : delay;
    return p;
  };
  // Seconds from now until 12:00, 19:00 and 19:30 today; negative once the time has passed.
  const int64_t o1 = 43200 - t, o2 = 68400 - t, o3 = 70200 - t;
  std::vector<LocalPush> out;
  for (int i = 0; i < 7; ++i) {
    int d = (weekday + i) % 7;
    out.push_back(make(d, 1, o1 + i * 86400));
    out.push_back(make(d, 2, o2 + i * 86400));
    // The 19:30 entry exists only on Tuesday, Thursday and Saturday.
    if (d == 2 || d == 4 || d == 6) out.push_back(make(d, 3, o3 + i * 86400));
  }
  // Due two days after the call, whatever the time of day. Day 8 lies outside 0 to 6, so its id
  // cannot match a weekday's.
  out.push_back(make(8, 4, 172800));
  return out;
}

std::string AgentMs::PushJson(const LocalPush& p) {
  // Titles come from texts and the channel kit; bytes that are not UTF-8 are replaced, not thrown on.
  return JsonEncode(
      nlohmann::json{{"type", p.type}, {"id", p.id}, {"title", p.title}, {"content", p.content}, {"delay", p.delay}});
}

void AgentMs::InitLocalPush() {
  // Existing notifications are cleared first, so each call replaces the schedule instead of adding
  // to it.
  PlatformBinder::JsonCall("call_agent_clear_all_notification");
  std::string title;
  // The channel's name takes precedence over the language table; with neither, the title stays
  // empty.
  if (auto name = AgentAdapter::HookText(AgentAdapter::Get().GetGameName)) title = *name;
  else if (Language::Instance) title = Language::Instance->TextAt({"Common", "GameName", 1});
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  int64_t t = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  std::vector<std::string> texts;
  for (int n = 1; n <= 4; ++n) texts.push_back(Language::Instance ? Language::Instance->TextAt({"Push", n}) : "");
  for (const LocalPush& p : WeekSchedule(local.tm_wday, t, title, texts))
    PlatformBinder::JsonCall("call_agent_create_local_notification", PushJson(p));
}
