#include "results/okno/okno_przebiegow.h"

#include <algorithm>
#include <cmath>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "common/liczby_delphi.h"
#include "common/obroty.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

namespace {

constexpr int Margines = 10;      // left of the axis, pixels
constexpr int MiejsceNazw = 60;   // right of the axis: the row names
constexpr int KrokKreskowania = 8;

bool Plaski(TypModeluZadania t) {
  return t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska || t == TypModeluZadania::Ruszt;
}

// Rows the model type has: plane beams and frames N, T, Mg; grillages T,
// Ms, Mg; space frames and shells every force; the displacements always.
bool WierszModelu(int k) {
  const TypModeluZadania t = Stan().TypModelu();
  if (k >= UgiecieX) return true;
  if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska) return k == 0 || k == 1 || k == 5;
  if (t == TypModeluZadania::Ruszt) return k == 1 || k == 3 || k == 5;
  return true;
}

std::string Liczba(double v) { return FormatujLiczbe(Liczby().MiejscaDziesietneRysunku, v); }
// Fixed with two decimals, the decimal separator of the number settings.
std::string Staly2(double v) { return TekstStaly(v, 2, Liczby().KropkaDziesietna ? '.' : ','); }

}  // namespace

std::string TFormPrzebiegSW::NazwaWiersza(int k) {
  const Wyniki& w = Stan();
  const bool plaski = Plaski(w.TypModelu());
  const bool en = w.Menu.UkladOsiEN;
  switch (k) {
    case 0: return "N";
    case 1: return plaski ? "T" : (en ? "Tz" : "Ty");
    case 2: return en ? "Ty" : "Tz";
    case 3: return "Ms";
    case 4: return en ? "Mz" : "My";
    case 5: return plaski ? "Mg" : (en ? "My" : "Mz");
    case UgiecieX: return "uX";
    case UgiecieY: return "uY";
    case UgiecieZ: return "uZ";
    default: return "";
  }
}

std::string TFormPrzebiegSW::JednostkaWiersza(int k) {
  const std::string naMetr = Stan().TypModelu() == TypModeluZadania::OsiowaSymetria ? "/m" : "";
  if (k >= UgiecieX) return "mm";
  return (k < 3 ? "kN" : "kNm") + naMetr;
}

ui::CheckBox& TFormPrzebiegSW::Pole(int k) {
  ui::CheckBox* p[LiczbaSkladowychPrzebiegu] = {&CheckBoxN,  &CheckBoxTy, &CheckBoxTz, &CheckBoxMs, &CheckBoxMy,
                                                 &CheckBoxMz, &CheckBoxUx, &CheckBoxUy, &CheckBoxUz};
  return *p[std::clamp(k, 0, LiczbaSkladowychPrzebiegu - 1)];
}

TFormPrzebiegSW::TFormPrzebiegSW(const TPrzebiegi& przebiegi, const std::string& naglowek, int tylkoWiersz)
    : Form("TFormPrzebiegSW"), p_(przebiegi) {
  SetCaption(naglowek);
  SetColor(KolorTlaOkien());
  SetClientSize(660, 500);
  PaintBoxPrzebieg.SetBounds(8, 8, 644, 380);
  int x = 8;
  for (int k = 0; k < LiczbaSkladowychPrzebiegu; ++k) {
    ui::CheckBox& c = Pole(k);
    c.SetBounds(x, 396, 46, 17);
    c.SetCaption(NazwaWiersza(k));
    const bool jest = WierszModelu(k);
    c.SetVisible(jest);
    // A displacement that is zero all along starts unticked.
    double m = 0;
    for (std::size_t i = 0; i < p_.Wartosci.size(); ++i) {
      m = std::max(m, std::fabs(p_.Wartosci[i][k]));
      if (p_.Obwiednia) m = std::max(m, std::fabs(p_.Minima[i][k]));
    }
    c.SetChecked(tylkoWiersz >= 0 ? k == tylkoWiersz : jest && (k < UgiecieX || m > 1e-6));
    if (jest) x += 50;
    c.OnClick = [this](ui::Component*) { PaintBoxPrzebiegPaint(); Odczyt(); };
  }
  CheckBoxSkala.SetBounds(x + 8, 396, 100, 17);
  CheckBoxSkala.SetCaption("Stała skala");
  CheckBoxSkala.OnClick = [this](ui::Component*) { PaintBoxPrzebiegPaint(); };
  LabelSkala.SetBounds(8, 428, 40, 13);
  LabelSkala.SetCaption("Skala:");
  EditSkala.SetBounds(50, 424, 40, 21);
  EditSkala.SetReadOnly(true);
  EditSkala.SetText("1x");
  UpDownSkala.SetBounds(90, 424, 16, 21);
  UpDownSkala.Min = 1;
  UpDownSkala.Max = 20;
  UpDownSkala.SetPosition(1);
  UpDownSkala.OnClick = [this](ui::Component*, ui::UDBtnType) {
    Skala = UpDownSkala.Position();
    EditSkala.SetText(std::to_string(Skala) + "x");
    PaintBoxPrzebiegPaint();
  };
  Od = 0;
  Do = p_.Dlugosc;
  LabelOd.SetBounds(124, 428, 30, 13);
  LabelOd.SetCaption("Od [m]:");
  EditOd.SetBounds(170, 424, 70, 21);
  EditOd.SetText(Staly2(Od));
  LabelDo.SetBounds(252, 428, 30, 13);
  LabelDo.SetCaption("Do [m]:");
  EditDo.SetBounds(298, 424, 70, 21);
  EditDo.SetText(Staly2(Do));
  EditOd.OnChange = [this](ui::Component*) { ZakresChange(); };
  EditDo.OnChange = [this](ui::Component*) { ZakresChange(); };
  LabelOdczyt.SetBounds(8, 456, 480, 13);
  LabelOdczyt.SetCaption("");
  ButtonOK.SetBounds(494, 466, 75, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  ButtonAnuluj.SetBounds(577, 466, 75, 25);
  ButtonAnuluj.SetCaption("Anuluj");
  ButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  PaintBoxPrzebieg.OnPaint = [this](ui::Component*) { PaintBoxPrzebiegPaint(); };
  OnActivate = [this](ui::Component*) { PaintBoxPrzebiegPaint(); };
  PaintBoxPrzebieg.OnMouseDown = [this](ui::Component*, ui::MouseButton b, ui::ShiftState, int mx, int) {
    if (b == ui::mbLeft) PaintBoxPrzebiegMouseDown(mx);
  };
}

void TFormPrzebiegSW::ZakresChange() {
  // A range is taken once both ends read as numbers within the chain and
  // the first lies before the second; until then the last good one stays.
  const double od = TekstNaLiczbe(EditOd.Text()), d = TekstNaLiczbe(EditDo.Text());
  if (!(od >= 0 && d <= p_.Dlugosc + 1e-9 && d - od > 1e-6)) return;
  Od = od;
  Do = std::min(d, p_.Dlugosc);
  if (MiejsceOdczytu >= 0 && (MiejsceOdczytu < Od || MiejsceOdczytu > Do)) {
    MiejsceOdczytu = -1;
    LabelOdczyt.SetCaption("");
  }
  PaintBoxPrzebiegPaint();
}

void TFormPrzebiegSW::PaintBoxPrzebiegMouseDown(int x) {
  if (DlugoscOsi <= 0 || x < X0 || x > X0 + DlugoscOsi) return;
  MiejsceOdczytu = Od + (Do - Od) * (x - X0) / DlugoscOsi;
  Odczyt();
  PaintBoxPrzebiegPaint();
}

void TFormPrzebiegSW::Odczyt() {
  if (MiejsceOdczytu < 0) return;
  WartosciPrzebiegu A{}, B{};
  if (!WartosciWMiejscu(p_, MiejsceOdczytu, A, B)) return;
  std::string t = "x = " + Staly2(MiejsceOdczytu) + " m";
  for (int k = 0; k < LiczbaSkladowychPrzebiegu; ++k) {
    if (!Pole(k).Visible() || !Pole(k).Checked()) continue;
    t += "   ";
    t += NazwaWiersza(k);
    t += " = ";
    t += Liczba(A[static_cast<std::size_t>(k)]);
    if (p_.Obwiednia) {
      t += " / ";
      t += Liczba(B[static_cast<std::size_t>(k)]);
    }
    t += ' ';
    t += JednostkaWiersza(k);
  }
  LabelOdczyt.SetCaption(t);
}

void TFormPrzebiegSW::PaintBoxPrzebiegPaint() {
  ui::Canvas& c = PaintBoxPrzebieg.Canvas();
  const Wyniki& w = Stan();
  const int W = PaintBoxPrzebieg.Width(), H = PaintBoxPrzebieg.Height();
  c.Pen.Mode = ui::pmCopy;
  c.Brush.Color = ui::clWhite;
  c.Brush.Style = ui::bsSolid;
  c.FillRect({0, 0, W, H});
  c.Font.Size = 8;
  c.Font.Style = 0;
  c.Font.Color = Kolor(w, KolorGranatowy);
  X0 = Margines;
  DlugoscOsi = W - Margines - MiejsceNazw;
  const int h0 = c.TextHeight("0");
  RysujOs(c, 2);
  std::vector<int> wiersze;
  for (int k = 0; k < LiczbaSkladowychPrzebiegu; ++k)
    if (Pole(k).Visible() && Pole(k).Checked()) wiersze.push_back(k);
  if (wiersze.empty()) return;
  const int gora = 3 * h0 + 6, dol = H - h0 - 4;
  const int pasmo = (dol - gora) / static_cast<int>(wiersze.size());
  for (std::size_t r = 0; r < wiersze.size(); ++r) {
    const int y = gora + static_cast<int>(r) * pasmo + pasmo / 2;
    RysujWiersz(c, wiersze[r], y, pasmo * 2 / 5, Skala);
  }
  // The read-out place across every row.
  if (MiejsceOdczytu >= Od && MiejsceOdczytu <= Do && Do > Od) {
    const int x = X0 + Zaokraglij((MiejsceOdczytu - Od) * DlugoscOsi / (Do - Od));
    c.Pen.Color = ui::clRed;
    c.Pen.Width = 1;
    c.Pen.Style = ui::psSolid;
    c.MoveTo(x, gora - h0);
    c.LineTo(x, dol);
  }
}

void TFormPrzebiegSW::RysujOs(ui::Canvas& c, int y) {
  // y: the top of the tick labels; the axis runs one text line lower.
  const Wyniki& w = Stan();
  const double dlugosc = Do - Od;
  const int A = DlugoscOsi, H = PaintBoxPrzebieg.Height(), h0 = c.TextHeight("0");
  const int os = y + h0 + 2;
  c.Pen.Color = Kolor(w, KolorGranatowy);
  c.Pen.Width = 1;
  c.Pen.Style = ui::psSolid;
  c.MoveTo(X0, os);
  c.LineTo(X0 + A, os);
  const double krok = KrokPodzialki(dlugosc);
  if (krok <= 0) return;
  const int n = static_cast<int>(std::trunc(dlugosc / krok + 1e-9));
  c.Brush.Style = ui::bsClear;
  for (int i = 0; i <= n; ++i) {
    const int x = X0 + Zaokraglij(i * A * krok / dlugosc);
    std::string t;
    int tx = x;
    if (i == 0) {
      // The chain's first node by its number when the course starts there.
      if (Od <= 0 && !p_.Wezly.empty()) {
        t = std::string(1, '(');
        t += std::to_string(NumerWlasny(w, w.IndeksyWezlow, p_.Wezly.front()));
        t += ')';
      } else {
        t = Staly2(Od);
      }
    } else if (i < n || n * krok < dlugosc - 1e-9) {
      t = FormatujWartosc(0, 4, 2, Od + i * krok);
      tx = x - c.TextWidth(t) / 2;
    }
    if (!t.empty()) c.TextOut(tx, y, t);
    c.Pen.Color = ui::clSilver;
    c.Pen.Style = ui::psDot;
    c.MoveTo(x, os);
    c.LineTo(x, H - 2);
  }
  // The end of the shown part at the axis end.
  const std::string koniec = Staly2(Do) + "m";
  c.TextOut(X0 + A - c.TextWidth(koniec) / 2, y, koniec);
  // The nodes of the chain inside the range: a dashed line and the number.
  c.Pen.Color = Kolor(w, KolorGranatowy);
  c.Pen.Style = ui::psDash;
  for (std::size_t i = 0; i < p_.Wezly.size() && i < p_.Poczatki.size(); ++i) {
    const double s = p_.Poczatki[i];
    if (s < Od - 1e-9 || s > Do + 1e-9) continue;
    const int x = X0 + Zaokraglij((s - Od) * A / dlugosc);
    c.MoveTo(x, os + 2);
    c.LineTo(x, H - h0 - 4);
    const std::string t = std::to_string(NumerWlasny(w, w.IndeksyWezlow, p_.Wezly[i]));
    c.TextOut(x - c.TextWidth(t) / 2, H - h0 - 2, t);
  }
  c.Pen.Style = ui::psSolid;
  c.Brush.Style = ui::bsSolid;
}

void TFormPrzebiegSW::RysujWiersz(ui::Canvas& c, int k, int y, int wysokosc, double skala) {
  const Wyniki& w = Stan();
  const int A = DlugoscOsi;
  const double dlugosc = Do - Od;
  const bool dwa = p_.Obwiednia;
  // Values of both sides of every place (the bar behind, the bar ahead).
  std::vector<double> miejsca, wartosci, minima;
  for (std::size_t i = 0; i < p_.Polozenia.size(); ++i) {
    const double x = p_.Polozenia[i];
    if (x < Od - 1e-12 || x > Do + 1e-12) continue;
    miejsca.push_back(x);
    wartosci.push_back(p_.Wartosci[i][k]);
    if (dwa) minima.push_back(p_.Minima[i][k]);
  }
  for (double x : {Od, Do}) {
    miejsca.push_back(x);
    wartosci.push_back(WartoscPrzebiegu(p_, k, x));
    if (dwa) minima.push_back(WartoscPrzebiegu(p_, k, x, true));
  }
  // The row's largest magnitude, and that of its group (forces, moments,
  // deflections) for the common scale.
  auto najwieksza = [&](int od, int doK) {
    double m = 0;
    for (std::size_t i = 0; i < p_.Polozenia.size(); ++i) {
      const double x = p_.Polozenia[i];
      if (x < Od - 1e-12 || x > Do + 1e-12) continue;
      for (int j = od; j <= doK; ++j) {
        if (!Pole(j).Visible()) continue;
        m = std::max(m, std::fabs(p_.Wartosci[i][j]));
        if (dwa) m = std::max(m, std::fabs(p_.Minima[i][j]));
      }
    }
    return m;
  };
  const double Mr = najwieksza(k, k);
  const double G = k < 3 ? najwieksza(0, 2) : k < 6 ? najwieksza(3, 5) : najwieksza(UgiecieX, UgiecieZ);
  const double S = CheckBoxSkala.Checked() ? G : Mr;
  const ui::Color model = Kolor(w, KolorGranatowy);
  c.Pen.Color = model;
  c.Pen.Width = 2;
  c.Pen.Style = ui::psSolid;
  c.MoveTo(X0, y);
  c.LineTo(X0 + A, y);
  c.Brush.Style = ui::bsClear;
  c.Font.Style = 0;
  c.Font.Color = model;
  const int w0 = c.TextWidth("0"), h0 = c.TextHeight("0");
  c.TextOut(X0 + A + w0, y - h0 / 2, NazwaWiersza(k));
  if (Mr <= std::max<double>(Liczby().LiczbaMinimalna, 1e-12)) {
    const std::string t = " Zerowe wartości ";
    c.Font.Style = ui::fsBold;
    c.TextOut(X0 + (A - c.TextWidth(t)) / 2, y - h0 - 1, t);
    c.Font.Style = 0;
    c.Brush.Style = ui::bsSolid;
    return;
  }
  const double rzedna = wysokosc * skala / S;
  auto px = [&](double x) { return X0 + Zaokraglij((x - Od) * A / dlugosc); };
  // The hatch: a vertical line every few pixels to the course, positive
  // values downward; the envelope's minima between them.
  c.Pen.Width = 1;
  for (int zestaw = 0; zestaw < (dwa ? 2 : 1); ++zestaw) {
    const int przesuniecie = zestaw == 0 ? 0 : KrokKreskowania / 2;
    for (int a = przesuniecie; a <= A; a += KrokKreskowania) {
      const double v = WartoscPrzebiegu(p_, k, Od + dlugosc * a / A, zestaw == 1);
      const int d = Zaokraglij(v * rzedna);
      c.Pen.Color = std::abs(d) < 1 ? ui::clBlue : ui::clNavy;
      c.MoveTo(X0 + a, y);
      c.LineTo(X0 + a, y + d);
    }
    // The outline through every place, so that the peaks show where they are.
    c.Pen.Color = ui::clNavy;
    std::vector<std::pair<double, double>> punkty;
    for (std::size_t i = 0; i < miejsca.size(); ++i)
      punkty.push_back({miejsca[i], zestaw == 0 ? wartosci[i] : minima[i]});
    std::stable_sort(punkty.begin(), punkty.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < punkty.size(); ++i) {
      const int X = px(punkty[i].first), Y = y + Zaokraglij(punkty[i].second * rzedna);
      if (i == 0)
        c.MoveTo(X, Y);
      else
        c.LineTo(X, Y);
    }
  }
  // The greatest and the least value of the shown part and where they are.
  double maks = -1e10, min = 1e10, sMaks = Od, sMin = Od;
  for (std::size_t i = 0; i < miejsca.size(); ++i) {
    const double a = wartosci[i], b = dwa ? minima[i] : wartosci[i];
    // The first of equal extremes wins (both spans of a symmetric beam).
    if (a > maks + 1e-9 * std::max(1.0, std::fabs(maks))) {
      maks = a;
      sMaks = miejsca[i];
    }
    if (b < min - 1e-9 * std::max(1.0, std::fabs(min))) {
      min = b;
      sMin = miejsca[i];
    }
  }
  const std::string jednostka = JednostkaWiersza(k);
  auto opis = [&](double v, double s, int przesuniecie) {
    const std::string t = Liczba(v) + jednostka;
    const int tw = c.TextWidth(t), th = c.TextHeight(t);
    const int x = std::clamp(px(s) - tw / 2 + przesuniecie, 1, std::max(1, A + 2 * w0 - tw));
    c.Font.Color = v > 0 ? ui::clNavy : ui::clBlue;
    c.TextOut(x, v > 0 ? y - th - 1 : y + 1, t);
  };
  opis(maks, sMaks, 0);
  if (min != maks) opis(min, sMin, 10);
  c.Font.Color = model;
  c.Brush.Style = ui::bsSolid;
}

}  // namespace qd6::wyniki
