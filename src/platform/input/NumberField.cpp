/*
 * While editing, a subscription to key events changes the text itself, which is the only store of
 * the number typed so far.
 */
#include "platform/input/NumberField.h"

#include <cctype>
#include <cstdlib>

#include "platform/Runtime.h"
#include "platform/input/Input.h"

namespace romp {

void NumberField::edit(std::function<void(int)> onSubmit) {
    // At most 999999999, which an int can hold.
    constexpr size_t kMostDigits = 9;
    if (isRemoved()) return;
    setText("");
    keys_ = runtime().input().key.connect([this, onSubmit = std::move(onSubmit)](const KeyEvent& event) {
        if (event.phase != KeyEvent::Phase::Down) return;
        const std::string& key = event.keyName;
        if (key == "enter") {
            // Cancelled before the call, so that an edit begun inside onSubmit is not cut off.
            keys_.cancel();
            call(onSubmit, std::atoi(text().c_str()));
        } else if (key == "deleteBack" && !text().empty()) {
            setText(text().substr(0, text().size() - 1));
        } else if (key.size() == 1 && std::isdigit(static_cast<unsigned char>(key[0])) && text().size() < kMostDigits) {
            setText(text() + key);
        }
    });
}

void NumberField::onRemoved() {
    // The listener captures this object and must not outlast its removal.
    keys_.cancel();
    Text::onRemoved();
}

}  // namespace romp
