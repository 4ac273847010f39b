#pragma once

/// The sounds of the menus, and the volumes that they show. A scene without the sound managers is silent.
namespace zorva::menu_sounds {

void Click();
void Navigate();
void Slide();
void PopUp();

// Each from 0 to 1.
float SoundVolume();
float MusicVolume();

}  // namespace zorva::menu_sounds
