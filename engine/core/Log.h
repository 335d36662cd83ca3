#pragma once
// The engine's log: every line goes to the standard error stream and to the subscribers
// (the developer console and analytics listen).
#include <string>
#include <string_view>

#include "engine/core/Notification.h"

namespace engine {

// Only warnings and errors are printed by default; info lines still reach the subscribers. Debug lines
// (what a tool does step by step) are printed and delivered only while the print level is Debug; by
// default they cost nothing.
enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  static void Debug(std::string_view message) {
    if (DebugEnabled()) Write(LogLevel::Debug, message);
  }
  static bool DebugEnabled();
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // Raised for every line, on the thread that logged it.
  static Notification<LogLevel, const std::string&>& messages();
  // Lines below this level are not printed (they still reach subscribers).
  static void SetPrintLevel(LogLevel level);
  // Off: nothing is printed at all (a fuzzer feeds millions of broken inputs on purpose).
  static void SetPrinting(bool on);
  static const char* LevelName(LogLevel level);
};

}  // namespace engine
