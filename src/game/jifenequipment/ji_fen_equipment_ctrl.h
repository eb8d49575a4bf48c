#pragma once
// JiFenEquipmentCtrl: the points exchange for equipment. It owns the announcement model and the
// exchange window (view name JiFenEquipment; the help window's "积分兑换" entry opens it), keeps
// the announcements the server sends (the whole list, or one more) and flushes the window, and
// sends the exchange of a row (the treasure hunt's exchange request with the row's group and id,
// spaced by the short wait so a double tap sends once) and the announcement request.
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/paid_request_gate.h"
#include "game/jifenequipment/ji_fen_equipment_data.h"

struct SCFullScaleInfo;
struct SCAddAllServerInfo;
class JiFenEquipmentView;

class JiFenEquipmentCtrl : public BaseController, public Singleton<JiFenEquipmentCtrl> {
 public:
  JiFenEquipmentCtrl();
  ~JiFenEquipmentCtrl() override;

  void OnQuanFuGongGao(const SCFullScaleInfo& msg);
  void OnAddQuanFuGongGao(const SCAddAllServerInfo& msg);
  // Exchanges row index_id of group type_index; false when the last exchange went out within the
  // short wait.
  bool SendIntegralExchangeBagReq(int type_index, int index_id);
  static void SendGetFullScaleAnnouncementInfReq();

  JiFenEquipmentView* GetView() const { return view.get(); }

  std::unique_ptr<JiFenEquipmentData> data;
  std::unique_ptr<JiFenEquipmentView> view;

 private:
  PaidRequestGate exchange_gate_{"[JiFenEquipmentCtrl] exchange", PaidRequestGate::Wait::kInterval};
};
