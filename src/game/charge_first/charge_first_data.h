#pragma once
// The model of ChargeFirstCtrl; the controller replaces it by a new, empty one on reset.
class ChargeFirstData {
 public:
  ChargeFirstData() = default;
};
