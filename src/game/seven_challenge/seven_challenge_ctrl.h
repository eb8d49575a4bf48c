/*
 * Holds the seven-day challenge's model. Creating the controller also creates the opening check
 * inside that model.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/seven_challenge/seven_challenge_data.h"

class SevenChallengeCtrl : public BaseController, public Singleton<SevenChallengeCtrl> {
 public:
  SevenChallengeCtrl();
  std::unique_ptr<SevenChallengeData> data = std::make_unique<SevenChallengeData>();
};
