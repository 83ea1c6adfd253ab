// The continuous-load types of the task offered again: "Pokaż typ" of 3-D
// objects and the "Ciśnienia" ("Ciągłe" in plates) choice list, whose
// double click lays the chosen type on the elements picked next.
#include <algorithm>
#include <string>
#include <vector>

#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/ciagle.h"
#include "editor/obciazenia/odczyty_cisnien.h"
#include "editor/porady.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/obciazenia/okno_wiatru.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/panel_obciazen.h"

namespace qd6::edytor {

void ObciazeniaOkna::UstawMenuTypowCiaglych(Edytor& e) {
  std::vector<TTypObcCiaglego> typy;
  // A damaged type file offers its whole records only.
  (void)CzytajRekordy(e.Pliki().TYC, typy);  // a damaged file gives its whole records
  std::vector<std::string> opisy;
  for (const TTypObcCiaglego& t : typy) opisy.push_back(t.Opis.Tekst());
  UstawPodmenuNumerowane(PokazTypCis, opisy, [this](std::int32_t numer) { PokazTypCiaglego(e_, numer); });
  UstawPodmenuNumerowane(ZadajObcCis, opisy, [this](std::int32_t numer) { PowtorzTypObcCiaglego(e_, numer); });
  PokazTypCis.SetVisible(!typy.empty() && e.Naglowek().TypModelu == TypModeluZadania::Powloka);
  ui::Strings& lista = okno_.ListaWyboru->ListBoxWybor.Items();
  lista.Clear();
  if (typy.empty()) return;
  for (std::size_t n = 1; n <= typy.size(); ++n) lista.Add(std::to_string(n) + "." + typy[n - 1].Opis.Tekst());
  okno_.ListaWyboru->UstawListeWyboru(e.Naglowek().TypModelu == TypModeluZadania::Plyta ? "Ciągłe" : "Ciśnienia");
}

void ObciazeniaOkna::UstawMenuCisnien(Edytor& e) {
  const TNaglowekZadania& h = e.Naglowek();
  const int typ = h.TypModelu;
  const bool PO = TylkoPokazObciazen(e);
  const bool pelny = SpeedButtonObc.Down();
  const bool typy = e.Pliki().TYC.Istnieje();
  const bool trzyma = e.BiezacySchemat.Ciagle || !e.Obciazenia.Cisnienia.empty() || !e.Obciazenia.CiagleOsiowe.empty();
  const bool sciana = typ == 8 || h.TylkoTarcza != 0;
  Cisnienie.SetCaption(typ == 9 ? "Ciągłe.." : "Ciśnienia..");
  const bool specjalne = (typ == 7 || typ == 10) && pelny && !PO;
  for (ui::MenuItem* m : {&Hydro, &Sypkie, &CisCiezar, &CisSnieg}) m->SetVisible(specjalne);
  for (ui::MenuItem* m : {&Silos, &LepkoscCieczy, &WiatrNaWalec, &WiatrNaKule}) m->SetVisible(typ == 10 && pelny && !PO);
  ZplikuPlus.SetVisible(typ == 9 && e.Pliki().PWP.Istnieje() && !PO);
  ZPlikuMinus.SetVisible(typ == 9 && e.Pliki().PWM.Istnieje() && !PO);
  NaOtwory.SetVisible((typ == 9 || typ == 10) && pelny && !PO);
  CisCiezar.SetCaption(sciana ? "Warstwa.." : "Warstwa Ciężar..");
  // Walls lay their pressures through the layer.
  if (sciana) CisCiezar.SetVisible(!PO);
  Cisnienie.SetVisible(!sciana && !(trzyma && PO));
  for (ui::MenuItem* m : {&UsunAllCis, &UsunWybraneCis, &ZamienObcCis, &SkalujCis}) m->SetVisible(trzyma && !PO);
  SkalowanieCis.SetVisible(!e.Obciazenia.Cisnienia.empty() && !PO && okno_.SpeedButtonMenu.Down());
  for (ui::MenuItem* m : {&KoloryCis, &SlupkiCis, &LinieCis, &WektoryCis}) m->SetVisible(typy && typ != 7);
  UstawMenuTypowCiaglych(e);
  // "Zadaj obc.": the types again, not while loads are only shown.
  std::vector<TTypObcCiaglego> lista;
  (void)CzytajRekordy(e.Pliki().TYC, lista);  // a damaged file gives its whole records
  ZadajObcCis.SetVisible(!lista.empty() && !PO);
  // "Usuń zbędne": a type that no record of the task uses.
  bool zbedny = false;
  if (e.BiezacySchemat.Ciagle != 0 && !lista.empty()) {
    std::vector<std::uint8_t> uzyty(lista.size() + 1, 0);
    auto oznacz = [&](std::int32_t t) {
      if (t >= 1 && t <= static_cast<std::int32_t>(lista.size())) uzyty[t] = 1;
    };
    std::vector<TCisnienie> cis;
    (void)CzytajRekordy(e.Pliki().CIS, cis);  // a damaged file gives its whole records
    for (const TCisnienie& r : cis) oznacz(r.Typ);
    std::vector<TObcLiniowe> lic;
    (void)CzytajRekordy(e.Pliki().LIC, lic);  // a damaged file gives its whole records
    for (const TObcLiniowe& r : lic) oznacz(r.Typ);
    for (const TCisnienie& r : e.Obciazenia.Cisnienia) oznacz(r.Typ);
    for (const TObcLiniowe& r : e.Obciazenia.CiagleOsiowe) oznacz(r.Typ);
    for (std::size_t t = 1; t <= lista.size(); ++t) zbedny = zbedny || !uzyty[t];
  }
  UsunZbedneCis.SetVisible(zbedny);
  // The read-outs with the case's flag, also while loads are only shown.
  OdczytObcCis.SetVisible(e.BiezacySchemat.Ciagle != 0);
  ListaWartosciCis.SetVisible(e.BiezacySchemat.Ciagle != 0);
  PokazOdczytyCis.SetVisible(std::any_of(e.Opisy.OdczytyRysunku.begin(), e.Opisy.OdczytyRysunku.end(),
                                         [&](const TOdczytRysunku& o) {
                                           return o.Rodzaj == kOdczytCisnien && o.Klucz == e.AktualnySchemat;
                                         }));
  PokazOdczytyCis.SetChecked(e.Rysunek.OdczytyCisnienWidoczne);
  ListaTypowCis.SetVisible(typy && typ != 9);
  // "Jak pokazać" (the display kinds) goes with loads of a wall, a plate or
  // a 3-D object; "[M] Bez opisu" with it unless the colours are shown.
  const bool jakPokazac = (typ == 8 || typ == 9 || typ == 10) && trzyma;
  JakPokazacCis.SetVisible(jakPokazac);
  WartosciCis.SetVisible(jakPokazac && !KoloryCis.Checked());
  WartosciCis.SetChecked(e.Rysunek.BezOpisu);
  // "Jak liczyć zmienne": variable types whose way of computing is unset,
  // or a plate's weight type with a linear term, while the case has pressures.
  bool zmienne = !e.Obciazenia.TypyZmienneDoUstalenia.empty();
  if (typ == 9)
    zmienne = zmienne || std::any_of(lista.begin(), lista.end(),
                                     [](const TTypObcCiaglego& t) { return t.Rodzaj == TRodzajObcCiaglego::rcCiezar && t.P[1] != 0; });
  JakLiczyc.SetVisible(zmienne && !e.Obciazenia.Cisnienia.empty());
}

bool ObciazeniaOkna::PowtorzTypObcCiaglego(Edytor& e, std::int32_t numer) {
  if (e.AktualnySchemat < 1) return false;
  PokazPorade(e_, 1, "Ciśnienie/Zadaj");
  std::vector<TTypObcCiaglego> typy;
  (void)CzytajRekordy(e.Pliki().TYC, typy);  // a damaged file gives its whole records
  if (numer < 1 || numer > static_cast<std::int32_t>(typy.size())) return false;
  const TTypObcCiaglego& t = typy[numer - 1];
  if ((t.Rodzaj == obciazenia::rcCiezar || t.Rodzaj == obciazenia::rcCisnienie) && t.P[1] != 0) {
    KomunikatEdytora(e_, "UWAGA", "Powtórnie można zadawać", "tylko ciśnienia stałe", "OK");
    return false;
  }
  if (t.Rodzaj == TRodzajObcCiaglego::rcSilos) {
    KomunikatEdytora(e_, "UWAGA", "Ten typ ciśnienia może być zadawany", "tylko z opcji Silos kołowy..", "OK");
    return false;
  }
  // A liquid's viscosity and a wind are laid again by the arc of a
  // cylinder's section.
  okno_.KoniecTrybuEdycji(false, false);
  if (t.Rodzaj == obciazenia::rcWiatr) {
    BiezacyTypCiaglego = t;
    NumerTypuCiaglego = numer;
    obciazenia::DaneZTypuWiatru(t, DaneWiatru);
    // No definition in this run: the height and the wall the dialog offers.
    if (DaneWiatru.WgEN && DaneWiatru.H <= 0) DomyslneWymiaryWiatru(e, DaneWiatru);
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
    WybierzLukWiatru(e, false);
    return true;
  }
  if (t.Rodzaj == TRodzajObcCiaglego::rcLepkosc) {
    BiezacyTypCiaglego = t;
    NumerTypuCiaglego = numer;
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
    WybierzLukLepkosci(e);
    return true;
  }
  BiezacyTypCiaglego = t;
  obciazenia::StanObcCiaglego stan;
  stan.Poczatek = t.P[0];
  stan.Regula = obciazenia::rwStala;
  StanCiaglego.Poczatek = t.P[0];
  StanCiaglego.Regula = obciazenia::rwStala;
  if (e.Naglowek().TypModelu == TypModeluZadania::OsiowaSymetria)
    return WybierzElementyCisnien(e, stan, " - wybierz węzły", 44, numer);
  return WybierzElementyCisnien(e, stan, " - wybierz elementy", 47, numer);
}

bool ObciazeniaOkna::WybierzTypCiaglegoZListy(Edytor& e, std::int32_t numer) {
  if (e.AktualnySchemat < 1) return false;
  std::vector<TTypObcCiaglego> typy;
  (void)CzytajRekordy(e.Pliki().TYC, typy);  // a damaged file gives its whole records
  if (numer < 1 || numer > static_cast<std::int32_t>(typy.size())) return false;
  okno_.KoniecTrybuEdycji(false, false);
  BiezacyTypCiaglego = typy[numer - 1];
  // The full range of loads is left; the value rule stays the last one.
  SpeedButtonObc.SetDown(false);
  if (e.Naglowek().TypModelu == TypModeluZadania::OsiowaSymetria)
    return WybierzElementyCisnien(e, StanCiaglego, " - wybierz miejsce", 46, numer);
  return WybierzElementyCisnien(e, StanCiaglego, " - wybierz elementy", 47, numer);
}

}  // namespace qd6::edytor
