/*
 * Builds a posture's tree of display groups from a layout and stores the joints in the Posture.
 * buildBody must run first: it hangs the legs and the body in a fresh inner group, then follows
 * the layout's depth list for arms, torso, head groups and trappings. buildFace picks a face class
 * by the kind of head layout and fills the headGr made on the way. Children added later are drawn
 * on top, so the order of calls is also the order of depth.
 */
#include "characters/rigs/rigBuilder.h"

#include "characters/Posture.h"
#include "characters/faces/FrontNativeFace.h"
#include "characters/faces/HeroFace.h"
#include "characters/faces/SideNativeFace.h"
#include "characters/rigs/BinocularHand.h"
#include "characters/rigs/RigArt.h"
#include "characters/rigs/RigLayout.h"
#include "characters/sling/SlingHand.h"

namespace romp {
namespace {

// Assigning through the base reference replaces only the joint's own data; an arm's forearm and
// hands stay as they were. A true flipAnim becomes the factor -1, a false one 1.
void setJoint(PosedPart& part, Ref<Group> group, RotationLimit maxRot, bool flipAnim) {
    part = {.obj = std::move(group), .maxRot = maxRot, .flipAnim = flipAnim ? -1 : 1};
}

class BodyBuilder {
public:
    BodyBuilder(Posture& posture, const RigLayout& layout, const RigArt& art)
        : posture_(posture), layout_(layout), art_(art) {}

    // Hair goes in first and lies behind everything, then the far leg, the near leg and last the
    // body, which therefore overlaps both legs.
    void build() {
        posture_.inside = {posture_.group->addGroup()};
        if (layout_.hair) addHair(*layout_.hair);
        addLeg(farLimb(posture_.side));
        addLeg(nearLimb(posture_.side));
        posture_.bodyGrOut = posture_.inside->addGroup(layout_.bodyGrOut);
        // The outer group holds the offset from the layout and the inner one starts at zero, so
        // the body turns without touching its placement.
        posture_.bodyGr = {posture_.bodyGrOut->addGroup(), layout_.bodyMaxRot};
        posture_.bodyGr->myName = "bodyGr";
        for (const BodyLayer layer : layout_.depth) {
            addLayer(layer);
        }
    }

private:
    // A layout that lists Belt or Club in its depth must also fill in that field, since both are
    // dereferenced here without a test.
    void addLayer(BodyLayer layer) {
        Group& body = *posture_.bodyGr.obj;
        switch (layer) {
            case BodyLayer::FarArm: addArm(farLimb(posture_.side)); break;
            case BodyLayer::NearArm: addArm(nearLimb(posture_.side)); break;
            case BodyLayer::Head: addHeadGroups(); break;
            case BodyLayer::Belt: art_.add(body, *layout_.belt); break;
            case BodyLayer::Club: {
                const Art& club = layout_.club->inBelt;
                posture_.club = Club{art_.add(body, club), club.at, club.rotation, layout_.club->inHand};
                break;
            }
            case BodyLayer::Torso:
                posture_.torso = art_.add(body, layout_.torso);
                addBurns(body, layout_.torsoBurns);
                break;
        }
    }

    void addHeadGroups() {
        posture_.headNeckGr = {posture_.bodyGr->addGroup(layout_.headNeckGr)};
        if (layout_.neck) posture_.neck = art_.add(*posture_.headNeckGr.obj, *layout_.neck);
        posture_.headGr = {posture_.headNeckGr->addGroup(layout_.headGr), layout_.headMaxRot};
        posture_.headGr->myName = "headGr";
        if (layout_.mirrorHeadBack) posture_.headGr->xScale = -1;
    }

    void addHair(const Art& hair) {
        // Takes the same offset as bodyGrOut but is a sibling of it, which keeps the hair in the
        // body's coordinates while it is drawn behind the legs.
        const Ref<Group> group = posture_.inside->addGroup(layout_.bodyGrOut);
        posture_.hair = Hair{group, art_.add(*group, hair), group->y, hair.at};
    }

    void addBurns(Group& parent, const std::optional<Art>& burns) {
        if (!burns) return;
        posture_.burns.push_back(art_.add(parent, *burns));
        posture_.burns.back()->isVisible = false;
    }

    // The joints nest as arm, botGr, handGr, so a turn or scale of the upper arm carries on to the
    // forearm and the hands. The specs are indexed by the value of Limb.
    void addArm(Limb limb) {
        const ArmSpec& spec = layout_.arms[static_cast<int>(limb)];
        Arm& arm = posture_.arm(limb);
        setJoint(arm, posture_.bodyGr->addGroup(spec.at), spec.maxRot, spec.flipAnim);
        arm->scale(spec.scale.x, spec.scale.y);
        arm->rotation = spec.rotation;
        art_.add(*arm.obj, spec.top);
        addBurns(*arm.obj, spec.burns);

        setJoint(arm.botGr, arm->addGroup(spec.botGr), spec.botMaxRot, spec.botFlipAnim);
        arm.botGr->rotation = spec.botRotation;
        // Only the top and its burns are in the arm so far, so this slides the forearm under both.
        if (spec.renderTopAbove) arm.botGr->toBack();
        art_.add(*arm.botGr.obj, spec.bot);
        // An arm without hands gets no handGr either.
        if (spec.hands.empty()) return;

        setJoint(arm.handGr, arm.botGr->addGroup(spec.handGr), spec.handMaxRot, spec.handFlipAnim);
        if (!spec.renderHandAbove) arm.handGr->toBack();
        for (const HandSpec& hand : spec.hands) {
            arm.hands.add(makeHand(arm.handGr->addGroup(), hand));
        }
    }

    std::unique_ptr<Hand> makeHand(const Ref<Group>& group, const HandSpec& spec) {
        group->scale(spec.scale.x, spec.scale.y);
        if (spec.type == HandType::Binocular) return std::make_unique<BinocularHand>(group, spec, art_);
        if (spec.type == HandType::Sling) return std::make_unique<SlingHand>(posture_, group, spec, art_);
        art_.addAll(*group, spec.pieces);
        return std::make_unique<Hand>(spec.type, group);
    }

    void addLeg(Limb limb) {
        const LegSpec& spec = layout_.legs[static_cast<int>(limb)];
        Leg& leg = posture_.leg(limb);
        setJoint(leg, posture_.inside->addGroup(spec.at), spec.maxRot, spec.flipAnim);
        leg->scale(spec.scale.x, spec.scale.y);
        if (spec.aboveHip) art_.add(*leg.obj, *spec.aboveHip);
        if (spec.top) art_.add(*leg.obj, *spec.top);

        setJoint(leg.botGr, leg->addGroup(spec.botGr), spec.botMaxRot, spec.botFlipAnim);
        if (!spec.botIsInFront) leg.botGr->toBack();
        if (spec.aboveKnee) art_.add(*leg.botGr.obj, *spec.aboveKnee);
        art_.add(*leg.botGr.obj, spec.bot);

        leg.foot = {leg.botGr->addGroup(spec.foot.at), spec.footMaxRot};
        if (spec.footIsBack) leg.foot->toBack();
        // The foot's position has gone to its group, so the picture sits at zero; keeping it would
        // count the offset twice.
        art_.add(*leg.foot.obj, spec.foot.placed({}));
    }

    Posture& posture_;
    const RigLayout& layout_;
    const RigArt& art_;
};

// Has one overload for each alternative of HeadLayout; std::visit will not compile if a new
// alternative is left without one.
struct FaceBuilder {
    Posture& posture;
    const RigArt& art;

    std::unique_ptr<Face> operator()(const PlainHeadLayout& head) const {
        art.add(*posture.headGr.obj, head.art);
        return std::make_unique<Face>();
    }
    std::unique_ptr<Face> operator()(const HeroHeadLayout& head) const {
        return std::make_unique<HeroFace>(posture, head, art);
    }
    std::unique_ptr<Face> operator()(const FrontNativeHeadLayout& head) const {
        return std::make_unique<FrontNativeFace>(*posture.headGr.obj, head, art);
    }
    std::unique_ptr<Face> operator()(const SideNativeHeadLayout& head) const {
        return std::make_unique<SideNativeFace>(posture.parentChar, *posture.headGr.obj, head, art);
    }
};

}  // namespace

void buildBody(Posture& posture, const RigLayout& layout, const RigArt& art) {
    BodyBuilder(posture, layout, art).build();
}

std::unique_ptr<Face> buildFace(Posture& posture, const RigLayout& layout, const RigArt& art) {
    return std::visit(FaceBuilder{posture, art}, layout.head);
}

}  // namespace romp
