#pragma once
// FuhuoView: the modal revive dialog. It shows who killed the main role and the seconds until
// the server's own revive, and offers the in-place revive (gold, or free) and the revive at the
// revive point. It only sends the player's choice: the server revives the role, and the
// controller closes the dialog when the role's HP rises again.
//
// The dialog is not registered with the window manager (FuhuoCtrl alone opens it). Its kind
// comes with the death notice and changes its texts and buttons (FuhuoViewType); the setters
// redraw nothing, the next flush shows their values.
#include <memory>
#include <optional>
#include <string>

#include "game/common/xui_base_view.h"
#include "runtime/models/callback_list.h"
#include "runtime/timer_quest.h"

enum class FuhuoViewType { NormalFuhuo = 1, WarfareFuhuo = 2, CampWarFuhuo = 3, Kftm = 4 };

class FuhuoView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "fuhuo_ui_cfg";
  static constexpr int FONTSIZE = 20;
  // Bag changes of this item refresh the cost line.
  static constexpr int FUHUO_ITEM = 989;
  static Vec2 FuhuoViewLeftLayoutPos(FuhuoViewType type);

  FuhuoView();
  ~FuhuoView() override;

  void SetKillerName(const std::optional<std::string>& name) { killer_name = name.value_or(""); }
  void SetAutoFuhuoTime(std::optional<int> seconds) { auto_fuhuo_time = seconds.value_or(0); }
  void SetFreeFuhuoCount(std::optional<int> n) { free_fuhuo_count = n.value_or(0); }
  void SetFuhuoType(FuhuoViewType type) { fuhuo_type = type; }

  // The buttons' rule, with the button's revive kind (REALIVE_TYPE); also run at login.
  void OnClickFuhuoBtn(std::optional<int> fuhuo_kind);
  void FuhuoCallback() { Close(); }


  std::string killer_name;
  int auto_fuhuo_time = 0;
  int free_fuhuo_count = 0;
  FuhuoViewType fuhuo_type = FuhuoViewType::NormalFuhuo;
  std::optional<int> change_fuhuo_type;
  std::optional<bool> isEnough;
  QuestHandle fuhuo_timer = 0;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void UpdateFuhuoViewByType();
  void UpdateFuhuoStuff();
  void SetTip(const std::string& markup);
  void OnCountdownTick();

  CallbackHandle bag_change_ = 0;
  std::shared_ptr<void> bag_change_fn_;
};
