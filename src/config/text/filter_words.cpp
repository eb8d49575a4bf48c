/*
 * Turns a word list into an Aho-Corasick automaton over bytes and runs texts through it. The
 * constructor builds it in a fixed order: trie, failure links, flat sorted edges; the other
 * methods only read the result. Scan walks a text through Next and Goto and hands entry ids to a
 * callback, which Contains uses to stop at the first hit and Occurring to gather a list for Mask.
 * Node 0 is the root, so 0 doubles as "no edge" and "no link".
 */
#include "config/text/filter_words.h"

#include <algorithm>
#include <deque>

#include "base/strings.h"

namespace {

struct BuildEdge {
  uint8_t byte;
  uint32_t to;
};

uint32_t FindBuildEdge(const std::vector<BuildEdge>& edges, uint8_t b) {
  for (const BuildEdge& e : edges)
    if (e.byte == b) return e.to;
  return 0;
}

}  // namespace

FilterWordList::FilterWordList(std::vector<std::string> entries) : entries_(std::move(entries)) {
  entry_chars_.reserve(entries_.size());
  for (const std::string& e : entries_) entry_chars_.push_back(static_cast<uint32_t>(Utf8Len(e)));

  // Trie first, with unsorted child lists; the root's children go straight into the dense table.
  nodes_.emplace_back();
  std::vector<std::vector<BuildEdge>> kids(1);
  for (size_t id = 0; id < entries_.size(); ++id) {
    const std::string& e = entries_[id];
    // An empty entry would end at the root. It still keeps its id and its slot in entry_chars_, so
    // ids match list positions.
    if (e.empty()) continue;
    uint32_t node = 0;
    for (unsigned char b : e) {
      uint32_t next = node == 0 ? root_next_[b] : FindBuildEdge(kids[node], b);
      if (next == 0) {
        next = static_cast<uint32_t>(nodes_.size());
        nodes_.emplace_back();
        kids.emplace_back();
        if (node == 0) root_next_[b] = next;
        else kids[node].push_back({b, next});
      }
      node = next;
    }
    // The first of equal entries owns the node, so a later duplicate's id is never reported.
    if (nodes_[node].entry < 0) nodes_[node].entry = static_cast<int32_t>(id);
  }

  // Failure links breadth first: a node's fail is the longest proper suffix that is in the trie.
  auto step = [&](uint32_t from, uint8_t b) -> uint32_t {
    for (;;) {
      uint32_t to = from == 0 ? root_next_[b] : FindBuildEdge(kids[from], b);
      if (to != 0 || from == 0) return to;
      from = nodes_[from].fail;
    }
  };
  // A fail node is shallower than the node it serves, so breadth-first order has its fail and
  // out_link ready before they are read.
  std::deque<uint32_t> queue;
  auto visit_child = [&](uint32_t parent, uint8_t b, uint32_t child) {
    uint32_t f = parent == 0 ? 0 : step(nodes_[parent].fail, b);
    nodes_[child].fail = f;
    // With "he" and "she", the node for "she" fails to the one for "he", which becomes its
    // out_link, so both are reported at the final "e".
    nodes_[child].out_link = nodes_[f].entry >= 0 ? f : nodes_[f].out_link;
    queue.push_back(child);
  };
  for (int b = 0; b < 256; ++b)
    if (root_next_[b]) visit_child(0, static_cast<uint8_t>(b), root_next_[b]);
  while (!queue.empty()) {
    uint32_t u = queue.front();
    queue.pop_front();
    for (const BuildEdge& e : kids[u]) visit_child(u, e.byte, e.to);
  }

  // Flatten the child lists, sorted by byte for the lookup.
  for (uint32_t n = 1; n < nodes_.size(); ++n) {
    auto& k = kids[n];
    std::sort(k.begin(), k.end(), [](const BuildEdge& a, const BuildEdge& b) { return a.byte < b.byte; });
    nodes_[n].edges_begin = static_cast<uint32_t>(edges_.size());
    for (const BuildEdge& e : k) edges_.push_back({e.byte, e.to});
    nodes_[n].edges_end = static_cast<uint32_t>(edges_.size());
    std::vector<BuildEdge>().swap(k);
  }
}

uint32_t FilterWordList::Goto(uint32_t node, uint8_t byte) const {
  const Node& n = nodes_[node];
  const Edge* lo = edges_.data() + n.edges_begin;
  const Edge* hi = edges_.data() + n.edges_end;
  if (hi - lo <= 8) {
    for (; lo < hi; ++lo)
      if (lo->byte == byte) return lo->to;
    return 0;
  }
  const Edge* it = std::lower_bound(lo, hi, byte, [](const Edge& e, uint8_t b) { return e.byte < b; });
  return it != hi && it->byte == byte ? it->to : 0;
}

uint32_t FilterWordList::Next(uint32_t node, uint8_t byte) const {
  for (;;) {
    if (node == 0) return root_next_[byte];
    uint32_t to = Goto(node, byte);
    if (to) return to;
    node = nodes_[node].fail;
  }
}

template <class Hit>
void FilterWordList::Scan(std::string_view text, Hit&& hit) const {
  uint32_t node = 0;
  for (unsigned char b : text) {
    node = Next(node, b);
    // Nodes reached by out_link have an entry and the root has none, so the cast below never sees
    // -1.
    uint32_t n = nodes_[node].entry >= 0 ? node : nodes_[node].out_link;
    while (n != 0) {
      if (!hit(static_cast<uint32_t>(nodes_[n].entry))) return;
      n = nodes_[n].out_link;
    }
  }
}

bool FilterWordList::Contains(std::string_view text) const {
  bool found = false;
  Scan(text, [&](uint32_t) {
    found = true;
    return false;
  });
  return found;
}

std::vector<uint32_t> FilterWordList::Occurring(std::string_view text) const {
  std::vector<uint32_t> ids;
  Scan(text, [&](uint32_t id) {
    ids.push_back(id);
    return true;
  });
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

std::string FilterWordList::Mask(std::string_view text) const {
  std::vector<uint32_t> ids = Occurring(text);
  std::string out(text);
  if (ids.empty()) return out;
  // The ids arrive in list order, and the stable sort keeps that order among entries of equal
  // length.
  std::stable_sort(ids.begin(), ids.end(), [&](uint32_t a, uint32_t b) { return entry_chars_[a] > entry_chars_[b]; });
  // With "ab" and "abc", "xabcab" becomes "x***ab", then "x*****". Shorter first would give
  // "x**c**" and leave the c showing.
  for (uint32_t id : ids) ::ReplaceAll(out, entries_[id], std::string(entry_chars_[id], '*'));
  return out;
}
