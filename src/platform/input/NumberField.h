#pragma once

#include "platform/display/Text.h"

namespace romp {

/// A text that the keyboard's digits are typed into while it is being edited. Enter submits it.
class NumberField : public Text {
public:
    using Text::Text;

    /// Empties the field and listens to the keyboard until the number is submitted; an empty field gives 0.
    void edit(std::function<void(int)> onSubmit);

protected:
    void onRemoved() override;

private:
    Subscription keys_;
};

}  // namespace romp
