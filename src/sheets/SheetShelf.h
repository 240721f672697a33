#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"

namespace romp {

class Runtime;
class SheetVisit;
struct SheetData;

/// Where the sheets' data files are read, one for each runtime (`Runtime::companion`), and where what a sheet lacks is
/// told. While a visit is open, each file is read once in it: two parts of a level that draw from one sheet share its
/// data, and the first thing that the visit lacks, be it a data file, a picture or a frame, breaks it with one line.
/// Outside a visit every sheet reads its file anew, and the screens there, which go on without what they lack, hear of
/// each fault in one line a run.
class SheetShelf {
public:
    explicit SheetShelf(Runtime& runtime) : runtime_(runtime) {}

    /// Null for a missing or damaged file, which has logged one error line naming it, or had in this visit.
    Ref<const SheetData> read(const std::string& name);
    /// The visit in force lacks something that it has asked for. The level is then on its way out, and what it goes on
    /// to ask of its sheets is not worth a line more.
    bool isVisitBroken() const;
    /// Tells of a frame, or a title's layout, that a sheet lacks: `what` as the visit's owner hears it, `line` as the
    /// log has it. Answers whether the line was logged: the first of a visit, which it breaks, and outside a visit the
    /// first of its kind in the run.
    bool tellLack(const std::string& what, const std::string& line);

private:
    friend class SheetVisit;

    /// The same, where outside a visit `kind` tells one fault from another.
    bool tell(const std::string& what, const std::string& line, const std::string& kind);

    Runtime& runtime_;
    /// The newest is the one that reads.
    std::vector<SheetVisit*> visits_;
    /// The kinds of fault told outside any visit.
    std::set<std::string, std::less<>> toldOutside_;
};

/// One visit of a level, held by the game scene for as long as it lasts. Its owner hears of the first thing that the
/// visit lacks: a sheet's data file that cannot be read, when the sheet is first asked for, a picture of the
/// resources that cannot be read, when something is made from it, or a frame that a sheet lacks, when it is asked for.
class SheetVisit {
public:
    /// `onLacking` is told what is lacking: the file's path within the resources, such as "sheets/s_natives.json" or
    /// "levels/natives/plants.png", or a sheet's name and the frame's, such as "s_natives statue_armleft".
    SheetVisit(Runtime& runtime, std::function<void(const std::string&)> onLacking);
    SheetVisit(const SheetVisit&) = delete;
    SheetVisit& operator=(const SheetVisit&) = delete;
    ~SheetVisit();

private:
    friend class SheetShelf;

    void breakOff(const std::string& what);

    SheetShelf& shelf_;
    std::function<void(const std::string&)> onLacking_;
    /// Null for a file that could not be read.
    std::map<std::string, Ref<const SheetData>, std::less<>> read_;
    bool isBroken_ = false;
    Subscription pictures_;
};

}  // namespace romp
