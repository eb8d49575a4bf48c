#pragma once
// Error and ErrorToPhp lines written so far (captured or not), and the text of the latest one:
// a development tool watches what one step of its own logged.
#include <cstdint>
#include <string>

namespace logging {
uint64_t ErrorLineCount();
const std::string& LastErrorLine();
}  // namespace logging
