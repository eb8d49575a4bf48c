#include "config/server/liveness_tables.h"

#include <utility>

#include "config/core/table_reader.h"

namespace {
struct LivenessActivityFile {
  LivenessActivityTable LivenessActivityCfg;
  FIELDS(LivenessActivityCfg)
};
}  // namespace

void RegisterLivenessTables(ModuleRegistry& registry) {
  RegisterGlobals<LivenessActivityFile>(registry, ServerModule(server_path::kLivenessActivityCfg),
                                        [](const std::string&, LivenessActivityFile&& f) {
                                          LivenessActivityCfg =
                                              std::make_shared<const LivenessActivityTable>(std::move(f.LivenessActivityCfg));
                                        });
}
