/*
 * Builds the secret collection's equip request from an item record and sends it. It uses no
 * controller state, and without a protocol pool the request is dropped silently.
 */
#include "game/secret_collection/secret_collection_ctrl.h"

#include "protocol/equip_set_msg.h"
#include "runtime/net/protocol_pool.h"

SecretCollectionCtrl::SecretCollectionCtrl()
    : Singleton(this, "[SecretCollectionCtrl] Attemp to create a singleton twice !") {}

// Of the record only the series goes into the message, so the caller must pass the piece itself
// and not just its item id.
void SecretCollectionCtrl::reqSecretCollection(int op_type, const ItemRecord& record) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSSecretCollectionReq>();
  req.op_type = op_type;
  req.series = record.series;
  req.EncodeAndSend();
}
