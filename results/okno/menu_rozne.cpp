// The "Różne" menu: which items of the run's states it offers is judged
// from the task's results each time it opens (switched-off cables, the
// states of supports and subgrade of a non-linear run, the plastified
// elements of a plastic run); "Czas obliczeń" tells the time the solver
// took; "Uplastycznienia" reads the plastic state of
// the plane elements from .PES and marks those that plastified.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <string>
#include <vector>

#include "komunikaty/okno_notki.h"
#include "common/rekordy_wynikow.h"
#include "common/rodzaj_obliczen.h"
#include "platform/pliki.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/listy/raporty_obliczen.h"
#include "results/okno/menu_rozne_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/grunt/fundamenty_okna.h"
#include "results/reakcje.h"

namespace qd6::wyniki {

namespace fs = std::filesystem;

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

MenuRozneOkna::MenuRozneOkna(Wyniki& w, TFormWyniki& okno) : w_(w), Okno(okno) {}

void MenuRozneOkna::PodlaczMenuRozne() {
  Okno.PrzegubyPlast.OnClick = [this](ui::Component*) { PrzegubyPlastClick(); };
  // The solver keeps the time of the static run at byte 220 of the task
  // header and that of the dynamic run at byte 228.
  Okno.CzasObliczen.OnClick = [this](ui::Component*) {
    const TNaglowekZadania& h = w_.NaglowekZadania;
    Komunikat(w_, "INFORMACJA", TekstCzasuObliczen(Okno.Dynamika.Checked() ? h.Solver228 : h.Solver220));
  };
  Okno.ZapiszKopie.OnClick = [this](ui::Component*) { ZapiszKopieClick(); };
  Okno.Notka.OnClick = [this](ui::Component*) { Okno.NotkaClick(); };
  Okno.UsunNotke.OnClick = [this](ui::Component*) { Okno.UsunNotkeClick(); };
  Okno.DaneOIteracjach.OnClick = [this](ui::Component*) {
    PokazDaneOIteracjach(w_, Okno.Dynamika.Checked());
    Okno.UstawDostepPrzyciskow(true);
  };
}

void MenuRozneOkna::PokazMenuRozne() {
  Wyniki& w = w_;
  const RodzajObliczenZadania rodzaj = RodzajObliczen(w.NaglowekZadania);
  ui::MenuItem* stany[] = {&Okno.NieczynnePodpory, &Okno.PodporyNieliniowe, &Okno.PodporyzTarciem,
                           &Okno.NieczynnePodloze, &Okno.PodlozeNieliniowe, &Okno.PodlozezTarciem};
  for (ui::MenuItem* m : stany) m->SetVisible(false);
  // The time of the run is offered once the solver has recorded one.
  Okno.CzasObliczen.SetVisible((w.Menu.Statyka ? w.NaglowekZadania.Solver220 : w.NaglowekZadania.Solver228) > 0);
  // The component panel would stand over the menu; it comes back with the
  // next change of the layer or component.
  Okno.PanelSklad.SetVisible(false);
  // The iteration data of a run that iterated (.ITE); with the dynamics
  // results the frequency list of .ITD.
  Okno.DaneOIteracjach.SetCaption(w.Menu.Statyka ? "Dane o iteracjach" : "Lista częstości");
  Okno.DaneOIteracjach.SetVisible(w.Plik(w.Menu.Statyka ? "ITE" : "ITD", 1).Istnieje());
  Okno.UsunNotke.SetVisible(w.Plik("NOT", 1).Istnieje());
  Okno.Fundamenty->UstawPozycjeFundamentu();
  // The working area and the step of analysis along bars belong to the
  // full menu; the step is offered where bars carry diagrams (beams,
  // frames, grillages and shells with bars) and names its value.
  const bool pelne = Okno.SpeedButtonMenu.Down();
  const int typ = w.NaglowekZadania.TypModelu;
  Okno.PoleRobocze.SetVisible(pelne);
  Okno.OdlegloscRob.SetVisible(pelne && ((typ >= 3 && typ <= 6) || typ == 10) && !w.ElementyPretowe.empty());
  Okno.OdlegloscRob.SetCaption("Krok analizy (" + FormatujWartosc(w.Liczby, 0, 4, 2, w.OdlegloscRobocza) + "m)");
  if (w.Menu.Statyka) {
    bool ciegna = false;
    for (const TPret& p : w.ElementyPretowe) ciegna = ciegna || p.RodzajPreta == 2 || p.RodzajPreta == 3;
    Okno.WylaczoneCiegna.SetVisible(rodzaj == RodzajObliczenZadania::StatykaNieliniowa && w.BiezacyWariant > 0 && ciegna);
    Okno.PrzegubyPlast.SetVisible(rodzaj == RodzajObliczenZadania::OdksztalceniaPlastyczne);
    if (rodzaj == RodzajObliczenZadania::StatykaNieliniowa && w.Plik("NPD", 1).Istnieje()) {
      // The envelope is judged on the first variant.
      const StanyWyniku s = StanyWariantu(w, std::max(1, w.BiezacyWariant));
      Okno.NieczynnePodpory.SetVisible(s.NieczynnePodpory);
      Okno.PodporyNieliniowe.SetVisible(s.PodporyNieliniowe);
      Okno.PodporyzTarciem.SetVisible(s.PodporyzTarciem);
      Okno.NieczynnePodloze.SetVisible(s.NieczynnePodloze);
      Okno.PodlozeNieliniowe.SetVisible(s.PodlozeNieliniowe);
      Okno.PodlozezTarciem.SetVisible(s.PodlozezTarciem);
    }
  } else {
    // Mode shapes have no run states.
    Okno.WylaczoneCiegna.SetVisible(false);
    Okno.PrzegubyPlast.SetVisible(false);
  }
  Okno.PopupMenuRozne.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
}

void MenuRozneOkna::ZapiszKopieClick() {
  Wyniki& w = w_;
  Okno.UstawDostepPrzyciskow(false);
  const std::string folder = w.Folder.empty() ? platform::GetCurrentFolder() : w.Folder;
  Okno.OpenPictureDialog.Filter = "Bitmaps (*.bmp)|*.bmp";
  Okno.OpenPictureDialog.InitialDir = folder;
  Okno.OpenPictureDialog.FileName = w.NazwaZadania + "_Kopia";
  const std::string biezacy = platform::GetCurrentFolder();
  const bool wybrany = Okno.OpenPictureDialog.Execute();
  // The dialog moves the current folder to the file's; it goes back.
  (void)platform::SetCurrentFolder(biezacy);  // the folder the program works in; it stays while the program runs
  if (!wybrany) {
    Okno.UstawDostepPrzyciskow(true);
    return;
  }
  // The new task's name: the chosen file up to its first ".BMP" (a sketch
  // picked in the dialog names its task).
  std::string nowa = Okno.OpenPictureDialog.FileName;
  if (const std::size_t b = nowa.find(".BMP"); b != std::string::npos) nowa.erase(b);
  if (!fs::path(nowa).is_absolute()) nowa = (fs::path(folder) / nowa).string();
  const fs::path zrodlo = fs::path(folder) / w.NazwaZadania;
  // A copy under the task's own name would delete the task before copying
  // it: refused. A path that cannot be resolved is compared as written.
  auto Sciezka = [](const fs::path& p) {
    std::error_code e;
    const fs::path c = fs::weakly_canonical(p, e);
    return e ? p.lexically_normal() : c;
  };
  if (Sciezka(fs::path(nowa)) == Sciezka(zrodlo)) {
    Komunikat(w, "UWAGA", "Kopia nie może mieć nazwy zadania", w.NazwaZadania);
    Okno.UstawDostepPrzyciskow(true);
    return;
  }
  // The task's files by their exact name and a point: the file layer's
  // wildcard search compares names without regard to case and reads * and ?
  // in a name, so it could take (and delete) another task's files.
  auto PlikiZadania = [](const fs::path& baza) {
    std::vector<fs::path> p;
    std::error_code e;
    const fs::path katalog = baza.parent_path().empty() ? fs::path(".") : baza.parent_path();
    const std::string przedrostek = baza.filename().string() + ".";
    for (const auto& f : fs::directory_iterator(katalog, e)) {
      const std::string n = f.path().filename().string();
      if (n.size() > przedrostek.size() && n.compare(0, przedrostek.size(), przedrostek) == 0 &&
          f.is_regular_file(e))
        p.push_back(f.path());
    }
    return p;
  };
  if (platform::FileExists(nowa + ".BMP")) {
    if (!Komunikat(w, "PYTANIE", "Takie zadanie już jest", "Zastąpić?", "Tak", "Nie")) {
      Okno.UstawDostepPrzyciskow(true);
      return;
    }
    for (const fs::path& f : PlikiZadania(fs::path(nowa)))
      if (!platform::RemoveFile(f.string())) {
        Komunikat(w, "BŁĄD", "Błąd zapisu pliku", f.filename().string());
        Okno.UstawDostepPrzyciskow(true);
        return;
      }
  }
  const std::size_t dlugosc = w.NazwaZadania.size();
  for (const fs::path& f : PlikiZadania(zrodlo)) {
    const std::string cel = nowa + f.filename().string().substr(dlugosc);
    if (!platform::CopyFile(f.string(), cel, false)) {
      // The copies made so far stay.
      Komunikat(w, "BŁĄD", "Błąd zapisu pliku", fs::path(cel).filename().string());
      Okno.UstawDostepPrzyciskow(true);
      return;
    }
  }
  Komunikat(w, "INFORMACJA", "Zadanie zapisane z nazwą:", nowa);
  Okno.UstawDostepPrzyciskow(true);
}

void TFormWyniki::NotkaClick() {
  Wyniki& w = w_;
  UstawDostepPrzyciskow(true);
  std::string blad;
  PokazNotke(
      w.Sciezka("NOT"), w.NazwaZadania,
      [&w](const std::string& pytanie) { return Komunikat(w, "PYTANIE", pytanie, "", "Tak", "Nie"); },
      MiejsceDialogow(w), blad);
  if (!blad.empty()) Komunikat(w, "BŁĄD", "Błąd zapisu pliku", fs::path(blad).filename().string());
  UstawDostepPrzyciskow(true);
}

void TFormWyniki::UsunNotkeClick() {
  Wyniki& w = w_;
  if (!Komunikat(w, "PYTANIE", "Usunąć Notkę?", "", "Tak", "Nie")) return;
  // A note that is not there leaves nothing to delete.
  if (platform::FileExists(w.Sciezka("NOT")) && !platform::RemoveFile(w.Sciezka("NOT")))
    Komunikat(w, "BŁĄD", "Błąd zapisu pliku", w.NazwaZadania + ".NOT");
}

void MenuRozneOkna::PrzegubyPlastClick() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  Okno.PrzegubyPlast.SetChecked(!Okno.PrzegubyPlast.Checked());
  r.ElementyUplastycznione.clear();
  if (Okno.PrzegubyPlast.Checked()) {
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
  Okno.PaintBoxSzkicPaint();
}

}  // namespace qd6::wyniki
