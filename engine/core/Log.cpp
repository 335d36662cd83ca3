/*
 * Filters each line in Write, prints it if the shared print settings allow, then hands the same
 * text to the subscribers regardless of printing.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
LogLevel g_printLevel = LogLevel::Warning;  // quiet unless asked: warnings and errors
bool g_printing = true;
}

Notification<LogLevel, const std::string&>& Log::messages() {
  // Built on first use, so code logging during static initialisation still finds it constructed.
  static Notification<LogLevel, const std::string&> notification;
  return notification;
}

void Log::SetPrintLevel(LogLevel level) { g_printLevel = level; }

void Log::SetPrinting(bool on) { g_printing = on; }

bool Log::DebugEnabled() { return g_printLevel == LogLevel::Debug; }

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  // Checked again here because Write is public and can be called without going through Debug().
  if (level == LogLevel::Debug && !DebugEnabled()) return;
  std::string text(message);
  // The comparison relies on LogLevel being declared from least to most severe.
  if (g_printing && level >= g_printLevel) std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
  messages().Invoke(level, text);
}

}  // namespace engine
