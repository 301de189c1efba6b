// The parts of the main menu's landscape, a sunset over mountains with a castle on its hill.
// They are painted back to front by paintMenuBackground, each over the ones before it.
#pragma once

#include "art/sprites_frontend.h"
#include "runtime/sprites.h"

namespace art::frontend {

constexpr int kW = kFrontendWidth, kH = kFrontendHeight;
constexpr int kHorizon = 238;
constexpr int kSunX = 146, kSunY = 202;

// frontend_sky.cpp
void paintSky(rt::Image& img);
void paintStars(rt::Image& img);
void paintClouds(rt::Image& img);
void paintSun(rt::Image& img);
void paintBirds(rt::Image& img);
void paintMountains(rt::Image& img);
// frontend_castle.cpp
void paintCastle(rt::Image& img);
// frontend_trees.cpp
void paintForests(rt::Image& img);
void paintForegroundTrees(rt::Image& img);

}  // namespace art::frontend
