/*
 * Declares the singleton controller that owns the second discount's data.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/open_service_dis_count_two/open_service_dis_count_two_data.h"

class OpenServiceDisCountTwoCtrl : public BaseController, public Singleton<OpenServiceDisCountTwoCtrl> {
 public:
  OpenServiceDisCountTwoCtrl();
  /* Built with the controller; the data's gate check captures its address, which the heap keeps
     fixed. */
  std::unique_ptr<OpenServiceDisCountTwoData> data = std::make_unique<OpenServiceDisCountTwoData>();
};
