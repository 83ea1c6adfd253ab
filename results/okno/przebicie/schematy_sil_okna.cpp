// The point forces of the load cases chosen for a punching check by a
// point force, drawn over the plate while their place is picked, and the
// labels of the places checked so far.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/liczby.h"
#include "common/obroty.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/przebicie/przebicie_okna.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/widok.h"

namespace qd6::wyniki {

void PrzebicieOkna::RysujSchematySilSkupionych(ui::Canvas& c, int szerokosc, int wysokosc) {
  Wyniki& w = w_;
  if (Schematy_.empty()) return;
  // The forces at the plate's level; a tolerance of 0 still takes the
  // level itself.
  const double tol = std::max(static_cast<double>(w.NaglowekZadania.Odchylka), 1e-6);
  auto schemat = [this](std::int32_t numer) -> const zelbet::WariantSilSkupionych* {
    const auto s = std::find_if(Schematy_.begin(), Schematy_.end(),
                                [numer](const zelbet::WariantSilSkupionych& q) { return q.Numer == numer && q.Wybrany; });
    return s == Schematy_.end() ? nullptr : &*s;
  };
  auto punkt = [&w](const SilaPrzebiciaWezla& f) {
    return PunktEkranuWezla(w, f.Wezel).value_or(PunktNaEkran(w, {f.x, f.y, f.z}));
  };
  double Fmax = 0;
  const SilaPrzebiciaWezla* najwieksza = nullptr;
  for (const SilaPrzebiciaWezla& f : SilySkupione_) {
    const zelbet::WariantSilSkupionych* s = schemat(f.Schemat);
    if (!s || std::abs(f.z - PoziomPlyty_) >= tol) continue;
    const double F = s->Mnoznik * std::abs(f.P);
    if (F > Fmax) Fmax = F, najwieksza = &f;
  }
  if (!(Fmax > 0) || !najwieksza) return;
  const bool plan = w.NaglowekZadania.RzutPlaski == 3;
  // "Wartości sił" ticked: every force drawn is named by its factored value.
  const bool wartosci = Okno.TylkoNoweZbr.Caption() == kWartosciSil && Okno.TylkoNoweZbr.Checked();
  for (const SilaPrzebiciaWezla& f : SilySkupione_) {
    if (!schemat(f.Schemat) || std::abs(f.z - PoziomPlyty_) >= tol || !(std::abs(f.P) > ProgSil_)) continue;
    const ui::TPoint p = punkt(f);
    if (wartosci) {
      w.Rysunek.LinieEtykiety.clear();
      DodajLinieEtykiety(w, "P=" + FormatujWartosc(w.Liczby, 0, 4, 4, schemat(f.Schemat)->Mnoznik * std::abs(f.P)) + " kN");
      RysujEtykieteZTlem(w, c, szerokosc, wysokosc, p, true, true, ui::clAqua);
      w.Rysunek.LinieEtykiety.clear();
    }
    UstawPioro(w, c, 3, ui::clRed, ui::psSolid, 8, Kolor(w, KolorGranatowy), 0, Kolor(w, KolorTla), ui::bsSolid);
    if (plan) {
      c.MoveTo(p.X - 5, p.Y - 5);
      c.LineTo(p.X + 5, p.Y + 5);
      c.MoveTo(p.X - 5, p.Y + 5);
      c.LineTo(p.X + 5, p.Y - 5);
      continue;
    }
    const int d = Zaokraglij(std::abs(f.P) * 50 / Fmax);
    c.MoveTo(p.X, p.Y);
    c.LineTo(p.X, p.Y + d);
    c.LineTo(p.X - 4, p.Y + d);
    c.LineTo(p.X, p.Y + d + 15);
    c.LineTo(p.X + 4, p.Y + d);
    c.LineTo(p.X, p.Y + d);
  }
  // The largest is named already when every force is.
  if (wartosci) return;
  w.Rysunek.LinieEtykiety.clear();
  DodajLinieEtykiety(w, "P=" + FormatujWartosc(w.Liczby, 0, 4, 4, Fmax) + " kN");
  RysujEtykieteZTlem(w, c, szerokosc, wysokosc, punkt(*najwieksza), true, true, ui::clAqua);
  w.Rysunek.LinieEtykiety.clear();
}

void PrzebicieOkna::RysujOtworyKolowe(ui::Canvas& c, int szerokosc, int wysokosc) {
  Wyniki& w = w_;
  // While the check goes on (a pick or the dialog) and "Plakietki" is
  // ticked.
  const bool wToku = WyborWToku || (Formularz && !FormularzZamkniety_);
  if (!wToku || Stan.SprawdzoneMiejsca.empty() || Okno.OdczytScinania.Caption() != kPlakietki ||
      !Okno.OdczytScinania.Checked())
    return;
  const double tol = std::max(static_cast<double>(w.NaglowekZadania.Odchylka), 1e-6);
  const auto liczba = [&w](double x) { return FormatujWartosc(w.Liczby, 0, 4, 4, x); };
  for (const zelbet::SprawdzoneMiejsce& m : Stan.SprawdzoneMiejsca) {
    const ui::TPoint p = PunktNaEkran(w, {m.X, m.Y, PoziomPlyty_});
    const bool widoczne = std::abs(m.Z - PoziomPlyty_) < tol && PunktWRamce(w, szerokosc, wysokosc, p);
    w.Rysunek.LinieEtykiety.clear();
    if (widoczne) {
      // The loaded area, the stirrups computed, the variant of the check,
      // the plate's thickness and a concrete other than the design set's.
      DodajLinieEtykiety(w, m.Okragly ? "fi=" + liczba(m.Bx) + " m" : liczba(m.Bx) + "/" + liczba(m.By) + " m");
      if (!m.OpisStrzemion[0].empty())
        for (const std::string& t : m.OpisStrzemion) DodajLinieEtykiety(w, t);
      if (m.Wariant > 0 && w.LiczbaBazowych() > 1) DodajLinieEtykiety(w, "War.:" + std::to_string(m.Wariant));
      if (m.h > 0) DodajLinieEtykiety(w, "t=" + liczba(m.h) + " m");
      if (!m.KlasaBetonu.empty()) DodajLinieEtykiety(w, m.KlasaBetonu);
      const ui::Color tlo = m.StanWyniku == zelbet::StanWynikuPrzebicia::WkladySztywne       ? ui::clYellow
                            : m.StanWyniku == zelbet::StanWynikuPrzebicia::ZmianaParametrow ? ui::clRed
                                                                                             : ui::clLime;
      RysujEtykieteZTlem(w, c, szerokosc, wysokosc, p, false, true, tlo);
      w.Rysunek.LinieEtykiety.clear();
    }
    UstawPioro(w, c, 1, Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorGranatowy), 0, Kolor(w, KolorTla), ui::bsSolid);
    c.Ellipse(p.X - 3, p.Y - 3, p.X + 3, p.Y + 3);
  }
}

}  // namespace qd6::wyniki
