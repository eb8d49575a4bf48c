/*
 * Declares the singleton controller that owns the growth gift's data.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/open_service_grow_up_gift/open_service_grow_up_gift_data.h"

class OpenServiceGrowUpGiftCtrl : public BaseController, public Singleton<OpenServiceGrowUpGiftCtrl> {
 public:
  OpenServiceGrowUpGiftCtrl();
  /* Built with the controller; the data's gate check captures its address, which the heap keeps
     fixed. */
  std::unique_ptr<OpenServiceGrowUpGiftData> data = std::make_unique<OpenServiceGrowUpGiftData>();
};
