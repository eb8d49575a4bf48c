#pragma once
// SdkManager: the channel's manager. The login road asks it for the channel's settings and tells
// it milestones; its sign-in goes through the channel kit (agent_helper) and hands a successful
// answer to LoginController::LoginPlatSucc. The channel kit's answers arrive in the HttpPoll
// stage of the frame, which this object hooks while it lives.
//
// The channel settings come from the build's settings ("sdk_show_user_agreement",
// "sdk_use_addiction", "sdk_app_id", "sdk_disconnect_return_login"); tests set the members.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "protocol/charge_msg.h"

enum class sdkLog { LoginSuccess, ChooseZone, CreateRole, QuitFuben };

class SdkManager : public Singleton<SdkManager> {
 public:
  SdkManager();
  ~SdkManager();
  SdkManager(const SdkManager&) = delete;
  SdkManager& operator=(const SdkManager&) = delete;

  // Starts the channel sign-in; a successful answer calls LoginController::LoginPlatSucc
  // (account, token, argument fragment). A refused one is logged and changes nothing.
  void Login();
  void Logout();
  // A real-money payment through the channel kit ("call_agent_pay"): `amount` whole units of game
  // currency for the product `key`, under a new order of this run (the role id and a sequence
  // number), which it returns. The kit is handed {order, amount, product, product_name, role_id,
  // server_id} and nothing secret; its answer text goes to `on_answer`. The answer is never proof
  // of a purchase: goods come only from the server's own messages. Callers go through
  // RequestRealMoneyPurchase (game/recharge), which holds the age rule and the one-at-a-time guard.
  std::string Pay(int64_t amount, std::optional<std::string> extra, ChargeRmbId key,
                  std::function<void(const std::string& answer)> on_answer = {});
  bool ShowUserAgreement() const { return show_user_agreement; }
  void GetPlayerAgeInfoByLogin() { ++age_info_requests; }
  bool IsUseAddiction() const { return use_addiction; }
  bool GetServerUserAgeFlag(int flag) const { return server_user_age_flag == flag; }
  std::optional<int> GetUseAgeInfo() const { return user_age; }
  std::optional<std::string> GetAppId() const { return app_id; }
  bool IsDisconnectReturnLogin() const { return disconnect_return_login; }
  void Log(sdkLog milestone) { milestones.push_back(milestone); }
  void CreateRoleLog(sdkLog milestone, const std::string& role_name, int64_t role_id);
  bool GetIsUseAccordionServerList() const { return use_accordion_server_list; }
  // The channel's word check of names and chat text: whether it applies, and its address.
  std::pair<bool, std::string> IsUseTervikChatCheck() const { return {use_tervik_chat_check, tervik_chat_check_url}; }
  // The check's query: the address, the account's platform name, the text (URL-encoded), the
  // chat channel (0 for a name) and whether this is iOS.
  static std::string TervikCheckUrl(const std::string& address, const std::string& guid, const std::string& text, int chatid);
  // (hide, first edition text, second edition text)
  std::tuple<bool, std::string, std::string> OnIsNeedHidePlatVerion() const { return {hide_plat_version, edition_1, edition_2}; }

  // The channel's settings.
  bool show_user_agreement = true;
  bool use_addiction = false;
  std::optional<int> server_user_age_flag;
  std::optional<int> user_age;
  std::optional<std::string> app_id;
  bool disconnect_return_login = false;
  bool use_accordion_server_list = false;
  bool hide_plat_version = false;
  bool use_tervik_chat_check = false;  // this build has no channel word check
  std::string tervik_chat_check_url;
  std::string edition_1, edition_2;

  // What the road told it (read by tests and the developer console).
  std::vector<sdkLog> milestones;
  int age_info_requests = 0;
  int logouts = 0;

 private:
  int poll_hook_ = -1;
  int64_t pay_sequence_ = 0;
};
