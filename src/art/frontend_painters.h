// The painters of the front-end sprites, one per picture, for the registration in
// sprites_frontend.cpp. Each paints a blank frame of its sprite's size.
#pragma once

#include "runtime/sprites.h"

namespace art::frontend {

constexpr int kLogoW = 320, kLogoH = 160;
constexpr int kTitleW = 260, kTitleH = 64;

void paintLogo(rt::Image& img);               // frontend_logo.cpp
void paintTitle(rt::Image& img);              // frontend_title.cpp
void paintMenuBackground(rt::Image& img);     // frontend_landscape.cpp
void paintCreditsBackground(rt::Image& img);  // frontend_credits.cpp

// Buttons paint frame 0 at rest and frame 1 lit; switches paint `on` or off.
void paintMenuButton(rt::Image& img, bool lit);  // frontend_buttons.cpp, as are the rest
void paintDonate(rt::Image& img, bool lit);
void paintSoundSwitch(rt::Image& img, bool on);
void paintMusicSwitch(rt::Image& img, bool on);
void paintBack(rt::Image& img, bool lit);

}  // namespace art::frontend
