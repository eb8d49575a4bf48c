#pragma once
// The model of CommonNewActivityCtrl; the controller replaces it by a new, empty one on reset.
class CommonNewActivityData {
 public:
  CommonNewActivityData() = default;
};
