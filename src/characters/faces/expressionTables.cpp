/*
 * Lists what each hero's face does and says for an expression, as rows of ids, a voice, optional
 * weighted faces and variants. chooseExpression takes the first row that lists the expression, or
 * else the table's first row, which therefore has to stay the Neutral one. Within a row the first
 * variant whose condition holds wins, so narrow conditions stand before wide ones. Small lambdas
 * build the courses that several rows or variants share. Only the captain's scripts move the brow
 * or turn the head.
 */
#include "characters/faces/expressionTables.h"

namespace romp {
namespace {

using E = Expression;
using M = Mouth;
using B = Brow;
using enum Voice::Kind;

// Begins a script with its opening change. A change touches only the parts it names, so {M::Happy}
// moves the mouth and keeps the brow.
FaceScript show(FaceChange change) {
    return FaceScript().show(change);
}

/// A row with a single course.
ExpressionRow row(std::vector<Expression> ids, Voice voice, FaceScript script) {
    return {.ids = std::move(ids), .voice = voice, .variants = {{.script = std::move(script)}}};
}

// The order of the variants counts: the first that holds is taken, and the last serves as the
// fallback without a test.
ExpressionRow row(std::vector<Expression> ids, Voice voice, std::vector<ExpressionVariant> variants) {
    return {.ids = std::move(ids), .voice = voice, .variants = std::move(variants)};
}

constexpr Voice kSilent{};
// Marks the fallback variant, which belongs at the end of its row.
constexpr VariantCondition kOtherwise{};
// Names the mouth and the brow but not the head, which stays as it is.
constexpr FaceChange kRelaxed{M::Neutral, B::Neutral};

// clang-format off

ExpressionTable captainTable() {
    // The reset names the mouth alone, so the happy brow stays until a later cue or expression
    // sets another.
    const auto happy = [](int syllables) {
        return show({M::Happy, B::Happy}).flicker(M::Happy, M::Neutral, syllables, 80).reset(5000, {M::Neutral});
    };
    const auto laugh = [](Brow brow) { return show({M::Happy, brow}).flicker(M::Happy, M::Neutral, 20, 80); };
    // Only the opening and the flicker; each variant adds its own ending, as one of them leaves
    // the brow neutral and the other makes it cunning first.
    const auto avast = [](Brow brow) { return show({M::Angry2, brow}).flicker(M::Sad, M::Angry2, 4, 100); };
    // Serves both Ahoy and Anchor, whose rows differ only in their voice. A happy mouth parts the
    // three flickers from the two.
    const FaceScript ahoy = show({M::Angry, B::Neutral}).flicker(M::Angry, M::Neutral, 3, 100).after(100, {M::Happy})
                                .flicker(M::Angry, M::Neutral, 2, 100);
    // Angry rows keep the mouth still when the sound is skipped, as there are no words to move it
    // to. A caller who passes "randTablePointCaptain" with Happy gets 2 syllables instead of 7,
    // because the row lets the caller's table replace its own. Fart has a variant for secondary
    // calls that leaves out the body sound: that sound is a cue of the script, which HeroFace
    // plays for secondary calls too, so it would otherwise be heard once per posture.
    return {
        row({E::Neutral}, kSilent, show(kRelaxed)),
        row({E::What}, {Table, "randTableWhatCaptain"},
            show({.head = HeadFace::Front}).alwaysReset(1000, {M::Neutral, B::Neutral, HeadFace::Side})),
        row({E::Sad}, {Table, "randTableSadCaptain"}, show({M::Sad, B::Sad}).reset(7000, {M::Neutral})),
        row({E::Angry, E::AngryShort}, {Table, "randTableArgCaptain"}, {
            {{.skipSound = true}, show({M::Angry2, B::Angry}).reset(4000, kRelaxed)},
            {kOtherwise, show({M::Angry2, B::Angry}).flicker(M::Angry, M::Angry2, 3, 100).reset(4000, kRelaxed)}}),
        row({E::Arg}, {Table, "randTableArgCaptain"}, show({M::Angry, B::Angry}).reset(4000, kRelaxed)),
        row({E::AngryLong}, {Table, "randTableAngryCaptain"}, {
            {{.skipSound = true}, show({M::Angry, B::Angry})},
            {kOtherwise, show({M::Angry, B::Angry}).flicker(M::Angry, M::Angry2, 5, 100)
                             .reset(2000, {M::Sad, B::Neutral}).after(4000, {M::Neutral})}}),
        row({E::Avast}, {Clip, "captain_avast"}, {
            {{.neutralEyes = true}, avast(B::Neutral).reset(1500, kRelaxed)},
            {kOtherwise, avast(B::Angry).reset(1500, {M::Neutral, B::Cunning}).after(3500, {.brow = B::Neutral})}}),
        row({E::Happy, E::HappySurprised, E::Surprised}, {CallersTableOrTable, "randTableHappyCaptain"}, {
            {{.randTableId = "randTablePointCaptain"}, happy(2)},
            {kOtherwise, happy(7)}}),
        row({E::HappyStatic}, kSilent, show({M::Happy, B::Happy})),
        row({E::Laugh, E::Hooray}, {Table, "randTableLaughCaptain"}, {
            {{.oneIn = 2}, laugh(B::Cunning)},
            {kOtherwise, laugh(B::Neutral)}}),
        row({E::Victory}, {Table, "randTableVictoryCaptain"},
            show({M::Happy, B::Neutral}).flicker(M::Happy, M::Neutral, 9, 110).reset(4000, {M::Neutral})),
        row({E::Hm}, {Table, "randTableHmCaptain"}, show(kRelaxed)),
        row({E::Fart}, kSilent, {
            {{.secondaryCall = true}, show({M::Sad, B::Sad})},
            {kOtherwise, show({M::Sad, B::Sad}).after(80, {.bodySoundTable = "randTableFartCaptain"})
                             .after(4000, kRelaxed)}}),
        row({E::Point}, {Table, "randTablePointCaptain"}, show({M::Angry2, B::Neutral}).reset(500, kRelaxed)),
        row({E::Scared}, {CallersTableOrTable, "randTableScaredCaptain"},
            show({M::Angry2, B::Scared}).after(250, {M::Angry}).reset(4000, {M::Neutral})),
        row({E::ScaredStatic}, kSilent, show({M::Angry2, B::Scared}).reset(3000, {M::Neutral})),
        row({E::Ahoy}, {Table, "randTableAhoyCaptain"}, ahoy),
        row({E::Anchor}, {Clip, "captain_anchor"}, ahoy),
    };
}

// No script here sets a brow; these faces are made with the mouth alone.
ExpressionTable dufusTable() {
    // Continues a given opening, so that each scared clip can have its own start and number of
    // syllables.
    const auto whimper = [](FaceScript start, int syllables) {
        return start.flicker(M::Angry, M::Angry2, syllables, 60).reset(4000, {M::Neutral});
    };
    // Goes from the laugh to a plain happy mouth first and to the neutral one 3000 later.
    const auto calmDown = [](FaceScript laugh) { return laugh.reset(3000, {M::Happy}).after(3000, {M::Neutral}); };
    // Scared uses Drawn, which picks the clip before the variants are tested, so the mouth can
    // follow it: 13 syllables for "dufus_scared1" after a sad start, 6 for "dufus_scared2" and 8
    // for the others. The clip is picked even when the sound is skipped. Laugh uses
    // DrawnUnlessSilent and gets no clip then, so its first variant covers that case. The empty
    // change in the first whimper alters nothing and only takes up time. What has an empty script
    // and leaves the mouth alone, whereas an expression without a row would make it neutral.
    return {
        row({E::Neutral}, kSilent, show({M::Neutral})),
        row({E::What}, kSilent, FaceScript()),
        row({E::Sad}, {Table, "randTableSadDufus"}, show({M::Sad}).reset(4000, {M::Neutral})),
        row({E::Angry, E::AngryShort, E::AngryLong}, {Table, "randTableAngryDufus"}, {
            {{.skipSound = true}, show({M::Angry}).reset(400, {M::Neutral})},
            {kOtherwise, show({M::Angry2}).flicker(M::Angry, M::Angry2, 7, 100)}}),
        {.ids = {E::HappyStatic},
         .faces = {{E::Surprised, 1}, {E::Happy, 1}},
         .variants = {{kOtherwise, show({.chosenMouth = true}).reset(3000, {M::Neutral})}}},
        row({E::Laugh, E::Happy, E::Surprised, E::HappySurprised, E::Hooray},
            {DrawnUnlessSilent, "randTableLaughDufus"}, {
            {{.skipSound = true}, show({M::Happy}).after(3000, {M::Neutral})},
            {{.clip = "dufus_laugh1"}, calmDown(show({M::Surprised}))},
            {kOtherwise, calmDown(show({M::Happy}).flicker(M::Happy, M::Surprised, 14, 80))}}),
        row({E::Victory}, {Table, "randTableVictoryDufus"},
            show({M::Happy}).flicker(M::Happy, M::Surprised, 9, 110).reset(7000, {M::Neutral})),
        row({E::Scared}, {Drawn, "randTableScaredDufus"}, {
            {{.clip = "dufus_scared1"}, whimper(show({M::Sad}).reset(600, {}), 13)},
            {{.clip = "dufus_scared2"}, whimper(show({M::Angry2}), 6)},
            {kOtherwise, whimper(show({M::Angry2}), 8)}}),
        row({E::ScaredStatic, E::ScaredStaticWithSound}, kSilent, show({M::Angry}).reset(3000, {M::Neutral})),
        row({E::Jump}, {Clip, "dufus_jump"}, show({M::Sad}).resetWithin(700, 2000, {M::Angry2})),
        row({E::Trip}, kSilent, show({M::Sad}).reset(2500, {M::Angry2})),
    };
}

// The row draws a face first and its variants then match on it. The weights add up to 15, so in an
// even draw Scared comes up 5 times in 15 and HappySurprised 4 times.
ExpressionRow girlPointRow() {
    // Three variants share this script and differ only in their voice. It shows the mouth of the
    // drawn face, so one script does for both Surprised and Scared.
    const FaceScript exclaim = show({.chosenMouth = true}).reset(800, {M::Neutral});
    // Surprised has two variants, and the one with the dice must stand first, or the plain one
    // would take every case. One in 3 of the Surprised faces gets "girl_angry1", the rest a clip
    // from "randTablePointGirl". HappySurprised names its mouths itself, since mouthOf has none
    // for it. Happy matches no condition, reaches the last variant and keeps the row's own voice.
    return {.ids = {E::Point},
            .voice = {Table, "randTableHappyGirl"},
            .faces = {{E::Surprised, 3}, {E::Happy, 3}, {E::HappySurprised, 4}, {E::Scared, 5}},
            .variants = {
                {{.face = E::HappySurprised}, show({M::Surprised}).after(600, {M::Happy}).reset(3000, {M::Neutral}),
                 Voice{Clip, "girl_happySurprised"}},
                {{.face = E::Surprised, .oneIn = 3}, exclaim, Voice{Clip, "girl_angry1"}},
                {{.face = E::Surprised}, exclaim, Voice{Table, "randTablePointGirl"}},
                {{.face = E::Scared}, exclaim, Voice{Clip, "girl_angry1"}},
                {kOtherwise, show({.chosenMouth = true}).reset(1400, {M::Neutral})}}};
}

ExpressionTable girlTable() {
    // One mouth for the given time and then the neutral one, the commonest course in this table.
    const auto hold = [](Mouth mouth, int ms) { return show({mouth}).reset(ms, {M::Neutral}); };
    // A fright passes through a sad mouth before the face becomes neutral.
    const auto recover = [](FaceScript cry, int ms) { return cry.reset(ms, {M::Sad}).after(3000, {M::Neutral}); };
    // Opens the mouth in surprise twice with a scared one in between. The pause is how long that
    // scared mouth lasts, and it differs between the two clips that use this.
    const auto cryTwice = [&](int pauseMs) {
        return recover(show({M::Surprised}).after(200, {M::Scared}).after(pauseMs, {M::Surprised}), 600);
    };
    // Scared and Victory draw their clip first, so that the variants can suit the mouth to it. In
    // Scared the first and fourth clips share a course, while the second and third cry twice, with
    // pauses of 350 and 300. Laugh plays the clip that the caller names and turns to the table
    // only without one. ScaredStaticStaySad, Jump and Trip do not end on the neutral mouth: they
    // leave a sad or scared one until the next expression.
    return {
        row({E::Neutral}, kSilent, show({M::Neutral})),
        row({E::What}, kSilent, FaceScript()),
        row({E::Sad}, kSilent, hold(M::Sad, 8000)),
        row({E::Angry, E::AngryShort, E::AngryLong, E::AngryMouthOpen}, {Table, "randTableAngryGirl"},
            hold(M::Angry, 4000)),
        row({E::Happy}, {Table, "randTableHappyGirl"}, hold(M::Happy, 3000)),
        row({E::HappyStatic}, kSilent, hold(M::Happy, 3000)),
        row({E::HappySurprised}, {Clip, "girl_happySurprised"},
            show({M::Surprised}).after(600, {M::Happy}).reset(3000, {M::Neutral})),
        row({E::Surprised}, {Table, "randTableSurprisedGirl"}, hold(M::Surprised, 3000)),
        row({E::Laugh}, {CallersClipOrTable, "randTableLaughGirl"}, hold(M::Happy, 2000)),
        girlPointRow(),
        row({E::Victory}, {Drawn, "randTableVictoryGirl"}, {
            {{.clip = "girl_victory3"},
             show({M::Happy}).flicker(M::Surprised, M::Happy, 4, 130).reset(6000, {M::Neutral})},
            {kOtherwise, hold(M::Happy, 6000)}}),
        row({E::Scared}, {Drawn, "randTableScaredGirl"}, {
            {{.clip = "girl_scared1"}, recover(show({M::Surprised}), 800)},
            {{.clip = "girl_scared2"}, cryTwice(350)},
            {{.clip = "girl_scared3"}, cryTwice(300)},
            {{.clip = "girl_scared4"}, recover(show({M::Surprised}), 800)},
            {kOtherwise, recover(show({M::Surprised}).after(100, {M::Scared}), 800)}}),
        row({E::ScaredStaticStaySad}, kSilent, show({M::Scared}).reset(3000, {M::Sad})),
        row({E::ScaredStatic}, kSilent, hold(M::Scared, 3000)),
        row({E::ScaredStaticWithSound}, {Table, "randTablePointGirl"}, hold(M::Scared, 3000)),
        row({E::Hooray}, {Table, "randTableHoorayGirl"},
            show({M::Surprised}).after(400, {M::Happy}).reset(6000, {M::Neutral})),
        row({E::Jump}, {Clip, "girl_jump"}, show({M::Surprised}).reset(700, {M::Scared})),
        row({E::Trip}, kSilent, show({M::Surprised}).reset(3000, {M::Scared})),
    };
}

ExpressionTable grannyTable() {
    // The empty first change only delays the flicker and leaves the mouth as it was meanwhile. The
    // wail ends on the small open mouth, not on the neutral one.
    const auto wail = [](int waitMs, int syllables) {
        return FaceScript().after(waitMs, {}).flicker(M::OpenSmall, M::OpenBig, syllables, 60)
            .reset(500, {M::OpenSmall});
    };
    // Has no ending of its own, so each use adds the reset that it needs.
    const auto openWide = [](int ms) { return show({M::OpenSmall}).after(ms, {M::OpenBig}); };
    // Scared and Burn draw no clip when the sound is skipped, so their last variants also serve
    // the silent case: a wail of 8 syllables for Scared, and one of 14 after a wait of 140 for
    // Burn. Jump draws its clip even then, and its mouth follows a clip that is not played.
    return {
        row({E::Neutral}, kSilent, show({M::Neutral})),
        row({E::What}, kSilent, FaceScript()),
        row({E::Sad, E::Arg}, {Clip, "granny_arg"}, show({M::Sad}).reset(3000, {M::Neutral})),
        row({E::Angry, E::AngryShort, E::AngryLong}, {Table, "randTableAngryGranny"},
            show({M::OpenSmall}).flicker(M::OpenBig, M::OpenSmall, 8, 100).reset(100, {M::Neutral})),
        row({E::HappyStatic}, kSilent, show({M::Neutral})),
        row({E::Laugh, E::Happy, E::HappySurprised, E::Surprised}, {Drawn, "randTableLaughGranny"},
            show({M::Neutral}).flicker(M::Neutral, M::OpenBig, 11, 80).reset(3000, {M::Neutral})),
        row({E::Victory}, {Table, "randTableVictoryGranny"},
            show({M::Neutral}).flicker(M::Neutral, M::OpenSmall, 9, 110).reset(7000, {M::Neutral})),
        row({E::Scared}, {DrawnUnlessSilent, "randTableScaredGranny"}, {
            {{.clip = "granny_scared1"}, wail(0, 10)},
            {{.clip = "granny_scared2"}, openWide(150).reset(500, {M::Neutral})},
            {kOtherwise, wail(0, 8)}}),
        row({E::Jump}, {Drawn, "randTableJumpGranny"}, {
            {{.clip = "granny_jump1"}, openWide(450).reset(700, {M::Neutral})},
            {kOtherwise, show({M::OpenBig}).after(300, {M::OpenSmall}).resetWithin(200, 1000, {M::Neutral})}}),
        row({E::Burn}, {DrawnUnlessSilent, "randTableScreamGranny"}, {
            {{.clip = "granny_scream1"}, openWide(100).reset(1000, {M::OpenSmall})},
            {{.clip = "granny_scream2"}, FaceScript().after(200, {M::OpenBig}).reset(3000, {M::Neutral})},
            {kOtherwise, wail(140, 14)}}),
        row({E::Hooray}, {Table, "randTableHoorayGranny"}, openWide(400).reset(700, {M::Neutral})),
        row({E::Ahoy}, {Clip, "granny_ahoy"}, show({M::Neutral}).flicker(M::OpenSmall, M::OpenBig, 2, 80)
            .after(320, {M::OpenSmall}).after(180, {M::Neutral})),
    };
}

// clang-format on

}  // namespace

// The tables are built on the first call and then kept, so the references and the script pointers
// taken from them stay valid.
const ExpressionTable& expressionTable(CharacterType type) {
    // The order has to match the values of CharacterType, which serve as the index. The last two
    // types have empty tables and must not reach chooseExpression, which takes the front row when
    // it finds no match.
    static const ExpressionTable kTables[] = {captainTable(), dufusTable(), girlTable(), grannyTable(), {}, {}};
    return kTables[static_cast<int>(type)];
}

}  // namespace romp
