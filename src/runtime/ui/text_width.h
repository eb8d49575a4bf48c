#pragma once
// Text-width helpers for lines split by hand (the hunts' record lines): the length of a text in
// UTF-8 characters, the head of a text that fits a width and the rest, and a run of characters.
// Widths come from the platform's fixed text estimate (EstimateCharWidth), the one the labels'
// wrapping uses, so every backend and every test splits at the same character. A malformed byte
// counts as one character; nothing here throws.
#include <cstddef>
#include <string>
#include <string_view>

// The text's length in characters.
size_t SubStringGetTotalIndex(std::string_view text);

struct SubStringSplit {
  std::string head;   // the characters from the first that fit the width
  std::string rest;   // the others (empty when everything fits)
  size_t rest_from = 1;  // the position (from 1) of the rest's first character; length + 1 when none
};
// Splits the text where the next character would pass `width` at `font_size`.
SubStringSplit SubStringWidth(std::string_view text, float width, float font_size);

// Characters `first` to `last` (from 1, both included); empty when last < first or when the run
// lies outside the text (a run past the end is cut at the end).
std::string SubStringUTF8(std::string_view text, int first, int last);
