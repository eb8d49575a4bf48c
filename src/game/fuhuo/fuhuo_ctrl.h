#pragma once
// FuhuoCtrl: death and revive of the main role. A fall of the role's HP to 0 shows the death
// screen of the situation (the revive dialog, the camp battle's own countdown, or nothing in
// the cross-server one-on-one arena); a rise from 0 closes the dialog. The death notice names
// the killer, the automatic revive time and the dialog's kind; the paid in-place revives so far
// set the price of the next one.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/server/relive_tables.h"
#include "game/common/base_controller.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"

class FuhuoData;
class FuhuoView;
struct SCFuhuoAck;
struct SCPlaceReliveConsumeDouble;

class FuhuoCtrl : public BaseController, public Singleton<FuhuoCtrl> {
 public:
  FuhuoCtrl();
  ~FuhuoCtrl() override;

  static void SendFuhuoReq(int fuhuo_type);
  // The death screen of the current situation.
  void Open();
  void SetKillerName(const std::string& killer_name);
  FuhuoView* GetFuhuoView() const { return view_.get(); }
  FuhuoData* GetData() const { return data_.get(); }
  int GetPlaceReliveConsumeDouble() const { return place_relive_consume_double; }
  // The in-place revives allowed on today's open-server day; 100 when no row covers it.
  int GetPlaceReliveNum() const;
  const std::vector<ReliveCountRow>* GetFuHuoNumConfig() const;

  void OnFuhuoAck(const SCFuhuoAck& msg);
  void OnSCPlaceReliveConsumeDouble(const SCPlaceReliveConsumeDouble& msg);
  void RoleDataChangeCallback(OBJ_ATTR key, int64_t new_value, int64_t old_value);
  void OnMainRoleRealive();
  void OnLoadingComplete();

  int place_relive_consume_double = 0;

 private:
  std::unique_ptr<FuhuoView> view_;
  std::unique_ptr<FuhuoData> data_;
  AttrNotifyHandle attr_handle_ = 0;
};
