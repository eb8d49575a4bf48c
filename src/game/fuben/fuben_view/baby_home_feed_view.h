#pragma once
// BabyHomeFeedView: the baby-home field's strip of animals across the lower middle of the screen:
// one card per animal (BabyFeedItemRender) with its item, the time until it is mature and one
// button that feeds it while it grows (with the fodder chosen on the common panel) and acts on
// it once mature. The fold arrow hides and shows the strip; opening always unfolds it. The
// controller shows the strip in the field while it holds an animal; the server decides every
// action and answers with a new field record.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class ListView;

// An animal: a copy of its feed record (nMonsterId, nMatureTime, nMatureStatus 1 growing, 2
// mature). Its own 1 s timer turns it mature when its time has come, whatever the server said.
class BabyFeedItemRender : public BaseRender {
 public:
  BabyFeedItemRender();
  ~BabyFeedItemRender() override;
  Node* GetWidget(const char* name) const;
  BaseCell* GetCell() const { return cell_.get(); }
  int GetStatus() const { return status_; }
  void OnClickFeed();
  // The second's step: the time text, the status and the button's title.
  void Tick();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
  NodeRef time_, button_;
  double mature_time_ = 0;
  int status_ = 1;
  ScopedQuest tick_;
};

class BabyHomeFeedView : public XuiBaseView {
 public:
  static constexpr float kCardGap = 2;

  BabyHomeFeedView();
  ~BabyHomeFeedView() override;

  void OnClickArrow();
  bool IsUnfolded() const { return is_open; }
  ListView* GetFeedList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Fill();
  void ApplyFold();

  bool is_open = true;
  std::unique_ptr<ListView> list_;
};
