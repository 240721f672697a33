/*
 * Both ways in remember the line before printing is decided, so a warning that `note` does not
 * print still reaches `problems`.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace romp {
namespace {

constexpr size_t kMaxProblems = 1000;

void print(std::string_view line) {
    // The length goes along because a string_view need not end in a null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace

void Log::report(std::string_view line) {
    remember(line);
    print(line);
}

void Log::note(std::string_view line) {
    remember(line);
    if (printsEnabled_) print(line);
}

void Log::remember(std::string_view line) {
    const bool isProblem = line.find("ERROR") != line.npos || line.find("WARNING") != line.npos;
    if (isProblem && problems_.size() < kMaxProblems) problems_.emplace_back(line);
}

}  // namespace romp
