// Areas of plane figures picked through nodes, and their pressure forces.
#include "editor/okno/edycja/pole_wielokata.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "editor/edycja/fragmenty.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

TPunkt3 PunktWezla(const Edytor& e, std::int32_t n) {
  if (n < 1 || n > static_cast<std::int32_t>(e.WspolrzedneWezlow.size())) return {0, 0, 0};
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  return {w.x, w.y, w.z};
}

double Iloczyn(const TPunkt3& a, const TMacierz3& m, int kolumna) {
  return a.x * m[0][kolumna] + a.y * m[1][kolumna] + a.z * m[2][kolumna];
}

// The pick tolerance of the "Pokaż" menu's "[D] Odchyłka", 0,01 m unset.
double TolerancjaOdLinii(const Edytor& e) {
  const double t = e.zadanie.Naglowek.Odchylka;
  return t > 0 ? t : 0.01;
}

// Twice the signed area of a closed outline by the trapezoid sum over the
// pairs (u, v) of its vertices.
template <class U, class V>
double PodwojnePole(std::size_t n, U u, V v) {
  double s = 0;
  for (std::size_t j = 1; j < n; ++j) s += (u(j) - u(j - 1)) * (v(j) + v(j - 1));
  return s;
}

std::string WartoscPoleWielokata(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); }

}  // namespace

PolaFigury LiczPolaFigur(const Edytor& e, const std::vector<TWierzcholekFigury>& figury) {
  PolaFigury p;
  std::int32_t najwieksza = 0;
  for (const TWierzcholekFigury& w : figury) najwieksza = std::max(najwieksza, std::abs(w.NumerFigury));
  for (std::int32_t k = 1; k <= najwieksza; ++k) {
    std::vector<TPunkt3> q;
    bool odjeta = false;
    for (const TWierzcholekFigury& w : figury) {
      if (std::abs(w.NumerFigury) != k) continue;
      q.push_back(PunktWezla(e, w.Wezel));
      odjeta = odjeta || w.NumerFigury < 0;
    }
    if (q.size() < 3) continue;
    const double znak = odjeta ? -1.0 : 1.0;
    TMacierz3 m{};
    if (NormalnaTrojkata(q[0], q[1], q[2], m)) {
      std::vector<double> s(q.size()), t(q.size());
      for (std::size_t j = 1; j < q.size(); ++j) {
        const TPunkt3 d = Roznica(q[j], q[0]);
        s[j] = Iloczyn(d, m, 0);
        t[j] = Iloczyn(d, m, 1);
      }
      p.Figura += znak * std::abs(PodwojnePole(q.size(), [&](std::size_t j) { return s[j]; },
                                               [&](std::size_t j) { return t[j]; })) / 2;
    }
    auto x = [&](std::size_t j) { return q[j].x; };
    auto y = [&](std::size_t j) { return q[j].y; };
    auto z = [&](std::size_t j) { return q[j].z; };
    p.XY += znak * std::abs(PodwojnePole(q.size(), x, y)) / 2;
    p.YZ += znak * std::abs(PodwojnePole(q.size(), y, z)) / 2;
    p.XZ += znak * std::abs(PodwojnePole(q.size(), x, z)) / 2;
  }
  return p;
}

bool LiczPoleWielokata(Edytor& e, std::vector<TPunktWyboru>& punkty, std::vector<TWierzcholekFigury>& figury,
                       bool odejmij) {
  if (punkty.empty()) return false;
  if (punkty.size() < 3) {
    KomunikatEdytora(e, "INFORMACJA", "Trzeba wybrać więcej niż 2 węzły", "");
    punkty.clear();
    return false;
  }
  if (punkty.back().Numer != punkty.front().Numer) punkty.push_back(punkty.front());
  const TPunkt3 p1 = PunktWezla(e, punkty[0].Numer);
  TMacierz3 m{};
  if (!NormalnaTrojkata(p1, PunktWezla(e, punkty[1].Numer), PunktWezla(e, punkty[2].Numer), m)) {
    KomunikatEdytora(e, "UWAGA", "Pierwsze trzy węzły są na prostej", "");
    punkty.clear();
    return false;
  }
  const double tolerancja = TolerancjaOdLinii(e);
  for (const TPunktWyboru& w : punkty)
    if (std::abs(Iloczyn(Roznica(PunktWezla(e, w.Numer), p1), m, 2)) > tolerancja) {
      KomunikatEdytora(e, "UWAGA", "Wybrana figura nie jest płaska", "");
      return false;
    }
  std::int32_t numer = 1;
  for (const TWierzcholekFigury& w : figury) numer = std::max(numer, std::abs(w.NumerFigury) + 1);
  if (odejmij) numer = -numer;
  for (const TPunktWyboru& w : punkty) figury.push_back({numer, w.Numer});
  punkty.clear();
  return true;
}

void UsunOstatniaFigure(std::vector<TWierzcholekFigury>& figury) {
  std::int32_t najwieksza = 0;
  for (const TWierzcholekFigury& w : figury) najwieksza = std::max(najwieksza, std::abs(w.NumerFigury));
  std::erase_if(figury, [najwieksza](const TWierzcholekFigury& w) { return std::abs(w.NumerFigury) >= najwieksza; });
}

// --- The dialog --------------------------------------------------------------

TFormPoleW::TFormPoleW(Edytor& e, const PolaFigury& pola, const double sumy[3], bool obciazenia,
                       std::function<void(double)> skaluj)
    : Form("TFormPoleW"), e_(e), pola_(pola), sumy_{sumy[0], sumy[1], sumy[2]}, skaluj_(std::move(skaluj)) {
  SetCaption("Pole figury płaskiej");
  SetBorderStyle(ui::bsDialog);
  // The rows from the top: the resultant, PZ, PX, PY.
  wiersze_[0] = {&RadioButtonC, &EditPc, &UpDownPc, &SpeedButtonC, &EditSc, pola_.Figura};
  wiersze_[1] = {&RadioButtonZ, &EditPz, &UpDownPz, &SpeedButtonZ, &EditSz, pola_.XY};
  wiersze_[2] = {&RadioButtonX, &EditPx, &UpDownPx, &SpeedButtonX, &EditSx, pola_.YZ};
  wiersze_[3] = {&RadioButtonY, &EditPy, &UpDownPy, &SpeedButtonY, &EditSy, pola_.XZ};
  Label9.SetCaption("Parcie");
  EditP.SetText("1 kPa");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  const char* napisy[] = {"Siła dla Pc", "Siła dla PZ", "Siła dla PX", "Siła dla PY"};
  for (int i = 0; i < 4; ++i) {
    Wiersz& w = wiersze_[i];
    w.Radio->SetCaption(napisy[i]);
    w.Skaluj->SetCaption("Skaluj");
    w.Zgodne->SetText("1,0");
    w.Zgodne->SetReadOnly(true);
    w.Zgodne->SetColor(ui::clYellow);
    for (ui::Control* c : {static_cast<ui::Control*>(w.Sila), static_cast<ui::Control*>(w.Strzalki),
                           static_cast<ui::Control*>(w.Skaluj), static_cast<ui::Control*>(w.Zgodne)})
      c->SetVisible(false);
    w.Radio->OnClick = [this](ui::Component*) { WybierzWiersz(); };
    w.Sila->OnKeyPress = [this, i](ui::Component*, ui::KeyChar& k) {
      Wiersz& r = wiersze_[i];
      if (k == '\r') {
        k = 0;
        r.Sila->SetText(WartoscPoleWielokata(e_, TekstNaLiczbe(e_.Liczby, r.Sila->Text())) + " kN");
        LabelEnter.SetVisible(false);
        ButtonOK.SetFocus();
        return;
      }
      LabelEnter.SetVisible(true);
      FiltrujZnakLiczby(false, false, k);
    };
    w.Strzalki->OnClick = [this, i](ui::Component*, ui::UDBtnType b) {
      Wiersz& r = wiersze_[i];
      LabelEnter.SetVisible(false);
      const double v = TekstNaLiczbe(e_.Liczby, r.Sila->Text()) + (b == ui::btNext ? 0.1 : -0.1);
      r.Sila->SetText(WartoscPoleWielokata(e_, std::max(v, 0.0)) + " kN");
    };
    w.Skaluj->OnClick = [this, i](ui::Component*) {
      const Wiersz& r = wiersze_[i];
      const double P = TekstNaLiczbe(e_.Liczby, r.Sila->Text());
      // A zero force has no factor: nothing is scaled.
      if (P == 0) return;
      if (skaluj_) skaluj_(Parcie() * r.Pole / P);
      SetModalResult(ui::mrOk);
    };
  }
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Wyjście bez zmian");
  ButtonOK.SetDefault(true);
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };

  Label1.SetCaption("Pole figury: " + WartoscPoleWielokata(e_, pola_.Figura) + " m^2");
  Label2.SetCaption("Pole rzutu na XY: " + WartoscPoleWielokata(e_, pola_.XY) + " m^2");
  Label3.SetCaption("Pole rzutu na YZ: " + WartoscPoleWielokata(e_, pola_.YZ) + " m^2");
  Label4.SetCaption("Pole rzutu na XZ: " + WartoscPoleWielokata(e_, pola_.XZ) + " m^2");
  RadioButtonX.SetVisible(Znaczace(0));
  RadioButtonY.SetVisible(Znaczace(1));
  RadioButtonZ.SetVisible(Znaczace(2));
  RadioButtonC.SetVisible(IleZnaczacych() >= 2);
  ObliczSily();
  // Areas alone: the dialog shrinks to them (the force rows give their
  // room up).
  const bool tylkoPola = IleZnaczacych() == 0 && !obciazenia;
  if (tylkoPola) {
    ButtonOK.SetHint("Wyjście");
    for (const Wiersz& w : wiersze_) w.Radio->SetVisible(false);
  }
  const auto wiersz = [tylkoPola](ui::Control& c) { return tylkoPola ? ui::Item(&c).Collapse() : ui::Item(&c); };
  std::vector<ui::Item> kolumna;
  for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8})
    kolumna.push_back(ui::Fill(*l));
  kolumna.emplace_back(ui::Row{&Label9, ui::Spin(EditP, UpDownP, 10), ui::Stretch(), ui::Group(Panel1, {&ButtonOK})});
  kolumna.emplace_back(&LabelEnter);
  for (const Wiersz& w : wiersze_)
    kolumna.emplace_back(ui::Row{wiersz(*w.Radio), ui::Stretch(), ui::Row{wiersz(*w.Sila).Chars(10), wiersz(*w.Strzalki)}.Gap(0),
                                 ui::Stack{wiersz(*w.Skaluj), wiersz(*w.Zgodne).Chars(5)}});
  ui::Describe(*this, ui::Column(kolumna));

  EditP.OnChange = [this](ui::Component*) {
    ObliczSily();
    for (const Wiersz& w : wiersze_) {
      w.Radio->SetChecked(false);
      w.Sila->SetVisible(false);
      w.Strzalki->SetVisible(false);
      w.Skaluj->SetVisible(false);
      w.Zgodne->SetVisible(false);
    }
  };
  EditP.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      EditP.SetText(WartoscPoleWielokata(e_, Parcie()) + " kPa");
      LabelEnter.SetVisible(false);
      ButtonOK.SetFocus();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(false, false, k);
  };
  UpDownP.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    double p = Parcie() + (b == ui::btNext ? 1.0 : -1.0);
    if (p < 0.1) p = 0;
    EditP.SetText(WartoscPoleWielokata(e_, p) + " kPa");
    ButtonOK.SetFocus();
  };
}

double TFormPoleW::Parcie() const { return TekstNaLiczbe(e_.Liczby, EditP.Text()); }

// PX, PY, PZ by index 0, 1, 2: above the task's zero threshold.
bool TFormPoleW::Znaczace(int i) const { return std::abs(sumy_[i]) > e_.zadanie.Naglowek.LiczbaMinimalna; }

int TFormPoleW::IleZnaczacych() const { return Znaczace(0) + Znaczace(1) + Znaczace(2); }

void TFormPoleW::ObliczSily() {
  const double p = Parcie();
  Label5.SetCaption("Siła Pc: " + WartoscPoleWielokata(e_, p * pola_.Figura) + " kN");
  Label6.SetCaption("Siła PZ: " + WartoscPoleWielokata(e_, p * pola_.XY) + " kN");
  Label7.SetCaption("Siła PX: " + WartoscPoleWielokata(e_, p * pola_.YZ) + " kN");
  Label8.SetCaption("Siła PY: " + WartoscPoleWielokata(e_, p * pola_.XZ) + " kN");
}

void TFormPoleW::WybierzWiersz() {
  const double p = Parcie();
  // The loads' force of each row: the resultant of the sums (the pressure
  // on the figure with fewer than two of them), else the sum's size or the
  // pressure on the row's projection.
  const double wypadkowa = std::sqrt(sumy_[0] * sumy_[0] + sumy_[1] * sumy_[1] + sumy_[2] * sumy_[2]);
  const int skladowa[4] = {-1, 2, 0, 1};
  for (Wiersz& w : wiersze_) w.Zgodne->SetVisible(false);
  for (int i = 0; i < 4; ++i) {
    Wiersz& w = wiersze_[i];
    const bool wybrany = w.Radio->Checked();
    w.Sila->SetVisible(wybrany);
    w.Strzalki->SetVisible(wybrany);
    w.Skaluj->SetVisible(false);
    double sila;
    if (i == 0) sila = IleZnaczacych() < 2 ? p * w.Pole : wypadkowa;
    else sila = Znaczace(skladowa[i]) ? std::abs(sumy_[skladowa[i]]) : p * w.Pole;
    w.Sila->SetText(WartoscPoleWielokata(e_, sila) + " kN");
    if (!wybrany) continue;
    const double P = TekstNaLiczbe(e_.Liczby, w.Sila->Text());
    const bool zgodne = P != 0 && std::abs(p * w.Pole / P - 1) < 1e-5;
    w.Zgodne->SetVisible(zgodne);
    w.Skaluj->SetVisible(!zgodne);
  }
  ButtonOK.SetFocus();
}

void RysujWielokaty(const Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  const auto& pw = e.Widok.PunktyWezlow;
  std::int32_t najwiekszy = 0;
  for (const TWierzcholekFigury& w : s.FiguryWielokata) najwiekszy = std::max(najwiekszy, std::abs(w.NumerFigury));
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 3;
  for (std::int32_t f = 1; f <= najwiekszy; ++f) {
    std::vector<ui::TPoint> linia;
    bool odjeta = false;
    for (const TWierzcholekFigury& w : s.FiguryWielokata) {
      if (std::abs(w.NumerFigury) != f || w.Wezel < 1 || static_cast<std::size_t>(w.Wezel) > pw.size()) continue;
      linia.push_back(pw[w.Wezel - 1]);
      odjeta = odjeta || w.NumerFigury < 0;
    }
    if (linia.size() < 2) continue;
    c.Pen.Color = odjeta ? ui::clGreen : ui::clPurple;
    c.Polyline(linia);
  }
  c.Pen.Width = 1;
}

// --- The window side -----------------------------------------------------------

PoleWielokataOkna::PoleWielokataOkna(TFormDane& okno, Edytor& e)
    : PoleWielokata(&okno.PopupMenuPokaz, "PoleWielokata", "Pole wielokąta"),
      PopupMenuFig(&okno, "PopupMenuFig"),
      CofnijPkt(&PopupMenuFig, "CofnijPkt", "Usuń ostatni węzeł"),
      CofnijFig(&PopupMenuFig, "CofnijFig", "Usuń ostatnią figurę"),
      DodajFigure(&PopupMenuFig, "DodajFigure", "Dodaj nową figurę"),
      OdejmijFigure(&PopupMenuFig, "OdejmijFigure", "Odejmij figurę"),
      ObliczPole(&PopupMenuFig, "ObliczPole", "Oblicz"),
      FiguryWielokata(e.Rysunek.FiguryWielokata),
      TrybPola(e.Rysunek.TrybWielokata),
      okno_(okno),
      e_(e) {
  okno_.PopupMenuPokaz.OnPopup = [this, dalej = okno_.PopupMenuPokaz.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    PoleWielokata.SetVisible(okno_.SpeedButtonMenu.Down() && e_.LiczbaWezlow() > 3);
  };
  PoleWielokata.OnClick = [this](ui::Component*) {
    FiguryWielokata.clear();
    Odejmij = false;
    WybierzWezlyWielokata();
  };
  DodajFigure.OnClick = [this](ui::Component*) {
    Odejmij = false;
    WybierzWezlyWielokata();
  };
  OdejmijFigure.OnClick = [this](ui::Component*) {
    Odejmij = true;
    WybierzWezlyWielokata();
  };
  ObliczPole.OnClick = [this](ui::Component*) {
    auto& punkty = e_.Edycja.PunktyWyboru;
    if (punkty.size() > 2) LiczPoleWielokata(e_, punkty, FiguryWielokata, Odejmij);
    PoleFiguryPlaskiej();
  };
  CofnijPkt.OnClick = [this](ui::Component*) {
    auto& punkty = e_.Edycja.PunktyWyboru;
    if (!punkty.empty()) punkty.pop_back();
    okno_.Przerysuj();
  };
  CofnijFig.OnClick = [this](ui::Component*) {
    UsunOstatniaFigure(FiguryWielokata);
    e_.Edycja.PunktyWyboru.clear();
    FiguraZamknieta = false;
    okno_.Przerysuj();
  };
  // "Zakończ" with more than two points pending stores them and measures;
  // with fewer it leaves the mode.
  zakonczPoprzedni_ = okno_.SpeedButtonZakoncz.OnClick;
  okno_.SpeedButtonZakoncz.OnClick = [this](ui::Component* c) {
    if (TrybPola) {
      CofnijPkt.SetVisible(false);
      auto& punkty = e_.Edycja.PunktyWyboru;
      if (punkty.size() > 2) {
        LiczPoleWielokata(e_, punkty, FiguryWielokata, Odejmij);
        PoleFiguryPlaskiej();
        return;
      }
      TrybPola = false;
    }
    if (zakonczPoprzedni_) zakonczPoprzedni_(c);
  };
}

void PoleWielokataOkna::WybierzWezlyWielokata() {
  TrybPola = true;
  FiguraZamknieta = false;
  EdycjaOkna& g = *okno_.EdycjaGeometrii;
  g.RozpocznijWyborWielokata("Pole wielokąta - wybierz węzły", [this] { PoKliknieciuWezla(); });
  g.MenuFigury = [this] { MenuFigury(); };
  okno_.Przerysuj();
}

void PoleWielokataOkna::PoKliknieciuWezla() {
  auto& punkty = e_.Edycja.PunktyWyboru;
  if (punkty.size() <= 2 || punkty.back().Numer != punkty.front().Numer) {
    okno_.Przerysuj();
    return;
  }
  FiguraZamknieta = true;
  CofnijPkt.SetVisible(false);
  CofnijFig.SetVisible(!FiguryWielokata.empty());
  DodajFigure.SetVisible(true);
  OdejmijFigure.SetVisible(true);
  ObliczPole.SetVisible(true);
  LiczPoleWielokata(e_, punkty, FiguryWielokata, Odejmij);
  okno_.Przerysuj();
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuFig.Popup(p.X, p.Y);
}

void PoleWielokataOkna::MenuFigury() {
  const std::size_t n = e_.Edycja.PunktyWyboru.size();
  const bool figura = !FiguryWielokata.empty();
  CofnijPkt.SetVisible(true);
  CofnijFig.SetVisible(figura);
  DodajFigure.SetVisible(n > 2);
  OdejmijFigure.SetVisible(n > 2 && figura);
  ObliczPole.SetVisible(n > 2);
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuFig.Popup(p.X, p.Y);
}

void PoleWielokataOkna::PoleFiguryPlaskiej() {
  double sumy[3] = {0, 0, 0};
  const bool edycjaObciazen = e_.PanelObcWidoczny;
  if (edycjaObciazen && FiguryWielokata.size() >= 3) {
    // The nodes in the plane of the first figure become the fragment whose
    // loads are summed.
    const TPunkt3 p1 = PunktWezla(e_, FiguryWielokata[0].Wezel);
    TMacierz3 m{};
    if (!NormalnaTrojkata(p1, PunktWezla(e_, FiguryWielokata[1].Wezel), PunktWezla(e_, FiguryWielokata[2].Wezel), m)) {
      KomunikatEdytora(e_, "BŁĄD", "Trzy węzły w jednej linii", "");
      return;
    }
    const double tolerancja = TolerancjaOdLinii(e_);
    std::vector<std::uint8_t> wezly(e_.WspolrzedneWezlow.size(), 0);
    for (std::size_t i = 0; i < wezly.size(); ++i)
      wezly[i] = std::abs(Iloczyn(Roznica(PunktWezla(e_, static_cast<std::int32_t>(i + 1)), p1), m, 2)) <= tolerancja;
    ZastosujWyborWezlow(e_, wezly, false, 3);
    okno_.SpeedButtonFrag.GetFont().Color = ui::clPurple;
    const obciazenia::SumyObciazen s = obciazenia::LiczSumyObciazen(e_);
    for (int i = 0; i < 3; ++i) sumy[i] = s.P[i];
    okno_.Przerysuj();
  }
  {
    TFormPoleW d(e_, LiczPolaFigur(e_, FiguryWielokata), sumy, edycjaObciazen, [this](double mnoznik) {
      okno_.MnoznikSkalowania = mnoznik;
      if (okno_.ObciazeniaStatyczne) okno_.ObciazeniaStatyczne->SkalujSilyL.Click();
    });
    d.ShowModal();
  }
  FiguryWielokata.clear();
  TrybPola = false;
  FiguraZamknieta = false;
  // The pick ends as by "Zakończ".
  if (zakonczPoprzedni_) zakonczPoprzedni_(&okno_.SpeedButtonZakoncz);
  okno_.Przerysuj();
}

namespace {

// The areas of a tilted figure with loads summed in all three directions:
// every force row shows.
const ui::FormRegistration kRejestracjaPolaFigury{"Tobrin6", "TFormPoleW", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    const double sumy[3] = {1, 2, 3};
    return std::make_unique<TFormPoleW>(e, PolaFigury{12.5, 10, 4, 6}, sumy, true, nullptr);
  });
}};
// Areas alone: no loads, the force rows give their room up.
const ui::FormRegistration kRejestracjaSamychPol{"Tobrin6", "TFormPoleW/same pola", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    const double sumy[3] = {0, 0, 0};
    return std::make_unique<TFormPoleW>(e, PolaFigury{12.5, 10, 4, 6}, sumy, false, nullptr);
  });
}};

}  // namespace

}  // namespace qd6::edytor
