#pragma once
// MilitaryRankShopView: the military rank shop (view name MilitaryRankShop), made once by
// MilitaryCtrl and kept for the run; opened from the advance tab's shop link.
//
// Two grades of goods: grade 1 is paid with military service (the other attribute
// ACTOR_MILITARY_SEVICE), grade 2 with the three supply items counted in the bag. The window
// shows the rank with a bar towards the next one, the grade's currencies and the grade's rows
// (MilitaryShopItemRender, three a line). It draws only on the flush "all": the controller asks
// one on the shop's purchase counts and on rank or service changes, and the first load after a
// release asks the server for the shop's state, so the rows come with the answer.
//
// A redraw of the grade already shown keeps the list where the player scrolled it (a purchase
// answer redraws while the player reads); a grade change starts at the top.
//
// The window checks neither rank nor price: they colour the texts and the server decides.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class GridScroll;
class NumKeypad;
class ProgressBar;
class TabbarTwo;
struct MilitaryShopRow;

// A row of the shop: the goods cell, its name and price, the purchases left, the rank needed and
// the buy button. Its data is a MilitaryShopRow (as an object); the grade comes from the model.
class MilitaryShopItemRender : public BaseRender {
 public:
  // From this many purchases left the button opens a number pad; below it buys one at once.
  static constexpr int kKeypadFrom = 11;

  MilitaryShopItemRender();
  ~MilitaryShopItemRender() override;

  BaseCell* GetCell() const { return cell_.get(); }
  NumKeypad* GetKeypad() const { return keypad_.get(); }
  Node* GetWidget(const char* name) const;
  // The purchases left of the row (never below 0).
  int GetLeftCount() const;
  void OnClickBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseCell> cell_;
  std::unique_ptr<NumKeypad> keypad_;
};

class MilitaryRankShopView : public XuiBaseView {
 public:
  static constexpr int kColumns = 3;
  static constexpr float kRowHeight = 152;
  static constexpr double kBarTime = 1;
  static constexpr float kIconScale = 0.5f;
  static constexpr int kMoneySlots = 3;
  static constexpr float kMoneyFont = 16;

  MilitaryRankShopView();
  ~MilitaryRankShopView() override;

  // Counts what is asked of the window (every Flush, delivered or still waiting).
  void Flush(int index, const std::string& key, const ViewValue& value) override;
  using XuiBaseView::Flush;
  int GetFlushes() const { return flushes_; }

  // The currency items of a grade (1 or 2); none for another.
  static std::vector<int> MoneyItems(int grade);

  int GetCurGrade() const { return cur_grade; }
  int GetOldGrade() const { return cur_old_grade; }
  GridScroll* GetGrid() const { return grid_.get(); }
  TabbarTwo* GetTabbar() const { return tabbar_.get(); }
  ProgressBar* GetProgress() const { return progress_.get(); }
  // The grade tab's toggle (1 or 2), as a tap reaches it.
  Node* GetGradeToggle(int grade) const;
  // Shows grade g: the model's grade, its rows and its currency slots.
  void ChangeGrade(int grade);
  void OnClickRule();
  void OnClickMoney(int slot);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void FlushRank();
  void FlushMoney();

  int cur_grade = 1;
  int cur_old_grade = 0;
  std::unique_ptr<GridScroll> grid_;
  std::unique_ptr<TabbarTwo> tabbar_;
  std::unique_ptr<ProgressBar> progress_;
  int flushes_ = 0;
};
