#pragma once
// MainuiCtrl: the controller of the main HUD and the door through which features reach it. It
// makes the HUD model, the root HUD view and the gift reminder popup; handles the six server
// messages that only touch the HUD; sends five small requests for HUD parts; raises the
// invitation tips (InvateTip); forwards operations to HUD parts without callers knowing the
// view; and decides when a long press on the world turns into the scene joystick.
//
// Before the HUD is built (the view's first load) its parts do not exist: a forwarding
// operation does nothing and returns nothing then, and a message changes only the model.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/base_controller.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_data.h"
#include "protocol/mainui_msg.h"
#include "runtime/models/role_data.h"

class MainuiView;
class MainuiGetGiftTip;
class MainuiMultiLayout;
class MainUiIcon;
struct Touch;
struct msg_info;

class MainuiCtrl : public BaseController, public Singleton<MainuiCtrl> {
 public:
  static constexpr int kDefaultTipEffect = 25;
  static constexpr double kDragHold = 0.5;       // seconds a touch lasts before it can drag
  static constexpr float kDragStart = 50;         // pixels along x or y that start the drag
  static constexpr float kKnobRadius = 70;
  static constexpr float kWalkAhead = 150;

  // The joystick touch area in screen pixels.
  struct Area {
    float left = 0, right = 0, bottom = 0, top = 0;
  };

  MainuiCtrl();
  ~MainuiCtrl() override;

  MainuiData* GetData() const { return data.get(); }
  MainuiView* GetView() const { return view.get(); }
  MainuiGetGiftTip* GetGiftTip() const { return giftTip.get(); }

  // ---- server messages ----
  void OnPKModeChange(const SCPKModeChange& msg);
  void OnOpenOnHookGuide(const SCOpenOnHookGuide& msg);
  void OnEquipReliveRingCd(const SCEquipReliveRingCd& msg);
  void OnUseTreasureMap(const SCUseTreasureMap& msg);
  void OnDailyRecord(const SCDailyRecord& msg);
  void OnWabao(const SCWabao& msg);

  // ---- requests ----
  void SendSetAttackMode(int mode);
  // nOpType: 1 mount, 2 dismount.
  void SendSetRideMode(int nOpType, int nShowType = 0);
  // The day's first click of the HUD entry owning bit `index` (0 to 62): the model's mask with
  // that bit set, and the bit itself. The mask changes only with the server's answer.
  void OnCSDailyPrayerReq(int index);
  void OnCSCancelDoubleRide();
  static void CSWabaofly(int64_t series = 0);

  // ---- invitation tips ----
  // count > 0 shows the one icon of that kind with count as its badge and returns it; count <= 0
  // hides every icon of the kind. Nothing before the chat bar exists. effect_id: 25 when not
  // given, 0 or below no effect.
  MainUiIcon* InvateTip(int tip_type, int count, MainuiChat::TipCallback callback = {}, const ViewValue& param = {},
                        std::optional<int> effect_id = std::nullopt, std::optional<Vec2> anim_pos = std::nullopt);
  MainUiIcon* GetTipIcon(int tip_type);

  // ---- forwarding ----
  MainuiMultiLayout* GetRootLayout() const;
  void Open();
  // Builds the HUD hidden (release, then a load of its first tab) unless it is built.
  void PreloadView();
  void UpdateChat(const std::shared_ptr<msg_info>& msg);
  void OpenHorn(const std::shared_ptr<msg_info>& msg);
  void UpdatePrivateTip();
  void SetMainViewVisible(bool visible);
  bool GetMenuIsShow() const;
  // The icon bar's icon whose row has that picture (function panel, top area or mail corner),
  // shown or hidden; with getIconObj its texture layer (the two-argument form gives only the
  // layer). Nothing when no such icon.
  MainUiIcon* GetUiIcon(const std::string& icon_res);
  Node* GetUiIcon(const std::string& icon_res, bool getIconObj);
  MainUiIcon* GetDailyActivityIcon();
  MainUiIcon* GetTop2IconByViewName(const std::string& view_name);
  std::string GetTaskGuideName(const std::string& slot) const;
  void SetIsLowFpsWarn(bool value);
  void ChangeSceneName(const std::string& name);
  // 0: the connection is gone (the login road offers reconnection); other states: nothing.
  void NetStateChanged(int net_state);
  void SetFubenShieldVisible(bool is_visible = true, int type = 0);
  void SetFubenShieldVisibleTwo(bool is_visible, int type = 0);
  void SetFubenShieldVisibleThree(bool is_visible, int type = 0);
  void SetMapLayoutVisble(bool is_visible);
  void setFreePanelHide(bool is_visible);
  void CloseTipsView();

  // ---- scene joystick ----
  // Called while a touch on the world moves, and once with no touch when it ends; began_time is
  // the frame clock at the touch's start. Returns whether the drag drives the joystick.
  bool SetJoyStickPos(const Touch* touch, double touch_began_time);
  // Strictly inside the joystick area (fixed at its first use; false before the HUD exists).
  bool CheckIsInSpecialArea(Vec2 point);
  void ShowSceneJoystick(std::optional<Vec2> init_pos, std::optional<Vec2> pos, const Touch* touch = nullptr);
  bool IsSetPosFlag() const { return is_setpos_flag; }
  const std::optional<Area>& GetSpecialArea() const { return special_area; }

  // ---- events ----
  void RemindChange(const std::string& remind_name, int num);
  // Ride, level, circle and shape-shift changes reach the HUD.
  void RoleDataChangeCallback(OBJ_ATTR key, int64_t value, int64_t old_value);
  void OnSceneChangeComplete();

  // The walk of a joystick: the main role's own DoMoveByClick. The program leaves this unset; a
  // test of the joystick's geometry sets it to see the screen points it asks for.
  static inline std::function<void(Vec2 screen_point)> DoMoveByClick;
  // The walk of a joystick: through DoMoveByClick when set, else the main role's own
  // DoMoveByClick.
  static void MoveMainRoleByClick(Vec2 screen_point);

  std::unique_ptr<MainuiData> data;
  std::unique_ptr<MainuiView> view;
  std::unique_ptr<MainuiGetGiftTip> giftTip;

 private:
  void SubscribeRoleData();
  std::optional<Area> MakeArea() const;

  bool is_setpos_flag = false;
  std::optional<Area> special_area;
  std::shared_ptr<RoleData::AttrChangeFn> role_attr_fn_;
  RoleData* role_attr_owner_ = nullptr;
  ScopedEvent eh_load_quit;
};
