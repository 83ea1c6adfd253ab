// The punching menu of the results window (see przebicie_okna.h).
#include "results/okno/przebicie/przebicie_okna.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/naglowek_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_wynikow.h"
#include "results/przemieszczenia.h"
#include "common/zadanie.h"
#include "common/rekordy_przekroju.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet/przebicie_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en_beton.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/listy/otwieracze.h"
#include "results/obwiednia.h"
#include "results/odpory_podloza.h"
#include "results/opis_wariantu.h"
#include "results/pliki_wynikow.h"
#include "results/reakcje.h"
#include "results/sily_pretow.h"
#include "results/okno/przebicie/dialog_przebicia.h"
#include "results/okno/przebicie/dialog_przebicia_przesun.h"
#include "results/okno/przebicie/dialog_przebicia_schematy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/listy/lista.h"
#include "results/listy/odczyty.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/zelbet/miejsca_zelbetu_okna.h"
#include "results/okno/przebicie/wybor_punktow_przebicia.h"
#include "results/rysunki/kontur_przebicia.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_plaskie.h"
#include "results/fragmenty.h"
#include "results/widok.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

// A plane element in plan: its nodes' x and y and its thickness group.
zelbet::ElementPrzebicia ElementPlyty(const Wyniki& w, const TElementPlaski& e) {
  zelbet::ElementPrzebicia el;
  el.Grupa = e.Grubosc;
  for (std::int32_t n : e.Wezly)
    if (n > 0 && static_cast<std::size_t>(n) <= w.WspolrzedneWezlow.size())
      el.Wezly.push_back({w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)][0],
                          w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)][1]});
  return el;
}

// A task whose load cases are combinations of the cases it was made from
// (header flag 367 with its .DEF) keeps the forces of those cases: each
// force becomes one force per load case of the task, times that case's
// multiplier of its own case (the task's case v takes the row of v in
// .DEF, one multiplier for each case of the run). Forces whose multiplier
// is 0 drop out; a multiplier the file does not hold is 0. `dodaj`(force,
// case of the task, multiplier) takes each product. False after the
// message of a damaged .DEF; true with nothing taken for any other task,
// which keeps its forces as they are (`kombinacja` false).
template <class Sila, class Dodaj>
bool RozwinKombinacje(const Wyniki& w, const std::vector<Sila>& sily, bool& kombinacja, Dodaj dodaj) {
  const PlikZadania plik = w.Plik("DEF", sizeof(double));
  kombinacja = w.NaglowekZadania.ZarysowanaPlyta != 0 && plik.Istnieje();
  if (!kombinacja) return true;
  std::vector<double> def;
  if (!CzytajPlik(w, plik, def)) return false;
  const std::size_t N0 = static_cast<std::size_t>(std::max(0, w.NaglowekZadania.LiczbaSchematowPrzyObliczeniach));
  const std::int32_t N = w.LiczbaBazowych();
  for (const Sila& s : sily) {
    if (s.Schemat < 1 || static_cast<std::size_t>(s.Schemat) > N0) continue;
    for (std::int32_t v = 1; v <= N; ++v) {
      const std::size_t i = static_cast<std::size_t>(v - 1) * N0 + static_cast<std::size_t>(s.Schemat - 1);
      const double m = i < def.size() && std::isfinite(def[i]) ? def[i] : 0.0;
      if (m != 0) dodaj(s, v, m);
    }
  }
  return true;
}

// The node forces of a combined task, those at one node in one case of
// the task summed.
bool SilySkupioneKombinacji(const Wyniki& w, std::vector<TSilaSkupiona>& sku) {
  std::vector<TSilaSkupiona> wynik;
  std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> gdzie;  // (node, case) -> entry
  bool kombinacja = false;
  const bool dobry = RozwinKombinacje(w, sku, kombinacja, [&](const TSilaSkupiona& s, std::int32_t v, double m) {
    const auto [it, nowy] = gdzie.try_emplace({s.Wezel, v}, wynik.size());
    if (nowy) wynik.push_back(TSilaSkupiona{s.Wezel, v, {}, {}});
    TSilaSkupiona& f = wynik[it->second];
    for (int k = 0; k < 3; ++k) {
      f.P[k] = static_cast<float>(f.P[k] + s.P[k] * m);
      f.M[k] = static_cast<float>(f.M[k] + s.M[k] * m);
    }
  });
  if (dobry && kombinacja) sku = std::move(wynik);
  return dobry;
}

// The field or moving forces of a combined task, each at its own point
// once for every case of the task it enters.
bool SilyPolaKombinacji(const Wyniki& w, std::vector<TSilaPola>& sily) {
  std::vector<TSilaPola> wynik;
  bool kombinacja = false;
  const bool dobry = RozwinKombinacje(w, sily, kombinacja, [&wynik](const TSilaPola& s, std::int32_t v, double m) {
    TSilaPola f = s;
    f.Schemat = v;
    for (double& p : f.P) p *= m;
    wynik.push_back(f);
  });
  if (dobry && kombinacja) sily = std::move(wynik);
  return dobry;
}

// σcp of EN 1992-1-1 (6.47) for the EN punching check of a shell: the mean
// normal stress in the slab's plane (σx + σy)/2 of the place's elements
// (0-based), compression positive, in MPa; of the variant shown, or over
// the envelope the least (the most tensile) of the variants. 0 where no
// result is read.
double SigmaCpPowloki(Wyniki& w, const std::vector<std::int32_t>& elementy) {
  const std::int32_t V = w.LiczbaWariantow(), v0 = w.BiezacyWariant;
  double wynik = 0;
  bool jest = false;
  for (std::int32_t v = v0 > 0 ? v0 : 1; v <= (v0 > 0 ? std::min(v0, V) : V); ++v) {
    double suma = 0;
    int n = 0;
    for (std::int32_t e : elementy) {
      TWynikPlaskiego r{};
      if (!CzytajWynikPlaskiego(w, v, e + 1, r)) return 0;
      suma -= (r.Naprezenia[0] + r.Naprezenia[1]) / 2 / 1000;
      ++n;
    }
    if (n > 0 && (!jest || suma / n < wynik)) wynik = suma / n, jest = true;
  }
  return wynik;
}

}  // namespace

PrzebicieOkna::PrzebicieOkna(Wyniki& w, TFormWyniki& okno)
    : w_(w), Okno(okno), PopupMenuPrzebicie(&okno, "PopupMenuPrzebicie") {
  for (ui::MenuItem* p : {&Slup, &Filarek, &SilySPlyta, &SilySFund, &SilaTest}) {
    p->SetRadioItem(true);
    p->OnClick = [this, p](ui::Component*) { Wybierz(*p); };
  }
  // "Zakończ" ends a pick of contour points: the pick goes as any pick,
  // then the points picked change and the dialog comes back.
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  w_.Okno.NaprezeniaPrzebicia = [this](ui::Canvas& c, int s, int h) { RysujNaprezeniaPrzebicia(c, s, h); };
  w_.Okno.KonturPrzebicia = [this](ui::Canvas& c, int s, int h) { RysujKonturPrzebicia(c, s, h); };
  w_.Okno.SchematySilSkupionych = [this](ui::Canvas& c, int s, int h) {
    RysujOtworyKolowe(c, s, h);
    RysujSchematySilSkupionych(c, s, h);
  };
  w_.Okno.WyborSlupaPowloki = [this] {
    return PretowySlup_ && WyborWToku && Filarek.Checked() && Stan.KonturKontrolny.empty();
  };
  w_.Okno.PrzebicieBiezace = [this]() -> const zelbet::Przebicie* {
    return Formularz && !Stan.KonturKontrolny.empty() ? &Stan : nullptr;
  };
  w_.Okno.TrybPrzebicia = [this] { return Formularz && !FormularzZamkniety_; };
  w_.Okno.EdycjaKonturuPrzebicia = [this] { return Formularz && Edycja_ != EdycjaKonturu::Brak; };
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    const bool kontur = WyborWToku && Edycja_ != EdycjaKonturu::Brak;
    const bool otwor = WyborWToku && Otwor_;
    // A place's pick ended without a place: the next pick of the picture
    // is not the punching one.
    if (WyborWToku && !kontur && !otwor) {
      WyborWToku = false;
      WezlyFilarka_.clear();
      WezlySlupa_.clear();
    }
    if (zakoncz) zakoncz(c);
    if (kontur) PrzesuwanieWezlow();
    // An opening left before its second point: the contour as it was.
    if (otwor) {
      Otwor_ = false;
      WyborWToku = false;
      PunktyOtworu_.clear();
      if (Formularz) Formularz->PokazOkno();
    }
  };
}

PrzebicieOkna::~PrzebicieOkna() {
  w_.Okno.NaprezeniaPrzebicia = nullptr;
  w_.Okno.KonturPrzebicia = nullptr;
  w_.Okno.SchematySilSkupionych = nullptr;
  w_.Okno.WyborSlupaPowloki = nullptr;
  w_.Okno.PrzebicieBiezace = nullptr;
  w_.Okno.TrybPrzebicia = nullptr;
  w_.Okno.EdycjaKonturuPrzebicia = nullptr;
}

void PrzebicieOkna::RysujNaprezeniaPrzebicia(ui::Canvas& c, int szerokosc, int wysokosc) {
  Wyniki& w = w_;
  if (!Formularz || FormularzZamkniety_) return;
  const zelbet::DanePrzebicia& d = Stan.Dane;
  for (TMiejsceOdczytu& m : w.Rysunek.MiejscaOdczytu) {
    if (m.Rodzaj != kOdczytPrzebicia || m.Wezel < 1 || static_cast<std::size_t>(m.Wezel) > Stan.KonturKontrolny.size())
      continue;
    const zelbet::PunktKonturu& q = Stan.KonturKontrolny[static_cast<std::size_t>(m.Wezel - 1)];
    if (!q.Odczyt) continue;
    w.Rysunek.LinieEtykiety.clear();
    DodajLinieEtykiety(w, FormatujWartosc(w.Liczby, 2, 6, 2, q.Tau) + " MPa");
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, PunktNaEkran(w, {d.X + q.x, d.Y + q.y, d.Z}), m, ui::clYellow);
  }
}

bool PrzebicieOkna::KonturDoKorekty() {
  Wyniki& w = w_;
  zelbet::Przebicie& p = Stan;
  // The nodes of the plate's free edges; in a shell only those at the
  // place's level.
  if (w.KrawedzieSwobodne.empty()) WyznaczKrawedzieBrzegowe(w, w.TypModelu() == TypModeluZadania::Powloka);
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka;
  const double tol = static_cast<double>(w.NaglowekZadania.Odchylka);
  std::vector<std::array<double, 2>> wezly;
  for (const auto& krawedz : w.KrawedzieSwobodne)
    for (std::int32_t n : krawedz) {
      if (n < 1 || static_cast<std::size_t>(n) > w.WspolrzedneWezlow.size()) continue;
      const Punkt3& q = w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)];
      if (!powloka || std::abs(q[2] - p.Dane.Z) < tol) wezly.push_back({q[0], q[1]});
    }
  p.Dane.PrzyKrawedzi = zelbet::BliskoKrawedzi(p, wezly);
  // A contour already cut (an opening, points taken out) has been seen to.
  const auto& k = p.KonturKontrolny;
  return p.Dane.PrzyKrawedzi &&
         std::all_of(k.begin(), k.end(), [](const zelbet::PunktKonturu& q) { return q.Aktywny; });
}

void PrzebicieOkna::RysujKonturPrzebicia(ui::Canvas& c, int szerokosc, int wysokosc) {
  if (!Formularz || FormularzZamkniety_ || Stan.KonturKontrolny.empty()) return;
  StanKonturuPrzebicia s;
  s.Otwory = Otwor_;
  if (Otwor_) s.PunktyOtworu = PunktyOtworu_;
  s.KonturDoKorekty = KonturDoKorekty();
  s.StrzemionaOczekuja = Formularz->StrzemionaOczekuja;
  // The dialog's lower edge, from the main window's corner to the picture's.
  s.WierszDialogu = Formularz->Top() + Formularz->Height() -
                    (Okno.Top() + Okno.PanelSzkic.Top() + Okno.PaintBoxSzkic.Top());
  wyniki::RysujKonturPrzebiciaWidoku(w_, c, szerokosc, wysokosc, Stan, s);
}

void PrzebicieOkna::UsunOdczytyPrzebicia() {
  UsunOdczytyRodzaju(w_, kOdczytPrzebicia);
  for (zelbet::PunktKonturu& q : Stan.KonturKontrolny) q.Odczyt = false;
}

void PrzebicieOkna::Wybierz(ui::MenuItem& pozycja) {
  pozycja.SetChecked(true);
  const bool plyta = w_.TypModelu() == TypModeluZadania::Plyta;
  const bool powloka = w_.TypModelu() == TypModeluZadania::Powloka;
  PretowySlup_ = &pozycja == &Filarek && powloka;
  if ((&pozycja == &Slup && (plyta || powloka)) || PretowySlup_)
    WybierzMiejscePrzebicia(zelbet::RodzajPrzebicia::Slup);
  else if (&pozycja == &Filarek && plyta)
    WybierzMiejscePrzebicia(zelbet::RodzajPrzebicia::Filarek);
  else if (&pozycja == &SilaTest && (plyta || powloka))
    WybierzMiejscePrzebicia(zelbet::RodzajPrzebicia::SilaTest);
  else if (&pozycja == &SilySPlyta && (plyta || powloka))
    WybierzMiejscePrzebicia(zelbet::RodzajPrzebicia::SilySPlyta);
  else if (&pozycja == &SilySFund && (plyta || powloka))
    WybierzMiejscePrzebicia(zelbet::RodzajPrzebicia::SilySFund);
  else
    Komunikat(w_, "INFORMACJA", "W opracowaniu");
}

double PrzebicieOkna::MnoznikSily(std::int32_t wariant) const {
  Wyniki& w = w_;
  const std::size_t i = static_cast<std::size_t>(wariant - 1);
  if (wariant < 1 || wariant > w.LiczbaBazowych()) return 1.0;
  if (NormaENZelbetu(w)) {
    const std::int32_t kod = i < w.AtrybutyWariantow.size() ? w.AtrybutyWariantow[i] : 0;
    const TWspolczynnikiEN e = i < w.MnoznikiWariantowEN.size() ? w.MnoznikiWariantowEN[i] : TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7};
    return kod == AtrStaly ? std::abs(e.GammaStale) : e.GammaZmienne;
  }
  return i < w.MnoznikiDodatnie.size() ? w.MnoznikiDodatnie[i] : 1.0;
}

bool PrzebicieOkna::ZbierzSilySkupione() {
  Wyniki& w = w_;
  SilySkupione_.clear();
  Schematy_.clear();
  std::vector<TSchematObciazen> war;
  if (!CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war)) return false;
  const double tol = static_cast<double>(w.NaglowekZadania.Odchylka);
  const std::int32_t N = w.LiczbaBazowych();
  // The forces of the nodes at the punching level.
  std::vector<TSilaSkupiona> sku;
  if (w.Plik("SKU", sizeof(TSilaSkupiona)).Istnieje() && !CzytajPlik(w, w.Plik("SKU", sizeof(TSilaSkupiona)), sku))
    return false;
  if (!SilySkupioneKombinacji(w, sku)) return false;
  for (const TSilaSkupiona& s : sku) {
    if (s.Schemat < 1 || s.Schemat > N || s.Wezel < 0 || static_cast<std::size_t>(s.Wezel) >= w.IndeksyWezlow.size())
      continue;
    const PozycjaWezla poz = PozycjaWezlaModelu(w, NumerWezla{s.Wezel});
    const Punkt3* q = WspolrzedneWezla(w, poz);
    if (!q || std::abs((*q)[2] - PoziomPlyty_) > tol) continue;
    SilySkupione_.push_back({poz, s.Schemat, s.P[2], (*q)[0], (*q)[1], (*q)[2]});
  }
  // The field forces at their own points: those at the level inside a
  // plate element and, where load areas are given, on an area of the
  // chosen group (any group when none is chosen) at the same point.
  // The moving forces likewise, their kept values reversed, without the
  // load areas (those are the field forces' own).
  std::vector<TSilaPola> spr, sru;
  if (w.Plik("SPR", sizeof(TSilaPola)).Istnieje() && !CzytajPlik(w, w.Plik("SPR", sizeof(TSilaPola)), spr)) return false;
  if (w.Plik("SRU", sizeof(TSilaRuchoma)).Istnieje() && !CzytajPlik(w, w.Plik("SRU", sizeof(TSilaRuchoma)), sru))
    return false;
  if (!SilyPolaKombinacji(w, spr) || !SilyPolaKombinacji(w, sru)) return false;
  std::vector<TSilaZTekstu> slu;
  const bool obszary = w.Plik("SLU", sizeof(TSilaZTekstu)).Istnieje();
  if (obszary && w.Plik("SLU", sizeof(TSilaZTekstu)).CzytajWszystkie(slu) != StanPliku::Ok) slu.clear();
  std::vector<zelbet::ElementPrzebicia> plyta;
  if (!spr.empty() || !sru.empty())
    for (const TElementPlaski& e : w.ElementyPlaskie) plyta.push_back(ElementPlyty(w, e));
  for (const bool ruchome : {false, true})
    for (const TSilaPola& s : ruchome ? sru : spr) {
      if (s.Schemat < 1 || s.Schemat > N || s.P[2] == 0 || std::abs(s.Punkt[2] - PoziomPlyty_) > tol) continue;
      if (std::none_of(plyta.begin(), plyta.end(), [&s](const zelbet::ElementPrzebicia& e) {
            return zelbet::WElemencie(s.Punkt[0], s.Punkt[1], e);
          }))
        continue;
      if (!ruchome && obszary && std::none_of(slu.begin(), slu.end(), [&](const TSilaZTekstu& a) {
            return (GrupaSlupow_ == 0 || a.Slup == GrupaSlupow_) && std::abs(a.x - s.Punkt[0]) <= tol &&
                   std::abs(a.y - s.Punkt[1]) <= tol;
          }))
        continue;
      SilySkupione_.push_back({PozycjaWezla{}, s.Schemat, ruchome ? -s.P[2] : s.P[2], s.Punkt[0], s.Punkt[1], s.Punkt[2]});
    }
  // One line per case that marks point forces and has some.
  for (std::int32_t v = 1; v <= N && static_cast<std::size_t>(v) <= war.size(); ++v) {
    const TSchematObciazen& r = war[static_cast<std::size_t>(v - 1)];
    if (r.SilySkupione == 0 && r.SilyPolowe == 0 && r.SilyRuchome == 0) continue;
    double mx = 0;
    bool jest = false;
    for (const SilaPrzebiciaWezla& f : SilySkupione_)
      if (f.Schemat == v) jest = true, mx = std::max(mx, std::abs(f.P));
    if (!jest) continue;
    zelbet::WariantSilSkupionych s;
    s.Tekst = std::to_string(v) + "." + r.Nazwa.Tekst();
    s.Numer = v;
    s.Mnoznik = MnoznikSily(v);
    s.MaxSila = mx;
    Schematy_.push_back(s);
  }
  if (Schematy_.empty()) {
    SilySkupione_.clear();
    Komunikat(w, "UWAGA", "Nie ma sił skupionych");
    return false;
  }
  return true;
}

void PrzebicieOkna::WybierzSile(const ui::TRect& okno) {
  Wyniki& w = w_;
  auto wOknie = [&okno](ui::TPoint e) { return WOknieWyboru(okno, e); };
  double N = 0;
  const SilaPrzebiciaWezla* miejsce = nullptr;
  for (const SilaPrzebiciaWezla& f : SilySkupione_) {
    if (f.Wezel.Jest() && !WezelPokazany(w, f.Wezel)) continue;
    const ui::TPoint e = PunktEkranuWezla(w, f.Wezel).value_or(PunktNaEkran(w, {f.x, f.y, f.z}));
    if (!wOknie(e)) continue;
    const auto s = std::find_if(Schematy_.begin(), Schematy_.end(),
                                [&f](const zelbet::WariantSilSkupionych& q) { return q.Numer == f.Schemat && q.Wybrany; });
    if (s == Schematy_.end()) continue;
    N += f.P * s->Mnoznik;
    if (!miejsce) miejsce = &f;
  }
  // Nothing of the chosen cases in the window: the pick goes on.
  if (!miejsce) return;
  const Punkt3 q{miejsce->x, miejsce->y, miejsce->z};
  const PozycjaWezla wezel = miejsce->Wezel;
  // On a plate a force on a support or at a column's end is the column's
  // load; a foundation takes it as it is.
  if (Stan.Rodzaj == zelbet::RodzajPrzebicia::SilySPlyta) {
    const double tol = static_cast<double>(w.NaglowekZadania.Odchylka);
    auto tutaj = [&](PozycjaWezla n) {
      const Punkt3* r = WspolrzedneWezla(w, n);
      return r && std::abs((*r)[0] - q[0]) <= tol && std::abs((*r)[1] - q[1]) <= tol && std::abs((*r)[2] - q[2]) <= tol;
    };
    std::vector<TPodpora> pod;
    if (!CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod)) return;
    // A support names its node by the model's number.
    if (std::any_of(pod.begin(), pod.end(),
                    [&](const TPodpora& p) { return tutaj(PozycjaWezlaModelu(w, NumerWezla{p.Wezel})); })) {
      Komunikat(w, "UWAGA", "Siła przyłożona do podpory", "Wybierz opcję Słup");
      ZakonczWybor();
      return;
    }
    for (const TPret& b : w.ElementyPretowe) {
      if (b.Wezel1 < 1 || b.Wezel2 < 1 || static_cast<std::size_t>(std::max(b.Wezel1, b.Wezel2)) > w.WspolrzedneWezlow.size())
        continue;
      const Punkt3& A = w.WspolrzedneWezlow[static_cast<std::size_t>(b.Wezel1 - 1)];
      const Punkt3& B = w.WspolrzedneWezlow[static_cast<std::size_t>(b.Wezel2 - 1)];
      const bool pionowy = std::abs(A[0] - B[0]) <= tol && std::abs(A[1] - B[1]) <= tol;
      if (pionowy && (tutaj(PozycjaWezla{b.Wezel1}) || tutaj(PozycjaWezla{b.Wezel2}))) {
        Komunikat(w, "UWAGA", "Siła w miejsce słupa", "Wywołaj opcję Słup");
        ZakonczWybor();
        return;
      }
    }
  }
  Stan.Sily = {};
  Stan.Sily[0].Rz = N;
  ZakonczWyborPrzebicia(q, wezel);
}

void PrzebicieOkna::WybierzMiejscePrzebicia(zelbet::RodzajPrzebicia rodzaj, bool kolejne) {
  Wyniki& w = w_;
  const std::vector<zelbet::SprawdzoneMiejsce> sprawdzone = std::move(Stan.SprawdzoneMiejsca);
  const double bx = Stan.ZapamietaneBx, by = Stan.ZapamietaneBy;
  Stan = zelbet::Przebicie{};
  Stan.SprawdzoneMiejsca = sprawdzone;
  Stan.ZapamietaneBx = bx;
  Stan.ZapamietaneBy = by;
  Stan.Rodzaj = rodzaj;
  UsunOdczytyRodzaju(w, kOdczytPrzebicia);
  Wezel_ = PozycjaWezla{};
  Podpora_ = 0;
  Elementy_.clear();
  Edycja_ = EdycjaKonturu::Brak;
  Otwor_ = false;
  PunktyOtworu_.clear();
  DaneSlupa_ = false;
  if (Formularz) Formularz->SetVisible(false);
  // The envelope is the load of a column support while more than one
  // variant is there.
  const bool slup = rodzaj == zelbet::RodzajPrzebicia::Slup;
  const bool filarek = rodzaj == zelbet::RodzajPrzebicia::Filarek;
  WezlyFilarka_.clear();
  WezlySlupa_.clear();
  PretSlupa_ = 0;
  KierunekSlupa_ = 1;
  if ((slup || filarek) && w.LiczbaWariantow() > 1) w.BiezacyWariant = 0;
  // A column bar: its one variant as computed, else the envelope.
  if (PretowySlup_) {
    const bool jeden = w.LiczbaWariantow() == 1;
    w.BiezacyWariant = jeden ? 1 : 0;
    if (jeden) w.Menu.ObliczenWar = true;
    else w.Menu.AutomatEN = w.Menu.ObliczenObw = true;
    SilyPretowNaPoziomie();
  }
  // Point forces: the load cases that have them, chosen with their
  // multipliers; the first chosen is the shown variant.
  const bool sila = rodzaj == zelbet::RodzajPrzebicia::SilySPlyta || rodzaj == zelbet::RodzajPrzebicia::SilySFund;
  if (sila && !kolejne) {
    if (!ZbierzSilySkupione()) return;
    w.BiezacyWariant = 0;
    TFormSilySkup f(w, Schematy_, ProgSil_);
    const int wynik = PokazDialogWMiejscu(w, f);
    if (wynik != ui::mrOk || f.Wariant == 0) {
      Schematy_.clear();
      SilySkupione_.clear();
      return;
    }
    w.BiezacyWariant = f.Wariant;
    (void)ZmienWariant(w);  // called for the variant menu it settles
  }
  if (sila) Stan.Dane.Wariant = w.BiezacyWariant;
  WyborWToku = true;
  Okno.ZacznijWyborOdczytu(PretowySlup_ ? "Wybierz słup - dwa węzły - pierwszy w miejscu przebicia"
                           : slup      ? "Wybierz węzeł podparty"
                           : filarek ? "Wybierz skrajne węzły filarka"
                           : sila && kolejne ? "Przebicie - wybierz miejsce z siłą"
                                             : "Wybierz miejsce obciążone");
  // A pier is picked by its two end nodes, as a segment.
  if (filarek) {
    w.Rysunek.Metoda = MetodaWyboru::Odcinek;
    Okno.OknoWybor.SetChecked(false);
    Okno.OdcinekWybor.SetChecked(true);
  }
  Okno.SpeedButtonZakoncz.SetVisible(true);
  // The pick menu offers the labels of the places checked ("Plakietki",
  // ticked) and, for a point force, the values of the forces drawn.
  Okno.OdczytScinania.SetCaption(kPlakietki);
  Okno.OdczytScinania.SetChecked(true);
  Okno.OdczytScinania.SetVisible(true);
  Okno.TylkoNoweZbr.SetCaption(kWartosciSil);
  Okno.TylkoNoweZbr.SetVisible(sila);
  TStanRysunku& r = w.Rysunek;
  OpisTrybuWyboru(w, Okno.PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku, r.KomunikatRysunku);
}

bool PrzebicieOkna::Mysz(bool wDol, int x, int y) {
  Wyniki& w = w_;
  if (!w.Rysunek.WyborWToku) {
    WyborWToku = false;
    return false;
  }
  const auto okno = Przeciagniete(w.Listy, wDol, x, y);
  if (!okno) return true;
  // An opening: the point where the button came up.
  if (Otwor_) {
    DodajPunktOtworu(x, y);
    return true;
  }
  // Contour points: the window pick of punching points; a read-out labels
  // its points at once.
  if (Edycja_ != EdycjaKonturu::Brak) {
    for (int nr : WyborPunktowOknem(w, Stan, *okno, Edycja_ == EdycjaKonturu::Dodaj, Edycja_ == EdycjaKonturu::Odczyt))
      if (std::find(WybranePunkty_.begin(), WybranePunkty_.end(), nr - 1) == WybranePunkty_.end())
        WybranePunkty_.push_back(nr - 1);
    if (Edycja_ == EdycjaKonturu::Odczyt) Okno.SpeedButtonRys.SetEnabled(true);
    Okno.PaintBoxSzkicPaint();
    return true;
  }
  if (Stan.Rodzaj == zelbet::RodzajPrzebicia::Filarek) {
    DodajWezelFilarka(x, y);
    return true;
  }
  if (PretowySlup_) {
    // The place is a shown node; the column's other end is a bar's end at
    // it, drawn in the window, shown or not (below a horizontal fragment it
    // is hidden, and in plan it is drawn where the place is).
    if (WezlySlupa_.empty()) {
      DodajWezelSlupa(WyborWezlowOknem(w, *okno, true));
      return true;
    }
    std::vector<PozycjaWezla> konce;
    const PozycjaWezla a = WezlySlupa_.front();
    for (const TPret& b : w.ElementyPretowe) {
      // A bar names its ends by their positions.
      const PozycjaWezla n{b.Wezel1 == a.Numer ? b.Wezel2 : b.Wezel2 == a.Numer ? b.Wezel1 : 0};
      const std::optional<ui::TPoint> e = PunktEkranuWezla(w, n);
      if (e && WOknieWyboru(*okno, *e)) konce.push_back(n);
    }
    DodajWezelSlupa(konce);
    return true;
  }
  if (Stan.Rodzaj == zelbet::RodzajPrzebicia::SilySPlyta || Stan.Rodzaj == zelbet::RodzajPrzebicia::SilySFund) {
    WybierzSile(*okno);
    return true;
  }
  // The test force: any shown node is the place.
  if (Stan.Rodzaj == zelbet::RodzajPrzebicia::SilaTest) {
    const std::vector<PozycjaWezla> wybrane = WyborWezlowOknem(w, *okno, true);
    if (!wybrane.empty()) ZakonczWyborPrzebicia(wybrane.front());
    return true;
  }
  // The nodes offered: the supports that are not piers, each at the
  // position of its model node.
  std::vector<TPodpora> pod;
  if (!CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod)) return true;
  for (PozycjaWezla n : WyborWezlowOknem(w, *okno, true))
    for (std::size_t i = 0; i < pod.size(); ++i)
      if (PozycjaWezlaModelu(w, NumerWezla{pod[i].Wezel}) == n && pod[i].Scienna == 0) {
        Podpora_ = static_cast<std::int32_t>(i);
        ZakonczWyborPrzebicia(n);
        return true;
      }
  return true;
}

void PrzebicieOkna::DodajWezelFilarka(int x, int y) {
  Wyniki& w = w_;
  std::vector<TPodpora> pod;
  if (!CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod)) return;
  // The pier support whose node is drawn nearest the click, within the
  // reach of a pick.
  constexpr int zasieg = 8;
  PozycjaWezla najblizszy;
  long najmniej = static_cast<long>(zasieg) * zasieg + 1;
  for (const TPodpora& p : pod) {
    if (p.Scienna == 0) continue;
    const PozycjaWezla n = PozycjaWezlaModelu(w, NumerWezla{p.Wezel});
    const std::optional<ui::TPoint> e = PunktEkranuWezla(w, n);
    if (!e) continue;
    const long d2 = static_cast<long>(e->X - x) * (e->X - x) + static_cast<long>(e->Y - y) * (e->Y - y);
    if (d2 < najmniej) najmniej = d2, najblizszy = n;
  }
  if (!najblizszy.Jest() || (!WezlyFilarka_.empty() && WezlyFilarka_.front() == najblizszy)) return;
  WezlyFilarka_.push_back(najblizszy);
  if (WezlyFilarka_.size() == 2) ZakonczWyborFilarka();
}

void PrzebicieOkna::ZakonczWyborFilarka() {
  Wyniki& w = w_;
  const PozycjaWezla a = WezlyFilarka_[0], b = WezlyFilarka_[1];
  ZakonczWybor();
  std::vector<TPodpora> pod;
  std::vector<TTypPodpory> typy;
  if (!CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod)) return;
  const Punkt3 A = *WspolrzedneWezla(w, a), B = *WspolrzedneWezla(w, b);
  const double dx = B[0] - A[0], dy = B[1] - A[1], L = std::hypot(dx, dy);
  const double tol = std::max(1e-6, static_cast<double>(w.NaglowekZadania.Odchylka));
  // The pier's supports: those with the pier mark whose nodes lie on the
  // segment between the two end nodes, the ends first and last.
  std::vector<std::size_t> podpory;
  for (std::size_t i = 0; i < pod.size(); ++i) {
    const TPodpora& p = pod[i];
    const Punkt3* miejsce = p.Scienna == 0 ? nullptr : WspolrzedneWezla(w, PozycjaWezlaModelu(w, NumerWezla{p.Wezel}));
    if (!miejsce) continue;
    const Punkt3& q = *miejsce;
    const double t = L > 0 ? ((q[0] - A[0]) * dx + (q[1] - A[1]) * dy) / L : 0;
    const double odl = L > 0 ? std::abs((q[0] - A[0]) * dy - (q[1] - A[1]) * dx) / L : std::hypot(q[0] - A[0], q[1] - A[1]);
    if (odl <= tol && t >= -tol && t <= L + tol) podpory.push_back(i);
  }
  if (podpory.empty()) return;
  const TPodpora& pierwsza = pod[podpory.front()];
  for (std::size_t i : podpory) {
    if (pod[i].Typ != pierwsza.Typ) {
      Komunikat(w, "UWAGA", "Filarek musi mieć ten sam typ podpór");
      return;
    }
    if (std::abs(pod[i].Kat - pierwsza.Kat) > 0.01f) {
      Komunikat(w, "UWAGA", "Filarek musi mieć zgodny kierunek osi x`");
      return;
    }
  }
  if (!CzytajPlik(w, w.Plik("TYP", sizeof(TTypPodpory)), typy)) return;
  const std::size_t t = static_cast<std::size_t>(pierwsza.Typ - 1);
  if (pierwsza.Typ < 1 || t >= typy.size()) {
    Komunikat(w, "BŁĄD", "Zadanie zniszczone", w.NazwaZadania + ".TYP");
    return;
  }
  // The pier's width is the size its support type holds at byte 176.
  const double szerokosc = typy[t].CiezarDolnego;
  if (L > 5 * szerokosc) {
    Komunikat(w, "UWAGA", "Za długi filarek", "Szerokość do grubości musi być <5");
    return;
  }
  zelbet::DanePrzebicia& d = Stan.Dane;
  // The place is the middle of the pier's nodes; its node the pier node
  // nearest that middle.
  d.X = d.Y = 0;
  WezlyFilarka_.clear();
  for (std::size_t i : podpory) {
    const PozycjaWezla n = PozycjaWezlaModelu(w, NumerWezla{pod[i].Wezel});
    const Punkt3& q = *WspolrzedneWezla(w, n);
    d.X += q[0] / static_cast<double>(podpory.size());
    d.Y += q[1] / static_cast<double>(podpory.size());
    WezlyFilarka_.push_back(n);
  }
  d.Z = A[2];
  Wezel_ = WezlyFilarka_.front();
  for (PozycjaWezla n : WezlyFilarka_) {
    const Punkt3& q = *WspolrzedneWezla(w, n);
    const Punkt3& r = *WspolrzedneWezla(w, Wezel_);
    if (std::hypot(q[0] - d.X, q[1] - d.Y) < std::hypot(r[0] - d.X, r[1] - d.Y)) Wezel_ = n;
  }
  d.Wezel = Wezel_.Numer;
  Podpora_ = static_cast<std::int32_t>(podpory.front());
  d.Bx = L;
  d.By = szerokosc;
  d.Okragly = false;
  d.Alfa = pierwsza.Kat;
  DaneSlupa_ = false;
  d.Wariant = w.LiczbaWariantow() > 1 ? 0 : 1;
  if (!ElementyWokolPrzebicia()) return;
  if (!ObciazeniaDoPrzebicia()) return;
  PokazFormularz();
}

void PrzebicieOkna::DodajWezelSlupa(const std::vector<PozycjaWezla>& wezly) {
  Wyniki& w = w_;
  if (wezly.empty() || (!WezlySlupa_.empty() && WezlySlupa_.front() == wezly.front())) return;
  WezlySlupa_.push_back(wezly.front());
  if (WezlySlupa_.size() < 2) return;
  // The two nodes must be the ends of a bar; else the pick starts again.
  const std::int32_t a = WezlySlupa_[0].Numer, b = WezlySlupa_[1].Numer;
  for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
    const TPret& r = w.ElementyPretowe[i];
    if ((r.Wezel1 == a && r.Wezel2 == b) || (r.Wezel1 == b && r.Wezel2 == a)) {
      PretSlupa_ = static_cast<std::int32_t>(i + 1);
      ZakonczWyborSlupa();
      return;
    }
  }
  WezlySlupa_.clear();
}

void PrzebicieOkna::ZakonczWyborSlupa() {
  Wyniki& w = w_;
  ZakonczWybor();
  const PozycjaWezla a = WezlySlupa_[0], b = WezlySlupa_[1];
  const Punkt3& A = *WspolrzedneWezla(w, a);
  const Punkt3& B = *WspolrzedneWezla(w, b);
  const double tol = static_cast<double>(w.NaglowekZadania.Odchylka);
  if (std::abs(A[2] - PoziomPlyty_) > tol) {
    Komunikat(w, "UWAGA", "Pierwszy wybrany węzeł słupa nie leży na", "poziomym fragmencie");
    return;
  }
  zelbet::DanePrzebicia& d = Stan.Dane;
  Wezel_ = a;
  d.Wezel = a.Numer;
  d.X = A[0];
  d.Y = A[1];
  d.Z = A[2];
  KierunekSlupa_ = A[2] > B[2] ? -1 : 1;
  if (!ElementyWokolPrzebicia()) return;
  // Over a subgrade the mean pressure under the place's elements stands
  // for the concrete's weight in the check.
  d.NaPodlozu = w.Plik("EGR", 1).Istnieje();
  NaciskPodlozaPrzebicia();
  // The column's size from its section; a section of another kind or shape
  // leaves it 0, a round place.
  const TPret& pret = w.ElementyPretowe[static_cast<std::size_t>(PretSlupa_ - 1)];
  double bx = 0, by = 0;
  if (!PrzekrojSlupa(pret.Przekroj, bx, by)) return;
  d.Bx = bx;
  d.Okragly = by == 0;
  d.By = d.Okragly ? bx : by;
  // The turn of the column: the plan direction of the bar's local y axis.
  std::array<double, 9> R{};
  d.Alfa = WspolrzedneLokalnePreta(w, PretSlupa_, R) ? std::atan2(R[4], R[3]) * 180.0 / M_PI : 0;
  DaneSlupa_ = true;
  d.Wariant = w.BiezacyWariant;
  if (!ObciazeniaDoPrzebicia()) return;
  PokazFormularz();
}

bool PrzebicieOkna::PrzekrojSlupa(std::int32_t przekroj, double& b, double& h) {
  Wyniki& w = w_;
  b = h = 0;
  const std::string nazwa = NazwaPlikuNumerowana(w.NazwaZadania, przekroj);
  const PlikZadania plik = w.Plik(NazwaPlikuNumerowana("", przekroj).substr(1), sizeof(TRekordPrzekrojuPlik));
  TRekordPrzekrojuPlik r{};
  if (!plik.Istnieje() || plik.CzytajRekordSurowy(0, &r) != StanPliku::Ok) {
    Komunikat(w, "UWAGA", "Nie ma pliku z opisem przekroju", nazwa);
    return false;
  }
  if (r.RodzajPrzekroju() != StronaPrzekroju::Zelbetowe) {
    Komunikat(w, "UWAGA", "Przekrój słupa musi być zdefiniowany jako betonowy");
    return true;
  }
  // The sizes are texts in cm.
  auto wymiar = [&](int i) { return TekstNaLiczbe(w.Liczby, r.TekstyWymiarow[i].Tekst()) / 100; };
  const std::int32_t ksztalt = r.KodyRodzaju[1];
  if (ksztalt == 2) {
    b = wymiar(0);
  } else if (ksztalt == 0 || ksztalt == 1) {
    b = wymiar(0);
    h = wymiar(1);
  } else {
    Komunikat(w, "UWAGA", "Przekrój musi być prostokątny lub okrągły");
  }
  return true;
}

double PrzebicieOkna::CzynnikSlupaPretowego(std::int32_t v) const {
  // Whatever the code: the dynamic factor where that is ticked and the
  // partial factor as it is stored.
  const Wyniki& w = w_;
  const std::size_t i = static_cast<std::size_t>(v - 1);
  double f = w.Menu.WspDynamiczny && i < w.MnoznikiDynamiczne.size() ? w.MnoznikiDynamiczne[i] : 1.0;
  if (v >= 1 && v <= w.LiczbaBazowych() && i < w.MnoznikiWariantowEN.size()) {
    const std::int32_t kod = i < w.AtrybutyWariantow.size() ? w.AtrybutyWariantow[i] : 0;
    f *= kod == AtrStaly ? w.MnoznikiWariantowEN[i].GammaStale : w.MnoznikiWariantowEN[i].GammaZmienne;
  }
  return f;
}

void PrzebicieOkna::SilyPretowNaPoziomie() {
  Wyniki& w = w_;
  const double tol = std::max(static_cast<double>(w.NaglowekZadania.Odchylka), 1e-6);
  auto naPoziomie = [&](std::int32_t n) {
    return n >= 1 && static_cast<std::size_t>(n) <= w.WspolrzedneWezlow.size() &&
           std::abs(w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)][2] - PoziomPlyty_) <= tol;
  };
  w.PoziomPlyty = PoziomPlyty_;
  w.PretyFragmentu.assign(w.ElementyPretowe.size(), 0);
  w.SilyWSlupach.assign(w.ElementyPretowe.size(), 0.0);
  for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
    const TPret& b = w.ElementyPretowe[i];
    const bool a = naPoziomie(b.Wezel1), e = naPoziomie(b.Wezel2);
    if (a == e) continue;
    w.PretyFragmentu[i] = 1;
    // The greatest design force of one case, as the check takes it.
    double N = 0;
    for (std::int32_t v = 1; v <= w.LiczbaBazowych(); ++v) {
      TWynikPreta r{};
      if (!RekordPreta(w, v, static_cast<std::int32_t>(i + 1), r)) break;
      Obciazenia12 obc{};
      Sily6 poczatek{}, koniec{};
      CzytajSilyPreta(r, obc, poczatek, koniec);
      const double n = (a ? poczatek : koniec)[0] * CzynnikSlupaPretowego(v);
      if (std::abs(n) > std::abs(N)) N = n;
    }
    w.SilyWSlupach[i] = N;
  }
}

std::array<double, 3> PrzebicieOkna::SilyPretaPrzebicia(std::int32_t v, const std::vector<double>& wMiejscu) {
  Wyniki& w = w_;
  TWynikPreta r{};
  if (!RekordPreta(w, v, PretSlupa_, r)) return {0, 0, 0};
  Obciazenia12 obc{};
  Sily6 poczatek{}, koniec{};
  CzytajSilyPreta(r, obc, poczatek, koniec);
  const TPret& pret = w.ElementyPretowe[static_cast<std::size_t>(PretSlupa_ - 1)];
  const Sily6& s = pret.Wezel1 == Wezel_.Numer ? poczatek : koniec;
  const double sila = static_cast<std::size_t>(v) < wMiejscu.size() ? wMiejscu[static_cast<std::size_t>(v)] : 0;
  return {s[0] * KierunekSlupa_ + sila, s[4], s[5]};
}

void PrzebicieOkna::ZakonczWybor() {
  TStanRysunku& r = w_.Rysunek;
  WyborWToku = false;
  r.WyborWToku = false;
  r.Metoda = MetodaWyboru::Brak;
  r.KomunikatRysunku.clear();
  Okno.SpeedButtonZakoncz.SetVisible(false);
  Okno.PokazMenuWyboru(false);
  Okno.UstawDostepPrzyciskow(true);
  Okno.PaintBoxSzkicPaint();
}

void PrzebicieOkna::ZakonczWyborPrzebicia(PozycjaWezla wezel) {
  const Punkt3* p = WspolrzedneWezla(w_, wezel);
  if (p) ZakonczWyborPrzebicia(*p, wezel);
}

void PrzebicieOkna::ZakonczWyborPrzebicia(const std::array<double, 3>& p, PozycjaWezla wezel) {
  Wyniki& w = w_;
  ZakonczWybor();

  Wezel_ = wezel;
  zelbet::DanePrzebicia& d = Stan.Dane;
  d.Wezel = wezel.Numer;
  d.X = p[0];
  d.Y = p[1];
  d.Z = p[2];
  const bool test = Stan.Rodzaj == zelbet::RodzajPrzebicia::SilaTest;
  const bool fundament = Stan.Rodzaj == zelbet::RodzajPrzebicia::SilySFund;
  const bool sila = Stan.Rodzaj == zelbet::RodzajPrzebicia::SilySPlyta || fundament;
  if (test || sila) {
    // The size remembered from the place stored last, else 0,4 × 0,4 m;
    // a force's load area at the place gives its own (round without a
    // second size).
    d.Bx = Stan.ZapamietaneBx > 0 ? Stan.ZapamietaneBx : 0.4;
    d.By = Stan.ZapamietaneBy > 0 ? Stan.ZapamietaneBy : 0.4;
    d.Okragly = false;
    if (sila) {
      std::vector<TSilaZTekstu> slu;
      if (w.Plik("SLU", sizeof(TSilaZTekstu)).CzytajWszystkie(slu) != StanPliku::Ok) slu.clear();
      const double tol = static_cast<double>(w.NaglowekZadania.Odchylka);
      for (const TSilaZTekstu& a : slu)
        if (std::abs(a.x - d.X) <= tol && std::abs(a.y - d.Y) <= tol && a.a > 0) {
          d.Okragly = a.b == 0;
          d.Bx = a.a;
          d.By = d.Okragly ? a.a : a.b;
          break;
        }
    }
    if (!ElementyWokolPrzebicia()) return;
    if (test) {
      Stan.Sily = {};
      d.Wariant = 1;
    } else {
      d.Wariant = w.BiezacyWariant;
      Stan.Obwiednia = false;
      if (fundament) NaciskPodlozaPrzebicia();
      if (Stan.Sily[0].Rz == 0) Komunikat(w, "UWAGA", "Brak obciążeń");
    }
    UstawWarstwe();
    PokazFormularz();
    return;
  }
  // A support type without column data stands for a 0,4 × 0,4 m column.
  std::vector<TPodpora> pod;
  std::vector<TTypPodpory> typy;
  if (!CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod)) return;
  if (static_cast<std::size_t>(Podpora_) >= pod.size()) return;  // the file changed since the pick
  const TPodpora& s = pod[static_cast<std::size_t>(Podpora_)];
  // Rigid and elastic supports (kinds 1 and 2) stand for a 0,4 × 0,4 m
  // column; a column type (kind 3) gives its own sizes and round flag; the
  // other kinds (wall, foundation block, line, one-sided) give only their
  // second size, By, the 0,4 m kept where they have none.
  d.Bx = d.By = 0.4;
  d.Okragly = false;
  DaneSlupa_ = false;
  if (s.Typ != 0) {
    if (!CzytajPlik(w, w.Plik("TYP", sizeof(TTypPodpory)), typy)) return;
    const std::size_t t = static_cast<std::size_t>(s.Typ - 1);
    // A support naming a type the file does not have: the task is damaged.
    if (t >= typy.size()) {
      Komunikat(w, "BŁĄD", "Zadanie zniszczone", w.NazwaZadania + ".TYP");
      return;
    }
    if (typy[t].Rodzaj > TRodzajPodpory::Slup && typy[t].DolnyWymiarY > 0) d.By = typy[t].DolnyWymiarY;
    if (typy[t].Rodzaj == TRodzajPodpory::Slup) {
      const TTypPodpory& typ = typy[t];
      d.Okragly = typ.DolnyOkragly != 0;
      d.Bx = typ.DolnyWymiarX > 0 ? typ.DolnyWymiarX : 0.4;
      d.By = d.Okragly ? d.Bx : (typ.DolnyWymiarY > 0 ? typ.DolnyWymiarY : 0.4);
      DaneSlupa_ = true;
    }
  }
  d.Alfa = KatSlupa(wezel);
  // A new column place starts with the envelope of several variants.
  d.Wariant = w.LiczbaWariantow() > 1 ? 0 : 1;
  if (!ElementyWokolPrzebicia()) return;
  if (!ObciazeniaDoPrzebicia()) return;
  PokazFormularz();
}

void PrzebicieOkna::PokazFormularz() {
  Wyniki& w = w_;
  const bool test = Stan.Rodzaj == zelbet::RodzajPrzebicia::SilaTest;
  // A dialog closed by "Koniec" is made anew for the next place.
  if (Formularz && FormularzZamkniety_) Formularz.reset();
  FormularzZamkniety_ = false;
  if (!Formularz) {
    Formularz = std::make_unique<TFormPrzebicie>(w, Stan);
    Formularz->PoKoncu = [this] { KoniecPrzebicia(); };
    Formularz->WyborPunktowKonturu = [this](EdycjaKonturu k) { ZacznijEdycjeKonturu(k); };
    Formularz->WyborOtworu = [this] { ZacznijOtwor(); };
    Formularz->OdswiezRysunek = [this] { Okno.PaintBoxSzkicPaint(); };
    Formularz->NapisNaRysunku = [this](const std::string& t) {
      const TStanRysunku& r = w_.Rysunek;
      PokazKomunikatNaRysunku(w_, Okno.PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku / 2, ui::clRed, t);
    };
    Formularz->NoweMiejsce = [this] {
      LewaKrawedz_ = Formularz->Left();
      UsunOdczytyPrzebicia();
      PrzywrocWidok();
      WybierzMiejscePrzebicia(Stan.Rodzaj, true);
    };
    // Another variant or the envelope: the shown variant follows it.
    Formularz->Obciazenia = [this](std::int32_t wariant) {
      const std::int32_t poprzedni = Stan.Dane.Wariant;
      Stan.Dane.Wariant = wariant;
      if (!ObciazeniaDoPrzebicia()) {
        Stan.Dane.Wariant = poprzedni;
        (void)ObciazeniaDoPrzebicia();  // the previous variant read again; it read before
        return false;
      }
      w_.BiezacyWariant = wariant;
      (void)ZmienWariant(w_);  // called for the variant menu it settles
      // The layer in use follows the force of the variant: the dialog's
      // reinforcement labels, lists and covers with it.
      Formularz->Zbrojenie = Etykieta_;
      Formularz->ZbrojenieMiejsca = Zm_;
      Formularz->OtulinaNominalna = OtulinaNominalna_;
      return true;
    };
  }
  TFormPrzebicie& f = *Formularz;
  const bool en = NormaENZelbetu(w);
  f.NormaEN = en;
  // Under EN the check is EN 1992-1-1 6.4's.
  Stan.EN = en;
  f.ZestawBetonu = Zbo_;
  f.StalPretow = {Zbo_.Stal[0], Zbo_.Stal[1]};
  f.Grubosci = GrubosciZadania();
  // The shown plane elements by their nodes and thickness groups.
  f.ElementyPlyty.clear();
  for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& e = w.ElementyPlaskie[i];
    if (e.Wezly[0] <= 0 || (i < w.WidocznePlaskie.size() && w.WidocznePlaskie[i] == 0)) continue;
    f.ElementyPlyty.push_back(ElementPlyty(w, e));
  }
  // The slab's free edges, which make the column an edge or a corner one.
  Stan.OdcinkiKrawedzi.clear();
  if (en) Stan.OdcinkiKrawedzi = zelbet::KrawedzieSwobodnePlyty(f.ElementyPlyty, Stan.Dane.X, Stan.Dane.Y);
  f.DaneSlupa = DaneSlupa_;
  const std::vector<std::string> klasy = KlasyBetonu(en);
  const std::size_t b = static_cast<std::size_t>(Zbo_.Beton);
  f.KlasaBetonu = b >= 1 && b <= klasy.size() ? klasy[b - 1] : "";
  f.Zbrojenie = Etykieta_;
  f.ZbrojenieMiejsca = Zm_;
  f.OtulinaNominalna = OtulinaNominalna_;
  const bool fundament = Stan.Rodzaj == zelbet::RodzajPrzebicia::SilySFund;
  const bool filarek = Stan.Rodzaj == zelbet::RodzajPrzebicia::Filarek;
  const bool sila = Stan.Rodzaj == zelbet::RodzajPrzebicia::SilySPlyta || fundament;
  // A shell is punched by its support or by a column bar (picked as the
  // plate's pier is), and says so.
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka;
  f.LabelOpis.SetCaption(test            ? "Przebicie siłą testową"
                         : PretowySlup_  ? "Przebicie słupem"
                         : filarek       ? "Przebicie filarkiem"
                         : fundament     ? "Przebicie fundamentu siłą skupioną"
                         : sila          ? "Przebicie płyty siłą skupioną"
                         : powloka       ? "Przebicie podporą"
                                         : "Przebicie słupem(podporą)");
  f.GroupBoxObc.SetCaption(test           ? " Obciążenie "
                           : sila         ? " Siła skupiona "
                           : PretowySlup_ ? " Obciążenie słupem "
                           : filarek      ? " Obciążenie filarka "
                           : DaneSlupa_   ? " Obciążenie słupa "
                                          : " Obciążenie podpory ");
  f.Opis = test ? "Obciążenie testowe" : sila ? "Siła skupiona" : filarek ? "Filarek" : "Słup";
  f.PokazSileTestowa(test);
  // A point force: its case with the multiplier, or how many cases.
  f.Schematy.clear();
  std::string warianty;
  if (sila) {
    for (const zelbet::WariantSilSkupionych& s : Schematy_)
      if (s.Wybrany) f.Schematy.push_back({s.Tekst, s.Numer, s.Mnoznik});
    if (f.Schematy.size() == 1)
      warianty = "Wariant: " + std::to_string(f.Schematy[0].Numer) + " (*" +
                 FormatujWartosc(w.Liczby, 0, 4, 4, f.Schematy[0].Mnoznik) + ")";
    else
      warianty = "Warianty: (" + std::to_string(f.Schematy.size()) + ")";
  }
  // Right of the main window, half way down; the left edge of the dialog
  // when the previous place was started is kept.
  const int lewa = LewaKrawedz_ >= 0 ? LewaKrawedz_ : Okno.Width() - f.Width() - 2;
  f.SetBounds(lewa, Okno.Height() / 2 - f.Height() / 2, f.Width(), f.Height());
  // The view of the pick is kept for "Wybór" and "Koniec"; the place is
  // seen from above (a shell's view turned back to the global axes).
  ZapamietajWidok();
  {
    TNaglowekZadania& h = w.NaglowekZadania;
    bool rzut = h.RzutPlaski != 3 || h.RzutAksonometryczny != 0;
    h.RzutPlaski = 3;
    h.RzutAksonometryczny = 0;
    if (w.TypModelu() == TypModeluZadania::Powloka) {
      constexpr double I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
      rzut = rzut || !std::equal(std::begin(I), std::end(I), std::begin(h.MacierzWidoku));
      std::copy(std::begin(I), std::end(I), std::begin(h.MacierzWidoku));
    }
    if (rzut) (void)PoliczSkaleRysunku(w);  // its message is shown where it fails
  }
  // The place in the middle of the picture, 3,2 m across its width.
  const zelbet::DanePrzebicia& d = Stan.Dane;
  const ui::TPoint e = PunktNaEkran(w, {d.X, d.Y, d.Z});
  SzerokoscWokolPunktu(w, e.X, e.Y, 3.2);
  Okno.PaintBoxSzkicPaint();
  f.Pokaz();
  f.PokazSileSkupiona(warianty);
}

void PrzebicieOkna::ZacznijEdycjeKonturu(EdycjaKonturu k) {
  Wyniki& w = w_;
  // The points offered: the active ones, or for "Dodaj" the inactive ones.
  for (zelbet::PunktKonturu& q : Stan.KonturKontrolny) q.Zaznaczony = k == EdycjaKonturu::Dodaj ? !q.Aktywny : q.Aktywny;
  Edycja_ = k;
  WybranePunkty_.clear();
  Formularz->SetVisible(false);
  WyborWToku = true;
  Okno.ZacznijWyborOdczytu("Wybierz węzły konturu");
  // A read-out offers to remove the punching read-outs already placed.
  if (k == EdycjaKonturu::Odczyt) {
    const auto& m = w.Rysunek.MiejscaOdczytu;
    Okno.UsunStareOdc.SetVisible(
        std::any_of(m.begin(), m.end(), [](const TMiejsceOdczytu& q) { return q.Rodzaj == kOdczytPrzebicia; }));
  }
  Okno.SpeedButtonZakoncz.SetVisible(true);
  Okno.PaintBoxSzkicPaint();
  TStanRysunku& r = w.Rysunek;
  OpisTrybuWyboru(w, Okno.PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku, r.KomunikatRysunku);
}

void PrzebicieOkna::ZacznijOtwor() {
  Wyniki& w = w_;
  const zelbet::DanePrzebicia& d = Stan.Dane;
  Formularz->SetVisible(false);
  Otwor_ = true;
  PunktyOtworu_.clear();
  WyborWToku = true;
  Okno.ZacznijWyborOdczytu("");
  w.Rysunek.Metoda = MetodaWyboru::Odcinek;
  Okno.OknoWybor.SetChecked(false);
  Okno.OdcinekWybor.SetChecked(true);
  Okno.SpeedButtonZakoncz.SetVisible(true);
  // The picture's height covers 10·d beyond the column on either side.
  const double s = 10 * d.d + (d.Okragly ? d.Bx : (d.Bx + d.By) / 2);
  const ui::TPoint a = PunktNaEkran(w, {d.X - s, d.Y + s, d.Z}), b = PunktNaEkran(w, {d.X + s, d.Y - s, d.Z});
  (void)ZoomDoOkna(w, ui::TRect{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)});  // a rectangle of no size changes nothing
  Okno.PaintBoxSzkicPaint();
}

void PrzebicieOkna::DodajPunktOtworu(int x, int y) {
  PunktyOtworu_.push_back({x, y});
  const zelbet::DanePrzebicia& d = Stan.Dane;
  if (PunktyOtworu_.size() < 2) {
    RysujPromienieOtworu(w_, Okno.PaintBoxSzkic.Canvas(), PunktPrzebiciaWidoku(w_, d, 0, 0), PunktyOtworu_);
    return;
  }
  Punkt3 p1{}, p2{};
  const bool jest = PunktZEkranu(w_, PunktyOtworu_[0].X, PunktyOtworu_[0].Y, p1) &&
                    PunktZEkranu(w_, PunktyOtworu_[1].X, PunktyOtworu_[1].Y, p2);
  PunktyOtworu_.clear();
  Otwor_ = false;
  if (jest) zelbet::UsunSektorOtworu(Stan, p1[0] - d.X, p1[1] - d.Y, p2[0] - d.X, p2[1] - d.Y);
  ZakonczWybor();
  if (Formularz) Formularz->PokazOkno();
}

void PrzebicieOkna::PrzesuwanieWezlow() {
  auto& k = Stan.KonturKontrolny;
  const EdycjaKonturu edycja = Edycja_;
  if (edycja == EdycjaKonturu::Przesun) {
    // Nothing picked: no pad, nothing recomputed, the dialog as it was.
    if (WybranePunkty_.empty()) {
      Edycja_ = EdycjaKonturu::Brak;
      ZakonczWybor();
      if (Formularz) {
        Formularz->SetVisible(true);
        Formularz->ButtonKoniec.SetFocus();
      }
      return;
    }
    for (int i : WybranePunkty_) k[static_cast<std::size_t>(i)].Zaznaczony = true;
    // "Wybor" of the pad: the pick goes on for more points.
    if (PadPrzesuwania()) {
      WyborWToku = true;
      Okno.ZacznijWyborOdczytu("Wybierz węzły konturu");
      Okno.SpeedButtonZakoncz.SetVisible(true);
      Okno.PaintBoxSzkicPaint();
      TStanRysunku& r = w_.Rysunek;
      OpisTrybuWyboru(w_, Okno.PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku, r.KomunikatRysunku);
      return;
    }
  } else if (edycja == EdycjaKonturu::Odczyt) {
    // The window picks have labelled their points (WyborPunktowOknem).
    Okno.SpeedButtonRys.SetEnabled(true);
  } else {
    zelbet::WlaczPunktyKonturu(Stan, WybranePunkty_, edycja == EdycjaKonturu::Dodaj);
  }
  Edycja_ = EdycjaKonturu::Brak;
  WybranePunkty_.clear();
  if (k.size() == static_cast<std::size_t>(zelbet::PunktowKonturu + 1)) {
    k[zelbet::PunktowKonturu].Aktywny = k[0].Aktywny;
    k[zelbet::PunktowKonturu].Zaznaczony = k[0].Zaznaczony;
  }
  ZakonczWybor();
  if (Formularz) Formularz->PokazOkno();
}

bool PrzebicieOkna::PadPrzesuwania() {
  TFormPrzesunW pad(w_, Stan.KonturKontrolny, WybranePunkty_, KrokPrzesuwania_, [this] { Okno.PaintBoxSzkicPaint(); });
  // Turned columns: the pad says the node system is meant.
  if (Stan.Dane.Alfa != 0) pad.SetCaption("W układzie węzłowym");
  (void)PokazDialogWMiejscu(w_, pad);  // the dialog acts through its own buttons
  return pad.KolejneWezly;
}

void PrzebicieOkna::ZapamietajWidok() {
  const TStanRysunku& r = w_.Rysunek;
  const TNaglowekZadania& h = w_.NaglowekZadania;
  WidokPrzebicia& v = Widok_;
  v.Skala = r.SkalaRysunku;
  v.Powiekszenie = r.Powiekszenie;
  v.PrzesuniecieX = r.PrzesuniecieX;
  v.PrzesuniecieY = r.PrzesuniecieY;
  v.MinRzutuX = r.MinRzutuX;
  v.MinRzutuY = r.MinRzutuY;
  v.ZakresX = r.ZakresX;
  v.ZakresY = r.ZakresY;
  v.SrodekWidokuX = r.SrodekWidokuX;
  v.SrodekWidokuY = r.SrodekWidokuY;
  v.OstatniSrodekX = r.OstatniSrodekX;
  v.OstatniSrodekY = r.OstatniSrodekY;
  v.OstatniSrodekPx = r.OstatniSrodekPx;
  v.OstatniSrodekPy = r.OstatniSrodekPy;
  v.RzutPlaski = h.RzutPlaski;
  v.RzutAksonometryczny = h.RzutAksonometryczny;
  std::copy(std::begin(h.MacierzWidoku), std::end(h.MacierzWidoku), v.Macierz.begin());
  WidokZapisany_ = true;
}

void PrzebicieOkna::PrzywrocWidok() {
  if (!WidokZapisany_) return;
  TStanRysunku& r = w_.Rysunek;
  TNaglowekZadania& h = w_.NaglowekZadania;
  const WidokPrzebicia& v = Widok_;
  const bool rzut = h.RzutPlaski != v.RzutPlaski || h.RzutAksonometryczny != v.RzutAksonometryczny ||
                    !std::equal(v.Macierz.begin(), v.Macierz.end(), std::begin(h.MacierzWidoku));
  h.RzutPlaski = v.RzutPlaski;
  h.RzutAksonometryczny = v.RzutAksonometryczny;
  std::copy(v.Macierz.begin(), v.Macierz.end(), std::begin(h.MacierzWidoku));
  // Another projection: the projected points of the old one first.
  if (rzut) (void)PoliczSkaleRysunku(w_);  // its message is shown where it fails
  r.SkalaRysunku = v.Skala;
  r.Powiekszenie = v.Powiekszenie;
  r.PrzesuniecieX = v.PrzesuniecieX;
  r.PrzesuniecieY = v.PrzesuniecieY;
  r.MinRzutuX = v.MinRzutuX;
  r.MinRzutuY = v.MinRzutuY;
  r.ZakresX = v.ZakresX;
  r.ZakresY = v.ZakresY;
  r.SrodekWidokuX = v.SrodekWidokuX;
  r.SrodekWidokuY = v.SrodekWidokuY;
  r.OstatniSrodekX = v.OstatniSrodekX;
  r.OstatniSrodekY = v.OstatniSrodekY;
  r.OstatniSrodekPx = v.OstatniSrodekPx;
  r.OstatniSrodekPy = v.OstatniSrodekPy;
}

void PrzebicieOkna::KoniecPrzebicia() {
  TFormWyniki& f = Okno;
  // The main window as it was before the check: the view of the pick, the
  // whole model at 1:1 when only the plane elements were shown, the
  // column outlines off, the result buttons, the punching button blue, no
  // pick.
  WyborWToku = false;
  w_.Rysunek.WyborWToku = false;
  PrzywrocWidok();
  WidokZapisany_ = false;
  f.SpeedButtonFragment.SetCaption("Fragment");
  if (w_.Rysunek.StanFragmentu == static_cast<std::uint8_t>(RodzajFragmentu::TylkoPlaskie)) {
    PokazCalyModel(w_);
    PowiekszenieJedenDoJeden(w_);
  }
  f.PokazSlupy.SetChecked(false);
  w_.Rysunek.Pokaz.PokazSlupy = false;
  f.SpeedButtonZakoncz.SetVisible(false);
  f.SpeedButtonSlup.GetFont().Color = ui::clBlue;
  f.UstawDostepPrzyciskow(true);
  // The lists of the place go; the checked places and the size of the
  // next place stay.
  UsunOdczytyPrzebicia();
  Schematy_.clear();
  SilySkupione_.clear();
  Elementy_.clear();
  Zbp_.clear();
  Stan.Sily = {};
  Stan.KonturKontrolny.clear();
  Stan.ObrysSlupa.clear();
  Stan.TauMax = 0;
  Wezel_ = PozycjaWezla{};
  Podpora_ = 0;
  Edycja_ = EdycjaKonturu::Brak;
  Otwor_ = false;
  PunktyOtworu_.clear();
  LewaKrawedz_ = -1;
  FormularzZamkniety_ = true;
  // The pick menu's two items serve the reinforcement again.
  f.OdczytScinania.SetCaption("Odczyt ścinania");
  f.OdczytScinania.SetChecked(false);
  f.OdczytScinania.SetVisible(false);
  f.TylkoNoweZbr.SetCaption("Tylko nowe miejsca");
  f.TylkoNoweZbr.SetChecked(false);
  f.TylkoNoweZbr.SetVisible(false);
  f.PaintBoxSzkicPaint();
}

double PrzebicieOkna::KatSlupa(PozycjaWezla wezel) const {
  // The node's own system (named by the model's number): for one point the
  // direction from the node to it, else its stored turn about Z; none
  // gives 0.
  const NumerWezla numer = NumerWezlaPozycji(w_, wezel);
  const Punkt3* miejsce = WspolrzedneWezla(w_, wezel);
  if (!miejsce) return 0;
  const Punkt3& p = *miejsce;
  for (const TUkladWezla& u : w_.UkladyWezlow)
    if (NumerWezla{u.Wezel} == numer) {
      if (u.Rodzaj == RodzajUkladuWezla::JedenPunkt) return std::atan2(u.Punkt1[1] - p[1], u.Punkt1[0] - p[0]) * 180.0 / M_PI;
      return u.KatZ;
    }
  return 0;
}

std::vector<double> PrzebicieOkna::GrubosciZadania() {
  Wyniki& w = w_;
  std::vector<double> g;
  std::vector<TGrubosc> gru;
  if (w.Plik("GRU", sizeof(TGrubosc)).CzytajWszystkie(gru) != StanPliku::Ok) gru.clear();
  // A ribbed slab: the smaller depth of its two directions.
  std::vector<TGruboscZebrowana> grw;
  const bool zebrowana = BajtNaglowka(w.NaglowekZadania, 384) == 1 &&
                         w.Plik("GRW", sizeof(TGruboscZebrowana)).CzytajWszystkie(grw) == StanPliku::Ok;
  if (zebrowana) {
    for (const TGruboscZebrowana& r : grw)
      g.push_back(std::min(r.WloknaX[0] + r.WloknaX[1], r.WloknaY[0] + r.WloknaY[1]));
  } else {
    for (const TGrubosc& r : gru) g.push_back(r.h);
  }
  return g;
}

void PrzebicieOkna::NaciskPodlozaPrzebicia() {
  Wyniki& w = w_;
  zelbet::DanePrzebicia& d = Stan.Dane;
  d.q1 = d.q2 = 0;
  if (!w.Plik("EGR", 1).Istnieje()) return;
  // The pressure under an element of the place as the subgrade layer reads
  // it for the shown variant (A; the minima of an envelope in B).
  auto naciski = [&w](std::int32_t e, std::array<double, 3>& A, std::array<double, 3>& B) {
    const std::int32_t r =
        NumerRekorduPodloza(w, w.NaglowekZadania.LiczbaPretow + NumerModeluPozycji(w.IndeksyPlaskich, e + 1));
    A = B = {0, 0, 0};
    return r >= 1 && OdporyGruntuWariantu(w, false, r, B, A) >= 1;
  };
  if (PretowySlup_) {
    // A column bar: the shown variant (or the envelope) under every
    // element of the place, its second component the envelope's minimum.
    for (std::int32_t e : Elementy_) {
      std::array<double, 3> A{}, B{};
      if (!naciski(e, A, B)) continue;
      d.q1 += A[2];
      d.q2 += B[2];
    }
  } else {
    // The pressure of every chosen case under every element of the place,
    // added.
    const std::int32_t pokazany = w.BiezacyWariant;
    for (const zelbet::WariantSilSkupionych& c : Schematy_) {
      if (!c.Wybrany) continue;
      w.BiezacyWariant = c.Numer;
      for (std::int32_t e : Elementy_) {
        std::array<double, 3> A{}, B{};
        if (naciski(e, A, B)) d.q1 += A[2];
      }
    }
    // The shown variant stays the one the dialog chose.
    w.BiezacyWariant = pokazany;
  }
  // Divided by the place's elements, those without subgrade counting too.
  if (!Elementy_.empty()) {
    d.q1 /= static_cast<double>(Elementy_.size());
    d.q2 /= static_cast<double>(Elementy_.size());
  }
}

bool PrzebicieOkna::ElementyWokolPrzebicia() {
  Wyniki& w = w_;
  zelbet::DanePrzebicia& d = Stan.Dane;
  Elementy_.clear();
  // A place at a point: the node within the tolerance of it (the last
  // such) is its node; without one the elements that contain the point
  // are the place's.
  const double tol = static_cast<double>(w.NaglowekZadania.Odchylka);
  if (!Wezel_.Jest())
    for (std::size_t i = 0; i < w.WspolrzedneWezlow.size() && i < static_cast<std::size_t>(std::max(0, w.LiczbaWezlow())); ++i) {
      const Punkt3& q = w.WspolrzedneWezlow[i];
      if (std::abs(q[0] - d.X) <= tol && std::abs(q[1] - d.Y) <= tol && std::abs(q[2] - d.Z) <= tol)
        Wezel_ = PozycjaWezla{static_cast<std::int32_t>(i + 1)};
    }
  d.Wezel = Wezel_.Numer;
  // A shell's place lies in the horizontal fragment shown.
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka;
  for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& e = w.ElementyPlaskie[i];
    if (e.Wezly[0] < 0) continue;
    if (powloka && i < w.WidocznePlaskie.size() && w.WidocznePlaskie[i] == 0) continue;
    // An element names its nodes by their positions.
    const bool wokol = Wezel_.Jest() ? std::find(std::begin(e.Wezly), std::end(e.Wezly), Wezel_.Numer) != std::end(e.Wezly)
                                  : zelbet::WElemencie(d.X, d.Y, ElementPlyty(w, e));
    if (wokol) Elementy_.push_back(static_cast<std::int32_t>(i));
  }
  // No plate element at the node: the place lies off the plate, and there
  // is no plate to check nor a design set to read.
  if (Elementy_.empty()) {
    if (PretowySlup_)
      Komunikat(w, "UWAGA", "Ten koniec słupa nie ma kontaktu", "z wybranymi powłokami");
    else
      Komunikat(w, "UWAGA", "Miejsce przebicia nie leży na płycie");
    return false;
  }
  OsieOdwrocone_ = false;
  if (powloka) {
    // Every corner of the place's elements at the fragment's level.
    for (std::int32_t i : Elementy_)
      for (std::int32_t n : w.ElementyPlaskie[static_cast<std::size_t>(i)].Wezly)
        if (n > 0 && static_cast<std::size_t>(n) <= w.WspolrzedneWezlow.size() &&
            std::abs(w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)][2] - PoziomPlyty_) > tol) {
          Komunikat(w, "UWAGA", "Miejsce przebicia nie jest poziome");
          return false;
        }
    // The first element's normal pointing down turns its faces over: its
    // bottom layer is the upper one. Down is judged in the axes of the
    // active section plane (the global ones when none is set), as the
    // shell's results are read there.
    std::array<double, 9> osie{};
    OsieOdwrocone_ = WezlyWPlaszczyznieCiecia(w, Elementy_.front() + 1, osie) && osie[8] < 0;
  }
  // The thinnest plate around the place.
  std::vector<TGrubosc> gru;
  if (!CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), gru)) return false;
  d.h = 0;
  for (std::int32_t i : Elementy_) {
    const std::size_t g = static_cast<std::size_t>(w.ElementyPlaskie[static_cast<std::size_t>(i)].Grubosc);
    if (g < 1 || g > gru.size()) continue;
    if (d.h == 0 || gru[g - 1].h < d.h) d.h = gru[g - 1].h;
  }
  // The design set of the first element's place gives the concrete.
  // A shell's records (.ZB3) hold the same layers as a plate's (.ZBP);
  // their crack-driven areas stand for the provided ones.
  std::vector<TZbrojeniePlyty> zbp;
  std::vector<TZbrojenieObszaru> zbo;
  const char* rozszerzenie = powloka ? "ZB3" : "ZBP";
  const std::size_t rozmiar = powloka ? sizeof(TZbrojeniePowloki) : sizeof(TZbrojeniePlyty);
  if (!w.Plik(rozszerzenie, rozmiar).Istnieje() || !w.Plik("ZBO", sizeof(TZbrojenieObszaru)).Istnieje()) {
    Komunikat(w, "INFORMACJA", "W opracowaniu");
    return false;
  }
  if (powloka) {
    std::vector<TZbrojeniePowloki> zb3;
    if (!CzytajPlik(w, w.Plik("ZB3", sizeof(TZbrojeniePowloki)), zb3)) return false;
    for (const TZbrojeniePowloki& r : zb3) zbp.push_back(RekordStanuPowloki(r, true));
  } else if (!CzytajPlik(w, w.Plik("ZBP", sizeof(TZbrojeniePlyty)), zbp)) {
    return false;
  }
  if (!CzytajPlik(w, w.Plik("ZBO", sizeof(TZbrojenieObszaru)), zbo) || zbo.empty()) return false;
  const std::size_t e0 = static_cast<std::size_t>(Elementy_.front());
  const int miejsce = e0 < zbp.size() && zbp[e0].Miejsce > 0 ? zbp[e0].Miejsce : 1;
  Zestaw_ = static_cast<std::size_t>(std::min<int>(miejsce, static_cast<int>(zbo.size())) - 1);
  const TZbrojenieObszaru& z = zbo[Zestaw_];
  const bool en = NormaENZelbetu(w);
  d.KlasaBetonu = z.Beton;
  d.WytrzymaloscBetonu = en ? z.Fck : z.WytrzKlasy;
  d.fctd = z.Fctd;
  // The EN check: fck, the factor of fcd and γc of the persistent
  // situation as the design set has them.
  if (en) {
    d.Fck = z.Fck;
    d.AlfaCC = (z.Kt > 0 ? z.Kt : 1.0) * (z.AlfaCC > 0 ? z.AlfaCC : 1.0);
    TZbrojenieObszaru trwala = z;
    trwala.Sytuacja = 1;
    d.GammaC = GammaCBetonuEN(trwala);
    // A shell carries in-plane forces; a plate has none.
    d.SigmaCp = powloka ? SigmaCpPowloki(w, Elementy_) : 0;
  }
  Zbo_ = z;
  Zbp_.clear();
  for (std::int32_t i : Elementy_) {
    zelbet::ZbrojenieElementuPrzebicia r;
    const std::size_t k = static_cast<std::size_t>(i);
    if (k < zbp.size()) {
      const TZbrojeniePlyty& b = zbp[k];
      r.Jest = true;
      const std::size_t g = static_cast<std::size_t>(w.ElementyPlaskie[k].Grubosc);
      r.t = g >= 1 && g <= gru.size() ? gru[g - 1].h : d.h;
      for (int n = 0; n < 4; ++n) {
        r.Wymagane[n] = std::max(0.0f, b.Pola[n]);
        r.Zapewnione[n] = b.Zadane[n];
        r.Srednica[n] = b.Srednice[n];
        r.Otulina[n] = b.Otuliny[n];
        r.NumerSrednicy[n] = b.Srednice[n] > 0 ? NumerSrednicyPreta(en, b.Srednice[n]) : 0;
      }
    }
    Zbp_.push_back(r);
  }
  return true;
}

bool PrzebicieOkna::ObciazeniaDoPrzebicia() {
  Wyniki& w = w_;
  zelbet::DanePrzebicia& d = Stan.Dane;
  Stan.Sily = {};
  const std::int32_t V = std::max(1, w.LiczbaWariantow());
  const std::int32_t R = RekordowReakcjiNaWariant(w, 216);
  if (R <= 0 || !SprawdzPlikWynikow(w, "SWR", sizeof(TWynikReakcji), R, V)) return false;
  std::vector<TWynikReakcji> swr;
  if (!CzytajPlik(w, w.Plik("SWR", sizeof(TWynikReakcji)), swr)) return false;
  // The reaction of the place's node in the block of variant v; a
  // reaction names its node by the model's number.
  const NumerWezla wezel = NumerWezlaPozycji(w, Wezel_);
  auto reakcja = [&](std::int32_t v) -> const TWynikReakcji* {
    const std::size_t od = static_cast<std::size_t>(v - 1) * static_cast<std::size_t>(R);
    for (std::size_t k = od; k < od + static_cast<std::size_t>(R) && k < swr.size(); ++k)
      if (NumerWezla{swr[k].Wezel} == wezel) return &swr[k];
    return nullptr;
  };
  if (!PretowySlup_ && !reakcja(1)) {
    Komunikat(w, "UWAGA", "Brak obciążeń");
    return false;
  }
  // The point forces of each load case that act inside the column's field,
  // and those at the place itself (a column bar's load).
  std::vector<double> wPolu(static_cast<std::size_t>(V) + 1, 0.0), naMiejscu = wPolu;
  const double tol = static_cast<double>(w.NaglowekZadania.Odchylka);
  auto wMiejscu = [&](double x, double y) { return std::abs(x - d.X) <= tol && std::abs(y - d.Y) <= tol; };
  std::vector<TSilaSkupiona> sku;
  if (w.Plik("SKU", sizeof(TSilaSkupiona)).Istnieje() && !CzytajPlik(w, w.Plik("SKU", sizeof(TSilaSkupiona)), sku))
    return false;
  if (!SilySkupioneKombinacji(w, sku)) return false;
  for (const TSilaSkupiona& s : sku) {
    if (s.Schemat < 1 || s.Schemat > V || s.Wezel < 0 || static_cast<std::size_t>(s.Wezel) >= w.IndeksyWezlow.size())
      continue;
    const Punkt3* miejsce = WspolrzedneWezla(w, PozycjaWezlaModelu(w, NumerWezla{s.Wezel}));
    if (!miejsce) continue;
    const Punkt3& q = *miejsce;
    if (zelbet::WPoluSlupa(d, q[0], q[1])) wPolu[static_cast<std::size_t>(s.Schemat)] += s.P[2];
    if (wMiejscu(q[0], q[1])) naMiejscu[static_cast<std::size_t>(s.Schemat)] += s.P[2];
  }
  // The field forces, at their own points.
  std::vector<TSilaPola> spr;
  if (w.Plik("SPR", sizeof(TSilaPola)).Istnieje() && !CzytajPlik(w, w.Plik("SPR", sizeof(TSilaPola)), spr)) return false;
  if (!SilyPolaKombinacji(w, spr)) return false;
  for (const TSilaPola& s : spr)
    if (s.Schemat >= 1 && s.Schemat <= V) {
      if (zelbet::WPoluSlupa(d, s.Punkt[0], s.Punkt[1])) wPolu[static_cast<std::size_t>(s.Schemat)] += s.P[2];
      if (wMiejscu(s.Punkt[0], s.Punkt[1])) naMiejscu[static_cast<std::size_t>(s.Schemat)] += s.P[2];
    }
  // The moving forces, at their own points: their values are kept with the
  // opposite sense, so they enter reversed.
  std::vector<TSilaRuchoma> sru;
  if (w.Plik("SRU", sizeof(TSilaRuchoma)).Istnieje() && !CzytajPlik(w, w.Plik("SRU", sizeof(TSilaRuchoma)), sru))
    return false;
  if (!SilyPolaKombinacji(w, sru)) return false;
  for (const TSilaRuchoma& s : sru)
    if (s.Schemat >= 1 && s.Schemat <= V) {
      if (zelbet::WPoluSlupa(d, s.Punkt[0], s.Punkt[1])) wPolu[static_cast<std::size_t>(s.Schemat)] -= s.P[2];
      if (wMiejscu(s.Punkt[0], s.Punkt[1])) naMiejscu[static_cast<std::size_t>(s.Schemat)] -= s.P[2];
    }
  // A pier: the reactions of its supports, each with the point forces at
  // its node, carried to the place and turned into the pier's axes.
  auto trojkaFilarka = [&](std::int32_t v) -> std::array<double, 3> {
    const double a = d.Alfa * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
    double N = 0, I = 0, M = 0;
    const std::size_t od = static_cast<std::size_t>(v - 1) * static_cast<std::size_t>(R);
    for (PozycjaWezla n : WezlyFilarka_) {
      const NumerWezla model = NumerWezlaPozycji(w, n);
      const Punkt3& q = *WspolrzedneWezla(w, n);
      double Nj = 0, M1 = 0, M2 = 0;
      for (std::size_t k = od; k < od + static_cast<std::size_t>(R) && k < swr.size(); ++k)
        if (NumerWezla{swr[k].Wezel} == model) Nj = swr[k].Reakcje[2], M1 = swr[k].Reakcje[3], M2 = swr[k].Reakcje[4];
      for (const TSilaSkupiona& f : sku) {
        if (f.Schemat != v) continue;
        const Punkt3* g = WspolrzedneWezla(w, PozycjaWezlaModelu(w, NumerWezla{f.Wezel}));
        if (g && std::abs((*g)[0] - q[0]) <= tol && std::abs((*g)[1] - q[1]) <= tol) Nj += f.P[2];
      }
      // The field and moving forces at the support's node, the moving ones
      // reversed as in the column's field.
      for (const TSilaPola& f : spr)
        if (f.Schemat == v && std::abs(f.Punkt[0] - q[0]) <= tol && std::abs(f.Punkt[1] - q[1]) <= tol) Nj += f.P[2];
      for (const TSilaRuchoma& f : sru)
        if (f.Schemat == v && std::abs(f.Punkt[0] - q[0]) <= tol && std::abs(f.Punkt[1] - q[1]) <= tol) Nj -= f.P[2];
      N += Nj;
      I += M1;
      M += M2 + Nj * ((q[0] - d.X) * c - (q[1] - d.Y) * s);
    }
    return {N, I * c - M * s, I * s + M * c};
  };
  const bool filarek = Stan.Rodzaj == zelbet::RodzajPrzebicia::Filarek;
  auto trojka = [&](std::int32_t v) -> std::array<double, 3> {
    if (filarek) return trojkaFilarka(v);
    if (PretowySlup_) return SilyPretaPrzebicia(v, naMiejscu);
    const TWynikReakcji* r = reakcja(v);
    if (!r) return {0, 0, 0};
    return {r->Reakcje[2] + wPolu[static_cast<std::size_t>(v)], r->Reakcje[3], r->Reakcje[4]};
  };
  Stan.Obwiednia = d.Wariant == 0 && V > 1;
  if (Stan.Obwiednia) {
    // The envelope of the three components, each leading in turn: its
    // largest and its smallest combination with the others that go with it.
    w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
    for (std::int32_t v = 1; v <= V; ++v) {
      const std::array<double, 3> t = trojka(v);
      for (int k = 0; k < 3; ++k) w.WartosciWariantow[static_cast<std::size_t>(v - 1)][static_cast<std::size_t>(k + 2)] = t[static_cast<std::size_t>(k)];
    }
    // A bar's end forces are all there; a support has the components it holds.
    const TWynikReakcji* ostatni = reakcja(V) ? reakcja(V) : reakcja(1);
    for (int k = 0; k < 3; ++k) {
      if (!PretowySlup_ && ostatni->Stan[k + 2] == 0) continue;
      Wektor8 mx{}, mn{};
      PoliczObwiednie(w, 6, k + 3, mx, mn);
      Stan.Sily[static_cast<std::size_t>(2 * k)] = {mx[2], mx[3], mx[4]};
      Stan.Sily[static_cast<std::size_t>(2 * k + 1)] = {mn[2], mn[3], mn[4]};
    }
    w.WartosciWariantow.clear();
  } else {
    const std::int32_t v = std::clamp<std::int32_t>(d.Wariant, 1, V);
    d.Wariant = v;
    std::array<double, 3> t = trojka(v);
    // A base variant is factored: EN by the gamma of its kind, PN-B the
    // force by the upper multiplier and each moment by that of its sign;
    // an added variant is a combination already.
    if (PretowySlup_) {
      const double f = CzynnikSlupaPretowego(v);
      for (double& x : t) x *= f;
    } else if (v <= w.LiczbaBazowych()) {
      const std::size_t i = static_cast<std::size_t>(v - 1);
      const double f = MnoznikSily(v);
      if (NormaENZelbetu(w)) {
        for (double& x : t) x *= f;
      } else {
        const double dolny = i < w.MnoznikiUjemne.size() ? w.MnoznikiUjemne[i] : 1.0;
        t[0] *= f;
        for (int k = 1; k < 3; ++k) t[static_cast<std::size_t>(k)] *= t[static_cast<std::size_t>(k)] > 0 ? f : dolny;
      }
    }
    Stan.Sily[0] = {t[0], t[1], t[2]};
  }
  UstawWarstwe();
  return true;
}

void PrzebicieOkna::UstawWarstwe() {
  zelbet::DanePrzebicia& d = Stan.Dane;
  // The layer in use: the top one when the vertical force of largest
  // magnitude of the rows (the first on a tie) points up.
  const zelbet::SilaPrzebicia* wiodaca = &Stan.Sily[0];
  for (const zelbet::SilaPrzebicia& s : Stan.Sily)
    if (std::abs(s.Rz) > std::abs(wiodaca->Rz)) wiodaca = &s;
  // A shell's faces turned over swap the layers.
  const int warstwa = (wiodaca->Rz > 0) != OsieOdwrocone_ ? 3 : 1;
  const zelbet::ZbrojenieMiejscaPrzebicia zm = zelbet::CzytajZbrojenieMiejsca(Stan, Zbp_, warstwa, OsieOdwrocone_);
  const int L = warstwa - 1;
  // Covers and diameters of the design set unless the elements agree on one.
  if (zm.Otuliny[0].size() != 1) d.cX = static_cast<std::int32_t>(std::lround(Zbo_.Otulina[L]));
  if (zm.Otuliny[1].size() != 1) d.cY = static_cast<std::int32_t>(std::lround(Zbo_.Otulina[L + 1]));
  if (zm.Srednice[0].size() != 1) d.FiX = Zbo_.Srednica[L];
  if (zm.Srednice[1].size() != 1) d.FiY = Zbo_.Srednica[L + 1];
  const bool en = NormaENZelbetu(w_);
  if (zm.Srednice[0].size() != 1) d.iX = NumerSrednicyPreta(en, d.FiX);
  if (zm.Srednice[1].size() != 1) d.iY = NumerSrednicyPreta(en, d.FiY);
  Etykieta_ = zm.Etykieta;
  Zm_ = zm;
  OtulinaNominalna_ = {Zbo_.OtulinaMin[L], Zbo_.OtulinaMin[L + 1]};
}

void PrzebicieOkna::WypelnijGrupy(ui::MenuItem& podmenu, ui::MenuItem& pozycja) {
  podmenu.Clear();
  podmenu.Add("WszystkieSlupy", "Wszystkie słupy")->OnClick = [this, &pozycja](ui::Component*) {
    GrupaSlupow_ = 0;
    Wybierz(pozycja);
  };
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
        [this, &pozycja, grupa = s.Slup](ui::Component*) {
          GrupaSlupow_ = grupa;
          Wybierz(pozycja);
        };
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

  PoziomPlyty_ = poziomPlyty;
  GrupaSlupow_ = 0;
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
    const PozycjaWezla n = PozycjaWezlaModelu(w, NumerWezla{p.Wezel});
    const Punkt3* q = WspolrzedneWezla(w, n);
    if (!q) continue;
    if (plyta) {
      if (WezelPokazany(w, n)) Slup.SetVisible(true);
      if (p.Scienna != 0) Filarek.SetVisible(true);
    } else if (std::abs((*q)[2] - poziomPlyty) <= tol) {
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
