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
// The options screen: its controller, the parent of its four choice buttons, the four and the
// back button.
constexpr int control_pantalla_opciones = 409;
constexpr int boton_opcion = 410;
constexpr int opciones_dif_media = 411;
constexpr int opciones_dif_alta = 412;
constexpr int opciones_sim_horarios = 413;
constexpr int opciones_no_sim_horarios = 414;
constexpr int opciones_volver = 415;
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
constexpr int borde_mapa = 565;  // the pause map's marker
constexpr int boton_menu = 431;  // parent of the six menu buttons
// The character creation and name screens.
constexpr int flecha_clase_izq = 432;
constexpr int flecha_clase_der = 433;
constexpr int flecha_raza_izq = 434;
constexpr int flecha_raza_der = 435;
constexpr int flecha_sexo_izq = 436;
constexpr int flecha_sexo_der = 437;
constexpr int dados = 438;
constexpr int skills = 439;
constexpr int flecha_skills_izq = 440;
constexpr int flecha_skills_der = 441;
constexpr int nombrePJ = 442;
constexpr int cabezaPJ = 443;
constexpr int flecha_cabeza_arriba = 444;
constexpr int flecha_cabeza_abajo = 445;
constexpr int crearPJ = 446;
constexpr int room_nombre = 447;
constexpr int control_crearPJ = 448;  // draws the creation screen's texts
// The character selection screen.
constexpr int control_seleccionarPJ = 550;
constexpr int seleccionarPJ_1 = 551;  // the nine slot buttons take 551 to 559 in slot order
constexpr int seleccionarPJ_2 = 552;
constexpr int seleccionarPJ_3 = 553;
constexpr int seleccionarPJ_4 = 554;
constexpr int seleccionarPJ_5 = 555;
constexpr int seleccionarPJ_6 = 556;
constexpr int seleccionarPJ_7 = 557;
constexpr int seleccionarPJ_8 = 558;
constexpr int seleccionarPJ_9 = 559;
constexpr int seleccionarPJ_elegir = 560;
constexpr int seleccionarPJ_borrar = 561;
constexpr int seleccionarPJ_confirmar_borrar = 562;
constexpr int seleccionarPJ_volver = 563;
constexpr int restaurar_PJ = 564;

// The play set's members.
constexpr int inventario = 450;
constexpr int flecha_arriba = 451;
constexpr int flecha_abajo = 452;
constexpr int flecha_izq = 453;
constexpr int flecha_der = 454;
constexpr int mapas_mundo = 455;
constexpr int panel_items = 456;
constexpr int npcs_mundo = 457;
constexpr int respawn_personas = 458;
constexpr int control_inmo_pj = 459;
constexpr int tecla_ctrl = 460;
constexpr int seguro = 461;
constexpr int manual = 462;
constexpr int tecla_A = 463;
constexpr int escudo = 464;
constexpr int arma = 465;
constexpr int tecla_U = 466;
constexpr int tecla_f6 = 467;
constexpr int hechizos = 468;
constexpr int tecla_lanzar = 469;
constexpr int tecla_inventario = 470;
constexpr int tecla_hechizos = 471;
constexpr int control_animacion_agua = 472;
constexpr int skills_libres = 473;
constexpr int boton_panel_skills_izq = 474;
constexpr int boton_panel_skills_der = 475;
constexpr int banco = 476;
constexpr int personas_mundo = 477;
constexpr int items_mundo = 478;
constexpr int flecha_der_manual = 479;
constexpr int flecha_izq_manual = 480;
constexpr int area_flechas = 481;
constexpr int tecla_T = 482;
constexpr int limpieza_mundo = 483;
constexpr int panel_trabajos = 484;
constexpr int gui = 485;
constexpr int cambiar_vista_hechizos = 486;
constexpr int mover_inventario = 487;
constexpr int control = 488;
constexpr int ayuda = 489;
constexpr int configuracion = 490;
constexpr int panel_opciones = 491;
constexpr int boton_pausa = 492;
constexpr int indice_manual = 493;
constexpr int indice_manual_1 = 494;
constexpr int indice_manual_2 = 495;
constexpr int indice_manual_3 = 496;
constexpr int indice_manual_4 = 497;
constexpr int indice_manual_5 = 498;
constexpr int indice_manual_6 = 499;
constexpr int indice_manual_7 = 500;
constexpr int indice_manual_8 = 501;
constexpr int indice_manual_9 = 502;
constexpr int indice_manual_10 = 503;
constexpr int indice_manual_11 = 504;
constexpr int indice_manual_12 = 505;
// A simulated player's weapon and shield overlays.
constexpr int arma_persona = 506;
constexpr int escudo_persona = 507;
// Effects over characters.
constexpr int efecto_login = 508;
// Floating texts and speech bubbles.
constexpr int msj_basic = 509;  // parent of the texts that share the player's two places
constexpr int INFO = 510;
constexpr int efecto_subir_skill = 511;
constexpr int efecto_falta_skill = 512;
constexpr int efecto_dano = 513;
constexpr int msg = 514;
// Weather and ambience: purely visual, they follow the view.
constexpr int lluvia = 540;       // a rain drop
constexpr int salpicadura = 541;  // a rain splash
constexpr int particula = 542;    // a floating mote
constexpr int nubes = 543;        // the owner of the cloud particles
constexpr int pez = 544;          // a fish shadow under the water
// Loot on the ground.
constexpr int item_basic = 515;
constexpr int item = 516;
constexpr int oro = 517;
// The player's states.
constexpr int meditacion = 518;
// The quantity pad of the inventory bar.
constexpr int numpad = 519;
// One-shot animations over characters and the screen shake.
constexpr int efecto_subir_lvl = 520;
constexpr int vibracion = 521;
constexpr int curar_veneno = 522;
constexpr int curar_heridas_leves = 523;
constexpr int curar_heridas_graves = 524;
constexpr int dardo_magico = 525;
constexpr int flecha_magica = 526;
constexpr int flecha_electrica = 527;
constexpr int paralizar = 528;
constexpr int inmovilizar = 529;
constexpr int invisibilidad = 530;
constexpr int misil_magico = 360;
constexpr int tormenta_de_fuego = 361;
constexpr int descarga_electrica = 362;
constexpr int apocalipsis = 363;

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
constexpr int casa_p2 = 723;        // the shell of a town house
constexpr int techo_basic = 724;    // parent of the roofs
constexpr int techo_1 = 725;
constexpr int techo_2 = 726;
constexpr int techo_3 = 727;
constexpr int techo_4 = 728;
constexpr int casa = 729;  // the marker a town house is built around
// Furniture: drawn as placed; the low-detail towns remove it.
constexpr int biblioteca_1 = 730;
constexpr int biblioteca_2 = 731;
constexpr int biblioteca_3 = 732;
constexpr int cofre_cerrado = 733;
constexpr int cofre_abierto = 734;
constexpr int olla = 735;
constexpr int balde = 736;
constexpr int barril_1 = 737;
constexpr int barril_2 = 738;
constexpr int mesa_1 = 739;
constexpr int mesa_2 = 740;
constexpr int mesa_3 = 741;
constexpr int mesa_4 = 742;
constexpr int mesa_5 = 743;
constexpr int mesa_6 = 744;
constexpr int armas = 745;
constexpr int canias = 746;
constexpr int repisa_copas = 747;
constexpr int repisa_ollas = 748;
constexpr int colgante_pez_1 = 749;
constexpr int colgante_pez_2 = 750;
constexpr int cruz = 751;
constexpr int planta = 752;
constexpr int banco_iglesia = 753;
constexpr int altar = 754;
constexpr int organo = 755;
constexpr int fragua = 756;  // the forge, the smelting site
// The town characters the houses place.
constexpr int npc_banquero = 760;
constexpr int npc_mago = 761;
constexpr int npc_hechizos = 762;
constexpr int npc_carpintero = 763;
constexpr int npc_armas = 764;
constexpr int npc_armaduras = 765;
constexpr int npc_cascos_escudos = 766;
constexpr int npc_sastre = 767;
constexpr int npc_sastre_tunicas = 768;
constexpr int npc_sastre_bajos = 769;
constexpr int npc_comidas = 770;
constexpr int npc_bebidas = 771;
constexpr int npc_pociones = 772;
constexpr int npc_herrero = 773;
constexpr int npc_pescador = 774;
// The priest and the two faction leaders, who stand in their rooms as room data.
constexpr int npc_cura = 775;
constexpr int rey = 776;
constexpr int Lord_Thek = 777;
// The expert smith of Duhmundorth, who makes the Ozgarth armour to order.
constexpr int npc_herrero_experto = 778;
// A simulated player.
constexpr int persona = 780;
// The summoned creatures.
constexpr int npc_lobo_invocado = 207;
constexpr int npc_zombie_invocado = 209;
constexpr int npc_ele_agua_invocado = 210;
constexpr int npc_ele_tierra_invocado = 211;
constexpr int npc_ele_fuego_invocado = 212;

// The hostile creatures and the tameable animals. The rules give 181 to 190 (animals) and 196
// to 206 (later and sea creatures); the others take 800 to 823, in catalogue order.
constexpr int npc_hormiga = 181;
constexpr int npc_rata = 182;
constexpr int npc_cuervo = 183;
constexpr int npc_aguila = 184;
constexpr int npc_gallo = 185;
constexpr int npc_lobo = 186;
constexpr int npc_tortuga = 187;
constexpr int npc_jabali = 188;
constexpr int npc_oso_pardo = 189;
constexpr int npc_tigre = 190;
constexpr int npc_mago_malvado = 196;
constexpr int npc_bruja = 197;
constexpr int npc_medusa = 198;
constexpr int npc_ozgarth = 199;
constexpr int npc_lobo_invernal = 200;
constexpr int npc_oso_polar = 201;
constexpr int npc_yeti = 202;
constexpr int npc_golem_hielo = 203;
constexpr int npc_calamar = 204;
constexpr int npc_galeon_fantasmal = 205;
constexpr int npc_leviatan = 206;
constexpr int npc_murcielago = 800;
constexpr int npc_serpiente = 801;
constexpr int npc_esqueleto = 802;
constexpr int npc_bandido = 803;
constexpr int npc_esqueleto_guerrero = 804;
constexpr int npc_zombie = 805;
constexpr int npc_lord_zombie = 806;
constexpr int npc_goblin = 807;
constexpr int npc_duende = 808;
constexpr int npc_orco = 809;
constexpr int npc_hormiga_gigante = 810;
constexpr int npc_asesino = 811;
constexpr int npc_ogro = 812;
constexpr int npc_beholder = 813;
constexpr int npc_liche = 814;
constexpr int npc_lord_orco = 815;
constexpr int npc_dragon_pequenio = 816;
constexpr int npc_golem = 817;
constexpr int npc_escorpion = 818;
constexpr int npc_arania = 819;
constexpr int npc_viuda_negra = 820;
constexpr int npc_duende_molesto = 821;
constexpr int npc_orco_brujo = 822;
constexpr int npc_reina_medusa = 823;

// The props that mark the regions (each stands on one cell over a wall of the layout) and the
// landmarks of the town plazas.
constexpr int cacto = 860;
constexpr int huesos = 861;
constexpr int juncos = 862;
constexpr int arbusto_helado = 863;
constexpr int maleza = 864;
constexpr int fuente = 865;
constexpr int estatua = 866;
constexpr int pozo = 867;

// The training creature that tests and scripts create: a hostile creature of the shared
// behaviour with fixed numbers.
constexpr int npc_prueba = 900;

}  // namespace kinds
