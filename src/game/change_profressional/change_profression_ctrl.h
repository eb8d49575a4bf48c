#pragma once
// ChangeProfressionCtrl: the profession transfer's controller. It makes the model, the transfer
// window, its preview popup and the congratulation popup, and keeps the red dot
// RemindName::ChangeProf (1 while the transfer is offered).
// - SCChangeProfessionIconInfo stores the offer flag and recounts the dot (the dot follows the
//   flag at once rather than waiting for some later recount).
// - SCChangeProfessionInfo with curTaskNum flushes the HUD with "update_change_prof_task"
//   {curTaskNum} and, while the role has no transfer job and the table's mainTaskCount is
//   reached, recounts the dot; once the role has a transfer job the HUD's legend-road entry is
//   hidden (with or without curTaskNum).
// - A change of the role's transfer job opens the congratulation popup.
#include <memory>

#include "game/change_profressional/change_profression_data.h"
#include "game/common/base_controller.h"
#include "runtime/models/role_data.h"

class ChangeProfressionView;
class ChangeProfressionPreview;
class GongratulationsChangeProf;
struct SCChangeProfessionIconInfo;
struct SCChangeProfessionInfo;

namespace ViewName {
// The congratulation popup.
inline constexpr const char* GongratulationsChangeProf = "GongratulationsChangeProf";
}  // namespace ViewName

namespace RemindName {
inline constexpr const char* ChangeProf = "ChangeProf";
}  // namespace RemindName

class ChangeProfressionCtrl : public BaseController, public Singleton<ChangeProfressionCtrl> {
 public:
  ChangeProfressionCtrl();
  ~ChangeProfressionCtrl() override;

  std::unique_ptr<ChangeProfressionData> data;

  int GetRemind() const;
  // Opens the preview popup of the profession (1 to 3).
  void OpenPreview(int profession);
  static void SendChangeProfessionReq(int profession);

  ChangeProfressionView* GetView() const { return view_.get(); }
  ChangeProfressionPreview* GetPreview() const { return preview_.get(); }
  GongratulationsChangeProf* GetGongratulations() const { return gongratulations_.get(); }

  void OnIconInfo(const SCChangeProfessionIconInfo& msg);
  void OnInfo(const SCChangeProfessionInfo& msg);

 private:
  void Subscribe();
  std::unique_ptr<ChangeProfressionView> view_;
  std::unique_ptr<ChangeProfressionPreview> preview_;
  std::unique_ptr<GongratulationsChangeProf> gongratulations_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  RoleData* attr_owner_ = nullptr;
};
