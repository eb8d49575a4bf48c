/*
 * Joins the root and a module's tail into one string, sized beforehand so that appending does not
 * regrow it.
 */
#include "config/server/server_paths.h"

std::string ServerModule(std::string_view below_root) {
  std::string module;
  module.reserve(server_path::kRoot.size() + below_root.size());
  module.append(server_path::kRoot).append(below_root);
  return module;
}
