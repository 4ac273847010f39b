#pragma once

// The toolkit that menus and the HUD are made of.

#include "platform/canvas/canvas.h"
#include "platform/canvas/controls.h"
#include "platform/canvas/graphics.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/scroll_view.h"
