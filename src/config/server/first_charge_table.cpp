/*
 * Takes the first-recharge module as parsed and makes its table the shared constant one behind the
 * global, without checking day or gear counts.
 */
#include "config/server/first_charge_table.h"

#include <memory>
#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<FirstChargeTable> FirstChargeConfig{ServerModule(server_path::kFirstChargeConfig)};

namespace {

struct FirstChargeFile {
  FirstChargeTable FirstChargeConfig;
  FIELDS(FirstChargeConfig)
};

}  // namespace

void RegisterFirstChargeTable(ModuleRegistry& registry) {
  RegisterGlobals<FirstChargeFile>(registry, ServerModule(server_path::kFirstChargeConfig), [](const std::string&, FirstChargeFile&& f) {
    // The move takes the lists out of `f`, so any check of them belongs before it.
    FirstChargeConfig = std::make_shared<const FirstChargeTable>(std::move(f.FirstChargeConfig));
  });
}
