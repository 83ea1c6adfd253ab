#pragma once
// The task's general record: the one 528-byte record of the task's .OGL file.
// It holds the model type, the counts of nodes, bars, plane elements, supports
// and load cases, the analysis options and the persistent settings of the
// editor's view, lists and prints. The editor, the solver and the results
// program read and write the same record. Fields without a name of their own
// are kept under their offset and written back as read.
#include <cstdint>
#include <string>

#include "common/plik_zadania.h"
#include "common/rekord.h"

namespace qd6 {

#pragma pack(push, 1)

struct TNaglowekZadania {
  std::uint8_t TypModelu;               // 0: 1..11
  std::uint8_t RzutPlaski;              // 1: standard orthographic view 1..3, 0 none
  std::uint8_t RzutAksonometryczny;     // 2: standard axonometric view 1..3, 0 none
  ShortString<80> Temat;                // 3
  std::uint8_t Wypelnienie84[4];        // 84
  double MacierzWidoku[9];              // 88: 3 x 3, row by row
  std::uint8_t CzestosciSolvera;        // 160: written by the natural-frequency run
  std::uint8_t IteracjeCzestosci;       // 161
  std::uint8_t LiczbaCzestosci;         // 162
  std::uint8_t Wypelnienie163;          // 163
  std::int32_t LiczbaWezlow;            // 164
  std::uint8_t ZerowanyPrzyObliczeniach;// 168: cleared when a calculation starts
  std::uint8_t ElementyObcRuchomych;    // 169: type 10: 0 not chosen, 1 bars, 2 shells
  std::uint8_t OdczytPodloza;           // 170: the subgrade read-out is offered
  std::uint8_t WariantFundamentu;       // 171
  std::uint8_t Wypelnienie172[4];       // 172
  std::int32_t SkalaImperfekcji;        // 176
  std::int32_t LiczbaPretow;            // 180: removed bars included
  std::int32_t LiczbaPlaskich;          // 184: removed ones included
  std::int32_t LiczbaElementowPSO;      // 188
  std::uint8_t Wypelnienie192[3];       // 192
  std::uint8_t TylkoTarcza;             // 195: the model is worked as a wall only
  std::uint8_t Wypelnienie196[12];      // 196
  // 208, 212: the two settings the steel-connection modules keep per task;
  // handed to a module in its record and taken back when it returns.
  std::int32_t StanModulowPolaczen[2];  // 208
  std::int32_t LiczbaOpisowPodporPrzyObliczeniach;  // 216
  std::int32_t Solver220;               // 220
  std::int32_t AktualnySchemat;         // 224: 1-based
  std::int32_t Solver228;               // 228
  std::int32_t LiczbaPodpor;            // 232: records of .POD
  std::uint8_t BezDatyNaRysunku;        // 236
  std::uint8_t KodBetonu;               // 237: code of the task's concrete (0 PN-B, 1 EN)
  std::uint8_t PokazPrzeguby;           // 238
  std::uint8_t PlaszczyznaCAD;          // 239
  std::uint8_t PokazBrzegi;             // 240
  std::uint8_t BezCalyCAD;              // 241
  std::uint8_t Wypelnienie242;          // 242
  std::uint8_t Solver243;               // 243
  std::int32_t LiczbaSprezynPodloza;    // 244
  std::uint8_t BelkaWPlycieKorekta;     // 248
  std::uint8_t BezGabarytow;            // 249
  std::uint8_t Wypelnienie250;          // 250
  std::uint8_t RedukcjaSztywnosci;      // 251: thickness factor x 10 (0 none)
  std::int32_t SkokRolki;               // 252: wheel zoom step, percent
  std::uint8_t InneBetonyWymiarowania;  // 256
  std::uint8_t TarczaPSO;               // 257
  std::uint8_t DodacDoIstniejacego;     // 258
  std::uint8_t Bajt259;                 // 259: cleared when a layered subsoil is defined
  std::int32_t LiczbaSchematow;         // 260: records of .WAR
  std::int32_t SchematMasWlasnych;      // 264
  std::int32_t LiczbaSchematowPrzyObliczeniach;  // 268
  std::int32_t JezykOpisow;             // 272
  std::int32_t LiczbaOpisowPodpor;      // 276: records of .PTX
  std::int32_t LiczbaFiligranowych;     // 280
  std::uint8_t PelneCofnij;             // 284
  std::uint8_t PokazGrubosci;           // 285
  std::uint8_t IkonyWezlow;             // 286
  std::uint8_t PunktyCAD;               // 287
  std::uint8_t Zarezerwowane288[4];     // 288
  std::uint8_t Bajt292;                 // 292: written by the bar commands
  std::uint8_t IkonyElementow;          // 293
  std::uint8_t IkonyPodpor;             // 294
  std::uint8_t IkonyPrzegubow;          // 295
  std::uint8_t Wypelnienie296[4];       // 296
  std::int32_t LiczbaWariantowDodanych; // 300
  std::int32_t LiczbaWezlowSolvera;     // 304: records of .WES
  std::int32_t LiczbaWezlowDodanych;    // 308
  std::int32_t LiczbaPretowSolvera;     // 312: records of .BES
  std::int32_t LiczbaPretowDodanych;    // 316
  std::int32_t LiczbaPlaskichSolvera;   // 320: records of .PLS
  std::int32_t Solver324;               // 324
  std::int32_t LiczbaPodlozySolvera;    // 328
  std::int32_t LiczbaUkladowKIG;        // 332: records of .KIG
  std::int32_t LiczbaRownan;            // 336
  std::int32_t PierwszaStrona;          // 340: -1 no page numbers
  std::int32_t LiniiNaStronie;          // 344
  std::int32_t WysokoscRysunku;         // 348: mm
  std::int32_t SzerokoscRysunku;        // 352: mm
  std::uint8_t Solver356;               // 356
  std::uint8_t LiczbaIteracji;          // 357
  std::uint8_t HipotezaWytezenia;       // 358: results program
  std::uint8_t Solver359;               // 359
  std::uint8_t Wypelnienie360;          // 360
  std::uint8_t LiczbaOpisowZwolnien;    // 361: descriptions of .WIE
  std::uint8_t Wypelnienie362;          // 362
  std::uint8_t Dynamika;                // 363
  std::uint8_t Wypelnienie364;          // 364
  std::uint8_t PretyIPowloki;           // 365: a 3-D object holds bars and shells
  std::uint8_t FlagaGrubosci;           // 366
  std::uint8_t ZarysowanaPlyta;         // 367: cracked RC plate state
  std::uint8_t Wypelnienie368[12];      // 368
  std::uint8_t Bajt380;                 // 380: cleared by the steel design dialog
  std::uint8_t Bajt381;                 // 381: cleared by the timber design dialog
  std::uint8_t Wypelnienie382;          // 382
  std::uint8_t BezPytaniaOFundament;    // 383: results program
  std::uint8_t RodzajPlyty;             // 384: 0 ordinary, 1 orthotropic (.GRW), 2 filigree, 3 foundation
  std::uint8_t RodzajObliczen;          // 385: 0..8
  std::uint8_t RodzajPodloza;           // 386: 0 none, 1 layered, 2 homogeneous, 3 Winkler
  std::int8_t MiejscaDziesietne;        // 387: results program
  std::uint8_t Bajt388;                 // 388
  std::uint8_t ObwiedniaPrzemieszczenWg;// 389
  std::uint8_t Bajt390;                 // 390
  std::uint8_t Wypelnienie391;          // 391
  std::uint8_t ObwiedniaNaprezenWg;     // 392
  std::uint8_t ObwiedniaSilPlytyWg;     // 393
  std::uint8_t Wypelnienie394;          // 394
  std::uint8_t WysokoscObrazuListy;     // 395
  std::uint8_t Wypelnienie396;          // 396
  std::uint8_t PusteLinieNaGorze;       // 397
  std::uint8_t SpacjeZLewej;            // 398
  std::uint8_t FormatPapieru;           // 399
  std::uint8_t SzerokoscObrazuListy;    // 400
  std::uint8_t Wypelnienie401[2];       // 401
  std::uint8_t Bajt403;                 // 403
  std::uint8_t Bajt404;                 // 404
  std::int8_t MiejscaListy;             // 405
  std::int8_t MiejscaSzkicu;            // 406
  std::uint8_t RodzajRuchomego;         // 407
  std::uint8_t DrugiePrety;             // 408
  std::uint8_t DrugiePlaskie;           // 409
  std::uint8_t ListaNumer;              // 410
  std::uint8_t Bajt411;                 // 411
  std::uint8_t Imperfekcje;             // 412
  std::uint8_t Wypelnienie413[4];       // 413
  std::uint8_t ZmiennaStruktura;        // 417
  std::uint8_t RysunekZNumerami;        // 418
  std::uint8_t ZapisDoPliku;            // 419
  std::uint8_t SkalaNormowa;            // 420
  std::uint8_t Pionowo;                 // 421
  std::uint8_t BezNaglowkaListy;        // 422
  std::uint8_t BezNowejStrony;          // 423
  std::uint8_t ModelZmieniony;          // 424
  std::uint8_t StanWynikow;              // 425: the result set (StanKompletu)
  std::uint8_t StanDanychSolvera;       // 426: the editor's derived solver files (StanKompletu)
  std::uint8_t Wypelnienie427;          // 427
  float OczkoX;                         // 428: mesh spacing, m
  float OczkoY;                         // 432
  float Odchylka;                       // 436
  float DlugoscMinimalna;               // 440
  float LiczbaMinimalna;                // 444
  float StopienWypelnienia;             // 448
  std::uint8_t Wypelnienie452[12];      // 452
  float DlugoscPrzegubu;                // 464
  float PromienCAD;                     // 468
  float DokladnoscIteracji;             // 472: percent
  float DokladnoscCzestosci;            // 476: percent
  float KrokObrotu;                     // 480: degrees
  // The soil analysis of the results program: the area's width (0: no
  // soil data yet; zeroed when the subsoil kind changes), its height, the
  // mesh of the soil grid and the depth of the soil map, all in metres.
  float SzerokoscGruntu;                // 484
  float WysokoscGruntu;                 // 488
  float OczkoGruntu;                    // 492
  float GlebokoscGruntu;                // 496
  std::uint8_t Wypelnienie500[8];       // 500
  float KatKrawedzi;                    // 508: radians
  float PoleXCAD;                       // 512
  float PoleYCAD;                       // 516
  float GlebokoscPlaszczyzny;           // 520
  std::uint8_t Wypelnienie524[4];       // 524
};

#pragma pack(pop)

QD6_ROZMIAR(TNaglowekZadania, 528);
QD6_POLE(TNaglowekZadania, TypModelu, 0);
QD6_POLE(TNaglowekZadania, RzutPlaski, 1);
QD6_POLE(TNaglowekZadania, RzutAksonometryczny, 2);
QD6_POLE(TNaglowekZadania, Temat, 3);
QD6_POLE(TNaglowekZadania, MacierzWidoku, 88);
QD6_POLE(TNaglowekZadania, CzestosciSolvera, 160);
QD6_POLE(TNaglowekZadania, IteracjeCzestosci, 161);
QD6_POLE(TNaglowekZadania, LiczbaCzestosci, 162);
QD6_POLE(TNaglowekZadania, LiczbaWezlow, 164);
QD6_POLE(TNaglowekZadania, ZerowanyPrzyObliczeniach, 168);
QD6_POLE(TNaglowekZadania, ElementyObcRuchomych, 169);
QD6_POLE(TNaglowekZadania, OdczytPodloza, 170);
QD6_POLE(TNaglowekZadania, WariantFundamentu, 171);
QD6_POLE(TNaglowekZadania, SkalaImperfekcji, 176);
QD6_POLE(TNaglowekZadania, LiczbaPretow, 180);
QD6_POLE(TNaglowekZadania, LiczbaPlaskich, 184);
QD6_POLE(TNaglowekZadania, LiczbaElementowPSO, 188);
QD6_POLE(TNaglowekZadania, TylkoTarcza, 195);
QD6_POLE(TNaglowekZadania, StanModulowPolaczen, 208);
QD6_POLE(TNaglowekZadania, LiczbaOpisowPodporPrzyObliczeniach, 216);
QD6_POLE(TNaglowekZadania, Solver220, 220);
QD6_POLE(TNaglowekZadania, AktualnySchemat, 224);
QD6_POLE(TNaglowekZadania, Solver228, 228);
QD6_POLE(TNaglowekZadania, LiczbaPodpor, 232);
QD6_POLE(TNaglowekZadania, BezDatyNaRysunku, 236);
QD6_POLE(TNaglowekZadania, KodBetonu, 237);
QD6_POLE(TNaglowekZadania, PokazPrzeguby, 238);
QD6_POLE(TNaglowekZadania, PlaszczyznaCAD, 239);
QD6_POLE(TNaglowekZadania, PokazBrzegi, 240);
QD6_POLE(TNaglowekZadania, BezCalyCAD, 241);
QD6_POLE(TNaglowekZadania, Solver243, 243);
QD6_POLE(TNaglowekZadania, LiczbaSprezynPodloza, 244);
QD6_POLE(TNaglowekZadania, BelkaWPlycieKorekta, 248);
QD6_POLE(TNaglowekZadania, BezGabarytow, 249);
QD6_POLE(TNaglowekZadania, RedukcjaSztywnosci, 251);
QD6_POLE(TNaglowekZadania, SkokRolki, 252);
QD6_POLE(TNaglowekZadania, InneBetonyWymiarowania, 256);
QD6_POLE(TNaglowekZadania, TarczaPSO, 257);
QD6_POLE(TNaglowekZadania, DodacDoIstniejacego, 258);
QD6_POLE(TNaglowekZadania, Bajt259, 259);
QD6_POLE(TNaglowekZadania, LiczbaSchematow, 260);
QD6_POLE(TNaglowekZadania, SchematMasWlasnych, 264);
QD6_POLE(TNaglowekZadania, LiczbaSchematowPrzyObliczeniach, 268);
QD6_POLE(TNaglowekZadania, JezykOpisow, 272);
QD6_POLE(TNaglowekZadania, LiczbaOpisowPodpor, 276);
QD6_POLE(TNaglowekZadania, LiczbaFiligranowych, 280);
QD6_POLE(TNaglowekZadania, PelneCofnij, 284);
QD6_POLE(TNaglowekZadania, PokazGrubosci, 285);
QD6_POLE(TNaglowekZadania, IkonyWezlow, 286);
QD6_POLE(TNaglowekZadania, PunktyCAD, 287);
QD6_POLE(TNaglowekZadania, Zarezerwowane288, 288);
QD6_POLE(TNaglowekZadania, Bajt292, 292);
QD6_POLE(TNaglowekZadania, IkonyElementow, 293);
QD6_POLE(TNaglowekZadania, IkonyPodpor, 294);
QD6_POLE(TNaglowekZadania, IkonyPrzegubow, 295);
QD6_POLE(TNaglowekZadania, LiczbaWariantowDodanych, 300);
QD6_POLE(TNaglowekZadania, LiczbaWezlowSolvera, 304);
QD6_POLE(TNaglowekZadania, LiczbaWezlowDodanych, 308);
QD6_POLE(TNaglowekZadania, LiczbaPretowSolvera, 312);
QD6_POLE(TNaglowekZadania, LiczbaPretowDodanych, 316);
QD6_POLE(TNaglowekZadania, LiczbaPlaskichSolvera, 320);
QD6_POLE(TNaglowekZadania, Solver324, 324);
QD6_POLE(TNaglowekZadania, LiczbaPodlozySolvera, 328);
QD6_POLE(TNaglowekZadania, LiczbaUkladowKIG, 332);
QD6_POLE(TNaglowekZadania, LiczbaRownan, 336);
QD6_POLE(TNaglowekZadania, PierwszaStrona, 340);
QD6_POLE(TNaglowekZadania, LiniiNaStronie, 344);
QD6_POLE(TNaglowekZadania, WysokoscRysunku, 348);
QD6_POLE(TNaglowekZadania, SzerokoscRysunku, 352);
QD6_POLE(TNaglowekZadania, Solver356, 356);
QD6_POLE(TNaglowekZadania, LiczbaIteracji, 357);
QD6_POLE(TNaglowekZadania, HipotezaWytezenia, 358);
QD6_POLE(TNaglowekZadania, Solver359, 359);
QD6_POLE(TNaglowekZadania, LiczbaOpisowZwolnien, 361);
QD6_POLE(TNaglowekZadania, Dynamika, 363);
QD6_POLE(TNaglowekZadania, PretyIPowloki, 365);
QD6_POLE(TNaglowekZadania, FlagaGrubosci, 366);
QD6_POLE(TNaglowekZadania, ZarysowanaPlyta, 367);
QD6_POLE(TNaglowekZadania, Bajt380, 380);
QD6_POLE(TNaglowekZadania, Bajt381, 381);
QD6_POLE(TNaglowekZadania, BezPytaniaOFundament, 383);
QD6_POLE(TNaglowekZadania, RodzajPlyty, 384);
QD6_POLE(TNaglowekZadania, RodzajObliczen, 385);
QD6_POLE(TNaglowekZadania, RodzajPodloza, 386);
QD6_POLE(TNaglowekZadania, MiejscaDziesietne, 387);
QD6_POLE(TNaglowekZadania, Bajt388, 388);
QD6_POLE(TNaglowekZadania, ObwiedniaPrzemieszczenWg, 389);
QD6_POLE(TNaglowekZadania, Bajt390, 390);
QD6_POLE(TNaglowekZadania, ObwiedniaNaprezenWg, 392);
QD6_POLE(TNaglowekZadania, ObwiedniaSilPlytyWg, 393);
QD6_POLE(TNaglowekZadania, WysokoscObrazuListy, 395);
QD6_POLE(TNaglowekZadania, PusteLinieNaGorze, 397);
QD6_POLE(TNaglowekZadania, SpacjeZLewej, 398);
QD6_POLE(TNaglowekZadania, FormatPapieru, 399);
QD6_POLE(TNaglowekZadania, SzerokoscObrazuListy, 400);
QD6_POLE(TNaglowekZadania, Bajt403, 403);
QD6_POLE(TNaglowekZadania, Bajt404, 404);
QD6_POLE(TNaglowekZadania, MiejscaListy, 405);
QD6_POLE(TNaglowekZadania, MiejscaSzkicu, 406);
QD6_POLE(TNaglowekZadania, RodzajRuchomego, 407);
QD6_POLE(TNaglowekZadania, DrugiePrety, 408);
QD6_POLE(TNaglowekZadania, DrugiePlaskie, 409);
QD6_POLE(TNaglowekZadania, ListaNumer, 410);
QD6_POLE(TNaglowekZadania, Bajt411, 411);
QD6_POLE(TNaglowekZadania, Imperfekcje, 412);
QD6_POLE(TNaglowekZadania, ZmiennaStruktura, 417);
QD6_POLE(TNaglowekZadania, RysunekZNumerami, 418);
QD6_POLE(TNaglowekZadania, ZapisDoPliku, 419);
QD6_POLE(TNaglowekZadania, SkalaNormowa, 420);
QD6_POLE(TNaglowekZadania, Pionowo, 421);
QD6_POLE(TNaglowekZadania, BezNaglowkaListy, 422);
QD6_POLE(TNaglowekZadania, BezNowejStrony, 423);
QD6_POLE(TNaglowekZadania, ModelZmieniony, 424);
QD6_POLE(TNaglowekZadania, StanWynikow, 425);
QD6_POLE(TNaglowekZadania, StanDanychSolvera, 426);
QD6_POLE(TNaglowekZadania, OczkoX, 428);
QD6_POLE(TNaglowekZadania, OczkoY, 432);
QD6_POLE(TNaglowekZadania, Odchylka, 436);
QD6_POLE(TNaglowekZadania, DlugoscMinimalna, 440);
QD6_POLE(TNaglowekZadania, LiczbaMinimalna, 444);
QD6_POLE(TNaglowekZadania, StopienWypelnienia, 448);
QD6_POLE(TNaglowekZadania, DlugoscPrzegubu, 464);
QD6_POLE(TNaglowekZadania, PromienCAD, 468);
QD6_POLE(TNaglowekZadania, DokladnoscIteracji, 472);
QD6_POLE(TNaglowekZadania, DokladnoscCzestosci, 476);
QD6_POLE(TNaglowekZadania, KrokObrotu, 480);
QD6_POLE(TNaglowekZadania, SzerokoscGruntu, 484);
QD6_POLE(TNaglowekZadania, WysokoscGruntu, 488);
QD6_POLE(TNaglowekZadania, OczkoGruntu, 492);
QD6_POLE(TNaglowekZadania, GlebokoscGruntu, 496);
QD6_POLE(TNaglowekZadania, KatKrawedzi, 508);
QD6_POLE(TNaglowekZadania, PoleXCAD, 512);
QD6_POLE(TNaglowekZadania, PoleYCAD, 516);
QD6_POLE(TNaglowekZadania, GlebokoscPlaszczyzny, 520);

// Whether a set of files written together is whole: the result set of the
// solver (StanWynikow) and the derived solver files of the editor
// (StanDanychSolvera). The writer marks the set WToku in the general record
// before its first file and Zapisany with the record written after its last
// one, so a set cut off by a crash or a kill stays marked WToku. A task
// written before the mark existed holds 0 there (the byte was padding) and
// is taken as before.
enum StanKompletu : std::uint8_t {
  KompletBezZnacznika = 0,
  KompletWToku = 1,
  KompletZapisany = 2,
};

// False for a set whose writing began and did not end (any mark but the two
// of a whole set).
inline bool KompletCaly(std::uint8_t stan) { return stan == KompletBezZnacznika || stan == KompletZapisany; }

// Model types.
enum TypModeluZadania : std::uint8_t {
  KrataPlaska = 1, Krata3D = 2, BelkaProsta = 3, RamaPlaska = 4, Ruszt = 5, Rama3D = 6,
  OsiowaSymetria = 7, Tarcza = 8, Plyta = 9, Powloka = 10, PowlokaZebra = 11,
};

// The registry key of the model family of a model type: 0..6 BEAM, 7 and 8
// PLANE, 9 PLATE, any other SHELL (below HKEY_LOCAL_MACHINE).
std::string KluczModulu(int typModelu);

// The model type named by an editor keyword ("Krata2D", ... "Powloka"); 0 for
// an unknown word.
std::uint8_t TypModeluZeSlowa(const std::string& slowo);

// The minimum element length of the task (metres): the stored value, or when
// it is 0 the default of the model family, 0.1 for bar models (types 1 to 6)
// and 0.01 for plane-element models; never below the selection tolerance.
double DlugoscMinimalnaZadania(const TNaglowekZadania& naglowek);

// The largest number a solver node (bar, plane element) can carry: the
// model's count of the header, held to the records of the model's file
// (.WEZ, .BEL, .PLY; to the solver's count when the file is missing, -1),
// and the count added at calculation start, each added one being one of
// the solver's. Arrays indexed by these numbers are sized by it, never by
// the header's counts alone.
std::int64_t NajwiekszyNumer(std::int32_t liczbaModelu, std::int32_t liczbaDodanych, std::int64_t rekordyModelu,
                             std::int64_t liczbaSolvera);
inline std::int64_t NajwiekszyNumerWezla(const TNaglowekZadania& h, std::int64_t wezlySolvera,
                                         std::int64_t rekordyWEZ) {
  return NajwiekszyNumer(h.LiczbaWezlow, h.LiczbaWezlowDodanych, rekordyWEZ, wezlySolvera);
}

// Writes the record to its file (rewritten whole). A view matrix holding an
// element other than -1, 0 and 1 first clears RzutPlaski: the view is no
// longer a standard orthographic one.
StanPliku ZapiszNaglowekZadania(const PlikZadania& ogl, TNaglowekZadania& naglowek);
// That check alone, for a record written with other files in one step.
void UzgodnijRzutPlaski(TNaglowekZadania& naglowek);

// Reads the one record of the file. A missing file gives Brak, a file of any
// other size than one record gives Zniszczony; in both cases the record in
// memory is left as it was and the file is not touched.
StanPliku CzytajNaglowekZadania(const PlikZadania& ogl, TNaglowekZadania& naglowek);

}  // namespace qd6
