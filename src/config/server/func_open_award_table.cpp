/*
 * Registers the feature preview's loader: the module is read into a file-local wrapper, whose one
 * member is then moved into the shared global.
 */
#include "config/server/func_open_award_table.h"

#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<FuncOpenAwardCfg> FuncOpenAwardConfig{ServerModule(server_path::kFuncOpenAwardCfg)};

namespace {

// The member bears its type's name, so the type needs the leading :: to stay distinct.
struct FuncOpenAwardFile {
  ::FuncOpenAwardCfg FuncOpenAwardCfg;
  FIELDS(FuncOpenAwardCfg)
};

}  // namespace

void RegisterFuncOpenAwardTable(ModuleRegistry& registry) {
  RegisterGlobals<FuncOpenAwardFile>(registry, ServerModule(server_path::kFuncOpenAwardCfg),
                                     [](const std::string&, FuncOpenAwardFile&& f) {
                                       FuncOpenAwardConfig = std::make_shared<const FuncOpenAwardCfg>(std::move(f.FuncOpenAwardCfg));
                                     });
}
