#pragma once
// ChatView: the chat window. A full-height panel that slides in from the left edge with a
// vertical strip of eight channel tabs (ChatViewIndex), one message list per tab, the input row
// at the bottom, a close button (the slide-out) and a button to the chat cosmetics. A click
// outside the panel closes it at once, without the slide. The private tab swaps the tab strip
// for the private panel; the guild tab can show the guild voice strip. The window also offers
// the list refresher UpdateContentListView, which the HUD chat bar uses for its preview.
//
// One class over several files: chat_view.cpp (this window: construction, the base's
// callbacks, the tabs, the slide, flushes, the accessors), chat_view_private.cpp (the private
// panel), chat_view_speech.cpp (the guild voice bar) and chat_view_setting.cpp (the mute panel
// and the send-channel picker's entry).
//
// Flushes sent while the window is closed wait in the base and arrive when it is shown; a flush
// that arrives before the lists are built does nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/chat/chat_data.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class ChatListCore;
class ChatListMainUIView;
class ChatMsgInput;
class ChatTransmitPopView;
class EditBox;
class ListView;
class BaseRender;
class Tabbar;

namespace RemindGroupName {
// The chat cosmetics' reminders; the cosmetics button glows while it counts above 0.
inline constexpr const char* CoolChatGroup = "CoolChatGroup";
}  // namespace RemindGroupName

class ChatView : public XuiBaseView {
 public:
  static constexpr float GUILD_HEIGHT = 50;
  static constexpr float kPrivateHeader = 40;
  static constexpr float kListWidthLess = 10;
  static constexpr double kSlideTime = 0.4;
  static constexpr float kTabSpace = 10;
  static constexpr float kTabInset = 14;
  // Without art the channel tabs stand in at the width of the rail they stand on.
  static constexpr Size kTabStandInSize{92, 48};
  static constexpr int kInputZ = 100;
  static constexpr int kCoolChatEffect = 36;
  static constexpr Vec2 kCoolChatEffectPos{50, 60};
  static constexpr float kOffScreen = -10000;
  static constexpr int kTabCount = 8;
  static constexpr const char* kLayoutName = "chat_ui_cfg";
  // What a button of the guild voice bar does.
  struct Speech_Btn_Mode {
    static constexpr int SAY = 1;
    static constexpr int HEAR = 2;
    static constexpr int QUIET = 3;
    static constexpr int ENTER = 4;
    static constexpr int SET = 5;
    static constexpr int CLOSE = 6;
  };
  // Voice modes; nothing reads them.
  struct Speech_Mode {
    static constexpr int RealTime = 0;
    static constexpr int Messages = 1;
    static constexpr int Translation = 2;
    static constexpr int RSTT = 3;
  };
  // The bar's redraw waits this long after a non-room voice answer, so a burst redraws once.
  static constexpr double kSpeechDelay = 0.8;
  // The channel each tab shows, by tab number (All shows the client's aggregate).
  static int ShownChannel(int tab);
  // The channel the input row sends to while the tab shows.
  static int InputChannel(int tab);

  ChatView();
  ~ChatView() override;

  // Fills one message list: with unread_num above 0 and below the number of messages, renders
  // move from the front to the end first, so the survivors keep their messages and only the
  // moved renders draw again; then the lock (is_change) is set and the list is given the array.
  static void UpdateContentListView(ChatListCore* list_view, const std::vector<MsgInfoPtr>* msg_list,
                                    int unread_num, bool is_change);

  // ---- for other parts of chat ----
  ChatMsgInput* GetInputView() const { return input_view.get(); }
  // Null before the first load.
  EditBox* GetInputEdit() const;
  int GetChannel() const { return curr_channel; }
  int GetInputChannel() const { return input_channel; }
  int GetTabIndex() const { return tab_index; }
  // The horn popup: whether it is shown, and its edit box (null before its first load).
  bool IsTransmitOpen() const;
  EditBox* GetTransmitInputEdit() const;
  ChatTransmitPopView* GetTransmitPopView() const { return transmit_pop_view.get(); }
  // Opens the horn popup on a kind: 1 the small horn, 0 the big horn.
  void OpenLabaSendView(int is_small);
  // Redraws the shown tab: nothing while closed or unbuilt.
  void RefreshChannel();
  // Appends the main role's position to the input row when the position rule allows another.
  void GetMainRolePos();
  void OnRemindGroupChange(const std::string& group_name, int num);
  // Empties the tab's channel record (its messages and unread count; the aggregate and the
  // private conversations keep their copies) and redraws.
  void ClaerChannelContent(int tab);
  void MoveToOpen();
  void MoveToClose();
  ChatListMainUIView* GetList(int tab) const;
  ChatListMainUIView* GetSelectListView() const { return selectListView; }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  Node* GetTabImage(int tab) const;
  bool IsBattlefieldPassDone() const { return isBattlefield; }

  // ---- the private panel (chat_view_private.cpp) ----
  // Builds the partner list the first time the private tab shows after a load.
  void InitPrivate();
  // Gives the model's partners to the list; the list re-selects on the next frame.
  void FlushPrivate();
  // The header and the conversation of the selected partner; entering the tab (or the first
  // call after a rebuild) asks the server again for every partner's information.
  void FlushPrivateInfo();
  // The list's selection: no cell and no record at index clears the selection.
  void OnClickListView(BaseRender* cell, int index);
  void OnClickBack();
  void OnClickRemoveRole();
  void ReleasePrivate();
  // Opens the window on the private tab. index: a position in the model's private chat objects
  // (as GetPrivateIndex gives it); that object's player becomes the selected partner, looked up
  // first when the partner list lacks it. 0 opens the tab only.
  void OpenPrivate(int index);
  // True while the window is open on the private tab.
  bool IsPrivateOpen() const;
  ListView* GetRoleListView() const { return role_list_view.get(); }
  const std::vector<PrivateRole>& GetPrivateDataAry() const { return privateDataAry; }
  const std::optional<PrivateRole>& GetSelectData() const { return selectData; }
  // ---- the guild voice bar (chat_view_speech.cpp) ----
  void InitSpeech();
  void RegisterSpeechEvents();
  void ReleaseSpeech();
  void SetShowView(bool is_show);
  void SetSpeechVisible(bool in_room);
  void UpdateSpeech();
  void OnClickSpeechBtn(int mode);
  void OnSysSettingChange(int setting_type, bool flag);
  void OnChangeSpeeCh(int reason, const nlohmann::json& payload);
  void RoleDataChangeCallback(OBJ_ATTR key, int64_t value, int64_t old);
  void StartDelayTimer();
  void OnGuajiDelayTimer();
  void CanceDelayTimer();
  bool HasSpeechDelay() const { return delay_task.pending(); }
  // ---- the mute panel and the send-channel picker (chat_view_setting.cpp) ----
  void InitSetting();
  void RegisterSettingEvent();
  void OpenSetting();
  void CloseSetting();
  void MaskChannelMsg(int channel_type);
  void ShowIsPingbi(int channel_type);
  void OpenChangeChannel();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void RefreshAdaptNotchPos() override;

 private:
  void CreateTabbar();
  void BuildLists();
  void BuildInputRow();
  void FitToScreen();
  void SetTabTitleImages();
  void SendMsgCallback() {}
  void OnPrivateFreshEnd();
  float PanelWidth() const;
  float PanelHeight() const;

  int curr_channel = CHANNEL_TYPE::ALL;
  int input_channel = CHANNEL_TYPE::NEAR;
  int tab_index = 1;
  std::array<std::unique_ptr<ChatListMainUIView>, kTabCount + 1> list_view_list;  // by tab number
  ChatListMainUIView* selectListView = nullptr;
  std::unique_ptr<ChatMsgInput> input_view;
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ChatTransmitPopView> transmit_pop_view;
  std::vector<NodeRef> tabbar_img_list;
  bool isBattlefield = false;
  // The private panel. A partner is known by its name (the key of its conversation): the model
  // replaces a partner's record on each information reply, so the selection follows the name.
  std::unique_ptr<ListView> role_list_view;
  std::vector<PrivateRole> privateDataAry;
  std::optional<PrivateRole> selectData;
  std::optional<int> oldtab_index;
  // The partner OpenPrivate asked for while its lookup was pending: selected once listed.
  std::string open_private_name_;
  ScopedEvent event_handle;
  ScopedEvent setting_handle_;
  // The guild voice bar: the role-attribute callback while the layout exists, the redraw delay,
  // and the window's listener at the voice manager for the window's whole life.
  std::shared_ptr<RoleData::AttrChangeFn> roledata_change_callback;
  ScopedQuest delay_task;
  std::shared_ptr<std::function<void(int, const nlohmann::json&)>> change_speech_callback;
  uint64_t change_speech_handle_ = 0;
  // Actions and clicks of the window's nodes check this before reaching the window.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
