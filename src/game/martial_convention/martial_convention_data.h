#pragma once
// MartialConventionData: the 1v1 tournament; its window opens once bracket data has arrived. It
// also holds the match flag the arena controller sets for a match confirmed inside the
// tournament's daily match window, and answers whether the server's clock is inside that window.
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class MartialConventionData {
 public:
  bool GetIsOpen() const { return has_bracket; }

  // The server's minute of the day lies in [openTime, closeTime) of Cross1V1EliminateConfig; the
  // weekday is not tested. False while the table is missing or its times are not two numbers.
  static bool IsInMatchTime();
  bool IsHadMatch() const { return reqMatchIndex > 0; }
  void SetMatchIndex(int index) { reqMatchIndex = index; }

  bool has_bracket = false;  // set by the first SCMartialConventionData
  int reqMatchIndex = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::MartialConventionView, [this] { return GetIsOpen(); }};
};
