// "Wymiary" of the "Pokaż" menu: dimension lines of the picture. "Nowy
// wymiar" picks nodes in pairs; two nodes on one screen vertical give a
// vertical line, on one horizontal a horizontal line, otherwise the menu
// "Poziomo"/"Pionowo" asks. The line then follows the pointer and the next
// click fixes its offset and length; the pick of the next pair follows
// until "Zakończ". "Usuń wybrane" deletes the lines whose middle lies in a
// dragged window, "Usuń wszystkie" all of them. The lines live in memory
// only. Also "[O]Pokaż osie", the construction axes of the task's .OSP.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/obroty.h"
#include "common/rekordy_modelu.h"
#include "results/listy/otwieracze.h"
#include "results/okno/menu_pokazu_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/przebiegi.h"
#include "results/rysunki/malarze.h"

namespace qd6::wyniki {

void MenuPokazuOkna::PodlaczWymiary() {
  Okno.PokazWym.OnClick = [this](ui::Component*) { PokazWymClick(); };
  Okno.DodajWym.OnClick = [this](ui::Component*) { DodajWymClick(); };
  Okno.UsunWym.OnClick = [this](ui::Component*) { UsunWymClick(); };
  Okno.UsunAllWym.OnClick = [this](ui::Component*) { UsunAllWymClick(); };
  WymiarPoziomy.OnClick = [this](ui::Component*) { WymiarPoziomyClick(); };
  WymiarPionowy.OnClick = [this](ui::Component*) { WymiarPionowyClick(); };
  Okno.PokazOsie.OnClick = [this](ui::Component*) { PokazOsieClick(); };
  w_.Okno.SzerokoscLegendy = [this] { return Okno.PanelLegenda.Visible() ? Okno.PanelLegenda.Width() : 0; };
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    TrybWymiarow_ = TrybWymiarow::Brak;
    WezlyWymiaru_.clear();
    LiniaWymiaruNarysowana_ = false;
    CiagnieOknoWymiarow_ = false;
    if (zakoncz) zakoncz(c);
  };
}

void MenuPokazuOkna::UstawPozycjeWymiarow() {
  const TStanRysunku& r = w_.Rysunek;
  Okno.PokazWym.SetChecked(r.Pokaz.PokazWym);
  Okno.PokazOsie.SetVisible(w_.Plik("OSP", sizeof(TOsKonstrukcyjna)).Istnieje());
  Okno.PokazOsie.SetChecked(r.Pokaz.PokazOsie);
}

void MenuPokazuOkna::PokazWymClick() {
  Okno.Przelacz(Okno.PokazWym, w_.Rysunek.Pokaz.PokazWym);
  Okno.PaintBoxSzkicPaint();
}

void MenuPokazuOkna::DodajWymClick() {
  Wyniki& w = w_;
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Wybierz wymiary");
  WyborMarkerow_ = WyborMarkerow::Brak;
  Okno.ZacznijWyborWezlow(CelWyboru::Brak, Okno.OdcinekWybor, "Wymiary - wybierz węzły");
  TrybWymiarow_ = TrybWymiarow::Dodawanie;
  WezlyWymiaru_.clear();
  LiniaWymiaruNarysowana_ = false;
  if (!w.Rysunek.WymiaryRysunku.empty()) RysujWymiary(w, Okno.PaintBoxSzkic.Canvas());
}

void MenuPokazuOkna::UsunWymClick() {
  Wyniki& w = w_;
  WyborMarkerow_ = WyborMarkerow::Brak;
  Okno.PokazWym.SetChecked(true);
  w.Rysunek.Pokaz.PokazWym = true;
  Okno.ZacznijWyborWezlow(CelWyboru::Brak, Okno.OknoWybor, "Usuwanie wymiarów - wybierz wielkość wymiaru");
  TrybWymiarow_ = TrybWymiarow::Usuwanie;
  CiagnieOknoWymiarow_ = false;
}

void MenuPokazuOkna::UsunAllWymClick() {
  Wyniki& w = w_;
  // The second button is "Tak".
  if (Komunikat(w, "PYTANIE", "Usunąć wszystkie wymiary?", "", "Nie", "Tak")) return;
  w.Rysunek.WymiaryRysunku.clear();
  Okno.PaintBoxSzkicPaint();
}

void MenuPokazuOkna::WymiarPoziomyClick() {
  if (w_.Rysunek.WymiaryRysunku.empty() || TrybWymiarow_ != TrybWymiarow::Dodawanie) return;
  w_.Rysunek.WymiaryRysunku.back().Poziomy = true;
  UmieszczajWymiar();
}

void MenuPokazuOkna::WymiarPionowyClick() {
  if (w_.Rysunek.WymiaryRysunku.empty() || TrybWymiarow_ != TrybWymiarow::Dodawanie) return;
  w_.Rysunek.WymiaryRysunku.back().Pionowy = true;
  UmieszczajWymiar();
}

void MenuPokazuOkna::UmieszczajWymiar() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  r.WyborWezla = false;
  Okno.PrzesunKrzyzWyboru(false);
  ui::Canvas& c = Okno.PaintBoxSzkic.Canvas();
  OpisTrybuWyboru(w, c, r.SzerokoscRysunku, r.WysokoscRysunku, "Ustal miejsce wymiaru");
  TrybWymiarow_ = TrybWymiarow::Umieszczanie;
  PunktLiniiWymiaru_ = Okno.PaintBoxSzkic.ScreenToClient(ui::Mouse().CursorPos());
  RysujLinieWymiaru(w, c, PunktLiniiWymiaru_.X, PunktLiniiWymiaru_.Y);
  LiniaWymiaruNarysowana_ = true;
}

bool MenuPokazuOkna::RuchWymiaru(int x, int y) {
  if (TrybWymiarow_ != TrybWymiarow::Umieszczanie) return false;
  ui::Canvas& c = Okno.PaintBoxSzkic.Canvas();
  // Drawn again at the old point (not-XOR) the old line is gone.
  if (LiniaWymiaruNarysowana_) RysujLinieWymiaru(w_, c, PunktLiniiWymiaru_.X, PunktLiniiWymiaru_.Y);
  PunktLiniiWymiaru_ = {x, y};
  RysujLinieWymiaru(w_, c, x, y);
  LiniaWymiaruNarysowana_ = true;
  return true;
}

bool MenuPokazuOkna::MyszWymiarow(bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  // Another pick started since leaves the dimensions behind.
  const bool innyWybor = Okno.InnyWyborTrwa() || WyborMarkerow_ != WyborMarkerow::Brak;
  if (TrybWymiarow_ == TrybWymiarow::Brak) return false;
  if (!r.WyborWToku || innyWybor) {
    TrybWymiarow_ = TrybWymiarow::Brak;
    return false;
  }
  if (b != ui::mbLeft) return false;
  const double sz = r.SkalaRysunku * r.Powiekszenie;
  switch (TrybWymiarow_) {
    case TrybWymiarow::Umieszczanie: {
      if (!wDol || r.WymiaryRysunku.empty() || sz == 0) return true;
      // The click fixes the offset in model metres, so that the line keeps
      // its place at any zoom, and the length along the screen direction.
      TWymiar& d = r.WymiaryRysunku.back();
      const auto& p = r.PunktyEkranu;
      const ui::TPoint A = p.at(static_cast<std::size_t>(d.Wezel1 - 1));
      const int widok = w.NaglowekZadania.RzutPlaski;
      d.Widok = static_cast<std::uint8_t>(widok);
      d.Odsuniecie = (d.Pionowy ? x - A.X : y - A.Y) / sz;
      const Punkt3& P1 = w.WspolrzedneWezlow.at(static_cast<std::size_t>(d.Wezel1 - 1));
      const Punkt3& P2 = w.WspolrzedneWezlow.at(static_cast<std::size_t>(d.Wezel2 - 1));
      int os = -1;
      if (d.Pionowy && (widok == 1 || widok == 2)) os = 2;
      if (d.Pionowy && widok == 3) os = 1;
      if (d.Poziomy && widok == 1) os = 1;
      if (d.Poziomy && (widok == 2 || widok == 3)) os = 0;
      d.Wartosc = os < 0 ? 0 : std::fabs(P1[os] - P2[os]);
      Okno.PokazWym.SetChecked(true);
      r.Pokaz.PokazWym = true;
      LiniaWymiaruNarysowana_ = false;
      // The pick of the next pair; the release of this click picks no node.
      TrybWymiarow_ = TrybWymiarow::Dodawanie;
      WezlyWymiaru_.clear();
      PominZwolnienieWymiaru_ = true;
      r.WyborWezla = true;
      r.KomunikatRysunku = "Wymiary - wybierz węzły";
      Okno.PaintBoxSzkicPaint();
      return true;
    }
    case TrybWymiarow::Dodawanie: {
      if (wDol) return true;
      if (PominZwolnienieWymiaru_) {
        PominZwolnienieWymiaru_ = false;
        return true;
      }
      const std::int32_t n = WezelPrzyPunkcie(w, x, y, TolerancjaKlikniecia());
      if (n == 0) return true;
      WezlyWymiaru_.push_back(n);
      if (WezlyWymiaru_.size() < 2) return true;
      // A new line from the two nodes, its direction from their places on
      // the screen.
      r.KomunikatRysunku.clear();
      Okno.PunktMenu = Okno.Mysz();
      TWymiar d;
      d.Wezel1 = WezlyWymiaru_[0];
      d.Wezel2 = WezlyWymiaru_[1];
      WezlyWymiaru_.clear();
      const ui::TPoint A = r.PunktyEkranu.at(static_cast<std::size_t>(d.Wezel1 - 1));
      const ui::TPoint B = r.PunktyEkranu.at(static_cast<std::size_t>(d.Wezel2 - 1));
      d.Pionowy = A.X == B.X;
      d.Poziomy = !d.Pionowy && A.Y == B.Y;
      r.WymiaryRysunku.push_back(d);
      if (d.Pionowy || d.Poziomy)
        UmieszczajWymiar();
      else
        PopupMenuWymiar.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
      return true;
    }
    case TrybWymiarow::Usuwanie: {
      if (wDol) {
        PoczatekOknaWymiarow_ = {x, y};
        CiagnieOknoWymiarow_ = true;
        return true;
      }
      if (!CiagnieOknoWymiarow_) return true;
      CiagnieOknoWymiarow_ = false;
      const int x1 = std::min(x, PoczatekOknaWymiarow_.X), x2 = std::max(x, PoczatekOknaWymiarow_.X);
      const int y1 = std::min(y, PoczatekOknaWymiarow_.Y), y2 = std::max(y, PoczatekOknaWymiarow_.Y);
      // A line whose middle lies in the window (its edges included) is
      // marked by a length of 0; every line of length 0 goes.
      const auto& p = r.PunktyEkranu;
      const auto n = static_cast<std::int32_t>(p.size());
      for (TWymiar& d : r.WymiaryRysunku) {
        if (d.Wezel1 < 1 || d.Wezel1 > n || d.Wezel2 < 1 || d.Wezel2 > n) continue;
        const ui::TPoint A = p[static_cast<std::size_t>(d.Wezel1 - 1)], B = p[static_cast<std::size_t>(d.Wezel2 - 1)];
        const int o = Zaokraglij(sz * d.Odsuniecie);
        ui::TPoint s{};
        if (d.Pionowy)
          s = {A.X + o, (A.Y + B.Y) / 2};
        else if (d.Poziomy)
          s = {(A.X + B.X) / 2, A.Y + o};
        else
          continue;
        if (s.X >= x1 && s.X <= x2 && s.Y >= y1 && s.Y <= y2) d.Wartosc = 0;
      }
      std::erase_if(r.WymiaryRysunku, [](const TWymiar& d) { return d.Wartosc == 0; });
      Okno.PaintBoxSzkicPaint();
      return true;
    }
    case TrybWymiarow::Brak: break;
  }
  return false;
}

void MenuPokazuOkna::PokazOsieClick() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  if (!r.Pokaz.PokazOsie) {
    // The axes are read at every repaint; a damaged file is told once, here,
    // and the axes stay off.
    std::vector<TOsKonstrukcyjna> osie;
    if (!CzytajPlik(w, w.Plik("OSP", sizeof(TOsKonstrukcyjna)), osie)) {
      Okno.PokazOsie.SetChecked(false);
      return;
    }
  }
  Okno.Przelacz(Okno.PokazOsie, r.Pokaz.PokazOsie);
  Okno.PaintBoxSzkicPaint();
}

void MenuPokazuOkna::ZaznaczOsieNaStart() {
  Wyniki& w = w_;
  const PlikZadania plik = w.Plik("OSP", sizeof(TOsKonstrukcyjna));
  std::vector<TOsKonstrukcyjna> osie;
  const bool jest = plik.Istnieje() && CzytajPlik(w, plik, osie);
  Okno.PokazOsie.SetChecked(jest);
  w.Rysunek.Pokaz.PokazOsie = jest;
}

}  // namespace qd6::wyniki
