#pragma once
// JiFenEquipmentData: the server-wide announcements of the points exchange, newest first, at
// most 50.
#include <deque>
#include <string>
#include <vector>

#include "base/singleton.h"

class JiFenEquipmentData : public Singleton<JiFenEquipmentData> {
 public:
  static constexpr size_t kMaxGongGao = 50;

  JiFenEquipmentData();

  // The whole list as the server sends it, oldest first: the list then begins with its last
  // entry; entries past 50 are dropped from the back.
  void SetFullList(const std::vector<std::string>& info_list);
  // One more, put first; the last one goes past 50.
  void AddOne(const std::string& info);
  const std::deque<std::string>& GetInfo() const { return gonggao_list; }

  std::deque<std::string> gonggao_list;
};
