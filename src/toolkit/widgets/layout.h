#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/AnyRef.h"

namespace romp::common {

struct DistributeParams {
    double xStart = 0;
    double xEnd = 0;
    std::vector<double> widths;
};
/// The centres of a row of objects with random gaps between them; evenly spread when they do not fit.
std::vector<double> distributeObjects(Runtime& runtime, const DistributeParams& p);

/// Whole numbers from `a` to `b`, in either order.
struct RandomRange {
    int a = 0;
    int b = 0;
};

/// Mirrors every second copy, or each by chance. Either makes the number of copies even.
enum class Flip { None, Alternate, Random };

struct RepeatParams {
    GroupRef parentGr;
    /// Makes the copy of that number, counted from 1; `Sheet::spriteData` gives one for a frame.
    std::function<Ref<DisplayObject>(int num)> getObject;
    std::string img;  ///< Otherwise each copy is this picture, `w` by `h`.
    double w = 0;
    double h = 0;
    std::optional<int> totalTimes;     ///< Makes so many copies;
    std::optional<double> totalWidth;  ///< else covers this width;
    bool coverScreenWithSafe = false;  ///< else covers the visible width; else makes one.
    std::optional<double> startX;      ///< Of the first copy; half its width when absent.
    bool afterPrevious = false;        ///< The first copy follows the group's last child instead.
    double y = 0;
    std::optional<RandomRange> yRange;
    std::optional<RandomRange> density;  ///< An extra gap between copies.
    Flip flip = Flip::None;
    bool placeInGroup = false;  ///< Wraps each copy in a group of its own.
    std::string id;             ///< Becomes each copy's `myName`.
};
/// Lays copies side by side, each 2 units into the one before, and answers the first.
Ref<DisplayObject> repeatGraphic(const RepeatParams& p);

/// A dark green rectangle that covers the visible area.
Ref<DisplayObject> createBackground(const GroupRef& insertTo, bool flipped = false);

struct TwoColumnsParams {
    std::string image;
    double w = 0;
    double h = 0;
    std::optional<int> rows;                       ///< Lays so many rows;
    std::optional<double> height;                  ///< else fills this height;
    std::function<bool(double height)> condition;  ///< else goes on while this holds; else fills the screen.
};
/// A picture tiled in two columns, stretched to the visible width if it falls short of that.
Ref<Group> background_2columns(const GroupRef& insertTo, const TwoColumnsParams& p);

}  // namespace romp::common
