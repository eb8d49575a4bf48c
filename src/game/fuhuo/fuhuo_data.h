#pragma once
// FuhuoData: the revive feature's model. The server keeps every revive fact; the dialog reads
// the tables and the role's attributes directly, so the model holds nothing.
class FuhuoData {
 public:
  FuhuoData() = default;
};
