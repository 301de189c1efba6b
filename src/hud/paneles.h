// The HUD's panels and buttons, in one include.
#pragma once

#include "hud/botones_hud.h"
#include "hud/gui.h"
#include "hud/panel_opciones.h"
#include "jobs/skills_libres.h"
