/*
 * Lays labelled cells over the screen and fits one drawing into each. Cells are added first and
 * drawn in by the caller; `show` or `showAll` comes last, because it scales and places just the
 * drawings that exist by then. All drawings share one scale, so their sizes can be compared.
 */
#include "poses/ContactSheet.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/display/Text.h"

namespace romp {
namespace {

constexpr double kGap = 4;
constexpr double kMargin = 12;
constexpr double kLabelHeight = 36;
constexpr Color kPaper = Color::bytes(196, 226, 238);
constexpr Color kInk = Color::bytes(30, 44, 60);

}  // namespace

ContactSheet::ContactSheet(Runtime& runtime, int columns, int rows) : runtime_(runtime), columns_(columns) {
    const Bounds screen = runtime.display().visibleArea();
    cell_ = {screen.width() / columns, screen.height() / rows};
    runtime.display().background = Color::grey(1);
}

Ref<Group> ContactSheet::addCell(const std::string& label) {
    const Bounds screen = runtime_.display().visibleArea();
    // With 3 columns the fifth cell has index 4, which is column 1 of row 1, both counted from 0.
    const int index = static_cast<int>(drawings_.size());
    const auto cell = runtime_.stage().add<Container>(cell_.width - kGap, cell_.height - kGap);
    cell->setPosition(
        {screen.xMin + (index % columns_ + 0.5) * cell_.width, screen.yMin + (index / columns_ + 0.5) * cell_.height});
    cell->add<Rectangle>(0, 0, cell_.width, cell_.height)->fill = kPaper;
    drawings_.push_back(cell->addGroup());
    cell->add<Text>(TextParams{.text = label, .y = (kLabelHeight - cell_.height) / 2, .fontSize = 26})->fill = kInk;
    return drawings_.back();
}

void ContactSheet::show(Bounds view) {
    // A cell of 400 by 436 leaves 376 each way beside margins and label. A view of 188 by 94 could
    // grow 2 or 4 times, and the smaller wins. The view needs a width and a height.
    const double scale = std::min((cell_.width - 2 * kMargin) / view.width(),
                                  (cell_.height - kLabelHeight - 2 * kMargin) / view.height());
    for (const auto& drawing : drawings_) {
        drawing->xScale = drawing->yScale = scale;
        drawing->setPosition(Point{0, kLabelHeight / 2} - view.centre() * scale);
    }
}

void ContactSheet::showAll() {
    Bounds view;
    std::vector<double> middles;
    for (const auto& drawing : drawings_) {
        // Measured in the drawing's own coordinates, so its place and scale on the sheet drop out.
        const Bounds seen = drawing->contentTransform().inverse().apply(
            visibleBounds(*drawing).value_or(drawing->contentTransform().apply(Bounds{})));
        middles.push_back(seen.centre().x);
        // Widths are taken as if centred on 0, but heights stay as drawn, which keeps the common
        // ground line.
        view = view.united({-seen.width() / 2, seen.yMin, seen.width() / 2, seen.yMax});
    }
    show(view);
    for (size_t i = 0; i < drawings_.size(); ++i) {
        // Scaled like the drawing: a middle at 30 under scale 2 moves it 60 to the left.
        drawings_[i]->x -= middles[i] * drawings_[i]->xScale;
    }
}

std::optional<Bounds> visibleBounds(DisplayObject& object, std::optional<Bounds> soFar) {
    if (!object.isVisible) return soFar;
    const Group* group = object.asGroup();
    if (!group) return soFar ? soFar->united(object.contentBounds()) : object.contentBounds();
    for (const auto& child : group->children()) {
        soFar = visibleBounds(*child, soFar);
    }
    return soFar;
}

}  // namespace romp
