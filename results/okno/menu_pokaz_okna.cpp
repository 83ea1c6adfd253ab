// The show menu ("Pokaż") as it pops up. It is rebuilt at every press of
// the button: each item is offered by what the task holds (its files, bars,
// plane elements, supports, hinges, node systems), the results shown
// (static or dynamic, the soil layer, the deformed model), the view (a
// projection, the picture area) and the menu's range (the full menu with
// "M" down). Items the rule leaves out keep the state they had. Its
// display switches are linked to the picture's state here too.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "common/rodzaj_obliczen.h"
#include "komunikaty/komunikat_sufler.h"
#include "komunikaty/okno_suflera.h"
#include "results/czytanie_zadania.h"
#include "results/okno/menu_pokazu_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/wydruk_porady.h"
#include "results/widok.h"
#include "results/okno/grunt/fundamenty_okna.h"
#include "results/rysunki/warstwy_pretow.h"

namespace qd6::wyniki {

namespace {

// Some support of the task is of a type with a column or wall outline
// (kinds 3 and 4).
bool SaSlupyPodpor(const Wyniki& w) {
  std::vector<TPodpora> pod;
  std::vector<TTypPodpory> typy;
  if (w.Plik("POD", sizeof(TPodpora)).CzytajWszystkie(pod) != StanPliku::Ok || pod.empty()) return false;
  if (w.Plik("TYP", sizeof(TTypPodpory)).CzytajWszystkie(typy) != StanPliku::Ok) return false;
  return std::any_of(typy.begin(), typy.end(), [](const TTypPodpory& t) { return t.Rodzaj == TRodzajPodpory::Slup || t.Rodzaj == TRodzajPodpory::Sciana; });
}

// The shown plane elements span more than one thickness group.
bool KilkaGrubosci(const Wyniki& w) {
  std::set<std::uint8_t> grupy;
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(w.ElementyPlaskie.size()); ++i)
    if (ElementPlaskiWidoczny(w, i)) grupy.insert(w.ElementyPlaskie[static_cast<std::size_t>(i - 1)].Grubosc);
  return grupy.size() > 1;
}

}  // namespace

MenuPokazuOkna::MenuPokazuOkna(Wyniki& w, TFormWyniki& okno) : w_(w), Okno(okno), Forma(okno) {}

void MenuPokazuOkna::PrzygotujMenuPokaz() {
  Wyniki& w = w_;
  const TNaglowekZadania& h = w.NaglowekZadania;
  const TypModeluZadania t = w.TypModelu();
  const bool pelne = Okno.SpeedButtonMenu.Down(), grunt = w.SiatkaGruntu;
  const bool statyka = w.Menu.Statyka, dynamika = !statyka;
  const bool prety = !w.ElementyPretowe.empty(), plaskie = w.LiczbaPlaskich() > 0;
  const bool rzut = h.RzutPlaski != 0;
  const bool podpory = w.Plik("POD", sizeof(TPodpora)).Istnieje() && h.LiczbaPodpor > 0;
  const auto& M = w.Rysunek.MiejscaOdczytu;
  const auto jestOdczyt = [&M](RodzajMiejsca rodzaj) {
    return std::any_of(M.begin(), M.end(), [rodzaj](const TMiejsceOdczytu& m) { return m.Rodzaj == rodzaj; });
  };

  // Results and the task's files.
  const bool obie = w.Plik("PRS", 1).Istnieje() && w.Plik("PRD", 1).Istnieje();
  Okno.Statyka.SetVisible(obie);
  Okno.Dynamika.SetVisible(obie);
  Okno.MasySkupione.SetVisible(w.Plik("MAS", 1).Istnieje() && dynamika);
  Okno.PodkladCAD.SetVisible(w.Plik("CAD", 1).Istnieje() && h.RzutPlaski == 3 && statyka);
  Okno.PokazOpisPodpor.SetVisible(RodzajObliczen(h) == RodzajObliczenZadania::ObciazeniaWyjatkowe);
  // The read-outs kept over other layers are offered once there are some.
  Okno.RozneOdczyty.SetVisible(!M.empty());
  Okno.PokazKalkulator.SetVisible(pelne && statyka);
  Okno.UstawPozycjePamietaj();
  Okno.Fundamenty->UstawPozycjeFundamentu();

  // The picture's own settings.
  Okno.RoznePokaz.SetVisible(pelne);
  const std::int8_t miejsca = h.MiejscaDziesietne;
  Okno.FormatPokaz.SetVisible(pelne);
  Okno.FormatPokaz.SetCaption(miejsca < 0 ? "[F] Format (+)" : "[F] Format (" + std::to_string(miejsca) + ")");
  Okno.OdchylkaPokaz.SetCaption("[D] Odchyłka (" + FormatujWartosc(w.Liczby, 0, 4, 3, h.Odchylka) + " m)");
  const double pole = h.StopienWypelnienia > 0 ? h.StopienWypelnienia : 0.85;
  Okno.Gabaryty.SetVisible(rzut && pole < 0.9);

  // Description languages; the descriptions are edited in any but Polish.
  UstawPozycjeOpisow();
  Okno.DodajOpis.SetVisible(h.JezykOpisow != 0);

  // Read-outs of the model: coordinates, distances, markers, thicknesses.
  UstawPozycjeWspolrzednych();
  Okno.Odleglosci.SetVisible(pelne);
  Okno.PokazOdl.SetVisible(Okno.Odleglosci.Visible() && jestOdczyt(kOdczytOdleglosci));
  Okno.PokazOdl.SetChecked(w.WarstwyPretow.Pokaz.PokazOdl);
  UstawPozycjeMarkerow();
  UstawPozycjeSzukania();

  // Dimension lines: drawn in a projection of the undeformed model.
  UstawPozycjeWymiarow();
  const bool wymiary = !w.Rysunek.WymiaryRysunku.empty();
  Okno.Wymiary.SetVisible(pelne && rzut && !w.Warstwa.ModelUgiety);
  for (ui::MenuItem* m : {&Okno.PokazWym, &Okno.UsunWym, &Okno.UsunAllWym}) m->SetVisible(wymiary);

  // Numbering, outlines and local systems.
  Okno.NumeryWezlow.SetVisible(!grunt);
  Okno.NumeryBelek.SetVisible(prety && !grunt);
  Okno.NumeryPlaskich.SetVisible(plaskie && !grunt);
  Okno.NumeryPlaskich.SetCaption(w.Rysunek.StareNazwy          ? "Elementów"
                            : t == TypModeluZadania::Tarcza ? "Tarcz"
                            : t == TypModeluZadania::Plyta  ? "Płyt"
                            : t == TypModeluZadania::Powloka ? "Powłok"
                                                             : "Elementów");
  Okno.PokazBrzegi.SetVisible(plaskie);
  Okno.PokazGrubosci.SetVisible(pelne && KilkaGrubosci(w));
  Okno.StronyElem.SetVisible(t == TypModeluZadania::Powloka && plaskie);
  const bool ramy = (t >= TypModeluZadania::BelkaProsta && t <= TypModeluZadania::Rama3D) || t == TypModeluZadania::Powloka;
  Okno.UkladyBelek.SetVisible(pelne && ramy && h.LiczbaPretow >= 1 && !grunt);
  Okno.UkladyPlaskich.SetVisible(pelne && t == TypModeluZadania::Powloka && plaskie && !grunt);
  Okno.TylkoOsZ.SetVisible(Okno.UkladyPlaskich.Visible());
  Okno.WybranePlaskie.SetVisible(pelne && h.LiczbaPlaskich > 0);
  Okno.UkladyWezlowe.SetVisible(pelne && !w.UkladyWezlow.empty() && !grunt);
  Okno.UkladScian.SetVisible(pelne && !grunt && SaPodporyWScianach(w));

  // Supports, hinges and node icons.
  Okno.PokazIkonyPodpor.SetVisible(podpory || w.Plik("PTX", 1).Istnieje());
  Okno.PokazSlupy.SetVisible(pelne && podpory && !grunt && SaSlupyPodpor(w));
  Okno.PrzegubyPokaz.SetVisible(pelne && !grunt && SaPrzegubyModelu(w));
  Okno.IkonyWezlow.SetVisible(pelne);
}

// Display switches: the mark and the state's switch together, then the
// picture.
void TFormWyniki::PodlaczPrzelacznikiPokazu(Wyniki& w) {
  TStanRysunku& r = w.Rysunek;
  const std::pair<ui::MenuItem*, bool*> przelaczniki[] = {
      {&NumeryWezlow, &r.Pokaz.NumeryWezlow},     {&NumeryBelek, &r.Pokaz.NumeryBelek},
      {&NumeryPlaskich, &r.Pokaz.NumeryPlaskich}, {&IkonyWezlow, &r.Pokaz.IkonyWezlow},
      {&PokazIkonyPodpor, &r.Pokaz.PokazIkonyPodpor}, {&PokazSlupy, &r.Pokaz.PokazSlupy},
      {&PokazOpisPodpor, &r.Pokaz.PokazOpisPodpor},   {&PokazBrzegi, &r.Pokaz.PokazBrzegi},
      {&Gabaryty, &r.Pokaz.Gabaryty},             {&UkladyWezlowe, &r.Pokaz.UkladyWezlowe},
      {&UkladScian, &r.Pokaz.UkladScian},
      {&MenuUgiec->SiatkaModelu, &r.Pokaz.SiatkaModelu},     {&PrzegubyPokaz, &r.Pokaz.PrzegubyPokaz},
      {&RozneOdczyty, &r.Pokaz.RozneOdczyty},     {&PodkladCAD, &r.Pokaz.PodkladCAD},
      {&PokazOdl, &w.WarstwyPretow.Pokaz.PokazOdl}};
  // The prompter's entry of each switch that has one.
  const std::pair<ui::MenuItem*, const char*> hasla[] = {
      {&NumeryWezlow, "Pokaż/Numery węzłów"},  {&NumeryBelek, "Pokaż/Numery elementów"},
      {&NumeryPlaskich, "Pokaż/Numery elementów"}, {&PokazIkonyPodpor, "Pokaż/Ikony podpór"},
      {&UkladyWezlowe, "Pokaż/Układy węzłowe"}, {&Gabaryty, "Pokaż/Wymiary"},
      {&PokazSlupy, "Pokaż/Zarys słupów"},     {&MenuUgiec->SiatkaModelu, "Pokaż/Zarys modelu"},
      {&PokazBrzegi, "Pokaż/Brzegi"}};
  for (const auto& [pozycja, przelacznik] : przelaczniki) {
    std::string haslo;
    for (const auto& [p, h] : hasla)
      if (p == pozycja) haslo = h;
    pozycja->OnClick = [this, &w, pozycja = pozycja, przelacznik = przelacznik, haslo](ui::Component*) {
      // The node icons belong to a running pick of the nodes of a plane,
      // cylinder or cone fragment.
      if (pozycja == &IkonyWezlow && Fragmenty && Fragmenty->WyborPunktowTrwa()) return;
      if (!haslo.empty() && w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, haslo);
      Przelacz(*pozycja, *przelacznik);
      // The underlay's screen lines come with the view: placed again when
      // they have not been computed yet.
      if (pozycja == &PodkladCAD && w.Rysunek.Pokaz.PodkladCAD && w.Rysunek.LinieCADEkranu.empty()) OdswiezWidok(w);
      // The edges switched off are freed: switched on again they are found
      // anew for the fragment then shown.
      if (pozycja == &PokazBrzegi && !w.Rysunek.Pokaz.PokazBrzegi) w.KrawedzieSwobodne.clear();
      // The support icons, the hinges and the hidden extents are kept in
      // the task header at once.
      if (pozycja == &PokazIkonyPodpor || pozycja == &PrzegubyPokaz || pozycja == &Gabaryty) {
        w.NaglowekZadania.Bajt411 = PokazIkonyPodpor.Checked();
        w.NaglowekZadania.PokazPrzeguby = PrzegubyPokaz.Checked();
        w.NaglowekZadania.BezGabarytow = !Gabaryty.Checked();
        ZapiszNaglowekZadania(w);
      }
      PaintBoxSzkicPaint();
    };
  }
  MiejscaMaxPok.SetChecked(w.WarstwyPretow.Pokaz.MiejscaMaxPok);
  MiejscaMaxPok.OnClick = [this](ui::Component*) { MiejscaMaxPokClick(); };
  // The shaded model is the picture's base: on, the layer gives way to it.
  StronyElem.OnClick = [this, &r](ui::Component*) {
    Przelacz(StronyElem, r.Pokaz.StronyElem);
    r.ModelSam = r.Pokaz.StronyElem;
    PaintBoxSzkicPaint();
  };
  MenuUgiec->BrzegiUgiec.OnClick = [this](ui::Component*) {
    PokazBrzegi.Click();
    MenuUgiec->BrzegiUgiec.SetChecked(PokazBrzegi.Checked());
  };
  // The wire frame is drawn over the model's outline: both take its mark.
  ZarysDruciany.OnClick = [this, &w, &r](ui::Component*) {
    Przelacz(ZarysDruciany, w.WarstwyPretow.Pokaz.ZarysDruciany);
    MenuUgiec->SiatkaModelu.SetChecked(ZarysDruciany.Checked());
    r.Pokaz.SiatkaModelu = ZarysDruciany.Checked();
    PaintBoxSzkicPaint();
  };
  PokazSuflera.OnClick = [this](ui::Component*) {
    PokazSuflera.SetChecked(!PokazSuflera.Checked());
    w_.Sufler.PokazSuflera = PokazSuflera.Checked();
    SpeedButtonHelp.SetDown(PokazSuflera.Checked());
    // Every option is offered again by the automatic prompter (or none).
    WypelnijFlagiPorad(w_.Sufler, PokazSuflera.Checked());
  };
  PoradyiOpisy.OnClick = [this](ui::Component*) {
    StanSuflera& s = w_.Sufler;
    TFormSufler d(
        s,
        [&s](int tryb, const std::string& haslo) {
          if (tryb != 1 || s.PokazSuflera) PokazOpisHasla(s, static_cast<std::uint8_t>(tryb), haslo);
        },
        s.ButtonZamknijKeyPress);
    d.SetLeft(s.PolozenieDialogu.X);
    d.SetTop(s.PolozenieDialogu.Y);
    // The result buttons rest while the window is open; a pick that was
    // running goes on after it.
    UstawDostepPrzyciskow(false);
    d.ShowModal();
    s.PolozenieDialogu = {d.Left(), d.Top()};
    if (!w_.Rysunek.WyborWToku) UstawDostepPrzyciskow(true);
  };
}

}  // namespace qd6::wyniki
