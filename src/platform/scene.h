#pragma once

// What every component needs: objects, handles, messages, routines, the clocks and the log.

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/per_run.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
