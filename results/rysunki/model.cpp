// The model under every result: bars, plane elements (the whole mesh or
// its free edges) and the marks that belong to the model rather than to a
// result.
#include <algorithm>
#include <vector>

#include "common/rekordy_podpor.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet/przebicie.h"
#include "results/rysunki/kontur_przebicia.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/widok.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

ui::TPoint Punkt(const TStanRysunku& r, std::int32_t wezel) {
  if (wezel < 1 || wezel > static_cast<std::int32_t>(r.PunktyEkranu.size())) return {0, 0};
  return r.PunktyEkranu[wezel - 1];
}

bool Widoczny(const Wyniki& w, std::int32_t wezel) {
  return wezel >= 1 && wezel <= static_cast<std::int32_t>(w.WidoczneWezly.size()) && w.WidoczneWezly[wezel - 1] != 0;
}

void RysujPrety(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanRysunku& r = w.Rysunek;
  // Straight beams and shells draw their bars thick.
  c.Pen.Width = w.TypModelu() == TypModeluZadania::BelkaProsta || w.TypModelu() == TypModeluZadania::Powloka ? 3 : 1;
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(w.ElementyPretowe.size()); ++i) {
    if (!PretWidoczny(w, i)) continue;
    const TPret& p = w.ElementyPretowe[i - 1];
    const ui::TPoint a = Punkt(r, p.Wezel1), b = Punkt(r, p.Wezel2);
    if (!OdcinekWRamce(w, szerokosc, wysokosc, a, b)) continue;
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  }
  c.Pen.Width = 1;
}

void RysujSiatke(Wyniki& w, ui::Canvas& c) {
  const TStanRysunku& r = w.Rysunek;
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(w.ElementyPlaskie.size()); ++i) {
    if (!ElementPlaskiWidoczny(w, i)) continue;
    // Over the reactions the elements that plastified stand out.
    if (w.Warstwa.Reakcje) {
      const auto& p = r.ElementyUplastycznione;
      if (static_cast<std::size_t>(i) <= p.size() && p[static_cast<std::size_t>(i - 1)] != 0)
        UstawPioro(w, c, 3, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorCzerwony), ui::fsBold,
                   Kolor(w, KolorTla), ui::bsSolid);
      else
        UstawPioro(w, c, 1, Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0,
                   Kolor(w, KolorTla), ui::bsSolid);
    }
    const auto& n = w.ElementyPlaskie[i - 1].Wezly;
    // Corner j joins the next corner, or the first one after the last node.
    for (int j = 0; j < 5; ++j) {
      if (n[j] <= 0) continue;
      const std::int32_t nastepny = (j == 4 || n[j + 1] == 0) ? n[0] : n[j + 1];
      const ui::TPoint a = Punkt(r, n[j]), b = Punkt(r, nastepny);
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
    }
  }
}

void RysujKrawedzie(Wyniki& w, ui::Canvas& c) {
  if (w.KrawedzieSwobodne.empty()) WyznaczKrawedzieBrzegowe(w, w.TypModelu() == TypModeluZadania::Powloka);
  const TStanRysunku& r = w.Rysunek;
  for (const auto& [a, b] : w.KrawedzieSwobodne) {
    if (!Widoczny(w, a) || !Widoczny(w, b)) continue;
    const ui::TPoint pa = Punkt(r, a), pb = Punkt(r, b);
    c.MoveTo(pa.X, pa.Y);
    c.LineTo(pb.X, pb.Y);
  }
}

}  // namespace

void RysujObszaryZbrojenia(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const auto& Z = w.ZelbetPlyt.ZbrojenieWPunktach;
  if (Z.empty()) return;
  const TypModeluZadania t = w.TypModelu();
  if (t != TypModeluZadania::Plyta && t != TypModeluZadania::Tarcza && t != TypModeluZadania::Powloka) return;
  const TStanRysunku& r = w.Rysunek;
  // The first place of a plate is the whole plate: only the others stand
  // out; every place of a wall or shell does.
  const std::uint8_t od = t == TypModeluZadania::Plyta ? 2 : 1;
  UstawPioro(w, c, 3, ui::clGray, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla), ui::bsSolid);
  const std::int32_t E = static_cast<std::int32_t>(std::min(Z.size(), w.ElementyPlaskie.size()));
  for (std::int32_t i = 1; i <= E; ++i) {
    if (Z[static_cast<std::size_t>(i - 1)].Miejsce < od || !ElementPlaskiWidoczny(w, i)) continue;
    const auto& n = w.ElementyPlaskie[static_cast<std::size_t>(i - 1)].Wezly;
    for (int j = 0; j < 5; ++j) {
      if (n[j] <= 0) continue;
      const std::int32_t nastepny = (j == 4 || n[j + 1] == 0) ? n[0] : n[j + 1];
      const ui::TPoint a = Punkt(r, n[j]), b = Punkt(r, nastepny);
      if (!OdcinekWRamce(w, szerokosc, wysokosc, a, b)) continue;
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
    }
  }
  c.Pen.Width = 1;
}

void RysujModel(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  // Nothing at all before the view has its screen points.
  if (r.PunktyEkranu.empty()) return;
  ui::Color pioro = Kolor(w, KolorGranatowy);
  if (!r.TrybWykresu && w.Warstwa.Ugiecia && r.Pokaz.SiatkaModelu) pioro = Kolor(w, KolorTurkusowy);
  UstawPioro(w, c, 1, pioro, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla), ui::bsSolid);
  RysujPrety(w, c, szerokosc, wysokosc);
  if (!r.Pokaz.PokazBrzegi || (w.Warstwa.Ugiecia && !r.TrybWykresu))
    RysujSiatke(w, c);
  else
    RysujKrawedzie(w, c);
  // On a list page every supported node gets a square of ±4 pixels in
  // the model's pen: those of .POD first, then those of .PTX (a node in
  // both gets two).
  if (w.Listy.TrybWyjscia == 2) {
    std::vector<std::int32_t> wezly;
    std::vector<TPodpora> pod;
    std::vector<TOpisPodpory> ptx;
    // A missing or damaged file only leaves its marks out (no message from
    // a painter).
    if (w.Plik("POD", sizeof(TPodpora)).CzytajWszystkie(pod) == StanPliku::Ok)
      for (const TPodpora& p : pod) wezly.push_back(p.Wezel);
    if (w.Plik("PTX", sizeof(TOpisPodpory)).CzytajWszystkie(ptx) == StanPliku::Ok)
      for (const TOpisPodpory& p : ptx) wezly.push_back(p.Wezel);
    for (std::int32_t n : wezly) {
      if (n < 0 || static_cast<std::size_t>(n) >= w.IndeksyWezlow.size()) continue;
      const std::int32_t k = w.IndeksyWezlow[static_cast<std::size_t>(n)];
      if (k < 1 || k > static_cast<std::int32_t>(r.PunktyEkranu.size())) continue;
      const ui::TPoint q = r.PunktyEkranu[static_cast<std::size_t>(k - 1)];
      c.Rectangle(q.X - 4, q.Y - 4, q.X + 4, q.Y + 4);
    }
  }
  // The punching place chosen: its plan coordinates in an aqua label there.
  if (const zelbet::Przebicie* p = w.Okno.PrzebicieBiezace ? w.Okno.PrzebicieBiezace() : nullptr) {
    r.LinieEtykiety.clear();
    DodajOpisWartosci(w, "X=", "m", p->Dane.X);
    DodajOpisWartosci(w, "Y=", "m", p->Dane.Y);
    TMiejsceOdczytu miejsce{};
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, PunktPrzebiciaWidoku(w, p->Dane, 0, 0), miejsce, ui::clAqua);
    r.LinieEtykiety.clear();
  }
  // While another place is picked, or a shell's new place is chosen as a
  // fragment ("Fragment"), the places there are stand out.
  if (w.ZelbetPlyt.DefiniowanieMiejsca || w.FragmentZelbetowy) RysujObszaryZbrojenia(w, c, szerokosc, wysokosc);
  // The element icons first, so that the node squares stand over them.
  if (!r.IkonyPlaskich.empty()) RysujZnacznikiElementow(w, c, szerokosc, wysokosc);
  if (r.Pokaz.IkonyWezlow || r.WyborWezla) RysujIkonyWezlow(w, c, szerokosc, wysokosc);
  if (w.Okno.EdycjaKonturuPrzebicia && w.Okno.EdycjaKonturuPrzebicia()) RysujWezlyPrzebicia(w, c, szerokosc, wysokosc);
  if (r.Cel == CelRysunku::Ekran && !r.KomunikatRysunku.empty())
    OpisTrybuWyboru(w, c, szerokosc, wysokosc, r.KomunikatRysunku);
}

}  // namespace qd6::wyniki
