/*
 * Ties the worn-pieces model to the request that changes it. Sending leaves the model untouched,
 * so a new piece is not shown as worn by this call alone.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/secret_collection/secret_collection_data.h"

class SecretCollectionCtrl : public BaseController, public Singleton<SecretCollectionCtrl> {
 public:
  SecretCollectionCtrl();
  // CSSecretCollectionReq (op_type 1: put on that piece).
  static void reqSecretCollection(int op_type, const ItemRecord& record);
  std::unique_ptr<SecretCollectionData> data = std::make_unique<SecretCollectionData>();
};
