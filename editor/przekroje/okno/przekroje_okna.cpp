// The window side of thicknesses and sections: menus, dialogs and picks.
// The commands themselves are in editor/przekroje.
#include "editor/przekroje/okno/przekroje_okna.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/okno_wartosci.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/okno/wydruk_szkicu.h"
#include "editor/materialy/okno/dialogi_materialow.h"
#include "editor/przekroje/dlugosci_drewna.h"
#include "editor/przekroje/grubosci.h"
#include "editor/przekroje/obroty_przekrojow.h"
#include "editor/przekroje/okno/dialogi_przekrojow.h"
#include "editor/przekroje/okno/grubosc_zmienna_okno.h"
#include "editor/przekroje/okno/kierunek_przekroju.h"
#include "editor/przekroje/okno/pokaz_przekroje.h"
#include "editor/przekroje/okno/przeglad_grubosci.h"
#include "editor/przekroje/okno/rysunek_grubosci.h"
#include "editor/przekroje/okno/rysunek_przekrojow.h"
#include "editor/okno/odczyty.h"
#include "editor/przekroje/przekroje.h"
#include "platform/pliki.h"
#include "ui/aplikacja.h"
#include "ui/dialogi.h"

namespace qd6::edytor {

namespace {

std::string W(double v) { return FormatujWartosc(0, 4, 4, v); }

// The caption of the thickness dialogs by model type.
std::string NaglowekGrubosci(const Edytor& e) {
  switch (e.TypModelu()) {
    case TypModeluZadania::Tarcza: return " Tarcza";
    case TypModeluZadania::Plyta: return " Płyta";
    default: return " Powłoka";
  }
}

// The number of a submenu item: the digits of its caption before the
// first point (an accelerator "&" ignored).
std::int32_t NumerPozycji(const ui::MenuItem& m) {
  std::string c = m.Caption();
  c.erase(std::remove(c.begin(), c.end(), '&'), c.end());
  return static_cast<std::int32_t>(std::atoi(c.substr(0, c.find('.')).c_str()));
}

bool WProstokacie(ui::TPoint p, int l, int t, int r, int d) { return p.X >= l && p.X <= r && p.Y >= t && p.Y <= d; }

// Whether the point lies inside the polygon (even-odd rule).
bool WWielokacie(ui::TPoint p, const std::vector<ui::TPoint>& w) {
  bool wewnatrz = false;
  for (std::size_t i = 0, j = w.size() - 1; i < w.size(); j = i++) {
    if ((w[i].Y > p.Y) != (w[j].Y > p.Y) &&
        p.X < (w[j].X - w[i].X) * static_cast<double>(p.Y - w[i].Y) / (w[j].Y - w[i].Y) + w[i].X)
      wewnatrz = !wewnatrz;
  }
  return wewnatrz;
}

double OdlegloscOdOdcinka(ui::TPoint p, ui::TPoint a, ui::TPoint b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy);
}

}  // namespace

PrzekrojeOkna::PrzekrojeOkna(TFormDane& okno)
    : PopupMenuGrubosci(&okno, "PopupMenuGrubosci"),
      PokazGrub(&PopupMenuGrubosci, "PokazGrubosci", "[G] Pokaż grubości"),
      JakPokazacG(&PopupMenuGrubosci, "JakPokazacG", "Jak pokazać"),
      KoloryG(&JakPokazacG, "KoloryG", "Kolory"),
      LinieG(&JakPokazacG, "LinieG", "Brzegi"),
      NowaGr(&PopupMenuGrubosci, "NowaGr", "Nowa grubość.."),
      GruboscPiT(&PopupMenuGrubosci, "GruboscPiT", "Grubość P i T"),
      ZadajGr(&PopupMenuGrubosci, "ZadajGr", "Zadaj miejsce"),
      JednaGrub(&PopupMenuGrubosci, "JednaGrub", "Jedna grubość"),
      UsunZbedneGr(&PopupMenuGrubosci, "UsunZbedneGr", "Usuń zbędne"),
      ZamienGr(&PopupMenuGrubosci, "ZamienGr", "Zamień grubość.."),
      EdytujGrub(&PopupMenuGrubosci, "EdytujGrub", "Edytuj"),
      PokazGr(&PopupMenuGrubosci, "PokazGr", "Pokaż grubość"),
      PokazPoKolei(&PopupMenuGrubosci, "PokazPoKolei", "Pokaż po kolei"),
      OdczytGr(&PopupMenuGrubosci, "OdczytGr", "Odczyt grubości"),
      PokazOdczytyGr(&PopupMenuGrubosci, "PokazOdczytyGr", "Pokaż odczyty"),
      PelnyOdczytGr(&PopupMenuGrubosci, "PelnyOdczytGr", "Pełny odczyt"),
      PopupMenuPrzekroje(&okno, "PopupMenuPrzekroje"),
      ObliczanyNowy(&PopupMenuPrzekroje, "ObliczanyNowy", "Obliczany"),
      ObliczanyPrz(&PopupMenuPrzekroje, "ObliczanyPrz", "Obliczany"),
      CzytanyPrz(&PopupMenuPrzekroje, "CzytanyPrz", "Czytany z bazy.."),
      ParametryPrz(&PopupMenuPrzekroje, "ParametryPrz", "Parametry.."),
      MiejscePrz(&PopupMenuPrzekroje, "MiejscePrz", "Zadaj przekrój"),
      UsunAllPrz(&PopupMenuPrzekroje, "UsunAllPrz", "Usuń wszystkie"),
      UsunZbednePrz(&PopupMenuPrzekroje, "UsunZbednePrz", "Usuń zbędne"),
      ZamienPrz(&PopupMenuPrzekroje, "ZamienPrz", "Zamień przekrój.."),
      SzukajPrz(&PopupMenuPrzekroje, "SzukajPrz", "Szukaj przekroju.."),
      ObrocPrz(&PopupMenuPrzekroje, "ObrocPrz", "Obróć przekrój"),
      UstawPrz(&PopupMenuPrzekroje, "UstawPrz", "Ustaw przekrój.."),
      UstawOsiePrz(&PopupMenuPrzekroje, "UstawOsiePrz", "Ustaw osie pręta.."),
      DlugosciBelek(&PopupMenuPrzekroje, "DlugosciBelek", "Długości belek"),
      ZadajDlugosci(&DlugosciBelek, "ZadajDlugosci", "Zadaj długości"),
      UsunDlugosci(&DlugosciBelek, "UsunDlugosci", "Usuń długości"),
      OdczytDlugosci(&DlugosciBelek, "OdczytDlugosci", "Odczyt długości"),
      PokazOdczytyDl(&DlugosciBelek, "PokazOdczytyDlDr", "Pokaż odczyty"),
      PokazPrz(&PopupMenuPrzekroje, "PokazPrz", "Pokaż przekrój.."),
      PokazAllPrz(&PopupMenuPrzekroje, "PokazAllPrz", "Pokaż wszystkie"),
      PokazOdczytyPrz(&PopupMenuPrzekroje, "PokazOdczytyPrz", "Pokaż odczyty"),
      PelnyOdcPrz(&PopupMenuPrzekroje, "PelnyOdcPrz", "Pełny odczyt"),
      OdczytPrz(&PopupMenuPrzekroje, "OdczytPrz", "Odczyt przekroju"),
      okno_(okno) {
  PodlaczPrzyciski();
  PodlaczMysz();
}

void PrzekrojeOkna::PodlaczPrzyciski() {
  okno_.SpeedButtonGrub.OnClick = [this](ui::Component*) { MenuGrubosci(StanEdytora()); };
  okno_.SpeedButtonPrzek.OnClick = [this](ui::Component*) { MenuPrzekrojow(StanEdytora()); };
  KoloryG.SetChecked(true);
  PokazGrub.OnClick = [this](ui::Component*) {
    StanRysunku& r = Rysunek();
    r.PokazGrubosci = !r.PokazGrubosci;
    r.KoloryG = KoloryG.Checked();
    if (r.PokazGrubosci) r.PokazPrz = false;
    PokazGrub.SetChecked(r.PokazGrubosci);
    okno_.Przerysuj();
  };
  KoloryG.OnClick = [this](ui::Component*) { PokazGruboscJako(true); };
  LinieG.OnClick = [this](ui::Component*) { PokazGruboscJako(false); };
  ZamienGr.OnClick = [this](ui::Component*) { ZamienGruboscClick(StanEdytora()); };
  ZamienPrz.OnClick = [this](ui::Component*) { ZamienPrzekrojClick(StanEdytora()); };
  NowaGr.OnClick = [this](ui::Component*) {
    // A new thickness is given with the thicknesses shown.
    Rysunek().PokazGrubosci = true;
    Rysunek().KoloryG = KoloryG.Checked();
    PokazGrub.SetChecked(true);
    NowaGrubosc(StanEdytora());
  };
  GruboscPiT.OnClick = [this](ui::Component*) { GruboscPT(StanEdytora()); };
  GruboscZm.OnClick = [this](ui::Component*) { RozpocznijGruboscZmienna(StanEdytora()); };
  PokazPoKolei.OnClick = [this](ui::Component*) {
    PokazPoKolei.SetChecked(true);
    PokazGrubosciPoKolei(StanEdytora(), 1);
  };
  // The read-out labels the picked elements with their thicknesses, shown
  // with the thickness display.
  OdczytGr.OnClick = [this](ui::Component*) {
    Rysunek().PokazGrubosci = true;
    PokazGrub.SetChecked(true);
    UstawOdczytyGrubosci(true);
    Rozpocznij(Tryb::OdczytGrubosci, "Odczyt grubości");
  };
  PelnyOdczytGr.OnClick = [this](ui::Component*) {
    Rysunek().PokazGrubosci = true;
    PokazGrub.SetChecked(true);
    Rozpocznij(Tryb::PelnyOdczytGrubosci, "Pełny odczyt grubości");
  };
  PokazOdczytyGr.OnClick = [this](ui::Component*) {
    UstawOdczytyGrubosci(!OdczytyGrubosciPokazane());
    PokazOdczytyGr.SetChecked(OdczytyGrubosciPokazane());
    okno_.Przerysuj();
  };
  JednaGrub.OnClick = [this](ui::Component*) { JednaGruboscClick(StanEdytora()); };
  UsunZbedneGr.OnClick = [this](ui::Component*) {
    Edytor& e = StanEdytora();
    UsunZbedneGrubosci(e, KomunikatEdytora("PYTANIE", "Usunąć zbędne grubości?", "", "Tak", "Nie"));
    okno_.Przerysuj();
  };
  ParametryPrz.OnClick = [this](ui::Component*) { ParametryClick(StanEdytora()); };
  CzytanyPrz.OnClick = [this](ui::Component*) { CzytanyZBazy(StanEdytora()); };
  ObliczanyNowy.OnClick = [this](ui::Component*) { Oblicz(StanEdytora(), 1); };
  UsunAllPrz.OnClick = [this](ui::Component*) {
    Edytor& e = StanEdytora();
    if (KomunikatEdytora("PYTANIE", "Usunąć opis wszystkich przekrojów?", "", "Tak", "Nie")) UsunWszystkiePrzekroje(e);
    UsunOpisyRodzaju(OdczytPrzekroju, 0);
    e.NumerPrzekroju = 0;
    e.Przekroje.PretyPrzekroju.clear();
    ZapiszGeometrieIKrok(e);
    okno_.KoniecTrybuEdycji(true, true);
    okno_.Przerysuj();
  };
  UsunZbednePrz.OnClick = [this](ui::Component*) {
    Edytor& e = StanEdytora();
    if (KomunikatEdytora("PYTANIE", "Usunąć opis zbędnych przekrojów?", "", "Tak", "Nie")) UsunZbednePrzekroje(e);
    ZapiszGeometrieIKrok(e);
    okno_.Przerysuj();
  };
  SzukajPrz.OnClick = [this](ui::Component*) { SzukajPrzekroju(StanEdytora()); };
  UstawPrz.OnClick = [this](ui::Component*) {
    Rozpocznij(Tryb::Ustawianie, "Ustawianie przekroju - wybierz pręty");
  };
  UstawOsiePrz.OnClick = [this](ui::Component*) { RozpocznijUstawianieOsiPreta(StanEdytora()); };
  ZadajDlugosci.OnClick = [this](ui::Component*) { RozpocznijDlugosciDrewna(StanEdytora()); };
  UsunDlugosci.OnClick = [this](ui::Component*) {
    Edytor& e = StanEdytora();
    if (KomunikatEdytora("PYTANIE", "Usunąć długości konstrukcyjne", "elementów drewnianych?", "Tak", "Nie"))
      UsunDlugosciDrewna(e);
    okno_.Przerysuj();
  };
  OdczytDlugosci.OnClick = [this](ui::Component*) { RozpocznijOdczytDlugosci(StanEdytora()); };
  PokazOdczytyDl.OnClick = [this](ui::Component*) {
    UstawOdczytyDlugosciDrewna(!OdczytyDlugosciDrewnaPokazane());
    PokazOdczytyDl.SetChecked(OdczytyDlugosciDrewnaPokazane());
    okno_.Przerysuj();
  };
  PokazPrz.OnClick = [this](ui::Component*) { PokazPrzekroje(StanEdytora()); };
  PelnyOdcPrz.OnClick = [this](ui::Component*) { OdczytajPrzekroj(StanEdytora(), true); };
  OdczytPrz.OnClick = [this](ui::Component*) { OdczytajPrzekroj(StanEdytora(), false); };
  // Every bar with its own section drawn along it, as "Pokaż przekroje
  // razem" shows them.
  PokazAllPrz.OnClick = [this](ui::Component*) {
    Edytor& e = StanEdytora();
    Rysunek().PokazPrz = true;
    e.Przekroje.PrzekrojeRazem = true;
    e.Przekroje.PrzekrojeKolorami = false;
    e.NumerPrzekroju = 1;
    e.Przekroje.PretyPrzekroju = {1};
    PokazPrz.SetChecked(true);
    okno_.Przerysuj();
  };
  PokazOdczytyPrz.OnClick = [this](ui::Component*) {
    UstawOdczytyPrzekrojow(!OdczytyPrzekrojowPokazane());
    PokazOdczytyPrz.SetChecked(OdczytyPrzekrojowPokazane());
    okno_.Przerysuj();
  };
  zakonczDalej_ = okno_.SpeedButtonZakoncz.OnClick;
  okno_.SpeedButtonZakoncz.OnClick = [this](ui::Component* c) {
    Zakoncz();
    if (zakonczDalej_) zakonczDalej_(c);
  };
}

void PrzekrojeOkna::PodlaczMysz() {
  mouseDownDalej_ = okno_.PaintBoxSzkic.OnMouseDown;
  mouseUpDalej_ = okno_.PaintBoxSzkic.OnMouseUp;
  okno_.PaintBoxSzkic.OnMouseDown = [this](ui::Component* c, ui::MouseButton b, ui::ShiftState s, int x, int y) {
    if (tryb_ == Tryb::Brak) {
      if (mouseDownDalej_) mouseDownDalej_(c, b, s, x, y);
      return;
    }
    if (b != ui::mbLeft) return;
    nacisniecie_ = {x, y};
    ciagnie_ = true;
  };
  okno_.PaintBoxSzkic.OnMouseUp = [this](ui::Component* c, ui::MouseButton b, ui::ShiftState s, int x, int y) {
    if (tryb_ == Tryb::Brak) {
      if (mouseUpDalej_) mouseUpDalej_(c, b, s, x, y);
      return;
    }
    if (b != ui::mbLeft || !ciagnie_) return;
    ciagnie_ = false;
    Wybor(StanEdytora(), nacisniecie_.X, nacisniecie_.Y, x, y);
  };
}

int PrzekrojeOkna::MiejsceDialogu(ui::Form& d) {
  d.SetBounds(okno_.PozycjaOkna.X, okno_.PozycjaOkna.Y, d.Width(), d.Height());
  const int wynik = d.ShowModal();
  ZapamietajMiejsce(d);
  return wynik;
}

void PrzekrojeOkna::ZapamietajMiejsce(const ui::Form& d) { okno_.PozycjaOkna = {d.Left(), d.Top()}; }

// ------------------------------------------------------------- thicknesses

void PrzekrojeOkna::MenuGrubosci(Edytor& e) {
  if (e.LiczbaPlaskich() == 0) return;
  if (tryb_ != Tryb::Brak) okno_.SpeedButtonZakoncz.Click();
  StanPrzekrojow& s = e.Przekroje;
  if (!e.Pliki().GRU.Istnieje()) {
    // The first thickness of the model: offered in the dialog and written
    // whatever its answer.
    s.AktualnaGrubosc = {};
    s.AktualnaGrubosc.h = 0.16;
    std::string tekst = W(0.16) + " m";
    if (PokazOknoWartosci(NaglowekGrubosci(e), " Nowa grubość", tekst, okno_.PozycjaOkna) &&
        TekstNaLiczbe(tekst) > 0)
      s.AktualnaGrubosc.h = TekstNaLiczbe(tekst);
  }
  const std::vector<TGrubosc> g = PrzygotujGrubosci(e);
  const bool pelny = okno_.SpeedButtonMenu.Down();
  ZadajGr.Clear();
  EdytujGrub.Clear();
  PokazGr.Clear();
  std::vector<std::uint8_t> uzyta(g.size() + 1, 0);
  for (const TElementPlaski& el : e.ElementyPlaskie)
    for (std::uint8_t k : {el.Grubosc, el.Grubosc2})
      if (k >= 1 && k <= g.size()) uzyta[k] = 1;
  bool zbedna = false;
  for (std::size_t n = 1; n <= g.size(); ++n) {
    const std::string t = std::to_string(n) + "." + OpisGrubosci(e, g[n - 1]) + " m";
    const std::int32_t nr = static_cast<std::int32_t>(n);
    ZadajGr.Add("ZadajGr" + std::to_string(n), t)->OnClick = [this, nr](ui::Component*) {
      Edytor& e = StanEdytora();
      std::vector<TGrubosc> g;
      if (!CzytajGrubosci(e, g) || nr > static_cast<std::int32_t>(g.size())) return;
      e.Przekroje.AktualnaGrubosc = g[nr - 1];
      e.Przekroje.NumerGrubosci = nr;
      Rozpocznij(Tryb::Grubosc, "Zadawanie grubości (" + OpisGrubosci(e, g[nr - 1]) + "m)");
    };
    EdytujGrub.Add("EdytujGrub" + std::to_string(n), t)->OnClick = [this, nr](ui::Component*) {
      EdytujGrubosc(StanEdytora(), nr);
    };
    PokazGr.Add("PokazGr" + std::to_string(n), t)->OnClick = [this, nr](ui::Component*) {
      PokazPoKolei.SetChecked(false);
      PokazGrubosciPoKolei(StanEdytora(), nr);
    };
    if (!uzyta[n]) zbedna = true;
  }
  // "Grubość P i T" is offered in shells where the settings ask for it.
  bool grPowloki = false;
  CzytajFlageRejestru(std::string(KluczBazowy) + "\\SHELL", "GrPowloki", grPowloki);
  GruboscPiT.SetVisible(e.TypModelu() == TypModeluZadania::Powloka && pelny && grPowloki);
  JednaGrub.SetVisible(e.LiczbaGrubosci > 1);
  ZamienGr.SetVisible(g.size() >= 2 && e.Naglowek().RodzajPlyty != 3 && pelny);
  UsunZbedneGr.SetVisible(zbedna);
  EdytujGrub.SetVisible(pelny);
  GruboscZm.SetVisible(pelny && e.Naglowek().RodzajPlyty == 0);
  OdczytGr.SetVisible(pelny);
  PokazGr.SetVisible(g.size() > 1);
  PokazPoKolei.SetVisible(e.LiczbaGrubosci > 1 && pelny);
  const auto& odczyty = Opisy().OdczytyRysunku;
  PokazOdczytyGr.SetVisible(std::any_of(odczyty.begin(), odczyty.end(),
                                        [](const TOdczytRysunku& o) { return o.Rodzaj == OdczytGrubosci; }));
  PokazOdczytyGr.SetChecked(OdczytyGrubosciPokazane());
  PelnyOdczytGr.SetVisible(e.Naglowek().RodzajPlyty == 1 && e.Pliki().GRW.Istnieje());
  // The cracked reinforced-concrete plate keeps the thicknesses of the
  // plate it was computed from.
  if (e.Naglowek().ZarysowanaPlyta != 0)
    for (ui::MenuItem* i : {&NowaGr, &GruboscZm, &ZadajGr, &JednaGrub, &UsunZbedneGr, &ZamienGr, &EdytujGrub})
      i->SetVisible(false);
  okno_.Przerysuj();
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuGrubosci.Popup(p.X, p.Y);
}

void PrzekrojeOkna::NowaGrubosc(Edytor& e) {
  StanPrzekrojow& s = e.Przekroje;
  std::vector<TGrubosc> g;
  CzytajGrubosci(e, g);
  if (e.Naglowek().RodzajPlyty == 1) {
    // An orthotropic group: the dialog starts from the current group when
    // it is one of the file's, else from 0.2 m both ways.
    TGrubosc& a = s.AktualnaGrubosc;
    std::int32_t znaleziona = 0;
    if (a.T > 0)
      for (std::size_t i = 0; i < g.size() && znaleziona == 0; ++i)
        if (g[i].T == a.T && g[i].Y == a.Y && g[i].C == a.C) znaleziona = static_cast<std::int32_t>(i + 1);
    if (znaleziona == 0) {
      a = {};
      a.T = a.Y = a.C = 0.2;
    }
    if (znaleziona > 0 && e.Pliki().GRW.Istnieje()) {
      s.AktualnaGruboscZebrowana = GruboscZebrowanaGrupy(e, znaleziona);
    } else {
      s.AktualnaGruboscZebrowana = {};
      s.AktualnaGruboscZebrowana.WloknaX[0] = s.AktualnaGruboscZebrowana.WloknaX[1] = a.T / 2;
      s.AktualnaGruboscZebrowana.WloknaY[0] = s.AktualnaGruboscZebrowana.WloknaY[1] = a.Y / 2;
    }
    TFormGrZebro d(e, false);
    if (MiejsceDialogu(d) != ui::mrOk || !ZapiszGruboscOrtotropowa(e)) return;
    Rozpocznij(Tryb::Grubosc, "Zadawanie grubości (" + W(s.AktualnaGrubosc.T) + "/" + W(s.AktualnaGrubosc.Y) + " m");
    return;
  }
  TGrubosc& a = s.AktualnaGrubosc;
  const double h = a.h, p = a.Wartosc32;
  a = {};
  a.h = h;
  a.Wartosc32 = p;
  if (a.h <= 0) a.h = g.empty() ? 0.2 : g.back().h;
  std::string tekst = W(a.h) + " m";
  if (!PokazOknoWartosci(NaglowekGrubosci(e), "Grubość", tekst, okno_.PozycjaOkna)) return;
  const double t = TekstNaLiczbe(tekst);
  if (t <= 0) {
    KomunikatEdytora("UWAGA", "Grubość nie może być zerowa", "");
    return;
  }
  a.h = t;
  if (!ZnajdzLubDopiszGrubosc(e)) return;
  Rozpocznij(Tryb::Grubosc, "Zadawanie grubości (" + W(a.h) + " m");
}

void PrzekrojeOkna::GruboscPT(Edytor& e) {
  StanPrzekrojow& s = e.Przekroje;
  std::vector<TGrubosc> g;
  CzytajGrubosci(e, g);
  if (!g.empty()) s.AktualnaGrubosc = g.back();
  TGrubosc& a = s.AktualnaGrubosc;
  if (a.T == 0) a.T = a.h;
  if (a.C == 0) a.C = a.h;
  TFormGrubPow d(e);
  if (MiejsceDialogu(d) != ui::mrOk || !ZnajdzLubDopiszGrubosc(e)) return;
  Rozpocznij(Tryb::Grubosc, "Zadawanie grubości (" + OpisGrubosci(e, a) + "m)");
}

void PrzekrojeOkna::EdytujGrubosc(Edytor& e, std::int32_t n) {
  StanPrzekrojow& s = e.Przekroje;
  std::vector<TGrubosc> g;
  if (!CzytajGrubosci(e, g) || n < 1 || n > static_cast<std::int32_t>(g.size())) return;
  TGrubosc a = g[n - 1];
  const bool ortotropowa = e.Naglowek().RodzajPlyty == 1;
  if (ortotropowa && a.T == 0) {
    a.T = a.Y = a.C = a.h;
    a.h = 0;
  }
  s.AktualnaGrubosc = a;
  s.NumerGrubosci = n;
  if (a.h > 0 && a.T > 0) {
    TFormGrubPow d(e);
    if (MiejsceDialogu(d) != ui::mrOk) return;
  } else if (ortotropowa && a.T != 0 && a.Y != 0) {
    s.AktualnaGruboscZebrowana = GruboscZebrowanaGrupy(e, n);
    TFormGrZebro d(e, true);
    if (MiejsceDialogu(d) != ui::mrOk) return;
  } else {
    std::string tekst = W(a.h > 0 ? a.h : a.T) + " m";
    if (!PokazOknoWartosci(NaglowekGrubosci(e), "Grubość", tekst, okno_.PozycjaOkna)) return;
    const double t = TekstNaLiczbe(tekst);
    if (t <= 0) {
      KomunikatEdytora("UWAGA", "Grubość nie może być zerowa", "");
      return;
    }
    if (ortotropowa) s.AktualnaGrubosc.T = s.AktualnaGrubosc.Y = s.AktualnaGrubosc.C = t;
    else s.AktualnaGrubosc.h = t;
  }
  ZapiszGrubosc(e, n);
  okno_.Przerysuj();
}

void PrzekrojeOkna::JednaGruboscClick(Edytor& e) {
  StanPrzekrojow& s = e.Przekroje;
  const std::uint8_t rodzaj = e.Naglowek().RodzajPlyty;
  const bool belki = e.TypModelu() == TypModeluZadania::Plyta && e.Pliki().BLP.Istnieje();
  const bool tak = belki ? KomunikatEdytora("PYTANIE", "Opis belek będzie usunięty", "Zadać jedną grubość?", "Tak", "Nie")
                         : KomunikatEdytora("PYTANIE", "Zadać stałą grubość we wszystkich elementach?", "", "Tak", "Nie");
  if (!tak || rodzaj == 2 || rodzaj == 3) return;
  std::vector<TGrubosc> g;
  CzytajGrubosci(e, g);
  if (rodzaj == 0) {
    std::string tekst = W(g.empty() ? 0.2 : g.front().h) + " m";
    if (!PokazOknoWartosci(NaglowekGrubosci(e), " Nowa grubość", tekst, okno_.PozycjaOkna)) return;
    const double t = TekstNaLiczbe(tekst);
    if (t <= 0) {
      KomunikatEdytora("UWAGA", "Grubość nie może być zerowa", "");
      return;
    }
    s.AktualnaGrubosc = {};
    s.AktualnaGrubosc.h = t;
  } else {
    if (!g.empty()) s.AktualnaGrubosc = g.back();
    s.AktualnaGruboscZebrowana = GruboscZebrowanaGrupy(e, e.LiczbaGrubosci);
    TFormGrZebro d(e, false);
    if (MiejsceDialogu(d) != ui::mrOk) return;
  }
  JednaGrubosc(e);
  okno_.Przerysuj();
}

void PrzekrojeOkna::PokazGruboscJako(bool kolory) {
  KoloryG.SetChecked(kolory);
  LinieG.SetChecked(!kolory);
  StanRysunku& r = Rysunek();
  r.PokazGrubosci = true;
  r.KoloryG = kolory;
  PokazGrub.SetChecked(true);
  okno_.Przerysuj();
}

// "Zamień grubość..": the elements of one group given another, or the
// group itself edited (".Inna"); the elements and the header are written
// and an undo step stored however the dialog closes.
void PrzekrojeOkna::ZamienGruboscClick(Edytor& e) {
  okno_.KoniecTrybuEdycji(false, false);
  std::vector<TGrubosc> g;
  if (!CzytajGrubosci(e, g)) return;
  const bool ortotropowa = e.Naglowek().RodzajPlyty == 1;
  std::vector<std::string> wiersze;
  for (std::size_t n = 1; n <= g.size(); ++n) {
    const TGrubosc& a = g[n - 1];
    std::string t = W(a.h);
    if (ortotropowa) t = std::fabs(a.T - a.Y) >= 1e-4 ? W(a.T) + "/" + W(a.Y) + "/" + W(a.C) : W(a.T);
    wiersze.push_back(std::to_string(n) + "." + t + " m");
  }
  std::vector<std::string> zamiany = wiersze;
  zamiany.push_back(std::to_string(g.size() + 1) + ".Inna");
  TFormZamien d("Grubość", wiersze, zamiany);
  d.SetCaption("Zamiana grubości");
  const bool ok = MiejsceDialogu(d) == ui::mrOk;
  const std::int32_t z = d.ListBoxMat.ItemIndex() + 1, na = d.ListBoxZam.ItemIndex() + 1;
  const bool usun = ok && d.CheckBoxUsun.Checked();
  if (ok && z >= 1 && na >= 1 && z != na && na > static_cast<std::int32_t>(g.size())) {
    EdytujGrubosc(e, z);
    UsunZbedneGrubosci(e, usun);
  } else {
    ZamienGrubosc(e, ok ? z : 0, ok ? na : 0, usun);
  }
  okno_.Przerysuj();
}

// ---------------------------------------------------------------- sections

void PrzekrojeOkna::MenuPrzekrojow(Edytor& e) {
  if (e.LiczbaPretow() == 0) return;
  if (tryb_ != Tryb::Brak) okno_.SpeedButtonZakoncz.Click();
  std::vector<TPrzekroj> p;
  CzytajPrzekroje(e, p);
  const std::int32_t S = static_cast<std::int32_t>(p.size());
  e.LiczbaPrzekrojow = S;
  std::vector<std::uint8_t> uzyty(S + 1, 0);
  for (TPret& b : e.ElementyPretowe) {
    // While sections exist every bar has one: section 1 by default.
    if (S > 0 && b.Przekroj == 0) b.Przekroj = 1;
    for (std::uint8_t k : {b.Przekroj, b.Przekroj2})
      if (k >= 1 && k <= S) uzyty[k] = 1;
  }
  const bool pelny = okno_.SpeedButtonMenu.Down();
  ObliczanyPrz.Clear();
  MiejscePrz.Clear();
  ObrocPrz.Clear();
  bool zbedny = false;
  for (std::int32_t n = 1; n <= S + 1; ++n) {
    const std::string nazwa = n <= S ? p[n - 1].Nazwa.Tekst() : std::string("Nowy");
    ui::MenuItem* m = ObliczanyPrz.Add("ObliczanyPrz" + std::to_string(n), std::to_string(n) + "." + nazwa);
    m->OnClick = [this](ui::Component* c) { Oblicz(StanEdytora(), NumerPozycji(*static_cast<ui::MenuItem*>(c))); };
    if (n > S) {
      m->Default = true;
      break;
    }
    MiejscePrz.Add("MiejscePrz" + std::to_string(n), std::to_string(n) + "." + nazwa)->OnClick =
        [this](ui::Component* c) { ZadajPrzekrojZMenu(StanEdytora(), NumerPozycji(*static_cast<ui::MenuItem*>(c))); };
    ObrocPrz.Add("ObrocPrz" + std::to_string(n), std::to_string(n) + "." + nazwa)->OnClick =
        [this](ui::Component* c) { ObrocPrzekrojZMenu(StanEdytora(), NumerPozycji(*static_cast<ui::MenuItem*>(c))); };
    if (!uzyty[n]) zbedny = true;
  }
  ObliczanyNowy.SetVisible(S == 0);
  ObliczanyPrz.SetVisible(S > 0);
  ParametryPrz.SetVisible(pelny);
  MiejscePrz.SetVisible(S > 1);
  UsunAllPrz.SetVisible(S >= 1);
  UsunZbednePrz.SetVisible(pelny && zbedny);
  ZamienPrz.SetVisible(S > 1 && pelny);
  SzukajPrz.SetVisible(S > 10 && pelny);
  ObrocPrz.SetVisible(S > 0 && pelny && e.Naglowek().TypModelu >= 3);
  const bool przestrzenny =
      e.Naglowek().TypModelu == TypModeluZadania::Rama3D || e.Naglowek().TypModelu == TypModeluZadania::Powloka;
  UstawPrz.SetVisible(S > 0 && pelny && przestrzenny);
  UstawOsiePrz.SetVisible(S > 0 && pelny && przestrzenny);
  DlugosciBelek.SetVisible(pelny && SaPretyDrewniane(e));
  UsunDlugosci.SetVisible(SaDlugosciDrewna(e));
  OdczytDlugosci.SetVisible(SaDlugosciDrewna(e));
  const auto& odczyty = Opisy().OdczytyRysunku;
  PokazOdczytyDl.SetVisible(std::any_of(odczyty.begin(), odczyty.end(), [](const TOdczytRysunku& o) {
    return o.Rodzaj == OdczytDlugosciDrewna;
  }));
  PokazOdczytyDl.SetChecked(OdczytyDlugosciDrewnaPokazane());
  PokazPrz.SetVisible(S > 0);
  PokazPrz.SetChecked(Rysunek().PokazPrz);
  PokazAllPrz.SetVisible(S > 1 && e.NumerPrzekroju == 0);
  PokazOdczytyPrz.SetVisible(std::any_of(odczyty.begin(), odczyty.end(),
                                         [](const TOdczytRysunku& o) { return o.Rodzaj == OdczytPrzekroju; }));
  PokazOdczytyPrz.SetChecked(OdczytyPrzekrojowPokazane());
  PelnyOdcPrz.SetVisible(S > 0 && pelny);
  OdczytPrz.SetVisible(S > 0);
  const ui::TPoint m = ui::Mouse().CursorPos();
  PopupMenuPrzekroje.Popup(m.X, m.Y);
}

// Assignment of the current section: the first section goes to every bar
// at once, any other one to the bars the user picks.
void PrzekrojeOkna::ZadajPrzekrojZMenu(Edytor& e, std::int32_t n) {
  if (n >= 1 && !CzytajPrzekroj(e, n)) return;
  if (e.LiczbaPrzekrojow == 1) {
    const bool zmienny = PrzekrojZmienny(e);
    PrzekrojWszystkimPretom(e);
    okno_.Przerysuj();
    Prompt(" Ten przekrój został zadany we wszystkich prętach ");
    if (zmienny)
      KomunikatEdytora("INFORMACJA", "Pierwszy przekroj przyjęto jako stały", "Wywołaj opcję Zadaj przekrój", "OK");
    return;
  }
  // Sections are oriented in frames of type 3 and above.
  if (e.TypModelu() >= TypModeluZadania::BelkaProsta) e.Przekroje.PytajOKierunek = true;
  const std::string prompt = "Zadawanie przekroju (" + e.Przekroje.BiezacyPrzekroj.Nazwa.Tekst() + ")";
  if (PrzekrojZmienny(e)) RozpocznijPrzekrojZmienny(e, prompt);
  else Rozpocznij(Tryb::Przekroj, prompt);
}

void PrzekrojeOkna::ParametryClick(Edytor& e) {
  e.NumerPrzekroju = e.LiczbaPrzekrojow + 1;
  e.Przekroje.BiezacyPrzekroj = {};
  e.ZarysPrzekroju.clear();
  TFormPrzekroj d(e, true);
  d.Przerysuj = [this] { okno_.Przerysuj(); };
  if (MiejsceDialogu(d) != ui::mrOk) {
    e.NumerPrzekroju = 0;
    return;
  }
  if (!ZapiszPrzekroj(e, PrzekrojParametryczny(e, d.Wartosci))) return;
  ZadajPrzekrojZMenu(e, 0);
}

void PrzekrojeOkna::CzytanyZBazy(Edytor& e) {
  okno_.KoniecTrybuEdycji(false, false);
  const std::string biezacy = platform::GetCurrentFolder();
  std::string folder;
  if (!CzytajTekstRejestru(okno_.KluczRodziny, "Baza profili", folder) || folder.empty()) folder = biezacy;
  ui::OpenPictureDialog d(&okno_, "OpenPictureDialogPrz");
  d.Filter = "Szkice przekrojów|*.bmp";
  d.InitialDir = folder;
  const bool wybrany = d.Execute();
  platform::SetCurrentFolder(biezacy);
  if (!wybrany || d.FileName.size() < 3) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  // The base folder is the one used last; the section file lies beside
  // its picture, named alike with the extension PRM.
  ZapiszTekstRejestru(okno_.KluczRodziny, "Baza profili", std::filesystem::path(d.FileName).parent_path().string());
  const std::string prm = d.FileName.substr(0, d.FileName.size() - 3) + "PRM";
  if (!PrzekrojZBazy(e, prm)) {
    e.NumerPrzekroju = 0;
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  okno_.Przerysuj();
  ZadajPrzekrojZMenu(e, 0);
  if (e.NumerPrzekroju == 0) okno_.KoniecTrybuEdycji(true, true);
}

void PrzekrojeOkna::Oblicz(Edytor& e, std::int32_t n) {
  const std::int32_t S = e.LiczbaPrzekrojow;
  bool anulowano = false;
  if (n > S) {
    if (!ObliczPrzekroj(e, true, 1, anulowano)) return;
  } else {
    if (!CzytajPrzekroj(e, n)) return;
    const TPrzekroj p = e.Przekroje.BiezacyPrzekroj;
    if (p.MaZarys == 1) {
      if (!ObliczPrzekroj(e, false, 1, anulowano)) return;
    } else {
      // A parametric section is edited in the parameters dialog.
      TFormPrzekroj d(e, false);
    d.Przerysuj = [this] { okno_.Przerysuj(); };
      d.Przerysuj = [this] { okno_.Przerysuj(); };
      if (MiejsceDialogu(d) != ui::mrOk) {
        e.NumerPrzekroju = 0;
        return;
      }
      if (d.Sekvio) {
        if (!ObliczPrzekroj(e, false, 1, anulowano)) return;
      } else if (d.Zmieniony && !ZapiszPrzekroj(e, PrzekrojParametryczny(e, d.Wartosci, &p))) {
        return;
      }
    }
  }
  okno_.Przerysuj();
  ZadajPrzekrojZMenu(e, 0);
}

// "Szukaj przekroju..": the section found by its name is assigned as one
// chosen in the menu.
void PrzekrojeOkna::SzukajPrzekroju(Edytor& e) {
  e.NumerPrzekroju = 0;
  TFormSzukajPrz d(e);
  const bool ok = MiejsceDialogu(d) == ui::mrOk;
  const std::int32_t n = e.NumerPrzekroju;
  e.NumerPrzekroju = 0;
  if (ok && n >= 1) ZadajPrzekrojZMenu(e, n);
}

// "Zamień przekrój..": a variable section cannot be the replacement.
void PrzekrojeOkna::ZamienPrzekrojClick(Edytor& e) {
  okno_.KoniecTrybuEdycji(false, false);
  std::vector<TPrzekroj> p;
  CzytajPrzekroje(e, p);
  std::vector<std::string> wiersze, zamiany;
  for (std::size_t n = 1; n <= p.size(); ++n) {
    wiersze.push_back(std::to_string(n) + "." + p[n - 1].Nazwa.Tekst());
    zamiany.push_back(p[n - 1].Zmienny ? std::to_string(n) + ".Nie można" : wiersze.back());
  }
  TFormZamien d("Przekrój", wiersze, zamiany);
  d.SetCaption("Zamiana przekrojów");
  if (MiejsceDialogu(d) == ui::mrOk && d.ListBoxMat.ItemIndex() >= 0 && d.ListBoxZam.ItemIndex() >= 0)
    ZamienPrzekroj(e, d.ListBoxMat.ItemIndex() + 1, d.ListBoxZam.ItemIndex() + 1, d.CheckBoxUsun.Checked());
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

// ------------------------------------------------------------------ picks

void PrzekrojeOkna::Rozpocznij(Tryb tryb, const std::string& prompt) {
  okno_.KoniecTrybuEdycji(false, false);
  tryb_ = tryb;
  okno_.TrybWyboru = true;
  okno_.SpeedButtonZakoncz.SetVisible(true);
  okno_.SpeedButtonZakoncz.SetEnabled(true);
  okno_.Przerysuj();
  Prompt(prompt);
}

void PrzekrojeOkna::Wybor(Edytor& e, int x1, int y1, int x2, int y2) {
  const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), d = std::max(y1, y2);
  const bool klik = r - l < 3 && d - t < 3;
  const ui::TPoint p{x2, y2};
  auto punkt = [&e](std::int32_t w, ui::TPoint& q) {
    if (w < 1 || w > e.LiczbaWezlow()) return false;
    const TWezel& n = e.WspolrzedneWezlow[w - 1];
    q = RzutujPunkt({n.x, n.y, n.z});
    return true;
  };
  e.ZbiorWyboru.clear();
  if (tryb_ == Tryb::Grubosc || tryb_ == Tryb::OdczytGrubosci || tryb_ == Tryb::PelnyOdczytGrubosci) {
    for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
      const TElementPlaski& el = e.ElementyPlaskie[i];
      if (el.Wezly[0] <= 0 || (i < e.WidocznePlaskie.size() && !e.WidocznePlaskie[i])) continue;
      std::vector<ui::TPoint> w;
      for (int k = 0; k < 5; ++k) {
        ui::TPoint q;
        if (el.Wezly[k] > 0 && punkt(el.Wezly[k], q)) w.push_back(q);
      }
      if (w.size() < 3) continue;
      const bool wybrany = klik ? WWielokacie(p, w)
                                : std::all_of(w.begin(), w.end(), [&](ui::TPoint q) { return WProstokacie(q, l, t, r, d); });
      if (wybrany) e.ZbiorWyboru.push_back(static_cast<std::int32_t>(i + 1));
    }
    if (tryb_ == Tryb::Grubosc) ZadajGruboscWybranym(e);
    else if (tryb_ == Tryb::OdczytGrubosci) OdczytGrubosciWybranych(e);
    else PokazPelnyOdczyt(e);
  } else if (tryb_ == Tryb::GruboscZmienna) {
    GruboscZmiennaWybor(e, {x1, y1}, {x2, y2});
    return;
  } else if (tryb_ == Tryb::WezelKierunkowy) {
    WezelKierunkowy(e, p);
  } else if (tryb_ == Tryb::Przekroj || tryb_ == Tryb::Obracanie || tryb_ == Tryb::Ustawianie ||
             tryb_ == Tryb::OdczytPelny || tryb_ == Tryb::OdczytKrotki || tryb_ == Tryb::OdczytDlugosci) {
    for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
      const TPret& b = e.ElementyPretowe[i];
      ui::TPoint a, c;
      if (b.Wezel1 <= 0 || (i < e.WidocznePrety.size() && !e.WidocznePrety[i]) || !punkt(b.Wezel1, a) ||
          !punkt(b.Wezel2, c))
        continue;
      const bool wybrany = klik ? OdlegloscOdOdcinka(p, a, c) <= 4
                                : WProstokacie(a, l, t, r, d) && WProstokacie(c, l, t, r, d);
      if (wybrany) e.ZbiorWyboru.push_back(static_cast<std::int32_t>(i + 1));
    }
    if (tryb_ == Tryb::Przekroj)
      ZadajPrzekrojWybranym(e);
    else if (tryb_ == Tryb::Obracanie)
      ObrocPrzekrojeWybrane(e);
    else if (tryb_ == Tryb::OdczytPelny)
      OdczytPrzekrojuWybranego(e);
    else if (tryb_ == Tryb::OdczytKrotki)
      OdczytKrotkiWybranych(e);
    else if (tryb_ == Tryb::OdczytDlugosci)
      OdczytDlugosciWybranych(e);
    else
      UstawOsiePretowWybranych(e);
  } else if (tryb_ == Tryb::DlugoscDrewna) {
    ZadajDlugoscDrewnaWybranym(e, PretyNaOdcinku(e, {x1, y1}, {x2, y2}));
  }
  e.ZbiorWyboru.clear();
  okno_.Przerysuj();
  Prompt(okno_.TekstPolecenia);
}

// ------------------------------------------------------- turning sections

// "Obróć przekrój": the bars of section n (first or second ones as chosen)
// are shown alone and picked.
void PrzekrojeOkna::ObrocPrzekrojZMenu(Edytor& e, std::int32_t n) {
  const bool podwojne = std::any_of(e.ElementyPretowe.begin(), e.ElementyPretowe.end(),
                                    [](const TPret& p) { return p.Wezel1 > 0 && p.Przekroj2 != 0; });
  if (podwojne && e.Przekroje.WyborPrzekrojowPodwojnych == 0) {
    KomunikatEdytora("INFORMACJA", "Najpierw wybierz pierwsze lub drugie elementy", "", "OK");
    return;
  }
  if (!CzytajPrzekroj(e, n)) return;
  e.NumerPrzekroju = n;
  const std::vector<std::int32_t> prety = PretyPrzekroju(e, n, e.Przekroje.WyborPrzekrojowPodwojnych);
  if (prety.empty()) return;
  Rozpocznij(Tryb::Obracanie, "Obracanie przekroju - wybierz pręty");
  std::vector<std::uint8_t> widoczne(e.ElementyPretowe.size(), 0);
  for (std::int32_t p : prety) widoczne[p - 1] = 1;
  widocznePrzed_ = e.WidocznePrety;
  przywrocWidoczne_ = true;
  e.WidocznePrety = widoczne;
  okno_.Przerysuj();
}

// The picked bars of the section are turned by the buttons of
// "Obracanie przekrojów" as they are pressed; the bars are written whatever
// the answer.
void PrzekrojeOkna::ObrocPrzekrojeWybrane(Edytor& e) {
  std::vector<std::int32_t> wybrane;
  for (std::int32_t n : e.ZbiorWyboru) {
    const TPret& p = e.ElementyPretowe[n - 1];
    if ((e.Przekroje.WyborPrzekrojowPodwojnych == 2 ? p.Przekroj2 : p.Przekroj) == e.NumerPrzekroju) wybrane.push_back(n);
  }
  if (wybrane.empty()) return;
  if (e.NumerKroku == 0) ZapamietajKrok();
  okno_.Przerysuj();
  const bool przestrzenny = e.Naglowek().TypModelu >= 6;
  TFormObrocPrz d(przestrzenny, e.Przekroje.BiezacyPrzekroj.KatOsiGlownych,
                  [&](TFormObrocPrz::Obrot o, double kat, bool uklady) {
                    e.Przekroje.KatObrotu = kat;
                    switch (o) {
                      case TFormObrocPrz::Obrot::O90:
                        if (uklady)
                          ObrocUkladyWybranych(e, wybrane, kat);
                        else
                          ObrocPrzekrojeO90(e, wybrane);
                        break;
                      case TFormObrocPrz::Obrot::OKat: ObrocUkladyWybranych(e, wybrane, kat); break;
                      case TFormObrocPrz::Obrot::WokolY: ObrocO180(e, wybrane, true, false); break;
                      case TFormObrocPrz::Obrot::WokolZ: ObrocO180(e, wybrane, false, false); break;
                    }
                    okno_.Przerysuj();
                  });
  if (MiejsceDialogu(d) == ui::mrOk) e.Naglowek().ModelZmieniony = 1;
  ZapiszGeometrieIKrok(e);
}

// "Ustaw przekrój..": y′ of the picked bars along a global direction, or
// toward a node picked next.
void PrzekrojeOkna::UstawOsiePretowWybranych(Edytor& e) {
  const std::vector<std::int32_t> wybrane = e.ZbiorWyboru;
  if (wybrane.empty()) return;
  const KierunkiOsi k = DozwoloneKierunki(e, wybrane);
  const TPret& pierwszy = e.ElementyPretowe[wybrane[0] - 1];
  TFormUstawPrz d(k.X, k.Y, k.Z, pierwszy.WektorKIE > 0 ? 0 : pierwszy.KodOsi);
  if (MiejsceDialogu(d) != ui::mrOk) return;
  e.Naglowek().ModelZmieniony = 1;
  const int kierunek = d.Kierunek();
  if (kierunek >= 1) {
    if (e.NumerKroku == 0) ZapamietajKrok();
    UstawKodOsiPretow(e, wybrane, static_cast<std::uint8_t>(kierunek));
    ZapiszGeometrieIKrok(e);
    return;
  }
  zapamietanePrety_ = wybrane;
  tryb_ = Tryb::WezelKierunkowy;
  Prompt("Wybierz węzeł kierunkowy");
}

// The node clicked (within 4 pixels) gives the remembered bars their
// reference point; the mode lasts until "Zakończ".
void PrzekrojeOkna::WezelKierunkowy(Edytor& e, ui::TPoint p) {
  std::int32_t wezel = 0;
  double najblizszy = 4.5;
  for (std::size_t i = 0; i < e.WspolrzedneWezlow.size(); ++i) {
    const TWezel& w = e.WspolrzedneWezlow[i];
    const ui::TPoint q = RzutujPunkt({w.x, w.y, w.z});
    const double d = std::hypot(q.X - p.X, q.Y - p.Y);
    if (d < najblizszy) najblizszy = d, wezel = static_cast<std::int32_t>(i + 1);
  }
  if (wezel == 0 || zapamietanePrety_.empty()) return;
  if (e.NumerKroku == 0) ZapamietajKrok();
  UstawWezelKierunkowy(e, zapamietanePrety_, wezel);
  zapamietanePrety_.clear();
  ZapiszGeometrieIKrok(e);
}

// ------------------------------------------- timber construction lengths

void PrzekrojeOkna::RozpocznijDlugosciDrewna(Edytor& e) {
  // A bar hinged at both ends is a member by itself.
  DlugosciPretowPrzegubowych(e);
  Rozpocznij(Tryb::DlugoscDrewna, "Długość konstrukcyjna - wybierz miejsce");
  // Only the timber bars are shown, with the members given so far.
  PokazTylko(e, [&e](std::int32_t n) { return PretDrewniany(e, n); });
  UstawCzlonyDrewna(true);
  okno_.Przerysuj();
}

void PrzekrojeOkna::PokazTylko(Edytor& e, const std::function<bool(std::int32_t)>& pokaz) {
  if (!przywrocWidoczne_) widocznePrzed_ = e.WidocznePrety;
  przywrocWidoczne_ = true;
  std::vector<std::uint8_t> widoczne(e.ElementyPretowe.size(), 0);
  for (std::size_t k = 0; k < widoczne.size(); ++k) {
    const auto n = static_cast<std::int32_t>(k + 1);
    const bool byl = k >= widocznePrzed_.size() || widocznePrzed_[k];
    widoczne[k] = byl && pokaz(n) ? 1 : 0;
  }
  e.WidocznePrety = widoczne;
}

void PrzekrojeOkna::RozpocznijOdczytDlugosci(Edytor& e) {
  UstawOdczytyDlugosciDrewna(true);
  Rozpocznij(Tryb::OdczytDlugosci, "Odczyt długości konstrukcyjnej");
  PokazTylko(e, [&e](std::int32_t n) { return e.ElementyPretowe[n - 1].DlugoscKonstrukcyjna > 0; });
  okno_.Przerysuj();
}

void PrzekrojeOkna::PokazGrubosciPoKolei(Edytor& e, std::int32_t n) {
  std::vector<TGrubosc> g;
  if (!CzytajGrubosci(e, g) || g.empty()) return;
  okno_.KoniecTrybuEdycji(false, false);
  // The outlines over the thickness display, no fill.
  StanRysunku& r = Rysunek();
  r.KoloryG = false;
  KoloryG.SetChecked(false);
  if (r.PokazGrubosci) LinieG.SetChecked(true);
  const auto liczba = static_cast<std::int32_t>(g.size());
  n = std::clamp<std::int32_t>(n, 1, liczba);
  for (;;) {
    const bool poKolei = PokazPoKolei.Checked();
    e.Przekroje.AktualnaGrubosc = g[n - 1];
    e.Przekroje.NumerGrubosci = n;
    UstawPokazanaGrubosc(n, poKolei);
    okno_.Przerysuj();
    const bool zbedna = std::none_of(e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(), [n](const TElementPlaski& el) {
      return el.Wezly[0] > 0 && (el.Grubosc == n || el.Grubosc2 == n);
    });
    TFormPrzegladGrubosci d(NaglowekGrubosci(e), n, liczba, OpisGrubosci(e, g[n - 1]) + " m", zbedna, poKolei);
    d.Rysuj = [this] { DrukujSzkic(okno_); };
    const int wynik = MiejsceDialogu(d);
    if (wynik == ui::mrOk && d.Krok != 0) {
      // The arrows go round: after the last comes the first.
      n = (n - 1 + d.Krok + liczba) % liczba + 1;
      continue;
    }
    break;
  }
  PokazPoKolei.SetChecked(false);
  UstawPokazanaGrubosc(0, false);
  e.Przekroje.NumerGrubosci = 0;
  Prompt("");
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

void PrzekrojeOkna::PokazPelnyOdczyt(Edytor& e) {
  if (e.ZbiorWyboru.empty()) return;
  const std::int32_t n = e.ZbiorWyboru.front();
  std::vector<TGrubosc> g;
  if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPlaskie.size()) || !CzytajGrubosci(e, g)) return;
  const std::uint8_t grupa = e.ElementyPlaskie[n - 1].Grubosc;
  if (grupa < 1 || grupa > g.size()) return;
  const TGrubosc zapamietana = e.Przekroje.AktualnaGrubosc;
  const TGruboscZebrowana zapamietanaZ = e.Przekroje.AktualnaGruboscZebrowana;
  e.Przekroje.AktualnaGrubosc = g[grupa - 1];
  e.Przekroje.AktualnaGruboscZebrowana = GruboscZebrowanaGrupy(e, grupa);
  TFormGrZebro d(e, false);
  d.TylkoOdczyt();
  const bool ok = MiejsceDialogu(d) == ui::mrOk;
  e.Przekroje.AktualnaGrubosc = zapamietana;
  e.Przekroje.AktualnaGruboscZebrowana = zapamietanaZ;
  if (!ok) okno_.SpeedButtonZakoncz.Click();
}

void PrzekrojeOkna::OdczytGrubosciWybranych(Edytor& e) {
  auto& lista = Opisy().OdczytyRysunku;
  for (std::int32_t n : e.ZbiorWyboru) {
    if (std::any_of(lista.begin(), lista.end(),
                    [n](const TOdczytRysunku& r) { return r.Rodzaj == OdczytGrubosci && r.Numer == n; }))
      continue;
    TOdczytRysunku r{};
    r.Rodzaj = OdczytGrubosci;
    r.Numer = n;
    lista.push_back(r);
  }
}

void PrzekrojeOkna::OdczytDlugosciWybranych(Edytor& e) {
  auto& lista = Opisy().OdczytyRysunku;
  for (std::int32_t n : e.ZbiorWyboru) {
    if (std::any_of(lista.begin(), lista.end(),
                    [n](const TOdczytRysunku& r) { return r.Rodzaj == OdczytDlugosciDrewna && r.Numer == n; }))
      continue;
    TOdczytRysunku r{};
    r.Rodzaj = OdczytDlugosciDrewna;
    r.Numer = n;
    lista.push_back(r);
  }
}

std::vector<std::int32_t> PrzekrojeOkna::PretyNaOdcinku(Edytor& e, ui::TPoint a, ui::TPoint b) {
  auto punkt = [&e](std::int32_t w, ui::TPoint& q) {
    if (w < 1 || w > e.LiczbaWezlow()) return false;
    const TWezel& n = e.WspolrzedneWezlow[w - 1];
    q = RzutujPunkt({n.x, n.y, n.z});
    return true;
  };
  const bool klik = std::abs(b.X - a.X) < 3 && std::abs(b.Y - a.Y) < 3;
  std::vector<std::pair<double, std::int32_t>> trafione;
  for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
    const TPret& p = e.ElementyPretowe[i];
    const std::int32_t n = static_cast<std::int32_t>(i + 1);
    ui::TPoint c, d;
    if (p.Wezel1 <= 0 || (i < e.WidocznePrety.size() && !e.WidocznePrety[i]) || !punkt(p.Wezel1, c) ||
        !punkt(std::abs(p.Wezel2), d) || !PretDrewniany(e, n))
      continue;
    if (klik) {
      if (OdlegloscOdOdcinka(b, c, d) <= 4) trafione.push_back({OdlegloscOdOdcinka(b, c, d), n});
      continue;
    }
    // A bar lying along the picked segment a–b (both ends near it) or
    // crossing it; its place t along the segment orders the bars: the
    // projection of its middle, or the crossing.
    const double rx = b.X - a.X, ry = b.Y - a.Y, sx = d.X - c.X, sy = d.Y - c.Y;
    const double r2 = rx * rx + ry * ry;
    if (OdlegloscOdOdcinka(c, a, b) <= 4 && OdlegloscOdOdcinka(d, a, b) <= 4) {
      const double t = (((c.X + d.X) / 2.0 - a.X) * rx + ((c.Y + d.Y) / 2.0 - a.Y) * ry) / r2;
      trafione.push_back({t, n});
      continue;
    }
    const double m = rx * sy - ry * sx;
    if (m == 0) continue;
    const double t = ((c.X - a.X) * sy - (c.Y - a.Y) * sx) / m;
    const double u = ((c.X - a.X) * ry - (c.Y - a.Y) * rx) / m;
    if (t >= 0 && t <= 1 && u >= 0 && u <= 1) trafione.push_back({t, n});
  }
  std::stable_sort(trafione.begin(), trafione.end());
  std::vector<std::int32_t> w;
  for (const auto& [t, n] : trafione) {
    w.push_back(n);
    if (klik) break;
  }
  return w;
}

void PrzekrojeOkna::ZadajDlugoscDrewnaWybranym(Edytor& e, const std::vector<std::int32_t>& wybrane) {
  const std::vector<std::int32_t> lancuch = LancuchDrewna(e, wybrane);
  if (lancuch.empty()) return;
  if (!JedenPrzekrojLancucha(e, lancuch)) {
    KomunikatEdytora("INFORMACJA", "Wybrane miejsce nie ma", "jednego przekroju", "OK");
    return;
  }
  double suma = 0;
  for (std::int32_t n : lancuch) suma += DlugoscPreta(e, n);
  TFormDlDrewna d(suma);
  if (MiejsceDialogu(d) != ui::mrOk) return;
  ZadajDlugoscLancucha(e, lancuch, d.Dlugosc());
}

void PrzekrojeOkna::Zakoncz() {
  if (tryb_ == Tryb::Brak) return;
  tryb_ = Tryb::Brak;
  zapamietanePrety_.clear();
  Edytor& e = StanEdytora();
  UstawCzlonyDrewna(false);
  if (przywrocWidoczne_) {
    e.WidocznePrety = widocznePrzed_;
    przywrocWidoczne_ = false;
    okno_.Przerysuj();
  }
  e.NumerPrzekroju = 0;
  e.Przekroje.NumerGrubosci = 0;
  e.Przekroje.PretyPrzekroju.clear();
  punktyOdniesienia_.clear();
  Prompt("");
}

// ----------------------------------------------- showing and reading sections

// "Pokaż przekrój..": toggled; ticked, it shows the one section of the task,
// or asks which section to show, all together or all in colours.
void PrzekrojeOkna::PokazPrzekroje(Edytor& e) {
  StanRysunku& r = Rysunek();
  StanPrzekrojow& s = e.Przekroje;
  r.PokazMat = r.MapaMat = false;
  r.PokazGrubosci = false;
  PokazGrub.SetChecked(false);
  r.PokazPrz = !r.PokazPrz;
  s.PrzekrojeRazem = s.PrzekrojeKolorami = false;
  s.PretyPrzekroju.clear();
  e.NumerPrzekroju = 0;
  if (!r.PokazPrz) {
    PokazPrz.SetChecked(false);
    okno_.Przerysuj();
    return;
  }
  PokazPrz.SetChecked(true);
  okno_.KoniecTrybuEdycji(false, false);
  PokazWybrane(e);
  // The edit state ends whatever was shown.
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

void PrzekrojeOkna::PokazWybrane(Edytor& e) {
  StanRysunku& r = Rysunek();
  StanPrzekrojow& s = e.Przekroje;
  if (e.LiczbaPrzekrojow == 1) {
    ParametryPrzekroju(e, 1);
    return;
  }
  TFormPokazPrz d(e, s.SkalaPrzekroju, s.UkladyWspPretow);
  if (MiejsceDialogu(d) != ui::mrOk || d.Przekroj() < 1) {
    r.PokazPrz = false;
    PokazPrz.SetChecked(false);
    return;
  }
  TNaglowekZadania& h = e.Naglowek();
  if (d.CheckBoxModel.Checked() && h.RzutAksonometryczny == 0)
    okno_.PionowaClick(h.TypModelu == TypModeluZadania::BelkaProsta ? 2 : 3);
  if (d.CheckBoxKolory.Checked()) {
    s.PrzekrojeRazem = s.PrzekrojeKolorami = true;
  } else if (d.CheckBoxRazem.Checked()) {
    s.SkalaPrzekroju = d.Skala(s.SkalaPrzekroju);
    s.UkladyWspPretow = d.CheckBoxUklady.Checked();
    s.PrzekrojeRazem = true;
    e.NumerPrzekroju = 1;
    s.PretyPrzekroju = {1};
  } else {
    // A section chosen in the box, or "Pokaż wybrane przekroje", whose
    // dialog steps through the sections.
    ParametryPrzekroju(e, d.Przekroj(), d.CheckBoxWybrane.Checked());
  }
}

void PrzekrojeOkna::ParametryPrzekroju(Edytor& e, std::int32_t n, bool krokowanie) {
  // The arrows show only when the visible bars do not all have one section.
  bool rozne = false;
  std::int32_t pierwszy = -1;
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    if (!e.WidocznePrety.empty() && (b >= e.WidocznePrety.size() || !e.WidocznePrety[b])) continue;
    const std::int32_t k = e.ElementyPretowe[b].Przekroj;
    if (pierwszy < 0) pierwszy = k;
    rozne = rozne || k != pierwszy;
  }
  for (;;) {
    if (!CzytajPrzekroj(e, n)) return;
    e.NumerPrzekroju = n;
    e.Przekroje.PretyPrzekroju = PretyPrzekroju(e, n);
    okno_.Przerysuj();
    const TPrzekroj p = e.Przekroje.BiezacyPrzekroj;
    TFormPrzekroj d(e, false);
    d.Przerysuj = [this] { okno_.Przerysuj(); };
    if (krokowanie && rozne) d.Krokowanie();
    if (MiejsceDialogu(d) != ui::mrOk) return;
    if (d.Krok) {
      n = e.NumerPrzekroju;
      continue;
    }
    bool anulowano = false;
    if (d.Sekvio) {
      ObliczPrzekroj(e, false, 1, anulowano);
      e.NumerPrzekroju = n;
    } else if (d.Zmieniony && p.MaZarys == 0) {
      ZapiszPrzekroj(e, PrzekrojParametryczny(e, d.Wartosci, &p));
    }
    return;
  }
}

// "Odczyt przekroju" (brief) and "Pełny odczyt": the brief read-out in the
// full option range first asks which items to show; then bars are picked.
void PrzekrojeOkna::OdczytajPrzekroj(Edytor& e, bool pelny) {
  okno_.KoniecTrybuEdycji(false, false);
  // In the short range the brief read-out shows the section name alone.
  znacznikOdczytu_ = 2;
  if (!pelny && okno_.SpeedButtonMenu.Down()) {
    TFormCzytajPrz d(e);
    if (MiejsceDialogu(d) != ui::mrOk) {
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
    const auto& o = e.Przekroje.OpcjeOdczytuPrzekroju;
    znacznikOdczytu_ = (o[0] ? 1 : 0) | (o[1] ? 2 : 0) | (o[2] ? 4 : 0);
  }
  Rysunek().PokazPrz = true;
  PokazPrz.SetChecked(true);
  if (!pelny) UstawOdczytyPrzekrojow(true);
  Rozpocznij(pelny ? Tryb::OdczytPelny : Tryb::OdczytKrotki, "Odczyt przekroju");
}

// The full read-out: the first picked bar's first and second sections, each
// shown in the parameters dialog with the picked bars marked.
void PrzekrojeOkna::OdczytPrzekrojuWybranego(Edytor& e) {
  if (e.ZbiorWyboru.empty()) return;
  const std::vector<std::int32_t> wybrane = e.ZbiorWyboru;
  const TPret b = e.ElementyPretowe[wybrane.front() - 1];
  const int wybor = e.Przekroje.WyborPrzekrojowPodwojnych;
  for (std::int32_t n : {wybor != 2 ? static_cast<std::int32_t>(b.Przekroj) : 0,
                         wybor != 1 ? static_cast<std::int32_t>(b.Przekroj2) : 0}) {
    if (n == 0 || !CzytajPrzekroj(e, n)) continue;
    e.NumerPrzekroju = n;
    e.Przekroje.PretyPrzekroju = wybrane;
    okno_.Przerysuj();
    // A bar that turns its section by one or three quarter turns sees y′
    // and z′ exchanged.
    TFormPrzekroj d(e, false, b.ObrotPrzekroju == 1 || b.ObrotPrzekroju == 3);
    d.Przerysuj = [this] { okno_.Przerysuj(); };
    MiejsceDialogu(d);
  }
  e.Przekroje.PretyPrzekroju.clear();
  e.NumerPrzekroju = 0;
}

// The brief read-out: every picked bar gets a read-out label with the items
// chosen (one label a bar; a bar read again gets the new items).
void PrzekrojeOkna::OdczytKrotkiWybranych(Edytor& e) {
  const std::int32_t znacznik = znacznikOdczytu_;
  auto& lista = Opisy().OdczytyRysunku;
  for (std::int32_t n : e.ZbiorWyboru) {
    lista.erase(std::remove_if(lista.begin(), lista.end(),
                               [n](const TOdczytRysunku& r) { return r.Rodzaj == OdczytPrzekroju && r.Numer == n; }),
                lista.end());
    TOdczytRysunku r{};
    r.Rodzaj = OdczytPrzekroju;
    r.Numer = n;
    r.Znacznik = znacznik;
    lista.push_back(r);
  }
}

// The prompt in the status bar's prompt panel.
void PrzekrojeOkna::Prompt(const std::string& tekst) {
  okno_.TekstPolecenia = tekst;
  auto& panele = okno_.StatusBar1.Panels;
  if (panele.size() > 7) panele[7].Text = tekst;
}

}  // namespace qd6::edytor

namespace qd6::edytor {

// "Grubość zmienna..": the dialog, then a segment dragged across the
// elements or the three reference points I, J, K clicked at nodes.
void PrzekrojeOkna::RozpocznijGruboscZmienna(Edytor& e) {
  okno_.KoniecTrybuEdycji(false, false);
  std::vector<TGrubosc> g;
  CzytajGrubosci(e, g);
  ParametryGruboscZmiennej& z = e.Przekroje.GruboscZmienna;
  TFormZmiennaGr d(z, g.empty() ? 0 : g.back().h, e.TypModelu() == TypModeluZadania::Powloka);
  if (MiejsceDialogu(d) != ui::mrOk) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  punktyOdniesienia_.clear();
  if (z.Sposob == 3)
    Rozpocznij(Tryb::GruboscZmienna, "Wybierz linię odniesienia i kierunek zmian");
  else if (z.Sposob == 4)
    Rozpocznij(Tryb::GruboscZmienna, "Wybierz płaszczyznę odniesienia");
  else
    Rozpocznij(Tryb::GruboscZmienna, "Zmienna grubość (" + W(z.P) + "/" + W(z.K) + " m)");
}

void PrzekrojeOkna::GruboscZmiennaWybor(Edytor& e, ui::TPoint a, ui::TPoint b) {
  ParametryGruboscZmiennej& z = e.Przekroje.GruboscZmienna;
  auto punkt = [&e](std::int32_t w, ui::TPoint& q) {
    if (w < 1 || w > e.LiczbaWezlow()) return false;
    const TWezel& n = e.WspolrzedneWezlow[w - 1];
    q = RzutujPunkt({n.x, n.y, n.z});
    return true;
  };
  e.ZbiorWyboru.clear();
  if (z.Sposob >= 2 && z.Sposob <= 4) {
    // The node nearest the click (within 8 pixels) is the next point.
    std::int32_t najblizszy = 0;
    double odleglosc = 8;
    for (std::int32_t w = 1; w <= e.LiczbaWezlow(); ++w) {
      ui::TPoint q;
      if (!punkt(w, q)) continue;
      const double d = std::hypot(q.X - b.X, q.Y - b.Y);
      if (d <= odleglosc) najblizszy = w, odleglosc = d;
    }
    if (najblizszy == 0) return;
    const TWezel& n = e.WspolrzedneWezlow[najblizszy - 1];
    punktyOdniesienia_.push_back({n.x, n.y, n.z});
    if (punktyOdniesienia_.size() < 3) return;
    for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i)
      if (e.ElementyPlaskie[i].Wezly[0] > 0 && (i >= e.WidocznePlaskie.size() || e.WidocznePlaskie[i]))
        e.ZbiorWyboru.push_back(static_cast<std::int32_t>(i + 1));
    const auto p = punktyOdniesienia_;
    punktyOdniesienia_.clear();
    // An arc from the first point through the second to the third: the
    // shown elements it crosses on the sketch, in their order along it.
    if (z.Sposob == 2) {
      e.ZbiorWyboru.clear();
      TPunkt3 M;
      double R = 0;
      TMacierz3 m{}, k{};
      if (!SrodekLuku(p[0], p[1], p[2], M, R, m) || !NormalnaTrojkata(M, p[0], p[1], k)) {
        KomunikatEdytora("BŁĄD", "Trzy węzły na prostej", "");
        return;
      }
      const double d[3] = {p[2].x - M.x, p[2].y - M.y, p[2].z - M.z};
      const double u = d[0] * k[0][0] + d[1] * k[1][0] + d[2] * k[2][0];
      const double v = d[0] * k[0][1] + d[1] * k[1][1] + d[2] * k[2][1];
      double rozwarcie = std::atan2(v, u);
      if (rozwarcie <= 0) rozwarcie += 2 * std::numbers::pi;
      // Points of the arc between its ends (the ends are nodes, corners of
      // the elements round them), each taken by the element whose outline
      // holds it in the model: within the pick tolerance of the element's
      // plane and inside its outline seen along the plane's normal.
      std::vector<std::pair<double, std::int32_t>> naLuku;
      const int kroki = 720;
      const double tolerancja = e.Naglowek().Odchylka;
      for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
        const TElementPlaski& el = e.ElementyPlaskie[i];
        if (el.Wezly[0] <= 0 || (i < e.WidocznePlaskie.size() && !e.WidocznePlaskie[i])) continue;
        std::vector<TPunkt3> w;
        for (int q = 0; q < 5; ++q)
          if (el.Wezly[q] > 0 && el.Wezly[q] <= e.LiczbaWezlow()) {
            const TWezel& n = e.WspolrzedneWezlow[el.Wezly[q] - 1];
            w.push_back({n.x, n.y, n.z});
          }
        if (w.size() < 3) continue;
        // Newell's normal of the outline.
        double nx = 0, ny = 0, nz = 0;
        for (std::size_t q = 0; q < w.size(); ++q) {
          const TPunkt3& p1 = w[q];
          const TPunkt3& p2 = w[(q + 1) % w.size()];
          nx += (p1.y - p2.y) * (p1.z + p2.z);
          ny += (p1.z - p2.z) * (p1.x + p2.x);
          nz += (p1.x - p2.x) * (p1.y + p2.y);
        }
        const double dl = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (dl <= 0) continue;
        nx /= dl, ny /= dl, nz /= dl;
        // The two coordinates that remain when the dominant one of the
        // normal is dropped.
        const int pomin = std::fabs(nx) >= std::fabs(ny) && std::fabs(nx) >= std::fabs(nz) ? 0
                          : std::fabs(ny) >= std::fabs(nz)                              ? 1
                                                                                        : 2;
        auto uv = [pomin](const TPunkt3& q, double& a, double& b) {
          a = pomin == 0 ? q.y : q.x;
          b = pomin == 2 ? q.y : q.z;
        };
        for (int q = 1; q < kroki; ++q) {
          const double f = rozwarcie * q / kroki, c = R * std::cos(f), sn = R * std::sin(f);
          const TPunkt3 t{M.x + c * k[0][0] + sn * k[0][1], M.y + c * k[1][0] + sn * k[1][1],
                          M.z + c * k[2][0] + sn * k[2][1]};
          if (std::fabs((t.x - w[0].x) * nx + (t.y - w[0].y) * ny + (t.z - w[0].z) * nz) >= tolerancja) continue;
          double a = 0, b = 0;
          uv(t, a, b);
          bool wewnatrz = false;
          for (std::size_t r = 0, j = w.size() - 1; r < w.size(); j = r++) {
            double ai, bi, aj, bj;
            uv(w[r], ai, bi);
            uv(w[j], aj, bj);
            if ((bi > b) != (bj > b) && a < (aj - ai) * (b - bi) / (bj - bi) + ai) wewnatrz = !wewnatrz;
          }
          if (wewnatrz) {
            naLuku.push_back({static_cast<double>(q), static_cast<std::int32_t>(i + 1)});
            break;
          }
        }
      }
      std::stable_sort(naLuku.begin(), naLuku.end(),
                       [](const auto& x, const auto& y) { return x.first < y.first; });
      for (const auto& [t, n] : naLuku) e.ZbiorWyboru.push_back(n);
      if (e.ZbiorWyboru.empty() || !ZadajGruboscZmienna(e, {}, {}, {})) {
        e.ZbiorWyboru.clear();
        return;
      }
      e.ZbiorWyboru.clear();
      okno_.SpeedButtonZakoncz.Click();
      okno_.Przerysuj();
      return;
    }
    if (!ZadajGruboscZmienna(e, p[0], p[1], p[2])) {
      e.ZbiorWyboru.clear();
      return;  // collinear points: the mode stays for a new pick
    }
  } else {
    // The elements the dragged segment crosses, in their order along it.
    std::vector<std::pair<double, std::int32_t>> trafione;
    const double dl = std::hypot(b.X - a.X, b.Y - a.Y);
    const int kroki = std::max(1, static_cast<int>(dl / 2));
    for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
      const TElementPlaski& el = e.ElementyPlaskie[i];
      if (el.Wezly[0] <= 0 || (i < e.WidocznePlaskie.size() && !e.WidocznePlaskie[i])) continue;
      std::vector<ui::TPoint> w;
      for (int k = 0; k < 5; ++k) {
        ui::TPoint q;
        if (el.Wezly[k] > 0 && punkt(el.Wezly[k], q)) w.push_back(q);
      }
      if (w.size() < 3) continue;
      for (int k = 0; k <= kroki; ++k) {
        const double t = static_cast<double>(k) / kroki;
        const ui::TPoint q{static_cast<int>(std::lround(a.X + t * (b.X - a.X))),
                           static_cast<int>(std::lround(a.Y + t * (b.Y - a.Y)))};
        if (WWielokacie(q, w)) {
          trafione.push_back({t, static_cast<std::int32_t>(i + 1)});
          break;
        }
      }
    }
    std::stable_sort(trafione.begin(), trafione.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [t, n] : trafione) e.ZbiorWyboru.push_back(n);
    if (!ZadajGruboscZmienna(e, {}, {}, {})) return;
  }
  e.ZbiorWyboru.clear();
  okno_.SpeedButtonZakoncz.Click();
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
