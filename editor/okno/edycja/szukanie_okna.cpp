// The searches of the Show menu and "Lista węzłów".
#include "editor/okno/edycja/szukanie_okna.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "komunikaty/okno_wartosci.h"
#include "editor/okno/opcje_wartosci.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/listy_modelu.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string MetrySzukanieOkna(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + " m"; }

void DodajOdczyt(Edytor& e, RodzajOdczytu rodzaj, std::int32_t numer, double wartosc = 0) {
  TOdczytRysunku o{};
  o.Rodzaj = rodzaj;
  o.Numer = numer;
  o.Wartosc1 = wartosc;
  e.Opisy.OdczytyRysunku.push_back(o);
}

}  // namespace

std::int32_t NajblizszyWezel(const Edytor& e, const std::array<double, 3>& p, double& odleglosc) {
  double najblizsza = 1e10;
  std::int32_t n = 0;
  const std::int32_t lw = std::min<std::int32_t>(e.LiczbaWezlow(), static_cast<std::int32_t>(e.WspolrzedneWezlow.size()));
  for (std::int32_t i = 1; i <= lw; ++i) {
    const TWezel& w = e.WspolrzedneWezlow[i - 1];
    const double d = (w.x - p[0]) * (w.x - p[0]) + (w.y - p[1]) * (w.y - p[1]) + (w.z - p[2]) * (w.z - p[2]);
    // Only a strictly nearer node replaces the best: the lowest number of
    // equally near ones wins.
    if (d < najblizsza) {
      najblizsza = d;
      n = i;
    }
  }
  odleglosc = n > 0 ? std::sqrt(najblizsza) : 0;
  return n;
}

// ------------------------------------------------------------ the dialog

TFormSzukajWezla::TFormSzukajWezla(Edytor& e) : Form("TFormSzukajWezla"), e_(e) {
  SetCaption("Szukaj węzła");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label1.SetCaption("Numer węzła");
  EditNumer.SetText("1");
  RadioButtonNumer.SetCaption("Numer");
  RadioButtonWsp.SetCaption("Współrzędne");
  RadioButtonNumer.SetChecked(true);
  struct Wiersz {
    ui::Label& l;
    const char* napis;
    ui::Edit& p;
  };
  for (const Wiersz& w : {Wiersz{LabelX, "Współrzędna X", EditX}, Wiersz{LabelY, "Współrzędna Y", EditY},
                          Wiersz{LabelZ, "Współrzędna Z", EditZ}}) {
    w.l.SetCaption(w.napis);
    // A real without a sign; Enter rewrites it in metres and goes to OK.
    w.p.OnKeyPress = [this, &p = w.p](ui::Component*, ui::KeyChar& k) {
      LabelEnter.SetVisible(true);
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        p.SetText(MetrySzukanieOkna(e_, TekstNaLiczbe(e_.Liczby, p.Text())));
        ButtonOK.SetEnabled(true);
        ButtonOK.SetFocus();
        return;
      }
      FiltrujZnakLiczby(false, false, k);
    };
    w.p.OnClick = [this](ui::Component*) {
      EditNumer.SetText("");
      RadioButtonWsp.SetChecked(true);
    };
  }
  EditNumer.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    LabelEnter.SetVisible(true);
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      ButtonOK.SetEnabled(true);
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(true, false, k);
  };
  EditNumer.OnClick = [this](ui::Component*) {
    for (ui::Edit* p : {&EditX, &EditY, &EditZ}) p->SetText("");
    RadioButtonNumer.SetChecked(true);
  };
  ButtonOK.SetCaption("OK");
  ButtonOK.SetDefault(true);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  LabelEnter.SetCaption("Zakończ Klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  // The number beside the choice of the search, the coordinates under
  // them, the buttons with the Enter prompt.
  ui::Describe(*this, {ui::Row{&Label1, ui::Chars(EditNumer, 8), ui::Group(GroupBox1, {&RadioButtonNumer, &RadioButtonWsp})},
                       ui::Grid(2, {&LabelX, ui::Chars(EditX, 12), &LabelY, ui::Chars(EditY, 12), &LabelZ, ui::Chars(EditZ, 12)}),
                       ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch(), &LabelEnter}});
  FormActivate();
}

// The last search shown again; the coordinate rows of the model type.
void TFormSzukajWezla::FormActivate() {
  const StanEdycji& s = e_.Edycja;
  const std::int32_t n = s.OstatniSzukanyWezel;
  if (n >= 1 && n <= e_.LiczbaWezlow() && static_cast<std::size_t>(n) <= e_.WspolrzedneWezlow.size()) {
    const TWezel& w = e_.WspolrzedneWezlow[n - 1];
    EditNumer.SetText(std::to_string(n));
    EditX.SetText(MetrySzukanieOkna(e_, w.x));
    EditY.SetText(MetrySzukanieOkna(e_, w.y));
    EditZ.SetText(MetrySzukanieOkna(e_, w.z));
    RadioButtonNumer.SetChecked(true);
  } else if (s.OstatniPunktSzukania != std::array<double, 3>{}) {
    const auto& p = s.OstatniPunktSzukania;
    EditNumer.SetText("");
    EditX.SetText(MetrySzukanieOkna(e_, p[0]));
    EditY.SetText(MetrySzukanieOkna(e_, p[1]));
    EditZ.SetText(MetrySzukanieOkna(e_, p[2]));
    RadioButtonWsp.SetChecked(true);
  }
  const int t = e_.Naglowek().TypModelu;
  const bool bezY = t == 1 || t == 3 || t == 4, bezZ = t == 3 || t == 5 || t == 7 || t == 8 || t == 9;
  LabelY.SetVisible(!bezY);
  EditY.SetVisible(!bezY);
  LabelZ.SetVisible(!bezZ);
  EditZ.SetVisible(!bezZ);
  if (t == 7) LabelX.SetCaption("R");
}

void TFormSzukajWezla::ButtonOKClick() {
  StanEdycji& s = e_.Edycja;
  auto pusty = [](const ui::Edit& p) { return p.Text().empty(); };
  if (pusty(EditNumer) && pusty(EditX) && pusty(EditY) && pusty(EditZ)) {
    KomunikatEdytora(e_, KomunikatUwaga, "Podaj chociaż numer węzła", "", "OK");
    EditNumer.SetText("1");
    EditNumer.SetFocus();
    return;
  }
  s.OstatniPunktSzukania = {};
  if (!pusty(EditNumer)) {
    const auto n = static_cast<std::int32_t>(std::lround(TekstNaLiczbe(e_.Liczby, EditNumer.Text())));
    s.OstatniSzukanyWezel = n;
    if (n > e_.LiczbaWezlow()) {
      KomunikatEdytora(e_, KomunikatUwaga, "Za duży numer",
                       "W modelu jest " + std::to_string(e_.LiczbaWezlow()) + " węzłów", "OK");
      EditNumer.SetText(std::to_string(e_.LiczbaWezlow()));
      EditNumer.SetFocus();
      return;
    }
    SetModalResult(ui::mrOk);
    return;
  }
  s.OstatniSzukanyWezel = 0;
  auto wartosc = [this](const ui::Edit& p) { return p.Visible() ? TekstNaLiczbe(e_.Liczby, p.Text()) : 0.0; };
  s.OstatniPunktSzukania = {wartosc(EditX), wartosc(EditY), wartosc(EditZ)};
  SetModalResult(ui::mrOk);
}

// ------------------------------------------------------------ the menu

SzukanieOkna::SzukanieOkna(TFormDane& okno, EdycjaOkna& edycja, Edytor& e)
    : SzukajWezla(&okno.PopupMenuPokaz, "SzukajWezla", "&Szukaj węzła.."),
      SzukajBelki(&okno.PopupMenuPokaz, "SzukajBelki", "Szukaj pręta.."),
      SzukajPlaskiego(&okno.PopupMenuPokaz, "SzukajPlaskiego", "S&zukaj płaskiego.."),
      ListaWezlow(&okno.PopupMenuPokaz, "ListaWezlow", "Lista węzłów"),
      PokazOdczytyWez(&okno.PopupMenuPokaz, "PokazOdczytyWez", "Pokaż odczyty"),
      PokazOdczytyBel(&okno.PopupMenuPokaz, "PokazOdczytyBel", "Pokaż odczyty"),
      PokazOdczytyPl(&okno.PopupMenuPokaz, "PokazOdczytyPl", "Pokaż odczyty"),
      okno_(okno),
      edycja_(edycja),
      e_(e) {
  SzukajWezla.OnClick = [this](ui::Component*) { SzukajWezlaModelu(); };
  SzukajBelki.OnClick = [this](ui::Component*) { SzukajElementu(true); };
  SzukajPlaskiego.OnClick = [this](ui::Component*) { SzukajElementu(false); };
  ListaWezlow.OnClick = [this](ui::Component*) { RozpocznijListeWezlow(); };
  StanRysunku& r = e_.Rysunek;
  const struct {
    ui::MenuItem& pozycja;
    bool& flaga;
    RodzajOdczytu rodzaj, drugi;
  } odczyty[] = {{PokazOdczytyWez, r.PokazOdczytyWez, kWezelZnaleziony, kWezelZnaleziony},
                 {PokazOdczytyBel, r.PokazOdczytyBel, kPretZnaleziony, kOpisPreta},
                 {PokazOdczytyPl, r.PokazOdczytyPl, kPlaskiZnaleziony, kOpisPlaskiego}};
  for (const auto& o : odczyty) {
    o.pozycja.SetVisible(false);
    o.pozycja.OnClick = [this, &p = o.pozycja, &f = o.flaga](ui::Component*) {
      f = !f;
      p.SetChecked(f);
      okno_.Przerysuj();
    };
  }
  okno.PopupMenuPokaz.OnPopup = [this, dalej = okno.PopupMenuPokaz.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    StanRysunku& s = e_.Rysunek;
    const auto& l = e_.Opisy.OdczytyRysunku;
    auto jest = [&l](RodzajOdczytu a, RodzajOdczytu b) {
      return std::any_of(l.begin(), l.end(), [a, b](const TOdczytRysunku& o) { return o.Rodzaj == a || o.Rodzaj == b; });
    };
    PokazOdczytyWez.SetVisible(jest(kWezelZnaleziony, kWezelZnaleziony));
    PokazOdczytyBel.SetVisible(jest(kPretZnaleziony, kOpisPreta));
    PokazOdczytyPl.SetVisible(jest(kPlaskiZnaleziony, kOpisPlaskiego));
    PokazOdczytyWez.SetChecked(s.PokazOdczytyWez);
    PokazOdczytyBel.SetChecked(s.PokazOdczytyBel);
    PokazOdczytyPl.SetChecked(s.PokazOdczytyPl);
  };
}

void SzukanieOkna::PokazOdczyty(ui::MenuItem& pozycja, bool& flaga) {
  flaga = true;
  pozycja.SetChecked(true);
}

void SzukanieOkna::SzukajWezlaModelu() {
  StanRysunku& r = e_.Rysunek;
  okno_.KoniecTrybuEdycji(false, false);
  TFormSzukajWezla d(e_);
  const bool ok = okno_.PokazDialog(d) == ui::mrOk;
  if (ok) {
    const StanEdycji& s = e_.Edycja;
    if (s.OstatniSzukanyWezel == 0) {
      // By the point: the nearest node with its distance.
      double odleglosc = 0;
      const std::int32_t n = NajblizszyWezel(e_, s.OstatniPunktSzukania, odleglosc);
      if (n > 0) {
        DodajOdczyt(e_, kWezelZnaleziony, n, odleglosc);
        PokazOdczyty(PokazOdczytyWez, r.PokazOdczytyWez);
      }
    } else if (d.RadioButtonWsp.Checked()) {
      DodajOdczyt(e_, kOdczytWspolrzednych, s.OstatniSzukanyWezel);
      r.PokazWsp = true;
    } else if (s.OstatniSzukanyWezel >= 1) {
      DodajOdczyt(e_, kWezelZnaleziony, s.OstatniSzukanyWezel);
      PokazOdczyty(PokazOdczytyWez, r.PokazOdczytyWez);
    }
  }
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

void SzukanieOkna::SzukajElementu(bool prety) {
  okno_.KoniecTrybuEdycji(false, false);
  const int t = e_.Naglowek().TypModelu;
  const std::string naglowek = prety ? " Elementy" : t == 7 ? " OS" : t == 8 ? " Tarcza" : " Płyta";
  std::string tekst = "1";
  const bool ok = PokazOknoWartosci(OpcjeWartosci(e_, okno_), 3, naglowek, prety ? "Numer pręta" : "Numer elementu", tekst, okno_.PozycjaOkna);
  if (ok) {
    const auto n = static_cast<std::int32_t>(std::lround(TekstNaLiczbe(e_.Liczby, tekst)));
    const std::int32_t liczba = prety ? e_.LiczbaPretow() : e_.LiczbaPlaskich();
    if (n >= 1 && n <= liczba) {
      const bool usuniety = prety ? e_.ElementyPretowe[n - 1].Wezel1 < 1 : e_.ElementyPlaskie[n - 1].Wezly[0] < 1;
      if (usuniety) {
        KomunikatEdytora(e_, KomunikatUwaga, (prety ? "Belka nr: " : "Element nr: ") + std::to_string(n),
                         "jest w usuniętych", "OK");
      } else {
        DodajOdczyt(e_, prety ? kPretZnaleziony : kPlaskiZnaleziony, n);
        if (prety) PokazOdczyty(PokazOdczytyBel, e_.Rysunek.PokazOdczytyBel);
        else PokazOdczyty(PokazOdczytyPl, e_.Rysunek.PokazOdczytyPl);
      }
    }
  }
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

// "Lista węzłów": one pick, then the coordinates of the picked nodes in the
// listing window; the command ends with it.
void SzukanieOkna::RozpocznijListeWezlow() {
  PokazPorade(e_, 1, "Lista");
  edycja_.RozpocznijWyborListy(
      "Lista węzłów - wybierz węzły",
      [this] {
        const std::vector<std::int32_t> wybrane = e_.ZbiorWyboru;
        PokazListeModelu(okno_, e_, ListaModelu::Wezly, wybrane);
      },
      false);
  e_.Opisy.ListaBiezaca.clear();
  e_.Opisy.RodzajListy = 0;
}

namespace {

const ui::FormRegistration kRejestracjaSzukaniaWezla{"Tobrin6", "TFormSzukajWezla", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    return std::make_unique<TFormSzukajWezla>(e);
  });
}};

}  // namespace

}  // namespace qd6::edytor
