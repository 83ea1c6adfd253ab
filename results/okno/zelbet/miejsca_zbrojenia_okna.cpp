// The design places of RC bars in the results window: the entry menu of
// the bar design, the deletion menu of "K", and the deletions of the
// design data kept in the task (.ZBB, .ZBD, .ZBE and the other RC files).
#include <algorithm>

#include "common/miejsca_zbrojenia.h"
#include "common/rekordy_podpor.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/zelbet/miejsca_zelbetu_okna.h"
#include "results/projekt_miejsca.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

PlikiMiejsc MiejscaZadaniaMiejscaZbrojeniaOkna(const Wyniki& w) {
  std::string s = w.Sciezka("ZBB");
  s.resize(s.size() - 4);
  return PlikiMiejsc(s);
}

bool Plyta(const Wyniki& w) { return w.TypModelu() == TypModeluZadania::Plyta; }

}  // namespace

MiejscaZelbetuOkna::MiejscaZelbetuOkna(Wyniki& w, TFormWyniki& okno) : w_(w), Okno(okno), Forma(okno) {}

MiejscaZelbetuOkna::~MiejscaZelbetuOkna() = default;

void MiejscaZelbetuOkna::MenuZbrojeniaPretow() {
  Wyniki& w = w_;
  const PlikiMiejsc p = MiejscaZadaniaMiejscaZbrojeniaOkna(w);
  // Places of an older layout are not read: they go first.
  if (!MiejscaWObecnymFormacie(p)) UsunMiejscaZbrojenia(3, false);
  std::vector<TPretMiejsca> prety;
  if (!p.ZBE.Istnieje() || !CzytajPlik(w, p.ZBE, prety)) {
    if (Okno.MenuWym.MiejscaEN)
      NoweMiejscePreta();
    else
      PokazWymiarowanieBelek();
    return;
  }
  MenuWymiarowania& m = Okno.MenuWym;
  m.OstatnieMiejsce.SetVisible(!m.OstatniaBelka.empty() || (m.MiejscaEN && !prety.empty()));
  m.UsunZbedneDane.SetVisible(
      std::any_of(prety.begin(), prety.end(), [](const TPretMiejsca& r) { return r.Miejsce == 0 && r.Pret > 0; }));
  Okno.UstawDostepPrzyciskow(true);
  Okno.LabelNrWar.SetVisible(false);
  Okno.UpDownNrWar.SetVisible(false);
  // A designed place on the picture offers its own menu. Own bars live in
  // the .ZBD segments of beams in plates; the bars of a bar place (.ZBE)
  // hold none, so the own-reinforcement items would have nothing to keep
  // and are not offered here.
  if (w.ProjektMiejscaPreta.Miejsce > 0 && !w.ProjektMiejscaPreta.Przekroje.empty()) {
    m.UsunWlasneBelki.SetVisible(false);
    m.WlasneBelki.SetVisible(false);
    m.PopupMenuZbrPr.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
    return;
  }
  m.PopupMenuZelbPretow.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
}

void MiejscaZelbetuOkna::SpeedButtonKasujClick() {
  Wyniki& w = w_;
  const PlikiMiejsc p = MiejscaZadaniaMiejscaZbrojeniaOkna(w);
  MenuWymiarowania& m = Okno.MenuWym;
  m.TylkoBelkowe.SetVisible(false);
  m.TylkoSlupowe.SetVisible(false);
  std::vector<TZbrojenieBelki> zbb;
  if (Plyta(w) && p.ZBB.Istnieje() && CzytajPlik(w, p.ZBB, zbb))
    for (const TZbrojenieBelki& r : zbb) (MiejsceSlupa(r) ? m.TylkoSlupowe : m.TylkoBelkowe).SetVisible(true);
  m.TylkoPretowe.SetVisible(m.TylkoBelkowe.Visible() && m.TylkoSlupowe.Visible());
  // Footing places: handed off in this run, marked in the supports by an
  // earlier one, or their load file left.
  std::vector<TPodpora> podpory;
  const PlikZadania pod = w.Plik("POD", sizeof(TPodpora));
  if (pod.Istnieje()) static_cast<void>(OdczytUdany(w, pod, pod.CzytajWszystkie(podpory)));  // its message is shown
  m.MiejscaStop.SetVisible(!w.ListaMiejscStop.empty() || w.Plik("STO", 1).Istnieje() ||
                           std::any_of(podpory.begin(), podpory.end(), [](const TPodpora& p) { return p.Wezly[3] < 0; }));
  // The strip and wall places go with the menu; they alone do not open it.
  m.MiejscaLaw.SetVisible(w.Plik("SSC", 1).Istnieje());
  m.MiejscaScian.SetVisible(w.Plik("SSS", 1).Istnieje());
  if (m.TylkoBelkowe.Visible() || m.TylkoSlupowe.Visible() || m.MiejscaStop.Visible()) {
    m.PopupMenuUsunZbr.Popup(std::max(Okno.PunktMenu.X - 200, 0), Okno.PunktMenu.Y);
    return;
  }
  UsunDaneZelbetu();
}

void MiejscaZelbetuOkna::UsunDaneZelbetu() {
  Wyniki& w = w_;
  const bool zbo = w.Plik("ZBO", 632).Istnieje(), zbb = w.Plik("ZBB", sizeof(TZbrojenieBelki)).Istnieje();
  std::string drugi;
  if (zbo && zbb && Plyta(w)) drugi = "(dla płyty i dla belek)";
  if (zbo && zbb && w.TypModelu() == TypModeluZadania::Powloka) drugi = "(dla powłok i dla prętów)";
  // "Tak" is the first button.
  if (!Komunikat(w_, "PYTANIE", "Usunąć wszystkie dane o wymiarowaniu żelbetu?", drugi, "Tak", "Nie")) return;
  for (const char* r : {"ZBO", "ZBP", "HYB", "SIP", "ZBT", "ZB3", "PPO", "RYP", "RYT", "RYS", "RY3", "WZB", "ZBB",
                        "ZBD", "ZBE", "ZBR"}) {
    const PlikZadania f = w.Plik(r, 1);
    if (f.Istnieje() && !UsunPlik(w, f)) return;
  }
  ZapiszNaglowekZadania(w);
  Okno.SpeedButtonKasuj.SetVisible(false);
  Okno.PaintBoxSzkicPaint();
}

void MiejscaZelbetuOkna::UsunMiejscaZbrojenia(int rodzaj, bool pytaj) {
  Wyniki& w = w_;
  if (!pytaj) {
    Komunikat(w_, "INFORMACJA", "Stare dane do wymiarowania prętów", "Zostaną usunięte");
  } else {
    std::string pierwszy, drugi;
    if (!Plyta(w))
      drugi = "Usunąć dane wymiarowania wszystkich prętów?";
    else if (rodzaj == 1)
      pierwszy = "Usunąć dane wymiarowania belek w płycie?";
    else if (rodzaj == 2)
      pierwszy = "Usunąć dane wymiarowania słupów w płycie?";
    else
      pierwszy = "Usunąć dane wymiarowania wszystkich belek i słupów?", drugi = "(wymiarowanie prętowe)";
    if (!Komunikat(w_, "PYTANIE", pierwszy, drugi, "Tak", "Nie")) return;
  }
  const RodzajMiejscDoUsuniecia r = rodzaj == 1   ? RodzajMiejscDoUsuniecia::Belki
                                    : rodzaj == 2 ? RodzajMiejscDoUsuniecia::Slupy
                                                  : RodzajMiejscDoUsuniecia::Wszystkie;
  const PlikiMiejsc p = MiejscaZadaniaMiejscaZbrojeniaOkna(w);
  if (!ZapisUdany(w, p.ZBB, UsunMiejscaRodzaju(p, r))) return;
  ZapiszNaglowekZadania(w);
  Okno.SpeedButtonKasuj.SetVisible(w.Plik("ZBO", 632).Istnieje() || p.ZBB.Istnieje());
  Okno.PaintBoxSzkicPaint();
}

void MiejscaZelbetuOkna::UsunZbedneDaneWymiarowania(bool pytaj) {
  Wyniki& w = w_;
  if (pytaj && !Komunikat(w_, "PYTANIE", "Usunąć zbędne dane wymiarowania?", "Nastąpi zmiana numeracji miejsc", "Tak",
                          "Nie"))
    return;
  const PlikiMiejsc p = MiejscaZadaniaMiejscaZbrojeniaOkna(w);
  if (!ZapisUdany(w, p.ZBB, UsunZbedneMiejsca(p, Plyta(w)))) return;
  Okno.PaintBoxSzkicPaint();
}

}  // namespace qd6::wyniki
