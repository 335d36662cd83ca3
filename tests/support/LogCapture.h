#pragma once
// Every line the log writes while it lives, with its level and, given an engine, the game time it
// was written at.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace test_support {

class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
    double time;  // game time; 0 without an engine
  };

  explicit LogCapture(const engine::Engine* engine = nullptr)
      : subscription_(engine::Log::messages(), [this, engine](engine::LogLevel level, const std::string& text) {
          lines.push_back({level, text, engine ? engine->time().time : 0.0});
        }) {}

  std::vector<Line> lines;

  std::vector<std::string> Texts(engine::LogLevel level) const {
    std::vector<std::string> texts;
    for (const Line& line : lines)
      if (line.level == level) texts.push_back(line.text);
    return texts;
  }
  std::vector<std::string> errors() const { return Texts(engine::LogLevel::Error); }
  std::vector<std::string> warnings() const { return Texts(engine::LogLevel::Warning); }
  // Lines holding `piece`, at any level.
  int Count(std::string_view piece) const {
    int n = 0;
    for (const Line& line : lines) n += line.text.find(piece) != std::string::npos;
    return n;
  }
  std::vector<double> TimesOf(std::string_view piece) const {
    std::vector<double> times;
    for (const Line& line : lines)
      if (line.text.find(piece) != std::string::npos) times.push_back(line.time);
    return times;
  }
  void Clear() { lines.clear(); }

 private:
  engine::Subscription subscription_;
};

}  // namespace test_support
