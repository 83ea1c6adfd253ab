#pragma once
// Records of the reinforced-concrete design of plates, walls and shells:
// the design data set of a design place (.ZBO), the in-plane stresses of
// plate elements (.SIP) and the crack data of a place (.RYP, .RYS, .RYT,
// .RY3). The per-element results of plates and walls (.ZBP, .ZBT, .ZBK)
// and of shells (.ZB3) are TZbrojeniePlyty and TZbrojeniePowloki of the
// model records. Every record is read and written whole through the record
// layer; bytes without a name are reserved, written as zero.
//
// Layers of the four-value fields: plate 1 bottom X, 2 bottom Y, 3 top X,
// 4 top Y; shell 1 side(-) X, 2 side(-) Y, 3 side(+) X, 4 side(+) Y; wall
// 1 X, 2 Y. Areas mm²/m, diameters and covers mm, moments kNm/m, stresses
// MPa, thicknesses m.
#include <cstdint>

#include "common/rekord.h"
#include "common/rekordy_modelu.h"

namespace qd6 {

#pragma pack(push, 1)

// .ZBO: the design data set of one design place (632 bytes); record n - 1
// belongs to place n.
struct TZbrojenieObszaru {
  ShortString<60> Opis;              // 0
  std::uint8_t Wariant;              // 61: 0 the envelope, else the variant
  std::uint8_t KlasaCementu;         // 62
  std::uint8_t Beton;                // 63: 1-based in the class list of the code
  double OdchylkaCdevT;              // 64
  double Poisson;                    // 72
  double EsStaliInnej;               // 80: MPa, 0 none
  double CiezarStaliInnej;           // 88: kN/m³
  std::uint8_t Zarezerwowane96[8];   // 96
  double FctZadana;                  // 104: MPa, 0 the class value (Fctm)
  double Kt;                         // 112
  double FcmT;                       // 120
  double FckT;                       // 128
  double FctmT;                      // 136
  double Ecm;                        // 144
  double Fcd;                        // 152
  double Fctd;                       // 160
  double FcdG;                       // 168: fcd* of plain concrete
  double FctdG;                      // 176: fctd*
  double Fctm;                       // 184
  double WytrzKlasy;                 // 192: strength number of the class
  double DeltaC;                     // 200
  double Fcm;                        // 208
  double MinProcX;                   // 216: percent
  double MinProcY;                   // 224
  double MinProcBetX;                // 232
  double MinProcBetY;                // 240
  double Fck;                        // 248
  float AlfaCC;                      // 256
  float AlfaCT;                      // 260
  float FctEff;                      // 264
  float ZsBiegun;                    // 268
  std::int32_t WiekBetonu;           // 272
  std::uint8_t Zarezerwowane276[4];  // 276
  double MinPoleX;                   // 280
  double MinPoleY;                   // 288
  double MinRozstawX;                // 296
  double MinRozstawY;                // 304
  std::uint8_t Stal[4];              // 312: 1-based rows of the steel table
  ShortString<3> NazwaStali[4];      // 316: fyk of each layer's grade
  std::uint8_t Zarezerwowane332[4];  // 332
  double Fyd[4];                     // 336
  std::uint8_t Zarezerwowane368[64]; // 368
  double Srednica[4];                // 432
  double Otulina[4];                 // 464
  double OtulinaMin[4];              // 496
  std::uint8_t OdchylkaCdev;         // 528
  std::uint8_t Konstrukcja;          // 529: 0 monolithic, 1 precast
  std::uint8_t Obiekt;               // 530: 0 "Strop A", 2 "Strop B", 1 "Fundament"
  std::uint8_t Podloze;              // 531
  std::uint8_t KlasaEkspozycji;      // 532: 0..10 = X0 .. XS3
  std::uint8_t Zarezerwowane533[11]; // 533
  double KatZbrojenia;               // 544: degrees
  double XsBiegun;                   // 552
  double YsBiegun;                   // 560
  std::uint8_t Biegunowe;            // 568
  std::uint8_t MetodaMomentow;       // 569
  std::uint8_t Zarezerwowane570[2];  // 570
  std::int32_t Wykladnik;            // 572
  std::uint8_t Sytuacja;             // 576: 1 persistent, 0 accidental, 2 fire
  std::uint8_t WymuszenieZewnetrzne; // 577
  std::uint8_t Zarezerwowane578;     // 578
  std::uint8_t Kruszywo;             // 579: 0..4 = 4, 8, 16, 31.5, 63 mm
  std::uint8_t RodzajObwiedni;       // 580
  std::uint8_t Ekspert;              // 581
  std::uint8_t RodzajKruszywa;       // 582
  std::uint8_t Wymuszenie;           // 583
  std::uint8_t BezMinimum;           // 584
  std::uint8_t RysaGora;             // 585
  std::uint8_t RysaDol;              // 586
  std::uint8_t RysaGraniczna;        // 587
  std::uint8_t Pozar;                // 588
  std::uint8_t WymuszenieX;          // 589
  std::uint8_t WymuszenieY;          // 590
  std::uint8_t Zarezerwowane591;     // 591
  std::int32_t WezelOsiA;            // 592
  std::int32_t WezelOsiB;            // 596
  std::int32_t WezelOsiC;            // 600
  std::uint8_t EkspozycjaGora;       // 604
  std::uint8_t EkspozycjaDol;        // 605
  std::uint8_t DeltaCGamGora;        // 606
  std::uint8_t DeltaCGamDol;         // 607
  std::uint8_t DeltaCStGora;         // 608
  std::uint8_t DeltaCStDol;          // 609
  std::uint8_t DeltaCAddGora;        // 610
  std::uint8_t DeltaCAddDol;         // 611
  std::uint8_t NierownaPowierzchnia; // 612
  std::uint8_t NaPrefabrykacie;      // 613
  std::uint8_t Scieranie;            // 614
  std::uint8_t PlytaBelka;           // 615
  std::uint8_t KontrolaJakosci;      // 616
  std::uint8_t Okres100Lat;          // 617
  std::uint8_t KorektaOdchylek;      // 618
  std::uint8_t SkurczX;              // 619
  std::uint8_t SkurczY;              // 620
  std::uint8_t Zarezerwowane621;     // 621
  std::uint8_t DodajWkladki;         // 622
  std::uint8_t EkspozycjaTarczy;     // 623
  std::uint8_t BezZalacznikaPL;      // 624
  std::uint8_t SchematGrawitacyjny;  // 625
  std::uint8_t RysaTarczy;           // 626
  std::uint8_t PokazUklady;          // 627
  std::uint8_t NaprezeniaZadane;     // 628
  std::uint8_t StronaKolor;          // 629
  std::uint8_t BezMcr;               // 630
  std::uint8_t Zarezerwowane631;     // 631
};

// .SIP: the in-plane stresses of a plate or shell element (24 bytes),
// tension negative.
struct TNaprezeniaPlyty {
  std::int32_t Element;              // 0: 1-based
  std::uint8_t Nieuzywane4[4];       // 4
  double SigmaX;                     // 8
  double SigmaY;                     // 16
};

// .RYP, .RYS, the EN .RYT: the crack and long-term data of a place (840 bytes).
struct TRysaPlyty {
  std::int32_t Wariant;              // 0: 0 several (the crack flags of .WAR)
  std::int32_t WariantCalkowity;     // 4
  std::uint8_t Trwanie;              // 8: 1 short, 2 medium, 3 long term
  std::uint8_t Dzialanie;            // 9: 1 load, 2 imposed deformation
  std::uint8_t Cement;               // 10: 1 normal, 2 slow, 3 rapid high-strength
  std::uint8_t Nieuzywane11;         // 11
  std::int32_t T0;                   // 12: age at loading, days
  std::int32_t T;                    // 16: age considered, days
  std::int32_t Wilgotnosc;           // 20: percent
  std::int32_t Okresy[100];          // 24: days of each period, ends at the first <= 0
  std::int32_t Temperatury[100];     // 424: °C of each period
  double FctEff;                     // 824: MPa, 0 the set's fctm
  std::uint16_t WiekFctEff;          // 832: days
  std::uint8_t Strona;               // 834: outdoors / outer bars
  std::uint8_t Nieuzywane835[5];     // 835
};

// .WZB: one boundary of the user's own reinforcement map of a layer (16
// bytes); a layer's boundaries are its records in increasing order.
struct TWlasnaMapa {
  std::uint8_t Warstwa;              // 0: plate 1 dX, 2 dY, 3 gX, 4 gY; wall 1 X, 2 Y
  std::uint8_t Nieuzywane1[7];       // 1
  double Granica;                    // 8: mm²/m
};

// The PN-B .RYT: the crack data of a whole wall (24 bytes).
struct TRysaTarczy {
  std::int32_t Wariant;              // 0
  std::uint8_t Nieuzywane4[4];       // 4
  double DeltaC;                     // 8: mm
  std::uint8_t PionoweZewnatrz;      // 16
  std::uint8_t Wymuszenie;           // 17
  std::uint8_t Dlugotrwale;          // 18
  std::uint8_t Monolityczna;         // 19
  std::uint8_t WGruncie;             // 20
  std::uint8_t KruszywoPonad32;      // 21
  std::uint8_t Nieuzywane22[2];      // 22
};

// .RY3: the PN-B crack data of a shell place (864 bytes).
struct TRysaPowloki {
  TRysaPlyty Plyta;                  // 0
  TRysaTarczy Tarcza;                // 840
};

#pragma pack(pop)

QD6_ROZMIAR(TZbrojenieObszaru, 632);
QD6_POLE(TZbrojenieObszaru, Wariant, 61);
QD6_POLE(TZbrojenieObszaru, KlasaCementu, 62);
QD6_POLE(TZbrojenieObszaru, Beton, 63);
QD6_POLE(TZbrojenieObszaru, OdchylkaCdevT, 64);
QD6_POLE(TZbrojenieObszaru, Poisson, 72);
QD6_POLE(TZbrojenieObszaru, EsStaliInnej, 80);
QD6_POLE(TZbrojenieObszaru, CiezarStaliInnej, 88);
QD6_POLE(TZbrojenieObszaru, FctZadana, 104);
QD6_POLE(TZbrojenieObszaru, Kt, 112);
QD6_POLE(TZbrojenieObszaru, FcmT, 120);
QD6_POLE(TZbrojenieObszaru, FckT, 128);
QD6_POLE(TZbrojenieObszaru, FctmT, 136);
QD6_POLE(TZbrojenieObszaru, Ecm, 144);
QD6_POLE(TZbrojenieObszaru, Fcd, 152);
QD6_POLE(TZbrojenieObszaru, Fctd, 160);
QD6_POLE(TZbrojenieObszaru, FcdG, 168);
QD6_POLE(TZbrojenieObszaru, FctdG, 176);
QD6_POLE(TZbrojenieObszaru, Fctm, 184);
QD6_POLE(TZbrojenieObszaru, WytrzKlasy, 192);
QD6_POLE(TZbrojenieObszaru, DeltaC, 200);
QD6_POLE(TZbrojenieObszaru, Fcm, 208);
QD6_POLE(TZbrojenieObszaru, MinProcX, 216);
QD6_POLE(TZbrojenieObszaru, MinProcY, 224);
QD6_POLE(TZbrojenieObszaru, MinProcBetX, 232);
QD6_POLE(TZbrojenieObszaru, MinProcBetY, 240);
QD6_POLE(TZbrojenieObszaru, Fck, 248);
QD6_POLE(TZbrojenieObszaru, AlfaCC, 256);
QD6_POLE(TZbrojenieObszaru, AlfaCT, 260);
QD6_POLE(TZbrojenieObszaru, FctEff, 264);
QD6_POLE(TZbrojenieObszaru, ZsBiegun, 268);
QD6_POLE(TZbrojenieObszaru, WiekBetonu, 272);
QD6_POLE(TZbrojenieObszaru, MinPoleX, 280);
QD6_POLE(TZbrojenieObszaru, MinPoleY, 288);
QD6_POLE(TZbrojenieObszaru, MinRozstawX, 296);
QD6_POLE(TZbrojenieObszaru, MinRozstawY, 304);
QD6_POLE(TZbrojenieObszaru, Stal, 312);
QD6_POLE(TZbrojenieObszaru, NazwaStali, 316);
QD6_POLE(TZbrojenieObszaru, Fyd, 336);
QD6_POLE(TZbrojenieObszaru, Srednica, 432);
QD6_POLE(TZbrojenieObszaru, Otulina, 464);
QD6_POLE(TZbrojenieObszaru, OtulinaMin, 496);
QD6_POLE(TZbrojenieObszaru, OdchylkaCdev, 528);
QD6_POLE(TZbrojenieObszaru, Konstrukcja, 529);
QD6_POLE(TZbrojenieObszaru, Obiekt, 530);
QD6_POLE(TZbrojenieObszaru, Podloze, 531);
QD6_POLE(TZbrojenieObszaru, KlasaEkspozycji, 532);
QD6_POLE(TZbrojenieObszaru, KatZbrojenia, 544);
QD6_POLE(TZbrojenieObszaru, XsBiegun, 552);
QD6_POLE(TZbrojenieObszaru, YsBiegun, 560);
QD6_POLE(TZbrojenieObszaru, Biegunowe, 568);
QD6_POLE(TZbrojenieObszaru, MetodaMomentow, 569);
QD6_POLE(TZbrojenieObszaru, Wykladnik, 572);
QD6_POLE(TZbrojenieObszaru, Sytuacja, 576);
QD6_POLE(TZbrojenieObszaru, WymuszenieZewnetrzne, 577);
QD6_POLE(TZbrojenieObszaru, Kruszywo, 579);
QD6_POLE(TZbrojenieObszaru, RodzajObwiedni, 580);
QD6_POLE(TZbrojenieObszaru, Ekspert, 581);
QD6_POLE(TZbrojenieObszaru, RodzajKruszywa, 582);
QD6_POLE(TZbrojenieObszaru, Wymuszenie, 583);
QD6_POLE(TZbrojenieObszaru, BezMinimum, 584);
QD6_POLE(TZbrojenieObszaru, RysaGora, 585);
QD6_POLE(TZbrojenieObszaru, RysaDol, 586);
QD6_POLE(TZbrojenieObszaru, RysaGraniczna, 587);
QD6_POLE(TZbrojenieObszaru, Pozar, 588);
QD6_POLE(TZbrojenieObszaru, WymuszenieX, 589);
QD6_POLE(TZbrojenieObszaru, WymuszenieY, 590);
QD6_POLE(TZbrojenieObszaru, WezelOsiA, 592);
QD6_POLE(TZbrojenieObszaru, WezelOsiB, 596);
QD6_POLE(TZbrojenieObszaru, WezelOsiC, 600);
QD6_POLE(TZbrojenieObszaru, EkspozycjaGora, 604);
QD6_POLE(TZbrojenieObszaru, EkspozycjaDol, 605);
QD6_POLE(TZbrojenieObszaru, DeltaCGamGora, 606);
QD6_POLE(TZbrojenieObszaru, DeltaCGamDol, 607);
QD6_POLE(TZbrojenieObszaru, DeltaCStGora, 608);
QD6_POLE(TZbrojenieObszaru, DeltaCStDol, 609);
QD6_POLE(TZbrojenieObszaru, DeltaCAddGora, 610);
QD6_POLE(TZbrojenieObszaru, DeltaCAddDol, 611);
QD6_POLE(TZbrojenieObszaru, NierownaPowierzchnia, 612);
QD6_POLE(TZbrojenieObszaru, NaPrefabrykacie, 613);
QD6_POLE(TZbrojenieObszaru, Scieranie, 614);
QD6_POLE(TZbrojenieObszaru, PlytaBelka, 615);
QD6_POLE(TZbrojenieObszaru, KontrolaJakosci, 616);
QD6_POLE(TZbrojenieObszaru, Okres100Lat, 617);
QD6_POLE(TZbrojenieObszaru, KorektaOdchylek, 618);
QD6_POLE(TZbrojenieObszaru, SkurczX, 619);
QD6_POLE(TZbrojenieObszaru, SkurczY, 620);
QD6_POLE(TZbrojenieObszaru, DodajWkladki, 622);
QD6_POLE(TZbrojenieObszaru, EkspozycjaTarczy, 623);
QD6_POLE(TZbrojenieObszaru, BezZalacznikaPL, 624);
QD6_POLE(TZbrojenieObszaru, SchematGrawitacyjny, 625);
QD6_POLE(TZbrojenieObszaru, RysaTarczy, 626);
QD6_POLE(TZbrojenieObszaru, PokazUklady, 627);
QD6_POLE(TZbrojenieObszaru, NaprezeniaZadane, 628);
QD6_POLE(TZbrojenieObszaru, StronaKolor, 629);
QD6_POLE(TZbrojenieObszaru, BezMcr, 630);

QD6_ROZMIAR(TNaprezeniaPlyty, 24);
QD6_POLE(TNaprezeniaPlyty, SigmaX, 8);
QD6_POLE(TNaprezeniaPlyty, SigmaY, 16);

QD6_ROZMIAR(TRysaPlyty, 840);
QD6_POLE(TRysaPlyty, WariantCalkowity, 4);
QD6_POLE(TRysaPlyty, Trwanie, 8);
QD6_POLE(TRysaPlyty, Dzialanie, 9);
QD6_POLE(TRysaPlyty, Cement, 10);
QD6_POLE(TRysaPlyty, T0, 12);
QD6_POLE(TRysaPlyty, T, 16);
QD6_POLE(TRysaPlyty, Wilgotnosc, 20);
QD6_POLE(TRysaPlyty, Okresy, 24);
QD6_POLE(TRysaPlyty, Temperatury, 424);
QD6_POLE(TRysaPlyty, FctEff, 824);
QD6_POLE(TRysaPlyty, WiekFctEff, 832);
QD6_POLE(TRysaPlyty, Strona, 834);

QD6_ROZMIAR(TWlasnaMapa, 16);
QD6_POLE(TWlasnaMapa, Granica, 8);

QD6_ROZMIAR(TRysaTarczy, 24);
QD6_POLE(TRysaTarczy, DeltaC, 8);
QD6_POLE(TRysaTarczy, PionoweZewnatrz, 16);
QD6_POLE(TRysaTarczy, Wymuszenie, 17);
QD6_POLE(TRysaTarczy, Dlugotrwale, 18);
QD6_POLE(TRysaTarczy, Monolityczna, 19);
QD6_POLE(TRysaTarczy, WGruncie, 20);
QD6_POLE(TRysaTarczy, KruszywoPonad32, 21);

QD6_ROZMIAR(TRysaPowloki, 864);
QD6_POLE(TRysaPowloki, Tarcza, 840);

}  // namespace qd6
