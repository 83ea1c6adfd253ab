#include <algorithm>

#include "results/rysunki/odczyty_stref.h"
#include "results/projekt_miejsca.h"
#include "results/rysunki/miejsca_pretow_rysunek.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/szkic_zelbetu.h"

#include "common/liczby.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_mapa.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_powloki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_tarczy.h"
#include "results/rysunki/grunt_rysunek.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/warstwa_stali.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/rysunki/wiersz_przebiegu.h"
#include "results/rysunki/uklady_plaskich.h"
#include "results/rysunki/odczyty_powierzchni.h"
#include "results/rysunki/odczyty_rys.h"
#include "results/rysunki/wypadkowa_odcinka.h"
#include "results/odpory_podloza.h"
#include "results/widok.h"

namespace qd6::wyniki {

ui::Color Kolor(const Wyniki& w, SlotKoloru k) { return static_cast<ui::Color>(w.KoloryRysunku[k]); }

void UstawPioro(const Wyniki& w, ui::Canvas& c, int szerokosc, ui::Color pioro, ui::PenStyle stylPiora, int rozmiar,
                ui::Color czcionka, ui::FontStyles stylCzcionki, ui::Color pedzel, ui::BrushStyle stylPedzla) {
  const TStanRysunku& r = w.Rysunek;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Width = szerokosc;
  c.Pen.Color = pioro;
  c.Font.Color = czcionka;
  c.Font.Size = rozmiar;
  if (r.Cel != CelRysunku::Ekran) {
    // PRINTER GrLini and Kolorowa, read when the output began.
    c.Pen.Width = szerokosc * r.GruboscLiniiWydruku;
    if (!r.KolorowyWydruk) c.Pen.Color = c.Font.Color = ui::clBlack;
  }
  c.Pen.Style = stylPiora;
  c.Font.Style = stylCzcionki;
  c.Brush.Color = pedzel;
  c.Brush.Style = stylPedzla;
  c.Brush.Bitmap = nullptr;
}

void UstawCzcionkeWydruku(const Wyniki& w, ui::Canvas& c) {
  if (w.Rysunek.Cel != CelRysunku::Ekran) c.Font.Size = RozmiarCzcionkiWydruku(w.Rysunek.CzcionkaOpisu);
}

bool PunktWRamce(const Wyniki& w, int szerokosc, int wysokosc, ui::TPoint p) {
  const TStanRysunku& r = w.Rysunek;
  return p.X > r.LewyMargines && p.X < r.LewyMargines + szerokosc && p.Y > r.GornyMargines &&
         p.Y < r.GornyMargines + wysokosc;
}

bool OdcinekWRamce(const Wyniki& w, int szerokosc, int wysokosc, ui::TPoint a, ui::TPoint b) {
  return PunktWRamce(w, szerokosc, wysokosc, a) || PunktWRamce(w, szerokosc, wysokosc, b);
}

bool PunktyElementuWRamce(const Wyniki& w, int szerokosc, int wysokosc, std::int32_t element,
                          std::array<ui::TPoint, 5>& punkty, int& ile) {
  ile = 0;
  if (element < 1 || element > static_cast<std::int32_t>(w.ElementyPlaskie.size())) return false;
  const TStanRysunku& r = w.Rysunek;
  const auto& zrodlo = w.Warstwa.ModelUgiety && !r.PunktyEkranuUgiete.empty() ? r.PunktyEkranuUgiete : r.PunktyEkranu;
  bool wewnatrz = false;
  for (std::int32_t n : w.ElementyPlaskie[element - 1].Wezly) {
    if (n <= 0 || n > static_cast<std::int32_t>(zrodlo.size())) continue;
    punkty[ile++] = zrodlo[n - 1];
    wewnatrz = wewnatrz || PunktWRamce(w, szerokosc, wysokosc, zrodlo[n - 1]);
  }
  return wewnatrz;
}

int SzerokoscPaneluSkladowych(const Wyniki& w) {
  return w.Okno.SzerokoscPaneluSkladowych ? w.Okno.SzerokoscPaneluSkladowych() : 0;
}

int PrawaKrawedzRysunku(const Wyniki& w, int szerokosc) {
  const int panel = w.Okno.SzerokoscPaneluPrawego ? w.Okno.SzerokoscPaneluPrawego() : 0;
  return w.Rysunek.LewyMargines + szerokosc - panel;
}

void PokazKomunikatNaRysunku(const Wyniki& w, ui::Canvas& c, int szerokosc, int y, ui::Color kolor,
                             const std::string& tekst) {
  const ui::Color tlo = Kolor(w, KolorTla);
  UstawPioro(w, c, 1, tlo, ui::psSolid, 12, kolor, ui::fsBold, tlo, ui::bsSolid);
  const int sz = c.TextWidth(tekst), h = c.TextHeight("H");
  const ui::TRect plama{szerokosc / 2 - sz / 2, y - h / 2, szerokosc / 2 + sz / 2, y + h / 2};
  c.FillRect(plama);
  c.TextOut(plama.Left, plama.Top, tekst);
}

namespace {

// The items picked for a running list stay marked: its nodes, or the
// numbers of its bars or plane elements, by what the list lists.
void RysujWybraneListy(Wyniki& w, ui::Canvas& c) {
  const TStanList& l = w.Listy;
  const TypModeluZadania typ = w.TypModelu();
  enum class Znak { Brak, Wezly, Prety, Plaskie } znak = Znak::Brak;
  switch (l.TrwaLista) {
    case RodzajListy::Przemieszczenia:
    case RodzajListy::Reakcje:
    case RodzajListy::Grunt: znak = Znak::Wezly; break;
    // A bar force list picked by a window, in a truss, or at the bar ends
    // only lists bars; along a chain it lists the nodes it passes.
    case RodzajListy::SilyPretow:
      znak = typ < TypModeluZadania::BelkaProsta || w.Rysunek.Metoda == MetodaWyboru::Okno ||
                     l.ProfilSil.OdlegloscOdWezla == -1
                 ? Znak::Prety
                 : Znak::Wezly;
      break;
    // A bar stress list with its distance column runs along the nodes.
    case RodzajListy::NaprezeniaPretow: znak = l.ProfilNaprezen.Pole13 != 0 ? Znak::Wezly : Znak::Prety; break;
    case RodzajListy::Momenty:
    case RodzajListy::SilyTarczowe:
    case RodzajListy::NaprezeniaPlaskie:
    case RodzajListy::Odksztalcenia: znak = Znak::Plaskie; break;
    // The transverse forces summed at the nodes list nodes.
    case RodzajListy::SilyPoprzeczne:
      znak = l.OpcjeListyPoprzecznych.Pole(18) != 0 ? Znak::Wezly : Znak::Plaskie;
      break;
    // The subgrade of plates and shells is given per element, unless the
    // subsoil is layered or only the shell's bars are shown.
    case RodzajListy::Odpory: znak = OdporWWezlach(w) || PodlozeWarstwowe(w) ? Znak::Wezly : Znak::Plaskie; break;
    case RodzajListy::Nosnosci: znak = typ < TypModeluZadania::BelkaProsta ? Znak::Prety : Znak::Wezly; break;
    case RodzajListy::Brak: break;
  }
  // The points of a deflection sag's span, in plane-element models, while
  // its list is open.
  if (l.ListaStrzalki && typ > TypModeluZadania::Rama3D) znak = Znak::Wezly;
  switch (znak) {
    case Znak::Wezly: RysujWybraneWezly(w, c); break;
    case Znak::Prety: RysujNumeryWybranychPretow(w, c); break;
    case Znak::Plaskie: RysujNumeryWybranych(w, c); break;
    case Znak::Brak: break;
  }
}


// The layer to paint: the first of the chain; the reactions not under the
// displacement vectors of picked places; the reinforcement layer only
// with the task's RC design data, while no design place is being picked
// and the element sides are not shown.
WarstwaRysunku WarstwaDoRysowania(Wyniki& w) {
  WarstwaRysunku k = PierwszaWarstwa(w.Warstwa, w.Rysunek.TrybWykresu);
  if (k == WarstwaRysunku::Reakcje && w.Rysunek.Wektory)
    k = PierwszaWarstwa(w.Warstwa, w.Rysunek.TrybWykresu, WarstwaRysunku::Reakcje);
  if (k == WarstwaRysunku::Zbrojenie &&
      (w.ZelbetPlyt.DefiniowanieMiejsca || w.Rysunek.Pokaz.StronyElem || !w.Plik("ZBO", 632).Istnieje()))
    k = PierwszaWarstwa(w.Warstwa, w.Rysunek.TrybWykresu, WarstwaRysunku::Zbrojenie);
  return k;
}

// The reinforcement layer; while own bars are given for the crack check,
// the cracks they leave over it (computed first when no map is loaded).
void RysujZbrojenieIRysy(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  // The in-plane stresses typed or mapped from the EN data dialog take the
  // reinforcement's place (they are drawn over every layer).
  if (!w.ZelbetPlyt.ZadawanieNaprezen && !w.ZelbetPlyt.MapaNaprezenWidoczna) RysujZbrojenie(w, c, szerokosc, wysokosc);
  TMapaRys& r = w.ZelbetPlyt.MapaRys;
  if (!r.EdycjaWkladek) return;
  if (r.KierunkiRys.empty()) {
    if (w.TypModelu() == TypModeluZadania::Tarcza) RysyTarczy(w);
    if (w.TypModelu() == TypModeluZadania::Plyta) RysyPlyty(w);
    if (w.TypModelu() == TypModeluZadania::Powloka) RysyPowloki(w);
  }
  RysujRysy(w, c, szerokosc, wysokosc);
}

// The nodes and bars of the steel connection being picked.
void RysujWyborPolaczenia(Wyniki& w, ui::Canvas& c) {
  const TStanPolaczen& s = w.Polaczenia;
  if (s.WyborTrwa && (!s.PunktyWyboru.empty() || !s.PretyPolaczenia.empty())) RysujPolaczenie(w, c);
}

// The read-outs of every layer whose read-out item is checked, with its
// layer or over any with "Różne odczyty", and the items of a running list.
void RysujOdczytyWarstw(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanRysunku& r = w.Rysunek;
  const bool rozne = r.Pokaz.RozneOdczyty;
  const PrzelacznikiWarstwPretow& p = w.WarstwyPretow.Pokaz;
  if ((w.Warstwa.Ugiecia || rozne) && p.PokazOdczytyUg) RysujOdczytyUgiec(w, c, szerokosc, wysokosc);
  if ((w.Warstwa.SilyPretow || rozne) && p.PokazOdczytySW) RysujOdczytySilPretow(w, c, szerokosc, wysokosc);
  if ((w.Warstwa.NaprezeniaPretow || rozne) && p.PokazOdczytySB) RysujOdczytyNaprezenPretow(w, c, szerokosc, wysokosc);
  if ((w.Warstwa.MomentyPlyt || rozne) && w.Plaskie.Menu.PokazOdczytyMom) RysujOdczytyMomentow(w, c, szerokosc, wysokosc);
  if ((w.Warstwa.SilyTarczowe || rozne) && w.Plaskie.Menu.PokazOdczytyTar)
    RysujOdczytySilTarczowych(w, c, szerokosc, wysokosc);
  if ((w.Warstwa.SilyPoprzeczne || rozne) && w.Plaskie.Menu.PokazOdczytyT)
    RysujOdczytySilPoprzecznych(w, c, szerokosc, wysokosc);
  if ((w.Warstwa.NaprezeniaPowierzchni || rozne) && w.Plaskie.Menu.PokazOdczytySig)
    RysujOdczytyNaprezen(w, c, szerokosc, wysokosc);
  if ((w.Warstwa.Odksztalcenia || rozne) && w.Plaskie.Menu.PokazOdczytyEps)
    RysujOdczytyOdksztalcen(w, c, szerokosc, wysokosc);
  if ((w.Warstwa.Reakcje || rozne) && p.PokazOdczytyRea) {
    RysujOdczytyReakcji(w, c, szerokosc, wysokosc);
  } else if (w.TrybLiniiFundamentu) {
    // The strip footings or walls being picked show over any layer.
    std::array<double, 6> sumaMax{}, sumaMin{};
    static_cast<void>(RysujSrednieScian(w, c, szerokosc, wysokosc, sumaMax, sumaMin));
  }
  if ((w.Warstwa.Podloze || rozne) && w.Plaskie.Menu.PokazOdczytyOdp) RysujOdczytyOdporu(w, c, szerokosc, wysokosc);
  RysujWybraneListy(w, c);
  // The soil read-outs only with their own layer.
  if (w.Warstwa.NaprezeniaGruntu && w.Grunt.PokazOdczyty) RysujOdczytyGruntu(w, c, szerokosc, wysokosc);
  // The design data of the picked bars, under their capacity read-outs.
  if (w.Warstwa.KlasyStali && w.Okno.OpisyStali) w.Okno.OpisyStali(c, szerokosc, wysokosc);
  if (w.Warstwa.Drewno && w.Okno.OpisyDrewna) w.Okno.OpisyDrewna(c, szerokosc, wysokosc);
  if (w.Warstwa.KlasyStali && w.Stal.Menu.PokazOdczytSt) RysujOdczytyNosnosci(w, c, szerokosc, wysokosc);
  if (w.Warstwa.Drewno && !w.Warstwa.KlasyStali && w.Drewno.Pokaz.PokazOdczytyNo)
    RysujOdczytyNosnosci(w, c, szerokosc, wysokosc);
  if (w.Warstwa.Wyboczenie) RysujWynikiWyboczenia(w, c, szerokosc, wysokosc);
  if (w.Warstwa.Drewno && w.Drewno.Pokaz.StareMiejsca) RysujStareMiejsca(w, c);
  // The labels of the overloaded zones and of the cracks.
  if ((w.Warstwa.Zbrojenie || rozne) && w.ZelbetPlyt.Menu.PokazZbrojStref) RysujOdczytyZbrojeniaWym(w, c, szerokosc, wysokosc);
  if ((w.Warstwa.Rysy || rozne) && w.ZelbetPlyt.MapaRys.Menu.PokazOdczytyRys) RysujOdczytyRys(w, c, szerokosc, wysokosc);
  // The strips of the beam forces while their mode is on, last of the
  // read-outs: on the screen, and in a picture file or a list's picture
  // only with "Rysunek modelu" of its caption; an axisymmetric model has
  // none.
  const bool pasmo = r.Cel == CelRysunku::Ekran ||
                     (r.Cel == CelRysunku::Eksport && w.WarstwyPretow.Wybor.Tryby.ModelPasma);
  if (w.Warstwa.SilyWPasmie && r.PasmaPokazane && pasmo && w.TypModelu() != TypModeluZadania::OsiowaSymetria)
    RysujPasmo(w, c, szerokosc, wysokosc);
}

void RysujZakresWartosci(Wyniki& w, ui::Canvas& c) {
  TStanRysunku& r = w.Rysunek;
  if (r.ZakresPokazany[0] < -1e10 || r.ZakresPokazany[1] > 1e10) r.ZakresWlaczony = false;
  if (!r.ZakresWlaczony) return;
  const ui::Color n = Kolor(w, KolorNiebieski);
  UstawPioro(w, c, 1, n, ui::psSolid, 8, n, 0, Kolor(w, KolorTla), ui::bsSolid);
  UstawCzcionkeWydruku(w, c);
  std::string t = "Wartości od: " + FormatujWartosc(w.Liczby, 0, 4, 4, r.ZakresPokazany[1]) +
                  " do: " + FormatujWartosc(w.Liczby, 0, 4, 4, r.ZakresPokazany[0]);
  if (r.ZakresPominiety) t += " (pominięte)";
  c.TextOut(r.LewyMargines + 3, r.GornyMargines + 3 + 2 * c.TextHeight("1"), t);
}

// Marks and read-outs over a result (step 7 of the painter's order).
void RysujZnaczniki(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  const bool ikonyPretow = !r.IkonyPretow.empty(), ikonyPlaskich = !r.IkonyPlaskich.empty();
  // The place of an influence line stays marked while its diagram is open.
  const bool liniaWplywu = w.LinieWykresu.RodzajLiniiWplywu > 0;
  if (liniaWplywu) RysujZnacznikWezla(w, c);
  if (r.ModelSam && !r.Wektory && r.MiejscaOdczytu.empty() && !ikonyPretow && !ikonyPlaskich && !r.PasmaPokazane &&
      r.MiejscaWymiarowania.empty())
    return;
  if (r.TrybWykresu && !liniaWplywu) RysujZnacznikWezla(w, c);
  if (!r.MiejscaWymiarowania.empty()) RysujNumeryMiejsc(w, c, szerokosc, wysokosc);
  if (w.WarstwyPretow.LancuchPokazany) RysujWybranePrety(w, c);
  // The outlines of the bars' sections in member design.
  if (w.Stal.ZarysPrzekroju && (w.Warstwa.KlasyStali || w.Warstwa.Drewno || w.Warstwa.Wyboczenie))
    RysujPrzekrojePretow(w, c,
                         w.Warstwa.Wyboczenie  ? w.Wyboczenie.ZbiorWyboru
                         : w.Warstwa.KlasyStali ? w.Stal.ZbiorWyboru
                                                : w.Drewno.Element.Prety,
                         w.Stal.SkalaZarysu);
  const PrzelacznikiWarstwPretow& stany = w.WarstwyPretow.Pokaz;
  if (stany.WylaczoneCiegna) RysujWylaczoneCiegna(w, c, szerokosc, wysokosc);
  if (stany.NieczynnePodpory || stany.PodporyNieliniowe || stany.PodporyzTarciem)
    RysujStanPodpor(w, c, szerokosc, wysokosc);
  if (stany.NieczynnePodloze || stany.PodlozeNieliniowe || stany.PodlozezTarciem)
    RysujStanPodloza(w, c, szerokosc, wysokosc);
  // The caption of the deformed view (not of the maps and isolines).
  if (w.Warstwa.Ugiecia && stany.WidokUgiec) OpisWidokuUgiec(w, c);
  // The title lines of the bar results, the reactions and the subgrade,
  // over the supports and the states above.
  const TWarstwaWynikow& L = w.Warstwa;
  if (L.SilyPretow || L.NaprezeniaPretow || L.Reakcje || L.Podloze) RysujLegendeWynikowPretow(w, c);
  if (ikonyPretow) {
    // Outside a pick the marks are the centres of "Wielkość ikon".
    if (r.Metoda == MetodaWyboru::Okno || r.Metoda == MetodaWyboru::Wielokat || r.Metoda == MetodaWyboru::Brak)
      RysujZnacznikiPretow(w, c, szerokosc, wysokosc);
    else
      RysujIkonyWezlow(w, c, szerokosc, wysokosc);
  } else if (ikonyPlaskich) {
    RysujZnacznikiElementow(w, c, szerokosc, wysokosc);
  }
  if (r.Cel == CelRysunku::Ekran && !r.KomunikatRysunku.empty())
    OpisTrybuWyboru(w, c, szerokosc, wysokosc, r.KomunikatRysunku);
  // Distances, coordinates and the local systems.
  if (w.WarstwyPretow.Pokaz.PokazOdl) RysujOdczytyOdleglosci(w, c, szerokosc, wysokosc);
  if (w.WarstwyPretow.Pokaz.PokazOdczytyWsp) RysujWspolrzedneOdczytu(w, c, szerokosc, wysokosc);
  if (r.Pokaz.UkladyWezlowe) RysujUkladyWezlowe(w, c);
  if (r.Pokaz.UkladScian) RysujUkladyScian(w, c);
  if (w.WarstwyPretow.Pokaz.UkladyBelek) RysujUkladyPretow(w, c);
  if (r.Pokaz.UkladyPlaskich || r.Pokaz.TylkoOsZ) RysujUkladyPlaskich(w, c);
  // The common system's axes, not over the cracks (their own mark shows
  // the directions there).
  if (!w.Plaskie.WspolnyUklad.empty() && !w.Warstwa.Rysy) RysujKierunkiZbrojenia(w, c);
  RysujOdczytyWarstw(w, c, szerokosc, wysokosc);
}


// What stands over the marks and read-outs of every picture, drawn or
// not: the solid of the picked RC beam, the designed beam and bar places,
// the steel summary of a bar, and
// the stresses in the plate axis
// while they are typed or shown from the EN data dialog (while the
// elements to type them for are picked, those typed so far in the
// component of the pick).
void RysujZawsze(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  if (w.ProjektMiejscaPreta.OsBelkiWybrana) RysujBryleElementu(w, c);
  // The designed places of beams (a plate's .ZBD lines) or of bars, also
  // over the model alone.
  if (w.ProjektMiejscaPreta.Pokazane && !RysujMiejscaBelekPlyty(w, c, szerokosc, wysokosc))
    RysujMiejscaPretow(w, c, szerokosc, wysokosc);
  if (w.Stal.PodsumowanieElementu) RysujWynikStaliPreta(w, c, szerokosc, wysokosc);
  const std::uint8_t skladowa = w.ZelbetPlyt.SkladowaNaprezenPowloki;
  const bool wpisane = w.Listy.TrwaZadawanieNaprezen && (skladowa == 1 || skladowa == 2) &&
                       !w.ZelbetPlyt.ListaNaprezenZadanych.empty();
  if (w.ZelbetPlyt.MapaNaprezenWidoczna || w.ZelbetPlyt.ZadawanieNaprezen || wpisane)
    RysujNaprezeniaWOsiPlyty(w, c, szerokosc, wysokosc);
}

// Whether the punching check's read-out stands on the picture.
bool OdczytPrzebiciaNaRysunku(const Wyniki& w) {
  return std::any_of(w.Rysunek.MiejscaOdczytu.begin(), w.Rysunek.MiejscaOdczytu.end(),
                     [](const TMiejsceOdczytu& m) { return m.Rodzaj == kOdczytPrzebicia; });
}

// What describes the model over every result (step after the range text):
// the bottom elements, the thickness zones, the reinforcement read-outs,
// the element markers, the axes
// symbol (not while the punching check is open: its place has its own
// axes), the overall and the user's dimensions, the reading message, the
// support points and the axes of the read-out places.
void RysujOpisyModelu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanRysunku& r = w.Rysunek;
  RysujElementyDna(w, c, szerokosc, wysokosc);
  if (r.Pokaz.PokazGrubosci) RysujGrubosci(w, c, szerokosc, wysokosc);
  // The reinforcement read-outs stand over every layer's marks and
  // read-outs, with their own layer or over any with "Różne odczyty".
  if (w.ZelbetPlyt.Menu.PokazOdczytyZelb && (w.Warstwa.Zbrojenie || r.Pokaz.RozneOdczyty))
    RysujOdczytyZbrojeniaWMiejscach(w, c, szerokosc, wysokosc);
  if (r.Pokaz.PokazMarkerEl) RysujMarkerElementu(w, c);
  if (!(w.Okno.TrybPrzebicia && w.Okno.TrybPrzebicia())) RysujUkladOsi(w, c, szerokosc, wysokosc);
  if (r.Pokaz.Gabaryty) RysujGabaryty(w, c);
  if (r.Pokaz.PokazWym) RysujWymiary(w, c);
  if (r.TrwaCzytanieZPlikow)
    PokazKomunikatNaRysunku(w, c, szerokosc, wysokosc / 2, Kolor(w, KolorZielony), "Czytanie z plików");
  if (!w.Listy.PodatnosciPodpor.empty()) RysujNumeryPunktow(w, c);
  RysujOsieMiejscOdczytu(w, c);
}

// Draws `rysuj` for the output target `cel`: the marks over the footer that
// keep their printed sizes and pens after the target is reset.
template <class F>
void DlaCelu(TStanRysunku& r, CelRysunku cel, F rysuj) {
  const CelRysunku teraz = r.Cel;
  r.Cel = cel;
  rysuj();
  r.Cel = teraz;
}

// The marks that stand over everything, the header and the footer too,
// drawn after the target is reset (`cel` is the output's): the punching
// column's largest reaction, the searched node, element and bar, the
// element markers once more, the columns of a shell's column pick, the
// pick crosshair where the mouse left it (so that the next move's XOR
// takes it off again), the section box, the hinges, the first/second
// elements button, the bar legend of the steel and timber layers, the
// supports of a foundation pick and the free edges of a shell fragment
// being chosen. The hinges and the legend keep the output's sizes; the
// crosshair and the button belong to the screen.
void RysujNaWierzchu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, CelRysunku cel) {
  TStanRysunku& r = w.Rysunek;
  const bool ekran = cel == CelRysunku::Ekran;
  if (w.Okno.PrzebicieSlupa && w.Okno.PrzebicieSlupa()) RysujMaksymalnaReakcje(w, c, szerokosc, wysokosc);
  if (r.SzukanyWezel > 0) RysujSzukanyWezel(w, c, szerokosc, wysokosc);
  if (r.SzukanyElement > 0) RysujSzukanyElement(w, c, szerokosc, wysokosc);
  if (r.SzukanyPret > 0) RysujSzukanyPret(w, c, szerokosc, wysokosc);
  if (r.Pokaz.PokazMarkerEl) RysujMarkerElementu(w, c);
  if (w.Okno.WyborSlupaPowloki && w.Okno.WyborSlupaPowloki()) RysujSilyWezlowe(w, c, szerokosc, wysokosc);
  if (ekran && r.WyborWToku && w.WarstwyPretow.Wybor.KrzyzWidoczny) RysujProstokatWyboru(w, c);
  if (w.Okno.RysujPrzekroj) w.Okno.RysujPrzekroj();
  DlaCelu(r, cel, [&] { RysujPrzeguby(w, c, szerokosc, wysokosc); });
  if (ekran) UstawPanelPorownania(w, c, szerokosc);
  DlaCelu(r, cel, [&] { RysujLegendePretow(w, c, szerokosc); });
  if (w.WyborPodpor != 0 && r.WyborWToku) RysujDaneBelekFundamentu(w, c, szerokosc, wysokosc);
  if (w.FragmentZelbetowy) RysujPolaczeniaWezlow(w, c);
}

}  // namespace

void RysujWyniki(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  const bool ekran = r.Cel == CelRysunku::Ekran;
  if (ekran) r.PudelkaEtykiet.clear();
  // The frame: on the screen it clears the picture, on paper it borders it.
  if (ekran)
    UstawPioro(w, c, 1, Kolor(w, KolorTla), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
               ui::bsSolid);
  else
    UstawPioro(w, c, 1, Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, ui::clWhite,
               ui::bsSolid);
  c.Rectangle(r.LewyMargines, r.GornyMargines, r.LewyMargines + szerokosc, r.GornyMargines + wysokosc);
  // The sketch of a designed RC member replaces the whole picture.
  if (w.ProjektMiejscaPreta.Szkic.TrybSzkicuElementu) {
    RysujPrzekrojElementuZb(w, c, szerokosc, wysokosc);
    RysujOpisElementuZb(w, c, szerokosc, wysokosc);
    // While a read-out or list awaits a section, a plaque may be chosen.
    if (w.ProjektMiejscaPreta.Szkic.WyborInnegoPrzekroju) RysujCzerwonyKwadrat(w, c, szerokosc);
    // The sketch's places are picked by a window.
    if (w.Okno.WyborOknemSzkicu) w.Okno.WyborOknemSzkicu();
    // The first/second elements button belongs to the model's picture.
    if (ekran && w.Okno.PanelPorownania) w.Okno.PanelPorownania("", 0);
    return;
  }

  // The faint outline of the whole mesh under a fragment, and always under
  // the cracks.
  if ((r.StanFragmentu != 0 && r.Pokaz.ZarysModelu) || w.Warstwa.Rysy) RysujZarysSiatki(w, c, szerokosc, wysokosc);
  // The model first when nothing else draws it, and alone while the
  // picture is dragged so that dragging stays fast.
  // With the model alone, the deformed surface of a deflection sag being
  // picked lies under it.
  if (r.TylkoModel) {
    if (w.WarstwyPretow.Wybor.Tryby.StrzalkaUgiecia) RysujWidokPowierzchni(w, c, szerokosc, wysokosc);
    RysujModel(w, c, szerokosc, wysokosc);
  } else {
    if (r.ModelSam || r.Przesuwanie) {
      if (r.Pokaz.StronyElem)
        RysujModelWypelniony(w, c, szerokosc, wysokosc);
      else
        RysujModel(w, c, szerokosc, wysokosc);
      RysujWyborPolaczenia(w, c);
    }
    if (r.Przesuwanie) return;
    RysujWarstwe(w, c, szerokosc, wysokosc, WarstwaDoRysowania(w));
    // The connection pick clears every layer, so the chain has just drawn
    // the model its nodes and bars stand on.
    if (!r.ModelSam) RysujWyborPolaczenia(w, c);
  }

  // Overlays of the whole window. The punching check's contour and
  // stresses, the elements of a rejected thickness and of wrong
  // reinforcement come first, under the axes, numbers, icons and supports,
  // so that their fills never cover a number or a support.
  if (w.Okno.KonturPrzebicia) w.Okno.KonturPrzebicia(c, szerokosc, wysokosc);
  if (w.Okno.NaprezeniaPrzebicia) w.Okno.NaprezeniaPrzebicia(c, szerokosc, wysokosc);
  if (w.Okno.SchematySilSkupionych) w.Okno.SchematySilSkupionych(c, szerokosc, wysokosc);
  if (w.Okno.ElementyGrupy) w.Okno.ElementyGrupy(c, szerokosc, wysokosc);
  if (!w.ZelbetPlyt.ElementyBledne.empty()) RysujElementyWyroznione(w, c, szerokosc, wysokosc);
  RysujZleZbrojenie(w, c, szerokosc, wysokosc);
  RysujPolaZaznaczone(w, c, szerokosc, wysokosc);
  if (w.Okno.NumerMaterialu) w.Okno.NumerMaterialu(c, szerokosc, wysokosc);
  if (r.Pokaz.PokazOsie) RysujOsieKonstrukcyjne(w, c, szerokosc, wysokosc);
  if (r.Pokaz.NumeryWezlow) RysujNumeryWezlow(w, c);
  if (r.Pokaz.NumeryBelek) RysujNumeryPretow(w, c);
  if (r.Pokaz.NumeryPlaskich) RysujNumeryElementow(w, c);
  if (r.Pokaz.IkonyWezlow || r.WyborWezla) RysujIkonyWezlow(w, c, szerokosc, wysokosc);
  RysujPodpory(w, c, szerokosc, wysokosc);

  RysujZnaczniki(w, c, szerokosc, wysokosc);
  RysujZawsze(w, c, szerokosc, wysokosc);
  // The stored steel connections.
  if (w.Polaczenia.WyborTrwa || !w.Polaczenia.MiejscaPolaczenZPliku.empty()) RysujPolaczenia(w, c);
  // The CAD underlay of a plan view.
  if (r.Pokaz.PodkladCAD && !r.LinieCADEkranu.empty() && w.NaglowekZadania.RzutPlaski == 3)
    RysujPodkladCad(w, c, szerokosc, wysokosc);
  if (r.Pokaz.BelkiWPlycie) RysujElementyOznaczone(w, c);
  // The bars and elements ticked in a fragment's check list, over the
  // result.
  if (!r.ZaznaczoneNaLiscie.empty()) RysujLamaneElementow(w, c);
  RysujZakresWartosci(w, c);
  RysujOpisyModelu(w, c, szerokosc, wysokosc);
  // The courses window's box on paper or in a picture file.
  if (!ekran) RysujPrzebiegiWydruku(w, c, szerokosc, wysokosc);
  RysujNaglowki(w, c, szerokosc, wysokosc);
  // On paper the variant, the scale and the footer; while the punching
  // check is open only with its read-out or for the clipboard.
  if (!ekran && (!w.Okno.TrybPrzebicia || !w.Okno.TrybPrzebicia() || OdczytPrzebiciaNaRysunku(w) ||
                 (r.Podpis.DoPlikuLubSchowka && r.Podpis.DoSchowka)))
    RysujStopke(w, c, szerokosc, wysokosc);
  // A later screen paint never inherits the state of a print; the cursor
  // follows the pick.
  const CelRysunku cel = r.Cel;
  r.Cel = CelRysunku::Ekran;
  if (w.Okno.KursorRysunku) w.Okno.KursorRysunku();
  RysujNaWierzchu(w, c, szerokosc, wysokosc, cel);
}

void RysujWarstwe(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, WarstwaRysunku warstwa) {
  // Each layer's painter takes its case here. Until a layer has its own
  // painter, the picture of the layer is the model it belongs to.
  switch (warstwa) {
    case WarstwaRysunku::SilyPretow:
      if (!w.Rysunek.ModelSam) RysujWarstweSilPretow(w, c, szerokosc, wysokosc);
      break;
    case WarstwaRysunku::Ugiecia:
      RysujUgiecia(w, c, szerokosc, wysokosc);
      break;
    case WarstwaRysunku::NaprezeniaPretow:
      if (!w.Rysunek.ModelSam) RysujWarstweNaprezenPretow(w, c, szerokosc, wysokosc);
      break;
    case WarstwaRysunku::Reakcje:
      if (!w.Rysunek.ModelSam) RysujReakcje(w, c, szerokosc, wysokosc);
      break;
    case WarstwaRysunku::MomentyPlyt:
    case WarstwaRysunku::SilyTarczowe:
    case WarstwaRysunku::SilyPoprzeczne:
    case WarstwaRysunku::NaprezeniaPowierzchni:
      if (!w.Rysunek.ModelSam) RysujWarstwePowierzchni(w, c, szerokosc, wysokosc, warstwa);
      break;
    case WarstwaRysunku::Zbrojenie:
      if (!w.Rysunek.ModelSam) RysujZbrojenieIRysy(w, c, szerokosc, wysokosc);
      break;
    case WarstwaRysunku::Podloze:
      if (!w.Rysunek.ModelSam) RysujWarstweOdporu(w, c, szerokosc, wysokosc);
      break;
    case WarstwaRysunku::KlasyStali:
      if (!w.Rysunek.ModelSam) RysujWarstweStali(w, c, szerokosc, wysokosc);
      break;
    case WarstwaRysunku::Drewno:
      if (!w.Rysunek.ModelSam) RysujWarstweDrewna(w, c, szerokosc, wysokosc);
      break;
    case WarstwaRysunku::StalPowlok:
      if (!w.Rysunek.ModelSam && w.Stal.TrybStalPow) {
        RysujStalPowlok(w, c, szerokosc, wysokosc);
      } else if (!w.Rysunek.ModelSam && !w.Rysunek.TylkoModel) {
        RysujModel(w, c, szerokosc, wysokosc);
      }
      break;
    case WarstwaRysunku::Odksztalcenia:
      // The strains in the presentation ticked in their menu: principal
      // values, maps, isolines, ordinate views, numbers or courses.
      if (!w.Rysunek.ModelSam) RysujOdksztalcenia(w, c, szerokosc, wysokosc);
      break;
    case WarstwaRysunku::Rysy:
      if (!w.Rysunek.ModelSam) RysujZarysowanie(w, c, szerokosc, wysokosc);
      break;
    case WarstwaRysunku::Sztywnosc:
      if (!w.Rysunek.ModelSam && w.ZelbetPlyt.MapaRys.TrybPasma) {
        RysujZmianeSztywnosci(w, c, szerokosc, wysokosc);
        break;
      }
      if (!w.Rysunek.ModelSam && !w.Rysunek.TylkoModel) RysujModel(w, c, szerokosc, wysokosc);
      break;
    case WarstwaRysunku::ZalozeniaGruntu:
      if (!w.Rysunek.ModelSam) RysujGrunt(w, c, szerokosc, wysokosc);
      break;
    case WarstwaRysunku::NaprezeniaGruntu:
      if (!w.Rysunek.ModelSam) RysujNaprezeniaGruntu(w, c, szerokosc, wysokosc);
      break;
    case WarstwaRysunku::Brak:
    case WarstwaRysunku::SilyWPasmie:
      if (!w.Rysunek.ModelSam && !w.Rysunek.TylkoModel) RysujModel(w, c, szerokosc, wysokosc);
      break;
    case WarstwaRysunku::OdksztalceniaGrubosci:
      if (!w.Rysunek.ModelSam && !w.Rysunek.TylkoModel) RysujModel(w, c, szerokosc, wysokosc);
      RysujOdksztalceniaGrubosci(w, c, szerokosc, wysokosc);
      break;
  }
}

}  // namespace qd6::wyniki
