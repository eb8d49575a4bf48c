/*
 * Holds the blacklist model by value, so both share one lifetime.
 */
#pragma once
#include "game/common/base_controller.h"
#include "game/society/society_data.h"

class SocietyCtrl : public BaseController, public Singleton<SocietyCtrl> {
 public:
  SocietyCtrl();

 private:
  SocietyData data_;
};
