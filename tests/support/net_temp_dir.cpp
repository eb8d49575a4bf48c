/*
 * Makes the folder with mkdtemp, which rewrites the X's in a writable buffer; on failure path_
 * stays empty and nothing is removed.
 */
#include "support/net_temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "client_test_XXXXXX").string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (mkdtemp(buf.data())) path_ = buf.data();
}

TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}
