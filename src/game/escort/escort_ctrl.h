#pragma once
// EscortCtrl: the cart escort's controller. It makes the model and the escort window, sends the
// refresh, start and continue requests and handles the server's three messages:
// - SCRefreshQualityResultPost: kept in the model (no window shows it).
// - SCEscortTodayRemainCount: escorts left and the cart's quality kept, the open window redrawn;
//   when the message reports the end of a run (a delivered cart's reward, running out of time,
//   the robber's name) the one end-of-run dialog shows the text of the last of those, offering
//   the next run while escorts remain, and the main role leaves escort mode.
// - SCEscortMonsterHandle: above 0 the main role follows the cart and the window closes; else
//   the scene's escort-start flag is cleared.
// Any bag change, and a change of the role's gold, redraws the window while it is open.
#include <memory>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/escort/escort_data.h"
#include "game/escort/escort_view.h"
#include "runtime/models/role_data.h"

class Alert;
struct SCRefreshQualityResultPost;
struct SCEscortTodayRemainCount;
struct SCEscortMonsterHandle;

class EscortCtrl : public BaseController, public Singleton<EscortCtrl> {
 public:
  EscortCtrl();
  ~EscortCtrl() override;

  std::unique_ptr<EscortData> data;

  static void OnCSEscortReq(int type, int param = 0);
  // Starts the escort of the cart of that quality; the scene notes that a start is on its way.
  static void StartEscortingReq(int index);
  static void RefreEscortCarReq(int is_buy);
  // The next run: sent only while escorts remain.
  void ContiuneEscort();

  EscortView* GetView() const { return view_.get(); }
  Alert* GetEndAlert() const { return end_alert_.get(); }

  void OnRefreshQualityResult(const SCRefreshQualityResultPost& msg);
  void OnTodayRemainCount(const SCEscortTodayRemainCount& msg);
  void OnMonsterHandle(const SCEscortMonsterHandle& msg);

 private:
  void Subscribe();
  void FlushOpenView();
  // How the run ended, when the count message reports an end.
  void ShowRunEnd(const SCEscortTodayRemainCount& msg);

  std::unique_ptr<EscortView> view_;
  std::unique_ptr<Alert> end_alert_;
  std::shared_ptr<ItemData::ChangeFn> bag_fn_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  ItemData* bag_owner_ = nullptr;
  RoleData* attr_owner_ = nullptr;
};
