/*
 * Turns the command-line words into a ClientOptions record in one pass from left to right, and
 * supplies the help text. Options that take a value consume the following word, and the first bad
 * word ends the parse with a reason and no record.
 */
#include "app/options.h"

#include <charconv>

std::string ClientUsage() {
  return "usage: client [options]\n"
         "  --frames N         stop after N frames\n"
         "  --window           open a desktop window\n"
         "  --snapshot FILE    render a frame into a PNG file (no display needed) and stop\n"
         "  --headless         draw nothing (the default)\n"
         "  --auto-login NAME  development only: sign in as NAME and walk the login road into the world\n"
         "  --gallery DIR      development only: sign in, picture every window into DIR (index.html) and stop\n"
         "  --help             show this text\n";
}

// The list must not include the program name, since a word that matches no option is an error. An
// empty list gives the defaults.
std::optional<ClientOptions> ParseClientOptions(const std::vector<std::string>& args, std::string& error) {
  ClientOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      // Advancing i here makes the loop skip the value, so it is not read as an option.
      return &args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      const std::string* v = value("a number of frames");
      if (!v) return std::nullopt;
      long long n = 0;
      auto r = std::from_chars(v->data(), v->data() + v->size(), n);
      // from_chars stops at the first character it cannot use, so "12x" parses as 12 but fails the
      // end-pointer test; overflow sets ec.
      if (r.ec != std::errc() || r.ptr != v->data() + v->size() || n < 0) {
        error = "--frames needs a whole number, not \"" + *v + "\"";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--window") {
      o.window = true;
      // Window and headless undo each other, so the later one wins.
      o.headless = false;
    } else if (a == "--snapshot") {
      const std::string* v = value("a file name");
      if (!v) return std::nullopt;
      o.snapshot = *v;
      o.headless = false;
    } else if (a == "--auto-login") {
      const std::string* v = value("an account name");
      if (!v) return std::nullopt;
      o.auto_login = *v;
    } else if (a == "--gallery") {
      const std::string* v = value("a folder");
      if (!v) return std::nullopt;
      o.gallery = *v;
    } else if (a == "--headless") {
      o.headless = true;
      o.window = false;
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  return o;
}
