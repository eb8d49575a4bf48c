#pragma once
// CreatorMenberListView: the members of the creator battle's two camps side by side.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class CreatorMenberListView : public XuiBaseView {
 public:
  CreatorMenberListView();
  ~CreatorMenberListView() override;
};
