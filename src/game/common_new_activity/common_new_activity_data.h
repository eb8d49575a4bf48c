#pragma once
// The model of CommonNewActivityCtrl; the controller replaces it by a new, empty one on reset.
// For the function-opening gate it keeps which festival host windows are open (none until the
// festival state arrives) and the trailer flag: true while the server time lies in the festival
// trailer period (the controller recomputes it on day and server-time changes).
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/guide/fun_open_checks.h"

class CommonNewActivityData {
 public:
  CommonNewActivityData();
  bool GetIsOpen(const std::string& view_name) const { return open_views.count(view_name) > 0; }
  bool IsOpenTrailer() const { return is_open_trailer; }

  std::unordered_set<std::string> open_views;
  bool is_open_trailer = false;

 private:
  std::vector<FunOpenCheck> fun_open_checks_;
};
