#pragma once

/// All that a character can be told to do. Each action is a free function that shows the posture of `side` (absent: the
/// one that shows), requests a reaction and hooks faces, sounds and moves onto its frames. It answers the request, so
/// the caller can hook more on: `if (const auto anim = cutRope(captain)) anim->addCustomEvent(15, cut);`
///
/// `onComplete` never comes when the request is refused, or when another reaction replaces this one.

#include "characters/Character.h"
#include "characters/actions/balloon.h"
#include "characters/actions/cheers.h"
#include "characters/actions/dig.h"
#include "characters/actions/frights.h"
#include "characters/actions/granny.h"
#include "characters/actions/laugh.h"
#include "characters/actions/leaps.h"
#include "characters/actions/mishaps.h"
#include "characters/actions/moving.h"
#include "characters/actions/natives.h"
#include "characters/actions/pointing.h"
#include "characters/actions/shrugs.h"
