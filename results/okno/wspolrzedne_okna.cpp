// "Współrzędne" of the "Pokaż" menu: the coordinate read-out. "Czytaj wsp."
// shows the read-outs and starts a window pick of nodes (a click picks the
// node under it); every picked node becomes a coordinate place, labelled
// with its coordinates, and the pick goes on until "Zakończ". "Pokaż
// odczyty" shows or hides the labels, "Tylko Markery" draws the places as
// small squares instead.
#include <algorithm>

#include "komunikaty/komunikat_sufler.h"
#include "common/srodek_okregu.h"
#include "results/listy/otwieracze.h"
#include "results/okno/menu_pokazu_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/przebiegi.h"

namespace qd6::wyniki {

void MenuPokazuOkna::PodlaczWspolrzedne() {
  Okno.CzytajWsp.OnClick = [this](ui::Component*) { CzytajWspClick(); };
  Okno.PokazOdczytyWsp.OnClick = [this](ui::Component*) {
    Okno.Przelacz(Okno.PokazOdczytyWsp, w_.WarstwyPretow.Pokaz.PokazOdczytyWsp);
    Okno.PaintBoxSzkicPaint();
  };
  Okno.SrodekLuku.OnClick = [this](ui::Component*) { SrodekLukuClick(); };
  Okno.WspDoPliku.OnClick = [this](ui::Component*) { WspDoPlikuClick(); };
  Okno.WspZPliku.OnClick = [this](ui::Component*) { WspZPlikuClick(); };
  Okno.UsunPlikWsp.OnClick = [this](ui::Component*) { UsunPlikWspClick(); };
  Okno.TylkoMarkery.OnClick = [this](ui::Component*) {
    Okno.Przelacz(Okno.TylkoMarkery, w_.WarstwyPretow.Pokaz.TylkoMarkery);
    Okno.PaintBoxSzkicPaint();
  };
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    if (w_.WarstwyPretow.Wybor.Cel == CelWyboru::SrodekLuku) WezlyLuku_.clear();
    if (w_.WarstwyPretow.Wybor.Cel == CelWyboru::OdczytWspolrzednych || w_.WarstwyPretow.Wybor.Cel == CelWyboru::SrodekLuku) {
      w_.WarstwyPretow.Wybor.Cel = CelWyboru::Brak;
      w_.Rysunek.WyborWezla = false;
      CiagnieOknoWsp_ = false;
      Okno.PokazMenuWyboru(false);
    }
    if (zakoncz) zakoncz(c);
  };
}

void MenuPokazuOkna::CzytajWspClick() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  Okno.PokazOdczytyWsp.SetChecked(true);
  w.WarstwyPretow.Pokaz.PokazOdczytyWsp = true;
  Okno.PaintBoxSzkicPaint();
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Pokaż/Współrzędne");
  CiagnieOknoWsp_ = false;
  Okno.ZacznijWyborWezlow(CelWyboru::OdczytWspolrzednych, Okno.OknoWybor, "Odczyt współrzędnych - wybierz węzły");
  // The read-outs can be removed once one stands on the picture.
  Okno.UsunStareOdc.SetVisible(std::any_of(r.MiejscaOdczytu.begin(), r.MiejscaOdczytu.end(),
                                      [](const TMiejsceOdczytu& m) { return m.Rodzaj == kOdczytWspolrzednych; }));
}

namespace {

bool JestOdczytWspolrzednych(const Wyniki& w) {
  return std::any_of(w.Rysunek.MiejscaOdczytu.begin(), w.Rysunek.MiejscaOdczytu.end(),
                     [](const TMiejsceOdczytu& m) { return m.Rodzaj == kOdczytWspolrzednych; });
}

PlikZadania PlikWspolrzednych(const Wyniki& w) { return w.Plik("WSP", sizeof(std::int32_t)); }

}  // namespace

void MenuPokazuOkna::UstawPozycjeWspolrzednych() {
  const Wyniki& w = w_;
  const bool pelne = Okno.SpeedButtonMenu.Down(), odczyty = JestOdczytWspolrzednych(w);
  const bool plik = PlikWspolrzednych(w).Istnieje();
  Okno.PokazOdczytyWsp.SetVisible(odczyty);
  Okno.TylkoMarkery.SetVisible(pelne && odczyty);
  Okno.WspDoPliku.SetVisible(pelne && odczyty);
  Okno.WspZPliku.SetVisible(pelne && plik);
  Okno.UsunPlikWsp.SetVisible(pelne && plik);
}

// The file holds the model numbers of the places' nodes in the order of
// the places; a node renumbered by the editor is written under each of its
// model numbers.
void MenuPokazuOkna::WspDoPlikuClick() {
  Wyniki& w = w_;
  const std::vector<std::int32_t>& I = w.IndeksyWezlow;
  std::vector<std::int32_t> numery;
  for (const TMiejsceOdczytu& m : w.Rysunek.MiejscaOdczytu) {
    if (m.Rodzaj != kOdczytWspolrzednych) continue;
    if (I.empty()) {
      numery.push_back(m.Wezel);
      continue;
    }
    for (std::size_t k = 1; k < I.size(); ++k)
      if (I[k] == m.Wezel) numery.push_back(static_cast<std::int32_t>(k));
  }
  const PlikZadania plik = PlikWspolrzednych(w);
  static_cast<void>(ZapisUdany(w, plik, plik.ZapiszWszystkie(numery)));  // its message is shown
}

// Every number of the file within the model's node count becomes a
// coordinate place of its node; the others are passed over.
void MenuPokazuOkna::WspZPlikuClick() {
  Wyniki& w = w_;
  std::vector<std::int32_t> numery;
  if (!CzytajPlik(w, PlikWspolrzednych(w), numery)) return;  // its message is shown
  const std::vector<std::int32_t>& I = w.IndeksyWezlow;
  for (const std::int32_t v : numery) {
    if (v < 1 || v > w.NaglowekZadania.LiczbaWezlow) continue;
    const std::int32_t poz = I.empty() ? v : static_cast<std::size_t>(v) < I.size() ? I[static_cast<std::size_t>(v)] : 0;
    if (poz < 1) continue;
    TMiejsceOdczytu m{};
    m.Rodzaj = kOdczytWspolrzednych;
    m.Wezel = poz;
    w.Rysunek.MiejscaOdczytu.push_back(m);
  }
  Okno.PokazOdczytyWsp.SetChecked(true);
  w.WarstwyPretow.Pokaz.PokazOdczytyWsp = true;
  Okno.PaintBoxSzkicPaint();
}

void MenuPokazuOkna::UsunPlikWspClick() {
  Wyniki& w = w_;
  // The first button, "Tak", answers true.
  if (!Komunikat(w, "PYTANIE", "Usunąć plik ze współrzędnymi węzłów?", "", "Tak", "Nie")) return;
  static_cast<void>(UsunPlik(w, PlikWspolrzednych(w)));  // its message is shown
}

// A window dragged with the left button, or a click, picks the shown nodes
// in it; each becomes a coordinate place.
bool MenuPokazuOkna::MyszWspolrzednych(bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = w_;
  if (w.WarstwyPretow.Wybor.Cel != CelWyboru::OdczytWspolrzednych || !w.Rysunek.WyborWToku || b != ui::mbLeft)
    return false;
  if (wDol) {
    PoczatekOknaWsp_ = {x, y};
    CiagnieOknoWsp_ = true;
    return true;
  }
  if (!CiagnieOknoWsp_) return true;
  CiagnieOknoWsp_ = false;
  const ui::TRect okno{PoczatekOknaWsp_.X, PoczatekOknaWsp_.Y, x, y};
  const std::vector<std::int32_t> wezly = NumeryPozycji(WyborWezlowOknem(w, okno, false));
  for (std::int32_t n : wezly) {
    TMiejsceOdczytu m{};
    m.Rodzaj = kOdczytWspolrzednych;
    m.Wezel = n;
    w.Rysunek.MiejscaOdczytu.push_back(m);
  }
  if (!wezly.empty()) Okno.PaintBoxSzkicPaint();
  return true;
}

void MenuPokazuOkna::SrodekLukuClick() {
  Wyniki& w = w_;
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Pokaż/Środek łuku");
  // The centres are read on the model as it stands, not on its deformed shape.
  w.Warstwa.ModelUgiety = false;
  Okno.PokazOdczytyWsp.SetChecked(true);
  w.WarstwyPretow.Pokaz.PokazOdczytyWsp = true;
  WezlyLuku_.clear();
  Okno.ZacznijWyborWezlow(CelWyboru::SrodekLuku, Okno.LukWybor, "Środek łuku - wybierz trzy węzły");
}

// A left release over a node adds it; the third node of a group makes the
// centre.
bool MenuPokazuOkna::MyszSrodkaLuku(bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = w_;
  if (w.WarstwyPretow.Wybor.Cel != CelWyboru::SrodekLuku || !w.Rysunek.WyborWToku || b != ui::mbLeft) return false;
  if (wDol) return true;
  const std::int32_t n = WezelPrzyPunkcie(w, x, y, TolerancjaKlikniecia());
  if (n == 0) return true;
  WezlyLuku_.push_back(n);
  if (WezlyLuku_.size() == 3) PoliczSrodekLuku();
  return true;
}

void MenuPokazuOkna::PoliczSrodekLuku() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  const std::vector<std::int32_t> wezly = WezlyLuku_;
  WezlyLuku_.clear();
  r.KomunikatRysunku.clear();
  auto punkt = [&](std::int32_t n) { return w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)]; };
  std::array<double, 3> c{};
  if (!SrodekOkregu(punkt(wezly[0]), punkt(wezly[1]), punkt(wezly[2]), c)) {
    Komunikat(w, "UWAGA", "Trzy węzły na prostej", "", "OK");
    r.KomunikatRysunku = "Środek łuku - wybierz trzy węzły";
    Okno.PaintBoxSzkicPaint();
    return;
  }
  r.PunktyOdczytu.push_back(c);
  TMiejsceOdczytu m{};
  m.Rodzaj = kOdczytWspolrzednych;
  m.Wezel = static_cast<std::int32_t>(r.PunktyOdczytu.size());
  m.Slowa[0] = kSrodekLuku;
  r.MiejscaOdczytu.push_back(m);
  Okno.PokazOdczytyWsp.SetChecked(true);
  w.WarstwyPretow.Pokaz.PokazOdczytyWsp = true;
  r.KomunikatRysunku = "Środek łuku - wybierz trzy węzły";
  Okno.PaintBoxSzkicPaint();
}

}  // namespace qd6::wyniki
