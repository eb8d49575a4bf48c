#pragma once
// The client's command line.
#include <optional>
#include <string>
#include <vector>

struct ClientOptions {
  long long frames = 0;       // stop after this many frames (0: run until quit)
  bool window = false;        // draw into a desktop window
  std::string snapshot;       // render one frame into this PNG file and stop
  bool headless = true;       // nothing drawn
  bool help = false;
  std::string auto_login;     // development: sign in as this account and enter the world by itself
  std::string gallery;        // development: picture every window into this folder and stop
};

// Parses argv; on a bad option returns nothing and writes the reason into `error`.
std::optional<ClientOptions> ParseClientOptions(const std::vector<std::string>& args, std::string& error);
std::string ClientUsage();
