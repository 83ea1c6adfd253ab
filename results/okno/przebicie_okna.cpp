// The punching menu of the results window (see przebicie_okna.h).
#include "results/okno/przebicie_okna.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "results/okno/okno_wynikow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

PrzebicieOkna::PrzebicieOkna(Wyniki& w, TFormWyniki& okno)
    : w_(w), Okno(okno), PopupMenuPrzebicie(&okno, "PopupMenuPrzebicie") {
  for (ui::MenuItem* p : {&Slup, &Filarek, &SilySPlyta, &SilySFund, &SilaTest}) {
    p->SetRadioItem(true);
    p->OnClick = [this, p](ui::Component*) { Wybierz(*p); };
  }
}

void PrzebicieOkna::Wybierz(ui::MenuItem& pozycja) {
  pozycja.SetChecked(true);
  Komunikat(w_, "INFORMACJA", "W opracowaniu");
}

void PrzebicieOkna::WypelnijGrupy(ui::MenuItem& podmenu, ui::MenuItem& pozycja) {
  podmenu.Clear();
  podmenu.Add("WszystkieSlupy", "Wszystkie słupy")->OnClick = [this, &pozycja](ui::Component*) { Wybierz(pozycja); };
  podmenu.Add("N1" + podmenu.Name(), "-");
  std::vector<TSilaZTekstu> slu;
  if (w_.Plik("SLU", sizeof(TSilaZTekstu)).CzytajWszystkie(slu) != StanPliku::Ok) slu.clear();
  // One item per group, in the order of its first area.
  std::vector<int> grupy;
  for (const TSilaZTekstu& s : slu) {
    if (std::find(grupy.begin(), grupy.end(), s.Slup) != grupy.end()) continue;
    grupy.push_back(s.Slup);
    auto wartosc = [this](double v) { return FormatujWartosc(w_.Liczby, 0, 4, 4, v); };
    const std::string rozmiar =
        s.b == 0 ? "fi=" + wartosc(s.a) + " m" : "dx=" + wartosc(s.a) + "x" + wartosc(s.b) + " m";
    podmenu.Add(podmenu.Name() + std::to_string(s.Slup), std::to_string(s.Slup) + "." + rozmiar)->OnClick =
        [this, &pozycja](ui::Component*) { Wybierz(pozycja); };
  }
}

void PrzebicieOkna::PokazMenuPrzebicia(double poziomPlyty, int x, int y) {
  Wyniki& w = w_;
  TFormWyniki& f = Okno;
  f.SpeedButtonZelbet.GetFont().Color = ui::clBlue;
  f.SpeedButtonRysy.GetFont().Color = ui::clBlue;
  f.SpeedButtonUg.GetFont().Color = ui::clBlue;
  f.SpeedButtonSlup.GetFont().Color = ui::clPurple;
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Przebicie/Wybór miejsca");

  const TypModeluZadania typ = w.TypModelu();
  const bool plyta = typ == TypModeluZadania::Plyta;
  for (ui::MenuItem* p : {&Slup, &Filarek, &SilySPlyta, &SilySPlytaWyb, &SilySFund, &SilySFundWyb})
    p->SetVisible(false);
  Slup.SetCaption(typ == TypModeluZadania::Powloka ? "Podpora" : "Słup (podpora)");
  Filarek.SetCaption("Filarek");

  // The supports: a shown node in a plate, a node at the fragment's level
  // elsewhere; a pier-flagged support offers the pier of a plate.
  std::vector<TPodpora> pod;
  if (w.Plik("POD", sizeof(TPodpora)).CzytajWszystkie(pod) != StanPliku::Ok) pod.clear();
  const double tol = static_cast<double>(w.NaglowekZadania.Odchylka);
  for (const TPodpora& p : pod) {
    const std::size_t i = static_cast<std::size_t>(p.Wezel - 1);
    if (p.Wezel < 1 || i >= w.WspolrzedneWezlow.size()) continue;
    if (plyta) {
      if (i < w.WidoczneWezly.size() && w.WidoczneWezly[i] != 0) Slup.SetVisible(true);
      if (p.Scienna != 0) Filarek.SetVisible(true);
    } else if (std::abs(w.WspolrzedneWezlow[i][2] - poziomPlyty) <= tol) {
      Slup.SetVisible(true);
    }
  }
  if (typ == TypModeluZadania::Powloka && w.LiczbaPretow() > 0) {
    Filarek.SetCaption("Słup (pręt)");
    Filarek.SetVisible(true);
  }

  // Point forces: some load case marks them and a file of them exists.
  std::vector<TSchematObciazen> war;
  if (w.Plik("WAR", sizeof(TSchematObciazen)).CzytajWszystkie(war) != StanPliku::Ok) war.clear();
  const bool sily = std::any_of(war.begin(), war.end(), [](const TSchematObciazen& s) {
    return s.SilyRuchome != 0 || s.SilySkupione != 0 || s.SilyPolowe != 0;
  });
  if (sily && (w.Plik("SKU", 1).Istnieje() || w.Plik("SPR", 1).Istnieje() || w.Plik("SRU", 1).Istnieje())) {
    const bool podloze = w.Plik("EGR", 1).Istnieje();
    ui::MenuItem& pozycja = podloze ? SilySFund : SilySPlyta;
    ui::MenuItem& podmenu = podloze ? SilySFundWyb : SilySPlytaWyb;
    if (w.Plik("SLU", sizeof(TSilaZTekstu)).Istnieje()) {
      WypelnijGrupy(podmenu, pozycja);
      podmenu.SetVisible(true);
    } else {
      pozycja.SetVisible(true);
    }
  }
  PopupMenuPrzebicie.Changed();

  const bool tylkoTest = !Slup.Visible() && !Filarek.Visible() && !SilySPlyta.Visible() &&
                         !SilySPlytaWyb.Visible() && !SilySFund.Visible() && !SilySFundWyb.Visible();
  if (tylkoTest)
    SilaTest.Click();
  else
    PopupMenuPrzebicie.Popup(x, y);
}

}  // namespace qd6::wyniki
