#pragma once
// RoleCtrl: the main role's controller. It makes the one RoleData (the main role's attributes
// and their change callbacks), takes the main role's information into the main role record, the
// user record's scene and the level, profession and sex attributes, then announces it
// (LoginEventType::RECV_MAIN_ROLE_INFO), which the login road and the features that send their
// first requests listen to. The attribute message puts each listed value into RoleData; a key
// the client does not know, or a count, amount or level outside its range, is logged and
// skipped (the value held stays), and a current HP over its maximum is cut to it. The main
// role's tile is brought inside the largest map there can be, its name made valid UTF-8.
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/common_struct.h"
#include "protocol/role_msg.h"

class RoleData;
class RoleProTipsView;

class RoleCtrl : public BaseController, public Singleton<RoleCtrl> {
 public:
  RoleCtrl();
  ~RoleCtrl() override;
  void OnMainRoleInfo(const SCMainRoleInfo& msg);
  void OnMainRoleAttr(const SCMainRoleAttr& msg);

  // CSFitOutEquip: wears the bag piece of that instance on that hand.
  static void SendFitOutEquip(int64_t series, int hand_pos);
  // Wears a bag piece of the plain equipment on the hand the worn-equipment model gives it.
  static void WearOneCommonEquip(const ItemRecord& record);
  // Opens the role window at that tab; before the role window exists, only a debug line.
  static void Open(int tab);
  // The role attribute tip (the war spirit's rows and other attribute lists show in it).
  RoleProTipsView* GetProTipsView() const { return pro_tips_view_.get(); }

 private:
  std::unique_ptr<RoleData> role_data_;
  std::unique_ptr<RoleProTipsView> pro_tips_view_;
};
