// The "Różne" menu: which items of the run's states it offers is judged
// from the task's results each time it opens (switched-off cables, the
// states of supports and subgrade of a non-linear run, the plastified
// elements of a plastic run); "Czas obliczeń" tells the time the solver
// took; "Uplastycznienia" reads the plastic state of
// the plane elements from .PES and marks those that plastified.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/rekordy_wynikow.h"
#include "common/rodzaj_obliczen.h"
#include "results/listy/raporty_obliczen.h"
#include "results/okno/okno_wynikow.h"
#include "results/reakcje.h"

namespace qd6::wyniki {

namespace {

// Which state items the results of variant v hold: supports (from .SWR,
// one record per supported node) and subgrade (from .SWG).
struct StanyWyniku {
  bool NieczynnePodpory = false, PodporyNieliniowe = false, PodporyzTarciem = false;
  bool NieczynnePodloze = false, PodlozeNieliniowe = false, PodlozezTarciem = false;
};

StanyWyniku StanyWariantu(const Wyniki& w, int v) {
  StanyWyniku s;
  const TNaglowekZadania& h = w.NaglowekZadania;
  // A file that cannot be read shows none of its items: the menu offers
  // what it can prove.
  const std::int32_t S = h.Solver324, R = RekordowReakcjiNaWariant(w, 216);
  std::vector<TWynikReakcji> swr(static_cast<std::size_t>(std::max(0, S)));
  if (S > 0 && R >= S &&
      w.Plik("SWR", sizeof(TWynikReakcji)).CzytajZakres(static_cast<std::int64_t>(v - 1) * R, S, swr.data()) ==
          StanPliku::Ok)
    for (const TWynikReakcji& r : swr)
      for (int i = 0; i < 6; ++i) {
        s.NieczynnePodpory = s.NieczynnePodpory || (r.Stan[i] != 0 && r.Reakcje[i] == 0);
        s.PodporyNieliniowe = s.PodporyNieliniowe || r.Stan[i] == 2;
        s.PodporyzTarciem = s.PodporyzTarciem || r.Stan[i] == 3;
      }
  const std::int32_t G = h.LiczbaPodlozySolvera;
  const PlikZadania swgPlik = w.Plik("SWG", sizeof(TWynikPodloza));
  std::vector<TWynikPodloza> swg(static_cast<std::size_t>(std::max(0, G)));
  if (G > 0 && swgPlik.Istnieje() &&
      swgPlik.CzytajZakres(static_cast<std::int64_t>(v - 1) * G, G, swg.data()) == StanPliku::Ok)
    for (const TWynikPodloza& g : swg)
      for (int i = 0; i < 15; ++i) {
        s.NieczynnePodloze = s.NieczynnePodloze || (g.Stany[i] != 0 && g.Sily[i] == 0);
        s.PodlozeNieliniowe = s.PodlozeNieliniowe || g.Stany[i] == 2;
        s.PodlozezTarciem = s.PodlozezTarciem || g.Stany[i] == 3;
      }
  return s;
}

// The computing time in seconds as "Czas obliczeń: " with seconds, minutes
// and seconds, or hours, minutes and seconds, each without leading zeros.
std::string TekstCzasuObliczen(std::int32_t s) {
  if (s == 0) return "Brak danych o czasie obliczeń";
  const std::int32_t h = s / 3600, m = (s % 3600) / 60, r = s % 60;
  const std::string t = "Czas obliczeń: ";
  if (h > 0) return t + std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(r) + " godz.";
  if (m > 0) return t + std::to_string(m) + ":" + std::to_string(r) + " min.";
  return t + std::to_string(r) + " sek.";
}

}  // namespace

void TFormWyniki::PodlaczMenuRozne() {
  PrzegubyPlast.OnClick = [this](ui::Component*) { PrzegubyPlastClick(); };
  // The solver keeps the time of the static run at byte 220 of the task
  // header and that of the dynamic run at byte 228.
  CzasObliczen.OnClick = [this](ui::Component*) {
    const TNaglowekZadania& h = w_.NaglowekZadania;
    Komunikat(w_, "INFORMACJA", TekstCzasuObliczen(Dynamika.Checked() ? h.Solver228 : h.Solver220));
  };
  DaneOIteracjach.OnClick = [this](ui::Component*) {
    PokazDaneOIteracjach(w_, Dynamika.Checked());
    UstawDostepPrzyciskow(true);
  };
}

void TFormWyniki::PokazMenuRozne() {
  Wyniki& w = w_;
  const RodzajObliczenZadania rodzaj = RodzajObliczen(w.NaglowekZadania);
  ui::MenuItem* stany[] = {&NieczynnePodpory, &PodporyNieliniowe, &PodporyzTarciem,
                           &NieczynnePodloze, &PodlozeNieliniowe, &PodlozezTarciem};
  for (ui::MenuItem* m : stany) m->SetVisible(false);
  // The iteration data of a run that iterated (.ITE); with the dynamics
  // results the frequency list of .ITD.
  DaneOIteracjach.SetCaption(w.Menu.Statyka ? "Dane o iteracjach" : "Lista częstości");
  DaneOIteracjach.SetVisible(w.Plik(w.Menu.Statyka ? "ITE" : "ITD", 1).Istnieje());
  if (w.Menu.Statyka) {
    bool ciegna = false;
    for (const TPret& p : w.ElementyPretowe) ciegna = ciegna || p.RodzajPreta == 2 || p.RodzajPreta == 3;
    WylaczoneCiegna.SetVisible(rodzaj == RodzajObliczenZadania::StatykaNieliniowa && w.BiezacyWariant > 0 && ciegna);
    PrzegubyPlast.SetVisible(rodzaj == RodzajObliczenZadania::OdksztalceniaPlastyczne);
    if (rodzaj == RodzajObliczenZadania::StatykaNieliniowa && w.Plik("NPD", 1).Istnieje()) {
      // The envelope is judged on the first variant.
      const StanyWyniku s = StanyWariantu(w, std::max(1, w.BiezacyWariant));
      NieczynnePodpory.SetVisible(s.NieczynnePodpory);
      PodporyNieliniowe.SetVisible(s.PodporyNieliniowe);
      PodporyzTarciem.SetVisible(s.PodporyzTarciem);
      NieczynnePodloze.SetVisible(s.NieczynnePodloze);
      PodlozeNieliniowe.SetVisible(s.PodlozeNieliniowe);
      PodlozezTarciem.SetVisible(s.PodlozezTarciem);
    }
  } else {
    // Mode shapes have no run states.
    WylaczoneCiegna.SetVisible(false);
    PrzegubyPlast.SetVisible(false);
  }
  PopupMenuRozne.Popup(PunktMenu.X, PunktMenu.Y);
}

void TFormWyniki::PrzegubyPlastClick() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  PrzegubyPlast.SetChecked(!PrzegubyPlast.Checked());
  r.ElementyUplastycznione.clear();
  if (PrzegubyPlast.Checked()) {
    const std::int32_t E = w.LiczbaPlaskich();
    const PlikZadania pes = w.Plik("PES", sizeof(TWynikPlastycznosci));
    std::vector<TWynikPlastycznosci> wartosci(static_cast<std::size_t>(std::max(0, E)));
    if (!pes.Istnieje()) {
      Komunikat(w_, "BŁĄD", "Brak pliku: " + w.NazwaZadania + ".PES");
    } else if (E > 0 && pes.CzytajZakres(0, E, wartosci.data()) != StanPliku::Ok) {
      // Fewer values than plane elements, or a part record: the file does
      // not belong to these results.
      Komunikat(w_, "BŁĄD", "Zadanie zniszczone", w.NazwaZadania + ".PES");
    } else {
      r.ElementyUplastycznione.resize(wartosci.size());
      // A value that is not a number counts as plastified too.
      for (std::size_t i = 0; i < wartosci.size(); ++i)
        r.ElementyUplastycznione[i] = !(wartosci[i].Wskaznik >= 1.0);
    }
  }
  PaintBoxSzkicPaint();
}

}  // namespace qd6::wyniki
