#pragma once
// GearsItem: one day of the first-recharge window's day list (data: the day's tab name; the
// day is the item's position). Its button picture and selection picture are the day's own; its
// red dot shows while the day can be claimed on the page the window shows: on page 1 the
// first-recharge day, on pages 2 and 3 the day of further gear 1 or 2 (reached and claimable).
#include "runtime/ui/base_render.h"

class GearsItem : public BaseRender {
 public:
  static constexpr Size kSize{150, 60};
  Node* GetRemindImg() const { return img_remind_.get(); }
  ImageView* GetButtonImg() const { return img_button_.as<ImageView>(); }
  // Whether the day's red dot shows on that page.
  static bool DayRemind(int page, int day);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  NodeRef img_button_, img_remind_, lbl_name_;
};
