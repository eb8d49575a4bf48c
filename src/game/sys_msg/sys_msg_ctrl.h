#pragma once
// The common error notice and the server's error numbers, through the widget kit's notice
// service, which this controller owns: a number some controller claims goes to its claim
// (BaseController::RegisterErrNumCallback); the others show their text as the error notice.
// It also floats short texts over a node that a feature names (FloatingText).
// Beside them the two notices of server broadcasts: a screen-centre notice and a marquee that
// scrolls across the top of the screen.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "game/common/base_controller.h"
#include "runtime/ui/ui_services.h"

class Node;
class Alert;
struct SCGuildTeamInvite;

// Marquee kinds (the numbers are ours).
namespace GUNDONGYOUXIAN {
inline constexpr int HEARSAY_TYPE = 1;   // a hearsay broadcast
inline constexpr int PLATFORM_TYPE = 2;  // a platform announcement
}  // namespace GUNDONGYOUXIAN

class SysMsgCtrl : public BaseController, public Singleton<SysMsgCtrl> {
 public:
  static constexpr size_t kKeptRolling = 20;
  // The marquee's speed.
  static constexpr double kRollingPixelsPerSecond = 120;

  SysMsgCtrl();
  ~SysMsgCtrl() override;

  // Sends a GM command (type, command) to the game server through the chat controller.
  static void SendGmCommand(const std::string& type, const std::string& command);
  // The common error notice for the player.
  void ErrorRemind(const std::string& text) { service_.ErrorRemind(text); }
  void RegisterErrNumCallback(int err_num, SysMsgService::ErrNumHandler fn) {
    service_.RegisterErrNumCallback(err_num, std::move(fn));
  }
  SysMsgService& service() { return service_; }

  // A text centred at (x, y) of `parent` (a node of the caller's, e.g. a HUD layer) that rises
  // and fades out, then removes itself. Nothing without a parent or a text.
  static constexpr double kFloatLife = 1.5;
  static constexpr float kFloatRise = 40;
  static constexpr float kFloatFontSize = 20;
  void FloatingText(Node* parent, const std::string& text, float x, float y);

  // A notice in the middle of the screen (server markup).
  void BroadCastTest(const std::string& text);
  // A marquee of the kind (GUNDONGYOUXIAN) scrolling right to left across the top.
  void RollingEffect(const std::string& text, int kind);
  // The last marquees asked for, oldest first: (text, kind).
  const std::deque<std::pair<std::string, int>>& GetRollingHistory() const { return rolling_; }

  // A guild boss team invitation: the HUD's team-boss call tip, whose click opens an alert
  // naming the inviting leader; its confirm asks to enter that team (sys_msg_team_boss.cpp).
  void OnSCTeamBossToge(const SCGuildTeamInvite& msg);
  Alert* GetTeamBossAlert() const { return team_boss_alert_.get(); }

 private:
  void OnClickTeamBossTip();
  std::unique_ptr<Alert> team_boss_alert_;
  int32_t team_boss_team_id_ = 0;
  std::string team_boss_leader_;
  SysMsgService service_;
  std::deque<std::pair<std::string, int>> rolling_;
};
