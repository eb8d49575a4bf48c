// The logging library's pattern formatter (see log_spdlog.cpp).
#include <spdlog/pattern_formatter-inl.h>
