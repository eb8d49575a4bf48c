/*
 * Builds default portrait paths, loads them into image widgets and remembers which role each
 * widget shows, keyed by the widget's address with a NodeRef beside it to tell whether the widget
 * still lives.
 */
#include "runtime/ui/avatar_manager.h"

#include <algorithm>

#include "base/log.h"
#include "platform/scene/widgets.h"

AvatarManager::AvatarManager() : Singleton(this, "[AvatarManager] Attemp to create a singleton twice !") {}

AvatarManager::~AvatarManager() = default;

std::string AvatarManager::GetDefAvatar(int job, bool is_big, int sex) {
  // Out-of-range input is clamped: job 7 with sex -1 gives "3_0".
  job = std::clamp(job, 1, 3);
  sex = std::clamp(sex, 0, 1);
  return std::string("res/xui/head/") + (is_big ? "big_" : "small_") + std::to_string(job) + "_" +
         std::to_string(sex) + ".png";
}

void AvatarManager::UpdateAvatarImg(Node* image, int64_t role_id, int prof, bool is_big, int sex) {
  auto* img = dynamic_cast<ImageView*>(image);
  if (!img) return;
  const Size keep = img->getContentSize();
  img->loadTexture(GetDefAvatar(prof, is_big, sex));
  if (keep.width > 0 && keep.height > 0) img->setContentSize(keep);
  // Entries of dead widgets are dropped at each update, so the map does not fill with stale
  // addresses.
  std::erase_if(shown_, [](const auto& e) { return !e.second.first; });
  shown_[image] = {NodeRef(image), role_id};
}

void AvatarManager::CancelUpdateAvatar(Node* image) { shown_.erase(image); }

int64_t AvatarManager::GetShownRole(Node* image) const {
  auto it = shown_.find(image);
  return it != shown_.end() && it->second.first ? it->second.second : 0;
}
