/*
 * Links the server's announcement messages to the model and the window, and sends the exchange and
 * announcement requests. An incoming message changes the model first and then flushes the window,
 * which reads the model again as it redraws.
 */
#include "game/jifenequipment/ji_fen_equipment_ctrl.h"

#include "game/jifenequipment/ji_fen_equipment_view.h"
#include "protocol/explore_msg.h"
#include "protocol/jifen_equipment_msg.h"
#include "runtime/net/protocol_pool.h"

JiFenEquipmentCtrl::JiFenEquipmentCtrl()
    : Singleton(this, "[JiFenEquipmentCtrl]:Attempt to create singleton twice!"),
      data(std::make_unique<JiFenEquipmentData>()),
      view(std::make_unique<JiFenEquipmentView>()) {
  // The handlers are registered only when both the message pool and the network exist.
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&JiFenEquipmentCtrl::OnQuanFuGongGao);
    RegisterProtocol(&JiFenEquipmentCtrl::OnAddQuanFuGongGao);
  }
}

JiFenEquipmentCtrl::~JiFenEquipmentCtrl() {
  // The window goes before the model it reads from.
  view.reset();
  data.reset();
}

void JiFenEquipmentCtrl::OnQuanFuGongGao(const SCFullScaleInfo& msg) {
  data->SetFullList(msg.info_list);
  if (view) view->Flush(0, "all");
}

void JiFenEquipmentCtrl::OnAddQuanFuGongGao(const SCAddAllServerInfo& msg) {
  data->AddOne(msg.info);
  if (view) view->Flush(0, "all");
}

bool JiFenEquipmentCtrl::SendIntegralExchangeBagReq(int type_index, int index_id) {
  return exchange_gate_.TrySend([type_index, index_id] {
    if (!ProtocolPool::Instance) return;
    // The message comes from the pool by reference, so all four fields are written before each
    // send.
    auto& req = ProtocolPool::Instance->GetProtocol<CSIntegralExchangeBagReq>();
    req.index = 0;
    req.count = 0;
    req.type_index = type_index;
    req.index_id = index_id;
    req.EncodeAndSend();
  });
}

void JiFenEquipmentCtrl::SendGetFullScaleAnnouncementInfReq() {
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSGetFullScaleAnnouncementInfReq>().EncodeAndSend();
}
