#include "config/text/text_reader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "base/text.h"

namespace {

using json = nlohmann::json;

// Builds the tree straight from the parser's events, so no second DOM is held and the rule for
// repeated keys is ours (later wins) rather than a side effect of a DOM's insert.
class TreeBuilder {
 public:
  static constexpr size_t kMaxDepth = 64;

  bool null() { return Attach(nullptr); }
  bool boolean(bool v) { return Attach(TextNode::MakeBool(v)); }
  bool number_integer(json::number_integer_t v) { return Attach(TextNode::MakeInt(v)); }
  bool number_unsigned(json::number_unsigned_t v) {
    if (v > static_cast<json::number_unsigned_t>(INT64_MAX)) return Attach(TextNode::MakeNumber(static_cast<double>(v)));
    return Attach(TextNode::MakeInt(static_cast<int64_t>(v)));
  }
  bool number_float(json::number_float_t v, const json::string_t&) { return Attach(TextNode::MakeNumber(v)); }
  bool string(json::string_t& v) { return Attach(TextNode::MakeText(std::move(v))); }
  bool binary(json::binary_t&) { return Fail("binary values are not text"); }
  bool start_object(std::size_t) { return Open(false); }
  bool key(json::string_t& k) {
    stack_.back().key = std::move(k);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(true); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) {
    if (error_.empty()) error_ = Str("at byte ", pos, ": ", ex.what());
    return false;
  }

  TextNode::Ptr root() const { return root_; }
  const std::string& error() const { return error_; }

 private:
  struct Frame {
    TextNode::Mutable node;
    bool is_list = false;
    int64_t next_index = 1;
    std::string key;
  };

  bool Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    return false;
  }

  bool Open(bool is_list) {
    if (stack_.size() >= kMaxDepth) return Fail(Str("nested deeper than ", kMaxDepth, " levels"));
    stack_.push_back(Frame{TextNode::MakeMap(), is_list, 1, {}});
    return true;
  }

  bool Close() {
    Frame f = std::move(stack_.back());
    stack_.pop_back();
    return Attach(std::move(f.node));
  }

  bool Attach(TextNode::Ptr v) {
    if (stack_.empty()) {
      root_ = v ? std::move(v) : TextNode::MakeMap();
      return true;
    }
    Frame& f = stack_.back();
    if (f.is_list) {
      if (v) f.node->Set(TextKey(f.next_index), std::move(v));
      ++f.next_index;
    } else {
      f.node->Set(TextKey(std::string_view(f.key)), std::move(v));
    }
    return true;
  }

  std::vector<Frame> stack_;
  TextNode::Ptr root_;
  std::string error_;
};

}  // namespace

TextReadResult ReadTextJson(std::string_view text) {
  TreeBuilder b;
  bool ok = false;
  try {
    ok = json::sax_parse(text.begin(), text.end(), &b);
  } catch (const std::exception& e) {
    return {nullptr, e.what()};
  }
  if (!ok || !b.root()) return {nullptr, b.error().empty() ? std::string("not readable") : b.error()};
  return {b.root(), {}};
}

TextReadResult ReadTextFile(const std::string& file_path) {
  std::ifstream in(file_path, std::ios::binary);
  if (!in) return {nullptr, "file not found"};
  std::ostringstream ss;
  ss << in.rdbuf();
  return ReadTextJson(ss.str());
}
