#pragma once

// The words that scenes are written in. Every builder adds to the object it is given and returns what game
// code needs to hold. Columns, rows, panels and dialogs stack what is added to them; on a screen or a layer,
// things stand in the middle until they are pinned.
//
//     theme::Sky(theme::MainCamera(), art::Sky::Morning);
//     auto& screen = theme::Screen();
//     theme::Pin(theme::IconButton(screen, "BackButton", Icon::Back, menu, &Menu::Back), theme::kTopLeft);
//     auto& dialog = theme::Dialog(screen, "PausePanel", "Paused");
//     theme::PrimaryButton(dialog, "ResumeButton", {Icon::Play, "Resume"}, hud, &Hud::Resume);

#include "content/art.h"
#include "content/theme/buttons.h"
#include "content/theme/dialogs.h"
#include "content/theme/inputs.h"
#include "content/theme/labels.h"
#include "content/theme/layout.h"
#include "content/theme/stage.h"
#include "content/theme/style.h"
