#pragma once
// Developer logging. ErrorLog / Log / DebugLog / print / ErrorToPhp are the levels the game code
// uses; lines go to spdlog's console sink and, while a capture is active, into a list that
// tests read (many behaviours are fixed by the exact text of a log line).
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

enum class LogLevel { Debug, Info, Print, Error, Php };

namespace logging {

void Write(LogLevel level, std::string_view line);

struct CapturedLine {
  LogLevel level;
  std::string text;
};

// Captures every line written from now on until StopCapture; nesting is not supported.
void StartCapture();
void StopCapture();
void ClearCaptured();
const std::vector<CapturedLine>& Captured();
// True when some captured line contains `part`.
bool CapturedContains(std::string_view part);
size_t CapturedCount(std::string_view part);

// Lines below this level are not printed (they are still captured).
void SetConsoleLevel(LogLevel level);

}  // namespace logging

template <class... A>
void ErrorLog(const A&... a) { logging::Write(LogLevel::Error, Str(a...)); }
template <class... A>
void Log(const A&... a) { logging::Write(LogLevel::Info, Str(a...)); }
template <class... A>
void DebugLog(const A&... a) { logging::Write(LogLevel::Debug, Str(a...)); }
// The scripts' print: arguments joined with tabs.
template <class... A>
void print(const A&... a) { logging::Write(LogLevel::Print, StrJoin("\t", a...)); }
// An unexpected state that the operator should hear about; here it is an error line with its own level.
template <class... A>
void ErrorToPhp(const A&... a) { logging::Write(LogLevel::Php, Str(a...)); }
