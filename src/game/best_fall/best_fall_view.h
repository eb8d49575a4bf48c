#pragma once
// BestFallView: one top-drop notice: the item in a cell with the looping highlight and a line
// naming the player, the scene and the monster. It shows for three seconds (it closes on the
// third 1 s tick after it opened) over the scene and the HUD without taking their touches. The
// names are players' and the server's texts: they are escaped before they reach the rich text.
#include <memory>
#include <optional>

#include "game/common/xui_base_view.h"
#include "protocol/best_fall_msg.h"
#include "runtime/timer_quest.h"

class BaseCell;

class BestFallView : public XuiBaseView {
 public:
  static constexpr int kShowSeconds = 3;

  // A notice made after the first takes the view name over only when the controller hands it
  // over (register_name false), so no name is registered twice.
  explicit BestFallView(bool register_name = true);
  ~BestFallView() override;

  // The message to show; an open notice redraws and starts its three seconds again.
  void SetInfo(const SCBestFallInfo& info);
  const std::optional<SCBestFallInfo>& GetInfo() const { return info_; }
  int GetCountDown() const { return count_down_; }
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Draw();
  void StartTimer();
  void Tick();

  std::optional<SCBestFallInfo> info_;
  int count_down_ = kShowSeconds;
  ScopedQuest timer_;
  std::unique_ptr<BaseCell> cell_;
};
