#pragma once
// MainuiChat: the HUD chat bar at the bottom centre: the newest chat lines in a box that opens
// the chat window, the horn line above it, the bag and role buttons, the hidden voice buttons,
// the private-chat head, and the icon row above the box with the quick-use item buttons, the
// invitation tip icons and the feature buttons and gauges. Created fifth of the HUD parts.
//
// One class over three files: mainui_chat.cpp (building, the preview, the horn line, the bag
// and role buttons, the private-chat head, the part contract), mainui_chat_tips.cpp (the
// invitation tips and the reminder-group popup), mainui_chat_buttons.cpp (the quick-use buttons
// and the feature buttons and gauges).
//
// Player names and texts that reach rich text here (the horn line, the preview rows) are
// escaped first, so a chat line never becomes a link, a button or an image on the HUD.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/mainui/mainui_part.h"
#include "platform/scene/node.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"
#include "runtime/view/view_value.h"

class ChatListMainUIView2;
class ChatMsgInput;
class FloatTips;
class ImageBubbleBoard;
class MainUiIcon;
class MainuiChatHead;
class MainuiShortCutButton;
class Node;
class ProgressBar;
class TaskTips;
struct RemindViewRow;
struct msg_info;  // game/chat/chat_data.h: one stored chat line

// The chat bar's icon row: columns, icon size, offsets, size, anchor and place.
struct MainuiChatTopInfo {
  int col = 5;
  float iconSize = 42;
  float offsetX = 0;
  float offsetY = 5;
  Size size{300, 58};
  Vec2 anchor{0.5f, 0};
  float posX = 150;
  float posY = 33;
};

class MainuiChat : public MainuiPart {
 public:
  static constexpr float kMaxWidth = 300;
  static constexpr float kScreenMargin = 792;  // the bar is never wider than the screen less this
  // The box is never narrower than this: on a screen of 792 pixels or less, the screen less the
  // margin would give no box at all, and the panels that place themselves by `width` would
  // collapse onto one point.
  static constexpr float kMinWidth = 120;
  static constexpr float height = 58;
  static constexpr int Chat_Count = 3;
  static constexpr float kPreviewItemGap = 2;  // between the preview's lines
  static constexpr float OffsetX = 100;
  static constexpr float OffsetY = 10;
  static constexpr int kRootZ = 2;
  // The box's width: 300, less on a narrow screen (never below kMinWidth); set when the bar is
  // made.
  static inline float width = kMaxWidth;
  static float WidthForScreen(float screen_width);

  // The icon row's geometry, from the unlowered width.
  static constexpr MainuiChatTopInfo ChatTopInfo{};
  static constexpr int kTopZ = 11;
  // Quick-use slots of the item bar; with the medicine and companion slots the row holds five.
  static constexpr int ITEM_BAR_COUNT = 3;
  static constexpr float kSlotGap = (ChatTopInfo.size.width - ChatTopInfo.iconSize - 65) / (ChatTopInfo.col - 1);
  static constexpr float kSlotFirstX = 86;
  static constexpr float kSlotY = 46;
  static constexpr double kTouchGuard = 0.5;
  static constexpr double kHornTick = 0.12;
  static constexpr double kHornShow = 5;
  static constexpr float kHornMinHeight = 50;
  static constexpr int kHornMaxLines = 3;
  static constexpr float kHornFontSize = 22;
  static constexpr int kHornEffect = 915;
  static constexpr int kBagBadgeFrom = 7;  // free cells from which the bag button shows no badge
  // Invitation tips.
  static constexpr float kTipSize = 46;
  static constexpr float kTipGap = (ChatTopInfo.size.width - ChatTopInfo.iconSize) / (ChatTopInfo.col - 1);
  static constexpr float kTipLeft = 21;
  static constexpr float kTipY = 63;
  static constexpr float kRemindTipY = 42;
  static constexpr int kRemindViewPicture = 14;
  static constexpr int kDefaultTipEffect = 25;
  static constexpr float kGodPacketFlyX = 55;
  static constexpr float kTreasureFlyX = 165;
  static constexpr float kTipStartY = 109;
  // Feature buttons.
  static constexpr float kControlY = 352;
  static constexpr int kNewActorLevelLimit = 100;
  static constexpr int kPaoDianEvery = 5;
  static constexpr int kPaoDianMarkSeconds = 30;
  // NewActorAddExpCfg of GlobalConfig: (level limit, seconds between level bubbles); an absent
  // entry takes kNewActorLevelLimit or kPaoDianEvery.
  static inline std::vector<int> NewActorAddExpCfg;

  explicit MainuiChat(MainuiView* view);
  ~MainuiChat() override;

  void Init(MainuiMultiLayout& root) override;
  void SimplifyMode(bool is_record) override;
  void ResetShowState() override;
  virtual void RecordShowMenu();

  // Stops the root group's running actions and returns it.
  virtual MainuiMultiLayout* GetNeedAnimUiLayout();
  virtual MainuiMultiLayout* GetNeedAnimUiLayoutNotStopAnim() { return mt_layout_chat_root_.get(); }
  // The joystick area's right edge and bottom line.
  virtual float GetLeftX() const { return left_x_; }
  virtual float GetBottomY() const { return OffsetY; }

  // ---- chat (mainui_chat.cpp)
  // A chat line was stored; the bar redraws its preview from the chat model.
  virtual void UpdateWorldChatContent(const std::shared_ptr<msg_info>& msg);
  // A horn message: its sender and content on the horn line for 5 s.
  virtual void OpenHorn(const std::shared_ptr<msg_info>& msg);
  void OnChatItemFlush();
  virtual void UpdataChatHead();
  void RemoveChatHead(int64_t role_uid);
  void ClickChatHeadHandler(MainuiChatHead* head);
  void OnClickChatBox();
  void OnItemChange();
  void OnNpcDialogOpen();
  void OnNpcDialogClose();
  ChatMsgInput* GetInputView() const { return input_view_.get(); }
  virtual void SetRecordVisible(bool visible);
  virtual void SetFubenShieldVisibleThree(bool is_visible);
  virtual void CloseTipsView();
  virtual std::pair<Node*, bool> OnGetUiNode(const std::string& node_name);

  // ---- invitation tips (mainui_chat_tips.cpp)
  using TipCallback = std::function<void(MainUiIcon*)>;
  // Shows (creating if needed) the icon of that kind with the count as its badge; returns it.
  virtual MainUiIcon* AddTipIcon(int tip_type, int count, TipCallback callback, const ViewValue& param, int effect_id,
                                 std::optional<Vec2> anim_pos);
  virtual void RemoveTipIcon(int tip_type);
  virtual MainUiIcon* GetTipIcon(int tip_type);
  std::vector<MainUiIcon*> GetTipIconList(int tip_type);
  MainUiIcon* GetTipIconByIndex(int tip_index);
  void RemoveTipIconByIconObj(MainUiIcon* icon);
  void ShowTipIcon();
  void HideTipIcon();
  virtual void SetTipsUiVisible(bool value);
  virtual void SetHideTipsGroup();
  void RemindChange(const std::string& group_name, int num);
  void OpenViewGroup(const std::vector<const RemindViewRow*>& list);
  void IsVisibleTipIconTwo(bool is_visible, int tip_type);
  void UpdateAllTipIconPos(float x, float y);
  void ChangeTipShowState(std::optional<bool> show_menu);
  void ClickTipIconHandler(MainUiIcon* icon);
  bool IsTipGroupShown() const;
  // The popup's buttons, in list order.
  std::vector<Node*> GetTipGroupButtons() const;
  bool IsCanShowViewTips() const { return isCanShowViewTips; }

  // ---- quick-use and feature buttons (mainui_chat_buttons.cpp)
  void OnItemBarChange();
  void OnMedicineChange();
  const std::vector<std::unique_ptr<MainuiShortCutButton>>& GetShortCutButtons() const { return short_cut_select_btns; }
  MainuiShortCutButton* GetMedicineButton() const { return medicine_btn.get(); }
  virtual void SetMainuiControlBtnRemaind(const std::string& group_name, int num);
  virtual void ShowOpenviewRedPacketIconEffect(const std::string& group_name, int num);
  virtual void SetMainRoleHp(int64_t hp, int64_t max_hp);
  void UpdateHpTail2(std::optional<float> percent);
  virtual void OnRefreshIcon();
  virtual void UpdateMarsIcon();
  void OnClickMars();
  void OnEquipComposeTips();
  void OnClickChangeMainuiView();
  MainUiIcon* GetOpenviewRedPacketIcon() const { return openview_redpacket_icon.get(); }
  void UpdateRedPacket();
  void UpdateRedInfo();
  void ShowHelpIconEffect();
  void HideHelpIconEffect();
  void OnClickGuildHelp();
  void UpdatePaoDianEffect();
  void UpdateCountdown();

  // ---- reading the built bar (guides, tests)
  MainuiMultiLayout* root_group() const { return mt_layout_chat_root_.get(); }
  MainuiMultiLayout* top_group() const { return mt_layout_chat_top_.get(); }
  MainuiMultiLayout* horn_group() const { return mt_layout_transmit_.get(); }
  MainuiMultiLayout* tip_layer() const { return mt_layout_tip_.get(); }
  ChatListMainUIView2* GetChatList() const { return chat_list_.get(); }
  Node* GetHornText() const { return horn_text_.get(); }
  Node* GetChatBox() const { return chat_bg_.get(); }
  MainUiIcon* GetBagButton() const { return bag_btn_.get(); }
  MainUiIcon* GetRoleButton() const { return role_btn_.get(); }
  TaskTips* GetBagFullTip() const { return bag_tips_.get(); }
  MainuiChatHead* GetChatHead() const { return chat_head_.get(); }
  Node* GetVoiceToggle() const { return record_btn_.get(); }
  Node* GetWorldRecordButton() const { return world_record_btn_.get(); }
  Node* GetGuildRecordButton() const { return guild_record_btn_.get(); }
  Node* GetControlButton() const { return btn_mainui_control.get(); }
  Node* GetControlRemindDot() const { return remind_eff.get(); }
  FloatTips* GetComposeTips() const { return compose_tips.get(); }
  MainUiIcon* GetMarsIcon() const { return mar_icon.get(); }
  MainUiIcon* GetGodPacketIcon() const { return tianYuShenJiaIcon.get(); }
  MainUiIcon* GetGuildHelpIcon() const { return guild_help_icon.get(); }
  ImageBubbleBoard* GetHelpBubble() const { return help_bubble_.get(); }
  Node* GetPaoDianIcon() const { return paoDianIcon.get(); }
  Node* GetHpGauge() const { return hp_layout_.get(); }
  ProgressBar* GetHpBar() const { return hp_bar_.get(); }
  Node* GetHpTail() const { return hp_tail_.get(); }
  Node* GetRedPacketText() const { return redpacket_text_.get(); }
  Node* GetRedPacketBar() const { return redpacket_bar_.get(); }
  int GetPaoDianTime() const { return paoDianTime; }

 protected:
  MainuiView* view_;
  std::unique_ptr<MainuiMultiLayout> mt_layout_chat_root_;
  float left_x_ = 0;

 private:
  // One invitation tip icon and its record.
  struct TipEntry {
    std::unique_ptr<MainUiIcon> icon;
    int tip_type = 0;
    TipCallback callback;
    int tip_index = 0;
    ViewValue param;
    bool is_can_move = true;  // the next show of a fly-in kind flies in
  };

  void CreateChatTopIconList();
  void CreateHorn(MainuiMultiLayout& root);
  void CreateVoiceControls();
  void SetBagBadge(int64_t free_cells);
  void UpdateBagTip(int64_t free_cells);
  // mainui_chat_tips.cpp
  void InitTips();
  void InitTipsUi(MainuiMultiLayout& root);
  void DeleteTips();
  void UpdateTipIconPos();
  void UpdateFixexAction();
  TipEntry* EntryOf(MainUiIcon* icon);
  // mainui_chat_buttons.cpp
  void CreateShortCutButtons();
  void CreateFeatureButtons();
  void CreateMainuiViewControl();
  void CreateMainRoleHp();
  void DeleteButtons();

  // The bar.
  std::unique_ptr<MainuiMultiLayout> mt_layout_chat_top_;
  std::unique_ptr<ChatListMainUIView2> chat_list_;
  std::vector<std::shared_ptr<msg_info>> preview_list_;  // the preview's three newest lines, fed to chat_list_
  NodeRef chat_bg_;
  std::unique_ptr<MainuiMultiLayout> mt_layout_transmit_;
  NodeRef horn_bg_, horn_text_;
  double horn_start_time_ = 0;
  ScopedQuest horn_timer_;
  std::unique_ptr<ChatMsgInput> input_view_;
  NodeRef record_btn_, world_record_btn_, guild_record_btn_;
  bool record_visible = false;
  std::unique_ptr<MainUiIcon> bag_btn_, role_btn_;
  std::unique_ptr<TaskTips> bag_tips_;
  std::unique_ptr<MainuiChatHead> chat_head_;
  double nOpenChatViewTime = 0;
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>,
                                     std::optional<int>)>>
      item_change_fn_;
  ScopedEvent compose_event_, item_bar_event_;

  // Invitation tips.
  std::vector<std::unique_ptr<TipEntry>> tip_icon_list;
  std::unique_ptr<MainuiMultiLayout> mt_layout_tip_bg_, mt_layout_tip_, mt_layout_tip_group_;
  NodeRef tip_group_list_, tip_group_bg_;
  bool bshow_tip = true;
  bool isCanShowViewTips = false;
  std::map<int, bool> tip_type_visible;
  std::map<int, Vec2> tip_icon_pos_list;
  float tip_x = 0, tip_y = kTipStartY;
  std::optional<bool> record_show_menu;

  // Quick-use buttons.
  std::vector<std::unique_ptr<MainuiShortCutButton>> short_cut_select_btns;
  std::unique_ptr<MainuiShortCutButton> medicine_btn;

  // Feature buttons and gauges.
  NodeRef btn_mainui_control, remind_eff;
  std::unique_ptr<FloatTips> compose_tips;
  std::unique_ptr<MainUiIcon> mar_icon, tianYuShenJiaIcon, openview_redpacket_icon, guild_help_icon;
  bool is_click_mars = false;
  NodeRef redpacket_bar_, redpacket_text_;
  std::unique_ptr<ProgressBar> redpacket_progress_;
  std::unique_ptr<ImageBubbleBoard> help_bubble_;
  NodeRef paoDianIcon;
  int paoDianTime = 0;
  int time = 0;
  ScopedQuest paodian_count_timer_, paodian_effect_timer_;
  NodeRef hp_layout_, hp_tail_;
  std::unique_ptr<ProgressBar> hp_bar_;
};
