#pragma once
// HelpData: the help window's topics and entries (table helper_auto) and the last server-time
// record, whose opening time the help window shows to accounts with a GM level.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/tables/helper_table.h"

struct OpenServerInfo {
  int64_t open_server_time = 0;  // Unix seconds; 0 until the first SCServerTime
  std::string logic_short_time;  // kept as received; nothing reads it
  int gm_level = 0;
};

class HelpData : public Singleton<HelpData> {
 public:
  HelpData();
  ~HelpData();
  HelpData(const HelpData&) = delete;
  HelpData& operator=(const HelpData&) = delete;

  // The topic table; the shipped one unless a test sets another.
  void SetTable(std::shared_ptr<const HelperTable> table) { table_ = std::move(table); }
  std::shared_ptr<const HelperTable> Table() const;

  // The tab labels, in table order.
  std::vector<std::string> GetHelpNameList() const;
  // The entries of a topic type, in table order.
  std::vector<HelperEntryCfg> GetHelpListByType(int type) const;

  void SetOpenServerInfo(const OpenServerInfo& info) { open_server_info_ = info; }
  const OpenServerInfo& GetOpenServerInfo() const { return open_server_info_; }

 private:
  mutable std::shared_ptr<const HelperTable> table_;
  OpenServerInfo open_server_info_;
};

// ItemData.OpenViewByCfg: "ViewName" or "ViewName#tab": opens the window through the window
// manager at the numbered tab; a tab that is missing or not a number opens the default tab;
// "" does nothing. False when nothing was opened.
bool OpenViewByCfg(std::string_view cfg);
