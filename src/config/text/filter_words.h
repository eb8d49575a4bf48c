#pragma once
// A banned-word list and the automaton that finds its entries in a text in one pass. Entries are
// literal text: they match wherever their bytes occur, letter case counting, inside words too.
// Nothing in an entry is ever read as a pattern.
//
// Masking is the list's rule: every entry that occurs in the text is collected, the collection is
// sorted by length in characters (longest first), and each entry in turn has every occurrence in
// the current text replaced by one "*" per character. So a shorter entry inside a masked longer
// one finds nothing left to mask there. The automaton only replaces the per-entry scan; the
// masking order stays.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FilterWordList {
 public:
  // Builds the automaton once. Empty entries are dropped (they would match everywhere); a
  // repeated entry counts once.
  explicit FilterWordList(std::vector<std::string> entries);

  // The entries as loaded, in list order (entries()[0] is list index 1).
  const std::vector<std::string>& entries() const { return entries_; }
  size_t size() const { return entries_.size(); }

  // True when at least one entry occurs in the text.
  bool Contains(std::string_view text) const;
  // Positions in entries() of every entry that occurs, each once, in list order.
  std::vector<uint32_t> Occurring(std::string_view text) const;
  // The text with the occurring entries masked, longest first.
  std::string Mask(std::string_view text) const;

 private:
  struct Node {
    uint32_t fail = 0;
    uint32_t edges_begin = 0;
    uint32_t edges_end = 0;
    int32_t entry = -1;       // entry that ends here, or -1
    uint32_t out_link = 0;    // nearest node down the fail chain with an entry (0: none)
  };
  struct Edge {
    uint8_t byte;
    uint32_t to;
  };

  uint32_t Next(uint32_t node, uint8_t byte) const;
  uint32_t Goto(uint32_t node, uint8_t byte) const;  // 0 when there is no edge (and node != 0)
  template <class Hit>
  void Scan(std::string_view text, Hit&& hit) const;

  std::vector<std::string> entries_;
  std::vector<uint32_t> entry_chars_;
  std::vector<Node> nodes_;
  std::vector<Edge> edges_;
  uint32_t root_next_[256] = {};
};
