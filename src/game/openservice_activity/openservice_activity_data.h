#pragma once
// OpenserviceActivityData: the open-server activity's first-login flag and its open-server
// remind count, as the activity keeps them.
class OpenserviceActivityData {
 public:
  int GetIsFirstLogin() const { return is_first_login; }
  int GetOpenServerRemindNum() const { return open_server_remind_num; }
  int is_first_login = 1;
  int open_server_remind_num = 0;
};
