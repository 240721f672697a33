#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace romp {

/// The debug console, on standard error. It also remembers the lines that tell of a problem, printed or not, so that
/// tests and the playtest driver can insist on a clean run.
class Log {
public:
    /// Prints the line in every build.
    void report(std::string_view line);
    /// Prints the line only while prints are enabled.
    void note(std::string_view line);

    void setPrintsEnabled(bool enabled) { printsEnabled_ = enabled; }

    /// The lines so far that contain "ERROR" or "WARNING", oldest first; only the first thousand are kept.
    const std::vector<std::string>& problems() const { return problems_; }
    void clearProblems() { problems_.clear(); }

private:
    void remember(std::string_view line);

    bool printsEnabled_ = false;
    std::vector<std::string> problems_;
};

}  // namespace romp
