// The HUD's panels and buttons, in one include.
#pragma once

#include "game/botones_hud.h"
#include "game/gui.h"
#include "game/panel_opciones.h"
#include "game/skills_libres.h"
