#pragma once
// AvatarManager: role portraits. A portrait is the default head image of the profession and
// sex; UpdateAvatarImg loads it into an image widget, CancelUpdateAvatar forgets a pending
// update for a widget that goes away.
#include <map>
#include <string>

#include "base/singleton.h"
#include "platform/scene/node.h"

class AvatarManager : public Singleton<AvatarManager> {
 public:
  AvatarManager();
  ~AvatarManager();
  AvatarManager(const AvatarManager&) = delete;
  AvatarManager& operator=(const AvatarManager&) = delete;

  // "res/xui/head/<big|small>_<job>_<sex>.png"; job and sex are clamped to their ranges.
  static std::string GetDefAvatar(int job, bool is_big, int sex);
  void UpdateAvatarImg(Node* image, int64_t role_id, int prof, bool is_big, int sex = 0);
  void CancelUpdateAvatar(Node* image);
  // The role id last shown in the widget, or 0.
  int64_t GetShownRole(Node* image) const;

 private:
  std::map<const Node*, std::pair<NodeRef, int64_t>> shown_;
};
