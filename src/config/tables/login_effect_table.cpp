/*
 * Loads the login effect table into its global, unwrapping it from the module's outer record.
 */
#include "config/tables/login_effect_table.h"

#include <memory>
#include <utility>

#include "config/core/table_reader.h"

// The global the header declares.
TableGlobal<LoginEffectTable> LoginEffectConfig{std::string(table_path::kLoginEffect)};

namespace {
// The module holds the table under a field of this name, so parsing needs this one-field wrapper.
struct LoginEffectFile {
  LoginEffectTable LoginEffectConfig;
  FIELDS(LoginEffectConfig)
};
}  // namespace

void RegisterLoginEffectTable(ModuleRegistry& registry) {
  RegisterGlobals<LoginEffectFile>(registry, std::string(table_path::kLoginEffect),
                                   [](const std::string&, LoginEffectFile&& f) {
                                     // Only the inner table is kept.
                                     LoginEffectConfig = std::make_shared<const LoginEffectTable>(std::move(f.LoginEffectConfig));
                                   });
}
