#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The debug log: lines go to stderr (players never see them). Tests capture them.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    /// Lines below this level are dropped (Info by default; headless tools may raise it).
    static void SetMinimumLevel(LogLevel level);
    /// Whether lines also go to stderr; a capture turns this off for its lifetime.
    static void SetEcho(bool echo);
    static size_t ErrorCount();

    /// Concatenates anything streamable into one line.
    template <class... Args>
    static std::string Format(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }
};

/// One captured log line.
struct LogLine {
    LogLevel level;
    std::string text;
};

/// Collects every log line written while it lives (nested captures each get all lines).
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    size_t Errors() const;
    void Clear() { lines.clear(); }

private:
    friend class Debug;
    std::vector<LogLine> lines;
    bool previousEcho;
};

}  // namespace engine
