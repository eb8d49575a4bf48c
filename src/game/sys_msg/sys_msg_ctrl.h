#pragma once
// The common error notice and the server's error numbers, through the widget kit's notice
// service, which this controller owns: a number some controller claims goes to its claim
// (BaseController::RegisterErrNumCallback); the others show their text as the error notice.
// It also floats short texts over a node that a feature names (FloatingText).
#include <string>

#include "game/common/base_controller.h"
#include "runtime/ui/ui_services.h"

class Node;

class SysMsgCtrl : public BaseController, public Singleton<SysMsgCtrl> {
 public:
  SysMsgCtrl();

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

 private:
  SysMsgService service_;
};
