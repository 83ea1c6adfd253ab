// The deflection sag of a picked span and its dialog.
#include "results/listy/strzalka.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/listy/okno_listy.h"
#include "results/przemieszczenia.h"
#include "ui/bitmap.h"
#include "ui/clipboard.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {
namespace {

double Odstep(const Punkt3& a, const Punkt3& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

// The first bar whose ends are the first picked point and the first later
// picked model node (the second picked point when none is).
std::int32_t PretOdcinka(const Wyniki& w, const std::vector<std::int32_t>& p) {
  const std::int32_t N = w.LiczbaWezlow();
  std::int32_t drugi = p[1];
  for (std::size_t i = 1; i < p.size(); ++i)
    if (p[i] >= 1 && p[i] <= N) {
      drugi = p[i];
      break;
    }
  for (std::size_t b = 0; b < w.ElementyPretowe.size(); ++b) {
    const TPret& r = w.ElementyPretowe[b];
    if ((r.Wezel1 == p[0] && r.Wezel2 == drugi) || (r.Wezel1 == drugi && r.Wezel2 == p[0]))
      return static_cast<std::int32_t>(b + 1);
  }
  return 0;
}

bool Lokalny(int kierunek, TypModeluZadania t) {
  const bool rama = t >= TypModeluZadania::BelkaProsta && t <= TypModeluZadania::Rama3D;
  return kierunek == StrzalkaYe || kierunek == StrzalkaZe || (kierunek == StrzalkaMax && rama);
}

}  // namespace

std::vector<std::int32_t> PunktyWzdluzOdcinka(const Wyniki& w, std::vector<std::int32_t> punkty) {
  const auto& X = w.WspolrzedneWezlow;
  std::erase_if(punkty, [&](std::int32_t p) { return p < 1 || p > static_cast<std::int32_t>(X.size()); });
  if (punkty.size() < 2) return punkty;
  std::int32_t a = punkty[0], b = punkty[1];
  double d = -1;
  for (std::int32_t p : punkty)
    for (std::int32_t q : punkty)
      if (Odstep(X[p - 1], X[q - 1]) > d) {
        d = Odstep(X[p - 1], X[q - 1]);
        a = p;
        b = q;
      }
  if (X[b - 1] < X[a - 1]) std::swap(a, b);
  const Punkt3 &A = X[a - 1], &B = X[b - 1];
  auto rzut = [&](std::int32_t p) {
    const Punkt3& P = X[p - 1];
    return (P[0] - A[0]) * (B[0] - A[0]) + (P[1] - A[1]) * (B[1] - A[1]) + (P[2] - A[2]) * (B[2] - A[2]);
  };
  std::stable_sort(punkty.begin(), punkty.end(), [&](std::int32_t p, std::int32_t q) { return rzut(p) < rzut(q); });
  return punkty;
}

bool ObliczStrzalke(Wyniki& w, const std::vector<std::int32_t>& punkty, TStrzalka& s) {
  s = {};
  const std::size_t NP = w.WspolrzedneWezlow.size();
  for (std::int32_t p : punkty)
    if (p < 1 || static_cast<std::size_t>(p) > NP) return false;
  if (punkty.size() < 2 || !PrzemieszczeniaWezlow(w)) return false;
  const auto& U = w.PrzemieszczeniaPunktow;
  const bool obwiednia = w.BiezacyWariant == 0;
  s.Punkty = punkty;
  s.Razem = obwiednia && w.Menu.RazemObw;
  s.PretOdcinka = PretOdcinka(w, punkty);
  // The envelope's maxima, or its minima with "Tylko minimum"; with "Pokaż
  // razem" the minima follow in the second half.
  const bool tylkoMin = obwiednia && w.Menu.MinObw && !w.Menu.RazemObw;
  const std::size_t n = punkty.size();
  auto ugiecie = [&](std::int32_t p, bool minimum) {
    const std::size_t i = (minimum ? NP : 0) + static_cast<std::size_t>(p - 1);
    Punkt3 u{};
    if (i < U.size())
      for (int k = 0; k < 3; ++k) u[k] = U[i][k];
    return u;
  };
  for (int polowa = 0; polowa < (s.Razem ? 2 : 1); ++polowa)
    for (std::int32_t p : punkty) s.UgieciaOdcinka.push_back(ugiecie(p, polowa == 1 || tylkoMin));
  const auto& X = w.WspolrzedneWezlow;
  s.WykresStrzalki.assign(s.UgieciaOdcinka.size(), {0, 0});
  for (std::size_t i = 0; i < n; ++i) s.WykresStrzalki[i][1] = Odstep(X[punkty[0] - 1], X[punkty[i] - 1]);
  s.L = s.WykresStrzalki[n - 1][1];
  // Each half measured from its own chord; a sag under a thousandth of the
  // task's smallest shown number is none.
  const double najmniejsza = w.NaglowekZadania.LiczbaMinimalna;
  for (std::size_t h = 0; h < s.UgieciaOdcinka.size(); h += n) {
    const Punkt3 d1 = s.UgieciaOdcinka[h], dn = s.UgieciaOdcinka[h + n - 1];
    for (std::size_t i = 0; i < n; ++i)
      for (int k = 0; k < 3; ++k) {
        const double x = s.L > 0 ? s.WykresStrzalki[i][1] / s.L : 0;
        double& f = s.UgieciaOdcinka[h + i][k];
        f -= d1[k] + (dn[k] - d1[k]) * x;
        if (std::fabs(f) * 1000 < najmniejsza) f = 0;
      }
  }
  for (std::size_t i = 0; i < n; ++i)
    for (int k = 0; k < 3; ++k) s.MaksXYZ[k] = std::max(s.MaksXYZ[k], std::fabs(s.UgieciaOdcinka[i][k]));
  s.Kierunek = StrzalkaX;
  if (s.MaksXYZ[1] > s.MaksXYZ[0]) s.Kierunek = StrzalkaY;
  if (s.MaksXYZ[2] > s.MaksXYZ[s.Kierunek - 1]) s.Kierunek = StrzalkaZ;
  WartosciKierunku(w, s);
  return true;
}

void WartosciKierunku(const Wyniki& w, TStrzalka& s) {
  const int k = s.Kierunek;
  s.MaksStrzalki = 0;
  if (k >= StrzalkaX && k <= StrzalkaZ) {
    for (std::size_t i = 0; i < s.UgieciaOdcinka.size(); ++i) s.WykresStrzalki[i][0] = s.UgieciaOdcinka[i][k - 1];
    s.MaksStrzalki = s.MaksXYZ[k - 1];
    return;
  }
  std::array<double, 9> R{};
  const bool lokalnie = Lokalny(k, w.TypModelu());
  const bool osie = lokalnie && s.PretOdcinka > 0 && WspolrzedneLokalnePreta(w, s.PretOdcinka, R);
  for (std::size_t i = 0; i < s.UgieciaOdcinka.size(); ++i) {
    const Punkt3& f = s.UgieciaOdcinka[i];
    double v = 0;
    if (!lokalnie) {
      v = std::hypot(f[0], f[1], f[2]);
    } else if (osie) {
      // Without the span's bar the local directions show nothing.
      const double y = f[0] * R[3] + f[1] * R[4] + f[2] * R[5];
      const double z = f[0] * R[6] + f[1] * R[7] + f[2] * R[8];
      v = k == StrzalkaYe ? y : k == StrzalkaZe ? z : std::hypot(y, z);
    }
    s.WykresStrzalki[i][0] = v;
    s.MaksStrzalki = std::max(s.MaksStrzalki, std::fabs(v));
  }
}

bool KierunekDostepny(const Wyniki& w, const TStrzalka& s, int kierunek) {
  const int t = static_cast<int>(w.TypModelu());
  auto wsrod = [t](std::initializer_list<int> typy) { return std::find(typy.begin(), typy.end(), t) != typy.end(); };
  switch (kierunek) {
    case StrzalkaX: return wsrod({1, 2, 3, 4, 6, 7, 8, 10});
    case StrzalkaY: return wsrod({2, 3, 6, 7, 8, 10});
    case StrzalkaZ: return wsrod({1, 2, 4, 5, 6, 9, 10});
    case StrzalkaYe:
    case StrzalkaZe: return t >= 1 && t <= 6 && s.PretOdcinka > 0;
    case StrzalkaMax:
      return wsrod({1, 2, 3, 4, 6, 7, 8, 10}) && (!Lokalny(kierunek, w.TypModelu()) || s.PretOdcinka > 0);
    default: return false;
  }
}

std::string OpisStrzalki(const Wyniki& w, const TStrzalka& s) {
  static const char* const nazwy[7] = {"", "fX", "fY", "fZ", "fy`", "fz`", "f"};
  const double f = s.MaksStrzalki;
  const long stosunek = f > 0 ? std::lround(s.L / f * 1000) : 0;
  return std::string(nazwy[std::clamp(s.Kierunek, 1, 6)]) + "=" + FormatujWartosc(w.Liczby, 0, 4, 4, f) + "mm; f/L=1/" +
         std::to_string(stosunek);
}

void RysujStrzalke(const Wyniki& w, const TStrzalka& s, ui::Canvas& c, int W, int H) {
  const bool obraz = W == 570;
  c.Pen.Width = 1;
  c.Pen.Color = obraz ? ui::clBlack : ui::clAqua;
  c.Brush.Color = obraz ? ui::clWhite : ui::clAqua;
  c.Brush.Style = ui::bsSolid;
  c.Rectangle(0, 0, W, H);
  c.Pen.Width = 2;
  c.Pen.Color = ui::clNavy;
  c.MoveTo(10, H / 2);
  c.LineTo(W - 10, H / 2);
  if (s.MaksStrzalki == 0) {
    c.Font.Color = ui::clBlue;
    c.Font.Size = 10;
    c.Font.Style = ui::fsBold;
    const std::string t = " Zerowe wartości ";
    c.TextOut((W - c.TextWidth(t)) / 2, (H - c.TextHeight(t)) / 2, t);
    return;
  }
  c.Pen.Width = 1;
  const std::size_t n = s.Polowa();
  const double skala = (obraz ? 60.0 : 30.0) / s.MaksStrzalki;
  const double krok = W > 20 ? s.L / (W - 20) : 0;
  bool naGorze = false;
  // One hatching: the maxima at column c+10, the minima of the second half
  // at c+12.
  auto kreskuj = [&](std::size_t h, int przesuniecie, bool ostatnia) {
    int kol = 0;
    double va = s.WykresStrzalki[h][0];
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const double xa = s.WykresStrzalki[i][1], xb = s.WykresStrzalki[i + 1][1];
      if (xb <= xa) continue;
      const double vb = s.WykresStrzalki[h + i + 1][0];
      int r = 0;
      double g = krok * kol;
      while (true) {
        const double v = va + (vb - va) * (g - xa) / (xb - xa);
        r = static_cast<int>(std::lround(v * skala));
        c.MoveTo(kol + przesuniecie, H / 2);
        c.LineTo(kol + przesuniecie, H / 2 - r);
        if (krok * (kol + 4) > xb) break;
        kol += 4;
        g = krok * kol;
      }
      if (ostatnia && g < s.L / 2 && r < 0) naGorze = true;
      kol += 4;
      va = vb;
    }
  };
  c.Pen.Color = obraz ? ui::clBlack : ui::clNavy;
  kreskuj(0, 10, !s.Razem);
  if (s.Razem) kreskuj(n, 12, true);
  c.Font.Color = ui::clNavy;
  c.Font.Size = 8;
  c.Font.Style = 0;
  c.Brush.Style = ui::bsClear;
  c.TextOut(10, naGorze ? 10 : H - 20, OpisStrzalki(w, s));
  if (!obraz) {
    c.Pen.Color = ui::clBlue;
    c.Brush.Color = ui::clYellow;
    c.Brush.Style = ui::bsSolid;
    c.Rectangle(6, H / 2 - 4, 14, H / 2 + 4);
    return;
  }
  // The picture names the task's nodes at the span's ends.
  auto numer = [&](std::int32_t p) -> std::string {
    if (p < 1 || p > w.LiczbaWezlow()) return "";
    for (std::size_t m = 1; m < w.IndeksyWezlow.size(); ++m)
      if (w.IndeksyWezlow[m] == p) return std::to_string(m);
    return std::to_string(p);
  };
  const int y = naGorze ? H / 2 + 3 : H / 2 - 12;
  c.TextOut(5, y, numer(s.Punkty.front()));
  const std::string k = numer(s.Punkty.back());
  c.TextOut(W - 5 - c.TextWidth(k), y, k);
}

// ---------------------------------------------------------------- the dialog

TFormStrzalka::TFormStrzalka(Wyniki& w, TStrzalka strzalka)
    : Form("TFormStrzalka"), w_(w), s_(std::move(strzalka)) {
  SetCaption("Strzałka ugięcia");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  PaintBoxStrz.OnPaint = [this](ui::Component*) {
    RysujStrzalke(w_, s_, PaintBoxStrz.Canvas(), PaintBoxStrz.Width(), PaintBoxStrz.Height());
  };
  struct Opis {
    const char *napis, *podpowiedz;
  };
  static const Opis opisy[6] = {{"X", "Strzałka w kierunku osi X"},
                                {"Y", "Strzałka w kierunku osi Y"},
                                {"Z", "Strzalka w kierunku osi Z"},
                                {"y`", "Strzałka w kierunku lokalnej osi y`"},
                                {"z`", "Strzałka w kierunku loklanej osi z`"},
                                {"Max", "Strzałka jako wypadkowa z wartości y` i z`"}};
  for (int k = StrzalkaX; k <= StrzalkaMax; ++k) {
    ui::RadioButton* b = Przycisk(k);
    b->SetCaption(opisy[k - 1].napis);
    b->SetHint(opisy[k - 1].podpowiedz);
    b->OnClick = [this, k](ui::Component*) { KierunekClick(k); };
  }
  SpeedButtonLista.SetCaption("Lista");
  SpeedButtonLista.SetHint("Lista wartości pokazanych na wykresie");
  SpeedButtonLista.OnClick = [this](ui::Component*) { SpeedButtonListaClick(); };
  SpeedButtonSchowek.SetCaption("Schowek");
  SpeedButtonSchowek.SetHint("Zapis strzałki do schowka");
  SpeedButtonSchowek.OnClick = [this](ui::Component*) { SpeedButtonSchowekClick(); };
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Ugięcia/Strzałka ugięcia"); };
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
  // The sag's picture (its drawing's size) over the directions; the list,
  // clipboard and help buttons over OK at the right.
  ui::Describe(*this, {ui::Row{ui::Column{ui::Fixed(PaintBoxStrz, 352, 91),
                                          ui::Row{&RadioButtonX, &RadioButtonY, &RadioButtonZ, &RadioButtonYe,
                                                  &RadioButtonZe, &RadioButtonMax}},
                               ui::Column{ui::Item(&SpeedButtonLista).MinWidth(78).Fill(), ui::Fill(SpeedButtonSchowek),
                                          &SpeedButtonHelp, ui::Stretch(), ui::Fill(ButtonOK)}}});
}

ui::RadioButton* TFormStrzalka::Przycisk(int kierunek) {
  ui::RadioButton* b[6] = {&RadioButtonX, &RadioButtonY, &RadioButtonZ, &RadioButtonYe, &RadioButtonZe, &RadioButtonMax};
  return b[std::clamp(kierunek, 1, 6) - 1];
}

void TFormStrzalka::FormActivate() {
  if (aktywowane_) return;
  aktywowane_ = true;
  for (int k = StrzalkaX; k <= StrzalkaMax; ++k) Przycisk(k)->SetVisible(KierunekDostepny(w_, s_, k));
  // Ticking the chosen direction runs its handler, which paints.
  Przycisk(s_.Kierunek)->SetChecked(true);
}

void TFormStrzalka::KierunekClick(int kierunek) {
  SpeedButtonSchowek.SetEnabled(true);
  s_.Kierunek = kierunek;
  WartosciKierunku(w_, s_);
  PaintBoxStrz.Paint();
  ButtonOK.SetFocus();
}

void TFormStrzalka::SpeedButtonListaClick() {
  // Per picked point its abscissa as L and the shown value as f; the
  // minima of the envelope shown together in the minimum box.
  TDaneListy d;
  const std::size_t n = s_.Polowa();
  d.DwieListy = s_.Razem;
  for (std::size_t i = 0; i < n; ++i) {
    d.Numery.push_back(static_cast<std::int32_t>(i + 1));
    d.Odleglosci.push_back(s_.WykresStrzalki[i][1]);
    d.Wartosci.push_back(Wiersz11{s_.WykresStrzalki[i][0]});
    if (s_.Razem) d.WartosciMin.push_back(Wiersz11{s_.WykresStrzalki[n + i][0]});
  }
  const bool charakter = w_.BiezacyWariant == 0 ? w_.Menu.CharakterObw : w_.Menu.CharakterWar;
  const std::string tytul = std::string("Lista strzałki ugięcia") + (charakter ? " (char.)" : " (obl.)");
  TFormListy f(w_, [this, &d, &tytul](TLista& l) {
    BudujListeStrzalki(w_, d, l);
    l.Tytul = tytul;
  });
  f.CheckBoxNumery.SetVisible(false);
  f.HaslaSuflera = {"Ugięcia/Strzałka/Lista"};
  // The span's points marked on the main picture while the list is open.
  w_.Listy.ListaStrzalki = true;
  if (w_.TypModelu() > TypModeluZadania::Rama3D && w_.Okno.Przerysuj) w_.Okno.Przerysuj();
  f.ShowModal();
  w_.Listy.ListaStrzalki = false;
  if (w_.Okno.Przerysuj) w_.Okno.Przerysuj();
  ButtonOK.SetFocus();
}

void TFormStrzalka::SpeedButtonSchowekClick() {
  SpeedButtonSchowek.SetEnabled(false);
  ui::Bitmap b(570, 146);
  RysujStrzalke(w_, s_, b.Canvas(), 570, 146);
  ui::GetClipboard().SetBitmap(b);
}

void PokazStrzalke(Wyniki& w, const std::vector<std::int32_t>& punkty) {
  TStrzalka s;
  if (!ObliczStrzalke(w, punkty, s)) return;
  TFormStrzalka f(w, std::move(s));
  f.SetLeft(w.Sufler.PolozenieDialogu.X);
  f.SetTop(w.Sufler.PolozenieDialogu.Y);
  f.ShowModal();
  w.Sufler.PolozenieDialogu = {f.Left(), f.Top()};
}

namespace {

// The dialog of a sag not yet measured (no largest value: the picture
// says so).
const ui::FormRegistration kRejestracjaStrzalki{"Varnel6", "TFormStrzalka", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) { return std::make_unique<TFormStrzalka>(w, TStrzalka{}); });
}};

}  // namespace

}  // namespace qd6::wyniki
