#pragma once
// GulidDonateView (the class name is spelled so): the guild donation window under
// ViewName.GuildDonateView. Two rows from the guild model's donation rows (row 1 gold, row 2
// coins, absent until the day's first count arrives): each cell shows its row's item and today's
// portions; the selected row bounds the portions by what is left today and what the player's
// currency pays for; plus and minus change the portions and show what they bring; donate sends
// the amount under the row's field and closes. Opened before the rows exist it shows empty cells
// and sends nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"

class CommonCell;
struct GuildGxRow;

class GulidDonateView : public XuiBaseView {
 public:
  static constexpr int kRows = 2;

  GulidDonateView();
  ~GulidDonateView() override;

  void SelectRow(int row);
  // +1 or -1 portion.
  void ChangeCount(int delta);
  void OnClickDonate();

  int GetSelectRow() const { return select_row_; }
  int64_t GetNowCount() const { return now_count_; }
  double GetMostCount() const { return most_count_; }
  CommonCell* GetCell(int row) const;
  // A gain as the labels show it: at most two decimals, no trailing zeros.
  static std::string GainText(double value);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  const GuildGxRow* Row(int row) const;
  // The player's currency for a row.
  static int64_t Currency(int row);
  void SetLabel(const char* name, const std::string& text);
  void DrawGains();

  std::array<std::unique_ptr<CommonCell>, kRows> cells_;
  int select_row_ = 1;
  int64_t now_count_ = 0;
  double most_count_ = 0;
};
