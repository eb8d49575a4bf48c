#pragma once
// CrossRanKingCtrl: the charge ranking carnival's traffic. It keeps the carnival's state and its
// sub-activities' records in CrossRanKingData, flushes the carnival window's tab of each record
// that arrives and recounts its reminder, re-lays the HUD's icons when the carnival opens or
// closes (closing the window with it), and sends the carnival's one request.
#include <memory>
#include <optional>
#include <string>

#include "game/common/base_controller.h"
#include "game/cross_ran_king/cross_ran_king_data.h"

struct SCCrossRanKingState;
struct SCCrossRanKingInfo;
class CrossRanKingView;

class CrossRanKingCtrl : public BaseController, public Singleton<CrossRanKingCtrl> {
 public:
  CrossRanKingCtrl();
  ~CrossRanKingCtrl() override;

  void OnSCCrossRanKingState(const SCCrossRanKingState& msg);
  void OnSCCrossRanKingInfo(const SCCrossRanKingInfo& msg);
  // CSCrossRanKingAct {actype, param1, param2}; an argument not given is sent as 0.
  void SendActivityProtocol(int32_t actype, std::optional<int32_t> param1 = std::nullopt,
                            std::optional<int32_t> param2 = std::nullopt);
  // The count of one of the six carnival reminders; 0 for another name.
  int GetRemindNum(const std::string& remind_name) const;

  CrossRanKingView* GetView() const { return view_.get(); }

  std::unique_ptr<CrossRanKingView> view_;
  std::unique_ptr<CrossRanKingData> data;
};
