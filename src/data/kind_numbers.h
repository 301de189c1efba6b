// Every object kind's number, fixed once: records and saves store kinds by number, so a number
// never changes once given. Numbers the game's rules name: 30 the player; 181 to 190 the
// animals; 196 to 206 the later creatures; 207 and 209 to 212 the summons; 360 to 363 the spell
// effects. Every other kind takes a number from the free blocks below, never from those ranges.
//   400 to 699   controllers, play-set members, HUD and front-end kinds
//   700 to 899   world kinds: obstacles, teleports, props, loot, effects
//   900 to 999   reserved for tests
#pragma once

namespace kinds {

constexpr int pj = 30;

// The nine global controllers.
constexpr int opciones = 400;
constexpr int control_vista = 401;
constexpr int control_opciones = 402;
constexpr int control_devices = 403;
constexpr int control_musica = 404;
constexpr int sonido_mar = 405;
constexpr int opcion_sonido = 406;
constexpr int opcion_musica = 407;
constexpr int control_notificacion_torneos = 408;

// Front end.
constexpr int control_Vantrel = 420;
constexpr int control_menu_principal = 421;
constexpr int menu_crearPJ = 422;
constexpr int menu_seleccionarPJ = 423;
constexpr int menu_opciones = 424;
constexpr int menu_creditos = 425;
constexpr int menu_salir = 426;
constexpr int menu_donar = 427;
constexpr int control_creditos = 428;
constexpr int volverAMenu = 429;
constexpr int pausa = 430;
constexpr int boton_menu = 431;  // parent of the six menu buttons

// Play-set members other kinds refer to by number before they are built.
constexpr int inventario = 450;
constexpr int flecha_arriba = 451;
constexpr int flecha_abajo = 452;
constexpr int flecha_izq = 453;
constexpr int flecha_der = 454;
constexpr int mapas_mundo = 455;

// World kinds.
constexpr int npc_basic = 700;
constexpr int bloque_basic = 701;  // parent of every wall for every walk
constexpr int telep = 702;         // edge teleport, parent of tp
constexpr int bloque = 703;
constexpr int bloqueo = 704;
constexpr int bloqueo_agua = 705;
constexpr int bloqueo_tierra = 706;
constexpr int tp = 707;
constexpr int tile_invalido = 708;
constexpr int bloqueo_polo_entrada = 709;
constexpr int bloqueo_polo_salida = 710;
constexpr int bloqueo_arboles = 711;  // a tree's blocker, and the woodcutting site
constexpr int arbol_basic = 712;
constexpr int arbol_1 = 713;
constexpr int arbol_20 = 714;
constexpr int cartel_Ringville = 715;
constexpr int casa_p1 = 716;
constexpr int columna = 717;
constexpr int hogar = 718;
constexpr int vela = 719;
constexpr int farol = 720;
constexpr int minas = 721;          // an ore vein
constexpr int bloqueo_minas = 722;  // its solid part, and the mining site

}  // namespace kinds
