#include "base/log.h"
#include "base/log_errors.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <cstdio>

namespace text {
void AppendNumber(std::string& out, double v) {
  if (std::isnan(v)) { out.append(std::signbit(v) ? "-nan" : "nan"); return; }
  if (std::isinf(v)) { out.append(v < 0 ? "-inf" : "inf"); return; }
  char buf[32];
  int n = std::snprintf(buf, sizeof buf, "%.14g", v);
  out.append(buf, n > 0 ? static_cast<size_t>(n) : 0);
}
}  // namespace text

namespace logging {
namespace {

struct State {
  std::shared_ptr<spdlog::logger> logger;
  bool capturing = false;
  std::vector<CapturedLine> lines;
  LogLevel console_level = LogLevel::Debug;
  uint64_t error_lines = 0;
  std::string last_error;

  State() {
    logger = std::make_shared<spdlog::logger>("client", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    logger->set_level(spdlog::level::trace);
  }
};

State& S() {
  static State s;
  return s;
}

spdlog::level::level_enum ToSpd(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Print: return spdlog::level::info;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Php: return spdlog::level::critical;
  }
  return spdlog::level::info;
}

}  // namespace

void Write(LogLevel level, std::string_view line) {
  State& s = S();
  if (s.capturing) s.lines.push_back({level, std::string(line)});
  if (level == LogLevel::Error || level == LogLevel::Php) {
    ++s.error_lines;
    s.last_error.assign(line);
  }
  // The line goes out as it is, not through a format string: formatting one argument compiled
  // the formatting library's templates (and their compile-time format checks) into this file,
  // most of its compile.
  if (static_cast<int>(level) >= static_cast<int>(s.console_level))
    s.logger->log(ToSpd(level), spdlog::string_view_t(line.data(), line.size()));
}

void StartCapture() {
  S().capturing = true;
  S().lines.clear();
}
void StopCapture() {
  S().capturing = false;
  S().lines.clear();
}
void ClearCaptured() { S().lines.clear(); }
const std::vector<CapturedLine>& Captured() { return S().lines; }

bool CapturedContains(std::string_view part) { return CapturedCount(part) > 0; }
size_t CapturedCount(std::string_view part) {
  size_t n = 0;
  for (const auto& l : S().lines)
    if (l.text.find(part) != std::string::npos) ++n;
  return n;
}

uint64_t ErrorLineCount() { return S().error_lines; }
const std::string& LastErrorLine() { return S().last_error; }

void SetConsoleLevel(LogLevel level) { S().console_level = level; }

}  // namespace logging
