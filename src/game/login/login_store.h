#pragma once
// Every key the login road keeps in the device's stores, each with its one form. The form is the
// key's type, so a key can only be written the way its readers expect:
//   TextKey    a text ("" when unset)
//   NumberKey  a whole number, stored as its decimal text; a reader gets its default for "" or
//              for a text that is not a number
//   MaybeNumberKey  a number, or "" when the value was not a number
//   FlagKey    "true" or "false"
// Data-cache values survive a restart of the client. Share values are per device; the login
// road's are per account (prefixed with AgentAdapter's platform name). User defaults are
// device-wide choices of the account login screen.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace login_store {

struct TextKey {
  const char* name;
  std::string Read() const;
  void Write(std::string_view value) const;
};
struct NumberKey {
  const char* name;
  int64_t Read(int64_t fallback) const;
  void Write(int64_t value) const;
};
struct MaybeNumberKey {
  const char* name;
  std::optional<int64_t> Read() const;
  void Write(std::optional<int64_t> value) const;
};
struct FlagKey {
  const char* name;
  bool IsTrue() const;  // exactly "true"
  void Write(bool value) const;
};

// A number from a data-cache text: nothing for "" or a text that is not a whole number.
std::optional<int64_t> ParseNumber(std::string_view text);

// Sign-in and verification.
inline constexpr TextKey PRVE_ACCOUNT_NAME{"PRVE_ACCOUNT_NAME"};
inline constexpr TextKey REAL_PLAT_ACCOUNT_NAME{"REAL_PLAT_ACCOUNT_NAME"};
inline constexpr NumberKey TEST_ACCOUNTS_FLAG{"TEST_ACCOUNTS_FLAG"};
inline constexpr TextKey USER_TOKEN{"USER_TOKEN"};
inline constexpr TextKey SUPER_QQ{"SUPER_QQ"};
inline constexpr MaybeNumberKey IS_NEW_PLAYER{"IS_NEW_PLAYER"};
inline constexpr TextKey CHARGE_CONFIG{"CHARGE_CONFIG"};
inline constexpr TextKey REAL_USER_AGE{"REAL_USER_AGE"};
inline constexpr TextKey REAL_USER_AGE_SERVER_FLAG{"REAL_USER_AGE_SERVER_FLAG"};
inline constexpr TextKey STOP_PAY{"STOP_PAY"};
inline constexpr TextKey PRVE_PLAT_ACCOUNT_TYPE{"PRVE_PLAT_ACCOUNT_TYPE"};
inline constexpr TextKey PRVE_PLAT_FCM{"PRVE_PLAT_FCM"};
inline constexpr TextKey PRVE_PLAT_LOGIN_TIME{"PRVE_PLAT_LOGIN_TIME"};
inline constexpr TextKey PRVE_PLAT_SESSION_KEY{"PRVE_PLAT_SESSION_KEY"};
// The chosen server.
inline constexpr TextKey PLAT_SERVER_NAME{"PLAT_SERVER_NAME"};
inline constexpr NumberKey PRVE_SRVER_ID{"PRVE_SRVER_ID"};
inline constexpr NumberKey PRVE_LINE_ID{"PRVE_LINE_ID"};
inline constexpr NumberKey REAL_SERVER_ID{"REAL_SERVER_ID"};
// Reconnection.
inline constexpr TextKey SERVER_INFO{"SERVER_INFO"};
inline constexpr TextKey CROSS_SERVER_INFO{"CROSS_SERVER_INFO"};
inline constexpr FlagKey IS_RECONNECT_ING{"IS_RECONNECT_ING"};
inline constexpr FlagKey IS_RESELECTROLE{"IS_RESELECTROLE"};
inline constexpr NumberKey SET_NOW_ROLE{"SET_NOW_ROLE"};
inline constexpr FlagKey SET_SHOW_LOGIN_TIPS{"SET_SHOW_LOGIN_TIPS"};
inline constexpr NumberKey GUA_JI_TYPE{"GUA_JI_TYPE"};

// The eleven "##"-separated fields of CROSS_SERVER_INFO.
struct CrossServerInfo {
  int64_t server_id = 0;
  std::string name;
  std::string ip;
  std::string port;
  std::string open_time, ahead_time, pause_time, flag, avatar, role_name, role_level;
};
std::optional<CrossServerInfo> ReadCrossServerInfo();  // nothing when the key is ""
std::string FormatCrossServerInfo(const CrossServerInfo& info);

// Per-account share values: the platform name followed by the key's suffix.
struct AccountNumberShare {
  const char* suffix;
  std::string Key() const;                // uses AgentAdapter's platform name
  std::optional<int64_t> Read() const;    // nothing unless a number was saved
  void Write(int64_t value) const;
};
inline constexpr AccountNumberShare last_login_server{"last_login_server"};
inline constexpr AccountNumberShare last_login_line{"last_login_line"};
inline constexpr AccountNumberShare last_select_role{"last_select_role"};

// User defaults of the account login screen.
std::string GetLastAccount();
void SetLastAccount(std::string_view account);
int64_t GetXyTip();  // 0 when never stored
void SetXyTip(int64_t value);

}  // namespace login_store
