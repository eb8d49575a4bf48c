#include "include_check.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// The layer a folder belongs to: its name as the faults show it and its rank.
struct Layer {
  std::string name;
  int rank = 0;
};

constexpr std::string_view kMsgRegistration = "runtime/net/msg_registration.h";
constexpr std::string_view kMsgCodec = "runtime/net/msg_codec.h";

std::optional<Layer> LayerOf(const std::string& folder) {
  const std::string top = folder.substr(0, folder.find('/'));
  if (top == "base") return Layer{"base", 0};
  if (top == "platform" || top == "protocol") return Layer{top, 1};
  if (top == "runtime") return Layer{"runtime", 2};
  if (top == "config") return Layer{"config", 3};
  if (top == "core") return Layer{"core", 5};
  if (top == "app") return Layer{"app", 7};
  if (top == "game") {
    if (folder == "game") return std::nullopt;
    if (folder == "game/common" || folder.rfind("game/common/", 0) == 0) return Layer{"game/common", 4};
    return Layer{"game/<feature>", 6};
  }
  return std::nullopt;
}

// The folder (relative to src/) of an include written from src/; nothing for an include of a
// file beside the includer ("credentials.h").
std::optional<std::string> IncludedFolder(const std::string& include) {
  const auto slash = include.rfind('/');
  if (slash == std::string::npos) return std::nullopt;
  return include.substr(0, slash);
}

struct Edge {
  std::string example;  // "<file> includes <path>"
};

// Folders that include each other, round any loop: the strongly connected parts of more than
// one folder, each in name order.
std::vector<std::vector<std::string>> Cycles(const std::map<std::string, std::map<std::string, Edge>>& graph) {
  std::map<std::string, int> index, low;
  std::set<std::string> on_stack;
  std::vector<std::string> stack;
  std::vector<std::vector<std::string>> out;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = next++;
    stack.push_back(v);
    on_stack.insert(v);
    if (auto it = graph.find(v); it != graph.end()) {
      for (const auto& [w, _] : it->second) {
        if (!index.count(w)) {
          visit(w);
          low[v] = std::min(low[v], low[w]);
        } else if (on_stack.count(w)) {
          low[v] = std::min(low[v], index[w]);
        }
      }
    }
    if (low[v] != index[v]) return;
    std::vector<std::string> part;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      on_stack.erase(w);
      part.push_back(w);
    } while (w != v);
    if (part.size() > 1) {
      std::sort(part.begin(), part.end());
      out.push_back(std::move(part));
    }
  };
  for (const auto& [v, _] : graph)
    if (!index.count(v)) visit(v);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

std::vector<std::string> CheckIncludes(const fs::path& src_root) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> faults;
  std::set<std::string> unplaced;
  std::map<std::string, std::map<std::string, Edge>> graph;

  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(src_root, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (it->is_regular_file() && (p.extension() == ".h" || p.extension() == ".cpp")) files.push_back(p);
  }
  if (ec) faults.push_back("cannot read " + src_root.string() + ": " + ec.message());
  std::sort(files.begin(), files.end());

  for (const fs::path& p : files) {
    const std::string rel = p.lexically_relative(src_root).generic_string();
    const std::string folder = p.lexically_relative(src_root).parent_path().generic_string();
    const std::optional<Layer> from = LayerOf(folder);
    if (!from) {
      if (unplaced.insert(folder).second) faults.push_back("folder " + folder + " is in no layer");
      continue;
    }
    std::ifstream in(p);
    std::string line;
    while (std::getline(in, line)) {
      std::smatch m;
      if (!std::regex_search(line, m, kInclude)) continue;
      const std::string include = m[1];
      const std::optional<std::string> to_folder = IncludedFolder(include);
      if (!to_folder || *to_folder == folder) continue;
      const std::optional<Layer> to = LayerOf(*to_folder);
      if (!to) continue;  // not a folder of src/ (a library's own header)
      // The message headers sit below the message layer, which includes them; their own source
      // files register them (the protocol_registry library) and compile their codec (the
      // protocol_codec library), both linked above it.
      const bool registration = from->name == "protocol" && p.extension() == ".cpp" &&
                                (include == kMsgRegistration || include == kMsgCodec);
      if (!registration && (to->rank > from->rank || (to->rank == from->rank && to->name != from->name))) {
        faults.push_back(rel + " includes " + include + ": " + from->name + " may not include " + to->name);
      }
      // Only headers make the folder graph: a source file may call into any feature beside
      // its own, since the controllers of this system call each other both ways at run time.
      if (p.extension() == ".h") graph[folder].emplace(*to_folder, Edge{rel + " includes " + include});
    }
  }

  for (const std::vector<std::string>& part : Cycles(graph)) {
    std::string text = "include cycle between folders";
    for (const std::string& f : part) text += (f == part.front() ? ": " : ", ") + f;
    // One include for each step inside the cycle, so the fix can start at any of them.
    const std::set<std::string> members(part.begin(), part.end());
    for (const std::string& f : part) {
      for (const auto& [to, edge] : graph[f])
        if (members.count(to)) text += "; " + edge.example;
    }
    faults.push_back(text);
  }
  return faults;
}
