#include "results/okno/wykresy/linie_wplywu.h"

#include <algorithm>
#include <cstdlib>
#include <array>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/naglowek_zadania.h"
#include "common/rekordy_obciazen.h"
#include "results/linie_wykresu.h"
#include "results/przemieszczenia.h"
#include "results/listy/lista.h"
#include "results/odpory_podloza.h"
#include "results/reakcje.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {
constexpr char kHaslo[] = "Linia wpływu";

std::int32_t KodWariantu(const Wyniki& w, std::size_t v) {
  return v < w.AtrybutyWariantow.size() ? w.AtrybutyWariantow[v] : 0;
}
}  // namespace

TFormLinie::TFormLinie(Wyniki& w, int rodzaj, std::function<void(ui::KeyChar&)> klawisz)
    : Form("TFormLinie"), w_(w), rodzaj_(rodzaj), klawisz_(std::move(klawisz)) {
  SetCaption("Linie wpływu");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelSt.SetCaption("Obciążenia stałe");
  CheckBoxStale.SetCaption("Dodać stałe");
  LabelZm.SetCaption("Obciążenia ruchome");
  SpeedButtonZmien.SetCaption("Zamień ustalenia");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The permanent and the moving loads, each list under its name; "Dodać
  // stałe" and "Zamień ustalenia" under them; the buttons in their panel
  // at the foot.
  ui::Describe(*this, {&LabelSt, ui::Item(&CheckListBoxSt).Chars(34).Lines(5).Fill(), &CheckBoxStale, &LabelZm,
                       ui::Item(&CheckListBoxZm).Chars(34).Lines(6).Fill(), ui::Item(&SpeedButtonZmien).MinWidth(140),
                       ui::Group(Panel1, ui::Buttons{ui::Item(&SpeedButtonHelp).MinWidth(25), ui::Stretch(),
                                                     ui::Item(&SpeedButtonAnuluj).MinWidth(80), ui::Item(&ButtonOK).MinWidth(80)})});
  OnActivate = [this](ui::Component*) { FormActivate(); };
  SpeedButtonZmien.OnClick = [this](ui::Component*) { SpeedButtonZmienClick(); };
  CheckBoxStale.OnClick = [this](ui::Component*) { CheckBoxStaleClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, kHaslo); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      PokazOpisHasla(w_.Sufler, 2, kHaslo);
      return;
    }
    if (klawisz_) klawisz_(k);
  };
}

// The rows of every variant, base and added, numbered from 1: permanent
// ones unticked, conditional ones ticked; the others are not offered.
void TFormLinie::FormActivate() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, kHaslo);
  CheckBoxStale.SetEnabled(false);
  CheckListBoxSt.Items().Clear();
  CheckListBoxZm.Items().Clear();
  std::vector<TSchematObciazen> war;
  if (!CzytajPlik(w_, w_.Plik("WAR", sizeof(TSchematObciazen)), war)) return;
  for (std::size_t v = 0; v < war.size() && v < static_cast<std::size_t>(w_.LiczbaWariantow()); ++v) {
    const std::int32_t kod = KodWariantu(w_, v);
    const std::string wiersz = std::to_string(v + 1) + "." + war[v].Nazwa.Tekst();
    if (KodStaly(kod)) {
      const int i = CheckListBoxSt.Items().Add(wiersz);
      CheckListBoxSt.SetChecked(i, false);
      CheckBoxStale.SetEnabled(true);
    } else if (kod == AtrWarunkowy) {
      const int i = CheckListBoxZm.Items().Add(wiersz);
      CheckListBoxZm.SetChecked(i, true);
    }
  }
  ButtonOK.SetFocus();
}

void TFormLinie::SpeedButtonZmienClick() {
  for (int i = 0; i < CheckListBoxZm.Items().Count(); ++i) CheckListBoxZm.SetChecked(i, !CheckListBoxZm.Checked(i));
}

void TFormLinie::CheckBoxStaleClick() {
  for (int i = 0; i < CheckListBoxSt.Items().Count(); ++i) CheckListBoxSt.SetChecked(i, !CheckListBoxSt.Checked(i));
}

void TFormLinie::ButtonOKClick() {
  const std::size_t n = static_cast<std::size_t>(std::max(0, w_.LiczbaWariantow()));
  ListaPrzebiegow.assign(n, LiniaNieUzyty);
  int st = 0, zm = 0;
  for (std::size_t v = 0; v < n; ++v) {
    const std::int32_t kod = KodWariantu(w_, v);
    if (KodStaly(kod)) {
      if (st < CheckListBoxSt.Items().Count() && CheckListBoxSt.Checked(st)) ListaPrzebiegow[v] = LiniaStaly;
      ++st;
    } else if (kod == AtrWarunkowy) {
      if (zm < CheckListBoxZm.Items().Count() && CheckListBoxZm.Checked(zm)) ListaPrzebiegow[v] = LiniaRuchomy;
      ++zm;
    }
  }
  SkladowaWykresu = 1;
  // A node's line starts with the translation (or force) across the model,
  // as the diagrams of lines of nodes do.
  if (rodzaj_ == 1 || rodzaj_ == 7) SkladowaWykresu = SkladowaPoprzecznaWezlow(w_);
  SetModalResult(ui::mrOk);
}

namespace {

// The quantity of the line in variant v (BiezacyWariant set to v).
bool WartoscWariantu(Wyniki& w, double& q) {
  TLinieWykresu& l = w.LinieWykresu;
  const std::int32_t n = l.MiejsceLiniiWplywu;
  if (l.RodzajLiniiWplywu == 1) {
    Przemieszczenia6 A{}, B{};
    if (!PrzemieszczenieWezlaWariantu(w, false, n, A, B)) return false;
    q = SkladowaUgiecia(w, A, l.SkladowaWykresu);
    return true;
  }
  if (l.RodzajLiniiWplywu == 2) {
    // The internal force at the end of the bar at the picked node, in the
    // signs the bar-force lists give it (the same at both ends).
    const auto& Z = w.Rysunek.ZbiorWyboru;
    if (Z.empty()) return false;
    const std::int32_t b = Z.front();
    if (b < 1 || static_cast<std::size_t>(b) > w.ElementyPretowe.size()) return false;
    const bool poczatek = w.TypModelu() <= TypModeluZadania::Krata3D ||
                          std::abs(w.ElementyPretowe[static_cast<std::size_t>(b - 1)].Wezel1) == n;
    Sily6 A{}, B{};
    if (!SilyPretaWariantu(w, b, poczatek, A, B)) return false;
    q = A[static_cast<std::size_t>(std::clamp<int>(l.SkladowaWykresu, 1, 6) - 1)];
    return true;
  }
  if (l.RodzajLiniiWplywu == 3 || l.RodzajLiniiWplywu == 5 || l.RodzajLiniiWplywu == 6) {
    // The element's value as its diagram reads it: the line reader of the
    // kind on a line of the one element, for variant v.
    std::vector<TPunktWykresu> punkty;
    std::vector<std::int32_t> liczby;
    std::swap(punkty, l.PunktyWykresu);
    std::swap(liczby, l.LiczbyPunktowWykresu);
    l.DodajLinie(1, false);
    const bool dobrze = CzytajLinieWykresu(w, w.BiezacyWariant);
    q = l.PunktyWykresu.empty() ? 0 : l.PunktyWykresu.front().Wartosc;
    std::swap(punkty, l.PunktyWykresu);
    std::swap(liczby, l.LiczbyPunktowWykresu);
    return dobrze;
  }
  if (l.RodzajLiniiWplywu == 8) {
    // The pressure under the element from its subgrade record; an element
    // without subgrade gives nothing.
    q = 0;
    const auto& Z = w.Rysunek.ZbiorWyboru;
    if (Z.empty()) return false;
    const std::int32_t e = Z.front();
    const std::int32_t r =
        NumerRekorduPodloza(w, w.NaglowekZadania.LiczbaPretow + NumerModeluPozycji(w.IndeksyPlaskich, e));
    std::array<double, 3> A{}, B{};
    if (r >= 1 && OdporyGruntuWariantu(w, false, r, B, A) == e)
      q = A[static_cast<std::size_t>(std::clamp<int>(l.SkladowaWykresu, 1, 3) - 1)];
    return true;
  }
  // A reaction: the support found among the first variant's records.
  if (!ReakcjePodporWariantu(w)) return false;
  const std::int32_t r = RekordReakcjiWezla(w, n);
  q = 0;
  if (r <= 0) return true;
  bool wlasne = false;
  const auto osie = OsieReakcjiWezla(w, n, true, &wlasne);
  std::array<double, 6> A{}, B{};
  if (!ReakcjaPodporyObwiednia(w, w.Menu.ObliczenWar, wlasne, A, B, r, osie)) return false;
  q = A[static_cast<std::size_t>(std::clamp<int>(l.SkladowaWykresu, 1, 6) - 1)];
  return true;
}

}  // namespace

bool PoliczLinieWplywu(Wyniki& w) {
  TLinieWykresu& l = w.LinieWykresu;
  l.PunktyWykresu.clear();
  l.LiczbyPunktowWykresu.clear();
  const int k = l.RodzajLiniiWplywu;
  if (k < 1 || k > 8 || k == 4) return false;
  const std::vector<std::int32_t>& kody = l.ListaPrzebiegow;
  const std::size_t s = static_cast<std::size_t>(std::count(kody.begin(), kody.end(), LiniaRuchomy));
  // One line of a point per moving case.
  l.PunktyWykresu.resize(s);
  l.LiczbyPunktowWykresu.push_back(static_cast<std::int32_t>(s));
  for (std::size_t j = 0; j < s; ++j) l.PunktyWykresu[j].Stacja = static_cast<double>(j);
  const std::int32_t byl = w.BiezacyWariant;
  const bool statyka = w.Menu.Statyka;
  w.Menu.Statyka = true;
  double S = 0;
  std::size_t j = 0;
  bool dobrze = true;
  for (std::size_t v = 0; v < kody.size() && dobrze; ++v) {
    if (kody[v] != LiniaStaly && kody[v] != LiniaRuchomy) continue;
    w.BiezacyWariant = static_cast<std::int32_t>(v + 1);
    double q = 0;
    dobrze = WartoscWariantu(w, q);
    if (kody[v] == LiniaStaly) S += q;
    else l.PunktyWykresu[j++].Wartosc = q;
  }
  w.BiezacyWariant = byl;
  w.Menu.Statyka = statyka;
  if (l.RodzajLiniiWplywu == 7) ReakcjePodporWariantu(w);
  if (!dobrze) {
    l.PunktyWykresu.clear();
    l.LiczbyPunktowWykresu.clear();
    return false;
  }
  if (S != 0)
    for (TPunktWykresu& p : l.PunktyWykresu) p.Wartosc += S;
  return true;
}

namespace {

const ui::FormRegistration kRejestracjaLiniiWplywu{"Varnel6", "TFormLinie", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) { return std::make_unique<TFormLinie>(w, 1); });
}};

}  // namespace

}  // namespace qd6::wyniki
