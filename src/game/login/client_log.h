#pragma once
// Login-step reports to the operator's login-status endpoint: one GET per report, the reply
// ignored, nothing retried. Phone builds only: every step report first sets USE_CLIENT_LOG to
// IS_IOS_OR_ANDROID and goes out only while it is true.
#include <string>

namespace ClientLog {
inline constexpr int SendLogin = 5;
inline constexpr int GetRoleList = 16;
inline constexpr int StartCreateRole = 17;
inline constexpr int SendCreateRole = 18;
inline constexpr int CreateRoleSuccess = 19;
inline constexpr int CreateRoleError = 20;
inline constexpr int ChooseRoleBegin = 21;
inline constexpr int FirstRoleCreate = 28;
inline constexpr int PhpChargeLog = 99;
inline constexpr int PhpUserName = 100;
inline constexpr int IsIosAndroid = 200;
}  // namespace ClientLog

inline bool USE_CLIENT_LOG = true;

namespace ClentLogManager {
// The endpoint: the setting loginstatus_url when present and not empty, else CLIENT_LOG_URL
// (the setting client_log_url, whose path is "/loginstatus.php").
std::string Endpoint();
void Log(int step_id = 0);
void SendPhpUserName(int step_id, const std::string& user_name);
void SendIsIosFunc();
}  // namespace ClentLogManager
