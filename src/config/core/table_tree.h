#pragma once
// The table reader's walk of a JSON text of any shape, for the few irregular tables no row type
// describes (the text tables): every value in document order, handed to a consumer that builds
// its own tree from them. A light header: the walk is compiled once, in table_reader.cpp, with
// the same parser, file load and end-of-text check as the typed reads.
#include <cstdint>
#include <string>
#include <string_view>

namespace table_reader {

// What the walk hands over. Each call returns false to stop the walk; the sink keeps why.
// Texts and keys are unescaped and only valid during the call.
class TreeSink {
 public:
  virtual bool Null() = 0;
  virtual bool Bool(bool v) = 0;
  virtual bool Int(int64_t v) = 0;    // a whole number within int64
  virtual bool Number(double v) = 0;  // any other number (fractions, whole numbers past int64)
  virtual bool Text(std::string_view v) = 0;
  virtual bool BeginMap() = 0;
  virtual bool Key(std::string_view k) = 0;  // before each member's value
  virtual bool EndMap() = 0;
  virtual bool BeginList() = 0;
  virtual bool EndList() = 0;

 protected:
  ~TreeSink() = default;
};

enum class TreeWalk {
  Done,
  Unreadable,  // the file could not be opened or read
  NotJson,     // the text is not JSON (the sink may have had a part of it)
  Stopped,     // the sink stopped the walk
};

// Walks one whole JSON text (a UTF-8 byte order mark before it is passed over). `error` says why
// for Unreadable and NotJson, and is left as it was otherwise.
TreeWalk WalkTreeText(std::string_view json, TreeSink& sink, std::string& error);
// The same for a file; an Unreadable `error` names the file.
TreeWalk WalkTreeFile(const std::string& file, TreeSink& sink, std::string& error);

}  // namespace table_reader
