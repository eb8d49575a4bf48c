// The optimised build compiles the logging library into the program (no shared library to map
// at start, see CMakeLists.txt) from its implementation headers, spread over four files so that
// none of them is a long compile: the logger and its registry here, the pattern formatter in
// log_spdlog_pattern.cpp, the console sink in log_spdlog_sink.cpp, the formatting library in
// log_fmt.cpp. log.cpp uses the library's declarations only.
#include <spdlog/common-inl.h>
#include <spdlog/details/backtracer-inl.h>
#include <spdlog/details/log_msg-inl.h>
#include <spdlog/details/log_msg_buffer-inl.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/details/os-inl.h>
#include <spdlog/details/periodic_worker-inl.h>
#include <spdlog/details/registry-inl.h>
#include <spdlog/logger-inl.h>
#include <spdlog/sinks/base_sink-inl.h>
#include <spdlog/sinks/sink-inl.h>
#include <spdlog/spdlog-inl.h>

#include <mutex>

template class spdlog::sinks::base_sink<std::mutex>;
template class spdlog::sinks::base_sink<spdlog::details::null_mutex>;
