#pragma once
// BrowseData: the last player looked up, as the lookup's answer gave it; an empty record before
// any answer. BrowseCtrl makes it and fills it; features that show or test another player's worn
// equipment read it.
#include <utility>

#include "base/singleton.h"
#include "protocol/browse_msg.h"

class BrowseData : public Singleton<BrowseData> {
 public:
  BrowseData() : Singleton(this, "[BrowseData] Attemp to create a singleton twice !") {}

  const OtherRoleVo& GetRoleInfo() const { return role_info_; }
  void SetRoleInfo(OtherRoleVo vo) { role_info_ = std::move(vo); }

 private:
  OtherRoleVo role_info_;
};
