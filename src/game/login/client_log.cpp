/*
 * Builds login-step reports as query strings and sends each as one HTTP GET. The three reports
 * share Endpoint for the address and Enc for the values, and differ in the fields they carry.
 * Player data comes from GameVoManager and channel data from the adapter and GLOBAL_CONFIG, with
 * "0" or 0 standing in where a manager is absent.
 */
#include "game/login/client_log.h"

#include "base/settings.h"
#include "game/login/agent_adapter.h"
#include "game/login/global_config.h"
#include "game/login/login_http.h"
#include "game/login/sdk_manager.h"
#include "platform/net/http_client.h"
#include "runtime/models/game_vo_manager.h"

namespace ClentLogManager {
namespace {
// Values go through here before joining the query, since a "&" or "=" in a player's name would
// otherwise split the parameter.
std::string Enc(const std::string& v) { return HttpClient::UrlEncode(v); }
std::string Enc(int64_t v) { return HttpClient::UrlEncode(std::to_string(v)); }
int64_t ServerIndex() { return GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().plat_server_id : 0; }
void Send(const std::string& url) { LoginHttpGet(url, [](const char*, long) {}); }
}  // namespace

std::string Endpoint() {
  // Param gives "" both for an absent key and for an empty one, so either case leads to the
  // setting below.
  std::string url = GLOBAL_CONFIG.Param("loginstatus_url");
  if (!url.empty()) return url;
  return Settings::GetString("client_log_url", "http://127.0.0.1:8090/loginstatus.php");
}

void Log(int step_id) {
  USE_CLIENT_LOG = IS_IOS_OR_ANDROID;
  if (!USE_CLIENT_LOG) return;
  // Before a role exists the report still goes out, with actor "0"; without the manager the level
  // is 0 too.
  std::string actor = "0";
  int64_t level = 0;
  if (GameVoManager::Instance) {
    const MainRoleVo& role = GameVoManager::Instance->GetMainRoleVo();
    if (!role.name.empty()) actor = role.name;
    level = role[OBJ_ATTR::CREATURE_LEVEL];
  }
  std::string url = Endpoint() + "?serverindex=" + Enc(ServerIndex()) + "&alias_server_id=" + Enc(ServerIndex()) +
                    "&username=" + Enc(AgentAdapter::Get().GetPlatName()) + "&actorname=" + Enc(actor) +
                    "&level=" + Enc(level) + "&spid=" + Enc(GLOBAL_CONFIG.local_config.channel_id) +
                    "&status=" + Enc(step_id) + "&rev=" + Enc(GLOBAL_CONFIG.assets_version);
  Send(url);
}

void SendPhpUserName(int step_id, const std::string& user_name) {
  // Tests the platform directly, so this report neither reads nor changes USE_CLIENT_LOG.
  if (!IS_IOS_OR_ANDROID) return;
  Send(Endpoint() + "?&username=" + Enc(user_name) + "&status=" + Enc(step_id));
}

void SendIsIosFunc() {
  if (!IS_IOS_OR_ANDROID) return;
  std::string appid = "0";
  if (SdkManager::Instance) {
    // A missing and an empty app id are both reported as "0".
    if (auto id = SdkManager::Instance->GetAppId(); id && !id->empty()) appid = *id;
  }
  Send(Endpoint() + "?serverindex=" + Enc(ServerIndex()) + "&username=" + Enc(AgentAdapter::Get().GetPlatName()) +
       "&spid=" + Enc(GLOBAL_CONFIG.local_config.channel_id) + "&status=" + Enc(ClientLog::IsIosAndroid) +
       "&appid=" + Enc(appid) + "&is_ios=" + (IS_IOS ? "1" : "0"));
}

}  // namespace ClentLogManager
