/*
 * Declares the singleton controller that owns the discount data.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/open_service_dis_count/open_service_dis_count_data.h"

class OpenServiceDisCountCtrl : public BaseController, public Singleton<OpenServiceDisCountCtrl> {
 public:
  OpenServiceDisCountCtrl();
  /* Built with the controller; the data's gate check captures its address, which the heap keeps
     fixed. */
  std::unique_ptr<OpenServiceDisCountData> data = std::make_unique<OpenServiceDisCountData>();
};
