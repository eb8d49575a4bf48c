/*
 * Fills two table globals, one with the vitality tasks and rewards and one with the transport
 * points. Each global and its registration use the same module path, and the callback run with a
 * parsed file replaces the global's content with a shared const table.
 */
#include "config/server/liveness_tables.h"

#include <utility>

#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<LivenessActivityTable> LivenessActivityCfg{ServerModule(server_path::kLivenessActivityCfg)};
TableGlobal<ChuansongPointTable> ChuansongPoint{ServerModule(server_path::kChuansongPoint)};

namespace {
struct LivenessActivityFile {
  LivenessActivityTable LivenessActivityCfg;
  FIELDS(LivenessActivityCfg)
};
// ChuansongPointTable is itself a vector, so this module's global is a plain list of rows, not a
// record with named parts.
struct ChuansongPointFile {
  ChuansongPointTable ChuansongPoint;
  FIELDS(ChuansongPoint)
};
}  // namespace

void RegisterLivenessTables(ModuleRegistry& registry) {
  RegisterGlobals<LivenessActivityFile>(registry, ServerModule(server_path::kLivenessActivityCfg),
                                        [](const std::string&, LivenessActivityFile&& f) {
                                          LivenessActivityCfg =
                                              std::make_shared<const LivenessActivityTable>(std::move(f.LivenessActivityCfg));
                                        });
  RegisterGlobals<ChuansongPointFile>(registry, ServerModule(server_path::kChuansongPoint),
                                      [](const std::string&, ChuansongPointFile&& f) {
                                        ChuansongPoint = std::make_shared<const ChuansongPointTable>(std::move(f.ChuansongPoint));
                                      });
}
