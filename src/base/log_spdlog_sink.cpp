// The logging library's colour console sinks: the error stream's, which log.cpp writes to, and
// the output stream's, which its registry's default logger holds (see log_spdlog.cpp).
#include <spdlog/details/console_globals.h>
#include <spdlog/sinks/ansicolor_sink-inl.h>

template class spdlog::sinks::ansicolor_sink<spdlog::details::console_mutex>;
template class spdlog::sinks::ansicolor_stdout_sink<spdlog::details::console_mutex>;
template class spdlog::sinks::ansicolor_stderr_sink<spdlog::details::console_mutex>;
