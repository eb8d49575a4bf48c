/*
 * Owns the chain's model; GetData lends a raw pointer that is valid while the controller lives.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/sw_task/sw_task_data.h"

class SwTaskCtrl : public BaseController, public Singleton<SwTaskCtrl> {
 public:
  SwTaskCtrl();
  SwTaskData* GetData() const { return data_.get(); }

 private:
  std::unique_ptr<SwTaskData> data_ = std::make_unique<SwTaskData>();
};
