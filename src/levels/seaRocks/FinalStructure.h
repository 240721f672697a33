#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/seaRocks/seaRocksPhysics.h"
#include "platform/display/Group.h"
#include "platform/physics/Body.h"
#include "platform/physics/Joint.h"
#include "platform/time/Timer.h"
#include "sheets/Sheet.h"

namespace romp {
class Runtime;
class CommonGraphics;
}  // namespace romp

namespace romp::seaRocks {

/// One joint of a layout row, to the first piece of the partner's id, at the row's position plus the offset.
struct StructureJoint {
    enum class Type { Weld, Pivot };
    Type type = Type::Weld;
    std::string id;
    Point offset;
};

/// One piece of the structure as it stands before the first bomb.
struct StructurePiece {
    std::string objId;
    std::string spriteId;
    Point position;
    double rot = 0;
    enum class Kind { Dynamic, Static } kind = Kind::Dynamic;
    int hitPoints = 1;
    std::vector<StructureJoint> joinsWith;
    /// The push that the piece gets when its joints break, at a point of its own.
    std::optional<Point> pushOnBreak;
    Point pushAt;
};

/// The rows of the structure at the end of the sea rocks, in layout units; the chest stands at `kChestAt`.
const std::vector<StructurePiece>& structureLayout();
inline constexpr Point kChestAt{1670, 762};

enum class StructureStatus { Nothing, Play, Stopped, Win };

struct FinalStructureParams {
    Group& group;
    Point offset;
    double seaBottomY = 0;
    std::function<void(const char* reason)> levelRestart;
    std::function<void(DisplayObject& gem)> onFinalStructureDown;
    std::function<void(DisplayObject& barrel)> onBarrelExplosion;
};

/// The rickety tower of columns, planks, beams and barrels that holds the chest with the orange gem. Its bodies fall
/// from the moment they are made, but bombs, barrels and the chest count only while it plays.
class FinalStructure {
public:
    FinalStructure(Runtime& runtime, const CommonGraphics& graphics, FinalStructureParams params);
    ~FinalStructure();
    FinalStructure(const FinalStructure&) = delete;
    FinalStructure& operator=(const FinalStructure&) = delete;

    void start();
    void stop();
    /// Puts every piece, joint and the chest back as built, whatever happened to them, even before the first start.
    void reset();
    StructureStatus status() const { return status_; }
    /// The "bombs used" watch: restarts the level once no piece moves, or after two and a half seconds.
    void startStatusTimer();

    /// A fired bomb of the structure: a body that the pieces recognise as a hit.
    static constexpr const char* kBallName = "ball";

    DisplayObject& chest() const { return *chest_; }
    DisplayObject* piece(std::string_view objId);

private:
    struct Built {
        const StructurePiece* row;
        Ref<DisplayObject> object;
        int hitPoints = 1;
        bool armed = false;
        Timer delay;
    };

    void build(Built& piece);
    void makeJoints();
    void removeJoints();
    void breakJoints(Built& piece);
    void react(Built& piece, const PostCollisionEvent& event);
    void explode(Point at);
    void win();
    void checkMoving();
    void setListeners(bool on);
    Built* builtOf(const DisplayObject& object);

    Runtime& runtime_;
    FinalStructureParams params_;
    Sheet sheet_;
    /// The pieces' outlines, by their sprites.
    const FixtureSet physics_ = physicsData(1);
    std::vector<Built> pieces_;
    Ref<Group> chest_;
    Ref<DisplayObject> gem_;
    Ref<DisplayObject> catcher_;
    std::vector<std::pair<Joint, std::pair<Built*, Built*>>> joints_;
    StructureStatus status_ = StructureStatus::Nothing;
    bool firstStart_ = true;
    bool listening_ = false;
    Timer statusTimer_;
    Timer startTimer_;
    std::vector<Timer> catches_;
    int checks_ = 0;
};

}  // namespace romp::seaRocks
