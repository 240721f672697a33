#include "toolkit/common/mOut.h"

#include <charconv>

#include "platform/Runtime.h"
#include "platform/display/DisplayObject.h"
#include "toolkit/BuildSwitches.h"

namespace romp::common {

LogItem::LogItem(double value) {
    char digits[32];
    text.assign(digits, std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 14).ptr);
}

void mOutItems(Runtime& runtime, std::initializer_list<LogItem> items) {
    std::string line;
    for (const LogItem& item : items) {
        if (!line.empty()) line += ", ";
        line += item.text;
    }
    runtime.log().note(line);
}

void mOutWithName(const DisplayObject& object, std::string_view line) {
    if (object.myName.empty()) return mOut(object.runtime(), line);
    mOut(object.runtime(), line, object.myName);
}

void reportMissingObject(std::string_view line) {
    // The prints switch of a build is that of its defaults: only the test defaults turn prints on.
    if (compiledSwitches().testMode) Log().report(line);
}

}  // namespace romp::common
