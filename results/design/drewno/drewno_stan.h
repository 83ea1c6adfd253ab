#pragma once
// The state of the timber design of the results program: the design
// assumptions, the member data of the bars, the section in hand, the results
// of the check engine, the member under design and the links to the results
// window. It is a member group of the results program's state (`Wyniki`).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "results/design/drewno/drewno_rekordy.h"
#include "results/design/wymiarowanie/wymiarowanie_stan.h"

namespace qd6::wyniki {

// The section of the bar in hand (lengths m, areas m², moduli m³, second
// moments m⁴).
struct TPrzekrojDrewna {
  std::string Nazwa;
  std::uint8_t Ksztalt = 0;           // 0 rectangle, 1 round, 2..6 built-up, 7..9 spaced columns
  std::uint8_t LacznikPrzewiazek = 0; // 0 glue, 1 nails, 2 bolts (with Przewiazki)
  double A1 = 0, A2 = 0, A3 = 0;      // centroid distances of parts 1, 2, 3 from the neutral axis
  double A1Boczne = 0, A3Boczne = 0;  // side distances (shapes 4 to 6)
  double B1 = 0, H2Poczatkowe = 0, H1 = 0, B2 = 0, H2 = 0, B3 = 0, H3 = 0;
  double S1 = 0, D1 = 0, S3 = 0, D3 = 0;  // fastener spacings (m) and diameters (mm)
  double RozstawWewnetrzny = 0;
  double A2Przesuniecie = 0;
  double RozstawPrzewiazek = 0;
  std::uint8_t LacznikiMechaniczne = 0, Otwory1 = 0, Otwory3 = 0, Zbiezny = 0, Przewiazki = 0,
               UlozeniePrzewiazek = 0;
  std::uint8_t Klasa1 = 0, Klasa2 = 0, Klasa3 = 0;
  double Pole = 0, PoleSrodnika = 0, PolePasow = 0;
  double MomentSkrecania = 0, WskaznikSkrecania = 0;
  double MomentBezwladnosciWzdluz = 0, WskaznikWzdluz = 0;  // about y (My)
  double MomentBezwladnosciEf = 0, WskaznikEf = 0;          // about z (Mz)
  double ZmianaWysokosci = 0;
  double Gamma1 = 0, Gamma3 = 0;
};

// The results of the buckling computation of a member.
struct TWyboczenieDrewna {
  double Lez = 0, Ley = 0;            // buckling lengths, m
  double LambdaZ = 0, LambdaY = 0, Lambda = 0;
  double LambdaRelZ = 0, LambdaRelY = 0;
  double KcZ = 1, KcY = 1, Kc = 1;
  double Lambda1 = 0, Eta = 0;        // spaced columns
};

// The results of the lateral-torsional buckling computation.
struct TZwichrzenieDrewna {
  double LdY = 0, LdZ = 0;            // m
  double SigmaKrytY = 0, SigmaKrytZ = 0;  // MPa, built-up sections
  double LambdaRelMY = 0, LambdaRelMZ = 0;
  double KcritY = 1, KcritZ = 1;
  double Ry = 0, Rz = 0;              // ratios of built-up and round sections
};

// The design strengths of a section check (MPa).
struct TWytrzymalosciObliczeniowe {
  double ftd = 0, fcd = 0, fmd = 0, fvd = 0;
  double ftd2 = 0, fmd2 = 0, fvd2 = 0;
  double ftd3 = 0, fmd3 = 0, fvd3 = 0;
  double ftk = 0, fck = 0, fmk = 0, fvk = 0;  // part 1, as printed
};

// The forces that a section check works with (kN, kNm).
struct TSilyBiezaceDrewna {
  double Nc = 0, Nt = 0, Mz = 0, My = 0, Vz = 0, Vy = 0, Mt = 0;
  std::array<std::uint8_t, 4> Klasy{};  // tension, compression, bending, shear
};

// A variant that governs one quantity at a place, and the value it reached.
struct TDecydujacy {
  std::int32_t Wariant = 0;
  double Wartosc = 0;
};

// What the member result window shows after a member check.
struct TOpisWynikuDrewna {
  std::string Naglowek;                 // "Nośność elementu drewnianego (...)"
  double Przekroju = 0, Elementu = 0;   // section and member utilisation (red above 1)
  bool UgiecieWidoczne = false;
  std::string Ugiecie;                  // "Strzałka: 12,34mm"
  bool UgiecieZaDuze = false;
  bool SmuklosciWidoczna = false;
  std::string Smuklosc;                 // the slenderness with 0 decimals
  bool SmuklosciZaDuza = false;
  std::string EtykietaSmuklosci;        // "Rozciąganie" without compression, or empty
  std::string Zwichrzenie;              // "Bez zwichrzenia", "Bez zginania" or empty
};

// The member under design.
struct TElementDrewniany {
  std::vector<std::int32_t> Prety;    // bar numbers in the member's order
  std::int32_t WezelPoczatkowy = 0, WezelKoncowy = 0;
  // The two nodes of the pick of a cantilever (the first two picked points).
  std::int32_t WezelA = 0, WezelB = 0;
  double Dlugosc = 0;                 // m, the sum of its bars' lengths
  bool Ciegno = false;                // a tension-only member (a cable)
  std::int32_t PretDecydujacy = 0;    // the bar of the governing place
  std::int32_t MiejsceDecydujace = -1;  // its index in WykorzystanieMiejsc
  double Rs = 0, Re = 0;              // section and member utilisation
  TZestawSil MaksimaMax, MaksimaMin;  // the member maxima of both sets
  // The variant lists of the governing place.
  std::vector<TSkladnikObwiedni> WariantyMax, WariantyMin;
  // From the member dialog.
  bool Zwichrzenie = false;           // "Zwichrzenie" ticked
  bool KcritWpisany = false;
  double KcritUzytkownika = 1;
  bool ObiektStary = false;
  std::string Opis;
  TOpisWynikuDrewna Wynik;
  // The result window gave the member another section: the capacities of
  // every bar of that section are computed again after the dialog.
  bool PrzekrojZmieniony = false;
};

// What the timber design asks of the results window and of the dialogs of
// other subsystems; the window installs them (an empty one does nothing).
struct TOknoDrewna {
  // The envelope of design values ("Obliczeniowe" of the envelope menu).
  std::function<void()> ObwiedniaObliczeniowa;
  // The bars re-checked along their length for the shown variant.
  std::function<void()> SprawdzPretyWzdluz;
  // The result buttons enabled or disabled.
  std::function<void(bool)> UstawDostepPrzyciskow;
  // The variant panel "Nr:" shown or hidden; the composition panel hidden.
  std::function<void(bool)> PokazNumerWariantu;
  std::function<void()> UkryjPanelSklad;
  // The working distance dialog ("Krok"); its new distance.
  std::function<void()> UstawOdlegloscRobocza;
  // The added-variant dialog; true when a variant was added.
  std::function<bool()> NowyWariant;
  // The attribute list (PN-B or EN) and the component list of an added variant.
  std::function<void(bool en)> ListaAtrybutow;
  std::function<void(std::int32_t wariant)> ListaSkladowych;
  // The member's load list in the list window, its caption: the variants of
  // its Max (and with `dwie` its Min) design set; "Numer" and "Zapisz" hidden.
  std::function<void(const std::string& naglowek, const std::vector<TSkladnikObwiedni>& max,
                     const std::vector<TSkladnikObwiedni>& min, bool dwie)>
      PokazListeObciazen;
  std::function<bool()> UkladyBelek;          // "[V] Układy wsp.prętów" ticked
  std::function<void()> PrzelaczUkladyBelek;  // toggles it
  // The member result window; its modal result.
  std::function<int()> PokazWynikElementu;
  // The buckling data of the member from its end conditions; false when
  // they cannot be found (the member is not designed).
  std::function<bool(TDaneWyboczenia&)> WyznaczWyboczenie;
  // A repaint of the picture.
  std::function<void()> Odrysuj;
  // The main window's key handler for keys the dialogs do not take.
  std::function<void(char)> KlawiszOkna;
};

// How the timber layer shows the utilisation: as a colour map ("Rozkład
// kolorów") or as diagrams, which bars under the force-sign filters
// (offered for a fragment of one section), and whether the capacity
// read-outs are drawn ("Pokaż odczyty").
struct TPokazDrewna {
  bool PrzedzialyDr = true;
  bool TylkoScisDr = false, TylkoRozDr = false, AllPretyDr = false;
  bool FiltryOferowane = false;
  bool PokazOdczytyNo = false;
  bool StareMiejsca = false;  // "Stare miejsca": the bars of the old object marked
};

struct TStanDrewna {
  // ---- assumptions and member data ----
  std::vector<TDaneDrewna> DaneDrewna;          // one per bar; empty until the assumptions open
  TWytrzymalosciDrewna WytrzymalosciDrewna{};
  double Kmod = 0;
  double GammaMDrewna = 1.3;
  std::vector<std::uint8_t> KlasyTrwaniaWariantow;  // per variant (base and added)
  std::vector<std::int32_t> WariantySGU;        // 1-based; empty: the envelope
  bool DrewnoInne = false;
  bool DrewnoEN = false;
  std::uint8_t MaterialProjektowy = 1;
  std::string NazwaMaterialuDrewna;
  bool TrybDrewna = false;
  // The task's .WAR records as the timber dialogs edit them.
  std::vector<TSchematObciazen> RekordyWariantow;
  // Members designed in this opening of the mode.
  std::vector<std::int32_t> ListaSprawdzonychPretow;
  // The six choices of the data read-out.
  std::array<bool, 6> OpcjeOdczytuDanych{};

  // ---- the pass over all bars ----
  std::vector<std::uint8_t> PrzekrojSprawdzony;            // per bar
  std::vector<std::array<std::uint8_t, 2>> RodzajSilPreta; // per bar: tension, compression
  std::vector<std::array<std::uint8_t, 8>> KlasyTrwaniaPreta;  // per bar, 10 none

  // ---- the section in hand ----
  TPrzekrojDrewna Przekroj;
  std::int32_t NumerPrzekroju = 0;   // 0 none read
  double DlugoscPrzekroju = -1;      // the construction length it was read with

  // ---- the check engine ----
  TSilyBiezaceDrewna Sily;
  TWytrzymalosciObliczeniowe Wytrzymalosci;
  double FmdZ1 = 0, FmdZ2 = 0;
  TWyboczenieDrewna Wyboczenie;
  TZwichrzenieDrewna Zwichrzenie;
  // The smallest load-duration classes of the governing variants of the
  // eight tracked quantities (four per set) over a bar, 10 none.
  std::array<std::uint8_t, 8> KlasyMinimalne{10, 10, 10, 10, 10, 10, 10, 10};
  // The governing variants of the place in hand: tension, compression,
  // bending, shear or torsion.
  std::array<TDecydujacy, 4> Decydujace{};

  // ---- the member under design ----
  TElementDrewniany Element;

  TOknoDrewna Okno;

  // ---- the layer's choices in the timber menu ----
  TPokazDrewna Pokaz;
};

// The strengths and moduli of class code k as the design takes them: a
// PN-B:2000 material is designed with the values of the Polish timber code
// PN-B-03150:2000, a PN-EN material with those of its own standard
// (EN 338, EN 14080). Null for a code outside the table.
inline const TKlasaDrewna* KlasaDrewnaProjektu(const TStanDrewna& d, int k) {
  return d.DrewnoEN ? KlasaDrewna(k) : KlasaDrewnaPNB(k);
}

}  // namespace qd6::wyniki
