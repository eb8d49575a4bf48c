#pragma once
// TipsRewardView: the reward popup of the draw pages (no view name; each page keeps one for its
// life). It shows a title, a grid of reward cells (five a row) and two buttons, "one more" and
// "ten more", whose names and callbacks the page sets. A button closes the popup first and then
// runs its callback, so a callback that draws again may reopen the popup with the new rewards.
//
//   popup = TipsRewardView::New ();
//   popup->SetTipsTitle (..); popup->SetOneButtonName (..); popup->SetTenButtonName (..);
//   popup->SetOneCallBack (..); popup->SetTenCallBack (..);
//   popup->SetRewardData (awards); popup->Open ();   ...   popup->DeleteMe ();
//
// A reward is a record with `type`, `id` and `count` (a slot entry of a draw config, a reward
// of a server message), or with `item_id` and `num`; a type other than 0 shows its virtual item.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "runtime/view/view_value.h"

class GridScroll;

class TipsRewardView : public XuiBaseView {
 public:
  static constexpr int kColumns = 5;
  static constexpr float kTitleFontSize = 24;

  TipsRewardView();
  ~TipsRewardView() override;
  static std::unique_ptr<TipsRewardView> New() { return std::make_unique<TipsRewardView>(); }

  void SetTipsTitle(std::string text);
  void SetOneButtonName(std::string text);
  void SetTenButtonName(std::string text);
  void SetOneCallBack(std::function<void()> fn) { one_cb_ = std::move(fn); }
  void SetTenCallBack(std::function<void()> fn) { ten_cb_ = std::move(fn); }
  // The rewards as cell rows ({type, id, count, bind}).
  void SetRewardData(std::vector<ViewValue> rewards);
  template <class Reward>
    requires requires(const Reward& r) { r.count; }
  void SetRewardData(const std::vector<Reward>& rewards) {
    std::vector<ViewValue> rows;
    rows.reserve(rewards.size());
    for (const Reward& r : rewards) rows.push_back(RewardRow(r));
    SetRewardData(std::move(rows));
  }
  template <class Reward>
  static ViewValue RewardRow(const Reward& r) {
    int bind = 0;
    if constexpr (requires { r.bind; }) bind = static_cast<int>(r.bind);
    return ViewValue::Map({{"type", static_cast<int64_t>(r.type)},
                           {"id", static_cast<int64_t>(r.id)},
                           {"count", static_cast<int64_t>(r.count)},
                           {"bind", static_cast<int64_t>(bind)}});
  }

  const std::string& GetTipsTitle() const { return title_; }
  const std::vector<ViewValue>& GetRewardData() const { return rewards_; }
  GridScroll* GetRewardGrid() const { return grid_.get(); }
  // Taps as a player taps them: close, then the callback.
  void ClickOne();
  void ClickTen();

 protected:
  void LoadCallBack(int index, int times) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;

 private:
  void Redraw();
  void Click(const std::function<void()>& fn);

  std::string title_, one_name_, ten_name_;
  std::function<void()> one_cb_, ten_cb_;
  std::vector<ViewValue> rewards_;
  std::unique_ptr<GridScroll> grid_;
};
