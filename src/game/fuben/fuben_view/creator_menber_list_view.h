#pragma once
// CreatorMenberListView: the members of the creator battle's two camps side by side, each camp
// sorted by fighting power. Every opening asks the server for the rank list; the answer flushes
// the dialog, which refills both lists from the dungeon model.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class ListView;

// A member row: name and power, centred; no selection highlight.
class MenberItemReander : public BaseRender {
 public:
  Node* GetWidget(const char* name) const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  NodeRef name_, power_;
};

class CreatorMenberListView : public XuiBaseView {
 public:
  CreatorMenberListView();
  ~CreatorMenberListView() override;

  // The list of camp 1 or 2; null before the layout is built.
  ListView* GetList(int camp) const;

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void FillLists();
  std::unique_ptr<ListView> lists_[2];
};
