#pragma once
// FubenCtrl: the dungeons' controller. So far: the experience dungeon's requests, the request
// to enter a task's dungeon, the shared leave-dungeon and tips confirmations, the secret-treasure
// key quick-buy and the dungeon model.
#include <memory>

#include "game/common/base_controller.h"
#include "game/fuben/fuben_data.h"

class Alert;

// Request types of the experience dungeon.
namespace EXP_FB_QEQ_TYPE {
inline constexpr int BUY_MAGE = 0;
inline constexpr int SUMMON_MAGE = 1;
inline constexpr int FLUSH_MONSTER = 3;
}  // namespace EXP_FB_QEQ_TYPE

class FubenCtrl : public BaseController, public Singleton<FubenCtrl> {
 public:
  FubenCtrl();
  ~FubenCtrl() override;

  // Sends CSExpFbReq; no answer is awaited.
  static void OnExpFbQeq(int request_type = EXP_FB_QEQ_TYPE::SUMMON_MAGE, int index = 1);
  // Sends CSEnterTaskFubenReq for the task (0 when none).
  void SendReqEnterTaskFubenOperate(int task_id = 0);
  // The shared confirmation dialog callers fill and open (made on first use).
  Alert* GetExitFubenAlert();
  // The shared confirmation callers fill and open (made on first use).
  Alert* GetTipsAlert();
  // With both key counts known: the quick-buy window for the key, with the missing count.
  void OpenMibaoFuQuickBuyView();

  FubenData* GetData() const { return data.get(); }
  std::unique_ptr<FubenData> data = std::make_unique<FubenData>();

 private:
  std::unique_ptr<Alert> exit_alert_;
  std::unique_ptr<Alert> tips_alert_;
};
