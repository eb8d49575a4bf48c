/*
 * Defines the profession transfer global and registers the loader that moves the parsed table into
 * it.
 */
#include "config/server/transfer_table.h"

#include <memory>
#include <utility>

#include "config/core/table_reader.h"

// The global the header declares.
TableGlobal<TransferTable> TransferConfig{ServerModule(server_path::kTransferConfig)};

namespace {
// The wrapper stands for the module's outer level; mainTaskCount, attr and TransferSkill are read
// one level below it.
struct TransferFile {
  TransferTable TransferConfig;
  FIELDS(TransferConfig)
};
}  // namespace

void RegisterTransferTable(ModuleRegistry& registry) {
  RegisterGlobals<TransferFile>(registry, ServerModule(server_path::kTransferConfig), [](const std::string&, TransferFile&& f) {
    TransferConfig = std::make_shared<const TransferTable>(std::move(f.TransferConfig));
  });
}
