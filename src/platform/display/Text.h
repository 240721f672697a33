#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/TextStyle.h"

namespace romp {

class TextLayout;

struct Font {
    /// Empty for the system's own face. Characters that the family lacks come from another.
    std::string family;
    bool bold = false;
};

struct TextParams {
    std::string text;
    double x = 0;
    double y = 0;
    /// Lines wrap at this width, which is then the object's; 0 for no wrapping.
    double width = 0;
    Font font;
    double fontSize = 40;
    TextAlign align = TextAlign::Left;
};

/// UTF-8 text, white until `fill` is set, as large as it measures.
class Text : public DisplayObject {
public:
    Text(Runtime& runtime, TextParams params);
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setFontSize(double fontSize);

    std::optional<Bounds> localBounds() const override;
    void draw(Renderer& renderer, const DrawState& state) const override;

protected:
    void onRemoved() override;

private:
    struct Rendering;

    const TextLayout& layout() const;
    void forgetLayout();

    std::string text_;
    TextStyle style_;
    // Both are made when first needed.
    mutable std::unique_ptr<TextLayout> layout_;
    mutable std::unique_ptr<Rendering> rendering_;
};

}  // namespace romp
