#pragma once
// GuildFlagTipsView: the guild flag's tips (no view name; the guild controller opens it). Each
// time it shows: the flag level from the guild's level in the title, the flag row of that level
// (bounded to the rows) with its two attribute lists, the second list first.
#include "game/common/xui_base_view.h"

class GuildFlagTipsView : public XuiBaseView {
 public:
  GuildFlagTipsView();
  ~GuildFlagTipsView() override;

 protected:
  void ShowIndexCallBack(int index) override;
};
