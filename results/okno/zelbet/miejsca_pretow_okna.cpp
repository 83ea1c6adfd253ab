// "Nowe miejsce" of the EN design of RC bars: the segment picked between
// two nodes of bars not yet in a place becomes a design place (the run of
// its bars, its chain, supports and crossing members).
#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "common/miejsca_zbrojenia.h"
#include "results/czytanie_zadania.h"
#include "results/listy/otwieracze.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/zadanie.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/zelbet/miejsca_zelbetu_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/zelbet/dane_zelbet_preta.h"
#include "results/okno/zelbet/dialog_otulin.h"
#include "results/okno/zelbet/opis_miejsca.h"
#include "common/rodzaj_obliczen.h"
#include "results/dialogi/lista_atrybutow.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/listy/listy_kombinacji.h"
#include "results/przebiegi.h"
#include "results/projekt_miejsca.h"
#include "results/warianty.h"

namespace qd6::wyniki {

void MiejscaZelbetuOkna::NoweMiejscePreta() {
  Wyniki& w = w_;
  // The bars already in a place are not offered.
  std::vector<TPretMiejsca> zbe;
  const PlikZadania plik = w.Plik("ZBE", sizeof(TPretMiejsca));
  if (plik.Istnieje() && !CzytajPlik(w, plik, zbe)) return;
  std::set<std::int32_t> wMiejscach;
  for (const TPretMiejsca& r : zbe)
    if (r.Miejsce > 0) wMiejscach.insert(r.Pret);
  // The end nodes of the bars that can still be designed are marked.
  std::vector<std::uint8_t> prety(w.ElementyPretowe.size(), 0), wezly(w.WspolrzedneWezlow.size(), 0);
  bool sa = false;
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(w.ElementyPretowe.size()); ++n) {
    const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(n - 1)];
    if (!PretWidoczny(w, n) || p.Wezel1 <= 0 || wMiejscach.count(n)) continue;
    sa = true;
    prety[static_cast<std::size_t>(n - 1)] = 1;
    for (std::int32_t k : {p.Wezel1, p.Wezel2})
      if (k >= 1 && static_cast<std::size_t>(k) <= wezly.size()) wezly[static_cast<std::size_t>(k - 1)] = 1;
  }
  if (!sa) {
    Komunikat(w_, "INFORMACJA", "Brak prętów do wymiarowania");
    return;
  }
  Okno.ZacznijWyborWymiarowania(WyborWymiarowania::MiejscePreta, "Wybierz miejsce");
  Okno.MenuWym.WezlyMiejsca.clear();
  w.Rysunek.Metoda = MetodaWyboru::Odcinek;
  w.Rysunek.IkonyPretow = std::move(prety);
  w.Rysunek.IkonyWezlow = std::move(wezly);
  PokazWyborOdcinkiem();
}

void MiejscaZelbetuOkna::PokazWyborOdcinkiem() {
  // A place is picked along a segment: that tool with its tolerance, and
  // the end of the pick.
  Okno.PokazMenuWyboru(false);
  for (ui::MenuItem* i : {&Okno.OdcinekWybor, &Okno.OdchylkaWybor, &Okno.ZakonczWybor}) i->SetVisible(true);
  Okno.SpeedButtonZakoncz.SetVisible(true);
  Okno.OdcinekWybor.SetChecked(true);
  Okno.OknoWybor.SetChecked(false);
  Okno.PaintBoxSzkicPaint();
}

bool MiejscaZelbetuOkna::OpisMiejscaPreta() {
  Wyniki& w = w_;
  TMiejscePreta& m = Okno.MenuWym.Miejsce;
  // Without supports or crossing members there is nothing to describe.
  if (m.Podpory.empty()) return true;
  std::vector<TRekordPrzekrojuPlik> przekroj;
  const std::int32_t nr = m.Rekord.NumerOpisu;
  (void)PlikZadania((w.Folder.empty() ? std::string() : w.Folder + "/") + NazwaPlikuNumerowana(w.NazwaZadania, nr),
                    sizeof(TRekordPrzekrojuPlik))
      .CzytajWszystkie(przekroj);  // a damaged file gives its whole records
  TFormOpisBelki d(w, m, przekroj, Okno.MenuWym.ZarysMiejsca, Okno.MenuWym.SkalaZarysuMiejsca);
  d.SetLeft(w_.Sufler.PolozenieDialogu.X);
  d.SetTop(w_.Sufler.PolozenieDialogu.Y);
  const int wynik = d.ShowModal();
  w_.Sufler.PolozenieDialogu = {d.Left(), d.Top()};
  if (wynik == ui::mrOk) return true;
  m.Podpory.clear();
  m.Wezly.clear();
  return false;
}

namespace {

// The nodes of a run of bars from one of its ends to the other, in the
// order the bars follow; empty when the bars are not one open run.
std::vector<std::int32_t> WezlyCiaguPretow(const Wyniki& w, const std::vector<std::int32_t>& prety) {
  std::map<std::int32_t, int> krotnosc;
  for (std::int32_t n : prety) {
    const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(n - 1)];
    ++krotnosc[p.Wezel1];
    ++krotnosc[p.Wezel2];
  }
  std::int32_t wezel = 0;
  for (const auto& [k, ile] : krotnosc)
    if (ile == 1) {
      wezel = k;
      break;
    }
  if (wezel == 0) return {};
  std::vector<std::int32_t> wezly{wezel};
  std::vector<bool> uzyty(prety.size(), false);
  for (std::size_t krok = 0; krok < prety.size(); ++krok) {
    bool dalej = false;
    for (std::size_t i = 0; i < prety.size() && !dalej; ++i) {
      const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(prety[i] - 1)];
      if (uzyty[i] || (p.Wezel1 != wezel && p.Wezel2 != wezel)) continue;
      uzyty[i] = dalej = true;
      wezel = p.Wezel1 == wezel ? p.Wezel2 : p.Wezel1;
      wezly.push_back(wezel);
    }
    if (!dalej) return {};
  }
  return wezly;
}

}  // namespace

bool MiejscaZelbetuOkna::MyszMiejscaPreta(ui::MouseButton b, int x, int y, std::int32_t pret) {
  if (b != ui::mbLeft) return true;
  Wyniki& w = w_;
  MenuWymiarowania& m = Okno.MenuWym;
  const std::int32_t n = WezelPrzyPunkcie(w, x, y, TolerancjaKlikniecia());
  if (n == 0) {
    // A click on a bar that may be designed picks it, a second click takes
    // it back: "Zakończ" makes the place of the picked run.
    const auto& ikony = w.Rysunek.IkonyPretow;
    if (pret > 0 && static_cast<std::size_t>(pret) <= ikony.size() && ikony[static_cast<std::size_t>(pret - 1)]) {
      PrzelaczWybrany(m.Prety, pret);
      Okno.PaintBoxSzkicPaint();
    }
    return true;
  }
  m.WezlyMiejsca.push_back(n);
  if (m.WezlyMiejsca.size() < 2) {
    Okno.PaintBoxSzkicPaint();
    return true;
  }
  const std::int32_t a = m.WezlyMiejsca[0], c = m.WezlyMiejsca[1];
  m.WezlyMiejsca.clear();
  if (ZbudujMiejscePreta(a, c, {})) {
    // Stored and designed: the pick ends.
    Okno.PokazMenuWyboru(false);
    m.WezlyMiejsca.clear();
    m.Wybor = WyborWymiarowania::Brak;
    w.WarstwyPretow.Wybor.Tryby.ZelbetPretow = false;
    m.Prety.clear();
    w.Rysunek.WyborWToku = false;
    w.Rysunek.Metoda = MetodaWyboru::Brak;
    w.Rysunek.KomunikatRysunku.clear();
    w.Rysunek.IkonyPretow.clear();
    w.Rysunek.IkonyWezlow.clear();
    Okno.UstawDostepPrzyciskow(true);
  }
  // Otherwise the pick stays on for another segment.
  Okno.PaintBoxSzkicPaint();
  return true;
}

bool MiejscaZelbetuOkna::PuszczenieMiejscaPreta(ui::MouseButton b, int x, int y) {
  if (Okno.MenuWym.Wybor != WyborWymiarowania::MiejscePreta || b != ui::mbLeft || Okno.MenuWym.WezlyMiejsca.size() != 1)
    return false;
  // A drag from the node pressed to another node is the segment, as two
  // clicks are; released at the node pressed it was a click.
  const std::int32_t n = WezelPrzyPunkcie(w_, x, y, TolerancjaKlikniecia());
  if (n == 0 || n == Okno.MenuWym.WezlyMiejsca[0]) return false;
  return MyszMiejscaPreta(b, x, y, 0);
}

void MiejscaZelbetuOkna::MiejsceWybranychPretow(const std::vector<std::int32_t>& prety) {
  const std::vector<std::int32_t> wezly = WezlyCiaguPretow(w_, prety);
  if (wezly.size() < 2) {
    Komunikat(w_, "INFORMACJA", "Wybrane pręty nie tworzą ciągu");
    return;
  }
  // Not confirmed, the place is not made; the pick has ended either way.
  static_cast<void>(ZbudujMiejscePreta(wezly.front(), wezly.back(), wezly));
}

bool MiejscaZelbetuOkna::ZbudujMiejscePreta(std::int32_t wa, std::int32_t wc, std::vector<std::int32_t> wezly) {
  Wyniki& w = w_;
  MenuWymiarowania& m = Okno.MenuWym;
  const auto& E = w.Rysunek.PunktyEkranu;
  auto punkt = [&](std::int32_t k) {
    TPunktMiejsca p;
    p.Wezel = k;
    p.Ekran = E[static_cast<std::size_t>(k - 1)];
    p.P = w.WspolrzedneWezlow[static_cast<std::size_t>(k - 1)];
    return p;
  };
  TPunktMiejsca a = punkt(wa), c = punkt(wc);
  // A column runs from its top: the bars are taken from the upper end.
  const double d = w.NaglowekZadania.Odchylka > 0 ? w.NaglowekZadania.Odchylka : 0.01;
  (void)RodzajMiejscaPreta(a, c, d);  // only the kind it sets in the place counts here
  // The bars of a segment are those along it; a picked run is walked from
  // the end the place starts at.
  if (wezly.empty()) wezly = WezlyNaOdcinku(w, a.Ekran, c.Ekran, TolerancjaKlikniecia());
  else if (wezly.front() != a.Wezel) std::reverse(wezly.begin(), wezly.end());
  std::array<std::int32_t, 2> konce{};
  const std::vector<std::int32_t> prety = LancuchPretow(w, wezly, konce);
  // A segment along no bar makes no place.
  if (prety.empty()) return false;
  return UtworzMiejscePreta(w, a, c, prety, m.MaterialMiejsc, m.Miejsce) && OpisMiejscaPreta() &&
         DaneMiejscaPreta(true);
}

bool MiejscaZelbetuOkna::DaneMiejscaPreta(bool nowe) {
  Wyniki& w = w_;
  TMiejscePreta& m = Okno.MenuWym.Miejsce;
  // The first place of the task asks for its covers first.
  if (nowe && !w.Plik("ZBE", sizeof(TPretMiejsca)).Istnieje()) {
    TFormOtulenia_R d(w_, m.Rekord);
    d.SetLeft(w_.Sufler.PolozenieDialogu.X);
    d.SetTop(w_.Sufler.PolozenieDialogu.Y);
    if (d.ShowModal() != ui::mrOk) {
      m.Podpory.clear();
      m.Wezly.clear();
      return false;
    }
  }
  TFormDaneZelbR_EN d(w, m, nowe);
  // A stored place of a frame: its data may be changed at once.
  d.ZmianaDanychDozwolona = !nowe;
  PodlaczDaneMiejscaPreta(d);
  d.SetLeft(w_.Sufler.PolozenieDialogu.X);
  d.SetTop(w_.Sufler.PolozenieDialogu.Y);
  const int wynik = d.ShowModal();
  w_.Sufler.PolozenieDialogu = {d.Left(), d.Top()};
  m.Podpory.clear();
  if (wynik != ui::mrOk) {
    m.Wezly.clear();
    if (nowe) m.PretyMiejsca.clear();
    return false;
  }
  w.ProjektMiejscaPreta.Pokazane = true;
  w.ProjektMiejscaPreta.Prety = m.PretyMiejsca;
  PokazDrugiKierunek();
  return true;
}

void MiejscaZelbetuOkna::PodlaczDaneMiejscaPreta(TFormDaneZelbR_EN& d) {
  Wyniki& w = w_;
  // A serviceability variant: the long-term list takes one of the
  // serviceability dialog, the total list an added variant.
  d.NowyWariant = [this, &w, &d](int lista) {
    const std::int32_t przed = w.LiczbaWariantow();
    w.DefiniowanyWariant = przed + 1;
    if (lista == 2) {
      // The added variant takes the EN factors.
      Okno.Warianty->WgPNEN.SetChecked(true);
      w.Menu.WgPNEN = true;
      w.Menu.WgPNB = false;
      w.Dialogi.WariantZDanychZelbetu = {true, d.Left(), d.Top(), true};
      Okno.Warianty->DefiniujWariantDodany();
      w.Dialogi.WariantZDanychZelbetu = {};
    } else {
      TFormStanU s(w);
      s.SetLeft(d.Left() + 50);
      s.SetTop(d.Top() + 50);
      if (s.ShowModal() != ui::mrOk) return false;
    }
    return w.LiczbaWariantow() > przed;
  };
  d.ListaSkladowych = [this, &w](std::int32_t v) {
    if (!Okno.ListaSkladowychWariantu) return;
    const std::int32_t poprzedni = w.BiezacyWariant;
    w.BiezacyWariant = v;
    Okno.ListaSkladowychWariantu();
    w.BiezacyWariant = poprzedni;
    Okno.UstawDostepPrzyciskow(false);
  };
  // The list of the envelope method: in linear analyses the EN factors,
  // the EN combinations or the PN-B attributes of the summation, with the
  // window's envelope item following; in other analyses the PN-B list.
  d.ListaObwiedni = [this, &w](int metoda) {
    UstawieniaWynikow& m = w.Menu;
    if (static_cast<int>(RodzajObliczen(w.NaglowekZadania)) < 2) {
      w.BiezacyWariant = 0;
      m.AutomatEN = metoda == 0;
      m.WyborKombEN = metoda == 1;
      m.SumujObw = metoda == 2;
      m.WyborObw = false;
      if (m.WyborKombEN) w.AtrybutWyboru = AtrKombinacjaEN;
      Okno.Warianty->AutomatEN.SetChecked(m.AutomatEN);
      Okno.Warianty->WyborKombEN.SetChecked(m.WyborKombEN);
      Okno.Warianty->SumujObw.SetChecked(m.SumujObw);
      if (metoda == 0) {
        if (w.MnoznikiWariantowEN.empty()) CzytajMnoznikiEN(w);
        (void)ListaAtrybutowPNEN(w, true);  // the list's modal result is not needed
      } else if (metoda == 1) {
        ListaKombinacjiEN(w, 0);
      } else {
        (void)ListaAtrybutowPNB(w, true);  // the list's modal result is not needed
      }
    } else {
      (void)ListaAtrybutowPNB(w, true);  // the list's modal result is not needed
    }
    Okno.PanelSklad.SetVisible(false);
  };
  d.ZmienWariant = [this] { Okno.OdswiezWariant(); };
  d.UstawKrok = [this] {
    Okno.UstawOdlegloscRobocza();
    Okno.UstawDostepPrzyciskow(false);
  };
}

}  // namespace qd6::wyniki
