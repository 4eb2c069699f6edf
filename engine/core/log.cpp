/*
 * Sends log lines to every live LogCapture and, if level and echo allow, to stderr. One
 * process-wide LogState holds the minimum level, echo flag, error count and capture list; a
 * LogCapture joins that list when built and leaves it when destroyed.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <iostream>

namespace engine {
namespace {

struct LogState {
    LogLevel minimum = LogLevel::Info;
    bool echo = true;
    size_t errors = 0;
    std::vector<LogCapture*> captures;
};

LogState& LogStore() {
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "Warning: ";
        case LogLevel::Error:
            return "Error: ";
    }
    return "";
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::Write(LogLevel level, std::string_view message) {
    LogState& s = LogStore();
    if (level == LogLevel::Error) ++s.errors;
    for (LogCapture* c : s.captures) c->lines.push_back({level, std::string(message)});
    // Level and echo gate stderr only: with the minimum at Error, a warning is still captured but
    // not printed, and errors are counted even with echo off.
    if (level < s.minimum || !s.echo) return;
    std::cerr << prefix(level) << message << '\n';
}

void Debug::SetMinimumLevel(LogLevel level) { LogStore().minimum = level; }
void Debug::SetEcho(bool echo) { LogStore().echo = echo; }
size_t Debug::ErrorCount() { return LogStore().errors; }

// The old echo value is saved before it is overwritten, so nested captures must end in reverse
// order for the right value to come back.
LogCapture::LogCapture(bool echo) : previousEcho(LogStore().echo) {
    LogStore().captures.push_back(this);
    LogStore().echo = echo;
}

LogCapture::~LogCapture() {
    auto& c = LogStore().captures;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    LogStore().echo = previousEcho;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one, and an empty fragment
// matches every line.
size_t LogCapture::Count(std::string_view fragment) const {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

size_t LogCapture::Errors() const {
    return std::count_if(lines.begin(), lines.end(),
                         [](const LogLine& l) { return l.level == LogLevel::Error; });
}

}  // namespace engine
