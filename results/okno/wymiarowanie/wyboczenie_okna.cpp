// The critical-force read-out of the results window ("Wyboczenie"): the
// pick of a member, its buckling analysis, the mode shape drawn and the mode
// dialog; and the analysis installed into the steel and timber member
// design, whose buckling-length coefficients it proposes.
#include <algorithm>

#include "komunikaty/komunikat_sufler.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/listy/lista_nosnosci.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/wymiarowanie/stal_drewno_okna.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/wydruk.h"
#include "results/wyboczenie/dialogi_wyboczenia.h"
#include "results/wyboczenie/wyboczenie.h"

namespace qd6::wyniki {

namespace {

// The member's last node: the far end of its chain from the first node.
std::int32_t KoniecLancucha(const Wyniki& w, const std::vector<std::int32_t>& prety, std::int32_t poczatek) {
  std::int32_t wezel = poczatek;
  for (std::int32_t n : prety) {
    const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(n - 1)];
    wezel = p.Wezel1 == wezel ? p.Wezel2 : p.Wezel1;
  }
  return wezel;
}

// The analysis for a designed member: the coefficients of both planes as
// the member's buckling data. A plane the analysis gave no coefficient for
// (not found, or bars of different sections) keeps 1.0, marked as assumed.
bool WyboczenieElementu(Wyniki& w, const std::vector<std::int32_t>& prety, std::int32_t poczatek,
                        std::int32_t koniec, TDaneWyboczenia& d) {
  TStanWyboczenia& s = w.Wyboczenie;
  if (prety.empty()) return true;
  s.ZbiorWyboru = prety;
  s.PierwszyWezelPreta = poczatek != 0 ? poczatek : PoczatekLancuchaPretow(w, prety);
  s.OstatniWezelPreta = koniec != 0 ? koniec : KoniecLancucha(w, prety, s.PierwszyWezelPreta);
  TWynikWyboczenia r;
  if (!WyznaczWyboczeniePreta(w, r)) return false;
  s.WynikWyboczenia = r;
  auto plaszczyzna = [](double mu, bool nie, double& Mi, bool& zalozony) {
    zalozony = nie || !(mu > 0);
    Mi = zalozony ? 1.0 : mu;
  };
  plaszczyzna(r.MuY, s.NieWyznaczonoY, d.Mi1, d.Zalozony1);
  plaszczyzna(r.MuZ, s.NieWyznaczonoZ, d.Mi2, d.Zalozony2);
  return true;
}

}  // namespace

void WymiarowanieOkna::PolaczWyboczenie() {
  Wyniki& w = w_;
  Okno.SpeedButtonEuler.OnClick = [this](ui::Component*) {
    Okno.PunktMenu = Okno.Mysz();
    RozpocznijWyboczenie();
  };
  TStanWyboczenia& s = w.Wyboczenie;
  s.Okno.RozmiarRysunku = [this] { return std::array<int, 2>{Okno.PaintBoxSzkic.Width(), Okno.PaintBoxSzkic.Height()}; };
  s.Okno.ZaznaczWezel = [this](int x, int y, bool zaznacz) {
    Wyniki& w = w_;
    ui::Canvas& c = Okno.PaintBoxSzkic.Canvas();
    c.Brush.Style = ui::bsClear;
    c.Pen.Mode = ui::pmCopy;
    if (zaznacz) {
      c.Pen.Width = 3;
      c.Pen.Color = Kolor(w, KolorCzerwony);
      c.Rectangle(x - 4, y - 4, x + 5, y + 5);
    } else {
      c.Pen.Width = 2;
      c.Pen.Color = Kolor(w, KolorTla);
      c.Rectangle(x - 3, y - 3, x + 4, y + 4);
      c.Pen.Width = 1;
      c.Pen.Color = Kolor(w, KolorNiebieski);
      c.Rectangle(x - 1, y - 1, x + 2, y + 2);
    }
    c.Pen.Width = 1;
    c.Brush.Style = ui::bsSolid;
  };
  // The steel design takes the flexible base from its data; the footing
  // question is still asked where a base is fixed.
  w.Stal.Okno.WyznaczWyboczeniePreta = [&w](TDaneWyboczenia& d, bool stopaPodatna) {
    w.Wyboczenie.StopaNormowa = stopaPodatna;
    w.Wyboczenie.PytajOStope = true;
    return WyboczenieElementu(w, w.Stal.ZbiorWyboru, w.Stal.WezelPoczatkowy, w.Stal.WezelKoncowy, d);
  };
  w.Drewno.Okno.WyznaczWyboczenie = [&w](TDaneWyboczenia& d) {
    const TElementDrewniany& e = w.Drewno.Element;
    return WyboczenieElementu(w, e.Prety, e.WezelPoczatkowy, e.WezelKoncowy, d);
  };
}

void WymiarowanieOkna::RozpocznijWyboczenie() {
  Wyniki& w = w_;
  TStanWyboczenia& s = w.Wyboczenie;
  Okno.PanelWymiar.SetVisible(false);
  Okno.PanelSklad.SetVisible(false);
  s.ZbiorWyboru.clear();
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Siły krytyczne");
  Okno.ZamknijWynikiWidoku();
  Okno.LabelNrWar.SetVisible(false);
  Okno.UpDownNrWar.SetVisible(false);
  if (!s.TrybWyboczenia) s.WariantPrzedTrybem = w.BiezacyWariant;
  s.TrybWyboczenia = true;
  w.Warstwa.Wyboczenie = true;
  // The read-out shows a variant, never the envelope.
  if (w.BiezacyWariant == 0) w.BiezacyWariant = 1;
  Okno.OdswiezWariant();
  Okno.KolorujPrzyciskiWynikow();
  Okno.SpeedButtonEuler.GetFont().Color = ui::clPurple;
  s.PytajOStope = true;
  ZacznijWyborWyboczenia();
}

void WymiarowanieOkna::ZacznijWyborWyboczenia() {
  Okno.ZacznijWyborWymiarowania(WyborWymiarowania::SilaKrytyczna, "Siła krytyczna - wybierz miejsca");
  WyborListyNosnosci();
  Okno.SpeedButtonRys.SetEnabled(true);
}

void WymiarowanieOkna::PokazWyboczenie(const std::vector<std::int32_t>& prety, std::int32_t poczatek) {
  Wyniki& w = w_;
  TStanWyboczenia& s = w.Wyboczenie;
  // "Zakończ" with nothing picked ends the read-out.
  if (prety.empty()) {
    ZakonczWyboczenie();
    return;
  }
  s.PostacWyboczenia.clear();
  s.ZbiorWyboru = prety;
  s.PierwszyWezelPreta = poczatek;
  s.OstatniWezelPreta = KoniecLancucha(w, prety, poczatek);
  TWynikWyboczenia r;
  // Bars that are not one straight member: after the message the pick goes on.
  if (!WyznaczWyboczeniePreta(w, r)) {
    s.ZbiorWyboru.clear();
    ZacznijWyborWyboczenia();
    return;
  }
  s.WynikWyboczenia = r;
  // The plane with the smaller critical force, a zero counting as not found.
  if (r.NcrY > 0 && r.NcrZ == 0)
    s.PlaszczyznaPostaci = 1;
  else if (r.NcrY == 0 && r.NcrZ > 0)
    s.PlaszczyznaPostaci = 2;
  else
    s.PlaszczyznaPostaci = r.NcrY < r.NcrZ ? 1 : 2;
  Okno.PaintBoxSzkicPaint();
  const TypModeluZadania t = w.TypModelu();
  if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska)
    Komunikat(w_, "INFORMACJA", "Na końcach przyjęto", "przegubowe podparcie w kier.Y", "OK");
  Okno.SpeedButtonZakoncz.SetEnabled(false);
  TFormWyboczenie d(w);
  d.Odrysuj = [this] { Okno.PaintBoxSzkicPaint(); };
  d.Rysuj = [&w] { DrukujRysunek(w); };
  d.Pionowa = [this](int os) { Okno.MenuWidoku->PionowaClick(os); };
  PrzygotujDialog(w_, d);
  const int wynik = PokazDialogWMiejscu(w_, d);
  Okno.SpeedButtonZakoncz.SetEnabled(true);
  if (wynik == ui::mrOk)
    ZacznijWyborWyboczenia();
  else
    ZakonczWyboczenie();
}

void WymiarowanieOkna::ZakonczWyboczenie() {
  Wyniki& w = w_;
  TStanWyboczenia& s = w.Wyboczenie;
  s.TrybWyboczenia = false;
  w.Warstwa.Wyboczenie = false;
  s.PostacWyboczenia.clear();
  s.ZbiorWyboru.clear();
  w.Rysunek.IkonyPretow.clear();
  w.Rysunek.IkonyWezlow.clear();
  w.Rysunek.KomunikatRysunku.clear();
  w.Rysunek.Metoda = MetodaWyboru::Brak;
  Okno.MenuWym.Wybor = WyborWymiarowania::Brak;
  Okno.PokazMenuWyboru(false);
  Okno.KolorujPrzyciskiWynikow();
  Okno.UstawDostepPrzyciskow(true);
  w.BiezacyWariant = s.WariantPrzedTrybem;
  Okno.OdswiezWariant();
}

}  // namespace qd6::wyniki
