#pragma once
// MibaoFuBenLeftView: the secret-treasure dungeon's side panel: the time left (counted down once a
// second from each state's end_time, never below 0), the openings left out of 10 (0 at least), a
// key cell whose lower-right text is keys owned against keys needed ("免费" when none are needed)
// and whose click opens the key quick buy, the opener of the chest preview and the leave button
// (with the scene's leave confirmation where one is configured). Closing it closes the preview.
#include <memory>
#include <string>

#include "game/bag/item_data.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class Alert;
class BaseCell;

class MibaoFuBenLeftView : public XuiBaseView {
 public:
  MibaoFuBenLeftView();
  ~MibaoFuBenLeftView() override;

  // Shows or hides the preview opener.
  void SetOpenShowItemViewVisible(bool is_visible);
  bool IsShowItemVisible() const;

  void OnClickLeave();
  void OnClickOpenShowItem();
  // The openings left, 10 less those done, 0 at least.
  static int OpeningsLeft(int item_open_num);
  static constexpr int kOpenings = 10;
  // The key cell's count text for keys owned and needed.
  static std::string KeyCountText(std::optional<int> owned, std::optional<int> needed);

  int GetRemainSeconds() const { return remain_; }
  BaseCell* GetKeyCell() const { return key_cell_.get(); }
  Alert* GetAlert() const { return alert_.get(); }
  bool IsCounting() const { return timer_.pending(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override { Flush(0); }
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Tick();
  void DrawKeyCount();
  void SendLeave();
  std::unique_ptr<BaseCell> key_cell_;
  int remain_ = 0;
  ScopedQuest timer_;
  std::unique_ptr<Alert> alert_;
  std::shared_ptr<ItemData::ChangeFn> bag_cb_;
};
