#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace romp {

class Runtime;
class SheetVisit;
struct SheetData;

/// Where the sheets' data files are read, one for each runtime (`Runtime::companion`). While a visit is open, each
/// file is read once in it: two parts of a level that draw from one sheet share its data, and a damaged file is
/// reported once. Outside a visit every sheet reads its file anew.
class SheetShelf {
public:
    explicit SheetShelf(Runtime& runtime) : runtime_(runtime) {}

    /// Null for a missing or damaged file, which has logged one error line naming it, or had in this visit.
    Ref<const SheetData> read(const std::string& name);
    /// The visit in force has met a sheet that it cannot read. The level is then on its way out, and what it goes on to
    /// ask of its other sheets is not worth a line more.
    bool isVisitBroken() const;

private:
    friend class SheetVisit;

    Runtime& runtime_;
    /// The newest is the one that reads.
    std::vector<SheetVisit*> visits_;
};

/// One visit of a level, held by the game scene for as long as it lasts. Its owner hears of each sheet that cannot be
/// read, once, when it is first asked for.
class SheetVisit {
public:
    /// `onUnreadable` is told the file's path within the resources, such as "sheets/s_natives.json".
    SheetVisit(Runtime& runtime, std::function<void(const std::string&)> onUnreadable);
    SheetVisit(const SheetVisit&) = delete;
    SheetVisit& operator=(const SheetVisit&) = delete;
    ~SheetVisit();

private:
    friend class SheetShelf;

    SheetShelf& shelf_;
    std::function<void(const std::string&)> onUnreadable_;
    /// Null for a file that could not be read.
    std::map<std::string, Ref<const SheetData>, std::less<>> read_;
    bool isBroken_ = false;
};

}  // namespace romp
