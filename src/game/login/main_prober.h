#pragma once
// MainProber: the start-up progress reporter. The login road tells it its milestones; it keeps
// them for the developer console and tests and writes them to the debug log. Values never hold
// tokens or keys (callers pass account names, server ids, addresses and outcomes only).
#include <string>
#include <vector>

class MainProber {
 public:
  static constexpr int STEP_AGENT_LOGIN_BEG = 200;
  static constexpr int STEP_AGENT_LOGIN_END = 205;
  static constexpr int STEP_PHP_VERIFY_END = 206;
  static constexpr int STEP_CLICK_CONFIRM_LOGIN = 230;
  static constexpr int STEP_SERVER_LOGIN_BEG = 240;
  static constexpr int STEP_CONNECT_LOGIN_SERVER = 250;
  static constexpr int STEP_SERVER_SHOW_LIST = 220;
  static constexpr int STEP_SERVER_CREATE_ROLE_BEG = 260;
  // The screen size the layouts are drawn for; windows pinned to a screen edge shift by the
  // difference to the real screen.
  static constexpr int GAME_DESIGN_WIDTH = 1136;
  static constexpr int GAME_DESIGN_HEIGHT = 640;
  // How much a picture drawn for the design size is scaled to cover the real screen: the larger
  // of the two side ratios (1 without a stage or on a screen of the design size).
  static float GetWinSizeScale();

  struct Entry {
    int step = 0;  // the step id, or the Step2 code
    bool second_channel = false;
    std::vector<std::string> values;
  };

  static void Step(int step, std::vector<std::string> values = {});
  // The second step channel; only called when HasStep2().
  static void Step2(int code, const std::string& user_id, const std::string& server_id, std::vector<std::string> values = {});
  static bool HasStep2() { return has_step2; }

  static inline bool has_step2 = true;
  static inline std::string user_id;
  static inline std::string server_id;
  static inline std::string role_name;  // Base64 of the name of the role being created
  static std::vector<Entry>& Entries();
  static void Reset();
};
