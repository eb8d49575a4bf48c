#pragma once
// Reads a text table file (JSON) into a text tree. Objects become maps, arrays become lists
// indexed from 1, null entries are left out. A key given twice in one object takes its later
// value, whole: the tables rely on it (a group that repeats a key means the later one).
#include <string>
#include <string_view>

#include "config/text/text_node.h"

struct TextReadResult {
  TextNode::Ptr root;  // null when the text could not be read
  std::string error;   // why, for the log line
};

TextReadResult ReadTextJson(std::string_view json);
TextReadResult ReadTextFile(const std::string& file_path);
