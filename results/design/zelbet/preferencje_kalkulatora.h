#pragma once
// Calculator preferences "Pn2002B.dat": one record of 140 bytes in the task
// folder with the last used materials, reinforcement and serviceability
// parameters and options. Number fields are stored as the text of their form
// field (decimal separator unified, cut to 8 characters).
#include <cstdint>
#include <string>

#include "common/plik_zadania.h"
#include "common/rekord.h"

namespace qd6::zelbet {

inline constexpr const char* PlikPreferencjiKalkulatora = "Pn2002B.dat";

#pragma pack(push, 1)
struct TPreferencjeKalkulatora {
  std::int32_t KlasaBetonu;          // ComboBox1
  ShortString<8> AlfaC;              // Edit1
  std::uint8_t Zera1[3];
  std::int32_t StalPodluzna;         // ComboBox2
  std::int32_t StalPoprzeczna;       // ComboBox3
  std::int32_t ProcentDoPodpory;     // SpinEdit1
  std::int32_t RodzajCementu;        // ComboBox4
  ShortString<8> WiekBetonu;         // Edit16
  ShortString<8> CzasObciazenia;     // Edit17
  ShortString<8> Wilgotnosc;         // Edit18
  ShortString<8> SzerokoscRysy;      // Edit15
  ShortString<8> SrednicaGorna;      // Edit9 (mm)
  ShortString<8> SrednicaDolna;      // Edit10 (mm)
  ShortString<8> SrednicaStrzemion;  // Edit13 (mm)
  ShortString<8> OtulinaGorna;       // Edit11 (m)
  ShortString<8> OtulinaDolna;       // Edit12 (m)
  std::uint8_t Zera2[3];
  std::int32_t CietaStrzemion;       // SpinEdit5
  std::int32_t GrupyGora;            // SpinEdit2
  std::int32_t GrupyDolem;           // SpinEdit3
  std::int32_t PodzialyOdcinka;      // SpinEdit4
  std::uint8_t RozmiescPrety;        // CheckBox1
  std::uint8_t SgnSkrecanie;         // CheckBox10
  std::uint8_t SguRysy;              // CheckBox2
  std::uint8_t SguUgiecie;           // CheckBox3
  std::uint8_t OdcinekDrugiegoRodzaju;  // CheckBox4
  std::uint8_t SilyKrawedziowe;      // CheckBox7
  std::uint8_t StropGestozebrowy;    // CheckBox9
  std::uint8_t WezlyPrzesuwne;       // CheckBox11
};
#pragma pack(pop)

QD6_ROZMIAR(TPreferencjeKalkulatora, 140);
QD6_POLE(TPreferencjeKalkulatora, KlasaBetonu, 0);
QD6_POLE(TPreferencjeKalkulatora, AlfaC, 4);
QD6_POLE(TPreferencjeKalkulatora, Zera1, 13);
QD6_POLE(TPreferencjeKalkulatora, StalPodluzna, 16);
QD6_POLE(TPreferencjeKalkulatora, StalPoprzeczna, 20);
QD6_POLE(TPreferencjeKalkulatora, ProcentDoPodpory, 24);
QD6_POLE(TPreferencjeKalkulatora, RodzajCementu, 28);
QD6_POLE(TPreferencjeKalkulatora, WiekBetonu, 32);
QD6_POLE(TPreferencjeKalkulatora, CzasObciazenia, 41);
QD6_POLE(TPreferencjeKalkulatora, Wilgotnosc, 50);
QD6_POLE(TPreferencjeKalkulatora, SzerokoscRysy, 59);
QD6_POLE(TPreferencjeKalkulatora, SrednicaGorna, 68);
QD6_POLE(TPreferencjeKalkulatora, SrednicaDolna, 77);
QD6_POLE(TPreferencjeKalkulatora, SrednicaStrzemion, 86);
QD6_POLE(TPreferencjeKalkulatora, OtulinaGorna, 95);
QD6_POLE(TPreferencjeKalkulatora, OtulinaDolna, 104);
QD6_POLE(TPreferencjeKalkulatora, Zera2, 113);
QD6_POLE(TPreferencjeKalkulatora, CietaStrzemion, 116);
QD6_POLE(TPreferencjeKalkulatora, GrupyGora, 120);
QD6_POLE(TPreferencjeKalkulatora, GrupyDolem, 124);
QD6_POLE(TPreferencjeKalkulatora, PodzialyOdcinka, 128);
QD6_POLE(TPreferencjeKalkulatora, RozmiescPrety, 132);
QD6_POLE(TPreferencjeKalkulatora, SgnSkrecanie, 133);
QD6_POLE(TPreferencjeKalkulatora, SguRysy, 134);
QD6_POLE(TPreferencjeKalkulatora, SguUgiecie, 135);
QD6_POLE(TPreferencjeKalkulatora, OdcinekDrugiegoRodzaju, 136);
QD6_POLE(TPreferencjeKalkulatora, SilyKrawedziowe, 137);
QD6_POLE(TPreferencjeKalkulatora, StropGestozebrowy, 138);
QD6_POLE(TPreferencjeKalkulatora, WezlyPrzesuwne, 139);

// What the form's controls hold, in the form's own terms (texts in UTF-8).
struct TWartosciPreferencji {
  int KlasaBetonu = 0, StalPodluzna = 10, StalPoprzeczna = 0, ProcentDoPodpory = 33, RodzajCementu = 1;
  std::string AlfaC = "1,00", WiekBetonu = "28", CzasObciazenia = "25500", Wilgotnosc = "50", SzerokoscRysy = "0,3",
              SrednicaGorna = "12", SrednicaDolna = "16", SrednicaStrzemion = "8", OtulinaGorna = "0,02",
              OtulinaDolna = "0,02";
  int CietaStrzemion = 2, GrupyGora = 3, GrupyDolem = 3, PodzialyOdcinka = 2;
  bool RozmiescPrety = false, SgnSkrecanie = false, SguRysy = false, SguUgiecie = false,
       OdcinekDrugiegoRodzaju = false, SilyKrawedziowe = false, StropGestozebrowy = false, WezlyPrzesuwne = false;
};

// Creates or rewrites the file (atomically) with one record built from the
// values; every text passes UjednolicSeparator(separator) and is cut to 8
// characters. Ok, or BladZapisu when the folder cannot be written.
StanPliku ZapiszPreferencjeKalkulatora(const TWartosciPreferencji& w, char separator,
                                       const std::string& sciezka = PlikPreferencjiKalkulatora);
// Reads the record into `w`, the texts passed through
// UjednolicSeparator(separator). Brak for a missing file (the caller takes the
// defaults); Zniszczony or BladOdczytu leave `w` untouched.
StanPliku CzytajPreferencjeKalkulatora(TWartosciPreferencji& w, char separator,
                                       const std::string& sciezka = PlikPreferencjiKalkulatora);

}  // namespace qd6::zelbet
