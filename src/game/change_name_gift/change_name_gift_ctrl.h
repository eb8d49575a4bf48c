#pragma once
// ChangeNameGiftCtrl: the change-name gift's controller: the model, the window, the state message
// and the login reminder.
#include <memory>

#include "game/common/base_controller.h"
#include "game/change_name_gift/change_name_gift_data.h"

struct SCChangeNameGiftInfo;
class ChangeNameGiftView;

class ChangeNameGiftCtrl : public BaseController, public Singleton<ChangeNameGiftCtrl> {
 public:
  ChangeNameGiftCtrl();
  ~ChangeNameGiftCtrl() override;
  // Keeps the state, redraws the window's bought state, recounts the reminder and re-lays the
  // HUD's icons; a change of the flag is the purchase's delivery.
  void OnChangeNameGiftInfo(const SCChangeNameGiftInfo& msg);
  ChangeNameGiftView* GetView() const { return view_.get(); }

  std::unique_ptr<ChangeNameGiftData> data;

 private:
  std::unique_ptr<ChangeNameGiftView> view_;
};
