#pragma once
// AgentMs: the operator services that game features call once a role is logged in: the signed
// event report, the GM contact form and the week's local notifications on the phone.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class AgentMs {
 public:
  // The event type of entering the game.
  static constexpr int REPORT_EVENT_LOGIN_GAME = 1;

  struct EventFields {
    int event = 0;
    std::string spid, plat_name;
    int64_t role_id = 0;
    int server_id = 0;
    int64_t time = 0;  // whole seconds of the device clock
  };
  // The query, signed with the MD5 of the fields in order followed by the key.
  static std::string EventReportUrl(std::string_view endpoint, const EventFields& f, std::string_view key);
  // Sends one report; no reply is read. Without an endpoint only the log line is written.
  static void ReportEvent(int event);

  struct GmForm {
    std::string zone_id;
    int server_id = 0;
    std::string user_id;
    int64_t role_id = 0;
    std::string role_name;
    int64_t role_level = 0;
    int role_scene = 0;
    std::string issue_subject, issue_content;
  };
  static std::string GmReportUrl(std::string_view endpoint, const GmForm& f);
  // Sends the form and tells the player the outcome; issue_type is not sent. Nothing happens
  // without an endpoint, an account or a main role.
  static void ContactGm(int issue_type, const std::string& issue_subject, const std::string& issue_content);
  // Language.Setting.SendSucc for a reply {ret: 0}, else SendFail.
  static std::string GmReplyText(const char* data, long size);

  struct LocalPush {
    std::string type = "week";
    int64_t id = 0;
    std::string title;
    std::string content;
    int64_t delay = 0;  // seconds from now
  };
  static constexpr int64_t kPushIdBase = 586000;
  static constexpr int64_t kOneWeek = 604800;
  // The week's schedule from the local weekday (0 Sunday) and seconds since local midnight:
  // noon and 19:00 every day, 19:30 on Tuesday, Thursday and Saturday, and one after 48 hours.
  // A time of today that has passed moves to the same weekday of next week.
  static std::vector<LocalPush> WeekSchedule(int weekday, int64_t seconds_of_day, const std::string& title,
                                             const std::vector<std::string>& texts);
  static std::string PushJson(const LocalPush& push);
  // Clears the scheduled notifications and schedules the week on the phone.
  static void InitLocalPush();
};
