// The gallery's stages of the merged-server celebration, the hundred-server activity and the
// treasure hunts.
#include <ctime>
#include <string>

#include "app/dev_gallery_stages_shared.h"
#include "game/common/view_def.h"
#include "game/merge_server/merge_server_ctrl.h"

namespace dev_gallery_stages {

namespace {

constexpr long long kDaySeconds = 86400;

MergeServerData* Merge() { return MergeServerCtrl::Instance ? MergeServerCtrl::Instance->data.get() : nullptr; }

// The server's time message with the merge a day back, so the server is on merged day 2; the
// opening time is the devserver's own default (three days before now).
std::string MergedYesterday() {
  const long long now = static_cast<long long>(std::time(nullptr));
  return SendControl("SCServerTime", "{\"server_time\":" + std::to_string(now) + ",\"server_time_ms\":" +
                                         std::to_string(now * 1000) + ",\"open_server_time\":" +
                                         std::to_string(now - 3 * kDaySeconds) + ",\"combind_server_time\":" +
                                         std::to_string(now - kDaySeconds) + "}");
}

}  // namespace

void AddHuntStages(GalleryStages& stages) {
  // Every section of the devserver's default celebration, on merged day 2; the bare time
  // control sends the devserver's own time message again (never merged).
  stages[ViewName::MergeServerView] = {
      .controls = {MergedYesterday()},
      .restore = {"time"},
      .ready = [] {
        const MergeServerData* m = Merge();
        return m && m->GetMergeServerDay() == 2 && !m->GetLimitShopList().empty() && m->GetServerCount() == 2;
      },
      .restored = [] { return Merge() && Merge()->GetMergeServerDay() == 0; }};
}

}  // namespace dev_gallery_stages
