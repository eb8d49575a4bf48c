/*
 * Parses a JSON text table into a TextNode tree while the table reader walks it, one callback per
 * value. Containers under construction wait on a stack; a finished one is popped and attached to
 * its parent the same way as a plain value, and the value that arrives with the stack empty
 * becomes the root. Both entry points run one walk with a fresh builder and turn its outcome into
 * either a root or an error text, so a half-built tree is not handed out.
 */
#include "config/text/text_reader.h"

#include <vector>

#include "base/text.h"
#include "config/core/table_tree.h"

namespace {

// Builds the tree straight from the table reader's walk, so no second DOM is held and the rule
// for repeated keys is ours (later wins) rather than a side effect of a DOM's insert.
class TreeBuilder final : public table_reader::TreeSink {
 public:
  // Counts open containers: the 64th may still open, the 65th fails the read.
  static constexpr size_t kMaxDepth = 64;

  bool Null() override { return Attach(nullptr); }
  bool Bool(bool v) override { return Attach(TextNode::MakeBool(v)); }
  bool Int(int64_t v) override { return Attach(TextNode::MakeInt(v)); }
  bool Number(double v) override { return Attach(TextNode::MakeNumber(v)); }
  bool Text(std::string_view v) override { return Attach(TextNode::MakeText(std::string(v))); }
  bool BeginMap() override { return Open(false); }
  bool Key(std::string_view k) override {
    stack_.back().key.assign(k);
    return true;
  }
  bool EndMap() override { return Close(); }
  bool BeginList() override { return Open(true); }
  bool EndList() override { return Close(); }

  TextNode::Ptr root() const { return root_; }
  const std::string& error() const { return error_; }

 private:
  struct Frame {
    TextNode::Mutable node;
    bool is_list = false;
    int64_t next_index = 1;
    std::string key;
  };

  // Keeps the first reason, and its false goes back to the walker as the callback's result.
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
      // A document that is just null becomes an empty map, since Result takes a null root for a
      // failure.
      root_ = v ? std::move(v) : TextNode::MakeMap();
      return true;
    }
    Frame& f = stack_.back();
    if (f.is_list) {
      if (v) f.node->Set(TextKey(f.next_index), std::move(v));
      // Advances for a null too, so later entries keep their place: [a, null, b] fills 1 and 3,
      // and Count() is 1.
      ++f.next_index;
    } else {
      // A null value removes the key, so a later null also drops an earlier value of that name.
      f.node->Set(TextKey(std::string_view(f.key)), std::move(v));
    }
    return true;
  }

  std::vector<Frame> stack_;
  TextNode::Ptr root_;
  std::string error_;
};

TextReadResult Result(table_reader::TreeWalk walk, const TreeBuilder& b, std::string error) {
  using table_reader::TreeWalk;
  if (walk == TreeWalk::Done && b.root()) return {b.root(), {}};
  if (walk == TreeWalk::Stopped && !b.error().empty()) return {nullptr, b.error()};
  return {nullptr, error.empty() ? std::string("not readable") : std::move(error)};
}

}  // namespace

TextReadResult ReadTextJson(std::string_view text) {
  TreeBuilder b;
  std::string error;
  const table_reader::TreeWalk walk = table_reader::WalkTreeText(text, b, error);
  return Result(walk, b, std::move(error));
}

TextReadResult ReadTextFile(const std::string& file_path) {
  TreeBuilder b;
  std::string error;
  const table_reader::TreeWalk walk = table_reader::WalkTreeFile(file_path, b, error);
  if (walk == table_reader::TreeWalk::Unreadable) return {nullptr, "file not found"};
  return Result(walk, b, std::move(error));
}
