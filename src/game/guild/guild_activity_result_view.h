#pragma once
// GuildActivityResultView: the guild boss challenge result under
// ViewName.GuildActivityResultView, opened by the controller when the result arrives. At each
// load it draws the stored result: the place (the no-ranking text for 0 or none), the damage as
// a plain number and the rewards in a row centred on their place; its button closes it.
#include <memory>

#include "game/common/xui_base_view.h"

class ListView;

class GuildActivityResultView : public XuiBaseView {
 public:
  GuildActivityResultView();
  ~GuildActivityResultView() override;

  ListView* GetAwardList() const { return award_list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> award_list_;
};
