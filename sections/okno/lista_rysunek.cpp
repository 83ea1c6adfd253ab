// The drawing half of the property list: painting, the dimension and
// thin-walled torsion tools, the printed sheet and the clipboard picture;
// and the thickness, print and timber class dialogs.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "komunikaty/komunikat.h"

#include "sections/okno/lista.h"
#include "sections/okno/okno_sekvio.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"
#include "ui/aplikacja.h"
#include "ui/bitmap.h"
#include "ui/clipboard.h"
#include "ui/printer.h"

namespace qd6::sekvio {

// --------------------------------------------------------------- painting --

void TFormLista::RysujNaKanwie(ui::Canvas& c, int szerokosc, int wysokosc, int d, bool papier) {
  c.Pen.Width = 2;
  c.Pen.Color = ui::clBlack;
  RysujPrzekroj(st_, c, d, papier);
  RysujOsie(st_, c, szerokosc, wysokosc, papier ? 30 : 10, okno_.Stan.TrybEN, d);
  if (TrybSkrecania) return;
  RysujZnaczniki(st_, c, 50 * d, okno_.Stan.TrybEN, Inny, d);
  c.Pen.Color = ui::clBlue;
  c.Pen.Width = 1;
  c.Font.Color = ui::clBlue;
  for (auto& l : st_.LinieWymiarowe) RysujLinieWymiarowa(c, l, szerokosc, wysokosc, d);
}

void TFormLista::PaintBox1Paint() {
  slad_ = false;
  ui::Canvas& c = PaintBox1.Canvas();
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = ui::clWhite;
  c.FillRect(PaintBox1.ClientRect());
  RysujNaKanwie(c, PaintBox1.Width(), PaintBox1.Height(), 1, false);
  if (!TrybSkrecania) return;
  c.Pen.Color = ui::clBlue;
  c.Pen.Width = 1;
  if (Lamana.size() >= 2) c.Polyline(Lamana);
  c.Pen.Color = ui::clRed;
  c.Pen.Width = 3;
  for (const auto& p : Lamana) {
    c.MoveTo(p.X - 5, p.Y - 5);
    c.LineTo(p.X + 6, p.Y + 6);
    c.MoveTo(p.X - 5, p.Y + 5);
    c.LineTo(p.X + 6, p.Y - 6);
  }
  if (st_.JestPunktyFigur) return;
  // The wall thickness of each part beside its first point.
  c.Pen.Width = 1;
  c.Pen.Color = ui::clBlack;
  c.Font.Color = ui::clBlack;
  int indeks = 1;
  for (int e : CzesciSzkicu(st_)) {
    const Rekord& r = st_.CzesciPrzekroju[static_cast<std::size_t>(e)];
    const double tmax = r.GruboscMaks * 10, tmin = r.GruboscMin * 10;
    std::vector<std::string> linie;
    if (tmax > 0 && tmax == tmin)
      linie = {"g=" + FormatujWartoscZJednostka(st_, -1, "", tmax)};
    else if (tmax > 0 || tmin > 0)
      linie = {"t=" + FormatujWartoscZJednostka(st_, -1, "", std::max(tmax, tmin)),
               "g=" + FormatujWartoscZJednostka(st_, -1, "", std::min(tmax, tmin))};
    for (double t : {tmax, tmin})
      if (t > 0 && std::none_of(Grubosci.begin(), Grubosci.end(), [t](double g) { return std::fabs(g - t) < 1e-4; }))
        Grubosci.push_back(t);
    if (!linie.empty() && indeks < static_cast<int>(st_.PunktyEkranu.size())) {
      const auto p = st_.PunktyEkranu[static_cast<std::size_t>(indeks)];
      int w = 0, h = 0;
      for (const auto& l : linie) {
        w = std::max(w, c.TextWidth(l));
        h += c.TextHeight(l);
      }
      const int x = std::clamp(p.X + 10, 0, std::max(0, PaintBox1.Width() - w - 10));
      const int y = std::clamp(p.Y, 0, std::max(0, PaintBox1.Height() - h - 10));
      c.Brush.Style = ui::bsClear;
      c.Rectangle(x, y, x + w + 10, y + h + 10);
      int yy = y + 5;
      for (const auto& l : linie) {
        c.TextOut(x + 5, yy, l);
        yy += c.TextHeight(l);
      }
      c.Brush.Style = ui::bsSolid;
    }
    indeks += std::clamp(r.LiczbaPunktow, 0, 37) + std::clamp(r.LiczbaPunktowOtworu, 0, 37);
  }
}

// ------------------------------------------------------------ the tools ---

void TFormLista::LabelWymiaryClick() {
  if (TrybWymiarowania) {
    TrybWymiarowania = false;
    LabelWymiary.GetFont().Color = ui::clBlue;
    PaintBox1.SetCursor(ui::crDefault);
    return;
  }
  TrybSkrecania = false;
  LabelSkr.GetFont().Color = ui::clBlue;
  TrybWymiarowania = true;
  LabelWymiary.GetFont().Color = ui::clPurple;
  KomunikatSekvio({KomunikatInformacja,
                   " Nowy wymiar: kliknąć kolejno w dwa punkty, potem ustalić położenie linii wymiarowych.",
                   "Usuwanie: wybrać oknem odpowiedni wymiar (liczbę)."});
  PaintBox1.SetCursor(ui::crDrag);
  wybrane_.clear();
  wybraneMm_.clear();
  ustawianie_ = false;
  PaintBox1.Invalidate();
}

int TFormLista::NajblizszyPunkt(int x, int y, double& mx, double& my) const {
  long long najlepszy = -1;
  int wynik = -1;
  auto sprawdz = [&](int ex, int ey, double px, double py, int indeks) {
    const long long d = 1LL * (ex - x) * (ex - x) + 1LL * (ey - y) * (ey - y);
    if (najlepszy < 0 || d < najlepszy) {
      najlepszy = d;
      mx = px;
      my = py;
      wynik = indeks;
    }
  };
  if (st_.JestPunktyFigur) {
    for (std::size_t i = 0; i < st_.PunktyFigur.size(); ++i)
      sprawdz(st_.PunktyFigur[i].EkranX, st_.PunktyFigur[i].EkranY, st_.PunktyFigur[i].x, st_.PunktyFigur[i].y,
              static_cast<int>(i));
    return wynik;
  }
  int indeks = 1;
  for (int e : CzesciSzkicu(st_)) {
    const Rekord& r = st_.CzesciPrzekroju[static_cast<std::size_t>(e)];
    const int n = std::clamp(r.LiczbaPunktow, 0, 37), m = std::clamp(r.LiczbaPunktowOtworu, 0, 37);
    for (int i = 1; i < n; ++i) {
      const auto& p = st_.PunktyEkranu[static_cast<std::size_t>(indeks + i - 1)];
      const TPunktP q = PunktZarysu(r, i);
      sprawdz(p.X, p.Y, q.x, q.y, indeks + i - 1);
    }
    indeks += n + m;
  }
  return wynik;
}

void TFormLista::PaintBox1MouseDown(ui::MouseButton b, int x, int y) {
  if (TrybSkrecania) {
    if (b == ui::mbLeft) {
      ui::TPoint p{x, y};
      if (!Lamana.empty()) {
        if (std::abs(p.X - Lamana.back().X) < 3) p.X = Lamana.back().X;
        if (std::abs(p.Y - Lamana.back().Y) < 3) p.Y = Lamana.back().Y;
      }
      Lamana.push_back(p);
    } else if (!Lamana.empty()) {
      Lamana.push_back(Lamana.front());
    }
    if (Lamana.size() >= 2) {
      TFormListaGr f(st_, Grubosci, WybranaGrubosc);
      f.ShowModal();
      GruboscOdcinka.push_back(WybranaGrubosc);
      const ui::TPoint a = Lamana.front(), z = Lamana.back();
      if (std::abs(a.X - z.X) <= 2 && std::abs(a.Y - z.Y) <= 2) ZakonczSkrecanie();
    }
    PaintBox1.Invalidate();
    return;
  }
  if (!TrybWymiarowania) return;
  if (ustawianie_) {
    if (b == ui::mbLeft) PunktWymiaru(x, y);
    wybrane_.clear();
    wybraneMm_.clear();
    ustawianie_ = false;
    PaintBox1.Invalidate();
    return;
  }
  if (b == ui::mbLeft) {
    gumka_ = true;
    poczatekGumki_ = koniecGumki_ = {x, y};
  }
}

// The trace in XOR, grey: drawn twice at one place it is gone. After the
// first pick a line from the picked point to the mouse; while a new
// dimension is placed its outline at the mouse: the two extension lines
// from the picked points and the dimension line between their far ends.
void TFormLista::RysujSlad(ui::TPoint m) {
  ui::Canvas& c = PaintBox1.Canvas();
  c.Pen.Mode = ui::pmXor;
  c.Pen.Color = ui::clGray;
  c.Pen.Width = 1;
  if (ustawianie_ && wybrane_.size() >= 2) {
    const ui::TPoint a = wybrane_[0], b = wybrane_[1];
    const ui::TPoint ka = Kierunek == 1 ? ui::TPoint{a.X, m.Y} : ui::TPoint{m.X, a.Y};
    const ui::TPoint kb = Kierunek == 1 ? ui::TPoint{b.X, m.Y} : ui::TPoint{m.X, b.Y};
    c.MoveTo(a.X, a.Y);
    c.LineTo(ka.X, ka.Y);
    c.MoveTo(b.X, b.Y);
    c.LineTo(kb.X, kb.Y);
    c.MoveTo(ka.X, ka.Y);
    c.LineTo(kb.X, kb.Y);
  } else if (wybrane_.size() == 1) {
    c.MoveTo(wybrane_[0].X, wybrane_[0].Y);
    c.LineTo(m.X, m.Y);
  }
  c.Pen.Mode = ui::pmCopy;
}

void TFormLista::PaintBox1MouseMove(int x, int y) {
  if (TrybWymiarowania && !gumka_ && (wybrane_.size() == 1 || ustawianie_)) {
    if (slad_) RysujSlad(miejsceSladu_);
    miejsceSladu_ = {x, y};
    RysujSlad(miejsceSladu_);
    slad_ = true;
    return;
  }
  if (!gumka_) return;
  ui::Canvas& c = PaintBox1.Canvas();
  c.Pen.Mode = ui::pmNotXor;
  c.Pen.Color = ui::clBlack;
  c.Pen.Width = 1;
  c.Brush.Style = ui::bsClear;
  c.Rectangle(poczatekGumki_.X, poczatekGumki_.Y, koniecGumki_.X, koniecGumki_.Y);
  koniecGumki_ = {x, y};
  c.Rectangle(poczatekGumki_.X, poczatekGumki_.Y, koniecGumki_.X, koniecGumki_.Y);
  c.Pen.Mode = ui::pmCopy;
  c.Brush.Style = ui::bsSolid;
}

void TFormLista::PaintBox1MouseUp(ui::MouseButton b, int x, int y) {
  if (!TrybWymiarowania || !gumka_ || b != ui::mbLeft) return;
  gumka_ = false;
  // The trace of the pick before this one goes before the state changes.
  if (slad_) RysujSlad(miejsceSladu_);
  slad_ = false;
  auto& linie = st_.LinieWymiarowe;
  const int x1 = std::min(poczatekGumki_.X, x), x2 = std::max(poczatekGumki_.X, x);
  const int y1 = std::min(poczatekGumki_.Y, y), y2 = std::max(poczatekGumki_.Y, y);
  if (x2 - x1 > 2 && y2 - y1 > 2) {
    // A window deletes the lines whose value lies inside it.
    linie.erase(std::remove_if(linie.begin(), linie.end(),
                               [&](const TLiniaWymiarowa& l) {
                                 return l.Ekran[8] > x1 && l.Ekran[8] < x2 && l.Ekran[9] > y1 && l.Ekran[9] < y2;
                               }),
                linie.end());
    PaintBox1.Invalidate();
    return;
  }
  double mx = 0, my = 0;
  const int i = NajblizszyPunkt(x, y, mx, my);
  if (i < 0) return;
  ui::TPoint p{};
  if (st_.JestPunktyFigur)
    p = {st_.PunktyFigur[static_cast<std::size_t>(i)].EkranX, st_.PunktyFigur[static_cast<std::size_t>(i)].EkranY};
  else
    p = {st_.PunktyEkranu[static_cast<std::size_t>(i)].X, st_.PunktyEkranu[static_cast<std::size_t>(i)].Y};
  wybrane_.push_back(p);
  wybraneMm_.push_back({mx, my});
  if (wybrane_.size() < 2) return;
  if (wybrane_[0].X == wybrane_[1].X) {
    UstalKierunek(0);
  } else if (wybrane_[0].Y == wybrane_[1].Y) {
    UstalKierunek(1);
  } else {
    const ui::TPoint e = PaintBox1.ClientToScreen({x, y});
    ui::App().GetBackend().Popup(PopupMenuKierunek, e.X, e.Y);
  }
}

void TFormLista::UstalKierunek(int kierunek) {
  if (wybrane_.size() < 2) return;
  Kierunek = kierunek;
  ustawianie_ = true;
}

void TFormLista::PunktWymiaru(int x, int y) {
  if (wybrane_.size() < 2 || Kierunek < 0) return;
  TLiniaWymiarowa l;
  l.Kierunek = static_cast<std::uint8_t>(Kierunek);
  const ui::TPoint a = wybrane_[0], b = wybrane_[1];
  l.Ekran[0] = a.X, l.Ekran[1] = a.Y, l.Ekran[4] = b.X, l.Ekran[5] = b.Y;
  if (Kierunek == 1) {
    l.Ekran[2] = a.X, l.Ekran[3] = y, l.Ekran[6] = b.X, l.Ekran[7] = y;
    l.Wartosc = std::fabs(wybraneMm_[0].x - wybraneMm_[1].x);
    if (st_.RodzajPrzekroju == StronaPrzekroju::Zestawy && st_.WyborPrzekroju.Rodzina == 1) l.Wartosc *= 2;
  } else {
    l.Ekran[2] = x, l.Ekran[3] = a.Y, l.Ekran[6] = x, l.Ekran[7] = b.Y;
    l.Wartosc = std::fabs(wybraneMm_[0].y - wybraneMm_[1].y);
  }
  l.Ekran[8] = (l.Ekran[2] + l.Ekran[6]) / 2;
  l.Ekran[9] = (l.Ekran[3] + l.Ekran[7]) / 2;
  st_.LinieWymiarowe.push_back(l);
}

void TFormLista::LabelSkrClick() {
  if (TrybSkrecania) return;  // only while the button is blue
  TrybWymiarowania = false;
  LabelWymiary.GetFont().Color = ui::clBlue;
  TrybSkrecania = true;
  LabelSkr.GetFont().Color = ui::clPurple;
  // The message window has two lines: the second holds the last three
  // lines of the advice, one under another.
  KomunikatSekvio({KomunikatInformacja, " Zaznacz punkty konturu wyznaczonego linią środkową.",
                   "Wybierz grubość każdego odcinka.\nKoniec po naciśnięciu prawego przycisku lub\n"
                   "po wskazaniu pierwszego punktu"});
  Lamana.clear();
  GruboscOdcinka.clear();
  Grubosci.assign(1, 10.0);
  WybranaGrubosc = 0;
  PaintBox1.Invalidate();
}

void TFormLista::ZakonczSkrecanie() {
  const double s = st_.SkalaSzkicu * st_.PowiekszenieSzkicu;  // pixels per mm
  double pole = 0, suma = 0, tmin = 1e30;
  for (std::size_t i = 0; i + 1 < Lamana.size(); ++i) {
    const ui::TPoint a = Lamana[i], b = Lamana[i + 1];
    pole += static_cast<double>(b.X - a.X) * (b.Y + a.Y);
    const double t = i < GruboscOdcinka.size() ? Grubosci[static_cast<std::size_t>(GruboscOdcinka[i])] : 10.0;
    suma += std::hypot(b.X - a.X, b.Y - a.Y) / s / t;
    tmin = std::min(tmin, t);
  }
  const double Am = std::fabs(pole) / 2 / (s * s);
  Parametry& P = st_.ParametryPrzekroju;
  P.Jt = suma > 0 ? 4 * Am * Am / suma / 10000 : 0;
  P.Wt = 2 * Am * tmin / 1000;
  Element(st_, 0).Parametry.Jt = P.Jt;
  Element(st_, 0).Parametry.Wt = P.Wt;
  Wartosc("LabelJt").SetCaption(FormatujWartoscZJednostka(st_, -1, " cm^4", P.Jt));
  Wartosc("LabelWt").SetCaption(FormatujWartoscZJednostka(st_, -1, " cm^3", P.Wt));
  Lamana.clear();
  TrybSkrecania = false;
  LabelSkr.GetFont().Color = ui::clBlue;
}

// ------------------------------------------------------------------ output --

bool TFormLista::Arkusz(bool drukarka) {
  TDrukSekvio& d = okno_.Stan.Druk;
  const Parametry& P = st_.ParametryPrzekroju;
  const double powiekszenie = st_.PowiekszenieSzkicu;
  st_.PowiekszenieSzkicu = 1.0;
  const auto blok = BlokTekstu(drukarka);
  bool ok = true;
  if (!drukarka) {
    // The clipboard picture: drawing at the left, text block at x = 550.
    ui::Bitmap obraz(800, 380);
    ui::Canvas& c = obraz.Canvas();
    c.Brush.Color = ui::clWhite;
    c.FillRect({0, 0, 800, 380});
    DopasujSzkic(st_, 380, 380, 0, P.yS, P.xS);
    UlozLinieWymiarowe(st_);
    RysujNaKanwie(c, 390, 390, 1, false);
    c.Font.Name = "Arial";
    c.Font.Size = 10;
    c.Font.Color = ui::clBlack;
    c.Brush.Style = ui::bsClear;
    c.TextOut(10, 4, qd6::sekvio::Opis(P));
    c.Font.Name = "Times New Roman";
    c.Font.Size = 9;
    int y = 20;
    for (const auto& [l, w] : blok) {
      c.TextOut(550 - c.TextWidth(l), y, l);
      c.TextOut(550, y, w);
      y += 16;
    }
    ui::GetClipboard().SetBitmap(obraz);
    SpeedButtonSchowek.SetEnabled(false);
  } else {
    ui::Printer& pr = ui::GetPrinter();
    if (d.Miejsce == 0 || !pr.Printing()) {
      pr.Title = "Sekvio";
      if (!pr.BeginDoc()) {
        st_.PowiekszenieSzkicu = powiekszenie;
        KomunikatSekvio({KomunikatBlad, "Nie można drukować", pr.OutputFileName()});
        return false;
      }
    }
    const double k = pr.PageWidth() / d.SzerokoscDruku;  // pixels per mm
    const double boki[] = {120, 88, 65, 51};
    const double bok = boki[std::clamp(d.RysunkowNaStronie, 2, 5) - 2];
    const int x0 = static_cast<int>(std::lround((d.MarginesLewy - d.PrzesuniecieX) * k));
    const int y0 = static_cast<int>(std::lround(
        (d.MarginesGorny + bok * d.Miejsce - d.PrzesuniecieY + d.Miejsce * (d.RysunkowNaStronie == 2 ? 10 : 5)) * k));
    const int B = static_cast<int>(std::lround(bok * k));
    ui::ImageCanvas& c = pr.Canvas();
    c.Pen.Color = ui::clBlack;
    c.Pen.Width = 3;
    c.Brush.Style = ui::bsClear;
    c.Rectangle(x0, y0, x0 + B, y0 + B);
    c.Rectangle(x0 + B, y0, static_cast<int>(std::lround((200 - d.MarginesLewy) * k)) + x0, y0 + B);
    // The drawing in its own box: a bitmap of the box painted and copied.
    ui::Bitmap rys(B, B);
    DopasujSzkic(st_, B, B, 0, P.yS, P.xS);
    UlozLinieWymiarowe(st_);
    rys.Canvas().Font.Name = "Arial";
    rys.Canvas().Font.Size = 8;
    RysujNaKanwie(rys.Canvas(), B, B, 3, true);
    rys.Canvas().Font.Size = 10;
    rys.Canvas().Brush.Style = ui::bsClear;
    rys.Canvas().TextOut(30, 20, qd6::sekvio::Opis(P));
    c.Draw(x0, y0, rys);
    c.Font.Name = "Times New Roman";
    c.Font.Size = 9;
    c.Font.Color = ui::clBlack;
    c.Brush.Style = ui::bsClear;
    const int tab = x0 + (d.RysunkowNaStronie == 2 ? B + static_cast<int>(32 * k)
                                                   : static_cast<int>(std::lround((120 - d.MarginesLewy) * k)));
    int y = y0 + static_cast<int>(5 * k);
    for (const auto& [l, w] : blok) {
      c.TextOut(tab - c.TextWidth(l), y, l);
      c.TextOut(tab, y, w);
      y += static_cast<int>(std::lround(3.9 * k));
    }
    ++d.Miejsce;
    if (d.Miejsce >= d.RysunkowNaStronie || d.NiekompletnaStrona) {
      ok = pr.EndDoc();
      d.Miejsce = 0;
      d.NiekompletnaStrona = false;
      if (!ok) KomunikatSekvio({KomunikatBlad, "Nie można drukować", pr.OutputFileName()});
    }
  }
  st_.PowiekszenieSzkicu = powiekszenie;
  DopasujSzkic(st_, PaintBox1.Width(), PaintBox1.Height(), 0, P.yS, P.xS);
  UlozLinieWymiarowe(st_);
  PaintBox1.Invalidate();
  return ok;
}

void TFormLista::SpeedButtonSchowekClick() { Arkusz(false); }

void TFormLista::LabelDrukujClick() {
  TDrukSekvio& d = okno_.Stan.Druk;
  TFormDruk f(d);
  f.RadioGroupParametry.SetItemIndex(PageControlLista.ActivePageIndex());
  if (f.ShowModal() == ui::mrOk) {
    PageControlLista.SetActivePageIndex(f.RadioGroupParametry.ItemIndex());
    Arkusz(true);
  }
  PaintBox1.Invalidate();
}

void TFormLista::LabelZapiszClick() {
  okno_.ZapiszPrzekroj(true);
  const Parametry& P = st_.ParametryPrzekroju;
  DopasujSzkic(st_, PaintBox1.Width(), PaintBox1.Height(), 0, P.yS, P.xS);
  PaintBox1.Invalidate();
}

// -------------------------------------------------------------- thickness --

TFormListaGr::TFormListaGr(const TStanSekvio& st, std::vector<double>& grubosci, int& wybrana)
    : Form("TFormListaGr"), st_(st), grubosci_(grubosci), wybrana_(wybrana) {
  SetCaption("Grubości");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorOkienSekvio());
  Label1.SetCaption("Wybierz grubość");
  Label2.SetCaption("lub wpisz wartość");
  for (double g : grubosci_) ComboBoxGr.Items().Add(FormatujWartoscZJednostka(st_, 1, "", g));
  ComboBoxGr.SetItemIndex(std::clamp(wybrana_, 0, static_cast<int>(grubosci_.size()) - 1));
  ButtonOK.SetCaption("OK");
  ui::Describe(*this, {ui::Column{&Label1, &Label2}.Gap(2), ui::Chars(ComboBoxGr, 12), ui::Buttons{&ButtonOK}});
  ComboBoxGr.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    char c = k < 128 ? static_cast<char>(k) : 'E';
    if (!FiltrujZnakWymiaru(false, c)) {
      ui::App().GetBackend().Beep();
      k = 0;
    } else if (c == 13) {
      k = 0;
      ButtonOK.SetFocus();
    }
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
}

void TFormListaGr::ButtonOKClick() {
  const double t = TekstNaLiczbeObliczen(ComboBoxGr.Text());
  int i = 0;
  for (; i < static_cast<int>(grubosci_.size()); ++i)
    if (std::fabs(grubosci_[static_cast<std::size_t>(i)] - t) < 1e-4) break;
  if (i == static_cast<int>(grubosci_.size())) grubosci_.push_back(t);
  wybrana_ = i;
  SetModalResult(ui::mrOk);
}

// ------------------------------------------------------------------ print --

TFormDruk::TFormDruk(TDrukSekvio& druk) : Form("TFormDruk"), druk_(druk) {
  SetCaption("Drukuj");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorOkienSekvio());
  GroupBoxDrukarka.SetCaption(" Drukarka ");
  CheckBoxDoPliku.SetCaption("Zapis do pliku");
  CheckBoxDoPliku.SetChecked(druk.DoPliku);
  SpeedButtonKonfig.SetCaption("Konfiguracja");
  GroupBoxMarginesy.SetCaption(" Marginesy [mm]");
  LabelGorny.SetCaption("Górny");
  EditGorny.SetText(std::to_string(druk.MarginesGorny));
  LabelLewy.SetCaption("Lewy");
  EditLewy.SetText(std::to_string(druk.MarginesLewy));
  LabelLiczba.SetCaption("Liczba rysunków na");
  RadioGroupLiczba.SetCaption(" stronie ");
  for (const char* s : {"Dwa", "Trzy", "Cztery", "Pięć"}) RadioGroupLiczba.Items().Add(s);
  RadioGroupLiczba.SetItemIndex(std::clamp(druk.RysunkowNaStronie, 2, 5) - 2);
  RadioGroupRysunek.SetCaption(" Rysunek ");
  RadioGroupLiczbaClick();
  RadioGroupRysunek.SetItemIndex(std::clamp(druk.Miejsce, 0, RadioGroupRysunek.Items().Count() - 1));
  RadioGroupParametry.SetCaption(" Parametry ");
  for (const char* s : {"Statyki", "Wymiarowania", "Geometryczne"}) RadioGroupParametry.Items().Add(s);
  RadioGroupParametry.SetItemIndex(0);
  LabelDrStrone.SetCaption("Drukuj niekompletną stronę");
  LabelDrStrone.SetEnabled(druk.Miejsce + 1 < druk.RysunkowNaStronie);
  LabelAnuluj.SetCaption("Anuluj");
  LabelAnuluj.SetModalResult(ui::mrAbort);
  ButtonOK.SetCaption("OK");
  // The printer and the margins over the parameters at the left; the
  // count of pictures a page and the picture's place (room for five) over
  // the incomplete page and the buttons at the right.
  const int miejsce = RadioGroupRysunek.ItemIndex();
  RadioGroupLiczba.SetItemIndex(3);
  RadioGroupLiczbaClick();
  ui::Describe(*this, ui::Row{ui::Column{ui::Group(GroupBoxDrukarka, {&CheckBoxDoPliku, &SpeedButtonKonfig}),
                                         ui::Group(GroupBoxMarginesy, ui::Grid(2, {&LabelGorny, ui::Spin(EditGorny, UpDownGorny, 6),
                                                                                  &LabelLewy, ui::Spin(EditLewy, UpDownLewy, 6)})),
                                         ui::Fill(RadioGroupParametry)},
                              ui::Column{&LabelLiczba, ui::Row{&RadioGroupLiczba, &RadioGroupRysunek}, ui::Fill(LabelDrStrone),
                                         ui::Stretch(), ui::Buttons{&LabelAnuluj, &ButtonOK}}});
  RadioGroupLiczba.SetItemIndex(std::clamp(druk.RysunkowNaStronie, 2, 5) - 2);
  RadioGroupLiczbaClick();
  RadioGroupRysunek.SetItemIndex(miejsce);
  RadioGroupLiczba.OnClick = [this](ui::Component*) {
    RadioGroupLiczbaClick();
    RadioGroupRysunek.SetItemIndex(0);
  };
  CheckBoxDoPliku.OnClick = [this](ui::Component*) { druk_.DoPliku = CheckBoxDoPliku.Checked(); };
  SpeedButtonKonfig.OnClick = [](ui::Component*) {
    ui::PrintDialog p;
    p.Execute();
  };
  EditGorny.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszMarginesu(EditGorny, k, EditLewy); };
  EditLewy.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszMarginesu(EditLewy, k, ButtonOK); };
  UpDownGorny.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditGorny, b == ui::btNext); };
  UpDownLewy.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditLewy, b == ui::btNext); };
  LabelDrStrone.OnClick = [this](ui::Component*) {
    druk_.NiekompletnaStrona = true;
    ButtonOKClick();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
}

void TFormDruk::RadioGroupLiczbaClick() {
  const char* nazwy[] = {"Pierwszy", "Drugi", "Trzeci", "Czwarty", "Piąty"};
  const int n = RadioGroupLiczba.ItemIndex() + 2;
  RadioGroupRysunek.Items().Clear();
  for (int i = 0; i < n; ++i) RadioGroupRysunek.Items().Add(nazwy[i]);
}

std::string TFormDruk::PoprawMargines(const std::string& t) {
  if (t.empty() || (t.size() == 1 && t < "6")) return "6";
  return t;
}

std::string TFormDruk::KrokMarginesu(const std::string& tekst, bool wGore) {
  std::string t = tekst;
  if (t.empty()) {
    t = "6";
  } else if (t.rfind("0.", 0) == 0 || t.rfind("0,", 0) == 0 || t[0] == '.' || t[0] == ',') {
    t = "1";
  } else {
    const std::size_t p = t.find_first_of(".,");
    if (p != std::string::npos) t.resize(p);
    if (!t.empty() && t.back() == ' ') t.pop_back();
  }
  const int v = std::atoi(t.c_str()) + (wGore ? 1 : -1);
  return PoprawMargines(std::to_string(v));
}

void TFormDruk::KlawiszMarginesu(ui::Edit& e, ui::KeyChar& k, ui::Control& nastepny) {
  const bool dozwolony = (k >= '0' && k <= '9') || k == ',' || k == '.' || k == 8 || k == 13;
  if (!dozwolony) {
    ui::App().GetBackend().Beep();
    k = 0;
    return;
  }
  if (k != 13) return;
  k = 0;
  e.SetText(PoprawMargines(e.Text()));
  if (nastepny.IsWinControl()) static_cast<ui::WinControl&>(nastepny).SetFocus();
}

void TFormDruk::Strzalka(ui::Edit& e, bool wGore) { e.SetText(KrokMarginesu(e.Text(), wGore)); }

void TFormDruk::ButtonOKClick() {
  druk_.DoPliku = CheckBoxDoPliku.Checked();
  druk_.RysunkowNaStronie = RadioGroupLiczba.ItemIndex() + 2;
  druk_.Miejsce = std::max(0, RadioGroupRysunek.ItemIndex());
  const int g = static_cast<int>(std::lround(TekstNaLiczbeObliczen(EditGorny.Text())));
  const int l = static_cast<int>(std::lround(TekstNaLiczbeObliczen(EditLewy.Text())));
  if (g != druk_.MarginesGorny) druk_.MarginesGorny = g;
  if (l != druk_.MarginesLewy) druk_.MarginesLewy = l;
  SetModalResult(ui::mrOk);
}

// ------------------------------------------------------------ timber class --

TFormKlasaDr::TFormKlasaDr() : Form("TFormKlasaDr") {
  SetCaption("Klasa drewna");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorOkienSekvio());
  ButtonOK.SetCaption("OK");
  ButtonOK.SetModalResult(ui::mrOk);
  ui::Describe(*this, {ui::Item(&ListBoxKlasy).Chars(18).Lines(14).Fill(), ui::Buttons{&ButtonOK}});
}

namespace {

// The section program's small dialogs as the list opens them: the value
// dialog with its three rows captioned, the thicknesses of a task, the
// print settings and the timber classes.
struct ProbkaZmiany : ui::FormSample {
  TFormZmiana form;
  ProbkaZmiany() {
    form.SetCaption("Przekrój zespolony");
    form.Label1.SetCaption("Nazwa");
    form.Label2.SetCaption("Moduł sprężystości");
    form.Label3.SetCaption("Współczynnik");
  }
  ui::Form& Get() override { return form; }
};
struct ProbkaGrubosci : ui::FormSample {
  TStanSekvio st{};
  std::vector<double> grubosci{0.01, 0.012, 0.02};
  int wybrana = 0;
  TFormListaGr form{st, grubosci, wybrana};
  ui::Form& Get() override { return form; }
};
struct ProbkaDruku : ui::FormSample {
  TDrukSekvio druk{};
  TFormDruk form{druk};
  ui::Form& Get() override { return form; }
};
struct ProbkaKlasy : ui::FormSample {
  TFormKlasaDr form;
  ProbkaKlasy() {
    for (const char* k : {"C14", "C16", "C18", "C24", "C30", "GL24h", "GL28h"}) form.ListBoxKlasy.Items().Add(k);
  }
  ui::Form& Get() override { return form; }
};
// The property list of the section the main window shows on its start
// (the first profile of the steel page), as it opens: activated.
struct ProbkaListy : ui::FormSample {
  TStanSekvio st{};
  TSekvio okno{st, {}};
  TFormLista form{okno};
  ProbkaListy() { form.FormActivate(); }
  ui::Form& Get() override { return form; }
};
// The main window as it starts without a section file.
struct ProbkaOkna : ui::FormSample {
  TStanSekvio st{};
  TSekvio form{st, {}};
  ui::Form& Get() override { return form; }
};
// The main window on its timber or concrete page with one shape chosen, as
// the user chooses them (the page's tab, the shape's radio item); on the
// timber page the mechanical fasteners ticked, so that every field of the
// shape shows.
struct ProbkaKsztaltu : ui::FormSample {
  TStanSekvio st{};
  TSekvio form{st, {}};
  ProbkaKsztaltu(int strona, int ksztalt) {
    form.PageControl1.UserSelectPage(strona);
    if (strona == 8) form.RadioButtonGwozdzie.SetChecked(true);
    (strona == 8 ? form.RadioGroupDrewno : form.RadioGroupZelbet).UserSelect(ksztalt);
  }
  ui::Form& Get() override { return form; }
};
// Every shape of the two pages, the number of their shape lists.
[[maybe_unused]] const bool kRejestracjaKsztaltow = [] {
  for (const auto& [strona, nazwa, ksztalty] : {std::tuple{8, "drewno", 10}, std::tuple{9, "zelbet", 7}})
    for (int k = 0; k < ksztalty; ++k)
      ui::FormRegistration{"Sekvio6", "TSekvio/" + std::string(nazwa) + "-" + std::to_string(k), [s = strona, k] {
                             return std::unique_ptr<ui::FormSample>(std::make_unique<ProbkaKsztaltu>(s, k));
                           }};
  return true;
}();
template <class P>
ui::FormFactory Probka() {
  return [] { return std::unique_ptr<ui::FormSample>(std::make_unique<P>()); };
}
const ui::FormRegistration kRejestracjaZmiany{"Sekvio6", "TFormZmiana", Probka<ProbkaZmiany>()};
const ui::FormRegistration kRejestracjaGrubosci{"Sekvio6", "TFormListaGr", Probka<ProbkaGrubosci>()};
const ui::FormRegistration kRejestracjaDruku{"Sekvio6", "TFormDruk", Probka<ProbkaDruku>()};
const ui::FormRegistration kRejestracjaKlasy{"Sekvio6", "TFormKlasaDr", Probka<ProbkaKlasy>()};
const ui::FormRegistration kRejestracjaListy{"Sekvio6", "TFormLista", Probka<ProbkaListy>()};
const ui::FormRegistration kRejestracjaOkna{"Sekvio6", "TSekvio", Probka<ProbkaOkna>()};

}  // namespace

}  // namespace qd6::sekvio
