#pragma once

// Pictures, cameras and what draws in the world.

#include "platform/graphics/camera.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/renderers.h"
#include "platform/graphics/sprite.h"
