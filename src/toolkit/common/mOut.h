#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace romp {
class DisplayObject;
class Runtime;
}  // namespace romp

namespace romp::common {

/// One item of a log line, in its printed form.
struct LogItem {
    template <std::convertible_to<std::string_view> Text>
    LogItem(const Text& value) : text(value) {}
    LogItem(std::integral auto value) : text(std::to_string(value)) {}
    LogItem(bool value) : text(value ? "true" : "false") {}
    LogItem(double value);
    template <class T>
    LogItem(const std::optional<T>& value) : text(value ? LogItem(*value).text : "nil") {}

    std::string text;
};

void mOutItems(Runtime& runtime, std::initializer_list<LogItem> items);

/// Logs the items as one line, joined by ", ". It prints only in builds that enable prints.
template <class... Items>
void mOut(Runtime& runtime, const Items&... items) {
    mOutItems(runtime, {LogItem(items)...});
}

/// Logs the line, followed by the object's name when it has one.
void mOutWithName(const DisplayObject& object, std::string_view line);

/// Tells of a call that was given no object. Without one no runtime's log is within reach, so this goes to standard
/// error, in the builds that enable prints.
void reportMissingObject(std::string_view line);

}  // namespace romp::common
