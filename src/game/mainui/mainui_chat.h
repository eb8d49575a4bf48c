#pragma once
// MainuiChat: the HUD chat bar at the bottom centre (the newest chat lines, the invitation tip
// icons, voice buttons, quick-use items). Created fifth. Here it holds the bar's root group,
// which the layout swap lowers off the bottom edge, and the edges the joystick area is made
// from; the lines, tips and buttons come with the chat bar and fill the operations below.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/mainui/mainui_part.h"
#include "runtime/view/view_value.h"

class MainUiIcon;
class Node;
struct msg_info;  // game/chat/chat_data.h: one stored chat line

class MainuiChat : public MainuiPart {
 public:
  static constexpr float kMaxWidth = 300;
  static constexpr float kScreenMargin = 792;  // the bar is never wider than the screen less this
  static constexpr float height = 58;
  static constexpr int Chat_Count = 3;
  static constexpr float OffsetX = 100;
  static constexpr float OffsetY = 10;
  static constexpr int kRootZ = 2;
  // The box's width: 300, less on a narrow screen; set when the bar is made.
  static inline float width = kMaxWidth;

  explicit MainuiChat(MainuiView* view);
  ~MainuiChat() override;

  void Init(MainuiMultiLayout& root) override;

  // Stops the root group's running actions and returns it.
  virtual MainuiMultiLayout* GetNeedAnimUiLayout();
  virtual MainuiMultiLayout* GetNeedAnimUiLayoutNotStopAnim() { return mt_layout_chat_root_.get(); }
  // The joystick area's right edge and bottom line.
  virtual float GetLeftX() const { return left_x_; }
  virtual float GetBottomY() const { return OffsetY; }

  // The invitation tip icons: count > 0 shows the one icon of that kind with count as its badge
  // and returns it; the kinds' icons come with the chat bar.
  using TipCallback = std::function<void(MainUiIcon*)>;
  virtual MainUiIcon* AddTipIcon(int /*tip_type*/, int /*count*/, TipCallback /*callback*/, const ViewValue& /*param*/,
                                 int /*effect_id*/, std::optional<Vec2> /*anim_pos*/) {
    return nullptr;
  }
  virtual void RemoveTipIcon(int /*tip_type*/) {}
  virtual MainUiIcon* GetTipIcon(int /*tip_type*/) { return nullptr; }
  // A chat line was stored; the bar redraws its preview from the chat model.
  virtual void UpdateWorldChatContent(const std::shared_ptr<msg_info>& /*msg*/) {}
  // A horn message: its sender and content on the horn line.
  virtual void OpenHorn(const std::shared_ptr<msg_info>& /*msg*/) {}
  virtual void UpdataChatHead() {}
  virtual void SetMainuiControlBtnRemaind(const std::string& /*group_name*/, int /*num*/) {}
  virtual void ShowOpenviewRedPacketIconEffect(const std::string& /*group_name*/, int /*num*/) {}
  virtual void SetMainRoleHp(int64_t /*hp*/, int64_t /*max_hp*/) {}
  virtual void OnRefreshIcon() {}
  virtual void UpdateMarsIcon() {}
  virtual void SetHideTipsGroup() {}
  virtual void SetRecordVisible(bool /*visible*/) {}
  virtual void SetFubenShieldVisibleThree(bool /*is_visible*/) {}
  virtual void CloseTipsView() {}
  virtual void SetTipsUiVisible(bool /*value*/) {}
  virtual std::pair<Node*, bool> OnGetUiNode(const std::string& /*node_name*/) { return {nullptr, false}; }

  MainuiMultiLayout* root_group() const { return mt_layout_chat_root_.get(); }

 protected:
  MainuiView* view_;
  std::unique_ptr<MainuiMultiLayout> mt_layout_chat_root_;
  float left_x_ = 0;
};
