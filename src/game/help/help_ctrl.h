#pragma once
// The help feature: the guide window (one tab per topic, each a list of entries that open a
// window or ask for a quick teleport) and the server-time message, whose opening time the window
// shows to GM accounts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/common/base_controller.h"
#include "game/help/help_data.h"
#include "protocol/net_msg.h"

// HelpView's state: the shown tab and what its list and header show.
class HelpView {
 public:
  explicit HelpView(HelpData& data) : data_(data) {}

  bool IsOpen() const { return open_; }
  void Open(int tab = 1);
  void Close() { open_ = false; }
  // Selecting tab i shows topic type i.
  void ShowIndexCallBack(int tab);
  void OnFlush();

  int shown_tab() const { return tab_; }
  const std::vector<HelperEntryCfg>& list() const { return list_; }
  const std::vector<std::string>& tab_names() const { return tab_names_; }
  std::string top_image() const;
  bool open_time_visible() const { return open_time_visible_; }
  const std::string& open_time_text() const { return open_time_text_; }

  // HelpListItem: the star markup, and the background colour by index (white on even).
  static std::string StarMarkup(int star) { return "{star;" + std::to_string(star) + ";" + std::to_string(star) + "}"; }
  static bool ItemBgWhite(int index) { return index % 2 == 0; }
  // The opening time on the server's wall clock, "%Y-%m-%d %X": the same date the GM panel and
  // the day counts use, whatever the device's zone.
  static std::string OpenTimeText(int64_t unix_seconds);

 private:
  HelpData& data_;
  bool open_ = false;
  int tab_ = 1;
  std::vector<std::string> tab_names_;
  std::vector<HelperEntryCfg> list_;
  bool open_time_visible_ = false;
  std::string open_time_text_;
};

class HelpCtrl : public BaseController, public Singleton<HelpCtrl> {
 public:
  HelpCtrl();
  ~HelpCtrl() override;

  void OnServerTime(const SCServerTime& msg);
  // The go button of an entry: its window, else its quick teleport.
  void OnClickGo(const HelperEntryCfg& entry);

  HelpView* view() { return view_.get(); }
  HelpData* data() { return data_.get(); }
  // Scene.SendQuicklyTransportReq (fly_id); the scene feature installs it.
  void SetQuickTransport(std::function<void(int)> fn) { quick_transport_ = std::move(fn); }

 private:
  std::unique_ptr<HelpData> data_;
  std::unique_ptr<HelpView> view_;
  std::function<void(int)> quick_transport_;
};
