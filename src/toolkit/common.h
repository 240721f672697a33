#pragma once

/// The everyday functions of `common` in one include. Sounds, controls and widgets have headers of their own.

#include "toolkit/common/RandomTable.h"
#include "toolkit/common/angles.h"
#include "toolkit/common/bodies.h"
#include "toolkit/common/cleanUp.h"
#include "toolkit/common/folders.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/listeners.h"
#include "toolkit/common/lists.h"
#include "toolkit/common/loops.h"
#include "toolkit/common/mOut.h"
#include "toolkit/common/maths.h"
#include "toolkit/common/ordering.h"
#include "toolkit/common/random.h"
#include "toolkit/common/tweens.h"
