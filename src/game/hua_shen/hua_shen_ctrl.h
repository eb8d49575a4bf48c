#pragma once
// HuaShenCtrl: the element avatar. It owns the model (HuaShenData), the window HuaShenView
// (view name HuanShenView) and the wear pop-up HuaShenWearTipsView (no view name, opened here),
// handles the avatar's six server messages and sends its six requests. The feature has no
// reminder. The controller is not on the module list: the client carries the avatar without
// starting it, and whoever makes the controller gets the window registered and the HUD entry
// that names it.
//
// The server pushes the base information and the worn pieces unasked; the window asks for the
// computed attributes and the worn skin ids when their tabs load. A piece worn while the window
// is closed opens the pop-up with its slot marked.
#include <cstdint>
#include <memory>
#include <string>

#include "game/common/base_controller.h"
#include "game/hua_shen/hua_shen_data.h"

class HuaShenView;
class HuaShenWearTipsView;
struct SCHuaShenBaseInfo;
struct SCHuaShenWearOneEquip;
struct SCHuaShenOffOneEquip;
struct SCHuaShenEquipList;
struct SCHuaShenShowPro;
struct SCHuaShenMagicId;

class HuaShenCtrl : public BaseController, public Singleton<HuaShenCtrl> {
 public:
  HuaShenCtrl();
  ~HuaShenCtrl() override;
  HuaShenCtrl(const HuaShenCtrl&) = delete;
  HuaShenCtrl& operator=(const HuaShenCtrl&) = delete;

  // The requests; a missing argument goes as 0.
  static void SendHuaShenUpgrade(int act_type = 0);
  static void SendHuaShenEquipWearReq(int64_t series = 0, int pos = 0);
  static void SendHuaShenEquipOffReq(int64_t series = 0);
  static void SendHuaShenShowProReq();
  static void SendHuaShenWearReq(int nType = 0, int nIndex = 0);
  static void SendHuaShenShowId();
  // The avatar has no red dot.
  static int GetRemindNum(const std::string& remind_name);

  HuaShenData& data() { return *data_; }
  HuaShenView* view() const { return view_.get(); }
  HuaShenWearTipsView* wear_tips() const { return wear_tips_.get(); }

 private:
  void OnHuaShenBaseInfo(const SCHuaShenBaseInfo& msg);
  void OnHuaShenWearOneEquip(const SCHuaShenWearOneEquip& msg);
  void OnHuaShenOffOneEquip(const SCHuaShenOffOneEquip& msg);
  void OnHuaShenEquipList(const SCHuaShenEquipList& msg);
  void OnHuaShenShowPro(const SCHuaShenShowPro& msg);
  void OnHuaShenMagicId(const SCHuaShenMagicId& msg);
  void RegisterTipButtons();

  std::unique_ptr<HuaShenView> view_;
  std::unique_ptr<HuaShenData> data_;
  std::unique_ptr<HuaShenWearTipsView> wear_tips_;
};
