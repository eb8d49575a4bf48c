/*
 * Defines the two auction-house globals and registers, for each module, a handler that moves the
 * table read into a new shared const object and assigns it to the global.
 */
#include "config/server/consignment_tables.h"

#include <utility>

#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<ConsignmentConfigTable> ConsignmentConfig{ServerModule(server_path::kConsignmentConfig)};
TableGlobal<ConsignmentTypeTable> ConsignmentType{ServerModule(server_path::kConsignmentType)};

namespace {

// The member has the global's name, so in the handler `f.ConsignmentConfig` is the table read and
// the bare name is the global.
struct ConsignmentConfigFile {
  ConsignmentConfigTable ConsignmentConfig;
  FIELDS(ConsignmentConfig)
};
struct ConsignmentTypeFile {
  ConsignmentTypeTable ConsignmentType;
  FIELDS(ConsignmentType)
};

}  // namespace

// Two modules mean two registrations, so either global can be set while the other is still null.
void RegisterConsignmentTables(ModuleRegistry& registry) {
  RegisterGlobals<ConsignmentConfigFile>(registry, ServerModule(server_path::kConsignmentConfig),
                                         [](const std::string&, ConsignmentConfigFile&& f) {
                                           ConsignmentConfig =
                                               std::make_shared<const ConsignmentConfigTable>(std::move(f.ConsignmentConfig));
                                         });
  RegisterGlobals<ConsignmentTypeFile>(registry, ServerModule(server_path::kConsignmentType),
                                       [](const std::string&, ConsignmentTypeFile&& f) {
                                         ConsignmentType =
                                             std::make_shared<const ConsignmentTypeTable>(std::move(f.ConsignmentType));
                                       });
}
