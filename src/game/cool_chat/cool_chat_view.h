#pragma once
// CoolChatView: the chat cosmetics window, four tabs over the cosmetics model: head frames,
// chat bubbles, emoji groups and login entrance effects. Each tab lists its cosmetics, previews
// the selected one with its level (stars or digits), current and next attributes and the cost
// of the next level, and offers the buttons that send the controller's requests. Nothing
// changes here after a request: the server's next push flushes the tabs.
//
// The head frame, bubble and entrance tabs share one layout and its buttons; showing one of them
// binds the shared buttons to that tab's handlers (a binding replaces the button's last one).
// The tab bar positions are the tab indexes; position 3, the emoji tab, is hidden unless the
// window is shown at it.
//
// One class over several files: cool_chat_view.cpp (the window: tabs, flushes, reminders),
// cool_chat_view_head_icon.cpp (head frames and bubbles, which differ only in their model
// reads), cool_chat_view_emoji.cpp and cool_chat_view_dltx.cpp.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "game/cool_chat/cool_chat_ctrl.h"
#include "runtime/event_system.h"

class BaseRender;
class ListView;
struct AttrShowRow;
struct ConsumeEntry;
class NumberBar;
class Tabbar;

class CoolChatView : public XuiBaseView {
 public:
  // Tab indexes, which are the tab bar positions too.
  static constexpr int kHeadIcon = TabIndex::cool_chat_head_icon;
  static constexpr int kBubble = TabIndex::cool_chat_bubble;
  static constexpr int kEmoji = TabIndex::cool_chat_emoji;
  static constexpr int kDLTX = TabIndex::cool_chat_dltx;
  static constexpr int kTabCount = 4;
  static constexpr float kTabSpace = 13;
  static constexpr float kAttrInterval = 10;
  static constexpr float kTextSize = 18;
  static constexpr float kBob = 10;
  static constexpr double kBobTime = 1;
  static constexpr float kDLTXEffectX = 140, kDLTXEffectY = 45;
  static constexpr int kStars = 10;
  static constexpr const char* kLayoutName = "cool_chat_ui_cfg";
  // Records of the layout table: the shared tab, the emoji tab, then the item layouts.
  static constexpr int kMainRecord = 1, kEmojiRecord = 2, kHeadCellRecord = 3, kBubbleCellRecord = 4,
                       kEmojiCellRecord = 5, kAttrRecord = 6, kEmojiAttrRecord = 7;
  // The colours of a cost the bag can or cannot pay.
  static constexpr const char* kEnoughColor = "36ff00";
  static constexpr const char* kShortColor = "ff0000";

  CoolChatView();
  ~CoolChatView() override;

  void OnRemindChange(const std::string& remind_name, int num);
  void SelectTabCallback(int index);
  void CreateTabbarList();

  // ---- head frames (cool_chat_view_head_icon.cpp)
  void InitCoolChatHeadIconView();
  void ReleaseCoolChatHeadIconView();
  void SetChatHeadListVisible(bool visible);
  void RegisterHeadBtnEventListener();
  void OnFlushHeadIconView();
  void OnSelectHeadIconCell(BaseRender* cell, int index);
  void FlushHeadIconStar();
  void FlushHeadIconAttrList();
  void OnHeadIconActive();
  void OnHeadIconLeveUp();
  void OnHeadIconPutOn();
  void OnHeadIconPutOff();
  // ---- bubbles (cool_chat_view_head_icon.cpp)
  void InitCoolChatBubbleView();
  void ReleaseCoolChatBubbleView();
  void SetBubbleListVisible(bool visible);
  void RegisterBubbleBtnEventListener();
  void OnFlushBubbleView();
  void OnSelectBubbleCell(BaseRender* cell, int index);
  void FlushBubbleStar();
  void FlushBubbleAttrList();
  void OnBubbleActive();
  void OnBubbleLeveUp();
  void OnBubblePutOn();
  void OnBubblePutOff();
  // ---- emoji groups (cool_chat_view_emoji.cpp)
  void InitCoolChatEmojiView();
  void ReleaseCoolChatEmojiView();
  void OnFlushEmojiView();
  void OnSelectEmojiGroupCell(BaseRender* cell, int index);
  void FlushEmojiAttrList();
  void OnEmojiUpLevel();
  // ---- entrance effects (cool_chat_view_dltx.cpp)
  void InitCoolChatDLTXView();
  void ReleaseCoolChatDLTXView();
  void SetDLTXListVisible(bool visible);
  void RegisterDLTXBtnEventListener();
  void OnFlushDLTXView();
  void OnSelectDLTXCell(BaseRender* cell, int index);
  void FlushDLTXStar();
  void FlushDLTXAttrList();
  void OnDLTXActive();
  void OnDLTXLeveUp();
  void OnDLTXPutOn();
  void OnDLTXPutOff();

  // The selected list positions; each becomes 1 when its tab loads.
  int curHeadIconSelect = 1;
  int curBubbleSelect = 1;
  int curDLTXSelect = 1;

  // ---- reading the built window (tests)
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  // The list of a tab and its current (false) or next (true) attribute list; null when unbuilt.
  ListView* GetList(int tab) const;
  ListView* GetAttrList(int tab, bool next) const;
  NumberBar* GetEmojiNumber() const { return emoji_number_.get(); }
  Node* GetDLTXEffect() const { return dltx_effect_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // A tab's list and its two attribute lists.
  struct TabLists {
    std::unique_ptr<ListView> list, cur_attr, next_attr;
    void Reset();
  };
  TabLists& Lists(int tab);
  const TabLists* ListsOf(int tab) const;
  // Head frames (kind 1) and bubbles (kind 2) share their drawing; these take the kind.
  void InitFamily(int kind);
  void FlushFamily(int kind);
  void SelectFamily(int kind, int index);
  void FlushFamilyStar(int kind);
  void FlushFamilyAttr(int kind);
  void SetFamilyVisible(int kind, bool visible);
  // Makes a list on a placeholder of `parent`; null when either is missing.
  std::unique_ptr<ListView> MakeList(Node* parent, const char* ph_name, int item_record,
                                     std::function<std::unique_ptr<BaseRender>()> factory, bool step_build);
  // Fills the two attribute lists; returns whether the next list is empty.
  bool FillAttrLists(TabLists& lists, const std::vector<AttrShowRow>& cur, const std::vector<AttrShowRow>& next);
  // Stars: `shown` of them visible, the first `lit` lit; hidden altogether with shown 0.
  void DrawStars(int shown, int lit);
  // The cost line: the first entry of `cost`, coloured by what the bag holds, or the maximum text.
  void DrawCostLine(Node* rich, const std::vector<ConsumeEntry>* cost);
  void SetRichText(const char* name, const std::string& text);
  void ShowButtons(bool activate, bool item_group, bool vip_group, bool worn);
  void BindButton(const char* name, std::function<void()> fn);
  void StartBob(const char* preview);
  void RefreshCellDots(int tab);

  std::unique_ptr<Tabbar> tabbar_;
  std::vector<NodeRef> tab_images_;
  TabLists head_, bubble_, dltx_, emoji_;
  std::unique_ptr<NumberBar> emoji_number_;
  NodeRef dltx_effect_;
  ScopedEvent remind_handle_;
  // Clicks, list callbacks and actions check this before reaching the window.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
