#pragma once
// The notice and tip services that features call. The controllers that own the real windows
// (SysMsgCtrl, TipsCtrl, DescTip) forward to these, or install the opener they use:
//   SysMsgService   ErrorRemind (text): the common error notice (a floating label);
//                   RegisterErrNumCallback (err_num, handler): a controller claims a server
//                   error number; ShowErrNum (err_num, text) runs the claimer or shows the text.
//   ItemTipService  OpenItem (item record, from, param): the item tip.
//   DescTipService  SetContent (content, title): the rules window.
// Each is a singleton (Instance set by the constructor, cleared by the destructor).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "runtime/view/view_value.h"

class SysMsgService : public Singleton<SysMsgService> {
 public:
  using ErrNumHandler = std::function<void(int err_num)>;
  SysMsgService();
  ~SysMsgService();
  SysMsgService(const SysMsgService&) = delete;
  SysMsgService& operator=(const SysMsgService&) = delete;

  void ErrorRemind(const std::string& text);
  // A later claim of the same number replaces the earlier one (with a log line).
  void RegisterErrNumCallback(int err_num, ErrNumHandler handler, const std::string& handler_name = "");
  void UnRegisterErrNumCallback(int err_num);
  // True when a claimer handled it; otherwise `text` (the number's text) is shown.
  bool ShowErrNum(int err_num, const std::string& text);
  // The notices shown so far, oldest first (the last 50).
  const std::vector<std::string>& GetShownTexts() const { return shown_; }

 private:
  std::map<int, std::pair<std::string, ErrNumHandler>> claims_;
  std::vector<std::string> shown_;
};

class ItemTipService : public Singleton<ItemTipService> {
 public:
  // is_double_click: the click that asked for the tip was a double click (grids that tell the
  // two kinds apart pass it).
  using Opener = std::function<void(const ViewValue& item, int from, const ViewValue& param, bool is_double_click)>;
  ItemTipService();
  ~ItemTipService();
  ItemTipService(const ItemTipService&) = delete;
  ItemTipService& operator=(const ItemTipService&) = delete;
  // The tip controller installs the window that shows the tip.
  void SetOpener(Opener opener) { opener_ = std::move(opener); }
  // An origin whose tip exists to hand the item to its caller (a chat input takes the item)
  // has its action here; OpenItem runs it at once with the item and the param. The tip window
  // puts its buttons around the same action once it offers them. An empty action removes it.
  using FromAction = std::function<void(const ViewValue& item, const ViewValue& param)>;
  void SetFromAction(int from, FromAction action);
  // The buttons a tip of an origin offers, each a label and an action taking the record and the
  // opener's parameter; the tip window draws them. A double click on an origin with buttons runs
  // the first button's action without showing the tip. An empty list removes the origin's.
  // `offered`, when set, decides from the opener's parameter whether the tip offers the button
  // (one origin may serve screens that hand different parameters); unset, it is always offered.
  // A button's text: fixed, or read when the tip draws the button, so an origin that takes its
  // labels from the text tables registers its buttons without loading those tables.
  class TipLabel {
   public:
    TipLabel(std::string text) : text_(std::move(text)) {}
    TipLabel(const char* text) : text_(text) {}
    explicit TipLabel(std::function<std::string()> read) : read_(std::move(read)) {}
    std::string Text() const { return read_ ? read_() : text_; }

   private:
    std::string text_;
    std::function<std::string()> read_;
  };
  struct TipButton {
    TipLabel label;
    FromAction action;
    std::function<bool(const ViewValue& param)> offered;
    bool OfferedFor(const ViewValue& param) const { return !offered || offered(param); }
  };
  void SetFromButtons(int from, std::vector<TipButton> buttons);
  // An opener's parameter table may carry `func`, a closure of this type: it runs after the
  // player's action on the item (an origin's action or one of its buttons), so the opener can
  // follow the action (a chooser closes itself).
  using AfterAction = std::function<void()>;
  static void RunAfterAction(const ViewValue& param);
  // Runs the action, then the parameter's `func`.
  static void RunAction(const FromAction& action, const ViewValue& item, const ViewValue& param);
  const std::vector<TipButton>& GetFromButtons(int from) const;
  // What closes with a tip of an origin (a dialog its button opened beside it); the tip window
  // runs it when it closes. An empty action removes the origin's.
  void SetFromCloseAction(int from, std::function<void()> action);
  void RunCloseAction(int from) const;
  // Every origin's close action (the tip closes with all it opened beside it).
  void RunAllCloseActions() const;
  void OpenItem(const ViewValue& item, int from = 0, const ViewValue& param = ViewValue(), bool is_double_click = false);
  int GetOpenCount() const { return open_count_; }
  const ViewValue& GetLastItem() const { return last_item_; }
  int GetLastFrom() const { return last_from_; }
  bool GetLastIsDoubleClick() const { return last_double_click_; }

 private:
  Opener opener_;
  std::map<int, FromAction> from_actions_;
  std::map<int, std::vector<TipButton>> from_buttons_;
  std::map<int, std::function<void()>> close_actions_;
  int open_count_ = 0;
  ViewValue last_item_;
  int last_from_ = 0;
  bool last_double_click_ = false;
};

class DescTipService : public Singleton<DescTipService> {
 public:
  using Opener = std::function<void(const std::string& content, const std::string& title)>;
  using Closer = std::function<void()>;
  DescTipService();
  ~DescTipService();
  DescTipService(const DescTipService&) = delete;
  DescTipService& operator=(const DescTipService&) = delete;
  // The rules window's installer gives both: the opener shows a text, the closer closes what it
  // shows.
  void SetOpener(Opener opener, Closer closer = {}) {
    opener_ = std::move(opener);
    closer_ = std::move(closer);
  }
  void SetContent(const std::string& content, const std::string& title = "");
  // Forgets the text it holds and closes the rules window.
  void Close();
  const std::string& GetContent() const { return content_; }
  const std::string& GetTitle() const { return title_; }

 private:
  Opener opener_;
  Closer closer_;
  std::string content_, title_;
};
