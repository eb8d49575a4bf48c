#pragma once
// A text that a server table takes from the server text sections (`Lang`) while it loads. The
// generated file names the section and the entry, by position in a list (`index`, from 1) or
// by key (`key`); the loader puts the text itself in the row.
#include <cstdint>
#include <optional>
#include <string>

#include "base/fields.h"

struct LangRef {
  std::string Lang;  // the section
  std::optional<int32_t> index;
  std::optional<std::string> key;
  FIELDS(Lang, index, key)
};

// The text, or "" with an error naming `where` (module path and row) when the section has no
// such entry; the row itself is kept.
std::string ResolveLangRef(const LangRef& ref, const std::string& where);
